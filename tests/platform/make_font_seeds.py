#!/usr/bin/env python3
"""Writes seeds for the font check fuzzer into a directory: a tiny TrueType font made here
(square glyphs for printable ASCII and two Chinese characters), the same font inside a collection,
and, where the system's Chinese font is installed, its first bytes (the collection header,
the table directory and the first tables). Each seed starts with the byte that picks the face.
Usage: make_font_seeds.py DIRECTORY"""
import os
import struct
import sys

SYSTEM_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
# Runs of characters, in order: printable ASCII, then 格 and 退.
RUNS = [(0x20, 0x7E), (0x683C, 0x683C), (0x9000, 0x9000)]
GLYPHS = sum(last - first + 1 for first, last in RUNS)
UNITS = 1000


def square_glyph():
    """One contour of four on-curve points, coordinates as 16-bit deltas."""
    points = [(100, 0), (100, 700), (600, 700), (600, 0)]
    xs, ys, last = [], [], (0, 0)
    for x, y in points:
        xs.append(x - last[0])
        ys.append(y - last[1])
        last = (x, y)
    glyph = struct.pack(">hhhhh", 1, 100, 0, 600, 700) + struct.pack(">HH", 3, 0)
    glyph += bytes([0x01] * 4) + struct.pack(">4h", *xs) + struct.pack(">4h", *ys)
    return glyph + b"\0" * (len(glyph) % 2)


def cmap_table():
    segments, glyph = [], 1  # glyph 0 is the missing-character glyph
    for first, last in RUNS:
        segments.append((first, last, (glyph - first) % 0x10000))
        glyph += last - first + 1
    segments.append((0xFFFF, 0xFFFF, 1))
    count = len(segments)
    search = 2 ** (count.bit_length() - 1)
    body = struct.pack(">HHHH", count * 2, search * 2, search.bit_length() - 1,
                       count * 2 - search * 2)
    body += b"".join(struct.pack(">H", end) for _, end, _ in segments) + b"\0\0"
    body += b"".join(struct.pack(">H", start) for start, _, _ in segments)
    body += b"".join(struct.pack(">H", delta) for _, _, delta in segments)
    body += b"\0\0" * count
    subtable = struct.pack(">HHH", 4, 6 + len(body), 0) + body
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + subtable


def tables():
    glyphs = [b""] + [square_glyph() for _ in range(GLYPHS)]
    count = len(glyphs)
    loca, offset = [], 0
    for glyph in glyphs:
        loca.append(offset // 2)
        offset += len(glyph)
    loca.append(offset // 2)
    return {
        b"cmap": cmap_table(),
        b"glyf": b"".join(glyphs),
        b"head": struct.pack(">IIIIHHQQhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0x000B,
                             UNITS, 0, 0, 0, 0, 700, 700, 0, 8, 2, 0, 0)[:54],
        b"hhea": struct.pack(">IhhhHhhhhhhhhhhhH", 0x10000, 800, -200, 0, 700, 0, 0, 600, 1, 0,
                             0, 0, 0, 0, 0, 0, count),
        b"hmtx": b"".join(struct.pack(">Hh", 700, 100) for _ in glyphs),
        b"loca": b"".join(struct.pack(">H", entry) for entry in loca),
        b"maxp": struct.pack(">IHHHHHHHHHHHHHH", 0x10000, count, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0,
                             0, 0, 0),
        b"name": struct.pack(">HHH", 0, 0, 6),
        b"post": struct.pack(">IIhhIIIII", 0x30000, 0, -100, 50, 0, 0, 0, 0, 0),
    }


def font(base):
    """The font's bytes when it starts `base` bytes into its file (table offsets count from
    the file's start)."""
    entries = sorted(tables().items())
    count = len(entries)
    search = 2 ** (count.bit_length() - 1)
    header = struct.pack(">IHHHH", 0x10000, count, search * 16, search.bit_length() - 1,
                         count * 16 - search * 16)
    offset = base + len(header) + 16 * count
    directory, data = b"", b""
    for tag, table in entries:
        directory += struct.pack(">4sIII", tag, 0, offset + len(data), len(table))
        data += table + b"\0" * (-len(table) % 4)
    return header + directory + data


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    seeds = {
        "tiny.ttf": font(0),
        "tiny.ttc": b"ttcf" + struct.pack(">III", 0x10000, 1, 16) + font(16),
    }
    if os.path.isfile(SYSTEM_FONT):
        with open(SYSTEM_FONT, "rb") as system_font:
            head = system_font.read(16384)
        seeds["system-font-first-4k.ttc"] = head[:4096]
        seeds["system-font-first-16k.ttc"] = head
    for name, data in seeds.items():
        with open(os.path.join(out, name), "wb") as seed:
            seed.write(b"\0" + data)


if __name__ == "__main__":
    main()
