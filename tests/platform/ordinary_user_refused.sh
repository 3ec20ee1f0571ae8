#!/bin/sh
# Where the system refuses the drop to the ordinary user (here a user namespace that maps root
# alone), the checks that need that user skip and say why.
#   ordinary_user_refused.sh <platform test program>
set -u
tests=${1:?platform test program}
if ! unshare --user --map-root-user true 2>/dev/null; then
    echo "this host gives no user namespace"
    exit 77
fi
checks='FilesServices.noPermission_is70:ProcessTableAsOrdinaryUser.*:AsOrdinaryUserHelper.*'
out=$(unshare --user --map-root-user "$tests" --gtest_filter="$checks" 2>&1)
status=$?
echo "$out" | grep -E '^\[ +(OK|SKIPPED|FAILED) +\] [A-Za-z]+\.|refuse'
if [ $status != 0 ]; then
    echo "the checks failed where the drop is refused (status $status)"
    exit 1
fi
if echo "$out" | grep -q '^\[       OK \]'; then
    echo "a check passed without its ordinary user"
    exit 1
fi
if ! echo "$out" | grep -q '^\[  SKIPPED \]' || ! echo "$out" | grep -q 'refuse'; then
    echo "the checks neither skipped nor said why"
    exit 1
fi
