#!/usr/bin/env bash
# A held key clicks once, and the X server tells the program when it is held. Space held for four
# seconds on the focused "Exit" asks nothing while it is held (checked two seconds in) and asks
# once after the release; Return held there asks at the press, and its repeats answer nothing.
# A plain Return then answers (Yes, which ends the program). Space held in the file dialog's name
# field types a row of blanks. Space held on "Generate matrix description": one run, and its INFO
# message is up after the release.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin held_keys

# Holds key $2 down in window $1 for four seconds, as a finger does: the X server repeats it. Two
# seconds in, a window named $3 must be up ("yes") or not ("no"); screenshot $5 shows the screen then.
hold_key() {
  e2e_focus "$1"
  xdotool keydown --clearmodifiers "$2"
  sleep 2
  local up=no
  e2e_has_window "$E2E_PID" "$3" && up=yes
  e2e_shot "$5"
  sleep 2
  xdotool keyup "$2"
  [ "$up" = "$4" ] || e2e_fail "two seconds into a held $2 a window \"$3\" up: $up, expected $4"
}

# The first start completes the installation; each hold on Exit ends with the program.
e2e_start_to_main
n=0
for key_up in space:no Return:yes; do
  key=${key_up%:*}
  n=$((n + 1))
  main=$E2E_MAIN
  e2e_key "$main" Tab Tab Tab Tab Tab Tab
  hold_key "$main" "$key" "Exit Tolvex" "${key_up#*:}" "$n-exit-while-$key-is-held"
  ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main" 5)
  sleep 1
  e2e_has_window "$E2E_PID" "Exit Tolvex" || e2e_fail "a held $key answered the question"
  [ "$(e2e_count_windows "$E2E_PID" "Exit Tolvex")" = 1 ] || e2e_fail "a held $key asked more than once"
  e2e_shot "$n-exit-question-after-held-$key"
  # Its default is Yes: a plain Return ends the program.
  e2e_key "$ask" Return
  e2e_wait_exit "$E2E_PID" || e2e_fail "Yes ended the program with status $?"
  e2e_start_program "$n"
  E2E_MAIN=$(e2e_wait_window "$E2E_PID" "Tolvex" "" 30)
done

main=$E2E_MAIN
# shellcheck disable=SC2086
e2e_click_control "$main" $E2E_COMMAND1
dialog=$(e2e_wait_dialog "$main")
e2e_key "$dialog" ctrl+a BackSpace
hold_key "$dialog" space "Tolvex" yes 3-name-field-while-space-is-held
e2e_key "$dialog" ctrl+a ctrl+c
typed=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
e2e_shot 4-name-field-after-held-space
case $typed in
  *[!\ ]*) e2e_fail "the name field holds \"$typed\" after a held Space" ;;
esac
[ "${#typed}" -ge 10 ] || e2e_fail "a held Space typed ${#typed} blanks into the name field"
e2e_log "a held Space typed ${#typed} blanks into the name field"
e2e_key "$dialog" Escape
e2e_wait_gone "$dialog"

tolvex=$TOLVEX_DRIVES/c/TOLVEX
e2e_choose_file "$main" 'C:\TOLVEX\SAMPLES\creb.seq'
e2e_wait_gone "$E2E_DIALOG"
e2e_type_inputs "$main" "CREB" "held space"
e2e_key "$main" Tab Tab
hold_key "$main" space "INFO" no 5-generate-while-space-is-held
info=$(e2e_wait_window "$E2E_PID" "INFO" "$main" 30)
sleep 1
e2e_has_window "$E2E_PID" "INFO" || e2e_fail "the INFO message went unseen"
e2e_shot 6-info-after-held-space
e2e_key "$info" Return
e2e_wait_gone "$info"
sleep 3
e2e_has_window "$E2E_PID" "INFO" && e2e_fail "the engine ran again"
for ext in ali mat sel; do e2e_expect_file "$tolvex/LIBRARY/creb.$ext"; done
e2e_log "pass"
