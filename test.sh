#!/usr/bin/env bash
# usage: test.sh [release|sanitize]
# Installs what is missing, builds everything and runs every test. No display is needed.
set -euo pipefail
cd "$(dirname "$0")"

preset=${1:-release}
scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
