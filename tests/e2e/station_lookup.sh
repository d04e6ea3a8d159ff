#!/usr/bin/env bash
# The station lookup as a person sees it, on a real X server: the grid and the cities that
# the settings file turns on; a prefix found by typing its first letter and another picked
# with the mouse; for each, the marker's rings pulsing on the station, the compass needle
# along the beam heading, the lamps of its quarter of the globe; the long-path button; the
# marker back home once a secondary window has closed; Quit, with nothing written.
#   E2E_APP: the Locatrix executable.
#
# Screen contents are read from X window dumps (xwd, one grab per look, decoded with od
# and awk), so that each check sees one painted frame of the whole window.
source "$(dirname "$0")/e2e_lib.sh"

e2e_init station_lookup
: "${E2E_APP:?E2E_APP must name the Locatrix executable}"
main_title='^Locatrix v1\.3\.5$'

# --- Fixtures ------------------------------------------------------------------------------

# Seven prefixes, not in order: the program orders them 3A F FR JA K KH6 VK, down the
# list's columns. Typing "K" must land on K, not on KH6 nor on VK.
printf '%s\r\n' \
    'VK=Australie:OC:-33.9:151.2:30:+10' \
    'K=Etats-Unis:NA:40.7:-74.0:05:-5' \
    'FR=La Reunion:AF:-21.1:55.5:39:+4' \
    'JA=Japon:AS:35.7:139.7:25:+9' \
    'F=France:EU:46.0:2.0:14:+1' \
    'KH6=Hawaii:OC:21.3:-157.8:31:-10' \
    '3A=Monaco:EU:43.73:7.42:14:+1' >"$E2E_WORK/lcxRA.txt"
printf '%s\r\n' \
    '[Observations]' 'Latitude=48.80' 'Longitude=2.30' 'ville=Paris' \
    '[Systeme]' 'Bouton_Grille=oui' 'Bouton_villes=oui' 'Heure_TU=oui' >"$E2E_WORK/locatrix.ini"

# --- Places in the window's client area ------------------------------------------------------
# The map picture starts at (1, 1): map pixel (x, y) is window pixel (x + 1, y + 1). The
# lower panel starts at y 345.

# The item FR: third row of the list's first column (list at panel 140, 26; rows of 13).
item_fr='150 403'
quit_button='56 453'
bouton_sp='479 352'
bouton_lp='505 352'
# The compass control is 97 x 97 at panel (446, 16); its needle turns about the pixel
# corner at half its size, window (494, 409).
compass_box='446 361 97 97'
compass_centre='494 409'
# Label12, the azimuth of the chosen path, at panel (481, 32), sized to its text.
label12_box='478 374 40 22'
# The lamps' middle pixels.
led_nord='100 520'
led_sud='100 536'
led_est='244 520'
led_ouest='244 536'
lit='#ffff00'
unlit='#7f7f00'

# Marker centres in map pixels, (323 + round(1.77 lon), 170 - round(k lat)), k = 1.9 north
# and 1.77 south, rounding halves to even:
#   Paris      48.80 N  2.30 E: 323 + round(4.071),    170 - round(92.72)   -> 327, 77
#   New York   40.7 N  74.0 W:  323 + round(-130.98),  170 - round(77.33)   -> 192, 93
#   La Reunion 21.1 S  55.5 E:  323 + round(98.235),   170 + round(37.347)  -> 421, 207
home_centre='327 77'
k_centre='192 93'
fr_centre='421 207'

# Beam headings from Paris (GeographicLib's inverse geodesic: 291.82 to New York, 131.20
# to La Reunion), whole degrees, the long path 180 degrees round.
k_sp=291
k_lp=111
fr_sp=131
fr_lp=311

# --- Reading the screen --------------------------------------------------------------------

# look [file]: dumps the main window into the file (default: the current look).
look() {
    xwd -id "$main" -silent >"${1:-$E2E_WORK/look.xwd}" || e2e_fail "xwd could not read window $main"
}

# region <x> <y> <width> <height> [file]: one line "x y red green blue" for each pixel of
# the rectangle, read from a window dump (a 32-bit ZPixmap, as Xvfb's 24-bit screen gives).
region() {
    local file=${5:-$E2E_WORK/look.xwd} header hs ncolours bpl order bpp
    # The header: 25 big-endian 32-bit fields, of which header_size, byte_order,
    # bits_per_pixel, bytes_per_line and ncolors; the colour table follows it.
    header=$(od -An -tu1 -N100 -w100 "$file" | awk '{
        for (i = 0; i < 25; i++)
            f[i] = (($(4 * i + 1) * 256 + $(4 * i + 2)) * 256 + $(4 * i + 3)) * 256 + $(4 * i + 4)
        print f[0], f[19], f[12], f[7], f[11] }')
    read -r hs ncolours bpl order bpp <<<"$header"
    [ "$bpp" = 32 ] || e2e_fail "window dump with $bpp bits per pixel, expected 32"
    od -An -v -tu1 -j $((hs + ncolours * 12 + $2 * bpl)) -N $(($4 * bpl)) -w"$bpl" "$file" |
        awk -v x0="$1" -v y0="$2" -v w="$3" -v order="$order" '{
            for (x = x0; x < x0 + w; x++) {
                i = 4 * x + 1
                if (order == 0)
                    print x, y0 + NR - 1, $(i + 2), $(i + 1), $i
                else
                    print x, y0 + NR - 1, $(i + 1), $(i + 2), $(i + 3)
            }
        }'
}

# count_colour <r> <g> <b>: how many pixels of region's output on stdin have that colour.
count_colour() {
    awk -v r="$1" -v g="$2" -v b="$3" '$3 == r && $4 == g && $5 == b { n++ } END { print n + 0 }'
}

# --- Checks --------------------------------------------------------------------------------
# Each check is a predicate on what the window shows now; it leaves what it saw in "seen".
# expect waits for it, so that a check never races the repaint it looks for.

# expect <what is awaited> <predicate> [argument...]
expect() {
    local what=$1 deadline=$(($(e2e_now_ms) + E2E_TIMEOUT_STEP * 1000))
    shift
    seen=
    until "$@"; do
        [ "$(e2e_now_ms)" -lt "$deadline" ] ||
            e2e_fail "timed out after ${E2E_TIMEOUT_STEP} s waiting for $what; seen: $seen"
        sleep "$E2E_POLL_SECONDS"
    done
}

# The needle as drawn: the red pixels between the centre disc (radius 11.5) and a little
# past the needle's end (35), weighted by how red they are (it is antialiased over the
# dial). Prints "heading count spread nearest farthest": their mean direction (degrees
# clockwise from up), how many, their largest distance from the ray in that direction, and
# how far along it the nearest and the farthest lie.
needle_measure() {
    region $compass_box | awk -v cx="${compass_centre% *}" -v cy="${compass_centre#* }" '
        function max(a, b) { return a > b ? a : b }
        {
            dx = $1 + 0.5 - cx; dy = $2 + 0.5 - cy; d = sqrt(dx * dx + dy * dy)
            red = $3 - max($4, $5)
            if (d >= 14 && d <= 40 && red >= 100) {
                n++; sx += dx * red; sy += dy * red; px[n] = dx; py[n] = dy
            }
        }
        END {
            if (n == 0) { print "none 0 0 0 0"; exit }
            pi = atan2(0, -1)
            a = atan2(sx, -sy) * 180 / pi
            if (a < 0) a += 360
            ux = sin(a * pi / 180); uy = -cos(a * pi / 180)
            nearest = 1000
            for (i = 1; i <= n; i++) {
                along = px[i] * ux + py[i] * uy
                across = px[i] * uy - py[i] * ux
                if (across < 0) across = -across
                spread = max(spread, across); farthest = max(farthest, along)
                if (along < nearest) nearest = along
            }
            printf "%.1f %d %.1f %.1f %.1f\n", a, n, spread, nearest, farthest
        }'
}

# needle_is <degrees>: one red needle, 2 pixels wide and 35 long, from the disc outwards
# along that heading, and no other red on the dial.
needle_is() {
    look
    local heading count spread nearest farthest
    read -r heading count spread nearest farthest <<<"$(needle_measure)"
    seen="heading $heading, $count red pixels, $spread px off the ray, from $nearest to $farthest px"
    [ "$heading" != none ] || return 1
    awk -v a="$heading" -v e="$1" -v n="$count" -v s="$spread" -v near="$nearest" -v far="$farthest" '
        BEGIN {
            off = a - e; while (off > 180) off -= 360; while (off < -180) off += 360
            if (off < 0) off = -off
            exit !(off <= 1.5 && n >= 30 && s <= 2 && near <= 16 && far >= 33 && far <= 37)
        }'
}

expect_needle() {
    expect "the needle at $1 degrees" needle_is "$1"
}

# label12_in <lime | yellow | nothing>: the azimuth of the chosen path is written in that
# colour (its stems hold pixels of the pure colour) and not in the other one.
label12_in() {
    look
    local lime yellow
    lime=$(region $label12_box | count_colour 0 255 0)
    yellow=$(region $label12_box | count_colour 255 255 0)
    seen="$lime lime and $yellow yellow pixels"
    case $1 in
        lime) [ "$lime" -ge 5 ] && [ "$yellow" -eq 0 ] ;;
        yellow) [ "$yellow" -ge 5 ] && [ "$lime" -eq 0 ] ;;
        nothing) [ "$yellow" -eq 0 ] && [ "$lime" -eq 0 ] ;;
    esac
}

expect_label12() {
    expect "Label12 in $1" label12_in "$1"
}

# expect_lamps <nord> <sud> <est> <ouest>, each lit or unlit.
expect_lamps() {
    local lamp place
    for lamp in nord sud est ouest; do
        place=led_$lamp
        e2e_wait_pixel "$main" ${!place} "${!1}" 2
        shift
    done
}

# marker_pixels <map x> <map y> <dump>: "red yellow left right top bottom": how many pixels
# of the marker's two colours, red 255,0,0 and light yellow 255,255,127, lie in a 48 x 48
# square of the window centred on that map pixel, and the window rows and columns the red
# ones span ("- - - -" for none).
marker_pixels() {
    region $(($1 + 1 - 24)) $(($2 + 1 - 24)) 48 48 "$3" | awk '
        $3 == 255 && $4 == 0 && $5 == 0 {
            if (!red++) { left = right = $1; top = bottom = $2 }
            if ($1 < left) left = $1; if ($1 > right) right = $1
            if ($2 < top) top = $2; if ($2 > bottom) bottom = $2
        }
        $3 == 255 && $4 == 255 && $5 == 127 { yellow++ }
        END {
            if (red) print red, yellow + 0, left, right, top, bottom
            else print 0, yellow + 0, "- - - -"
        }'
}

# sample_frames: 25 window dumps about 100 ms apart, frame-*.xwd: more than one cycle of
# the marker (1.9 s).
sample_frames() {
    local i
    rm -f "$E2E_WORK"/frame-*.xwd
    for ((i = 10; i < 35; i++)); do
        look "$E2E_WORK/frame-$i.xwd"
        sleep 0.1
    done
}

# no_marker_in <dump> <map x> <map y>...: none of the marker's pixels at any of the places.
no_marker_in() {
    local frame=$1 red yellow
    shift
    while [ $# -ge 2 ]; do
        read -r red yellow _ <<<"$(marker_pixels "$1" "$2" "$frame")"
        [ "$red" -eq 0 ] && [ "$yellow" -eq 0 ] ||
            e2e_fail "marker pixels at map ($1, $2) ($red red, $yellow yellow), where no marker" \
                "should be ($(basename "$frame"))"
        shift 2
    done
}

# expect_marker <map x> <map y> [<map x> <map y> of a place where it must not be]...: over
# more than one cycle the marker's rings are centred on that map pixel (to within half a
# pixel either way: a ring of even width has no centre pixel), stay within its 32 x 32
# box, come in at least three sizes with the light-yellow edge and pause on a blank frame;
# none shows at the other places.
expect_marker() {
    local cx=$(($1 + 1)) cy=$(($2 + 1)) at="map ($1, $2)"
    shift 2
    sample_frames
    local frame sizes=' ' blank=0 yellow_seen=0 red yellow left right top bottom
    for frame in "$E2E_WORK"/frame-*.xwd; do
        no_marker_in "$frame" "$@"
        read -r red yellow left right top bottom <<<"$(marker_pixels $((cx - 1)) $((cy - 1)) "$frame")"
        if [ "$red" -eq 0 ]; then
            blank=$((blank + 1))
            continue
        fi
        [ "$yellow" -gt 0 ] && yellow_seen=1
        local off_x=$((left + right - 2 * cx)) off_y=$((top + bottom - 2 * cy))
        [ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 1 ] ||
            e2e_fail "a ring spans window x $left..$right, y $top..$bottom: not centred on $at," \
                "window ($cx, $cy)"
        [ $((right - left)) -lt 32 ] && [ $((bottom - top)) -lt 32 ] ||
            e2e_fail "a ring spans window x $left..$right, y $top..$bottom, wider than the marker"
        [[ $sizes == *" $((right - left)) "* ]] || sizes="$sizes$((right - left)) "
    done
    read -r -a sizes <<<"$sizes"
    [ ${#sizes[@]} -ge 3 ] ||
        e2e_fail "the marker at $at does not pulse: ring widths seen: ${sizes[*]:-none}"
    [ "$yellow_seen" -eq 1 ] || e2e_fail "the marker's rings at $at show no light-yellow edge"
    [ "$blank" -ge 1 ] || e2e_fail "the marker at $at never pauses on its blank frame"
}

# expect_no_marker <map x> <map y>: no marker pixels there over more than a cycle.
expect_no_marker() {
    sample_frames
    local frame
    for frame in "$E2E_WORK"/frame-*.xwd; do
        no_marker_in "$frame" "$1" "$2"
    done
}

# grid_shown: grey lines (128, 128, 128) on the meridian of 150 W (map column 54) and on
# the equator (map row 170), at places that no label or city covers.
grid_shown() {
    look
    local spot x y
    for spot in '54 20' '54 80' '54 150' '54 250' '100 170' '250 170' '450 170' '620 170'; do
        read -r x y <<<"$spot"
        seen="map ($x, $y) is $(region $((x + 1)) $((y + 1)) 1 1 | cut -d' ' -f3-)"
        [ "$(region $((x + 1)) $((y + 1)) 1 1 | count_colour 128 128 128)" -eq 1 ] || return 1
    done
}

# cities_shown: Tokyo's ball (10 x 10 at map 566, 100), red in its middle and see-through
# at its edges (the picture's transparent grey 196,196,196 never shows), and its label at
# map (576, 106), white and underlined: a row of white pixels under the text.
cities_shown() {
    look
    local middle grey underline
    middle=$(region 571 105 2 2 | awk '$3 >= 120 && 3 * $4 <= $3 && 3 * $5 <= $3 { n++ } END { print n + 0 }')
    grey=$(region 567 101 10 10 | count_colour 196 196 196)
    underline=$(region 577 107 40 18 | awk '
        $3 == 255 && $4 == 255 && $5 == 255 {
            run[$2] = ($1 == last[$2] + 1) ? run[$2] + 1 : 1
            last[$2] = $1
            if (run[$2] > best) best = run[$2]
        }
        END { print best + 0 }')
    seen="Tokyo's ball: $middle of 4 middle pixels red, $grey grey; its label: $underline white in a row"
    [ "$middle" -eq 4 ] && [ "$grey" -eq 0 ] && [ "$underline" -ge 20 ]
}

# --- The run -------------------------------------------------------------------------------

e2e_start_display
e2e_install_app "$E2E_APP" "$E2E_WORK/lcxRA.txt" "$E2E_WORK/locatrix.ini"
files_before=$(e2e_folder_state "$E2E_APP_DIR")
e2e_start_app
e2e_wait_window "$main_title"
main=$E2E_WINDOW

# Before any selection: grid and cities from the settings, the needle up, the lamps
# unlit, Label12 empty, the marker hidden at home.
expect_lamps unlit unlit unlit unlit
expect_needle 0
expect "the grid" grid_shown
expect "the cities" cities_shown
expect_label12 nothing
expect_no_marker $home_centre
e2e_screenshot started >/dev/null

# Type-ahead: "K" selects K, New York: north and west.
e2e_type K
expect_lamps lit unlit unlit lit
expect_needle $k_sp
expect_label12 lime
expect_marker $k_centre $home_centre
e2e_screenshot k-short-path >/dev/null

# The long path: the needle turns round, Label12 turns yellow.
e2e_click "$main" $bouton_lp
expect_needle $k_lp
expect_label12 yellow
e2e_screenshot k-long-path >/dev/null

# A click on FR, La Reunion, while the long path is chosen: the needle takes its long path
# at once; south and east; the marker leaves New York.
e2e_click "$main" $item_fr
expect_lamps unlit lit lit unlit
expect_needle $fr_lp
expect_label12 yellow
expect_marker $fr_centre $k_centre
e2e_click "$main" $bouton_sp
expect_needle $fr_sp
expect_label12 lime
e2e_screenshot fr-short-path >/dev/null

# A secondary window opened and closed: the main window is activated again; the marker
# goes home, while the figures, needle and lamps stay. With no station chosen since, the
# path buttons recolour Label12 but leave the needle.
e2e_key F1
e2e_wait_window '^Liste des recherches par pays$'
e2e_key Escape
e2e_wait_no_window '^Liste des recherches par pays$'
e2e_activate "$main"
expect_marker $home_centre $fr_centre
expect_lamps unlit lit lit unlit
e2e_click "$main" $bouton_lp
expect_label12 yellow
expect_needle $fr_sp
e2e_screenshot after-activation >/dev/null

e2e_click "$main" $quit_button
e2e_wait_exit 0
files_after=$(e2e_folder_state "$E2E_APP_DIR")
[ "$files_before" = "$files_after" ] ||
    e2e_fail "the program changed its folder:"$'\n'"$(diff <(echo "$files_before") <(echo "$files_after"))"
