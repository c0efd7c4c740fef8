#!/usr/bin/env bash
# usage: corpus.sh FOLDER [GoogleTest options]
# Tries the built program on the real files in FOLDER/sound, FOLDER/damaged and FOLDER/protected, on all cores.
set -euo pipefail
corpus=$(realpath "$1")
shift
cd "$(dirname "$0")/.."

shards=$(nproc)
seq 0 $((shards - 1)) | xargs -P "$shards" -I {} env GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX={} \
    scripts/isolated.sh --display "$PWD/build/bin/quorvane-corpus-check" "$corpus" --gtest_brief=1 "$@"
