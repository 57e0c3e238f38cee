#!/usr/bin/env bash
# Installs a build into a fresh folder and checks what a desktop needs of it: both programs, the
# menu entry, the icon, the metainfo, the bash completion and the manual page, with the menu entry
# and the metainfo checked by their own validators.
# Usage: installed_files_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: installed_files_test.sh BUILD_DIR}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage" >/dev/null

status=0
for f in bin/mizwar bin/mizwar-cli \
         share/applications/mizwar.desktop \
         share/icons/hicolor/scalable/apps/mizwar.svg \
         share/icons/hicolor/256x256/apps/mizwar.png \
         share/metainfo/org.mizwar.Mizwar.metainfo.xml \
         share/bash-completion/completions/mizwar-cli \
         share/man/man1/mizwar-cli.1 \
         share/doc/mizwar/README.md; do
    if [ ! -s "$stage/$f" ]; then
        echo "not installed: $f" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] || exit 1

desktop-file-validate "$stage/share/applications/mizwar.desktop"
appstreamcli validate --no-net "$stage/share/metainfo/org.mizwar.Mizwar.metainfo.xml" >/dev/null

# The entry starts the installed program by the name bin/ gives it, with the installed icon.
grep -qx 'Exec=mizwar' "$stage/share/applications/mizwar.desktop"
grep -qx 'Icon=mizwar' "$stage/share/applications/mizwar.desktop"
# The PNG is the 256-pixel size its folder names.
file "$stage/share/icons/hicolor/256x256/apps/mizwar.png" | grep -q 'PNG image data, 256 x 256'
# The manual page is made from the program's help: it names the commands.
grep -q '^\.TH MIZWAR-CLI "1"' "$stage/share/man/man1/mizwar-cli.1"
for command in search count roots; do
    grep -q "$command" "$stage/share/man/man1/mizwar-cli.1" ||
        { echo "the manual page does not name the command $command" >&2; exit 1; }
done
echo "installed files: complete and valid"
