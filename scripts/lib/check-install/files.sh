# shellcheck shell=bash
# shellcheck disable=SC2154 # the variables of scripts/check-install, which sources this
# Part of scripts/check-install, sourced by it: the installed files a desktop reads.

# check_installed_files: the menu entry, the AppStream metainfo and the icons in $prefix.
check_installed_files() {
  # Menu entry: hints are advice, warnings and errors are not.
  local report
  report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
  ! grep -qE ': (warning|error):' <<<"$report" || fail "desktop-file-validate: $report"
  [ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
  grep -qx "Icon=$id" "$desktop" || fail "the menu entry does not use the icon $id"

  # AppStream metainfo, offline: the screenshot address is not fetched.
  local metainfo=$prefix/share/metainfo/$id.metainfo.xml
  [ -f "$metainfo" ] || fail "no $metainfo"
  appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$tmp/appstream.log")"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"

  # Icons: the SVG and the bitmaps rendered from it, each at its own size.
  local icons=$prefix/share/icons/hicolor folder size png
  file -b "$icons/scalable/apps/$id.svg" | grep -q 'SVG' || fail "no scalable icon"
  # The "@2" folders, for desktops at a scale of 2, hold twice the pixels of their size.
  for folder in 32x32:32 48x48:48 64x64:64 128x128:128 256x256:256 \
                32x32@2:64 48x48@2:96 64x64@2:128 128x128@2:256; do
    size=${folder#*:}
    png=$icons/${folder%:*}/apps/$id.png
    [ -f "$png" ] || fail "no ${size}-pixel icon in ${folder%:*}"
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
  done
}
