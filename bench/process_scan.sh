#!/bin/sh
# One scan of the process table as an ordinary user, without and with five processes alive whose
# environment that user cannot read.
#   bench/process_scan.sh <build folder> [scans (200)]
set -eu
build=${1:?build folder}
scans=${2:-200}
cmake --build "$build" --target tolvex_process_scan_bench >/dev/null
exec "$build/bench/tolvex_process_scan_bench" "$scans"
