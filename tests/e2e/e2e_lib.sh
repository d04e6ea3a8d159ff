# End-to-end test harness: a private X server with a window manager, the program copied
# into a fresh folder with its data files, real keys and clicks, screenshots and pixel
# checks. Sourced by the test scripts:
#
#   source "$(dirname "$0")/e2e_lib.sh"
#   e2e_init my_test
#   e2e_start_display
#   e2e_install_app "$E2E_APP" data/lcxRA.txt fixtures/locatrix.ini
#   e2e_start_app
#   e2e_wait_window '^Locatrix v1\.3\.5$'
#   e2e_key F1
#   e2e_wait_pixel "$E2E_WINDOW" 10 20 '#ffff00'
#
# Everything started here is stopped at exit, also when a step fails. Every wait polls
# against a deadline; when the time runs out the test fails with a message saying what was
# awaited and a screenshot of the whole screen in the artefacts folder.
#
# Needs: Xvfb, xauth, openbox, xdotool, xprop and xwininfo, and the screen helper
# e2e_screen (its path in E2E_SCREEN). The artefacts folder is E2E_ARTIFACTS (default
# ./e2e-artifacts), one sub-folder per test.

set -euo pipefail

# Time-outs in seconds, generous for a loaded CI machine: a wait ends as soon as what it
# waits for is there, so a fast machine does not pay for them. E2E_TIMEOUT_SCALE multiplies
# them all (for instance 3 under valgrind).
E2E_SCALE=${E2E_TIMEOUT_SCALE:-1}
E2E_TIMEOUT_SERVER=$((20 * E2E_SCALE))
E2E_TIMEOUT_WINDOW=$((30 * E2E_SCALE))
E2E_TIMEOUT_STEP=$((10 * E2E_SCALE))
E2E_POLL_SECONDS=0.05
# How long a program gets to end after SIGTERM before it is killed.
E2E_GRACE_SECONDS=3

E2E_NAME=
E2E_WORK=
E2E_TEST_ARTIFACTS=
E2E_XVFB_PID=
E2E_WM_PID=
E2E_APP_PID=
E2E_APP_DIR=
E2E_APP_EXE=
E2E_WINDOW=
E2E_WATCHDOG_PID=
E2E_SHOT_COUNT=0

e2e_log() {
    echo "[$E2E_NAME] $*" >&2
}

# e2e_init <test name>: fresh work folder, artefacts folder, teardown at exit.
e2e_init() {
    E2E_NAME=$1
    : "${E2E_SCREEN:?E2E_SCREEN must name the e2e_screen helper}"
    E2E_TEST_ARTIFACTS="${E2E_ARTIFACTS:-$PWD/e2e-artifacts}/$E2E_NAME"
    rm -rf "$E2E_TEST_ARTIFACTS"
    mkdir -p "$E2E_TEST_ARTIFACTS"
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/locatrix-e2e.XXXXXX")
    trap e2e_teardown EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    e2e_start_watchdog
    unset QT_QPA_PLATFORM
}

# A test killed outright (SIGKILL, as a test runner's time-out may do) runs no EXIT trap.
# The watchdog outlives it, then stops what it had started and removes its folder.
e2e_start_watchdog() {
    local parent=$$ work=$E2E_WORK
    (
        while kill -0 "$parent" 2>/dev/null; do sleep 1; done
        if [ -f "$work/pids" ]; then
            xargs -r kill -TERM <"$work/pids" 2>/dev/null
            sleep 1
            xargs -r kill -KILL <"$work/pids" 2>/dev/null
        fi
        rm -rf "$work"
    ) </dev/null >/dev/null 2>&1 &
    E2E_WATCHDOG_PID=$!
}

# e2e_track <pid>: a process for the watchdog to stop should the test be killed.
e2e_track() {
    echo "$1" >>"$E2E_WORK/pids"
}

# e2e_fail <message>: screenshot, message, exit 1 (the EXIT trap tears down).
e2e_fail() {
    local shot=
    if [ -n "${DISPLAY:-}" ] && [ -n "$E2E_XVFB_PID" ]; then
        shot="$E2E_TEST_ARTIFACTS/failure.png"
        "$E2E_SCREEN" grab "$shot" 2>/dev/null || shot=
    fi
    e2e_log "FAILED: $*"
    [ -n "$shot" ] && e2e_log "screenshot: $shot"
    if [ -n "$E2E_APP_DIR" ] && [ -s "$E2E_TEST_ARTIFACTS/app.log" ]; then
        e2e_log "program output ($E2E_TEST_ARTIFACTS/app.log):"
        tail -n 20 "$E2E_TEST_ARTIFACTS/app.log" >&2
    fi
    exit 1
}

# Milliseconds since the epoch.
e2e_now_ms() {
    echo $(($(date +%s%N) / 1000000))
}

# e2e_poll <seconds> <what is awaited> <command...>: runs the command until it succeeds;
# fails the test with the description when the time runs out. The command keeps quiet.
e2e_poll() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(($(e2e_now_ms) + seconds * 1000))
    until "$@"; do
        if [ "$(e2e_now_ms)" -ge "$deadline" ]; then
            e2e_fail "timed out after ${seconds} s waiting for $what"
        fi
        sleep "$E2E_POLL_SECONDS"
    done
}

# --- X server and window manager -------------------------------------------------------

# e2e_start_display: Xvfb on a free display (the server picks it and reports it), with a
# cookie so that only this test's clients connect, then openbox. Sets DISPLAY, XAUTHORITY.
e2e_start_display() {
    local cookie display_file="$E2E_WORK/display" server_auth="$E2E_WORK/server.auth"
    cookie=$(mcookie)
    # The server accepts every cookie of its file whatever display the entry names.
    xauth -q -f "$server_auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -auth "$server_auth" \
        3>"$display_file" >"$E2E_TEST_ARTIFACTS/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    e2e_track "$E2E_XVFB_PID"
    # Xvfb writes the display number once it accepts connections.
    local deadline=$(($(e2e_now_ms) + E2E_TIMEOUT_SERVER * 1000))
    until [ -s "$display_file" ] && grep -q '^[0-9]' "$display_file"; do
        kill -0 "$E2E_XVFB_PID" 2>/dev/null ||
            { cat "$E2E_TEST_ARTIFACTS/xvfb.log" >&2; E2E_XVFB_PID=; e2e_fail "Xvfb did not start"; }
        [ "$(e2e_now_ms)" -lt "$deadline" ] || e2e_fail "timed out waiting for Xvfb"
        sleep "$E2E_POLL_SECONDS"
    done
    export DISPLAY=":$(head -n 1 "$display_file")"
    export XAUTHORITY="$E2E_WORK/client.auth"
    # A private runtime folder too, as a desktop session has one.
    export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
    e2e_log "X server $DISPLAY (pid $E2E_XVFB_PID)"

    openbox --sm-disable >"$E2E_TEST_ARTIFACTS/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    e2e_track "$E2E_WM_PID"
    e2e_poll "$E2E_TIMEOUT_SERVER" "the window manager" e2e_wm_running
}

# The window manager is up once it has announced itself on the root window.
e2e_wm_running() {
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "openbox ended (see $E2E_TEST_ARTIFACTS/openbox.log)"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# --- The program -------------------------------------------------------------------------

# e2e_install_app <executable> [file...]: copies the executable (a copy, not a link: the
# program looks for its files beside its real path) and the given files into a fresh
# folder. A file given as name=path is copied under that name.
e2e_install_app() {
    local executable=$1
    shift
    [ -x "$executable" ] || e2e_fail "no executable at $executable"
    E2E_APP_DIR="$E2E_WORK/app"
    mkdir -p "$E2E_APP_DIR"
    cp -L "$executable" "$E2E_APP_DIR/"
    E2E_APP_EXE="$E2E_APP_DIR/$(basename "$executable")"
    local entry name source
    for entry in "$@"; do
        if [[ $entry == *=* ]]; then
            name=${entry%%=*}
            source=${entry#*=}
        else
            name=$(basename "$entry")
            source=$entry
        fi
        [ -f "$source" ] || e2e_fail "no data file at $source"
        cp "$source" "$E2E_APP_DIR/$name"
    done
}

# e2e_folder_state <folder>: every file and folder under it with its size and time of
# last change, to compare before and after a run.
e2e_folder_state() {
    (cd "$1" && find . -printf '%p %s %T@\n' | sort)
}

# e2e_start_app [VAR=value...]: starts the installed program from another folder, so that
# it must find its files beside itself, with the given variables added to its environment.
e2e_start_app() {
    mkdir -p "$E2E_WORK/elsewhere"
    (cd "$E2E_WORK/elsewhere" && exec env "$@" "$E2E_APP_EXE") >"$E2E_TEST_ARTIFACTS/app.log" 2>&1 &
    E2E_APP_PID=$!
    e2e_track "$E2E_APP_PID"
    e2e_log "started $(basename "$E2E_APP_EXE") (pid $E2E_APP_PID)"
}

e2e_app_running() {
    [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null
}

# e2e_wait_exit [expected status]: waits for the program to end by itself; checks its
# exit status (default 0).
e2e_wait_exit() {
    local expected=${1:-0}
    e2e_poll "$E2E_TIMEOUT_STEP" "the program to end" e2e_app_ended
    local status=0
    wait "$E2E_APP_PID" || status=$?
    E2E_APP_PID=
    [ "$status" -eq "$expected" ] || e2e_fail "the program ended with status $status, expected $expected"
}

e2e_app_ended() {
    e2e_pid_gone "$E2E_APP_PID"
}

e2e_pid_gone() {
    ! kill -0 "$1" 2>/dev/null
}

# --- Windows -----------------------------------------------------------------------------

# e2e_find_window <title regex>: prints the id of the program's visible window whose title
# matches; fails (status 1) when there is none.
e2e_find_window() {
    local ids
    ids=$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "$1" 2>/dev/null) ||
        return 1
    [ -n "$ids" ] || return 1
    head -n 1 <<<"$ids"
}

# e2e_wait_window <title regex>: waits for the program's window to be mapped, makes it the
# active window and sets E2E_WINDOW to its id.
e2e_wait_window() {
    local title=$1 deadline=$(($(e2e_now_ms) + E2E_TIMEOUT_WINDOW * 1000)) id=
    until id=$(e2e_find_window "$title"); do
        e2e_app_running || e2e_fail "the program ended before its window \"$title\" appeared"
        [ "$(e2e_now_ms)" -lt "$deadline" ] ||
            e2e_fail "timed out after ${E2E_TIMEOUT_WINDOW} s waiting for the window \"$title\""
        sleep "$E2E_POLL_SECONDS"
    done
    E2E_WINDOW=$id
    e2e_poll "$E2E_TIMEOUT_STEP" "the window \"$title\" to be viewable" e2e_viewable "$id"
    e2e_activate "$id"
}

e2e_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# e2e_wait_no_window <title regex>: waits until the program shows no such window.
e2e_wait_no_window() {
    e2e_poll "$E2E_TIMEOUT_STEP" "the window \"$1\" to close" e2e_no_window "$1"
}

e2e_no_window() {
    ! e2e_find_window "$1" >/dev/null
}

# e2e_activate <window>: gives the window the keyboard focus and waits until it has it.
e2e_activate() {
    e2e_poll "$E2E_TIMEOUT_STEP" "window $1 to become active" e2e_try_activate "$1"
}

e2e_try_activate() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    xdotool windowactivate "$1" 2>/dev/null
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# e2e_client_geometry <window>: prints "left top width height" of the window's client
# area on the screen.
e2e_client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# e2e_expect_client_size <window> <width> <height>
e2e_expect_client_size() {
    local geometry
    geometry=$(e2e_client_geometry "$1")
    read -r _ _ width height <<<"$geometry"
    [ "$width" -eq "$2" ] && [ "$height" -eq "$3" ] ||
        e2e_fail "window $1 has a client area of ${width} x ${height}, expected $2 x $3"
}

# --- Input -------------------------------------------------------------------------------

# e2e_key <key...>: real key presses (XTEST) to the active window, xdotool key names:
# F1, Escape, Down, shift+F1, ...
e2e_key() {
    xdotool key --delay 30 "$@"
}

# e2e_type <text>: types the text into the active window.
e2e_type() {
    xdotool type --delay 30 -- "$1"
}

# e2e_click <window> <x> <y> [button]: moves the pointer to (x, y) of the window's client
# area and clicks (left button by default).
e2e_click() {
    xdotool mousemove --window "$1" --sync "$2" "$3" click "${4:-1}"
}

# --- Screen ------------------------------------------------------------------------------

# e2e_screenshot [name]: saves the whole screen as <name>.png among the artefacts.
e2e_screenshot() {
    E2E_SHOT_COUNT=$((E2E_SHOT_COUNT + 1))
    local file="$E2E_TEST_ARTIFACTS/${1:-shot-$E2E_SHOT_COUNT}.png"
    "$E2E_SCREEN" grab "$file" || e2e_fail "could not take the screenshot $file"
    echo "$file"
}

# e2e_pixel <window> <x> <y>: prints the colour (#rrggbb) at (x, y) of the window.
e2e_pixel() {
    "$E2E_SCREEN" pixel "$1" "$2" "$3"
}

# e2e_wait_pixel <window> <x> <y> <#rrggbb | !#rrggbb> [tolerance] [seconds]: waits until
# the pixel has that colour (each channel within tolerance, default 0), or, with "!", until
# it has not.
e2e_wait_pixel() {
    local window=$1 x=$2 y=$3 colour=$4 tolerance=${5:-0} seconds=${6:-$E2E_TIMEOUT_STEP}
    local seen
    if ! seen=$("$E2E_SCREEN" wait-pixel "$window" "$x" "$y" "$colour" "$tolerance" \
        $((seconds * 1000))); then
        e2e_fail "pixel ($x, $y) of window $window is $seen after ${seconds} s, expected" \
            "$colour (tolerance $tolerance)"
    fi
}

# --- Teardown ------------------------------------------------------------------------------

# Ends one process we started: SIGTERM, then SIGKILL after the grace time.
e2e_stop() {
    local pid=$1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    local deadline=$(($(e2e_now_ms) + E2E_GRACE_SECONDS * 1000))
    while kill -0 "$pid" 2>/dev/null && [ "$(e2e_now_ms)" -lt "$deadline" ]; do
        sleep "$E2E_POLL_SECONDS"
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

e2e_teardown() {
    local status=$?
    set +e
    if [ -n "$E2E_WATCHDOG_PID" ]; then
        kill -KILL "$E2E_WATCHDOG_PID" 2>/dev/null
        wait "$E2E_WATCHDOG_PID" 2>/dev/null
    fi
    e2e_stop "$E2E_APP_PID"
    e2e_stop "$E2E_WM_PID"
    e2e_stop "$E2E_XVFB_PID"
    [ -n "$E2E_WORK" ] && rm -rf "$E2E_WORK"
    if [ "$status" -eq 0 ]; then
        e2e_log "passed"
    else
        e2e_log "artefacts in $E2E_TEST_ARTIFACTS"
    fi
    exit "$status"
}
