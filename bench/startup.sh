#!/usr/bin/env bash
# Start-up time: from the start of the process to its first painted main window, Locatrix
# with its default data files against a minimal Qt 6 Widgets window of the same size
# (bench/minimal_window.cpp), both started the same way on one private X server with a
# window manager, in turns, in the same run. Prints each one's figures and the ratio of
# the medians (target: Locatrix within 1.3 times the minimal window). A second reference,
# the minimal window with one line of text, shows how much of the difference is the font
# system's start-up, which any window with text pays.
#
#   bench/startup.sh [build folder] [runs]        default: build, 20 runs of each
#
# Each run: bench/startup_probe starts the program from a folder of its own, waits until
# the program's window shows a known colour at a known pixel (Locatrix: its unlit north
# lamp, the minimal window: its fill), prints the time and ends the program. One run of
# each before the measured ones warms the file and font caches.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-20}

export E2E_SCREEN=$build/tests/e2e/e2e_screen
export E2E_ARTIFACTS=$build/bench/artifacts
# The end-to-end harness gives the private X server, the window manager and the program
# folder, and stops them all at exit.
source "$here/../tests/e2e/e2e_lib.sh"

probe=$build/bench/startup_probe
for tool in "$probe" "$build/bench/minimal_window" "$build/bin/Locatrix" "$E2E_SCREEN"; do
    [ -x "$tool" ] || { echo "startup.sh: $tool is missing; build first" >&2; exit 1; }
done

e2e_init startup
e2e_start_display
e2e_install_app "$build/bench/minimal_window"
e2e_install_app "$build/bin/Locatrix" "$here/../data/lcxRA.txt" "$here/../data/locatrix.ini"
program_dir=$E2E_APP_DIR
mkdir -p "$E2E_WORK/elsewhere"

programs=(minimal minimal_text Locatrix)

# measure <program>: one start-up, in milliseconds.
measure() {
    local command
    case $1 in
        Locatrix) command=(100 520 '#7f7f00' 2 10000 "$program_dir/Locatrix") ;;
        minimal) command=(100 520 '#204060' 2 10000 "$program_dir/minimal_window") ;;
        minimal_text) command=(100 520 '#204060' 2 10000 "$program_dir/minimal_window" --text) ;;
    esac
    (cd "$E2E_WORK/elsewhere" && "$probe" "${command[@]}") || e2e_fail "no painted window from $1"
}

for name in "${programs[@]}"; do
    measure "$name" >/dev/null
    : >"$E2E_WORK/$name.ms"
done
for ((run = 0; run < runs; run++)); do
    # In turns, the order rotating from run to run, so that a drift of the machine hits
    # them all alike.
    for ((i = 0; i < ${#programs[@]}; i++)); do
        name=${programs[(run + i) % ${#programs[@]}]}
        measure "$name" >>"$E2E_WORK/$name.ms"
    done
done

label() {
    case $1 in
        minimal) echo 'minimal window' ;;
        minimal_text) echo 'minimal window with text' ;;
        *) echo "$1" ;;
    esac
}

# summary <name>: "median mean min max" of its runs.
summary() {
    sort -n "$E2E_WORK/$1.ms" | awk '
        { t[NR] = $1; sum += $1 }
        END {
            median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
            printf "%.1f %.1f %.1f %.1f\n", median, sum / NR, t[1], t[NR]
        }'
}

declare -A median
for name in "${programs[@]}"; do
    read -r median[$name] mean min max <<<"$(summary "$name")"
    printf '%-28s median %6.1f ms  mean %6.1f  min %6.1f  max %6.1f  (%d runs)\n' \
        "$(label "$name")" "${median[$name]}" "$mean" "$min" "$max" "$runs"
done
awk -v a="${median[Locatrix]}" -v b="${median[minimal]}" -v c="${median[minimal_text]}" 'BEGIN {
    printf "ratio Locatrix / minimal window (medians): %.2fx, %s\n", a / b,
        a / b <= 1.3 ? "within the 1.3x target" : "OVER the 1.3x target"
    printf "ratio Locatrix / minimal window with text: %.2fx\n", a / c
    printf "ratio minimal window with text / minimal window: %.2fx\n", c / b }'
