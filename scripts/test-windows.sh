#!/usr/bin/env bash
# Installs what is missing, cross-builds everything for Windows (build-windows/) and runs every
# unit test under Wine. The cross-built dependencies and the Wine prefix are kept in
# ${KVTN_WIN_CACHE:-~/.cache/kvtn-win} and reused by later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
export KVTN_WIN_CACHE="${KVTN_WIN_CACHE:-$HOME/.cache/kvtn-win}"

scripts/setup.sh windows
prefix="$(scripts/windows-deps.sh | tail -n 1)"

# Packages found in an older prefix stay in CMake's cache: start afresh when the prefix changes.
if [ "$(cat build-windows/deps-prefix 2>/dev/null)" != "$prefix" ]; then
    rm -rf build-windows
    mkdir -p build-windows
    echo "$prefix" >build-windows/deps-prefix
fi

cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVTN_WERROR=ON \
    -DKVTN_BUILD_BENCH=OFF
cmake --build build-windows
ctest --test-dir build-windows --output-on-failure -j "$(nproc)"
