#!/usr/bin/env bash
# The installed server unit passes systemd-analyze verify without a remark, and its command line, run as the
# service would run it, serves on loopback from the data folder it names.
#   service_unit_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2
source "$(dirname "$0")/play_level.sh"
command -v systemd-analyze >/dev/null || { echo "systemd-analyze is not installed"; exit 77; }
scratch=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

"$cmake" --install "$build" --prefix "$scratch/prefix" >/dev/null
unit=$scratch/prefix/lib/systemd/system/parking-server.service
[ -f "$unit" ] || fail "the unit is not installed"
remarks=$(systemd-analyze verify --man=no "$unit" 2>&1) || fail "systemd-analyze verify:"$'\n'"$remarks"
[ -z "$remarks" ] || fail "systemd-analyze verify has remarks:"$'\n'"$remarks"

exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
expect_text "ExecStart" "$scratch/prefix/bin/parking-server serve" "$exec_start"
# What systemd runs with no options set, in a scratch data folder and on a free port.
mkdir "$scratch/state"
command_line=${exec_start//\/var\/lib\/parking-game/$scratch/state}
command_line=${command_line//\$PARKING_SERVER_OPTIONS/--port 0}
# shellcheck disable=SC2086 # the unit's command line is split into words, as systemd splits it
$command_line >"$scratch/out" 2>"$scratch/err" &
server=$!
for _ in $(seq 100); do
    [ -s "$scratch/out" ] && break
    sleep 0.05
done
expect_text "the service's address" "127.0.0.1" "$(cat "$scratch/out")"
[ -f "$scratch/state/server.db" ] || fail "no database in the data folder:"$'\n'"$(cat "$scratch/err")"
