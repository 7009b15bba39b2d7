#!/usr/bin/env bash
# Builds the Debian package, checks its files and that its dependencies name the package of every library its
# programs load, then unpacks it into a scratch root and plays level 0 from there.
#   package_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2
source "$(dirname "$0")/play_level.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack:"$'\n'"$(cat "$scratch/cpack.log")"
debs=("$scratch"/out/parking-game_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no single parking-game_*.deb in: $(ls "$scratch/out")"
deb=${debs[0]}

listing=$(dpkg-deb -c "$deb")
expected=(./usr/bin/parking ./usr/share/parking-game/levels/levels.json ./usr/share/parking-game/levels/tracks.json
    ./usr/share/parking-game/levels/scenery.json ./usr/share/applications/parking-game.desktop)
for size in 16 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/parking-game.png"); done
if grep -q '\./usr/bin/parking-server$' <<<"$listing"; then
    expected+=(./usr/lib/systemd/system/parking-server.service)
fi
for file in "${expected[@]}"; do
    grep -qE " ${file//./\\.}\$" <<<"$listing" || fail "$file is not in the package:"$'\n'"$listing"
done
if grep -qE ' \./(etc|var|usr/local)/' <<<"$listing"; then fail "files outside /usr:"$'\n'"$listing"; fi
[ "$(dpkg-deb -f "$deb" Package)" = parking-game ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
# The service ships switched off: nothing in the package enables or starts it.
dpkg-deb -e "$deb" "$scratch/control"
if grep -lsE 'systemctl|deb-systemd' "$scratch/control"/*; then fail "an install script touches the service"; fi
depends=$(dpkg-deb -f "$deb" Depends)
declared=" $(sed -E 's/\([^)]*\)//g; s/[,|]/ /g' <<<"$depends" | tr -s ' ') "
[[ $declared == *" fonts-dejavu-core "* ]] || fail "the font is not a dependency: $depends"
# Every library a program links belongs to a declared package (dpkg -S knows the merged /usr under either name).
owner_of() {
    local owner
    owner=$(dpkg -S "$1" 2>/dev/null || dpkg -S "$(realpath "$1")" 2>/dev/null || dpkg -S "${1#/usr}" 2>/dev/null) ||
        return 1
    echo "${owner%%:*}"
}
for program in "$root"/usr/bin/*; do
    paths=$(ldd "$program")
    for name in $(readelf -d "$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p'); do
        library=$(awk -v name="$name" '$1 == name && $2 == "=>" { print $3 }' <<<"$paths")
        owner=$(owner_of "$library") || fail "no package holds $name (${program##*/})"
        [[ $declared == *" $owner "* ]] || fail "${program##*/} links $library from $owner, not in: $depends"
    done
done
# SDL opens the GL library itself when the window starts.
gl=$(dpkg -S '*/libGL.so.1' | head -1)
[[ $declared == *" ${gl%%:*} "* ]] || fail "the GL library's package (${gl%%:*}) is not in: $depends"

played=$(play_level "$root/usr/bin/parking" "$scratch/save")
expect_text "unpacked package" "autopilot parked" "$played"
echo "$(basename "$deb"): Depends: $depends"
