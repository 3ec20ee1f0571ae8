#!/bin/sh
# The console programs link Qt Core and nothing else of Qt or of the GUI: neither on their link
# lines (one line a program in the list file: the program, then every library it links, through
# our own libraries) nor among the libraries they load. A program that is missing or cannot be
# read fails the check.
#   links_qt_core_alone.sh <link list> <program>...
set -eu
list=${1:?link list}
shift
[ $# -gt 0 ] || { echo "no program to check"; exit 1; }
status=0
ours='tolvex_(platform_qt|frontend|help|startup|assets)\b'
while read -r program libraries; do
    echo "$program links: $libraries"
    if echo " $libraries " | grep -Eo "$ours"; then
        echo "  a GUI library of ours is on its link line"
        status=1
    fi
    if echo " $libraries " | grep -Eo 'Qt6::[A-Za-z0-9_]+' | grep -v '^Qt6::Core$'; then
        echo "  a Qt library other than Qt Core is on its link line"
        status=1
    fi
    echo " $libraries " | grep -q ' Qt6::Core ' || { echo "  Qt Core is not on its link line"; status=1; }
done <"$list"
for program in "$@"; do
    if [ ! -f "$program" ] || [ ! -r "$program" ]; then
        echo "$program: missing or unreadable"
        status=1
        continue
    fi
    if ! dynamic=$(readelf -d "$program" 2>&1); then
        echo "$program: readelf cannot read it: $dynamic"
        status=1
        continue
    fi
    needed=$(echo "$dynamic" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    echo "$program loads: $(echo $needed)"
    if echo "$needed" | grep -E '^libQt' | grep -Ev '^libQt6Core\.'; then
        echo "  loads a Qt library other than Qt Core"
        status=1
    fi
    if echo "$needed" | grep -E '^(libGL|libOpenGL|libEGL|libX11|libxcb)'; then
        echo "  loads a GUI library"
        status=1
    fi
    echo "$needed" | grep -q '^libQt6Core\.' || { echo "  does not load Qt Core"; status=1; }
done
exit $status
