#!/usr/bin/env bash
# A read-only Library (a read-only bind mount: the tests run as root, for whom permission bits do
# not hold): each result file is reported once and stays whole in the program directory, and the
# run ends with INFO. Needs a mount namespace (skipped where there is none).
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin fault_readonly_library

tolvex=$TOLVEX_DRIVES/c/TOLVEX
library=$tolvex/LIBRARY
e2e_start_to_main
main=$E2E_MAIN
if [ "$E2E_ISOLATED" != 1 ] || ! { mount --bind "$library" "$library" && mount -o remount,bind,ro "$library"; } 2>/dev/null; then
  e2e_log "skipped: no read-only mount can be made here"
  exit 77
fi
e2e_cleanup_mount() { umount "$library" 2>/dev/null || true; e2e_cleanup; }
trap e2e_cleanup_mount EXIT
touch "$library/probe" 2>/dev/null && e2e_fail "the Library is not read-only"

e2e_generate "$main" 'C:\TOLVEX\SAMPLES\ebox.seq' "EBOX" "read-only"
known=$main
for n in 1 2 3; do
  box=$(e2e_wait_window "$E2E_PID" "Tolvex" "$known" 30)
  [ "$n" = 1 ] && e2e_shot 1-cannot-move
  e2e_key "$box" Return
  e2e_wait_gone "$box"
  known="$known $box"
done
info=$(e2e_wait_window "$E2E_PID" "INFO" "$main" 30)
e2e_key "$info" Return
for ext in ali mat sel; do
  e2e_expect_file "$tolvex/ebox.$ext"
  e2e_expect_no_file "$library/ebox.$ext"
done
grep -q $'^ID  EBOX\r$' "$tolvex/ebox.mat" || e2e_fail "ebox.mat is not whole"
e2e_log "pass"
