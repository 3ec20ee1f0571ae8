#!/usr/bin/env bash
# A sequence file that is a FIFO or a device: choosing it neither hangs nor reads without end, and
# it does not become the input: Generate then asks for a file, or runs on the file chosen before.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin fault_sequence_device

tolvex=$TOLVEX_DRIVES/c/TOLVEX
mkdir -p "$TOLVEX_DRIVES/c/DATA"
mkfifo "$TOLVEX_DRIVES/c/DATA/pipe.seq"
ln -s /dev/zero "$TOLVEX_DRIVES/c/DATA/zero.seq"

e2e_start_to_main
main=$E2E_MAIN
e2e_generate "$main" 'C:\DATA\pipe.seq' "PIPE" "fifo"
box=$(e2e_wait_window "$E2E_PID" "Error" "$main")
e2e_shot 1-pipe-not-taken
e2e_key "$box" Return
e2e_wait_gone "$box"
e2e_expect_no_file "$tolvex/Error.log"

# A sample is chosen, then the device: the sample stays the input.
e2e_choose_file "$main" 'C:\TOLVEX\SAMPLES\creb.seq'
e2e_wait_gone "$E2E_DIALOG"
e2e_generate "$main" 'C:\DATA\zero.seq' "CREB" "after the device"
info=$(e2e_wait_window "$E2E_PID" "INFO" "$main" 30)
e2e_shot 2-device-not-taken
e2e_expect_file "$tolvex/LIBRARY/creb.mat"
e2e_expect_no_file "$tolvex/LIBRARY/zero.mat"
e2e_key "$info" Return
[ -p "$TOLVEX_DRIVES/c/DATA/pipe.seq" ] || e2e_fail "the FIFO is gone"
e2e_log "pass"
