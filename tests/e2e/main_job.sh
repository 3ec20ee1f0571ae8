#!/usr/bin/env bash
# The main job: choose a sample file in the dialog, type identification and description, Generate;
# the INFO message follows and the three result files lie in Library.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin main_job

tolvex=$TOLVEX_DRIVES/c/TOLVEX
e2e_start_to_main
main=$E2E_MAIN
e2e_choose_file "$main" 'C:\TOLVEX\SAMPLES\creb.seq' 1-file-dialog
e2e_wait_gone "$E2E_DIALOG"
e2e_type_inputs "$main" "CREB 1" "cAMP response element"
e2e_shot 2-inputs
e2e_click_control "$main" $E2E_COMMAND4
info=$(e2e_wait_window "$E2E_PID" "INFO" "$main" 30)
e2e_shot 3-info-message

for ext in ali mat sel; do
  e2e_expect_file "$tolvex/LIBRARY/creb.$ext"
  e2e_expect_no_file "$tolvex/creb.$ext"
done
# Blanks are taken out of both texts before they reach the engine.
grep -q $'^ID  CREB1\r$' "$tolvex/LIBRARY/creb.mat" || e2e_fail "identification not in the matrix: $(head -3 "$tolvex/LIBRARY/creb.mat")"
grep -q $'^DE  cAMPresponseelement\r$' "$tolvex/LIBRARY/creb.mat" || e2e_fail "description not in the matrix"
[ "$(grep -c . "$tolvex/Error.log")" = 4 ] || e2e_fail "the error log holds more than its header"
grep -q $'^; Version :  2.2\r$' "$tolvex/Error.log" || e2e_fail "error log header"
grep -q '\[Error\]' "$tolvex/Error.log" && e2e_fail "the engine reported an error"

e2e_key "$info" Return
e2e_wait_gone "$info"
e2e_shot 4-after-run
e2e_expect_running "$E2E_PID" "after the INFO message"

# The window is usable again: a second run over the same file replaces the results.
e2e_click_control "$main" $E2E_COMMAND4
info=$(e2e_wait_window "$E2E_PID" "INFO" "$main" 30)
e2e_key "$info" Return
e2e_wait_gone "$info"
for ext in ali mat sel; do e2e_expect_file "$tolvex/LIBRARY/creb.$ext"; done
e2e_log "pass"
