# shellcheck shell=bash
# shellcheck disable=SC2154 # the variables of scripts/check-install, which sources this
# Part of scripts/check-install, sourced by it: the Debian package.

# check_package: the same files as the install, the run-time-loaded parts in Depends beside
# the libraries shlibdeps finds, every plugin the program loaded under X and under Wayland
# in a package it names, lintian, the changelog and the manual page.
check_package() {
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/deb" >/dev/null 2>&1 ||
    fail "cpack -G DEB failed"
  local deb depends recommends package plugin_packages
  deb=$(echo "$tmp"/deb/zorvell-calculator_*.deb)
  [ -f "$deb" ] || fail "cpack made no zorvell-calculator package"
  diff <(cd "$prefix" && find . -type f | sort) \
       <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./usr/|./|p' | grep -v '/$' | sort) ||
    fail "the package's files differ from the installed ones"
  depends=$(dpkg-deb -f "$deb" Depends)
  for package in libqt6svg6 fonts-liberation2 fonts-liberation libqt6widgets6; do
    grep -qE "(^|, )$package( |,|\$)" <<<"$depends" || fail "Depends lacks $package: $depends"
  done
  recommends=$(dpkg-deb -f "$deb" Recommends)
  grep -qE "(^|, )qt6-wayland( |,|\$)" <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"
  mapfile -t plugin_packages < <(sort -u "$tmp/plugins")
  echo "check-install: the program loaded Qt plugins of ${plugin_packages[*]}"
  for package in "${plugin_packages[@]}"; do
    grep -qE "(^|, )$package( |,|\$)" <<<"$depends, $recommends" ||
      fail "the program loads plugins of $package, which the package does not name: $depends; $recommends"
  done

  # Debian policy, as lintian knows it: no error and no warning; the pedantic, informational
  # and experimental tags are shown, to be weighed by hand.
  lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" \
    >"$tmp/lintian.log" 2>&1 || fail "lintian: $(cat "$tmp/lintian.log")"
  grep -v 'running with root privileges' "$tmp/lintian.log" ||
    echo "check-install: lintian shows no tag, pedantic, informational or experimental"
  # The changelog names the package's version; the manual page reads without a warning.
  dpkg-deb -x "$deb" "$tmp/unpacked"
  local doc=$tmp/unpacked/usr/share/doc/zorvell-calculator manual warnings
  gunzip -c "$doc/changelog.gz" >"$tmp/changelog"
  [ "$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "the changelog's last version is not the package's $(dpkg-deb -f "$deb" Version)"
  manual=$tmp/unpacked/usr/share/man/man1/zorvell-calculator.1.gz
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null) ||
    fail "man could not show $manual: $warnings"
  [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
}
