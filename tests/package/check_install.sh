#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR under /usr and checks what a desktop and a
# user find there: the tree, the menu entry, the AppStream data, the manual pages and
# both programs' --version.
#   check_install.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"; version="$2"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
id=org.valdrin.Valdrin

fail() { echo "FAIL: $*" >&2; exit 1; }

expected=(
  bin/valdrin
  bin/valdrin-cli
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/valdrin.1.gz
  share/man/man1/valdrin-cli.1.gz
  share/doc/valdrin/copyright
  share/doc/valdrin/changelog.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=(share/icons/hicolor/${size}x${size}/apps/$id.png)
done
# valdrin-cli's PDF maker, in the library folder of this configuration.
module=$(cd "$usr" && find lib* -path '*/valdrin/valdrin-report-pdf.so' 2>/dev/null | head -n 1)
[ -n "$module" ] || fail "missing the PDF maker valdrin/valdrin-report-pdf.so"
expected+=("$module")
# valdrin's window extras, beside it: valdrin looks for them there as valdrin-cli does.
extras="$(dirname "$module")/valdrin-window-extras.so"
expected+=("$extras")
for f in "${expected[@]}"; do
  [ -s "$usr/$f" ] || fail "missing $f"
done
# Nothing else is installed.
actual=$(cd "$usr" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "unexpected files: $(comm -23 <(echo "$actual") <(echo "$wanted") | tr '\n' ' ')"

for size in 16 48 256; do
  file "$usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
    fail "icon $size is not a ${size}x${size} PNG"
done

desktop-file-validate "$usr/share/applications/$id.desktop"
grep -qx "Exec=valdrin" "$usr/share/applications/$id.desktop" || fail "desktop entry does not start valdrin"
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || fail "desktop entry names another icon"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >/dev/null
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" || fail "metainfo without release $version"

[ "$("$usr/bin/valdrin-cli" --version)" = "valdrin-cli $version" ] || fail "valdrin-cli --version"
# The installed valdrin-cli finds its PDF maker.
"$usr/bin/valdrin-cli" --report "$root/report.pdf" >/dev/null || fail "the installed valdrin-cli writes no PDF"
report_text=$(pdftotext "$root/report.pdf" -)
grep -q "钢管混凝土单肢柱壁厚计算书" <<<"$report_text" || fail "the installed valdrin-cli's PDF lacks its title"
# valdrin starts without Qt Print Support and Qt Network; its extras bring them, and
# everything they need is installed.
if readelf -d "$usr/bin/valdrin" | grep NEEDED | grep -qE "libQt6(PrintSupport|Network)"; then
  fail "valdrin links Qt Print Support or Qt Network itself"
fi
missing=$(ldd "$usr/$extras" | grep "not found" || true)
[ -z "$missing" ] || fail "the window extras miss a library: $missing"
nm -D --defined-only "$usr/$extras" | grep -qw valdrin_window_extras || fail "the window extras have no entry point"
# --version answers before any window or display is needed.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none "$usr/bin/valdrin" --version)" = "valdrin $version" ] ||
  fail "valdrin --version"

# The manual pages render without warnings, and every option of --help is in the page.
for page in valdrin valdrin-cli; do
  warnings=$(MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
cli_page=$(MANWIDTH=200 man -l "$usr/share/man/man1/valdrin-cli.1.gz" 2>/dev/null)
for option in $("$usr/bin/valdrin-cli" --help | grep -oE '(^|[ ,])--?[a-z][a-z0-9-]*' | tr -d ' ,' | sort -u); do
  grep -qe "$option" <<<"$cli_page" || fail "valdrin-cli.1 lacks $option"
done
app_page=$(MANWIDTH=200 man -l "$usr/share/man/man1/valdrin.1.gz" 2>/dev/null)
for option in $("$usr/bin/valdrin" --help | grep -oE '(^|[ ,])--?[a-z][a-z0-9-]*' | tr -d ' ,' | sort -u); do
  grep -qe "$option" <<<"$app_page" || fail "valdrin.1 lacks $option"
done
echo "installed tree OK"
