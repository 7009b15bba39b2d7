#!/usr/bin/env bash
# Makes the pictures in this folder with the game itself, under a virtual 1280x720 display:
#   docs/screenshots/take.sh [BUILD]     (BUILD defaults to build/, made by scripts/build.sh)
# The sheets of the six vehicles need ImageMagick's montage (scripts/install-deps.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source docs/screenshots/photograph.sh

# take NAME [OPTIONS...]: photographs the script on standard input at 1280x720 as NAME.png in this folder (or
# in $shots); the options go to the game.
take() {
    local name=$1
    shift
    photograph "$name" 1280x720 "${shots:-docs/screenshots}" "$@"
}

# start_server: a parking-server of its own on a free loopback port; its address in $server_address.
start_server() {
    "$build/server/parking-server" --db "$work/server.db" --port 0 > "$work/server.out" 2> "$work/server.log" &
    server_pid=$!
    trap 'kill "$server_pid" 2> /dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 100); do
        server_address=$(sed -n 's/^parking-server listening on //p' "$work/server.out")
        [ -n "$server_address" ] && return
        sleep 0.1
    done
    echo "parking-server did not start: $(cat "$work/server.log")" >&2
    exit 1
}

# sheet NAME: the frames taken into $work/frames laid out three by two as NAME.png.
sheet() {
    montage "$work"/frames/*.png -tile 3x2 -geometry 640x360+4+4 -background '#20242c' "docs/screenshots/$1.png"
    rm -rf "$work/frames"
}

# level_start SCENE LEVEL CAR: a normal-mode level at the highest quality, its intro over and the engine started.
level_start() {
    printf 'scene 0\ncall SoundManager.SetQualityLevel 5\npref set int Mode 1\npref set int LevelID %s\n' "$2"
    printf 'pref set int CarID %s\nscene %s\nseconds 8\ncall LevelManager.startEngineButton\n' "$3" "$1"
}

# menu_start: the menu with the first start's questions answered no.
menu_start() {
    printf 'scene 0\nframes 5\nclick ConsentNoButton\nclick SplashNoButton\n'
}

# ads_agreed: the menu once the server has answered and the ads are agreed to.
ads_agreed() {
    printf 'scene 0\nseconds 3\nrequests\nclick ConsentYesButton\nseconds 1\nrequests\n'
}

{ level_start 1 3 0; printf 'call LevelManager.SeatBeltButton\nkey down up\nseconds 3\n'; } | take city-street

{ level_start 2 23 0; printf 'key down up\nseconds 2\n'; } | take evening-lot

{ menu_start; printf 'click PlayButton\nseconds 2\n'; } | take choose-vehicle

{ level_start 4 3 0; printf 'key down up\nseconds 3\n'; } | take snowy-night

{ level_start 6 25 0; printf 'key down up\nseconds 2\n'; } | take harbour-night

# The six vehicles as the vehicle list shows them, then each driving its first metres of a level.
mkdir -p "$work/frames"
for car in 0 1 2 3 4 5; do
    {
        menu_start
        echo "click PlayButton"
        echo "seconds 1"
        for ((i = 0; i < car; i++)); do
            echo "click NextCarButton"
            echo "seconds 0.3"
        done
        echo "seconds 1.5"
    } | shots="$work/frames" take "list-$car"
done
sheet vehicles-list
mkdir -p "$work/frames"
for car in 0 1 2 3 4 5; do
    { level_start 1 3 $car; printf 'call LevelManager.SeatBeltButton\nkey down up\nseconds 3\n'; } |
        shots="$work/frames" take "drive-$car"
done
sheet vehicles-driving

{ menu_start; printf 'click GarageButton\nseconds 2\n'; } | take garage

# Parking in a lot: the bay lines turn yellow while the car is partly in, green once it is wholly in and settling.
for shot in "parking-partly-in 20" "parking-settling 21.7"; do
    set -- $shot
    { level_start 1 3 0; printf 'call LevelManager.SeatBeltButton\nautopilot %s\n' "$2"; } | take "$1"
done

take level-complete <<'SCRIPT'
pref set int Mode 1
pref set int LevelID 0
pref set int CarID 0
scene 1
seconds 8
call LevelManager.startEngineButton
call LevelManager.SeatBeltButton
autopilot
seconds 1
SCRIPT

# The exit prompt showing a promotion picture downloaded from the game's own server. Once the ads are agreed
# to, pressing exit first shows an interstitial over the prompt; its close button comes after 2 s. The server
# shows an ad to one device at most every 90 s unless told, and the main menu may have had one already.
start_server
"$build/server/parking-server" ads cap 0 --db "$work/server.db" > /dev/null
{ ads_agreed; printf 'click ExitButton\nseconds 2.5\nclick AdCloseButton\nseconds 1\n'; } |
    take exit-promotion --server "$server_address"

# A full-screen interstitial from the server's ad service, its close button shown, and a rewarded video with
# its countdown and skip button.
{ ads_agreed; printf 'call FacebookAdManagerInt.ShowInterstitial\nseconds 2.5\n'; } |
    take ad-interstitial --server "$server_address"
{ ads_agreed; printf 'call UnityVideoAds.ShowRewardedVideo\nseconds 6\n'; } |
    take ad-rewarded --server "$server_address"
