#!/usr/bin/env python3
"""End to end: the drawn window. Screenshots are checked at known pixels (the panel, card and
display fills, the number and error colours, a key under the pointer and a key held on the
keyboard, the switch cell), grid keys are clicked with the mouse and heard through SDL's disk
audio driver, the notice link runs the system's URL opener, and a long expression shrinks.
Usage: grid_test.py SCENARIO PROGRAM ASSETS_DIR LINK_TARGET
with SCENARIO one of: looks, clicks, link."""
import pathlib
import sys
import time

from keys_audio_test import CLIP, WAV_HEADER, capture_state, holds_open, trim_silence
from screen import shoot_until
from x_session import Failure, XSession, check, poll

PANEL = (16, 78, 38)
CARD = (28, 122, 58)
DISPLAY = (20, 40, 16)
DISPLAY_OUTLINE = (10, 40, 18)
NUMBER = (204, 245, 92)
ERROR = (255, 120, 80)
DIGIT = (238, 244, 232)
DIGIT_HOVERED = (255, 255, 250)
DIGIT_PRESSED = (202, 208, 196)
CLEAR_KEY = (232, 120, 96)
EQUALS_KEY = (255, 132, 36)
VOICE_ON = (255, 226, 96)
SWITCH_OFF = (140, 160, 140)
LINK = (255, 236, 140)
AWAY = (4, 4)  # on the panel's margin, over no key
SILENCE_WAIT = 0.7


class Grid:
    """Where the keys are, found from the two keys whose fills are used once: "C" at the end
    of the top row and "=" third in the bottom row."""

    def __init__(self, shot):
        c = shot.where(CLEAR_KEY)
        eq = shot.where(EQUALS_KEY)
        check(c and eq, "the C and = keys are not on the screen")
        self.c_mid = ((c[0] + c[2]) / 2, (c[1] + c[3]) / 2)
        self.eq_mid = ((eq[0] + eq[2]) / 2, (eq[1] + eq[3]) / 2)
        self.pitch_x = self.c_mid[0] - self.eq_mid[0]
        self.pitch_y = (self.eq_mid[1] - self.c_mid[1]) / 4
        self.key_w = eq[2] - eq[0]

    def centre(self, row, column):
        return (round(self.eq_mid[0] + (column - 2) * self.pitch_x),
                round(self.c_mid[1] + row * self.pitch_y))

    def beside_label(self, row, column):
        """A point of the key's face left of its label, clear of the rounded corners."""
        x, y = self.centre(row, column)
        return (round(x - self.key_w / 2 + 7), y)


def move(x, point):
    # SDL on X11 reads the pointer from the input devices' own motion, which a jump of the
    # pointer (what `mousemove` does) does not make; a step there and back does.
    x.run(["xdotool", "mousemove", str(point[0] - 1), str(point[1])])
    x.run(["xdotool", "mousemove_relative", "1", "0"])


def click(x, window, point, button=1):
    left, top, _, _ = x.geometry(window)
    move(x, (left + point[0], top + point[1]))
    x.run(["xdotool", "click", str(button)])


def hover(x, window, point):
    left, top, _, _ = x.geometry(window)
    move(x, (left + point[0], top + point[1]))


def start(x, extra_env):
    app = x.start_program(PROGRAM, extra_env)
    window = x.find_window()
    x.focus(window)
    hover(x, window, AWAY)
    # The first frames bake the fonts; wait until the keys are painted.
    shot = shoot_until(x, window, lambda s: s.where(EQUALS_KEY) is not None, "the key grid")
    return app, window, shot


def ink_runs(shot, region):
    """The runs of rows of the region that hold anything but the display's fill."""
    left, top, right, bottom = region
    rows = [y for y in range(top, bottom)
            if any(shot.at(xx, y) != DISPLAY for xx in range(left, right))]
    runs = []
    for y in rows:
        if runs and y == runs[-1][1]:
            runs[-1][1] = y + 1
        else:
            runs.append([y, y + 1])
    return runs


def looks():
    with XSession() as x:
        app, window, shot = start(x, {"SDL_AUDIODRIVER": "dummy"})
        w, h = shot.width, shot.height
        for point, want, what in [((4, 4), PANEL, "panel"), ((w - 4, h - 4), PANEL, "panel"),
                                  ((19, h // 2), CARD, "card"), ((w - 19, 200), CARD, "card")]:
            check(shot.at(*point) == want, f"{what} at {point}: {shot.at(*point)}, not {want}")
        # The outline's two pixels lie inside the panel's edge, the fill inside them.
        display = shot.where(DISPLAY_OUTLINE)
        check(display and abs(display[0] - 26) <= 1 and abs(display[2] - (w - 26)) <= 1 and
              abs((display[3] - display[1]) - 108) <= 2, f"display outline {display}")
        fill = shot.where(DISPLAY)
        check(fill and display[0] < fill[0] <= display[0] + 4, f"display fill {fill}")
        number_band = (display[0] + 10, display[3] - 48, display[2] - 10, display[3] - 8)
        check(shot.count(NUMBER, number_band) > 20, "no number colour in the display")
        check(shot.count(ERROR, number_band) == 0, "error colour before any error")
        print(f"panel, card and display fills; display {display}; '0' in the number colour")

        grid = Grid(shot)
        seven = grid.beside_label(1, 0)
        check(shot.at(*seven) == DIGIT, f"7 key {shot.at(*seven)} with the pointer away")
        hover(x, window, grid.centre(1, 0))
        shoot_until(x, window, lambda s: s.at(*seven) == DIGIT_HOVERED, "the 7 key lighter")
        hover(x, window, AWAY)
        shoot_until(x, window, lambda s: s.at(*seven) == DIGIT, "the 7 key back to its fill")
        print("the 7 key lightens under the pointer")

        eight = grid.beside_label(1, 1)
        x.run(["xdotool", "keydown", "8"])
        shot = shoot_until(x, window, lambda s: s.at(*eight) == DIGIT_PRESSED, "8 pushed in")
        top_edge = grid.centre(1, 1)[1] - round(grid.pitch_y - 8) // 2 + 1
        check(shot.at(eight[0], top_edge) != DIGIT_PRESSED,
              "the held key's top edge did not move down")
        x.run(["xdotool", "keyup", "8"])
        shoot_until(x, window, lambda s: s.at(*eight) == DIGIT, "8 released")
        print("the 8 key looks pushed in while its keyboard key is held")

        x.type_text("1/0=")
        shot = shoot_until(x, window, lambda s: s.count(ERROR, number_band) > 20,
                           "the error colour")
        check(shot.count(NUMBER, number_band) == 0, "number colour left beside the error")
        print("after 1/0= the display shows the error colour only")

        inner = (display[0] + 10, display[1] + 8, display[2] - 10, display[3] - 48)
        x.key("Escape")
        x.type_text("12+")
        shot = shoot_until(x, window, lambda s: len(ink_runs(s, inner)) == 1, "a short line")
        short = ink_runs(shot, inner)[0]
        x.type_text("v" + "1+" * 90)  # voice off: ninety keys need not open ninety devices
        shot = shoot_until(x, window, lambda s: len(ink_runs(s, inner)) >= 4, "a long line")
        runs = ink_runs(shot, inner)
        first = runs[0]
        # At 16 the rows would lie 16 apart; smaller sizes set them closer.
        pitch = (runs[-1][0] - runs[0][0]) / (len(runs) - 1)
        check(pitch < 15.0, f"rows {pitch:.1f} apart: the line was not made smaller")
        check(first[1] - first[0] < short[1] - short[0],
              f"first row {first[1] - first[0]} high, not below the short line's "
              f"{short[1] - short[0]}")
        print(f"a 182-character line wraps into {len(runs)} rows {pitch:.1f} apart, glyphs "
              f"{first[1] - first[0]} high against {short[1] - short[0]} for '12+'")
        return app, x, window


def clicks(assets):
    with XSession() as x:
        capture = pathlib.Path(x.tmp) / "played.raw"
        app, window, shot = start(x, {"SDL_AUDIODRIVER": "disk",
                                      "SDL_DISKAUDIOFILE": str(capture)})
        grid = Grid(shot)
        samples = {i: (assets / f"clip-{i:02d}.wav").read_bytes()[WAV_HEADER:]
                   for i in CLIP.values()}

        def heard(action, clips, what):
            want = b"".join(samples[CLIP[c]] for c in clips)
            capture.unlink(missing_ok=True)
            action()
            poll(lambda: capture.exists() and not holds_open(app.pid, capture) and
                 capture.stat().st_size >= len(want), 10, what=f"the speech of {what}",
                 seen=lambda: capture_state(app.pid, capture))
            check(trim_silence(capture.read_bytes()) == trim_silence(want),
                  f"{what}: not the clips {clips}")

        def silent(action, what):
            capture.unlink(missing_ok=True)
            action()
            time.sleep(SILENCE_WAIT)
            check(not capture.exists(), f"{what} was spoken, expected silence")

        for (row, column), clips, label in [((3, 0), ["1"], "1"), ((4, 3), ["plus"], "+"),
                                            ((3, 1), ["2"], "2"), ((4, 2), ["equals", "3"], "=")]:
            heard(lambda: click(x, window, grid.centre(row, column)), clips, label)
        print("1 + 2 = clicked with the mouse: heard 1, plus, 2, equals 3")

        voice = shot.where(VOICE_ON)
        check(voice is not None, "the voice half is not in its 'on' fill")
        face = (voice[0] + 3, (voice[1] + voice[3]) // 2)
        silent(lambda: click(x, window, ((voice[0] + voice[2]) // 2, face[1])), "the voice half")
        hover(x, window, AWAY)
        shoot_until(x, window, lambda s: s.at(*face) == SWITCH_OFF, "the voice half's off fill")
        silent(lambda: x.type_text("7"), "7 with the voice off")
        silent(lambda: click(x, window, grid.centre(1, 1)), "8 clicked with the voice off")
        print("a click on the voice half turns it grey and the keys silent")

        click(x, window, ((voice[0] + voice[2]) // 2, face[1]))
        hover(x, window, AWAY)
        shoot_until(x, window, lambda s: s.at(*face) == VOICE_ON, "the voice half on again")
        heard(lambda: click(x, window, grid.centre(2, 0)), ["4"], "4")
        print("a second click turns the voice back on")
        return app, x, window


def link(target):
    with XSession() as x:
        opener_dir = pathlib.Path(x.tmp) / "bin"
        opener_dir.mkdir()
        record = pathlib.Path(x.tmp) / "opened.txt"
        opener = opener_dir / "xdg-open"
        opener.write_text(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{record}"\n')
        opener.chmod(0o755)
        env = {"SDL_AUDIODRIVER": "dummy", "PATH": f"{opener_dir}:{x.env['PATH']}"}
        app, window, shot = start(x, env)

        box = shot.where(LINK, (0, 0, shot.width, 50))
        check(box is not None, "no link colour at the top of the window")
        mid = ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2)
        underline = [y for y in range(box[1], box[3])
                     if all(shot.at(xx, y) == LINK for xx in range(box[0] + 1, box[2] - 1))]
        check(underline, "the link has no underline with the pointer away")
        click(x, window, mid, button=3)
        click(x, window, (box[0] - 20, mid[1]))  # on the label
        time.sleep(SILENCE_WAIT)
        check(not record.exists(), "a secondary click or a click on the label opened something")
        click(x, window, mid)
        # The opener's shell makes the file before it writes the line into it.
        poll(lambda: record.exists() and record.read_text().endswith("\n"), 10,
             what="the URL opener's line")
        time.sleep(SILENCE_WAIT)  # time for a second run of the opener to show
        check(record.read_text() == target + "\n",
              f"the opener got {record.read_text()!r}, expected {target!r}")
        print(f"the link is underlined; a primary click ran xdg-open {target}")
        return app, x, window


def main():
    global PROGRAM
    scenario, PROGRAM, assets, target = sys.argv[1:5]
    try:
        if scenario == "looks":
            looks()
        elif scenario == "clicks":
            clicks(pathlib.Path(assets))
        elif scenario == "link":
            link(target)
        else:
            raise Failure(f"no scenario {scenario!r}")
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
