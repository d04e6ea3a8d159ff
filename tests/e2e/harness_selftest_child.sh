#!/usr/bin/env bash
# Run by harness_selftest.sh: starts the display and the stand-in window, writes its work
# folder and the process ids to <report>, then fails ("fail") or waits to be killed
# ("killed").
source "$(dirname "$0")/e2e_lib.sh"
mode=$1
report=$2

e2e_init "harness_selftest_child_$mode"
e2e_start_display
e2e_install_app "$E2E_SELFTEST_WINDOW"
e2e_start_app
e2e_wait_window "^Fenêtre témoin du banc d'essai\$"
echo "$E2E_WORK $E2E_XVFB_PID $E2E_WM_PID $E2E_APP_PID" >"$report.part"
mv "$report.part" "$report"
if [ "$mode" = fail ]; then
    e2e_fail "deliberate failure"
fi
while :; do sleep 1; done
