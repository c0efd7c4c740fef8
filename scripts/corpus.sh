#!/usr/bin/env bash
# usage: corpus.sh [--build FOLDER] CORPUS [GoogleTest options]
# Tries the built program (of build/, or of the build folder named) on the real files in CORPUS/sound,
# CORPUS/damaged and CORPUS/protected, on all cores.
set -euo pipefail
build=build
if [[ $1 == --build ]]; then
    build=$2
    shift 2
fi
corpus=$(realpath "$1")
shift
cd "$(dirname "$0")/.."

shards=$(nproc)
seq 0 $((shards - 1)) | xargs -P "$shards" -I {} env GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX={} \
    scripts/isolated.sh --display "$PWD/$build/bin/quorvane-corpus-check" "$corpus" --gtest_brief=1 "$@"
