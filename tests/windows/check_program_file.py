#!/usr/bin/env python3
"""Reads the built Windows program file back.

  check_program_file.py icons PROGRAM ASSETS  -- the icon group (resource 1) holds exactly the
      32 by 32 and the 256 by 256 PNG images of assets/, 32 bits each (wrestool, icoutils).
  check_program_file.py imports PROGRAM OBJDUMP -- a GUI-subsystem program that imports only
      DLLs every Windows has: nothing needs to lie beside it.
"""
import os
import struct
import subprocess
import sys

# Windows' own DLLs, all present on every installation; anything else would have to be shipped.
SYSTEM_DLLS = {
    "advapi32.dll", "comdlg32.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll",
    "ole32.dll", "oleaut32.dll", "opengl32.dll", "setupapi.dll", "shell32.dll", "shlwapi.dll",
    "user32.dll", "uxtheme.dll", "version.dll", "wininet.dll", "winmm.dll", "ws2_32.dll",
}


def ico_images(ico):
    """[(width, height, bit count, image bytes)] of an ICO file; 0 stands for 256."""
    reserved, kind, count = struct.unpack_from("<HHH", ico, 0)
    if reserved != 0 or kind != 1:
        raise ValueError(f"not an icon file (reserved {reserved}, type {kind})")
    images = []
    for i in range(count):
        entry = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
        width, height, bits, size, offset = entry[0], entry[1], entry[5], entry[6], entry[7]
        if offset + size > len(ico):
            raise ValueError(f"image {i} runs past the end of the file")
        images.append((width or 256, height or 256, bits, ico[offset:offset + size]))
    return images


def check_icons(program, assets):
    group = subprocess.run(["wrestool", "-x", "--type=14", "--name=1", program],
                           capture_output=True, check=True).stdout
    if not group:
        return ["the program file has no icon group 1"]
    images = ico_images(group)
    expected = {}
    for side in (32, 256):
        with open(os.path.join(assets, f"icon-{side}.png"), "rb") as png:
            expected[(side, side)] = png.read()
    failures = []
    if sorted((w, h) for w, h, _, _ in images) != sorted(expected):
        found = [(w, h) for w, h, _, _ in images]
        failures.append(f"images of {found}, expected {sorted(expected)}")
    for width, height, bits, data in images:
        if bits != 32:
            failures.append(f"{width}x{height}: {bits} bits per pixel, expected 32")
        if not data.startswith(b"\x89PNG\r\n\x1a\n"):
            failures.append(f"{width}x{height}: not a PNG image")
        elif expected.get((width, height)) != data:
            failures.append(f"{width}x{height}: not the bytes of icon-{width}.png")
    return failures


def check_imports(program, objdump):
    headers = subprocess.run([objdump, "-p", program], capture_output=True, text=True,
                             check=True).stdout
    failures = []
    subsystem = [line.split() for line in headers.splitlines() if line.startswith("Subsystem")]
    if not subsystem or subsystem[0][1] != "00000002":
        failures.append(f"subsystem {subsystem}, expected 00000002 (Windows GUI)")
    dlls = [line.split("DLL Name:")[1].strip().lower() for line in headers.splitlines()
            if "DLL Name:" in line]
    if "kernel32.dll" not in dlls:
        failures.append(f"no import table read from the program (found {dlls})")
    for dll in dlls:
        if dll not in SYSTEM_DLLS:
            failures.append(f"imports {dll}, which is not part of Windows")
    return failures


def main():
    mode, program, extra = sys.argv[1:4]
    failures = check_icons(program, extra) if mode == "icons" else check_imports(program, extra)
    for failure in failures:
        print(f"FAILED: {failure}")
    if not failures:
        print(f"{mode}: ok")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
