# shellcheck shell=bash
# shellcheck disable=SC2154 # the variables of scripts/check-install, which sources this
# Part of scripts/check-install, sourced by it: the program's windows as an X server and a
# window manager see them, and the main window under X without a window manager.

# The program's X windows (their ids), named after the installed executable; searched in
# the whole tree, as a window manager puts each in a frame of its own.
app_windows() {
  xwininfo -root -tree 2>/dev/null |
    awk -v class="(\"$exec_name\" \"Calculator\")" 'index($0, class) { print $1 }'
}

# A viewable X window of the program's process (of the given _NET_WM_WINDOW_TYPE, if
# given). Empty when there is none.
app_window() { # [TYPE]
  local w
  for w in $(app_windows); do
    xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $app\$" || continue
    [ -z "${1:-}" ] || xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -qE "(= |, )$1(,|\$)" ||
      continue
    xwininfo -id "$w" 2>/dev/null | grep -q 'Map State: IsViewable' && echo "$w" && return
  done
  return 0
}

# Whether the window is there, kept in $shown_window; fails the check once the program ended.
window_shown() { # WHERE TYPE
  kill -0 "$app" 2>/dev/null || fail "$1: the program ended: $(cat "$tmp/app.log")"
  shown_window=$(app_window "$2")
  [ -n "$shown_window" ]
}

wait_window() { # WHERE [TYPE]: prints the window once it is there, within 20 seconds
  wait_for 20 window_shown "$1" "${2:-}" ||
    fail "$1: no ${2:-main} window within 20 seconds: $(cat "$tmp/app.log")"
  echo "$shown_window"
}

# Whether the window is the one the window manager has made active.
is_active() { # WINDOW
  local active
  active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # //p')
  [ -n "$active" ] && ((active == $1))
}

# The state of a window as its window manager keeps it: Normal or Iconic.
wm_state() { # WINDOW
  xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'
}

# Whether the two windows are in the given states; what they are is kept in $seen_states.
states_are() { # WINDOW STATE WINDOW STATE
  local a b
  a=$(wm_state "$1") b=$(wm_state "$3")
  seen_states="$a and $b"
  [ "$a" = "$2" ] && [ "$b" = "$4" ]
}

# Waits up to ten seconds until the two windows are in the given states.
expect_states() { # WHERE WINDOW STATE WINDOW STATE
  wait_for 10 states_are "$2" "$3" "$4" "$5" || fail "$1: the windows are $seen_states, not $3 and $5"
}

# The outer rectangle of a window on the screen, as "x y width height": the window itself
# and the frame the window manager announces around it (none without a window manager).
outer_rect() { # WINDOW
  local info x y w h l=0 r=0 t=0 b=0
  info=$(xwininfo -id "$1") || return 1
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
                      sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,) || true
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

near() { # A B: within one pixel
  (($1 - $2 <= 1 && $2 - $1 <= 1))
}

# Whether the window's outer rectangle is the one expected, to within one pixel; what it
# is and what was expected are kept in $seen_outer. A width or height of 0 is taken from
# the window as it is, and the position is then expected centred on the 1024 x 768 screen
# by that outer size.
outer_is() { # WHERE WINDOW X Y WIDTH HEIGHT
  local rect x y w h ex=$3 ey=$4 ew=$5 eh=$6
  rect=$(outer_rect "$2") || fail "$1: the window went away"
  read -r x y w h <<<"$rect"
  ((ew)) || ew=$w
  ((eh)) || eh=$h
  [ -n "$ex" ] || ex=$(((1024 - ew) / 2 > 0 ? (1024 - ew) / 2 : 0))
  [ -n "$ey" ] || ey=$(((768 - eh) / 2 > 0 ? (768 - eh) / 2 : 0))
  seen_outer="$w x $h at $x,$y, not $ew x $eh at $ex,$ey"
  near "$x" "$ex" && near "$y" "$ey" && near "$w" "$ew" && near "$h" "$eh"
}

# Waits up to ten seconds until the window's outer rectangle is the one expected: the
# window manager frames and places it after it is mapped.
expect_outer() { # WHERE WINDOW X Y WIDTH HEIGHT
  wait_for 10 outer_is "$@" || fail "$1: outer rectangle $seen_outer"
}

has_icon() { # WINDOW
  xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -q 'Icon ('
}

# check_bare_x: without a window manager, the main window, with its icon, of the designed
# size and centred, there being no frame: (1024 - 632) / 2 = 196, (768 - 453) / 2 = 157.
check_bare_x() {
  local window
  start_app QT_QPA_PLATFORM=xcb
  window=$(wait_window "bare X")
  # Qt may set the icon just after mapping the window.
  wait_for 5 has_icon "$window" || fail "the main window has no icon"
  expect_outer "bare X, main window" "$window" 196 157 632 453
  sleep 1
  end_app "bare X"
}
