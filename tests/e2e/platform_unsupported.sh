#!/usr/bin/env bash
# Platform flags with neither bit 0 nor bit 1: "ERROR" at load, then the main window opens with
# Generate disabled; Exit still works.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin platform_unsupported
export TOLVEX_WINPLATFORM=4

e2e_start_program
startup=$(e2e_wait_dialog "")
box=$(e2e_wait_window "$E2E_PID" "ERROR" "$startup" 60)
e2e_shot 1-unsupported
e2e_key "$box" Return
main=$(e2e_wait_window "$E2E_PID" "Tolvex" "$startup $box" 30)
e2e_shot 2-generate-disabled
# Generate, then Exit: had Generate run, its message would stand before the Exit question.
e2e_click_control "$main" $E2E_COMMAND4
e2e_click_control "$main" $E2E_COMMAND3
ask=$(e2e_wait_dialog "$startup $box $main")
[ "$(xdotool getwindowname "$ask")" = "Exit Tolvex" ] || e2e_fail "Generate answered: $(xdotool getwindowname "$ask")"
e2e_key "$ask" Return
e2e_wait_exit "$E2E_PID" || e2e_fail "Exit ended with status $?"
e2e_expect_no_file "$TOLVEX_DRIVES/c/TOLVEX/Error.log"
e2e_log "pass"
