# shellcheck shell=bash
# shellcheck disable=SC2154 # the variables of scripts/check-install, which sources this
# Part of scripts/check-install, sourced by it: the program under Wayland.

# Qt's own output, without the protocol trace.
qt_output() { grep -vE '^\[ *[0-9]+\.[0-9]+\] ' "$tmp/app.log" || true; }

# Whether weston has opened its socket; fails the check once it has ended.
socket_open() { # SOCKET
  kill -0 "$weston" 2>/dev/null || fail "weston ended at start-up: $(cat "$tmp/weston.out" "$tmp/weston.log")"
  [ -S "$tmp/runtime/$1" ]
}

# Whether the protocol trace has the toplevel, its title and a buffer; fails the check
# once the program has ended.
wayland_window_shown() {
  kill -0 "$app" 2>/dev/null || fail "Wayland: the program ended at start-up: $(qt_output)"
  grep -qE 'xdg_toplevel@[0-9]+\.set_title\("Zorvell' "$tmp/app.log" &&
    grep -qE 'xdg_surface@[0-9]+\.configure\(' "$tmp/app.log" &&
    grep -qE 'wl_surface@[0-9]+\.attach\(wl_buffer@' "$tmp/app.log"
}

# check_wayland: under Wayland, which has no client-side placement: started on a headless
# weston, the program shows its window (the protocol trace has the toplevel, its title and
# a buffer), stays up and prints nothing, no platform error and no warning: "qt.qpa..."
# messages, "Could not find the Qt platform plugin", "This plugin does not support ...".
# Nothing of X is left for it to fall back to: the X server is ended first.
check_wayland() {
  stop "$XVFB_PID"
  XVFB_PID=
  unset DISPLAY
  local socket=check-install-$$
  XDG_RUNTIME_DIR=$tmp/runtime XDG_CONFIG_HOME=$tmp/config \
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    --log="$tmp/weston.log" >"$tmp/weston.out" 2>&1 &
  weston=$!
  wait_for 10 socket_open "$socket" || fail "weston did not open its socket within 10 seconds"
  start_app WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client
  wait_for 20 wayland_window_shown || fail "Wayland: no main window within 20 seconds: $(qt_output)"
  sleep 1
  note_plugins Wayland
  end_app "Wayland"
  [ -z "$(qt_output)" ] || fail "Wayland: the program reported: $(qt_output)"
  stop "$weston"
  weston=
}
