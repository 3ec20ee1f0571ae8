#!/usr/bin/env bash
# A file of 200 sequences is refused with a message, the dialog opens again, and a file chosen
# there is the one the run uses.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin refused_file

tolvex=$TOLVEX_DRIVES/c/TOLVEX
mkdir -p "$TOLVEX_DRIVES/c/DATA"
for i in $(seq 200); do printf 'ACGTACGT1\r\n'; done >"$TOLVEX_DRIVES/c/DATA/many.seq"

e2e_start_to_main
main=$E2E_MAIN
e2e_choose_file "$main" 'C:\DATA\many.seq'
refused=$(e2e_wait_window "$E2E_PID" "Error" "$main $E2E_DIALOG")
e2e_shot 1-refused
e2e_key "$refused" Return
e2e_wait_gone "$refused"
# The dialog opens again; this time a sample is chosen.
dialog=$(e2e_wait_dialog "$main $refused")
e2e_shot 2-dialog-again
e2e_key "$dialog" ctrl+a
e2e_type "$dialog" "$(e2e_host 'C:\TOLVEX\SAMPLES\ebox.seq')"
e2e_key "$dialog" Return
e2e_wait_gone "$dialog"
e2e_type_inputs "$main" "EBOX" "E box"
e2e_click_control "$main" $E2E_COMMAND4
info=$(e2e_wait_window "$E2E_PID" "INFO" "$main" 30)
e2e_shot 3-info
for ext in ali mat sel; do
  e2e_expect_file "$tolvex/LIBRARY/ebox.$ext"
  e2e_expect_no_file "$tolvex/LIBRARY/many.$ext"
  e2e_expect_no_file "$tolvex/many.$ext"
done
e2e_key "$info" Return
e2e_log "pass"
