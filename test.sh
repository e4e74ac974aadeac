#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds both presets and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh tests

find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

# A merge left unresolved must not land: no tracked file may hold a conflict.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' -t opened < <(git grep -lzE '^<{7} ' || true)
    scripts/find-conflicts "${opened[@]}"
fi

cmake --preset asan
cmake --build --preset asan

# The optimiser finds warnings of its own.
cmake --preset release -DZOK_WARNINGS_AS_ERRORS=ON
cmake --build --preset release --target all zok-benchmark zok-screenshots

ctest --preset asan -j "$(nproc)"
ctest --preset release -j "$(nproc)"
