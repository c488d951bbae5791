#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Quick and quiet when everything is already there.
set -euo pipefail
want=(cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
      libqt6sql6-sqlite qt6-translations-l10n fonts-liberation fonts-dejavu-core
      qt6-svg-dev nlohmann-json3-dev libbenchmark-dev)
if [ "${1:-}" = "--test" ]; then
  want+=(poppler-utils clang libclang-rt-14-dev locales)
  # The package check: entry validators, the .deb's dependencies and lintian.
  want+=(desktop-file-utils appstream dpkg-dev file lintian)
  # The accessibility tree over the real bus, as a screen reader reads it.
  want+=(xvfb xauth dbus-daemon at-spi2-core python3-pyatspi)
  # A second, independent DXF reader for the template files.
  want+=(python3-ezdxf)
fi
if [ "${1:-}" = "--run" ]; then
  want+=(xvfb xauth)
fi
# scripts/compare-screens.sh: a display, a hand on keyboard and mouse, a camera.
if [ "${1:-}" = "--screens" ]; then
  want+=(xvfb xauth xdotool imagemagick poppler-utils)
fi
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# The tests run under a Dutch locale, whose decimal separator is the comma.
if [ "${1:-}" = "--test" ] && ! locale -a 2>/dev/null | grep -qi '^nl_NL\.utf-\?8$'; then
  localedef -i nl_NL -c -f UTF-8 nl_NL.UTF-8
fi
