#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Ternio developers
# Installs the build tree into a scratch DESTDIR and checks it as a desktop would, then builds
# the Debian package and checks its contents and control fields.
# Usage: check-install.sh <build folder> <application id> <version> <icon size>...
# The environment gives what the build was configured with: TERNIO_HOMEPAGE_URL and
# TERNIO_SCREENSHOT_URL (empty when none) and TERNIO_MAINTAINER.
set -euo pipefail
build=$(cd "$1" && pwd)
app_id=$2
version=$3
shift 3
icon_sizes=("$@")
homepage=${TERNIO_HOMEPAGE_URL-}
screenshots=${TERNIO_SCREENSHOT_URL-}
maintainer=${TERNIO_MAINTAINER:?the test is given the configured maintainer}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Each checking tool must be there: a missing one is a set-up fault, not a fault of the file.
for tool in desktop-file-validate appstreamcli identify dpkg-deb lintian cpack; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (tools/install-deps test installs it)"
done

echo "== install into a DESTDIR"
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$work/root/usr"

echo "== desktop entry"
desktop=$usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Categories=Game;BoardGame;' "$desktop" || fail "the entry is not in Game and BoardGame"
grep -qx "Icon=$app_id" "$desktop" || fail "the entry names another icon"
grep -qx 'StartupNotify=true' "$desktop" || fail "the entry asks for no launch feedback"
[ -x "$usr/games/$(sed -n 's/^Exec=//p' "$desktop")" ] || fail "Exec does not name the installed game"

echo "== AppStream metadata"
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
# Addresses only as configured: without one, no link and no screenshot at all.
if [ -n "$homepage" ]; then
    grep -qF "<url type=\"homepage\">$homepage</url>" "$metainfo" || fail "no home page $homepage"
fi
if [ -n "$screenshots" ]; then
    for screenshot in won-game.png welcome-window.png; do
        grep -qF "<image>$screenshots/$screenshot</image>" "$metainfo" || fail "no screenshot $screenshot"
    done
else
    ! grep -q '<screenshots>' "$metainfo" || fail "screenshots without a configured address"
fi
[ -n "$homepage$screenshots" ] || ! grep -q '://' "$metainfo" ||
    fail "the metadata names an address, but none was configured"
for wanted in '<keyword>noughts</keyword>' '<keyword xml:lang="de">' '<lang>en</lang>' \
    '<lang>pt_BR</lang>' '<p xml:lang="fr">'; do
    grep -qF "$wanted" "$metainfo" || fail "the metadata lacks $wanted"
done
# No grep -q after a pipe: it stops reading at the first match, and under pipefail the writer's
# broken pipe would fail a good file.
sed -n '/<release /,/<\/release>/p' "$metainfo" | grep '<description>' >/dev/null ||
    fail "the release has no notes"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
grep -q '<summary xml:lang="de">' "$metainfo" || fail "the metadata is not translated"
grep -q '^Comment\[de\]=' "$desktop" || fail "the desktop entry is not translated"

echo "== icons in the hicolor theme"
for size in "${icon_sizes[@]}"; do
    icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || fail "missing $icon"
    case "$(identify -format '%w %h %A' "$icon")" in
        "$size $size True" | "$size $size Blend") ;;
        *) fail "$icon is not $size by $size with transparency" ;;
    esac
done
svg=$usr/share/icons/hicolor/scalable/apps/$app_id.svg
grep -q '<svg .*viewBox="0 0 32 32"' "$svg" || fail "no scalable icon"
[ "$(grep -c "<polygon " "$svg")" = 4 ] || fail "the scalable icon is not the cross and its shadow"
grep -q "<rect .*fill=\"#808080\"" "$svg" || fail "the scalable icon has no tile"
# The symbolic icon, which top bars recolour: the cross alone, in one colour.
symbolic=$usr/share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg
grep -q '<svg .*viewBox="0 0 32 32"' "$symbolic" || fail "no symbolic icon"
[ "$(grep -c "<polygon " "$symbolic")" = 2 ] || fail "the symbolic icon is not the cross alone"
[ "$(grep -o 'fill="[^"]*"' "$symbolic" | sort -u | wc -l)" = 1 ] ||
    fail "the symbolic icon has more than one colour"

echo "== manual page and documents"
gzip -t "$usr/share/man/man6/ternio.6.gz" || fail "broken manual page"
zcat "$usr/share/man/man6/ternio.6.gz" | grep "^\.TH TERNIO 6 .*\"Ternio $version\"" >/dev/null ||
    fail "not a section 6 page of version $version"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names another release"
zcat "$usr/share/doc/ternio/changelog.gz" | sed -n 1p | grep "^ternio ($version)" >/dev/null ||
    fail "the changelog does not start with version $version"
grep -q '^License: Expat' "$usr/share/doc/ternio/copyright" || fail "no licence in copyright"
if [ -n "$homepage" ]; then
    grep -qxF "Source: $homepage" "$usr/share/doc/ternio/copyright" || fail "copyright lacks Source"
else
    ! grep -q '^Source:' "$usr/share/doc/ternio/copyright" || fail "a Source without an address"
fi

echo "== Debian package"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/ternio_*.deb)
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ternio ] || fail "package name"
[ "$(field Section)" = games ] || fail "section"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version)"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer $(field Maintainer)"
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage \"$(field Homepage)\", configured \"$homepage\""
depends=$(field Depends)
for wanted in fonts-comic-neue fonts-lato 'libqt6widgets6 (>=' 'libc6 (>='; do
    [[ "$depends" == *"$wanted"* ]] || fail "Depends lacks $wanted: $depends"
done
[[ ", $(field Recommends), " == *", qt6-wayland, "* ]] ||
    fail "Recommends lacks qt6-wayland: $(field Recommends)"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/games/ternio ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/$app_id.png \
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg \
    ./usr/share/icons/hicolor/symbolic/apps/$app_id-symbolic.svg ./usr/share/man/man6/ternio.6.gz \
    ./usr/share/doc/ternio/copyright; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done
findings=$(lintian --fail-on error,warning "$deb" 2>&1) || {
    echo "$findings" >&2
    fail "lintian reports errors or warnings"
}
echo "$findings" | grep -v 'running with root privileges' || true
echo "install tree and package are fine"
