#!/usr/bin/env python3
"""CPU figures of the calculator while the keypad's multiply key is held, on a private Xvfb
display (where swapping buffers does not wait for a refresh, as under software OpenGL in a
virtual machine or a remote session):

- CPU time used over HOLD_SECONDS with the key held (`xdotool keydown KP_Multiply`, then
  `keyup`); while it is held the window repaints continuously;
- CPU time used over as many idle seconds afterwards, nothing typed or moved.

CPU time is user plus system time from /proc/PID/stat. Medians of RUNS runs. Figures, not a
test.
Usage: held_key_figures.py CALCULATOR [RUNS]
"""
import os
import statistics
import subprocess
import sys
import time

from window_figures import cpu_seconds, figures_display, stop

HOLD_SECONDS = 2
SETTLE_SECONDS = 1
TITLE_PATTERN = r"V1\.0$"  # xdotool cannot match the Chinese part of the title


def one_run(program, env):
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                TITLE_PATTERN], env=env, capture_output=True, text=True,
                               timeout=30)
        window = found.stdout.split()[0]
        # Without a window manager the keyboard goes where it is given.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
        time.sleep(SETTLE_SECONDS)
        before = cpu_seconds(process.pid)
        subprocess.run(["xdotool", "keydown", "KP_Multiply"], env=env, check=True)
        time.sleep(HOLD_SECONDS)
        subprocess.run(["xdotool", "keyup", "KP_Multiply"], env=env, check=True)
        held = cpu_seconds(process.pid) - before
        time.sleep(SETTLE_SECONDS)
        before = cpu_seconds(process.pid)
        time.sleep(HOLD_SECONDS)
        idle = cpu_seconds(process.pid) - before
    finally:
        stop(process)
    return held, idle


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    calculator = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with figures_display() as env:
        results = [one_run(calculator, env) for _ in range(runs)]

    held = statistics.median(r[0] for r in results)
    idle = statistics.median(r[1] for r in results)
    print(f"medians of {runs} runs, one Xvfb display, {os.cpu_count()} cores")
    print(f"CPU while keypad * is held {HOLD_SECONDS} s: {held:.2f} s "
          f"(runs: {', '.join(f'{r[0]:.2f}' for r in results)})")
    print(f"CPU over {HOLD_SECONDS} idle s afterwards:  {idle:.2f} s")


if __name__ == "__main__":
    main()
