#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer with leak checks,
# UndefinedBehaviorSanitizer) and runs each for a bounded time (seconds, default 60):
# - the notice document, from the committed seed corpus (tests/credit/fuzz_corpus);
# - the font check and the bake after it, from seeds made at run time (a tiny font made by
#   tests/platform/make_font_seeds.py, and the first bytes of the system's Chinese font).
# Any crash, memory error, leak or broken check fails the script and leaves the input in
# build-fuzz/ for a repeat run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVTN_WERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DKVTN_SANITIZE=address,undefined -DKVTN_BUILD_BENCH=OFF -DKVTN_FUZZ=ON
cmake --build build-fuzz --target credit_fuzz_notice platform_fuzz_font_check

fuzz() { # program max-len corpus-dir...
    local program="$1" max_len="$2"
    shift 2
    # New inputs go to the first (scratch) corpus; the seeds after it are only read.
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$program" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/ "$@"
}

mkdir -p build-fuzz/credit-corpus build-fuzz/font-corpus
fuzz build-fuzz/tests/credit/credit_fuzz_notice 8192 build-fuzz/credit-corpus \
    tests/credit/fuzz_corpus

rm -rf build-fuzz/font-seeds
python3 tests/platform/make_font_seeds.py build-fuzz/font-seeds
fuzz build-fuzz/tests/platform/platform_fuzz_font_check 20000 build-fuzz/font-corpus \
    build-fuzz/font-seeds
