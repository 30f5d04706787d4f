#!/usr/bin/env bash
# Runs one cross-built Windows program under 64-bit Wine, passing its exit status through.
# The Wine prefix lives in the Windows build cache and is made on first use; CMake uses this
# script as the emulator for every cross-built test.
set -euo pipefail

# --retry-silent-start: a program that fails without printing a byte never reached its own
# code (Wine itself did not start it, seen now and then with many programs starting at once);
# it is run once more. A test program always prints before it can fail, so a real failure is
# still reported, and one that fails silently twice is reported too.
retry_silent_start=false
if [ "${1:-}" = "--retry-silent-start" ]; then
    retry_silent_start=true
    shift
fi

cache="${KVTN_WIN_CACHE:-$HOME/.cache/kvtn-win}"
export WINEPREFIX="${WINEPREFIX:-$cache/wine-prefix}"
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs .NET or HTML, and their installers would prompt.
export WINEDLLOVERRIDES="mscoree,mshtml="

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"

mkdir -p "$(dirname "$WINEPREFIX")"
# Tests run in parallel: one of them makes the prefix or starts the session, the others wait.
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    "$wine" wineboot -i >/dev/null 2>&1
    # Wait until the server has written the new prefix's registry to disk.
    "$wineserver" -w
fi
# Start the server and the session's own processes (services, devices, desktop) with their
# output detached: started by a test they would hold the test's output open, and ctest would
# wait for them to exit. The server stays a few seconds after the last program, so programs
# run one after another share the session. When a server is running this returns at once.
if "$wineserver" -p5 </dev/null >/dev/null 2>&1; then
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
flock -u 9
exec 9>&-

if ! $retry_silent_start; then
    exec "$wine" "$@"
fi
out="$(mktemp)"
err="$(mktemp)"
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2; do
    status=0
    "$wine" "$@" </dev/null >"$out" 2>"$err" || status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ]; then
        break
    fi
    [ "$attempt" -eq 1 ] && echo "wine-run: $1 failed (status $status) before printing anything; running it again" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
