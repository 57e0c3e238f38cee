#!/usr/bin/env bash
# Builds the Debian package of a build with CPack and reads its control data back: its name and
# version, dependencies on the Debian runtime packages (Qt, ICU, the Amiri font), and the files a
# desktop needs. Installing it on a clean Debian is left to a manual check.
# Usage: deb_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=${1:?usage: deb_package_test.sh BUILD_DIR VERSION}
version=${2:?usage: deb_package_test.sh BUILD_DIR VERSION}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/mizwar_"$version"_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package mizwar_${version}_*.deb was made" >&2; exit 1; }

info=$(dpkg-deb --info "$deb")
depends=$(printf '%s\n' "$info" | sed -n 's/^ Depends: //p')
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libicu fonts-hosny-amiri libc6; do
    case "$depends" in
        *"$needed"*) ;;
        *) echo "the package does not depend on $needed: $depends" >&2; exit 1 ;;
    esac
done
printf '%s\n' "$info" | grep -q "^ Package: mizwar$"
printf '%s\n' "$info" | grep -q "^ Version: $version$"

contents=$(dpkg-deb --contents "$deb")
for f in ./usr/bin/mizwar ./usr/bin/mizwar-cli ./usr/share/applications/mizwar.desktop \
         ./usr/share/icons/hicolor/scalable/apps/mizwar.svg \
         ./usr/share/metainfo/org.mizwar.Mizwar.metainfo.xml ./usr/share/man/man1/mizwar-cli.1; do
    printf '%s\n' "$contents" | grep -q " $f$" ||
        { echo "the package lacks $f" >&2; exit 1; }
done
echo "package $(basename "$deb"): depends on $depends"
