#!/usr/bin/env python3
"""End to end under Wine: the Windows program file opened in a private Xvfb display with the
openbox window manager, inside a Wine prefix of its own whose display resolution is set first.

  wine_window_test.py window PROGRAM WINE_RUN  -- at 96 dots per inch: the title, the inner
      size 380x620, keys typed change the display, closing the window ends it with status 0.
  wine_window_test.py scaled PROGRAM WINE_RUN  -- at 144 dots per inch (150%): the inner area
      is 570x930 pixels, the display and the number drawn 1.5 times larger and not stretched,
      a click lands on the key under the pointer.

Wine gives X no minimum size (it enforces the minimum only in its own sizing loop), so the
minimum is left to the Linux end-to-end test and the shell's unit test of its arithmetic.

The prefix lives beside the unit tests' one (in KVTN_WIN_CACHE) and is made on first use.
"""
import os
import pathlib
import shutil
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "e2e"))
from grid_test import (CLEAR_KEY, DIGIT_HOVERED, DIGIT_PRESSED, DISPLAY,  # noqa: E402
                       DISPLAY_OUTLINE, EQUALS_KEY, NUMBER)
from screen import shoot_until  # noqa: E402
from x_session import LIMIT, TITLE, Failure, XSession, check, exit_status  # noqa: E402

# Wine reads the resolution at session start: the server is stopped after it is written.
# Wine 8 reads the first key and falls back on the second; either alone is enough.
DPI_KEYS = [r"HKCU\Control Panel\Desktop",
            r"HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts"]
WINESERVER = next(p for p in ("/usr/lib/wine/wineserver64", shutil.which("wineserver") or "")
                  if os.access(p, os.X_OK))


def prefix_env():
    cache = os.environ.get("KVTN_WIN_CACHE", os.path.expanduser("~/.cache/kvtn-win"))
    return dict(os.environ, KVTN_WIN_CACHE=cache, WINEPREFIX=os.path.join(cache, "wine-prefix-e2e"))


def wine(wine_run, env, *args):
    """Runs a Wine command in the prefix without a display, returning its status."""
    env = {k: v for k, v in env.items() if k != "DISPLAY"}
    return subprocess.run([wine_run, *args], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, timeout=120).returncode


def set_dpi(wine_run, env, dpi):
    for key in DPI_KEYS:
        status = wine(wine_run, env, "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD",
                      "/d", str(dpi), "/f")
        check(status == 0, f"could not write LogPixels under {key}")
    # Ends the session so that the next program starts one that reads the new value.
    subprocess.run([WINESERVER, "-k"], env=env, capture_output=True, timeout=LIMIT)
    subprocess.run([WINESERVER, "-w"], env=env, capture_output=True, timeout=LIMIT)


def open_program(x, program, wine_run, env):
    app = x.start_program([wine_run, program],
                          {k: env[k] for k in ("KVTN_WIN_CACHE", "WINEPREFIX")})
    window = x.find_window(timeout=90)  # a fresh Wine session takes a while to start
    check(x.window_name(window) == TITLE,
          f"title {x.window_name(window)!r}, expected {TITLE!r}")
    return app, window


def drawn(x, window, size):
    """The first screenshot of the given size that shows the display's outline."""
    def ready(shot):
        return (shot.width, shot.height) == size and shot.where(DISPLAY_OUTLINE)
    return shoot_until(x, window, ready, f"the window drawn at {size}", timeout=LIMIT)


def close(x, window, app):
    x.close(window)
    try:
        app.wait(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after its window was closed")
    check(app.returncode == 0, f"exit status {app.returncode} after closing")


def display_pixels(shot, display):
    left, top, right, bottom = display
    return [shot.pixels[(y * shot.width + left) * 3:(y * shot.width + right) * 3]
            for y in range(top, bottom)]


def click_three_key(x, window, shot):
    """Clicks the "3" key, found right above "=" (rows are a quarter of the way from "C" in the
    top row to "=" in the bottom row), waiting for its hovered and its pressed look in turn.
    At 150% it lies below 620 pixels: a pointer not taken back to logical pixels would land
    outside the window and light nothing."""
    c, eq = shot.where(CLEAR_KEY), shot.where(EQUALS_KEY)
    check(c and eq, "the C and = keys are not on the screen")
    pitch = ((eq[1] + eq[3]) / 2 - (c[1] + c[3]) / 2) / 4
    point = (round((eq[0] + eq[2]) / 2), round((eq[1] + eq[3]) / 2 - pitch))
    face = (point[0] - (eq[2] - eq[0]) // 4, point[1])  # left of the label
    left, top, _, _ = x.geometry(window)
    # A jump of the pointer makes no motion of its own in X; a step after it does.
    x.run(["xdotool", "mousemove", str(left + point[0] - 1), str(top + point[1])])
    x.run(["xdotool", "mousemove_relative", "1", "0"])
    shoot_until(x, window, lambda s: s.at(*face) == DIGIT_HOVERED,
                f"the 3 key at {point} lit under the pointer", timeout=10)
    x.run(["xdotool", "mousedown", "1"])
    shoot_until(x, window, lambda s: s.at(*face) == DIGIT_PRESSED,
                f"the 3 key at {point} pushed in", timeout=10)
    x.run(["xdotool", "mouseup", "1"])
    return point


def measure_number(shot):
    """The display's box, the number's height, and how much of the number's ink is exactly
    its colour: glyphs baked for the display keep solid strokes, a small font stretched by
    the painter's filter turns most of them into blends."""
    display = shot.where(DISPLAY_OUTLINE)
    number = shot.where(NUMBER, display)
    check(number, "no number drawn in the display")
    colours = [shot.at(x, y) for y in range(number[1], number[3])
               for x in range(number[0], number[2])]
    ink = [c for c in colours if c != DISPLAY]
    solid = sum(1 for c in ink if c == NUMBER) / len(ink)
    return display, number[3] - number[1], solid


def shot_has_number(shot):
    return shot.where(NUMBER, shot.where(DISPLAY_OUTLINE)) is not None


def window_scenario(program, wine_run, env):
    set_dpi(wine_run, env, 96)
    with XSession() as x:
        app, window = open_program(x, program, wine_run, env)
        size = tuple(x.geometry(window)[2:])
        check(size == (380, 620), f"inner size {size}, expected (380, 620)")
        before = drawn(x, window, size)
        display, _, _ = measure_number(before)
        x.focus(window)
        x.type_text("12+7")
        after = shoot_until(x, window,
                            lambda s: display_pixels(s, display) != display_pixels(before, display),
                            "the display to change after typing", timeout=LIMIT)
        check(shot_has_number(after), "no number drawn after typing")
        check(app.poll() is None, "the program ended by itself")
        close(x, window, app)
        print(f"title, {size[0]}x{size[1]}, typed keys changed the display {display}, "
              f"closed with status 0")


def scaled_scenario(program, wine_run, env):
    set_dpi(wine_run, env, 144)
    try:
        with XSession() as x:
            app, window = open_program(x, program, wine_run, env)
            size = tuple(x.geometry(window)[2:])
            check(size == (570, 930), f"inner size {size} at 144 dpi, expected (570, 930)")
            shot = drawn(x, window, size)
            display, height, solid = measure_number(shot)
            x.focus(window)
            point = click_three_key(x, window, shot)
            shoot_until(x, window,
                        lambda s: display_pixels(s, display) != display_pixels(shot, display),
                        f"the display to change after a click at {point}", timeout=10)
            close(x, window, app)
        # The same window at 96 dots per inch, to compare what is drawn inside.
        set_dpi(wine_run, env, 96)
        with XSession() as x:
            app, window = open_program(x, program, wine_run, env)
            base = drawn(x, window, (380, 620))
            base_display, base_height, base_solid = measure_number(base)
            close(x, window, app)
    finally:
        set_dpi(wine_run, env, 96)
    width, base_width = display[2] - display[0], base_display[2] - base_display[0]
    check(abs(width - 1.5 * base_width) <= 3,
          f"display {width} pixels wide at 144 dpi, {base_width} at 96: not 1.5 times")
    check(abs(height - 1.5 * base_height) <= 2,
          f"the number {height} pixels high at 144 dpi, {base_height} at 96: not 1.5 times")
    check(solid >= 0.8 * base_solid,
          f"the number looks stretched at 144 dpi: {solid:.2f} of its ink solid, "
          f"{base_solid:.2f} at 96")
    print(f"144 dpi: inner {size[0]}x{size[1]}, the 3 key clicked at {point}; "
          f"display {width} wide (96 dpi: {base_width}), number {height} high "
          f"(96 dpi: {base_height}), {solid:.2f} of its ink solid (96 dpi: {base_solid:.2f})")


def main():
    scenario, program, wine_run = sys.argv[1:4]
    run = {"window": window_scenario, "scaled": scaled_scenario}[scenario]
    return exit_status(run, program, wine_run, prefix_env())


if __name__ == "__main__":
    sys.exit(main())
