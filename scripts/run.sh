#!/usr/bin/env bash
# Installs what is missing, builds the calculator alone (scripts/test.sh builds the tests and
# benchmarks too) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kvtn-calculator
exec build/src/window/kvtn-calculator
