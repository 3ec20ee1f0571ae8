#!/bin/sh
# Sequence check throughput against wc -l on the same generated file, in the same run.
#   bench/check_sequence_bench.sh <build folder> [MiB (1024)] [runs (3)]
set -eu
build=${1:?build folder}
mib=${2:-1024}
runs=${3:-3}
bench=$build/bench/tolvex_check_bench
cmake --build "$build" --target tolvex_check_bench >/dev/null

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/c/WINDOWS" "$root/c/DATA"
file=$root/c/DATA/big.seq
"$bench" generate "$file" "$mib"
bytes=$(stat -c %s "$file")

# Warm the page cache, then take the best of the runs for each.
wc -l "$file" >/dev/null
wc_best=
i=0
while [ $i -lt "$runs" ]; do
    start=$(date +%s.%N)
    wc -l "$file" >/dev/null
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$wc_best" ] || [ "$(echo "$t < $wc_best" | bc -l)" = 1 ]; then wc_best=$t; fi
    i=$((i + 1))
done
set -- $("$bench" check "$root" 'C:\DATA\big.seq' "$runs")
check_best=$1
verdict=$2

mbps() { echo "scale=1; $bytes / $1 / 1048576" | bc -l; }
echo "file:      $bytes bytes ($verdict)"
echo "wc -l:     ${wc_best} s  $(mbps "$wc_best") MiB/s"
echo "check:     ${check_best} s  $(mbps "$check_best") MiB/s"
echo "ratio:     $(echo "scale=2; $wc_best / $check_best" | bc -l) of wc -l (target 0.50)"
