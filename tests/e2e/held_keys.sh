#!/usr/bin/env bash
# A held key clicks once and answers nothing that its click opened. Space, then Return, held for
# four seconds on the focused "Exit": after the release its question is up, and a plain Return
# answers it (Yes, which ends the program). Space held on "Generate matrix description": one run,
# and its INFO message is up after the release.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin held_keys

# Holds key $2 down for $3 seconds in window $1, as a finger does: the X server repeats it.
hold_key() {
  e2e_focus "$1"
  xdotool keydown --clearmodifiers "$2"
  sleep "$3"
  xdotool keyup "$2"
}

# The first start completes the installation; each hold on Exit ends with the program.
e2e_start_to_main
n=0
for key in space Return; do
  n=$((n + 1))
  main=$E2E_MAIN
  e2e_key "$main" Tab Tab Tab Tab Tab Tab
  hold_key "$main" "$key" 4
  ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main" 5)
  sleep 1
  e2e_has_window "$E2E_PID" "Exit Tolvex" || e2e_fail "a held $key answered the question"
  e2e_shot "$n-exit-question-after-$key"
  # Its default is Yes: a plain Return ends the program.
  e2e_key "$ask" Return
  e2e_wait_exit "$E2E_PID" || e2e_fail "Yes ended the program with status $?"
  e2e_start_program "$n"
  E2E_MAIN=$(e2e_wait_window "$E2E_PID" "Tolvex" "" 30)
done

main=$E2E_MAIN
tolvex=$TOLVEX_DRIVES/c/TOLVEX
e2e_choose_file "$main" 'C:\TOLVEX\SAMPLES\creb.seq'
e2e_wait_gone "$E2E_DIALOG"
e2e_type_inputs "$main" "CREB" "held space"
e2e_key "$main" Tab Tab
hold_key "$main" space 4
info=$(e2e_wait_window "$E2E_PID" "INFO" "$main" 30)
sleep 1
e2e_has_window "$E2E_PID" "INFO" || e2e_fail "the INFO message went unseen"
e2e_shot 3-info-after-held-space
e2e_key "$info" Return
e2e_wait_gone "$info"
sleep 3
e2e_has_window "$E2E_PID" "INFO" && e2e_fail "the engine ran again"
for ext in ali mat sel; do e2e_expect_file "$tolvex/LIBRARY/creb.$ext"; done
e2e_log "pass"
