# Helpers for the end-to-end cases: a fresh drive tree with an installation, a private Xvfb, the
# built program started as a user starts it, and xdotool to drive it from outside.
# Each case script sources this file, calls e2e_begin <case name>, then drives the program.
# Needs: TOLVEX_BUILD_DIR (the build folder). Screenshots go to $TOLVEX_BUILD_DIR/screenshots/.
# Run one by hand: TOLVEX_BUILD_DIR=build bash tests/e2e/main_job.sh
# E2E_KEEP=1 keeps the case's temporary folder (drive tree, logs); E2E_TIMEOUT sets the seconds a
# wait for a window or a file lasts (default 20).

set -euo pipefail

: "${TOLVEX_BUILD_DIR:?TOLVEX_BUILD_DIR names the build folder}"
E2E_PROGRAM=$TOLVEX_BUILD_DIR/startup/tolvex
E2E_INSTALLER=$TOLVEX_BUILD_DIR/install/tolvex-install
E2E_SHOTS=$TOLVEX_BUILD_DIR/screenshots
E2E_TIMEOUT=${E2E_TIMEOUT:-20}

e2e_case=
e2e_dir=
e2e_xvfb=
e2e_extra_pids=()
E2E_PID=

e2e_log() { echo "e2e[$e2e_case]: $*" >&2; }

e2e_fail() {
  echo "e2e[$e2e_case]: FAIL: $*" >&2
  e2e_shot "zz-failure" || true
  for log in "$e2e_dir"/tolvex*.log; do
    [ -s "$log" ] && sed "s|^|  $(basename "$log"): |" "$log" >&2
  done
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in $E2E_PID "${e2e_extra_pids[@]}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  [ -n "$e2e_xvfb" ] && kill "$e2e_xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ "${E2E_KEEP:-0}" = 1 ]; then
    e2e_log "kept $e2e_dir"
  elif [ -n "$e2e_dir" ]; then
    rm -rf "$e2e_dir"
  fi
  return 0
}

# A display number that no X server holds.
e2e_free_display() {
  local n=$((100 + RANDOM % 400))
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do
    n=$((n + 1))
  done
  echo "$n"
}

e2e_start_xvfb() {
  local tries display
  for tries in 1 2 3 4 5; do
    display=$(e2e_free_display)
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$e2e_dir/xvfb.log" 2>&1 &
    e2e_xvfb=$!
    export DISPLAY=:$display
    for _ in $(seq 100); do
      if xdpyinfo >/dev/null 2>&1; then
        return 0
      fi
      kill -0 "$e2e_xvfb" 2>/dev/null || break
      sleep 0.05
    done
    kill "$e2e_xvfb" 2>/dev/null || true
    wait "$e2e_xvfb" 2>/dev/null || true
    e2e_xvfb=
  done
  e2e_fail "Xvfb did not start (tried $tries displays)"
}

# The program finds an engine by any live process of the user whose console has the engine's
# title; a case runs in a process namespace of its own where the host allows one, so that engines
# of other programs or cases cannot be seen.
e2e_isolate() {
  [ "${E2E_ISOLATED:-0}" = 1 ] && return 0
  # E2E_NO_NAMESPACE=1 runs the case as the host allows when it allows no namespace.
  [ "${E2E_NO_NAMESPACE:-0}" = 1 ] && { E2E_ISOLATED=0; return 0; }
  if unshare --pid --fork --mount-proc true 2>/dev/null; then
    E2E_ISOLATED=1 exec unshare --pid --fork --mount-proc bash "$0" "$@"
  fi
  E2E_ISOLATED=0
}

# Starts the case: a fresh drive tree with an installation (installer options may follow), Xvfb.
e2e_begin() {
  e2e_case=$1
  shift
  [ -x "$E2E_PROGRAM" ] || { echo "e2e: $E2E_PROGRAM is not built" >&2; exit 1; }
  [ -x "$E2E_INSTALLER" ] || { echo "e2e: $E2E_INSTALLER is not built" >&2; exit 1; }
  e2e_dir=$(mktemp -d "${TMPDIR:-/tmp}/tolvex-e2e-$e2e_case.XXXXXX")
  trap e2e_cleanup EXIT
  mkdir -p "$E2E_SHOTS"
  rm -f "$E2E_SHOTS/$e2e_case"-*.png
  export TOLVEX_DRIVES=$e2e_dir/drives
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY TOLVEX_CONSOLE TOLVEX_CONSOLE_ID TOLVEX_WINPLATFORM
  "$E2E_INSTALLER" --drives "$TOLVEX_DRIVES" "$@" >"$e2e_dir/install.log" 2>&1 ||
    { cat "$e2e_dir/install.log" >&2; e2e_fail "the installer failed"; }
  e2e_start_xvfb
}

# Host path of a Windows path ("C:\TOLVEX\x" -> <drives>/c/TOLVEX/x), as written; a host path
# ("/...") stays as it is.
e2e_host() {
  case $1 in /*) echo "$1"; return ;; esac
  local drive p=${1#?:\\}
  drive=$(printf '%s' "${1:0:1}" | tr 'A-Z' 'a-z')
  echo "$TOLVEX_DRIVES/$drive/${p//\\//}"
}

# Starts the program as a user does (no arguments); its pid in E2E_PID. Output goes to a log.
e2e_start_program() {
  local log=$e2e_dir/tolvex${1:-}.log
  (cd "$e2e_dir" && exec "$E2E_PROGRAM" >"$log" 2>&1) &
  E2E_PID=$!
}

e2e_shot() {
  [ -n "${DISPLAY:-}" ] || return 0
  import -window root "$E2E_SHOTS/$e2e_case-$1.png" 2>/dev/null && e2e_log "screenshot $e2e_case-$1.png"
}

# The visible windows of process $1 whose name matches the regular expression $2, one id a line.
e2e_windows() {
  if [ -n "${2:-}" ]; then
    xdotool search --onlyvisible --pid "$1" --name "$2" 2>/dev/null || true
  else
    xdotool search --onlyvisible --pid "$1" 2>/dev/null || true
  fi
}

# The number of visible windows of process $1 named exactly $2 (case counts).
e2e_count_windows() {
  local id count=0
  for id in $(e2e_windows "$1"); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$2" ] && count=$((count + 1))
  done
  echo "$count"
}

# Succeeds when process $1 has a visible window named exactly $2 (case counts).
e2e_has_window() {
  [ "$(e2e_count_windows "$1" "$2")" -gt 0 ]
}

# Waits for a visible window of process $1 named exactly $2 that is not among the ids in $3; prints
# its id. Fails when the process ends first or after E2E_TIMEOUT seconds.
e2e_wait_window() {
  local pid=$1 title=$2 known=${3:-} seconds=${4:-$E2E_TIMEOUT} id regex
  regex="^$(printf '%s' "$title" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -le $deadline ]; do
    for id in $(e2e_windows "$pid" "$regex"); do
      # xdotool matches without regard to case; titles are told apart by case.
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$title" ] || continue
      case " $known " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
    done
    kill -0 "$pid" 2>/dev/null || e2e_fail "the program ended while waiting for the window \"$title\""
    sleep 0.1
  done
  e2e_fail "no window \"$title\" within $seconds seconds"
}

# Waits until window $1 is unmapped or gone.
e2e_wait_gone() {
  local deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  while [ $SECONDS -le $deadline ]; do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  e2e_fail "window $1 is still open"
}

# Waits until process $1 ends; gives its exit status.
e2e_wait_exit() {
  local pid=$1 deadline=$((SECONDS + ${2:-$E2E_TIMEOUT}))
  while kill -0 "$pid" 2>/dev/null; do
    # A zombie child has ended too; wait reaps it below.
    [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" = Z ] && break
    [ $SECONDS -le $deadline ] || e2e_fail "process $pid did not end"
    sleep 0.1
  done
  local status=0
  wait "$pid" 2>/dev/null || status=$?
  return $status
}

# Fails unless process $1 still runs.
e2e_expect_running() {
  kill -0 "$1" 2>/dev/null || e2e_fail "the program ended: $2"
}

# Gives window $1 the keyboard focus; without a window manager windowactivate fails at once and
# windowfocus sets the focus directly. Bounded, as a --sync wait can outlast a window.
e2e_focus() {
  timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
    timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
}

# Clicks the centre of a control in window $1 whose place and size are in twips: left top width height.
e2e_click_control() {
  local win=$1 left=$2 top=$3 width=$4 height=$5
  e2e_focus "$win"
  xdotool mousemove --window "$win" $(((left + width / 2) / 15)) $(((top + height / 2) / 15)) click 1
}

# Sends keys to window $1 after giving it the focus.
e2e_key() {
  local win=$1
  shift
  e2e_focus "$win"
  xdotool key --clearmodifiers "$@"
}

e2e_type() {
  e2e_focus "$1"
  xdotool type --delay 8 --clearmodifiers -- "$2"
}

# Waits until file $1 exists (and, with $2, holds a line matching it).
e2e_wait_file() {
  local deadline=$((SECONDS + ${3:-$E2E_TIMEOUT}))
  while [ $SECONDS -le $deadline ]; do
    if [ -e "$1" ] && { [ -z "${2:-}" ] || grep -q -- "$2" "$1"; }; then
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "no file $1${2:+ with \"$2\"}"
}

e2e_expect_file() { [ -f "$1" ] || e2e_fail "missing file $1"; }
e2e_expect_no_file() { [ ! -e "$1" ] || e2e_fail "unexpected file $1"; }

# The places of the main window's controls, in twips: left top width height.
E2E_TEXT1="360 4680 3615 375"
E2E_TEXT2="360 5760 3615 375"
E2E_COMMAND1="6720 4680 2535 375"
E2E_COMMAND2="6720 5280 2535 375"
E2E_COMMAND4="6720 5880 2535 375"
E2E_COMMAND3="6720 6600 2535 375"

# Starts the program on the fresh installation and waits through the first start for the main
# window; its id in E2E_MAIN.
e2e_start_to_main() {
  e2e_start_program
  E2E_MAIN=$(e2e_wait_window "$E2E_PID" "Tolvex" "" 60)
}

# Chooses file $2 (a Windows path) in the file-open dialog of main window $1: Select Input File,
# type the path into the dialog's name field, Return.
e2e_choose_file() {
  local main=$1 path=$2 shot=${3:-}
  # shellcheck disable=SC2086
  e2e_click_control "$main" $E2E_COMMAND1
  local dialog
  dialog=$(e2e_wait_dialog "$main")
  [ -n "$shot" ] && e2e_shot "$shot"
  e2e_key "$dialog" ctrl+a
  e2e_type "$dialog" "$(e2e_host "$path")"
  e2e_key "$dialog" Return
  E2E_DIALOG=$dialog
}

# Waits for a new visible window of the program that is none of the ids in $1; prints its id.
e2e_wait_dialog() {
  local known=$1 deadline=$((SECONDS + E2E_TIMEOUT)) id
  while [ $SECONDS -le $deadline ]; do
    for id in $(e2e_windows "$E2E_PID"); do
      case " $known " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
    done
    kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended while waiting for a dialog"
    sleep 0.1
  done
  e2e_fail "no new window within $E2E_TIMEOUT seconds"
}

# Types identification $2 and description $3 into main window $1.
e2e_type_inputs() {
  # shellcheck disable=SC2086
  e2e_click_control "$1" $E2E_TEXT1
  e2e_key "$1" ctrl+a
  e2e_type "$1" "$2"
  # shellcheck disable=SC2086
  e2e_click_control "$1" $E2E_TEXT2
  e2e_key "$1" ctrl+a
  e2e_type "$1" "$3"
}

# Chooses path in the dialog, types identification and description, and presses Generate.
e2e_generate() {
  local main=$1
  e2e_choose_file "$main" "$2"
  e2e_wait_gone "$E2E_DIALOG"
  e2e_type_inputs "$main" "$3" "$4"
  # shellcheck disable=SC2086
  e2e_click_control "$main" $E2E_COMMAND4
}

# Starts the program and runs the engine on a file of one sequence, which it refuses with an
# "[Error]" line in its log; waits for the question that follows. Main window in E2E_MAIN, the
# question's window in E2E_ASK.
e2e_run_to_engine_error() {
  mkdir -p "$TOLVEX_DRIVES/c/DATA"
  printf '; one site only\r\nACGTACGT1\r\n' >"$TOLVEX_DRIVES/c/DATA/one.seq"
  e2e_start_to_main
  e2e_generate "$E2E_MAIN" 'C:\DATA\one.seq' "ONE" "one site"
  E2E_ASK=$(e2e_wait_window "$E2E_PID" "Error" "$E2E_MAIN" 30)
  grep -q '^\[Error\]' "$TOLVEX_DRIVES/c/TOLVEX/Error.log" || e2e_fail "no [Error] line in the log"
}
