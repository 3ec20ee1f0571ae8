#!/usr/bin/env bash
# Start-up faults: a settings file that is a folder and a drive tree without C: each end the
# program after "ERROR"; an installation whose drive folder is missing ends it after "SETUP",
# with the settings file untouched, so that the next start completes the installation again.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin fault_settings_drive --folder 'D:\TOLVEX\'

ini=$TOLVEX_DRIVES/c/WINDOWS/Pendrel.ini
first=$(cat "$ini")

# The settings file is a folder.
mv "$ini" "$ini.file"
mkdir "$ini"
e2e_start_program 1
box=$(e2e_wait_window "$E2E_PID" "ERROR" "" 30)
e2e_shot 1-settings-folder
e2e_key "$box" Return
e2e_wait_exit "$E2E_PID" || e2e_fail "the program ended with status $?"
[ -d "$ini" ] || e2e_fail "the folder in the settings file's place is gone"
rmdir "$ini"
mv "$ini.file" "$ini"

# The drive folder of the installation (D:) is missing.
mv "$TOLVEX_DRIVES/d" "$TOLVEX_DRIVES/d.away"
e2e_start_program 2
box=$(e2e_wait_window "$E2E_PID" "SETUP" "" 30)
e2e_shot 2-drive-missing
e2e_key "$box" Return
e2e_wait_exit "$E2E_PID" || e2e_fail "the program ended with status $?"
[ "$(cat "$ini")" = "$first" ] || e2e_fail "the settings file changed"
e2e_expect_no_file "$TOLVEX_DRIVES/d"

# With the drive back, the next start completes the installation.
mv "$TOLVEX_DRIVES/d.away" "$TOLVEX_DRIVES/d"
e2e_start_program 3
e2e_wait_window "$E2E_PID" "Tolvex" "" 60 >/dev/null
e2e_expect_file "$TOLVEX_DRIVES/d/TOLVEX/LIBRARY/tata.sel"
grep -q 'Progdir.*D:\\TOLVEX' "$ini" || e2e_fail "settings not final: $(cat "$ini")"
kill "$E2E_PID"
wait "$E2E_PID" 2>/dev/null || true

# No C: at all: the settings cannot be read.
mv "$TOLVEX_DRIVES/c" "$TOLVEX_DRIVES/c.away"
e2e_start_program 4
box=$(e2e_wait_window "$E2E_PID" "ERROR" "" 30)
e2e_shot 3-no-c-drive
e2e_key "$box" Return
e2e_wait_exit "$E2E_PID" || e2e_fail "the program ended with status $?"
e2e_expect_no_file "$TOLVEX_DRIVES/c"
e2e_log "pass"
