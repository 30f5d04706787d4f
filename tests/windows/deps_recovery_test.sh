#!/usr/bin/env bash
# A dependency build that was stopped part-way must not spoil the next one. Runs
# scripts/windows-deps.sh in a cache of its own, stops it once SDL2 starts building, leaves in
# SDL2's build tree what a configure without the cross toolchain leaves (a native compiler and
# its cached checks), then runs the script again: it must finish, and the SDL2 it installs must
# be a Windows library. Needs network for Debian's source packages, like the script itself.
set -euo pipefail
cd "$(dirname "$0")/../.."

fail() {
    echo "deps_recovery_test: $*" >&2
    exit 1
}

cache="$(mktemp -d)"
trap 'rm -rf "$cache"' EXIT

# First run, stopped as soon as SDL2's configure starts (after the sources are fetched and
# unpacked).
KVTN_WIN_CACHE="$cache" setsid scripts/windows-deps.sh >/dev/null 2>"$cache/first.log" &
first=$!
until compgen -G "$cache/work-*/build-sdl2" >/dev/null; do
    kill -0 "$first" 2>/dev/null || fail "the first run ended before building SDL2"
    sleep 0.2
done
kill -- -"$first"
wait "$first" || true

work=("$cache"/work-*)
[ -d "${work[0]}/src-libsdl2" ] || fail "the first run left no unpacked SDL2 sources"
rm -rf "${work[0]}/build-sdl2"
cmake -S "${work[0]}/src-libsdl2" -B "${work[0]}/build-sdl2" -G Ninja -Wno-dev >/dev/null 2>&1 ||
    true

if ! prefix="$(KVTN_WIN_CACHE="$cache" scripts/windows-deps.sh 2>"$cache/second.log" | tail -n 1)"; then
    tail -n 20 "$cache/second.log" >&2
    fail "the run after a stopped one failed"
fi
formats="$(x86_64-w64-mingw32-objdump -f "$prefix/lib/libSDL2.a" | grep "file format")"
if grep -v "pe-x86-64" <<<"$formats"; then
    fail "the SDL2 installed in $prefix is not a Windows library"
fi
echo "deps_recovery_test: ok"
