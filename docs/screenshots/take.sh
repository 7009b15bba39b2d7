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

take city-street <<'SCRIPT'
scene 0
call SoundManager.SetQualityLevel 5
pref set int Mode 1
pref set int LevelID 3
pref set int CarID 0
scene 1
seconds 8
call LevelManager.startEngineButton
call LevelManager.SeatBeltButton
key down up
seconds 3
SCRIPT

take evening-lot <<'SCRIPT'
scene 0
call SoundManager.SetQualityLevel 5
pref set int Mode 1
pref set int LevelID 23
pref set int CarID 0
scene 2
seconds 8
call LevelManager.startEngineButton
key down up
seconds 2
SCRIPT

take choose-vehicle <<'SCRIPT'
scene 0
frames 5
click ConsentNoButton
click SplashNoButton
click PlayButton
seconds 2
SCRIPT

take snowy-night <<'SCRIPT'
scene 0
call SoundManager.SetQualityLevel 5
pref set int Mode 1
pref set int LevelID 3
pref set int CarID 0
scene 4
seconds 8
call LevelManager.startEngineButton
key down up
seconds 3
SCRIPT

take harbour-night <<'SCRIPT'
scene 0
call SoundManager.SetQualityLevel 5
pref set int Mode 1
pref set int LevelID 25
pref set int CarID 0
scene 6
seconds 8
call LevelManager.startEngineButton
key down up
seconds 2
SCRIPT

# The six vehicles as the vehicle list shows them, then each driving its first metres of a level.
mkdir -p "$work/frames"
for car in 0 1 2 3 4 5; do
    {
        echo "scene 0"
        echo "frames 5"
        echo "click ConsentNoButton"
        echo "click SplashNoButton"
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
    shots="$work/frames" take "drive-$car" <<SCRIPT
scene 0
call SoundManager.SetQualityLevel 5
pref set int Mode 1
pref set int LevelID 3
pref set int CarID $car
scene 1
seconds 8
call LevelManager.startEngineButton
call LevelManager.SeatBeltButton
key down up
seconds 3
SCRIPT
done
sheet vehicles-driving

take garage <<'SCRIPT'
scene 0
frames 5
click ConsentNoButton
click SplashNoButton
click GarageButton
seconds 2
SCRIPT

# Parking in a lot: the bay lines turn yellow while the car is partly in, green once it is wholly in and settling.
for shot in "parking-partly-in 20" "parking-settling 21.7"; do
    set -- $shot
    take "$1" <<SCRIPT
scene 0
call SoundManager.SetQualityLevel 5
pref set int Mode 1
pref set int LevelID 3
pref set int CarID 0
scene 1
seconds 8
call LevelManager.startEngineButton
call LevelManager.SeatBeltButton
autopilot $2
SCRIPT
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
take exit-promotion --server "$server_address" <<'SCRIPT'
scene 0
seconds 3
requests
click ConsentYesButton
seconds 1
requests
click ExitButton
seconds 2.5
click AdCloseButton
seconds 1
SCRIPT

# A full-screen interstitial from the server's ad service, its close button shown, and a rewarded video with
# its countdown and skip button.
take ad-interstitial --server "$server_address" <<'SCRIPT'
scene 0
seconds 3
requests
click ConsentYesButton
seconds 1
requests
call FacebookAdManagerInt.ShowInterstitial
seconds 2.5
SCRIPT
take ad-rewarded --server "$server_address" <<'SCRIPT'
scene 0
seconds 3
requests
click ConsentYesButton
seconds 1
requests
call UnityVideoAds.ShowRewardedVideo
seconds 6
SCRIPT
