#!/usr/bin/env python3
"""End to end: started with no display to open a window on, the program writes one line
"Error: ..." on standard error and exits with status 1. Usage: no_display_test.py PROGRAM"""
import os
import subprocess
import sys
import tempfile


def main():
    program = sys.argv[1]
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    with tempfile.TemporaryDirectory() as runtime_dir:
        # A session always has its runtime directory; without one the Wayland library
        # complains on standard error about it before SDL moves on.
        env["XDG_RUNTIME_DIR"] = runtime_dir
        # Arguments are ignored; give one to show it.
        result = subprocess.run([program, "--ignored"], env=env, capture_output=True,
                                text=True, timeout=20)
    lines = result.stderr.splitlines()
    problems = []
    if result.returncode != 1:
        problems.append(f"exit status {result.returncode}, expected 1")
    if len(lines) != 1 or not lines[0].startswith("Error: ") or len(lines[0]) <= len("Error: "):
        problems.append(f"standard error {result.stderr!r}, expected one 'Error: ...' line")
    if not result.stderr.endswith("\n"):
        problems.append("the error line has no line break")
    if result.stdout:
        problems.append(f"standard output {result.stdout!r}, expected nothing")
    if problems:
        print("FAILED: " + "; ".join(problems))
        return 1
    print(f"ok: {lines[0]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
