#!/usr/bin/env python3
"""Takes the README's picture of the calculator window: the program on a private Xvfb display
with openbox, a short calculation typed, the window's inner area saved as a PNG.
Usage: window_screenshot.py PROGRAM OUTPUT_PNG"""
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
from x_session import XSession  # noqa: E402


def main():
    program, output = sys.argv[1], sys.argv[2]
    with XSession() as x:
        x.start_program(program, {"SDL_AUDIODRIVER": "dummy"})
        window = x.find_window()
        x.focus(window)
        x.type_text("12+7*3=")  # heard by nobody: the audio driver is a dummy
        time.sleep(1.0)
        left, top, width, height = x.geometry(window)
        subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                        "+repage", "-strip", output], env=x.env, check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
