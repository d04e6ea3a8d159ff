#!/usr/bin/env bash
# The harness tested on a stand-in window (e2e_selftest_window): the display, the copied
# executable finding its file beside itself, keys, clicks, pixel checks, the client size,
# the failure report with its screenshot, and the teardown after a failure and after the
# test itself is killed.
#   E2E_SCREEN, E2E_SELFTEST_WINDOW: the helper and the stand-in window's executables.
source "$(dirname "$0")/e2e_lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

e2e_init harness_selftest
: "${E2E_SELFTEST_WINDOW:?E2E_SELFTEST_WINDOW must name the stand-in window}"
background='#204080'
echo "$background" >"$E2E_WORK/couleur.txt"
title="^Fenêtre témoin du banc d'essai\$"

e2e_start_display
e2e_install_app "$E2E_SELFTEST_WINDOW" "$E2E_WORK/couleur.txt"
e2e_start_app
e2e_wait_window "$title"
window=$E2E_WINDOW
e2e_expect_client_size "$window" 650 548

# Read from beside the executable, though started from another folder.
e2e_wait_pixel "$window" 600 500 "$background"
e2e_wait_pixel "$window" 50 50 "$background"

e2e_key F1
e2e_wait_pixel "$window" 50 50 '#00ff00'
e2e_wait_pixel "$window" 99 99 '#00ff00'
e2e_wait_pixel "$window" 100 100 "$background"

e2e_click "$window" 300 200
e2e_wait_pixel "$window" 300 200 '#0000ff'
e2e_wait_pixel "$window" 290 190 '#0000ff'
e2e_wait_pixel "$window" 311 200 "$background"
e2e_screenshot after-key-and-click >/dev/null

# A wait that cannot succeed fails with what it saw and a screenshot. In a subshell, which
# ends without tearing down.
message=$( (e2e_wait_pixel "$window" 600 500 '#ff0000' 0 1) 2>&1) && e2e_fail "an impossible wait succeeded"
grep -q "pixel (600, 500) of window $window is $background after 1 s, expected #ff0000" <<<"$message" ||
    e2e_fail "unclear failure message: $message"
[ -s "$E2E_TEST_ARTIFACTS/failure.png" ] || e2e_fail "no screenshot saved on failure"
mv "$E2E_TEST_ARTIFACTS/failure.png" "$E2E_TEST_ARTIFACTS/deliberate-failure.png"

e2e_key Escape
e2e_wait_exit 0

# Teardown of a test that fails, and of one killed outright: nothing it started survives.
for mode in fail killed; do
    report="$E2E_WORK/child-$mode"
    E2E_ARTIFACTS="$E2E_TEST_ARTIFACTS" bash "$here/harness_selftest_child.sh" "$mode" "$report" \
        >"$E2E_TEST_ARTIFACTS/child-$mode.log" 2>&1 &
    child=$!
    e2e_poll "$E2E_TIMEOUT_WINDOW" "the $mode child to start its window" test -s "$report"
    if [ "$mode" = killed ]; then
        kill -KILL "$child"
    fi
    status=0
    # (braces: the shell's own "Killed" notice goes with the wait's output)
    { wait "$child" || status=$?; } 2>/dev/null
    [ "$status" -ne 0 ] || e2e_fail "the $mode child ended with status 0"
    read -r child_work pids <"$report"
    for pid in $pids; do
        e2e_poll "$E2E_TIMEOUT_STEP" "process $pid of the $mode child to end" e2e_pid_gone "$pid"
    done
    e2e_poll "$E2E_TIMEOUT_STEP" "the $mode child's folder to go" test ! -e "$child_work"
done
[ -s "$E2E_TEST_ARTIFACTS/harness_selftest_child_fail/failure.png" ] ||
    e2e_fail "the failing child saved no screenshot"
