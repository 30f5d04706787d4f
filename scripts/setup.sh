#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
# "setup.sh windows" adds what the Windows cross-build and its test run under Wine need.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libcurl4-openssl-dev libstb-dev libimgui-dev libfreetype-dev
    clang libclang-rt-14-dev
    openssl
    python3
    xvfb xdotool openbox wmctrl x11-utils imagemagick fonts-wqy-microhei
)

WINDOWS_PACKAGES=(
    gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-x86-64-dev dpkg-dev debian-archive-keyring
    wine wine64 icoutils
)
if [ "${1:-}" = windows ]; then
    PACKAGES+=("${WINDOWS_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
