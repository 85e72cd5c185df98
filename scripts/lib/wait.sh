# shellcheck shell=bash
# Sourced by the scripts that wait for something to start or to happen. Not run on its own.
#
# wait_for [--while PID] SECONDS COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, for up to SECONDS, with a last try when the time is up; fails if none succeeded,
# or as soon as the process PID (when given) has ended. COMMAND runs in the caller's shell,
# so a function of the caller may keep what it saw for the caller's message.
wait_for() {
  local pid=
  if [ "$1" = --while ]; then
    pid=$2
    shift 2
  fi
  local tries=$(($1 * 10)) _
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  "$@"
}
