#!/usr/bin/env bash
# An engine already runs when the main window loads (a process whose console is the engine's):
# "ERROR" shows, and after OK the program ends without opening the main window.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin engine_running

# A console shows its window on the desktop of the drive tree it was started on.
TOLVEX_CONSOLE='C:\TOLVEX\QUORIX.EXE' TOLVEX_DESKTOP="$TOLVEX_DRIVES" sleep 300 &
e2e_extra_pids+=($!)

e2e_start_program
startup=$(e2e_wait_dialog "")
box=$(e2e_wait_window "$E2E_PID" "ERROR" "$startup" 60)
e2e_shot 1-engine-running
e2e_has_window "$E2E_PID" "Tolvex" && e2e_fail "the main window opened"
e2e_key "$box" Return
e2e_wait_exit "$E2E_PID" || e2e_fail "the program ended with status $?"
kill -0 "${e2e_extra_pids[0]}" || e2e_fail "the engine was stopped"

# Once the engine has ended, the next start opens the main window.
kill "${e2e_extra_pids[0]}"
wait "${e2e_extra_pids[0]}" 2>/dev/null || true
e2e_start_program 2
e2e_wait_window "$E2E_PID" "Tolvex" "" 30 >/dev/null
e2e_shot 2-after-engine-ended
e2e_log "pass"
