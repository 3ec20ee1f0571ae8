#!/bin/sh
# The link check fails without what it checks: on a program that is missing or is no program, on
# one that loads a Qt library besides Qt Core and on a link line that names one; it passes the
# console programs.
#   links_qt_core_alone_cases.sh <check> <link list> <engine> <installer> <program that loads Qt Test>
set -u
check=${1:?check} list=${2:?link list} engine=${3:?engine} installer=${4:?installer} qt_test=${5:?program}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Quorix.exe tolvex_platform Qt6::Core Qt6::Network\n' >"$work/network.txt"
failures=0

# expect pass|fail <what the output says> <case> <link list> <program>...
expect() {
    want=$1 says=$2 name=$3
    shift 3
    out=$(sh "$check" "$@" 2>&1)
    got=$?
    if [ "$want" = pass ] && [ $got = 0 ]; then
        echo "ok: $name passes"
    elif [ "$want" = fail ] && [ $got != 0 ] && echo "$out" | grep -q -- "$says"; then
        echo "ok: $name fails: $says"
    else
        echo "FAIL: $name: status $got, output:"
        echo "$out" | sed 's/^/  /'
        failures=$((failures + 1))
    fi
}

expect pass "" "the console programs" "$list" "$engine" "$installer"
expect fail "missing or unreadable" "a missing program" "$list" "$engine" "$work/none"
expect fail "missing or unreadable" "a folder" "$list" "$work"
expect fail "readelf cannot read it" "a text file" "$list" "$work/network.txt"
expect fail "loads a Qt library other than Qt Core" "a program that loads Qt Test" "$list" "$qt_test"
expect fail "a Qt library other than Qt Core is on its link line" "a link line with Qt Network" \
    "$work/network.txt" "$engine"
[ $failures = 0 ]
