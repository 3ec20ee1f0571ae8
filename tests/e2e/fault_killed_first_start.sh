#!/usr/bin/env bash
# The program is killed part way through the first start's relocation: the next start completes
# the installation, with every matrix in LIBRARY once and the uninstall log rewritten once.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin fault_killed_first_start

tolvex=$TOLVEX_DRIVES/c/TOLVEX
first=$(cat "$TOLVEX_DRIVES/c/WINDOWS/Pendrel.ini")
e2e_start_program 1
e2e_wait_file "$tolvex/LIBRARY/ap1.sel"
kill -KILL "$E2E_PID"
wait "$E2E_PID" 2>/dev/null || true
[ "$(cat "$TOLVEX_DRIVES/c/WINDOWS/Pendrel.ini")" = "$first" ] || e2e_fail "the settings changed before the relocation ended"

e2e_start_program 2
e2e_wait_window "$E2E_PID" "Tolvex" "" 60 >/dev/null
e2e_shot 1-completed
for f in ap1.mat ap1.sel sp1.mat sp1.sel tata.mat tata.sel; do
  cmp -s "$(dirname "$0")/../../assets/library/$f" "$tolvex/LIBRARY/$f" || e2e_fail "$f is not whole in LIBRARY"
  e2e_expect_no_file "$tolvex/$f"
done
grep -q '^\[Progdir\]' "$TOLVEX_DRIVES/c/WINDOWS/Pendrel.ini" || e2e_fail "settings not final"
[ "$(grep -c 'Library\\' "$tolvex/St4unst.log")" = 6 ] || e2e_fail "uninstall log: $(grep Library "$tolvex/St4unst.log")"
grep -q 'Library\\Library' "$tolvex/St4unst.log" && e2e_fail "uninstall log rewritten twice"
e2e_expect_no_file "$tolvex/St4.log"
e2e_log "pass"
