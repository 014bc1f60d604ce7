#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Ternio developers
# What a software centre finds once its cache is refreshed: the installed metadata alone, seen
# through a private mount namespace in place of the machine's own, with a private cache
# (appstreamcli search reads only the machine's metadata folders, not a --datapath of
# metainfo files). Exits 77, which CTest reports as skipped, where the machine can make no
# such namespace: a chroot, or a container that allows neither user namespaces nor mounts.
# Usage: check-search.sh <build folder> <application id>
set -euo pipefail
build=$(cd "$1" && pwd)
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v appstreamcli >/dev/null || fail "appstreamcli is not installed (tools/install-deps test installs it)"
command -v unshare >/dev/null || fail "unshare is not installed"

# An unprivileged user maps itself to root in a user namespace of its own; where user
# namespaces are refused, root can still make a mount namespace. A chroot refuses both: user
# namespaces to anybody, and a mount namespace made private, since its / is no mount point.
namespace=()
reasons=()
for options in "--mount --map-root-user" "--mount"; do
    read -ra flags <<<"$options"
    if why=$(unshare "${flags[@]}" true 2>&1); then
        namespace=(unshare "${flags[@]}")
        break
    fi
    reasons+=("unshare $options: $why")
done
if [ ${#namespace[@]} -eq 0 ]; then
    printf 'SKIP: no private mount namespace on this machine (%s)\n' "$(IFS=';'; echo "${reasons[*]}")"
    exit 77
fi

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$work/root/usr"
cache=$work/swcache
mkdir -p "$cache" "$work/home"
search() {
    "${namespace[@]}" sh -c '
        mount --bind "$1/share/metainfo" /usr/share/metainfo &&
        mount --bind "$1/share/applications" /usr/share/applications &&
        HOME="$2" appstreamcli refresh-cache --force --cachepath "$3" >/dev/null &&
        HOME="$2" LANGUAGE="$4" appstreamcli search --cachepath "$3" "$5"' \
        sh "$usr" "$work/home" "$cache" "$@"
}
for words in "C noughts" "C crosses" "de Brettspiel"; do
    read -r language word <<<"$words"
    found=$(search "$language" "$word" 2>&1) || true
    grep -qF ": $app_id [desktop-application]" <<<"$found" || fail "appstreamcli search $word ($language) finds nothing: $found"
done
echo "a software centre finds the game by its words (through ${namespace[*]})"
