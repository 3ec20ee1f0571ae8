#!/usr/bin/env bash
# An engine that crashes without writing anything: no "[Error]" line, no result file; the run
# ends with the "ERROR" message and the window works on.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin fault_engine_crash

tolvex=$TOLVEX_DRIVES/c/TOLVEX
printf '#!/bin/sh\nkill -SEGV $$\n' >"$tolvex/Quorix.exe"
chmod +x "$tolvex/Quorix.exe"

e2e_start_to_main
main=$E2E_MAIN
e2e_generate "$main" 'C:\TOLVEX\SAMPLES\nfkb.seq' "NFKB" "kappa B"
box=$(e2e_wait_window "$E2E_PID" "ERROR" "$main" 30)
e2e_shot 1-no-outfiles
[ "$(grep -c . "$tolvex/Error.log")" = 4 ] || e2e_fail "the error log holds more than its header"
for ext in ali mat sel; do
  e2e_expect_no_file "$tolvex/nfkb.$ext"
  e2e_expect_no_file "$tolvex/LIBRARY/nfkb.$ext"
done
e2e_key "$box" Return
e2e_wait_gone "$box"
e2e_expect_running "$E2E_PID" "after the ERROR message"
# Usable again: Exit asks.
e2e_click_control "$main" $E2E_COMMAND3
e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main" >/dev/null
e2e_log "pass"
