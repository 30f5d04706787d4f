#!/usr/bin/env python3
"""End to end: the first font candidate damaged (cut short, zeroed) must not stop the program.
The window opens with its title, draws its keys (with the built-in font) and ends cleanly when
closed. The damaged copy is put over the font's path by a bind mount in a private mount
namespace that only the program runs in, so the machine's font is never touched; that needs
root (exit 77: skipped otherwise). Usage: damaged_font_test.py PROGRAM"""
import os
import subprocess
import sys
import tempfile

from grid_test import EQUALS_KEY
from screen import shoot_until
from x_session import LIMIT, TITLE, Failure, XSession, check, exit_status, poll

FIRST_CANDIDATE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SKIPPED = 77


def cut_to_64_kib(font):
    return font[:64 * 1024]


def first_4_kib_then_zeros(font):
    return font[:4096] + bytes(len(font) - 4096)


DAMAGES = [("cut to its first 64 KiB", cut_to_64_kib),
           ("its first 4 KiB followed by zeros", first_4_kib_then_zeros)]


def shown_window(x):
    try:
        return x.find_window(timeout=0.1)
    except Failure:
        return None


def in_namespace_over_font(damaged, *command):
    """The command in a private mount namespace where the damaged copy lies over the font."""
    script = 'mount --bind "$1" "$2" && shift 2 && exec "$@"'
    return ["unshare", "--mount", "--propagation", "private", "sh", "-c", script, "sh",
            damaged, FIRST_CANDIDATE, *command]


def check_one_damage(program, name, damaged):
    # The set-up itself: inside the namespace the first candidate is the damaged copy.
    same = subprocess.run(in_namespace_over_font(damaged, "cmp", "-s", damaged, FIRST_CANDIDATE))
    check(same.returncode == 0, f"{name}: the damaged copy is not over the font's path")

    with XSession() as x:
        app = x.start_program(in_namespace_over_font(damaged, program),
                              {"SDL_AUDIODRIVER": "dummy"})
        # Either the window shows or the program is gone: no waiting out the limit on a crash.
        window = poll(lambda: app.poll() is not None or shown_window(x), LIMIT,
                      what="the window or the program's end")
        if app.poll() is not None:
            x.ended(app)
            raise Failure(f"{name}: the program ended before its window showed")
        check(x.window_name(window) == TITLE,
              f"{name}: title {x.window_name(window)!r}")
        shoot_until(x, window, lambda s: s.where(EQUALS_KEY) is not None, "the key grid drawn")
        check(app.poll() is None, f"{name}: the program ended by itself")
        x.close(window)
        try:
            out, err = x.ended(app)
        except Failure as failure:
            raise Failure(f"{name}: {failure}")
        check(app.returncode == 0, f"{name}: exit status {app.returncode} after closing")
        check(out == b"" and err == b"", f"{name}: printed {out!r} / {err!r}")
        print(f"{name}: window shown, keys drawn, closed with status 0")


def check_every_damage(program, font):
    with tempfile.TemporaryDirectory(prefix="kvtn-damaged-font-") as tmp:
        for name, damage in DAMAGES:
            damaged = os.path.join(tmp, damage.__name__ + ".ttc")
            with open(damaged, "wb") as out:
                out.write(damage(font))
            check_one_damage(program, name, damaged)


def main():
    program = sys.argv[1]
    if os.geteuid() != 0:
        print("skipped: a private mount namespace needs root")
        return SKIPPED
    if not os.path.isfile(FIRST_CANDIDATE):
        print(f"FAILED: {FIRST_CANDIDATE} is not installed (scripts/setup.sh installs it)")
        return 1
    with open(FIRST_CANDIDATE, "rb") as font_file:
        font = font_file.read()
    return exit_status(check_every_damage, program, font)


if __name__ == "__main__":
    sys.exit(main())
