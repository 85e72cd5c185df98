# shellcheck shell=bash
# Sourced by the scripts that need an X server. Not run on its own.
# shellcheck source=scripts/lib/wait.sh
. "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

# start_xvfb DIR [WxHxD]: starts Xvfb on a display it picks itself (the screen 1024x768x24
# unless told), waits until it accepts clients and exports DISPLAY. Its process id is left
# in XVFB_PID for the caller to end; DIR keeps the display number. Fails, with Xvfb ended,
# when it does not start within ten seconds.
start_xvfb() {
  local dir=$1 screen=${2:-1024x768x24}
  rm -f "$dir/xvfb-display"
  # Xvfb writes the display number once it accepts clients. It stays as it is when its last
  # client goes, ready for the next, rather than resetting.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/xvfb-display" >/dev/null 2>&1 &
  XVFB_PID=$!
  if ! wait_for --while "$XVFB_PID" 10 test -s "$dir/xvfb-display"; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
    return 1
  fi
  DISPLAY=:$(head -n1 "$dir/xvfb-display")
  export DISPLAY
}
