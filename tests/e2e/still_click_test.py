#!/usr/bin/env python3
"""End to end: a click whose press and release reach the window together (`xdotool click`, as
a touchpad tap or a remote desktop sends them) shows its result while the pointer stays still.
Clicked on "=" after 1/0, the display shows the error; clicked on the voice half, the half
shows its "off" fill, and clicked again its "on" fill. Nothing moves or is typed after a click.
Usage: still_click_test.py PROGRAM"""
import sys

import grid_test
from grid_test import (DISPLAY_OUTLINE, EQUALS_KEY, ERROR, SWITCH_OFF, VOICE_ON, Grid,
                       hover, start)
from screen import shoot_until
from x_session import XSession, check, exit_status

HOVERED_SHADE = 18  # how much lighter a key under the pointer is drawn


def hovered(color):
    return tuple(min(channel + HOVERED_SHADE, 255) for channel in color)


def still_click(x, window, point, fill, shows, what):
    """With the pointer resting on `point` of a key filled with `fill` (drawn hovered first, so
    that the frames for its arrival are over), one click of press and release together, then
    only screenshots until `shows` holds."""
    hover(x, window, point)
    shoot_until(x, window, lambda s: s.at(*point) == hovered(fill), f"the key under {what}")
    x.run(["xdotool", "click", "1"])
    shoot_until(x, window, shows, f"{what} after a click with the pointer still")


def run(x):
    app, window, shot = start(x, {"SDL_AUDIODRIVER": "dummy"})
    grid = Grid(shot)
    display = shot.where(DISPLAY_OUTLINE)
    check(display is not None, "no display outline")
    number_band = (display[0] + 10, display[3] - 48, display[2] - 10, display[3] - 8)

    x.type_text("1/0")
    still_click(x, window, grid.beside_label(4, 2), EQUALS_KEY,
                lambda s: s.count(ERROR, number_band) > 20, "the error")
    print("1/0 typed, = clicked with the pointer still: the error is shown")

    voice = shot.where(VOICE_ON)
    check(voice is not None, "the voice half is not in its 'on' fill")
    face = (voice[0] + 3, (voice[1] + voice[3]) // 2)
    for before, after, what in [(VOICE_ON, SWITCH_OFF, "off"), (SWITCH_OFF, VOICE_ON, "on")]:
        still_click(x, window, face, before, lambda s: s.at(*face) == hovered(after),
                    f"the voice half {what}")
    print("the voice half clicked twice with the pointer still: off, then on again")


def run_in_session():
    with XSession() as x:
        run(x)


def main():
    grid_test.PROGRAM = sys.argv[1]
    return exit_status(run_in_session)


if __name__ == "__main__":
    sys.exit(main())
