#!/usr/bin/env bash
# usage: bench.sh [FILTER]
# Builds and runs the benchmarks whose names match the regular expression, and prints each ratio beside its
# target. Fails when a target is missed.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release quorvane-bench
# Interleaving spreads a busy spell of the machine over both sides of a ratio.
scripts/isolated.sh --display "$PWD/build/bin/quorvane-bench" ${1:+"--benchmark_filter=$1"} \
    --benchmark_repetitions=5 --benchmark_min_time=0.1 --benchmark_enable_random_interleaving=true
