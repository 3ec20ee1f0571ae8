#!/bin/sh
# The console programs link Qt Core and nothing of the GUI toolkit: neither on their link lines
# (one line a program in the list file: the program, then every library it links, through our
# own libraries) nor among the libraries they load.
#   links_qt_core_alone.sh <link list> <program>...
set -eu
list=${1:?link list}
shift
status=0
gui='Qt6::(Gui|Widgets|OpenGL)|tolvex_(platform_qt|frontend|help|startup|assets)\b'
while read -r program libraries; do
    echo "$program links: $libraries"
    if echo " $libraries " | grep -Eo "$gui"; then
        echo "  a GUI library is on its link line"
        status=1
    fi
    echo " $libraries " | grep -q ' Qt6::Core ' || { echo "  Qt Core is not on its link line"; status=1; }
done <"$list"
for program in "$@"; do
    needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    echo "$program loads: $(echo $needed)"
    if echo "$needed" | grep -E '^libQt6(Gui|Widgets|OpenGL)\.|^libGL|^libOpenGL'; then
        echo "  loads a GUI library"
        status=1
    fi
done
exit $status
