#!/usr/bin/env bash
# The first start after installation completes it: the start-up window names each file it moves
# into LIBRARY, the settings take their final form, the uninstall log points into Library, and
# the main window opens. A second start then relocates nothing.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin first_start

tolvex=$TOLVEX_DRIVES/c/TOLVEX
e2e_start_program
# The start-up window has no title; it is the program's first visible window.
startup=$(e2e_wait_dialog "")
e2e_wait_file "$tolvex/LIBRARY/ap1.mat"
e2e_shot 1-startup-relocating
main=$(e2e_wait_window "$E2E_PID" "Tolvex" "$startup" 60)
e2e_wait_gone "$startup"
e2e_shot 2-main-window

for f in ap1.mat ap1.sel sp1.mat sp1.sel tata.mat tata.sel; do
  e2e_expect_file "$tolvex/LIBRARY/$f"
  e2e_expect_no_file "$tolvex/$f"
  cmp -s "$(dirname "$0")/../../assets/library/$f" "$tolvex/LIBRARY/$f" || e2e_fail "$f changed on its way"
done
e2e_expect_file "$tolvex/Quorix.exe"
e2e_expect_file "$tolvex/inp.par"
e2e_expect_no_file "$tolvex/St4.log"

expected=$(printf '[Versionsnummer]    2.2\r\n[Progdir]          C:\\TOLVEX\r\n[Matdir]           C:\\TOLVEX\\Library\r\n')
[ "$(cat "$TOLVEX_DRIVES/c/WINDOWS/Pendrel.ini")" = "$expected" ] ||
  e2e_fail "settings file not in its final form: $(od -c "$TOLVEX_DRIVES/c/WINDOWS/Pendrel.ini" | head)"
grep -q 'C:\\TOLVEX\\Library\\tata.sel' "$tolvex/St4unst.log" || e2e_fail "uninstall log not rewritten"
grep -q '^C:\\TOLVEX\\Quorix.exe' "$tolvex/St4unst.log" || e2e_fail "uninstall log lost a line"
grep -q 'Library\\.*\.seq' "$tolvex/St4unst.log" && e2e_fail "uninstall log rewrote a .seq line"

# The first instance ends at Exit; the next start finds the final settings and moves nothing.
e2e_click_control "$main" $E2E_COMMAND3
ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main")
e2e_key "$ask" Return
e2e_wait_exit "$E2E_PID" || e2e_fail "Exit ended the program with status $?"

before=$(ls -l --time-style=+%s.%N "$tolvex/LIBRARY")
e2e_start_program 2
main=$(e2e_wait_window "$E2E_PID" "Tolvex" "" 30)
e2e_shot 3-second-start
[ "$(ls -l --time-style=+%s.%N "$tolvex/LIBRARY")" = "$before" ] || e2e_fail "a later start touched LIBRARY"
[ "$(cat "$TOLVEX_DRIVES/c/WINDOWS/Pendrel.ini")" = "$expected" ] || e2e_fail "a later start changed the settings"
e2e_log "pass"
