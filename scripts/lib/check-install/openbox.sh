# shellcheck shell=bash
# shellcheck disable=SC2154 # the variables of scripts/check-install, which sources this
# Part of scripts/check-install, sourced by it: the windows under a window manager.

# Whether openbox manages the screen; fails the check once it has ended.
wm_ready() {
  kill -0 "$wm" 2>/dev/null || fail "openbox ended at start-up: $(cat "$tmp/openbox.log")"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

no_dialog() {
  [ -z "$(app_window _NET_WM_WINDOW_TYPE_DIALOG)" ]
}

# Whether a viewable window of the program is one the window manager leaves alone
# (override-redirect), as a popup menu is.
menu_shown() {
  local w info
  for w in $(app_windows); do
    info=$(xwininfo -id "$w" 2>/dev/null) || continue
    grep -q 'Override Redirect State: yes' <<<"$info" && grep -q 'IsViewable' <<<"$info" && return
  done
  return 1
}

# check_openbox: under openbox, whose frame is known only once it has framed the window,
# the frame is the designed outer size, centred the same way; a dialog's first showing is
# centred by its frame too. The dialog is opened from the keyboard, Alt+H and Return on
# the Help menu's first item, the Disclaimer. It stands over the main window, cannot be
# maximized, never leaves the main window blocked out of sight, and the program answers
# once it is back.
check_openbox() {
  local window dialog
  XDG_CONFIG_HOME=$tmp/config openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  wm=$!
  wait_for 10 wm_ready || fail "openbox did not take over the screen within 10 seconds"
  start_app QT_QPA_PLATFORM=xcb
  window=$(wait_window "openbox")
  expect_outer "openbox, main window" "$window" 196 157 632 453
  timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 ||
    fail "openbox: the main window could not be activated"
  xdotool key alt+h
  wait_window "openbox, Help menu" _NET_WM_WINDOW_TYPE_POPUP_MENU >/dev/null
  xdotool key Return
  dialog=$(wait_window "openbox, Disclaimer" _NET_WM_WINDOW_TYPE_DIALOG)
  xprop -id "$dialog" WM_NAME | grep -q '= "Disclaimer"$' ||
    fail "openbox: Help > Disclaimer opened $(xprop -id "$dialog" WM_NAME)"
  expect_outer "openbox, Disclaimer" "$dialog" "" "" 0 0
  # The main window stays where it was put.
  expect_outer "openbox, main window behind the Disclaimer" "$window" 196 157 632 453
  note_plugins openbox

  # The dialog stands over the main window, and cannot be maximized.
  local transient_for actions
  transient_for=$(xprop -id "$dialog" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  if [ -z "$transient_for" ] || ((transient_for != window)); then
    fail "openbox: the Disclaimer is transient for '${transient_for:-nothing}', not the main window $window"
  fi
  actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
  ! grep -q '_NET_WM_ACTION_MAXIMIZE' <<<"$actions" ||
    fail "openbox: the Disclaimer can be maximized: $actions"
  echo "check-install: openbox allows the Disclaimer: ${actions#*= }"
  # A minimize request, as its title bar's button sends. openbox offers minimize to every
  # dialog whatever the program asks: it takes the main window along and brings both back
  # together. Either way the program must not be left with a blocked main window and no
  # dialog on the screen.
  xdotool windowminimize "$dialog"
  if grep -q '_NET_WM_ACTION_MINIMIZE' <<<"$actions"; then
    expect_states "openbox, Disclaimer minimized" "$window" Iconic "$dialog" Iconic
    xdotool windowactivate "$window"
  fi
  expect_states "openbox, back from minimizing" "$window" Normal "$dialog" Normal
  wait_for 10 is_active "$dialog" ||
    fail "openbox: the Disclaimer is not active once back: $(xprop -root _NET_ACTIVE_WINDOW)"
  # The program answers: Return closes the Disclaimer, and the Help menu opens it again.
  xdotool key Return
  wait_for 10 no_dialog || fail "openbox: Return did not close the Disclaimer"
  wait_for 10 is_active "$window" ||
    fail "openbox: the main window is not active after the Disclaimer: $(xprop -root _NET_ACTIVE_WINDOW)"
  # Qt marks a popup menu shown a second time as a normal window: the menu is known here as
  # a window of the program that the window manager leaves alone (override-redirect).
  xdotool key alt+h
  wait_for 20 menu_shown || fail "openbox: Alt+H opened no Help menu after the Disclaimer"
  xdotool key Return # its first item
  dialog=$(wait_window "openbox, the Disclaimer reopened" _NET_WM_WINDOW_TYPE_DIALOG)
  xprop -id "$dialog" WM_NAME | grep -q '= "Disclaimer"$' ||
    fail "openbox: Help > Disclaimer opened $(xprop -id "$dialog" WM_NAME)"
  end_app "openbox"
  stop "$wm"
  wm=
}
