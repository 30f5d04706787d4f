"""Screenshots of the calculator window as raw RGB pixels (ImageMagick's `import`), and the few
questions the end-to-end tests ask of them: the colour at a point, and where a colour is."""
import os
import subprocess

from x_session import Failure, poll


class Shot:
    def __init__(self, pixels, width, height):
        self.pixels, self.width, self.height = pixels, width, height

    def at(self, x, y):
        i = (int(y) * self.width + int(x)) * 3
        return tuple(self.pixels[i:i + 3])

    def where(self, color, region=None):
        """(left, top, right, bottom) around every pixel of exactly this colour (right and
        bottom exclusive), or None; `region` limits the search to (left, top, right, bottom)."""
        left, top, right, bottom = region or (0, 0, self.width, self.height)
        wanted = bytes(color)
        box = None
        for y in range(int(top), int(bottom)):
            row = self.pixels[(y * self.width) * 3:((y + 1) * self.width) * 3]
            x = row.find(wanted, int(left) * 3)
            while 0 <= x < int(right) * 3:
                if x % 3 == 0:
                    px = x // 3
                    box = (px, y, px + 1, y + 1) if box is None else (
                        min(box[0], px), min(box[1], y), max(box[2], px + 1), max(box[3], y + 1))
                x = row.find(wanted, x + 1)
        return box

    def count(self, color, region):
        left, top, right, bottom = region
        return sum(1 for y in range(int(top), int(bottom)) for x in range(int(left), int(right))
                   if self.at(x, y) == tuple(color))


def shoot(x, window):
    """The window's inner area as it is on the screen now."""
    left, top, width, height = x.geometry(window)
    result = subprocess.run(
        ["import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "-depth", "8",
         "rgb:-"], env=x.env, capture_output=True, check=False)
    if result.returncode != 0 or len(result.stdout) != width * height * 3:
        raise Failure(f"screenshot failed: {result.stderr.decode(errors='replace').strip()}")
    return Shot(result.stdout, width, height)


def save(shot, path):
    subprocess.run(["convert", "-size", f"{shot.width}x{shot.height}", "-depth", "8", "rgb:-",
                    f"png:{path}"], input=shot.pixels, capture_output=True, check=False)


def shoot_until(x, window, probe, what, timeout=10):
    """Screenshots until probe(shot) is true (frames follow input, not a clock). On a timeout
    the last screenshot is kept, in the working folder, for the failure to point at."""
    shots = []

    def attempt():
        shots[:] = [shoot(x, window)]
        return shots[0] if probe(shots[0]) else None

    def last():
        path = os.path.abspath(f"last-shot-{os.getpid()}.png")
        save(shots[0], path)
        return f"the screenshot {path}"
    return poll(attempt, timeout, interval=0.05, what=what, seen=last)
