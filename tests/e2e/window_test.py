#!/usr/bin/env python3
"""End to end: the window's title, inner size, centring and minimum size, and a clean exit
when it is closed. Usage: window_test.py PROGRAM"""
import re
import sys

from x_session import LIMIT, TITLE, XSession, check, exit_status, poll

INNER = (380, 620)
MINIMUM = (340, 580)
# Screens of two sizes, so that the centring is not an accident of one.
SCREENS = [(1280, 1024), (1024, 768)]


def check_one_screen(program, width, height):
    with XSession(width, height) as x:
        app = x.start_program(program, {"SDL_AUDIODRIVER": "dummy"})
        window = x.find_window()
        check(x.window_name(window) == TITLE,
              f"title {x.window_name(window)!r}, expected {TITLE!r}")

        left, top, w, h = x.geometry(window)
        check((w, h) == INNER, f"inner size {w}x{h}, expected {INNER}")
        hints = x.size_hints(window)
        want_x, want_y = (width - INNER[0]) // 2, (height - INNER[1]) // 2
        placed = re.search(r"location: (-?\d+), (-?\d+)", hints)
        check(placed and (int(placed.group(1)), int(placed.group(2))) == (want_x, want_y),
              f"asked-for position {placed and placed.groups()}, expected {(want_x, want_y)}")
        # The window manager adds its frame around the inner area: a border and a title bar.
        check(want_x <= left <= want_x + 4 and want_y <= top <= want_y + 40,
              f"inner area at {left},{top}, not just inside the frame at {want_x},{want_y}")
        check(f"program specified minimum size: {MINIMUM[0]} by {MINIMUM[1]}" in hints,
              f"no minimum size in the hints: {hints}")

        # Made smaller than allowed, it stops at the minimum; made larger, it follows.
        x.run(["xdotool", "windowsize", window, "200", "200"])
        size = lambda: f"the size {x.geometry(window)[2:]}"
        poll(lambda: x.geometry(window)[2:] == MINIMUM, LIMIT, what=f"the size {MINIMUM}",
             seen=size)
        x.run(["xdotool", "windowsize", window, "500", "700"])
        poll(lambda: x.geometry(window)[2:] == (500, 700), LIMIT, what="the size 500x700",
             seen=size)

        check(app.poll() is None, "the program ended by itself")
        x.close(window)
        out, err = x.ended(app)
        check(app.returncode == 0, f"exit status {app.returncode} after closing")
        check(out == b"" and err == b"", f"printed {out!r} / {err!r} on closing")
        print(f"screen {width}x{height}: title, {w}x{h} at {left},{top}, minimum, close: ok")


def check_every_screen(program):
    for width, height in SCREENS:
        check_one_screen(program, width, height)


def main():
    return exit_status(check_every_screen, sys.argv[1])


if __name__ == "__main__":
    sys.exit(main())
