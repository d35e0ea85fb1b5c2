#!/usr/bin/env bash
# Builds the benchmarks in Release and runs one (or lists them): tools/bench.sh memory_search
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCRIVOK_TESTS=OFF -DSCRIVOK_BENCH=ON > /dev/null
if [ $# -eq 0 ]; then
  cmake --build build/bench
  ls build/bench/bench | sed -n 's/^bench_//p'
  exit 0
fi
name=$1; shift
cmake --build build/bench --target "bench_$name" scrivok
# Benchmarks that read shipped data run in the program folder.
cd build/bench/programme
exec ../bench/"bench_$name" "$@"
