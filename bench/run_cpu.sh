#!/bin/sh
# The front end's processor time while it waits for an engine run of 20 s (or the given seconds).
#   bench/run_cpu.sh <build folder> [seconds (20)]
set -eu
build=${1:?build folder}
seconds=${2:-20}
cmake --build "$build" --target tolvex_run_cpu_bench >/dev/null
exec "$build/bench/tolvex_run_cpu_bench" "$seconds"
