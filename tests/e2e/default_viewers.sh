#!/usr/bin/env bash
# The default viewers, as scripts/setup installs them: with neither TOLVEX_NOTEPAD nor
# TOLVEX_WORDPAD set, Yes to the engine error's question shows the log in the desktop's viewer and
# the main window works on; Help opens the user's guide "Tolvex.doc" the same way.
. "$(dirname "$0")/e2e_lib.sh"
e2e_isolate "$@"
e2e_begin default_viewers

# A home of the case's own, so that the user's own file associations play no part, and no desktop
# session: xdg-open takes its generic way, as on a bare machine.
export HOME=$e2e_dir/home XDG_CONFIG_HOME=$e2e_dir/home/.config XDG_DATA_HOME=$e2e_dir/home/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset TOLVEX_NOTEPAD TOLVEX_WORDPAD BROWSER DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION \
  KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID

# The processes the program started on this case's drive tree (the launchers, the viewers, the
# engine): every one carries the tree in its environment.
case_processes() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "TOLVEX_DESKTOP=$TOLVEX_DRIVES" && echo "$pid"
  done
  return 0
}
# Ends them leaves first, so that each parent reaps its child (a viewer, then its launcher).
end_case_processes() {
  local deadline=$((SECONDS + 5)) pids parents pid
  while pids=$(case_processes) && [ -n "$pids" ] && [ $SECONDS -le $deadline ]; do
    # shellcheck disable=SC2086
    parents=" $({ ps -o ppid= -p "$(echo $pids | tr ' ' ',')" || true; } | tr -s ' \n' '  ') "
    for pid in $pids; do
      case $parents in *" $pid "*) ;; *) kill "$pid" 2>/dev/null || true ;; esac
    done
    sleep 0.2
  done
}
trap 'end_case_processes; e2e_cleanup' EXIT

# Waits for a visible window whose name holds $1 (any process: the display is the case's own).
wait_viewer() {
  local deadline=$((SECONDS + E2E_TIMEOUT)) id
  while [ $SECONDS -le $deadline ]; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    e2e_expect_running "$E2E_PID" "while waiting for the viewer of $1"
    sleep 0.2
  done
  e2e_fail "no viewer window on $1 within $E2E_TIMEOUT seconds"
}

# Without a window manager a new window stays on top: bring the main window over the viewers.
raise_main() { xdotool windowraise "$main" 2>/dev/null || true; }

e2e_run_to_engine_error
main=$E2E_MAIN ask=$E2E_ASK
e2e_key "$ask" alt+y
e2e_wait_gone "$ask"
log_viewer=$(wait_viewer 'Error\.log')
e2e_log "log viewer: $(xdotool getwindowname "$log_viewer")"
sleep 1
e2e_shot 1-log-viewer
e2e_has_window "$E2E_PID" "Tolvex" || e2e_fail "the main window is gone"

raise_main
# shellcheck disable=SC2086
e2e_click_control "$main" $E2E_COMMAND3
ask=$(e2e_wait_window "$E2E_PID" "Exit Tolvex" "$main")
e2e_shot 2-main-usable
e2e_key "$ask" alt+n
e2e_wait_gone "$ask"

raise_main
# shellcheck disable=SC2086
e2e_click_control "$main" $E2E_COMMAND2
doc_viewer=$(wait_viewer 'Tolvex\.doc')
e2e_log "guide viewer: $(xdotool getwindowname "$doc_viewer")"
sleep 1
e2e_shot 3-guide-viewer
e2e_has_window "$E2E_PID" "ERROR" && e2e_fail "Help showed an error"
e2e_expect_running "$E2E_PID" "after Help"

# Close the viewers; nothing the program started on this tree stays behind.
for window in "$log_viewer" "$doc_viewer"; do
  pid=$(xdotool getwindowpid "$window" 2>/dev/null || true)
  [ -n "$pid" ] || e2e_fail "window $window names no process"
  kill "$pid"
done
e2e_wait_gone "$log_viewer"
e2e_wait_gone "$doc_viewer"
deadline=$((SECONDS + E2E_TIMEOUT))
while [ -n "$(case_processes)" ]; do
  [ $SECONDS -le $deadline ] || e2e_fail "still running after the viewers closed: $(case_processes)"
  sleep 0.2
done
e2e_expect_running "$E2E_PID" "after the viewers closed"
e2e_log "pass"
