#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without a single remark.
#   desktop_entry_test.sh FILE
set -uo pipefail
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is not installed"; exit 77; }
remarks=$(desktop-file-validate "$1" 2>&1)
status=$?
[ $status = 0 ] && [ -z "$remarks" ] || { echo "FAIL: $1 (exit $status):"$'\n'"$remarks" >&2; exit 1; }
