#!/usr/bin/env bash
# Sets up, builds and runs every test; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
# Every source laid out as .clang-format says (tools/format.sh mends it).
tools/format.sh --check
# A warning fails the build as an error does.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
cd build/test
# A virtual X display for the tests that need a real one (keystrokes into
# another window, the program started for real); window tests stay offscreen.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$(nproc)" --timeout 600
