# shellcheck shell=bash
# Sourced by the scripts that listen to the program with Orca. Not run on its own.
#
# start_screen_reader DIR: on the X display in DISPLAY, starts a desktop session of its own
# in DIR (which must hold no ':'; the AT-SPI bus socket breaks on one): its own HOME and
# runtime folder, a session bus, the AT-SPI bus, openbox and Orca, with speech going to
# espeak-ng on ALSA's null device. Orca's debug log is DIR/orca.log. The locale is the
# caller's LANG. Exports the session's environment (and keeps it in DIR/session.env for a
# second shell); the helpers' process ids are in SR_PIDS. Fails, saying why, when one of
# them does not start within ten seconds; stop_screen_reader then ends what did start.
#
# start_screen_reader_app DIR PROGRAM [ARG...]: starts the program in that session, its
# output in DIR/app.log, its process id in SR_APP.
#
# stop_screen_reader: ends the program, Orca, speech-dispatcher and the buses, newest first.
SR_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/lib/wait.sh
. "$SR_LIB/wait.sh"
SR_PIDS=()
SR_APP=

sr_fail() {
  echo "screen reader: $*" >&2
  return 1
}

start_screen_reader() {
  local dir=$1
  [[ $dir != *:* ]] || sr_fail "$dir: a ':' in the path breaks the AT-SPI bus" || return 1
  export HOME=$dir/home
  export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/home/.config
  export XDG_DATA_HOME=$dir/home/.local/share XDG_CACHE_HOME=$dir/home/.cache
  # No dconf: every setting is Orca's default, none is shared with the desktop outside.
  export GSETTINGS_BACKEND=memory
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  cp "$SR_LIB/speechd.conf" "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"

  local bus
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    sr_fail "the session bus did not start" || return 1
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  SR_PIDS+=("${bus##*$'\n'}")

  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/at-spi.log" 2>&1 &
  SR_PIDS+=($!)
  wait_for --while $! 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    sr_fail "the AT-SPI bus did not start: $(cat "$dir/at-spi.log")" || return 1

  openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  SR_PIDS+=($!)
  wait_for --while $! 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
    sr_fail "openbox did not start: $(cat "$dir/openbox.log")" || return 1

  : >"$dir/orca.log"
  /usr/bin/python3 "$SR_LIB/orca-launch.py" --debug-file="$dir/orca.log" >"$dir/orca.out" 2>&1 &
  SR_PIDS+=($!)
  # Orca's first words ("Screen reader on.") come once it listens to every application.
  wait_for --while $! 20 grep -q ' - SPEECH OUTPUT: ' "$dir/orca.log" ||
    sr_fail "Orca did not start: $(tail -n 20 "$dir/orca.out")" || return 1

  local names='DISPLAY|HOME|XDG_[A-Z_]+|GSETTINGS_BACKEND|DBUS_SESSION_BUS_ADDRESS|LANG|LC_ALL'
  env | grep -E "^($names)=" |
    sed -E "s/^([^=]*)=(.*)$/export \1='\2'/" >"$dir/session.env"
}

start_screen_reader_app() {
  local dir=$1
  shift
  # Qt's bridge asks the bus whether a screen reader listens; say it outright, as a
  # desktop that started Orca at login would.
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@" >"$dir/app.log" 2>&1 &
  SR_APP=$!
}

# sr_all_ended PID...: whether none of the processes is running any more.
sr_all_ended() {
  local pid
  for pid; do
    ! sr_running "$pid" || return 1
  done
}

# sr_running PID: whether the process is there and not a zombie.
sr_running() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

stop_screen_reader() {
  local pids=() i speechd
  [ -z "$SR_APP" ] || pids+=("$SR_APP")
  for ((i = ${#SR_PIDS[@]} - 1; i >= 0; i--)); do
    pids+=("${SR_PIDS[i]}")
  done
  # Orca's speech client started speech-dispatcher on its own; it left its pid here.
  speechd=${XDG_RUNTIME_DIR:-/nonexistent}/speech-dispatcher/pid/speech-dispatcher.pid
  [ ! -s "$speechd" ] || pids+=("$(cat "$speechd")")
  ((${#pids[@]})) || return 0
  sr_end "${pids[@]}" 2>/dev/null
  SR_APP=
  SR_PIDS=()
}

# sr_end PID...: ends the processes; their shell's word on each one's end goes to stderr.
sr_end() {
  local pids=("$@") pid
  kill "${pids[@]}" 2>/dev/null || true
  # Orca may not end on a signal at all while it waits for speech: two seconds' grace.
  wait_for 2 sr_all_ended "${pids[@]}" || true
  for pid in "${pids[@]}"; do
    ! sr_running "$pid" || kill -KILL "$pid" 2>/dev/null || true
  done
  wait "${pids[@]}" 2>/dev/null || true
}
