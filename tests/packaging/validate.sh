#!/usr/bin/env bash
# The launcher and the AppStream metainfo, the very files that are installed, pass the
# validators desktops and software centres use. Skipped (77) when the validators are missing.
set -uo pipefail
desktop=$1
metainfo=$2

missing=()
command -v desktop-file-validate >/dev/null || missing+=(desktop-file-validate)
command -v appstreamcli >/dev/null || missing+=(appstreamcli)
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: ${missing[*]} not installed (tools/setup.sh installs desktop-file-utils and appstream)"
  exit 77
fi

status=0
echo "== desktop-file-validate $desktop"
desktop-file-validate "$desktop" || status=1
# --no-net: the screenshot and home-page addresses are not fetched; CI may have no network.
echo "== appstreamcli validate $metainfo"
appstreamcli validate --no-net --strict "$metainfo" || status=1
exit $status
