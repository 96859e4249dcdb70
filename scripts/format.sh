#!/usr/bin/env bash
# Formats every source file; with --check, only fails if one needs it.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src tests tools bench -name '*.[ch]pp' -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
