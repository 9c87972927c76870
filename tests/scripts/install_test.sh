#!/usr/bin/env bash
# `cmake --install` of the build into a scratch root: the programs, their modules, the menu
# entry, the icons, the metadata, the manual pages and the completion land where a desktop
# looks for them; the desktop entry and the metadata validate; and the installed programs
# find their modules and answer --version.
#   tests/scripts/install_test.sh BUILD_DIR MULTIARCH
set -euo pipefail
build=$1
multiarch=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=1
}

id=com.daskor.Melvore
expected=(
  bin/melvore bin/melvore-cli
  lib/$multiarch/melvore/libmelvore_sound_devices.so
  lib/$multiarch/melvore/libmelvore_network.so
  lib/$multiarch/melvore/libmelvore_cli_drawing.so
  share/applications/$id.desktop
  share/icons/hicolor/scalable/apps/$id.svg
  share/metainfo/$id.metainfo.xml
  share/man/man1/melvore.1.gz share/man/man1/melvore-cli.1.gz
  share/bash-completion/completions/melvore-cli
  share/doc/melvore/copyright share/doc/melvore/changelog.gz
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for file in "${expected[@]}"; do
  [ -f "$usr/$file" ] || fail "$file is not installed"
done
# Nothing else: a stray file would be left behind by every package of it.
unexpected=$(cd "$usr" && find . -type f | cut -c3- | sort |
  comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$unexpected" ] || fail "installed beyond the list: $unexpected"

# Each PNG is drawn at its own size.
for size in 16 256; do
  dimensions=$(file -b "$usr/share/icons/hicolor/${size}x$size/apps/$id.png")
  [[ $dimensions == *"$size x $size"* ]] || fail "the ${size}px icon is $dimensions"
done
# Modules are opened, not run.
for module in "$usr/lib/$multiarch/melvore/"*.so; do
  [ ! -x "$module" ] || fail "$module is executable"
done

desktop-file-validate "$usr/share/applications/$id.desktop" || fail "the desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$root/as" ||
  fail "the metadata: $(cat "$root/as")"

# The installed programs: --version, and a drawing command, which needs its module found
# under lib/.
[ "$("$usr/bin/melvore-cli" --version | head -1)" = "melvore-cli 1.40" ] ||
  fail "melvore-cli --version"
[ "$("$usr/bin/melvore" --version | head -1)" = "melvore 1.40" ] || fail "melvore --version"
env -u MELVORE_MODULE_DIR "$usr/bin/melvore-cli" render --chord C 0 -o "$root/c.svg" ||
  fail "the installed melvore-cli does not draw"
[ -s "$root/c.svg" ] || fail "the installed melvore-cli drew nothing"
exit "$failures"
