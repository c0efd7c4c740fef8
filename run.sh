#!/usr/bin/env bash
# usage: run.sh [FILE.pdf ...]
# Installs what is missing, builds the program and starts it; without a file, on a sample document.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" release quorvane-host ZQJ resources >&2
exec "$root/build/bin/quorvane-host" "${@:-$root/build/bin/sample.pdf}"
