#!/usr/bin/env bash
# Formats every source file, or with --check only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find sdk src host tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 20 -P "$(nproc)" clang-format "${mode[@]}"
