#!/usr/bin/env bash
# Installs the build to a prefix, moves the prefix, and plays level 0 from there with the autopilot; then shows
# the installed game reads the moved data folder and says clearly where it looked when there is none.
#   install_test.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1 build=$2 version=$3
source "$(dirname "$0")/play_level.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cmake" --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved
data=$prefix/share/parking-game

for file in bin/parking share/parking-game/levels/levels.json share/parking-game/levels/tracks.json \
    share/parking-game/levels/scenery.json share/applications/parking-game.desktop \
    share/icons/hicolor/48x48/apps/parking-game.png share/icons/hicolor/256x256/apps/parking-game.png; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
for program in parking parking-server; do
    [ -x "$prefix/bin/$program" ] || continue
    [ "$("$prefix/bin/$program" --version)" = "$program $version" ] || fail "$program --version"
done

unset PARKING_ASSETS
played=$(play_level "$prefix/bin/parking" "$scratch/save")
expect_text "moved install" "autopilot parked" "$played"
if grep -q "Level data:" <<<"$played"; then fail "the level files did not load:"$'\n'"$played"; fi

# A damaged level file in the moved prefix is reported by its path there: that is the folder the game reads.
cp "$data/levels/levels.json" "$scratch/levels.json"
echo '{' >"$data/levels/levels.json"
expect_text "damaged data" "Level data: $data/levels/levels.json" "$(play_level "$prefix/bin/parking" "$scratch/save")"
cp "$scratch/levels.json" "$data/levels/levels.json"

# Without the data folder beside it the game names where it looked, and PARKING_ASSETS can point elsewhere.
mv "$data" "$scratch/elsewhere"
cases=(
    # PARKING_ASSETS | exit code | text in the output
    "|1|no game data (a folder holding levels/): looked in $data (beside the program); PARKING_ASSETS is not set"
    "$scratch/nowhere|1|looked in $data (beside the program) and in $scratch/nowhere (PARKING_ASSETS)"
    "$scratch/elsewhere|0|autopilot parked"
)
for case in "${cases[@]}"; do
    IFS='|' read -r assets code text <<<"$case"
    set +e
    output=$(PARKING_ASSETS=$assets play_level "$prefix/bin/parking" "$scratch/save")
    status=$?
    set -e
    [ "$status" = "$code" ] || fail "PARKING_ASSETS='$assets': exit $status, not $code:"$'\n'"$output"
    expect_text "PARKING_ASSETS='$assets'" "$text" "$output"
done
echo "installed, moved and played from $prefix"
