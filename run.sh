#!/usr/bin/env bash
# Sets up, builds a release build and starts the program in its program folder.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSCRIVOK_TESTS=OFF -DSCRIVOK_BENCH=OFF
cmake --build build/release --target scrivok
cd build/release/programme
exec ./scrivok "$@"
