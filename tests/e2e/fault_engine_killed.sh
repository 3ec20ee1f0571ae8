#!/usr/bin/env bash
# An engine that hangs is killed from outside: the wait ends at the next poll and the run
# completes with the "ERROR" message; nothing half-written lands in Library.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin fault_engine_killed

tolvex=$TOLVEX_DRIVES/c/TOLVEX
printf 'min_sequences = 2\r\ndelay_ms = 3600000\r\n' >"$tolvex/inp.par"

e2e_start_to_main
main=$E2E_MAIN
e2e_generate "$main" 'C:\TOLVEX\SAMPLES\creb.seq' "CREB" "hangs"

# The engine: the process that runs the installed Quorix.exe.
engine=
deadline=$((SECONDS + E2E_TIMEOUT))
while [ -z "$engine" ] && [ $SECONDS -le $deadline ]; do
  for exe in /proc/[0-9]*/exe; do
    [ "$(readlink "$exe" 2>/dev/null)" = "$tolvex/Quorix.exe" ] && engine=$(basename "$(dirname "$exe")")
  done
  sleep 0.1
done
[ -n "$engine" ] || e2e_fail "the engine did not start"
sleep 2.5   # past the first poll: the program is waiting on a running engine
e2e_shot 1-running
e2e_has_window "$E2E_PID" "ERROR" && e2e_fail "the run ended while the engine ran"
kill -KILL "$engine"
box=$(e2e_wait_window "$E2E_PID" "ERROR" "$main" 15)
e2e_shot 2-after-kill
for ext in ali mat sel; do
  e2e_expect_no_file "$tolvex/creb.$ext"
  e2e_expect_no_file "$tolvex/LIBRARY/creb.$ext"
done
e2e_key "$box" Return
e2e_wait_gone "$box"
e2e_expect_running "$E2E_PID" "after the run"
e2e_log "pass"
