#!/usr/bin/env python3
"""Draws the window icon: a green calculator with a lit display and a 4 by 4 key block on a
transparent background. Writes the 256 and 32 pixel PNGs and a Windows .ico holding both.

Run from anywhere: tools/make_icon.py [OUTPUT_DIR]  (default: the repository's assets/).
Only the standard library is used, so that the outputs can be remade on any machine.
"""
import pathlib
import struct
import sys
import zlib

BODY_TOP = (23, 116, 47)
BODY_BOTTOM = (38, 99, 40)
DISPLAY = (180, 230, 70)
DISPLAY_FRAME = (24, 48, 20)
KEY_LIGHT = (236, 242, 228)
KEY_ORANGE = (255, 170, 40)

# Shapes on the 256 grid: (left, top, right, bottom, corner radius).
BODY = (28, 8, 228, 248, 28)
FRAME = (48, 28, 208, 92, 10)
SCREEN = (54, 34, 202, 86, 6)
KEY_AREA_LEFT, KEY_AREA_TOP = 48, 108
KEY_WIDTH, KEY_HEIGHT, KEY_GAP, KEY_RADIUS = 34, 25, 8, 6

SUPERSAMPLE = 4  # per axis, so the rounded corners come out smooth


def inside_rounded(x, y, rect):
    left, top, right, bottom, radius = rect
    if x < left or x >= right or y < top or y >= bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def key_rects():
    for row in range(4):
        for col in range(4):
            left = KEY_AREA_LEFT + col * (KEY_WIDTH + KEY_GAP)
            top = KEY_AREA_TOP + row * (KEY_HEIGHT + KEY_GAP)
            colour = KEY_ORANGE if col == 3 else KEY_LIGHT
            yield (left, top, left + KEY_WIDTH, top + KEY_HEIGHT, KEY_RADIUS), colour


KEYS = list(key_rects())


def body_colour(y):
    t = min(max((y - BODY[1]) / (BODY[3] - BODY[1]), 0.0), 1.0)
    return tuple(round(a + (b - a) * t) for a, b in zip(BODY_TOP, BODY_BOTTOM))


def sample(x, y):
    """The colour at one point of the 256 grid, or None where the background shows."""
    if not inside_rounded(x, y, BODY):
        return None
    if inside_rounded(x, y, SCREEN):
        return DISPLAY
    if inside_rounded(x, y, FRAME):
        return DISPLAY_FRAME
    for rect, colour in KEYS:
        if inside_rounded(x, y, rect):
            return colour
    return body_colour(y)


def render(size):
    """RGBA rows for a square image of the given size, averaged over sub-samples."""
    scale = 256 / size
    n = SUPERSAMPLE if size == 256 else max(SUPERSAMPLE, round(scale) * 2)
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = covered = 0
            for sy in range(n):
                for sx in range(n):
                    c = sample((px + (sx + 0.5) / n) * scale, (py + (sy + 0.5) / n) * scale)
                    if c is not None:
                        r, g, b, covered = r + c[0], g + c[1], b + c[2], covered + 1
            if covered == 0:
                row += bytes(4)
            else:
                row += bytes((round(r / covered), round(g / covered), round(b / covered),
                              round(255 * covered / (n * n))))
        rows.append(bytes(row))
    return rows


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_bytes(rows, size):
    # Colour type 6 (RGBA), 8 bits, no interlace, no text chunks. Each row is "Sub" filtered,
    # which suits the large flat areas.
    raw = bytearray()
    for row in rows:
        raw.append(1)
        prev = bytes(4)
        for i in range(0, len(row), 4):
            pixel = row[i:i + 4]
            raw += bytes((a - b) & 0xFF for a, b in zip(pixel, prev))
            prev = pixel
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico_bytes(images):
    """A .ico whose entries are PNG streams, smallest first. images: [(size, png)]."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, png in images:
        dim = 0 if size >= 256 else size  # 0 stands for 256 in the directory entry
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(png), offset)
        offset += len(png)
    for _, png in images:
        out += png
    return out


def main():
    out_dir = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parent.parent / "assets"
    out_dir.mkdir(parents=True, exist_ok=True)
    big = png_bytes(render(256), 256)
    small = png_bytes(render(32), 32)
    (out_dir / "icon-256.png").write_bytes(big)
    (out_dir / "icon-32.png").write_bytes(small)
    (out_dir / "icon.ico").write_bytes(ico_bytes([(32, small), (256, big)]))
    print(f"icon-256.png {len(big)} bytes, icon-32.png {len(small)} bytes")


if __name__ == "__main__":
    main()
