#!/usr/bin/env bash
# A second start while the program runs: its start-up window shows, then " Another Tolvex
# application detected !!! "; after OK it ends and the first instance works on, untouched.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin second_instance

e2e_start_to_main
first=$E2E_PID
main=$E2E_MAIN
ini=$TOLVEX_DRIVES/c/WINDOWS/Pendrel.ini
settings=$(cat "$ini")

e2e_start_program 2
second=$E2E_PID
box=$(e2e_wait_window "$second" "Error" "")
e2e_shot 1-another-instance
e2e_key "$box" Return
e2e_wait_exit "$second" || e2e_fail "the second instance ended with status $?"
[ "$(cat "$ini")" = "$settings" ] || e2e_fail "the second instance changed the settings"

E2E_PID=$first
e2e_expect_running "$first" "the first instance ended with the second"
e2e_shot 2-first-works-on
e2e_click_control "$main" $E2E_COMMAND3
ask=$(e2e_wait_window "$first" "Exit Tolvex" "$main")
e2e_key "$ask" Return
e2e_wait_exit "$first" || e2e_fail "Exit ended with status $?"
e2e_log "pass"
