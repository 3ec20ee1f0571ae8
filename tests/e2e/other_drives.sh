#!/usr/bin/env bash
# The program directory on D: and the input outside the drive tree (Z:, a folder of the user's
# own): after a later start the engine still works in the program directory, its results land in
# Library and nothing is left beside the input.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin other_drives --folder 'D:\TOLVEX\'

tolvex=$TOLVEX_DRIVES/d/TOLVEX
home=$e2e_dir/home/ann
mkdir -p "$home"
cp "$(dirname "$0")/../../assets/samples/nfkb.seq" "$home/my sites.seq"

e2e_start_to_main
e2e_click_control "$E2E_MAIN" $E2E_COMMAND3
ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$E2E_MAIN")
e2e_key "$ask" Return
e2e_wait_exit "$E2E_PID" || e2e_fail "Exit ended with status $?"

# A later start begins on C:, as every start after the first does.
e2e_start_program 2
main=$(e2e_wait_window "$E2E_PID" "Tolvex" "" 30)
e2e_generate "$main" "$home/my sites.seq" "NFKB" "from home"
info=$(e2e_wait_window "$E2E_PID" "INFO" "$main" 30)
e2e_shot 1-info
for ext in ali mat sel; do
  e2e_expect_file "$tolvex/LIBRARY/my sites.$ext"
  e2e_expect_no_file "$home/my sites.$ext"
done
[ "$(ls "$home")" = "my sites.seq" ] || e2e_fail "files beside the input: $(ls "$home")"
e2e_expect_no_file "$home/Error.log"
e2e_key "$info" Return
e2e_log "pass"
