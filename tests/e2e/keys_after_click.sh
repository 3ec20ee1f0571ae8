#!/usr/bin/env bash
# Keys typed right after Space on the focused "Exit" go to the question that Space opened, as a
# fast finger expects: Escape 20 ms later answers No and leaves the main window; a second Space
# 30 ms later answers Yes, and so does Return 20 ms later; Yes ends the program.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin keys_after_click

# In main window $1, whose focus is on Exit: Space, and $3 ms after its release the key $2.
space_then() {
  e2e_focus "$1"
  xdotool keydown space keyup space sleep "0.0$3" keydown "$2" keyup "$2"
}

# Six Tabs from the window's first stop give Exit the focus.
e2e_start_to_main
main=$E2E_MAIN
e2e_key "$main" Tab Tab Tab Tab Tab Tab
space_then "$main" Escape 20
sleep 1
e2e_expect_running "$E2E_PID" "after Space, then Escape"
e2e_has_window "$E2E_PID" "Exit Tolvex" && e2e_fail "Escape 20 ms after Space did not answer the question"
e2e_shot 1-after-space-escape

n=1
for key_gap in space:30 Return:20; do
  n=$((n + 1))
  space_then "$E2E_MAIN" "${key_gap%:*}" "${key_gap#*:}"
  e2e_wait_exit "$E2E_PID" 5 || e2e_fail "Yes ended the program with status $?"
  e2e_log "${key_gap%:*} ${key_gap#*:} ms after Space answered Yes"
  e2e_start_program "$n"
  E2E_MAIN=$(e2e_wait_window "$E2E_PID" "Tolvex" "" 30)
  e2e_key "$E2E_MAIN" Tab Tab Tab Tab Tab Tab
done
e2e_log "pass"
