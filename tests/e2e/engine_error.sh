#!/usr/bin/env bash
# An engine error: the engine refuses a file of one sequence and writes "[Error]" to its log; the
# question follows, and Yes starts Notepad on the log. No then leaves the window usable.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin engine_error

tolvex=$TOLVEX_DRIVES/c/TOLVEX
# The Notepad stand-in records the file it was given.
notepad_record=$e2e_dir/notepad.args
cat >"$e2e_dir/notepad" <<'SH'
#!/bin/sh
printf '%s\n' "$@" >"$NOTEPAD_RECORD.part" && mv "$NOTEPAD_RECORD.part" "$NOTEPAD_RECORD"
SH
chmod +x "$e2e_dir/notepad"
export TOLVEX_NOTEPAD=$e2e_dir/notepad NOTEPAD_RECORD=$notepad_record

e2e_run_to_engine_error
main=$E2E_MAIN ask=$E2E_ASK
e2e_shot 1-question
e2e_key "$ask" alt+y
e2e_wait_gone "$ask"
e2e_wait_file "$notepad_record"
[ "$(cat "$notepad_record")" = "$tolvex/Error.log" ] || e2e_fail "Notepad got \"$(cat "$notepad_record")\""
e2e_shot 2-after-yes
for ext in ali mat sel; do
  e2e_expect_no_file "$tolvex/one.$ext"
  e2e_expect_no_file "$tolvex/LIBRARY/one.$ext"
done

# Again, answering No (the default): no Notepad, the log stays, the window works on.
rm -f "$notepad_record"
e2e_click_control "$main" $E2E_COMMAND4
ask=$(e2e_wait_window "$E2E_PID" "Error" "$main" 30)
e2e_key "$ask" Return
e2e_wait_gone "$ask"
e2e_click_control "$main" $E2E_COMMAND3
ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main")
e2e_key "$ask" Return
e2e_wait_exit "$E2E_PID" || e2e_fail "Exit ended with status $?"
e2e_expect_no_file "$notepad_record"
e2e_expect_file "$tolvex/Error.log"
e2e_log "pass"
