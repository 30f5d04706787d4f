#!/usr/bin/env bash
# Builds the notice document fuzzer with clang (libFuzzer, AddressSanitizer with leak checks,
# UndefinedBehaviorSanitizer) and runs it for a bounded time from the committed seed corpus.
# Any crash, memory error, leak or broken check fails the script and leaves the input in
# build-fuzz/ for a repeat run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKVTN_WERROR=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
    -DKVTN_SANITIZE=address,undefined -DKVTN_BUILD_BENCH=OFF -DKVTN_FUZZ=ON
cmake --build build-fuzz --target credit_fuzz_notice

# New inputs go to a scratch corpus; the committed seeds are only read.
scratch=build-fuzz/credit-corpus
mkdir -p "$scratch"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    build-fuzz/tests/credit/credit_fuzz_notice -max_total_time="$seconds" -max_len=8192 \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=build-fuzz/ \
    "$scratch" tests/credit/fuzz_corpus
