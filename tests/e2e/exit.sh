#!/usr/bin/env bash
# Exit asks "Exit Tolvex": No keeps the program, Yes ends it at once with status 0. The first
# time the keyboard presses it: six Tabs from the window's first stop, then Return.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin exit

e2e_start_to_main
main=$E2E_MAIN
e2e_key "$main" Tab Tab Tab Tab Tab Tab Return
ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main")
e2e_shot 1-exit-question
e2e_key "$ask" alt+n
e2e_wait_gone "$ask"
e2e_expect_running "$E2E_PID" "after No"
e2e_click_control "$main" $E2E_COMMAND3
ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main")
e2e_key "$ask" alt+y
e2e_wait_exit "$E2E_PID" || e2e_fail "Yes ended the program with status $?"
# The instance lock went with the program: a new start opens the main window.
e2e_start_program 2
e2e_wait_window "$E2E_PID" "Tolvex" "" 30 >/dev/null
e2e_log "pass"
