# shellcheck shell=bash
# shellcheck disable=SC2154 # the variables of scripts/check-install, which sources this
# Part of scripts/check-install, sourced by it: the installed program, started and ended,
# and what it has loaded.

# Starts the installed program in the background with a fresh runtime folder and settings;
# its output goes to $tmp/app.log, its process id to $app.
start_app() { # NAME=VALUE...: more of its environment
  env XDG_RUNTIME_DIR="$tmp/runtime" XDG_CONFIG_HOME="$tmp/config" "$@" \
    "$prefix/bin/$exec_name" >"$tmp/app.log" 2>&1 &
  app=$!
}

# The program has no way to be told to quit but its window: end it with SIGTERM and
# expect it to die of exactly that, still running until then.
end_app() { # WHERE
  kill -0 "$app" 2>/dev/null || fail "$1: the program ended after showing its window: $(cat "$tmp/app.log")"
  kill -TERM "$app"
  local status=0
  wait "$app" || status=$?
  app=
  [ "$status" -eq 143 ] || fail "$1: the program ended with status $status, not by SIGTERM"
}

# The packages of the Qt plugins the running program has loaded, added to $tmp/plugins.
note_plugins() { # WHERE
  local plugins
  plugins=$(grep -oE '/[^ ]*/qt6/plugins/[^ ]*\.so' "/proc/$app/maps" | sort -u) || true
  [ -n "$plugins" ] || fail "$1: the program has loaded no Qt plugin"
  # shellcheck disable=SC2086 # one path a word
  dpkg -S $plugins | cut -d: -f1 >>"$tmp/plugins" || fail "$1: a plugin belongs to no package"
}
