#!/usr/bin/env bash
# Builds the Debian package from the build tree into a scratch folder and checks its
# control data, its contents and (where lintian is installed) its lintian report.
#   check_deb.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"; version="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
deb="$out/valdrin_${version}_amd64.deb"
[ -f "$deb" ] || fail "no package $deb"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = valdrin ] || fail "package name"
[ "$(field Section)" = science ] || fail "section"
field Depends | grep -q "fonts-noto-cjk" || fail "no dependency on fonts-noto-cjk"
field Depends | grep -q "fonts-dejavu-core" || fail "no dependency on fonts-dejavu-core (the report's Latin face)"
field Depends | grep -q "qt6-translations-l10n" || fail "no dependency on qt6-translations-l10n (Qt's own texts in Chinese)"
field Depends | grep -q "libqt6widgets6" || fail "shared-library dependencies missing"
field Depends | grep -q "libqt6printsupport6" || fail "no dependency on the window extras' libraries"
[ "$(field Description | wc -l)" -gt 5 ] || fail "no long description"

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for f in ./usr/bin/valdrin ./usr/bin/valdrin-cli ./usr/share/applications/org.valdrin.Valdrin.desktop \
         ./usr/share/metainfo/org.valdrin.Valdrin.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.valdrin.Valdrin.svg \
         ./usr/share/icons/hicolor/48x48/apps/org.valdrin.Valdrin.png \
         ./usr/share/man/man1/valdrin-cli.1.gz ./usr/share/man/man1/valdrin.1.gz \
         ./usr/share/doc/valdrin/copyright ./usr/share/doc/valdrin/changelog.gz; do
  grep -qx "$f" <<<"$contents" || fail "package lacks $f"
done
grep -q '^\./usr/lib/.*valdrin/valdrin-report-pdf\.so$' <<<"$contents" || fail "package lacks the PDF maker"
grep -q '^\./usr/lib/.*valdrin/valdrin-window-extras\.so$' <<<"$contents" || fail "package lacks the window extras"

# Stripped binaries.
dpkg-deb -x "$deb" "$out/tree"
for exe in valdrin valdrin-cli; do
  file "$out/tree/usr/bin/$exe" | grep -q ", stripped" || fail "$exe is not stripped"
done
for module in valdrin-report-pdf.so valdrin-window-extras.so; do
  file "$(find "$out/tree/usr/lib" -name $module)" | grep -q ", stripped" || fail "$module is not stripped"
done

if command -v lintian >/dev/null; then
  report=$(lintian --allow-root --fail-on error,warning "$deb") || fail "lintian: $report"
  echo "lintian: ${report:-clean}"
fi
echo "package OK"
