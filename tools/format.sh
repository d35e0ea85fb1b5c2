#!/usr/bin/env bash
# Lays out every C++ source of the tree as .clang-format says.
#   tools/format.sh           rewrites the files that differ
#   tools/format.sh --check   changes nothing; names each file that differs and fails
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
if [ "${1:-}" = "--check" ]; then mode=(--dry-run --Werror); fi
find src tests bench -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
  sort -z | xargs -0 -n 50 -P "$(nproc)" clang-format --style=file "${mode[@]}"
