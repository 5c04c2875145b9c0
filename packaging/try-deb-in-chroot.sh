#!/bin/sh
# Installs a Valdrin .deb into a minimal Debian bookworm chroot, the way a new user
# would (apt install ./valdrin_*.deb on a machine that never built the project), and
# checks what they get.  Run as root on a Debian/amd64 host with network access.
#
#   packaging/try-deb-in-chroot.sh [--fresh] [--no-recommends] PATH/TO/valdrin_VERSION_amd64.deb
#
#   --fresh      delete the chroot and debootstrap it again (else an existing one is
#                reused: the previous valdrin and its automatically installed
#                dependencies are purged first, so apt resolves them again)
#   --no-recommends  install with --no-install-recommends (only Depends count)
#   environment: ROOT (default /var/tmp/valdrin-deb-root), MIRROR (default
#                http://deb.debian.org/debian), SECURITY (default
#                http://deb.debian.org/debian-security), SUITE (default bookworm)
#
# Exit status: 0 when every check passed, 1 when some check failed (listed at the
# end), 2 on a usage or setup error.  Nothing stays mounted in the chroot afterwards.
set -eu

ROOT=${ROOT:-/var/tmp/valdrin-deb-root}
MIRROR=${MIRROR:-http://deb.debian.org/debian}
SECURITY=${SECURITY:-http://deb.debian.org/debian-security}
SUITE=${SUITE:-bookworm}
fresh=0
recommends=""
while [ $# -gt 1 ]; do
  case "$1" in
    --fresh) fresh=1 ;;
    --no-recommends) recommends="--no-install-recommends" ;;
    *) break ;;
  esac
  shift
done
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 [--fresh] [--no-recommends] PATH/TO/valdrin_*.deb" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0: must run as root" >&2; exit 2; }
deb=$(readlink -f "$1")
debname=$(basename "$deb")

unmount_all() {
  # Everything mounted below $ROOT, deepest first.
  for m in $(awk -v r="$ROOT" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/self/mounts | sort -r); do
    umount "$m" 2>/dev/null || umount -l "$m"
  done
}
trap unmount_all EXIT
trap 'exit 2' INT TERM HUP

in_root() {
  chroot "$ROOT" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    TERM=dumb DEBIAN_FRONTEND=noninteractive "$@"
}

# 1. The chroot.
unmount_all
if [ "$fresh" -eq 1 ] && [ -d "$ROOT" ]; then
  echo "== removing $ROOT"
  rm -rf --one-file-system "$ROOT"
fi
if [ ! -x "$ROOT/usr/bin/apt-get" ]; then
  command -v debootstrap >/dev/null || { apt-get update -q && apt-get install -y -q debootstrap; }
  echo "== debootstrap --variant=minbase $SUITE $ROOT $MIRROR"
  rm -rf --one-file-system "$ROOT"
  debootstrap --variant=minbase "$SUITE" "$ROOT" "$MIRROR" >/tmp/try-deb-debootstrap.log 2>&1 ||
    { tail -20 /tmp/try-deb-debootstrap.log >&2; echo "debootstrap failed (log: /tmp/try-deb-debootstrap.log)" >&2; exit 2; }
else
  echo "== reusing $ROOT"
fi
cat >"$ROOT/etc/apt/sources.list" <<EOF
deb $MIRROR $SUITE main
deb $MIRROR $SUITE-updates main
deb $SECURITY $SUITE-security main
EOF
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
mount -t proc proc "$ROOT/proc"

# 2. The installation.
apt="apt-get -q -y -o Dpkg::Use-Pty=0"
if in_root dpkg-query -W -f '${Status}' valdrin 2>/dev/null | grep -q installed; then
  echo "== purging the previous valdrin and its automatic dependencies"
  in_root $apt purge valdrin >/tmp/try-deb-purge.log 2>&1
  in_root $apt autoremove --purge >>/tmp/try-deb-purge.log 2>&1
fi
rm -f "$ROOT"/tmp/valdrin_*.deb
cp "$deb" "$ROOT/tmp/$debname"
echo "== apt-get update && apt-get install $recommends ./$debname man-db"
in_root $apt update >/tmp/try-deb-install.log 2>&1 || { cat /tmp/try-deb-install.log >&2; exit 2; }
if ! in_root $apt install $recommends "/tmp/$debname" man-db >>/tmp/try-deb-install.log 2>&1; then
  grep -E '^(E:|W:| )|Depends:|unmet|broken' /tmp/try-deb-install.log >&2
  echo "apt could not install $debname (log: /tmp/try-deb-install.log)" >&2
  exit 1
fi
grep -E '^[0-9]+ upgraded|^After this operation' /tmp/try-deb-install.log || true
grep -E '^(E|W): ' /tmp/try-deb-install.log || echo "apt: no errors or warnings"

# 3. The checks, inside the chroot.
cat >"$ROOT/tmp/try-deb-checks.sh" <<'EOF'
#!/bin/sh
failed=""
fail() { failed="$failed
  $*"; echo "FAIL: $*"; }
version=$(dpkg-query -W -f '${Version}' valdrin | sed 's/-[^-]*$//')
dpkg-query -W -f 'package: ${Package} ${Version}, Installed-Size: ${Installed-Size} KiB\nDepends: ${Depends}\n' valdrin

echo "== valdrin-cli --version"
out=$(valdrin-cli --version 2>&1); rc=$?
echo "$out"; echo "exit status $rc"
[ $rc -eq 0 ] && [ "$out" = "valdrin-cli $version" ] || fail "valdrin-cli --version (status $rc: $out)"

echo "== valdrin-cli --d 500 --le 4.5 --n 5000 --m 1000"
valdrin-cli --d 500 --le 4.5 --n 5000 --m 1000; rc=$?
echo "exit status $rc"
[ $rc -eq 0 ] || fail "valdrin-cli --d 500 --le 4.5 --n 5000 --m 1000 (status $rc)"

echo "== valdrin-cli --title KZ1 --report /tmp/KZ1.pdf (the PDF maker, no display)"
rm -f /tmp/KZ1.pdf
valdrin-cli --title KZ1 --report /tmp/KZ1.pdf >/dev/null; rc=$?
echo "exit status $rc"
[ $rc -eq 0 ] && [ -s /tmp/KZ1.pdf ] && head -c 5 /tmp/KZ1.pdf | grep -q '%PDF-' || fail "valdrin-cli --report KZ1.pdf (status $rc)"

echo "== valdrin --version (no DISPLAY, no QT_QPA_PLATFORM)"
out=$(timeout 10 valdrin --version 2>&1); rc=$?
echo "$out"; echo "exit status $rc"
[ $rc -eq 0 ] && [ "$out" = "valdrin $version" ] || fail "valdrin --version (status $rc: $out)"

echo "== XDG_RUNTIME_DIR=/tmp/xdg QT_QPA_PLATFORM=offscreen timeout 5 valdrin (stderr follows)"
mkdir -p -m 700 /tmp/xdg
err=$(XDG_RUNTIME_DIR=/tmp/xdg QT_QPA_PLATFORM=offscreen timeout 5 valdrin 2>&1 >/dev/null); rc=$?
echo "${err:-(no stderr)}"; echo "exit status $rc (124: still running when the timeout ended it)"
[ $rc -eq 124 ] || fail "valdrin offscreen ended by itself (status $rc)"
echo "$err" | grep -qiE 'plugin|cannot open shared|error while loading|not found|could not' &&
  fail "valdrin offscreen: $err"

echo "== man -P cat valdrin-cli | head"
page=$(MANWIDTH=80 man -P cat valdrin-cli 2>&1); rc=$?
echo "$page" | head -12
[ $rc -eq 0 ] && echo "$page" | grep -q '^NAME' || fail "man valdrin-cli (status $rc)"
MANWIDTH=80 man -P cat valdrin 2>&1 | grep -q '^NAME' || fail "man valdrin"
# Options the man page documents should be accepted by the program.
if echo "$page" | grep -q -- '--version' && ! valdrin-cli --version >/dev/null 2>&1; then
  fail "valdrin-cli.1 documents --version, the installed valdrin-cli rejects it"
fi

echo "== desktop entry and icon"
desktop=$(ls /usr/share/applications/*.desktop 2>/dev/null | head -1)
if [ -z "$desktop" ]; then
  fail "no desktop file in /usr/share/applications"
else
  echo "$desktop"
  icon=$(sed -n 's/^Icon=//p' "$desktop"); exe=$(sed -n 's/^Exec=//p' "$desktop" | cut -d' ' -f1)
  icons=$(find /usr/share/icons/hicolor -name "$icon.png" -o -name "$icon.svg" | sort)
  echo "Icon=$icon:"; echo "${icons:-  (none)}" | sed 's/^/  /'
  [ -n "$icons" ] || fail "Icon=$icon names no installed hicolor icon"
  echo "Exec=$exe -> $(command -v "$exe" || echo 'not found')"
  command -v "$exe" >/dev/null || fail "Exec=$exe not on PATH"
fi
ls /usr/share/metainfo/*.xml 2>/dev/null || fail "no AppStream metainfo"

echo "== ldd /usr/bin/valdrin /usr/bin/valdrin-cli"
missing=$(ldd /usr/bin/valdrin /usr/bin/valdrin-cli 2>&1 | grep 'not found')
echo "${missing:-no library \"not found\"}"
[ -z "$missing" ] || fail "ldd: $missing"

echo "== dpkg -L valdrin (files)"
dpkg -L valdrin | while read -r f; do [ -d "$f" ] || echo "$f"; done

echo "== summary"
if [ -n "$failed" ]; then echo "FAILED:$failed"; exit 1; fi
echo "all checks passed"
EOF
chmod 755 "$ROOT/tmp/try-deb-checks.sh"
status=0
in_root /tmp/try-deb-checks.sh || status=1

# 4. Nothing stays mounted (also done by the EXIT trap).
unmount_all
if awk -v r="$ROOT" 'index($2, r "/") == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
  echo "still mounted below $ROOT" >&2; status=2
fi
exit $status
