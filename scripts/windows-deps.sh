#!/usr/bin/env bash
# Cross-builds the Windows build's dependencies into a cache outside the repository:
# SDL2, FreeType and Dear ImGui (with its FreeType font builder) from Debian's own source
# packages (the versions installed for Linux) and GoogleTest from the sources libgtest-dev
# installs. A later run with the same versions
# and compiler reuses what is there. Prints the install prefix on its last line.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
cache="${KVTN_WIN_CACHE:-$HOME/.cache/kvtn-win}"

log() { echo "windows-deps: $*" >&2; }

source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
sdl_version="$(source_version libsdl2-dev)"
imgui_version="$(source_version libimgui-dev)"
freetype_version="$(source_version libfreetype-dev)"
gtest_version="$(source_version libgtest-dev)"
compiler_version="$(x86_64-w64-mingw32-g++-posix -dumpfullversion)"

# Everything that changes the built libraries goes into the key of the prefix.
key="$(
    {
        echo "sdl2 $sdl_version freetype $freetype_version imgui $imgui_version gtest $gtest_version gcc $compiler_version"
        cat "$toolchain" "$repo/cmake/imgui/CMakeLists.txt" "$0"
    } | sha256sum | cut -c1-12
)"
prefix="$cache/deps-$key"
work="$cache/work-$key"
mkdir -p "$cache"

# One run at a time per cache: a second run would build into the same trees and, at the end,
# delete the first one's prefix.
exec 9>"$cache/deps.lock"
flock 9
mkdir -p "$prefix" "$work"

cmake_build() { # name source-dir [cmake options...]
    local name="$1" src="$2"
    shift 2
    # A build tree left by an interrupted run may hold a half-finished configure (a compiler
    # found without the toolchain, failed checks cached); each library starts from a new one.
    rm -rf "$work/build-$name"
    cmake -S "$src" -B "$work/build-$name" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@" >&2
    cmake --build "$work/build-$name" >&2
    cmake --install "$work/build-$name" >/dev/null
}

# Debian's source packages through a private deb-src list, so the machine's apt set-up
# is left untouched.
fetch_sources() {
    local apt="$cache/apt"
    mkdir -p "$apt/sources" "$apt/lists/partial" "$apt/cache/archives/partial"
    cat >"$apt/sources/debian-src.sources" <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    local opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    # As root apt would hand downloads to its _apt user, which cannot write into this cache.
    [ "$(id -u)" -eq 0 ] && opts+=(-o APT::Sandbox::User=root)
    apt-get "${opts[@]}" -qq update >&2
    (cd "$work" && apt-get "${opts[@]}" -qq source --download-only \
        "libsdl2=$sdl_version" "freetype=$freetype_version" "imgui=$imgui_version" >&2)
}

unpack() { # package version -> prints the unpacked directory
    local dsc="$work/${1}_${2#*:}.dsc" dir="$work/src-$1"
    if [ ! -d "$dir" ]; then
        rm -rf "$dir.partial"
        # apt checked the files against the signed archive index; dpkg-source checks them
        # against the .dsc again (the uploader's own signature needs debian-keyring: a warning).
        dpkg-source -x "$dsc" "$dir.partial" >&2
        mv "$dir.partial" "$dir"
    fi
    echo "$dir"
}

if [ ! -f "$prefix/.sdl2-done" ] || [ ! -f "$prefix/.freetype-done" ] ||
    [ ! -f "$prefix/.imgui-done" ]; then
    if [ ! -f "$work/.sources-done" ]; then
        log "fetching Debian sources of libsdl2 $sdl_version, freetype $freetype_version" \
            "and imgui $imgui_version"
        fetch_sources
        touch "$work/.sources-done"
    fi
fi

if [ ! -f "$prefix/.sdl2-done" ]; then
    log "building SDL2 $sdl_version"
    src="$(unpack libsdl2 "$sdl_version")"
    cmake_build sdl2 "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    touch "$prefix/.sdl2-done"
fi

if [ ! -f "$prefix/.freetype-done" ]; then
    log "building FreeType $freetype_version"
    src="$(unpack freetype "$freetype_version")"
    # FreeType alone: its optional helpers (compressed fonts, PNG glyphs, shaping, WOFF2) off,
    # so that the program stays one file that needs only Windows' own DLLs.
    cmake_build freetype "$src" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    touch "$prefix/.freetype-done"
fi

if [ ! -f "$prefix/.imgui-done" ]; then
    log "building Dear ImGui $imgui_version"
    src="$(unpack imgui "$imgui_version")"
    cmake_build imgui "$repo/cmake/imgui" -DIMGUI_SOURCE_DIR="$src"
    touch "$prefix/.imgui-done"
fi

if [ ! -f "$prefix/.gtest-done" ]; then
    log "building GoogleTest $gtest_version"
    cmake_build gtest /usr/src/googletest -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
    touch "$prefix/.gtest-done"
fi

# The build trees and sources are only needed to make the prefix; prefixes of other versions
# are never used again.
rm -rf "$work"
for old in "$cache"/deps-* "$cache"/work-*; do
    [ -e "$old" ] && [ "$old" != "$prefix" ] && rm -rf "$old"
done
log "dependencies ready in $prefix"
echo "$prefix"
