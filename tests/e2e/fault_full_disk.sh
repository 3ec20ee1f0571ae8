#!/usr/bin/env bash
# A full disk for real: LIBRARY on a filesystem of one page. On the first start one matrix fits and
# the other five are reported and stay where they were installed; then, on an empty page, the first
# result file fits and the next two are reported and stay whole in the program directory. Nothing
# partial is left in LIBRARY. Needs a mount namespace (skipped where there is none).
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin fault_full_disk

tolvex=$TOLVEX_DRIVES/c/TOLVEX
mkdir -p "$tolvex/LIBRARY"
mount_small() { mount -t tmpfs -o size=4k tolvex-full "$tolvex/LIBRARY" 2>/dev/null; }
if [ "$E2E_ISOLATED" != 1 ] || ! mount_small; then
  e2e_log "skipped: no small filesystem can be mounted here"
  exit 77
fi
e2e_cleanup_mount() { umount "$tolvex/LIBRARY" 2>/dev/null || true; e2e_cleanup; }
trap e2e_cleanup_mount EXIT

# Answers the move failures (boxes titled "Tolvex") until the main window, also "Tolvex", shows;
# the main window's id in E2E_MAIN, the number of boxes in E2E_BOXES.
E2E_BOXES=0
known=
e2e_start_program
while :; do
  win=$(e2e_wait_window "$E2E_PID" "Tolvex" "$known" 60)
  width=$(xwininfo -id "$win" | sed -n 's/^ *Width: //p')
  [ "$width" -ge 600 ] && break
  E2E_BOXES=$((E2E_BOXES + 1))
  e2e_shot "1-matrix-$E2E_BOXES"
  e2e_key "$win" Return
  e2e_wait_gone "$win"
  known="$known $win"
done
main=$win
[ "$E2E_BOXES" = 5 ] || e2e_fail "$E2E_BOXES failed moves reported, 5 expected"
moved=$(ls "$tolvex/LIBRARY")
[ "$(echo "$moved" | wc -l)" = 1 ] || e2e_fail "LIBRARY holds $moved"
for f in ap1.mat ap1.sel sp1.mat sp1.sel tata.mat tata.sel; do
  where=$tolvex/$f
  [ "$f" = "$moved" ] && where=$tolvex/LIBRARY/$f
  cmp -s "$(dirname "$0")/../../assets/library/$f" "$where" || e2e_fail "$f is not whole in $where"
done
grep -q '^\[Progdir\]' "$TOLVEX_DRIVES/c/WINDOWS/Pendrel.ini" || e2e_fail "settings not final"

# The results of a run, on an empty page.
umount "$tolvex/LIBRARY"
mount_small || e2e_fail "cannot mount again"
mkdir -p "$TOLVEX_DRIVES/c/DATA"
for i in $(seq 150); do printf 'ACGTACGTACGTACGTACG%s\r\n' $((i % 2 + 1)); done >"$TOLVEX_DRIVES/c/DATA/big.seq"

e2e_generate "$main" 'C:\DATA\big.seq' "BIG" "full disk"
known=$main
for n in 1 2; do
  box=$(e2e_wait_window "$E2E_PID" "Tolvex" "$known" 30)
  e2e_shot "2-result-$n"
  e2e_key "$box" Return
  e2e_wait_gone "$box"
  known="$known $box"
done
info=$(e2e_wait_window "$E2E_PID" "INFO" "$main" 30)
e2e_shot 3-info
e2e_key "$info" Return

e2e_expect_file "$tolvex/LIBRARY/big.ali"
e2e_expect_no_file "$tolvex/big.ali"
for ext in mat sel; do
  e2e_expect_file "$tolvex/big.$ext"
  e2e_expect_no_file "$tolvex/LIBRARY/big.$ext"
done
[ "$(grep -c . "$tolvex/big.sel")" = 150 ] || e2e_fail "big.sel is not whole"
[ "$(tail -c 4 "$tolvex/big.mat" | od -An -c | tr -d ' ')" = '//\r\n' ] || e2e_fail "big.mat is not whole"
[ "$(ls "$tolvex/LIBRARY")" = "big.ali" ] || e2e_fail "Library holds $(ls "$tolvex/LIBRARY")"
e2e_log "pass"
