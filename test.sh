#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: ./test.sh -L battle
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release -j "$(nproc)" "$@"
