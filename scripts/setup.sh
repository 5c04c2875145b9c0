#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
set -euo pipefail

packages=(
  g++ make cmake                       # tool chain
  libmpfr-dev libgmp-dev               # exact decimal scaling in the design core
  qt6-base-dev                         # the window, Qt Network and Qt Test
  qt6-translations-l10n                # Qt's own dialogs and menus in Chinese (qtbase_zh_CN)
  qt6-l10n-tools qt6-tools-dev         # the interface in English: Qt's Linguist tools build its .qm
  qt6-svg-dev                          # the report tests draw its SVG with Qt Svg
  fonts-noto-cjk                       # a Song-style CJK face standing in for 宋体
  fonts-dejavu-core                    # the Latin serif face of the printed report
  poppler-utils                        # the report tests read its PDF (pdftotext, pdffonts)
  libgtest-dev libbenchmark-dev        # tests and benchmarks
  clang-14 libclang-rt-14-dev          # libFuzzer targets (scripts/fuzz.sh)
  python3-aiosmtpd                     # a real SMTP server for the mail test
  librsvg2-bin                         # the application icon rendered to PNG sizes
  desktop-file-utils appstream lintian # checks of the installed tree and the package
  dpkg-dev file man-db                 # the package's dependencies, binaries, manual pages
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
# While another apt or dpkg holds its lock (an unattended upgrade, say), wait for it, up
# to five minutes, instead of failing at once.
lock_wait=(-o DPkg::Lock::Timeout=300)
$sudo apt-get "${lock_wait[@]}" update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
