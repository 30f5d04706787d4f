#!/usr/bin/env bash
# Installs what is missing and builds the Windows program a user downloads:
# dist/KVTN语音计算器.exe, a Release build (build-windows-release/) stripped of its symbols.
# The file is then read back (icon group, version resource, GUI subsystem, only Windows' own
# DLLs imported, no debug sections left) and its size printed. The cross-built dependencies
# are shared with scripts/test-windows.sh through ${KVTN_WIN_CACHE:-~/.cache/kvtn-win}.
set -euo pipefail
cd "$(dirname "$0")/.."
export KVTN_WIN_CACHE="${KVTN_WIN_CACHE:-$HOME/.cache/kvtn-win}"

triplet=x86_64-w64-mingw32
build=build-windows-release
name="KVTN语音计算器.exe"
program="dist/$name"
# What a download may weigh; the stripped program is about 59 % of it.
size_limit=$((8 * 1024 * 1024))

scripts/setup.sh windows
prefix="$(scripts/windows-deps.sh | tail -n 1)"

# Packages found in an older prefix stay in CMake's cache: start afresh when the prefix changes.
if [ "$(cat "$build/deps-prefix" 2>/dev/null)" != "$prefix" ]; then
    rm -rf "$build"
    mkdir -p "$build"
    echo "$prefix" >"$build/deps-prefix"
fi

# Release at -O2, the level the tests run at (RelWithDebInfo is -O2 -g -DNDEBUG), so the file
# handed out is the code that was tested, without its debug information. GCC 12 at -O3 also
# warns falsely (-Wrestrict) inside std::string assignments, which -Werror makes fatal.
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DKVTN_WERROR=ON \
    -DKVTN_BUILD_TESTS=OFF -DKVTN_BUILD_BENCH=OFF
cmake --build "$build" --target kvtn-calculator

# Written beside the old file and moved over it, so dist/ never holds a half-written program.
mkdir -p dist
"$triplet-strip" --strip-all -o "$program.partial" "$build/src/window/$name"
mv "$program.partial" "$program"

# The same checks the test build's ctest runs (label resources), here on the file handed out.
python3 tests/windows/check_program_file.py icons "$program" assets
python3 tests/windows/check_program_file.py imports "$program" "$triplet-objdump"
cmake -DWINDRES="$triplet-windres" -DOBJECT="$program" \
    -P tests/windows/check_version_resource.cmake
echo "version resource: ok"
if "$triplet-objdump" -h "$program" | grep -q '\.debug_'; then
    echo "FAILED: $program still holds debug sections" >&2
    exit 1
fi

size="$(stat -c %s "$program")"
awk -v f="$program" -v n="$size" 'BEGIN { printf "%s: %d bytes (%.2f MiB)\n", f, n, n / 1048576 }'
if [ "$size" -gt "$size_limit" ]; then
    echo "FAILED: $program is larger than 8 MiB" >&2
    exit 1
fi
