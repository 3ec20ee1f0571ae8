#!/usr/bin/env bash
# A key held while the keyboard goes to another program stays held. Return held on the focused
# "Exit" asks once; the keyboard goes to another X client for a second and comes back to the
# question with Return still down: the question is still up after the release, and Escape answers
# it. Return pressed in the other client and held while the keyboard goes to the main window asks
# nothing, during the hold or after it. Return held on "Exit" and released while the other client
# has the keyboard: back in the question, a plain Return answers it (Yes, which ends the program).
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin keys_held_elsewhere

# Another X client, away from the program's windows.
xlogo -geometry 200x200+800+540 >/dev/null 2>&1 &
e2e_extra_pids+=($!)
other=$(timeout 10 xdotool search --sync --onlyvisible --name '^xlogo$' 2>/dev/null | head -n 1 || true)
[ -n "$other" ] || e2e_fail "the other X client showed no window"

# Six Tabs from the window's first stop give Exit the focus.
e2e_start_to_main
main=$E2E_MAIN
e2e_key "$main" Tab Tab Tab Tab Tab Tab

# 1. Held on Exit through a second in the other client.
e2e_focus "$main"
xdotool keydown Return
ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main" 5)
sleep 1
e2e_focus "$other"
sleep 1
e2e_shot 1-return-held-in-the-other-client
e2e_focus "$ask"
sleep 1.5
xdotool keyup Return
sleep 1
e2e_expect_running "$E2E_PID" "Return held through a second in another program answered the question"
e2e_has_window "$E2E_PID" "Exit Tolvex" || e2e_fail "Return held through a second in another program answered the question"
[ "$(e2e_count_windows "$E2E_PID" "Exit Tolvex")" = 1 ] || e2e_fail "Return held through another program asked again"
e2e_shot 2-question-after-the-release
e2e_key "$ask" Escape
e2e_wait_gone "$ask"

# 2. Pressed in the other client, held while the main window has the keyboard.
e2e_focus "$other"
xdotool keydown Return
sleep 1
e2e_focus "$main"
sleep 1.5
asked_while_held=no
e2e_has_window "$E2E_PID" "Exit Tolvex" && asked_while_held=yes
e2e_shot 3-main-while-return-from-the-other-client-is-held
xdotool keyup Return
sleep 1
[ "$asked_while_held" = no ] || e2e_fail "Return pressed in another program asked while it was held"
e2e_has_window "$E2E_PID" "Exit Tolvex" && e2e_fail "Return pressed in another program asked after its release"
e2e_expect_running "$E2E_PID" "after Return pressed in another program"

# 3. Released in the other client: the next Return in the question is a press of its own.
e2e_focus "$main"
xdotool keydown Return
ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main" 5)
sleep 1
e2e_focus "$other"
xdotool keyup Return
sleep 0.5
e2e_key "$ask" Return
e2e_wait_exit "$E2E_PID" 5 || e2e_fail "Yes ended the program with status $?"
e2e_log "pass"
