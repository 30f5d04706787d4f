#!/usr/bin/env python3
"""End to end: started with no display to open a window on, the program writes one line
"Error: ..." on standard error and exits with status 1, whether or not the session has its
runtime directory (without one, the Wayland library would complain about it on standard error
if asked to connect). Usage: no_display_test.py PROGRAM"""
import os
import subprocess
import sys
import tempfile

CASES = [
    ("runtime directory set", True),
    ("no runtime directory", False),
]


def problems_without_display(program, with_runtime_dir):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER",
                        "XDG_RUNTIME_DIR")}
    with tempfile.TemporaryDirectory() as runtime_dir:
        if with_runtime_dir:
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
    return problems, lines


def main():
    program = sys.argv[1]
    failed = False
    for name, with_runtime_dir in CASES:
        problems, lines = problems_without_display(program, with_runtime_dir)
        if problems:
            print(f"FAILED: {name}: " + "; ".join(problems))
            failed = True
        else:
            print(f"ok: {name}: {lines[0]}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
