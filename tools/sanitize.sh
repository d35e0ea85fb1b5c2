#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer in build/sanitize, then runs the whole suite
# there. Exits non-zero on a failed test or on any report: an out-of-bounds
# access, a use after free, a leak of ours, an undefined operation (signed
# overflow, a bad shift, a misaligned or null access).
#
# Leaks inside system libraries that the program cannot free (D-Bus, fonts,
# SANE's test backend) are suppressed by tools/sanitize.supp; nothing of ours
# is.
#
# SCRIVOK_SANITIZE_JOBS=N limits the build and the suite to N jobs at once, on
# a machine shared with other builds; by default the build takes what Ninja
# takes and the suite runs as many tests as there are cores.
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$(pwd)

drapeaux="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
# The build runs programs of ours too (the shipped dictionaries and memories
# are made by them): they run under the same options.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$racine/tools/sanitize.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# SANE's test backend, which the scanner's test opens once more and keeps
# loaded, so that LeakSanitizer can still name it at exit (sanitize.supp).
export SCRIVOK_SANE_BACKEND_KEPT="$(pkg-config --variable=libdir sane-backends)/sane/libsane-test.so.1"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$drapeaux" -DCMAKE_C_FLAGS="$drapeaux" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
travaux=${SCRIVOK_SANITIZE_JOBS:-}
cmake --build build/sanitize ${travaux:+-j "$travaux"}
cd build/sanitize
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "${travaux:-$(nproc)}" --timeout 1200
