#!/usr/bin/env bash
# The reference and help windows in the built program on a real X server. F1 to F4, the
# four desk buttons and the function keys with Shift or Ctrl open the right window, found
# by its caption, with its client size, a fixed frame without minimise or maximise, and
# its place: the two lists and the About window by the main window's outer frame, wherever
# the main window stands; the help windows centred on the screen the first time, then where
# they were left. Escape closes each one and gives the main window back, with the keys
# going to the prefix list again. The country list keeps its selected row and scroll
# position. The help menu opens its three pages, which close by the window manager's Alt+F4
# and give the menu back. The scrolling panels' text rises. A picture of each window is
# kept among the artefacts.
#   E2E_APP: the Locatrix executable; E2E_DATA: the folder of the default data files.
source "$(dirname "$0")/e2e_lib.sh"

e2e_init reference_windows
: "${E2E_APP:?E2E_APP must name the Locatrix executable}"
: "${E2E_DATA:?E2E_DATA must name the data folder}"
main_title='^Locatrix v1\.3\.5$'

# The windows by their captions. The three help pages share theirs; their client sizes
# tell them apart.
declare -A caption client_size offset painted
caption[pays]='^Liste des recherches par pays$'
caption[itu]='^LISTE OFFICIELLE I\.T\.U\. DES PREFIXES DES PAYS:$'
caption[apropos]='^A propos de Locatrix \.\.\.$'
caption[aide]='^Aide$'
caption[generalites]='^Aide Documentation$'
caption[parametres]=${caption[generalites]}
caption[utilisation]=${caption[generalites]}
client_size[pays]='385 239'
client_size[itu]='484 315'
client_size[apropos]='284 215'
client_size[aide]='122 122'
client_size[generalites]='370 172'
client_size[parametres]='370 171'
client_size[utilisation]='416 235'
# Frame offsets from the main window's frame; the help windows have none.
offset[pays]='135 64'
offset[itu]='84 25'
offset[apropos]='185 55'
# A client pixel and its colour once the window has drawn its content: the lists' pale
# grey-green inside their sunken border, the About panel's beige between the groove and the
# frames, the menu's silver outside its bevel, the pages' dark blue panel or text box
# (the panels stay hidden until the menu shows them).
painted[pays]='3 100 #a2c4a6'
painted[itu]='3 100 #a2c4a6'
painted[apropos]='4 102 #cecec1'
painted[aide]='3 3 #c0c0c0'
painted[generalites]='3 3 #004080'
painted[parametres]='3 3 #004080'
painted[utilisation]='3 3 #004080'

# Client positions in the main window (the lower panel starts at y 345): the middles of
# the desk buttons, the lamps' middle rows (half-bright yellow when off, yellow when on).
declare -A desk_button
desk_button[pays]='30 400'
desk_button[itu]='82 400'
desk_button[apropos]='35 423'
desk_button[aide]='87 423'
led_nord='100 519'
led_sud='100 535'
led_est='244 519'
led_ouest='244 535'
unlit='#7f7f00'
lit='#ffff00'
# The help menu's buttons, in its client area: Généralités, Paramètres, Aides.
declare -A menu_button
menu_button[generalites]='61 28'
menu_button[parametres]='61 60'
menu_button[utilisation]='61 92'
# The country list scrolled to its end: a point of its last row, "Zaïre", among the dots
# but above them, where the selection colour shows.
last_country_row='200 210'
list_background='#a2c4a6'

# Places are checked within 2 pixels: the frame widths come from the window manager, whose
# theme may count a border pixel otherwise than Qt does.
slack=2
# Changes of a scrolling panel's picture to see in a row: a few show that the text rises; a
# second or two of rising shows its first lines in a saved picture.
scroll_changes=3
scroll_changes_pictured=15

# --- Frames ------------------------------------------------------------------------------

# frame_extents <window>: "left right top bottom", the frame widths the window manager
# reports; nothing before it has framed the window.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.*= *//p' | tr -d ','
}

# frame_origin <window>: "x y" of the outer frame's top-left corner on the screen.
frame_origin() {
    local extents left top x y
    extents=$(frame_extents "$1")
    [ -n "$extents" ] || return 1
    read -r left _ top _ <<<"$extents"
    read -r x y _ _ <<<"$(e2e_client_geometry "$1")"
    echo "$((x - left)) $((y - top))"
}

# outer_size <window>: "width height" of the window with its frame.
outer_size() {
    local extents left right top bottom width height
    extents=$(frame_extents "$1")
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"$extents"
    read -r _ _ width height <<<"$(e2e_client_geometry "$1")"
    echo "$((width + left + right)) $((height + top + bottom))"
}

near() {
    local ax ay bx by
    read -r ax ay <<<"$1"
    read -r bx by <<<"$2"
    [ $((ax - bx)) -le "$slack" ] && [ $((bx - ax)) -le "$slack" ] &&
        [ $((ay - by)) -le "$slack" ] && [ $((by - ay)) -le "$slack" ]
}

# expect_frame_at <window> <"x y"> <what>: waits until the window's frame stands there.
expect_frame_at() {
    local window=$1 expected=$2 what=$3 seen
    local deadline=$(($(e2e_now_ms) + E2E_TIMEOUT_STEP * 1000))
    until seen=$(frame_origin "$window") && near "$seen" "$expected"; do
        [ "$(e2e_now_ms)" -lt "$deadline" ] ||
            e2e_fail "$what: frame at (${seen:-unknown}), expected ($expected) within $slack px"
        sleep "$E2E_POLL_SECONDS"
    done
}

# centred_origin <window>: where the window's frame stands when centred on the screen,
# each quotient rounded toward zero.
centred_origin() {
    local screen_width screen_height width height
    read -r screen_width screen_height <<<"$(xdotool getdisplaygeometry)"
    read -r width height <<<"$(outer_size "$1")"
    echo "$(((screen_width - width) / 2)) $(((screen_height - height) / 2))"
}

# move_frame <window> <x> <y>: moves the window, as the user does by its caption bar, and
# waits until it has moved; prints the frame's new place.
move_frame() {
    local window=$1 before
    before=$(frame_origin "$window")
    xdotool windowmove "$window" "$2" "$3"
    e2e_poll "$E2E_TIMEOUT_STEP" "window $window to move" moved "$window" "$before"
    frame_origin "$window"
}

moved() {
    local now
    now=$(frame_origin "$1") && [ "$now" != "$2" ]
}

# expect_fixed_frame <window> <what>: a fixed size (minimum = maximum = client size) and
# neither a minimise nor a maximise function or button in the Motif hints.
expect_fixed_frame() {
    local window=$1 what=$2 width height hints flags functions decorations
    read -r _ _ width height <<<"$(e2e_client_geometry "$window")"
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q "minimum size: $width by $height\$" <<<"$hints" &&
        grep -q "maximum size: $width by $height\$" <<<"$hints" ||
        e2e_fail "$what can be resized:"$'\n'"$hints"
    read -r flags functions decorations _ <<<"$(xprop -id "$window" _MOTIF_WM_HINTS |
        sed -n 's/^.*= *//p' | tr -d ',')"
    # Bits: functions 1 all (the others then remove), 8 minimise, 16 maximise;
    # decorations 1 all, 32 minimise, 64 maximise. Flags 1 and 2: both fields are given.
    [ $((flags & 3)) -eq 3 ] && [ $((functions & (1 | 8 | 16))) -eq 0 ] &&
        [ $((decorations & (1 | 32 | 64))) -eq 0 ] ||
        e2e_fail "$what offers minimise or maximise: Motif hints $flags $functions $decorations"
}

# --- Windows -----------------------------------------------------------------------------

# find_kind <kind>: the id of the program's visible window of that kind (its caption and,
# for the help pages, its client size).
find_kind() {
    local ids id width height
    ids=$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "${caption[$1]}" \
        2>/dev/null) || return 1
    for id in $ids; do
        read -r _ _ width height <<<"$(e2e_client_geometry "$id" 2>/dev/null)"
        [ "$width $height" = "${client_size[$1]}" ] && { echo "$id"; return 0; }
    done
    return 1
}

# is_active_kind <kind>: a window of that kind is shown, viewable and has the keyboard, by
# the program's and the window manager's own doing.
is_active_kind() {
    local id
    id=$(find_kind "$1") && e2e_viewable "$id" && [ "$(xdotool getactivewindow 2>/dev/null)" = "$id" ]
}

# wait_kind <kind> <how it was opened>: waits for the window to show and to become active;
# sets window to its id.
wait_kind() {
    e2e_poll "$E2E_TIMEOUT_WINDOW" "the window $1 (${caption[$1]}, ${client_size[$1]}) from $2, active" \
        is_active_kind "$1"
    window=$(find_kind "$1")
}

# window_gone <kind>
window_gone() {
    ! find_kind "$1" >/dev/null
}

# expect_window <kind> <how it was opened> <"x y" of the frame> [picture name]: the window's
# size, frame, place and content; its picture among the artefacts.
expect_window() {
    local kind=$1 how=$2 place=$3 picture=${4:-}
    local what="the window $kind from $how"
    e2e_expect_client_size "$window" ${client_size[$kind]}
    expect_fixed_frame "$window" "$what"
    expect_frame_at "$window" "$place" "$what"
    e2e_wait_pixel "$window" ${painted[$kind]}
    [ -z "$picture" ] || "$E2E_SCREEN" grab "$E2E_TEST_ARTIFACTS/$picture.png" "$window" ||
        e2e_fail "could not grab the picture of $what"
}

# expect_scrolling <window> <what> [picture name]: the panel's text keeps rising: the
# window's picture changes several times in a row (a grab may see several steps).
expect_scrolling() {
    local window=$1 what=$2 picture=${3:-} last="$E2E_WORK/scroll-last.png" n changes
    changes=$([ -n "$picture" ] && echo "$scroll_changes_pictured" || echo "$scroll_changes")
    "$E2E_SCREEN" grab "$last" "$window" || e2e_fail "could not grab $what"
    for ((n = 1; n <= changes; n++)); do
        e2e_poll "$E2E_TIMEOUT_STEP" "the text of $what to rise (change $n of $changes)" \
            picture_changed "$window" "$last"
    done
    [ -z "$picture" ] || cp "$last" "$E2E_TEST_ARTIFACTS/$picture.png"
}

picture_changed() {
    local now="$E2E_WORK/scroll-now.png"
    "$E2E_SCREEN" grab "$now" "$1" && ! cmp -s "$now" "$2" && mv "$now" "$2"
}

# --- The main window -----------------------------------------------------------------------

# The prefix list's last move: Home selects its first prefix, 1A (41.90 N, 12.43 E), End its
# last, ZZ9 (10.00 S, 53.00 W), and the lamps show which. The keys alternate, so that each
# one moves the selection. Qt's list takes any first move to the first row, so Home first.
list_at=none

# expect_main_back <after what>: the main window is shown with its caption, has the keyboard
# again without the test giving it, and the keys go to the prefix list.
expect_main_back() {
    e2e_poll "$E2E_TIMEOUT_STEP" "the main window to be active again after $1" main_active
    if [ "$list_at" = first ]; then
        e2e_key End
        list_at=last
        expect_lamps "$unlit" "$lit" "$unlit" "$lit"
    else
        e2e_key Home
        list_at=first
        expect_lamps "$lit" "$unlit" "$lit" "$unlit"
    fi
}

main_active() {
    [ "$(e2e_find_window "$main_title")" = "$main" ] &&
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]
}

expect_lamps() {
    e2e_wait_pixel "$main" $led_nord "$1" 2
    e2e_wait_pixel "$main" $led_sud "$2" 2
    e2e_wait_pixel "$main" $led_est "$3" 2
    e2e_wait_pixel "$main" $led_ouest "$4" 2
}

# open_from_main <kind> <key | "click">: presses the key or clicks the kind's desk button.
open_from_main() {
    if [ "$2" = click ]; then
        e2e_click "$main" ${desk_button[$1]}
    else
        e2e_key "$2"
    fi
    wait_kind "$1" "$2"
}

# place_by_main <kind>: where the window's frame belongs: by the main window's frame for
# the lists and the About window.
place_by_main() {
    local main_x main_y dx dy
    read -r main_x main_y <<<"$(frame_origin "$main")"
    read -r dx dy <<<"${offset[$1]}"
    echo "$((main_x + dx)) $((main_y + dy))"
}

# close_by <kind> <key>: the key closes the window.
close_by() {
    e2e_key "$2"
    e2e_poll "$E2E_TIMEOUT_STEP" "the window $1 to close on $2" window_gone "$1"
}

# --- The help menu and its pages ---------------------------------------------------------

declare -A help_place

# help_window <kind> <how> [picture]: checks a help window where it belongs: centred the
# first time, then where it was left.
help_window() {
    local kind=$1 how=$2 picture=${3:-}
    if [ -z "${help_place[$kind]:-}" ]; then
        e2e_poll "$E2E_TIMEOUT_STEP" "the frame of $kind" frame_origin "$window"
        help_place[$kind]=$(centred_origin "$window")
    fi
    expect_window "$kind" "$how" "${help_place[$kind]}" "$picture"
}

# open_page <kind> <how> [picture name] [move]: the menu's button (clicked, or the key given)
# opens the page over the menu; after Alt+F4 the menu has the keyboard again. With "move",
# the page is moved before it closes.
open_page() {
    local kind=$1 how=$2 picture=${3:-} menu=$window
    if [ "$how" = click ]; then
        e2e_click "$menu" ${menu_button[$kind]}
    else
        e2e_key "$how"
    fi
    wait_kind "$kind" "the help menu's $how"
    if [ "$kind" = utilisation ]; then
        help_window "$kind" "the help menu's $how" "$picture"
    else
        help_window "$kind" "the help menu's $how"
        expect_scrolling "$window" "the page $kind" "$picture"
    fi
    if [ "${4:-}" = move ]; then
        help_place[$kind]=$(move_frame "$window" 40 30)
    fi
    close_by "$kind" alt+F4
    e2e_poll "$E2E_TIMEOUT_STEP" "the help menu to be active again after the page $kind" \
        is_active_kind aide
    window=$menu
}

# --- The test ------------------------------------------------------------------------------

e2e_start_display
e2e_install_app "$E2E_APP" "$E2E_DATA/lcxRA.txt" "$E2E_DATA/locatrix.ini"
e2e_start_app
e2e_wait_window "$main_title"
main=$E2E_WINDOW
expect_lamps "$unlit" "$unlit" "$unlit" "$unlit"

# The function keys, the main window where it starts.
for entry in pays:F1 itu:F2 apropos:F3; do
    kind=${entry%%:*}
    key=${entry#*:}
    open_from_main "$kind" "$key"
    if [ "$kind" = apropos ]; then
        expect_window "$kind" "$key" "$(place_by_main "$kind")"
        expect_scrolling "$window" "the About window's panel" "$kind"
    else
        expect_window "$kind" "$key" "$(place_by_main "$kind")" "$kind"
    fi
    if [ "$kind" = pays ]; then
        # The list has the keyboard, and the main window none while the list is open: F2
        # opens nothing, and the End pressed after it, handled after it, selects the last
        # row.
        e2e_key F2 End
        e2e_wait_pixel "$window" $last_country_row "!$list_background"
        window_gone itu || e2e_fail "F2 in the country list opened the ITU list"
        "$E2E_SCREEN" grab "$E2E_TEST_ARTIFACTS/pays-last-row.png" "$window"
    fi
    close_by "$kind" Escape
    expect_main_back "$kind from $key"
done

open_from_main aide F4
help_window aide F4 aide
open_page generalites click generalites move
open_page parametres click parametres
open_page utilisation click utilisation
close_by aide Escape
expect_main_back "the help menu from F4"

# The desk buttons, the main window elsewhere: the lists and the About window follow it,
# the help windows stay where they were left.
read -r main_x main_y <<<"$(frame_origin "$main")"
move_frame "$main" $((main_x + 110)) $((main_y + 40)) >/dev/null
e2e_screenshot main-moved >/dev/null
for kind in pays itu apropos; do
    open_from_main "$kind" click
    expect_window "$kind" "its button" "$(place_by_main "$kind")" "$kind-button"
    if [ "$kind" = pays ]; then
        # The selected row and the scroll position are kept from the last opening.
        e2e_wait_pixel "$window" $last_country_row "!$list_background"
    fi
    close_by "$kind" Escape
    expect_main_back "$kind from its button"
done
open_from_main aide click
help_window aide "its button" aide-button
open_page generalites click generalites-moved
open_page parametres click
help_place[aide]=$(move_frame "$window" 700 80)
close_by aide Escape
expect_main_back "the help menu from its button"

# Shift and Ctrl change nothing; the help menu reopens where it was left, with the focus on
# the button that had it, Paramètres, whose Space opens the settings page.
for entry in pays:shift+F1 itu:ctrl+F2 apropos:shift+F3 aide:ctrl+F4; do
    kind=${entry%%:*}
    key=${entry#*:}
    open_from_main "$kind" "$key"
    if [ "$kind" = aide ]; then
        help_window aide "$key"
        open_page parametres space
    else
        expect_window "$kind" "$key" "$(place_by_main "$kind")"
    fi
    close_by "$kind" Escape
    expect_main_back "$kind from $key"
done

e2e_app_running || e2e_fail "the program ended"
