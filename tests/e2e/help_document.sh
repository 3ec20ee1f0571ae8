#!/usr/bin/env bash
# Help opens the user's guide in the WordPad stand-in, also from a program directory with a blank
# in its name; each press starts another one, and the main window works on.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin help_document --folder 'C:\MY TOOLS\'

record=$e2e_dir/wordpad.args
cat >"$e2e_dir/wordpad" <<'SH'
#!/bin/sh
printf '%s\n' "$#:$*" >>"$WORDPAD_RECORD"
SH
chmod +x "$e2e_dir/wordpad"
export TOLVEX_WORDPAD=$e2e_dir/wordpad WORDPAD_RECORD=$record

e2e_start_to_main
main=$E2E_MAIN
e2e_click_control "$main" $E2E_COMMAND2
e2e_wait_file "$record" "Tolvex.doc"
e2e_click_control "$main" $E2E_COMMAND2
deadline=$((SECONDS + E2E_TIMEOUT))
while [ "$(wc -l <"$record")" -lt 2 ]; do
  [ $SECONDS -le $deadline ] || e2e_fail "the second press started nothing"
  sleep 0.1
done
expected="1:$TOLVEX_DRIVES/c/MY TOOLS/Tolvex.doc"
[ "$(sort -u "$record")" = "$expected" ] || e2e_fail "WordPad got: $(cat "$record")"
e2e_has_window "$E2E_PID" "ERROR" && e2e_fail "Help showed an error"
e2e_click_control "$main" $E2E_COMMAND3
e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main" >/dev/null
e2e_shot 1-after-help
e2e_log "pass"
