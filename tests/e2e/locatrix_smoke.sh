#!/usr/bin/env bash
# The built program on a real X server: it starts beside its data files, shows its main
# window, answers a key and a click, ends by its Quit button, and writes nothing.
#   E2E_APP: the Locatrix executable; E2E_DATA: the folder of the default data files.
source "$(dirname "$0")/e2e_lib.sh"

e2e_init locatrix_smoke
: "${E2E_APP:?E2E_APP must name the Locatrix executable}"
: "${E2E_DATA:?E2E_DATA must name the data folder}"
main_title='^Locatrix v1\.3\.5$'

# Client-area positions: the lower panel starts at y 345; the lamps' middle rows show the
# lamp's colour, half-bright yellow when off, yellow when on.
quit_button='56 453'
first_prefix='150 377'
led_nord='100 519'
led_sud='100 535'
led_est='244 519'
led_ouest='244 535'
unlit='#7f7f00'
lit='#ffff00'

e2e_start_display
e2e_install_app "$E2E_APP" "$E2E_DATA/lcxRA.txt" "$E2E_DATA/locatrix.ini"
files_before=$(e2e_folder_state "$E2E_APP_DIR")

for locale in "" fr_FR.UTF-8; do
    if [ -n "$locale" ]; then
        e2e_start_app LC_ALL="$locale"
    else
        e2e_start_app
    fi
    e2e_wait_window "$main_title"
    main=$E2E_WINDOW
    e2e_expect_client_size "$main" 650 548
    e2e_screenshot "started${locale:+-$locale}" >/dev/null

    if [ -z "$locale" ]; then
        for led in "$led_nord" "$led_sud" "$led_est" "$led_ouest"; do
            e2e_wait_pixel "$main" $led "$unlit" 2
        done

        # The first prefix, 1A (Ordre souverain de Malte, 41.90 N 12.43 E): north and east.
        e2e_click "$main" $first_prefix
        e2e_wait_pixel "$main" $led_nord "$lit" 2
        e2e_wait_pixel "$main" $led_est "$lit" 2
        e2e_wait_pixel "$main" $led_sud "$unlit" 2
        e2e_wait_pixel "$main" $led_ouest "$unlit" 2
        e2e_screenshot first-prefix >/dev/null

        # F1 opens the country list; Escape closes it and gives the main window back.
        e2e_key F1
        e2e_wait_window '^Liste des recherches par pays$'
        e2e_screenshot country-list >/dev/null
        e2e_key Escape
        e2e_wait_no_window '^Liste des recherches par pays$'
        e2e_activate "$main"
    fi

    e2e_click "$main" $quit_button
    e2e_wait_exit 0
done

files_after=$(e2e_folder_state "$E2E_APP_DIR")
[ "$files_before" = "$files_after" ] ||
    e2e_fail "the program changed its folder:"$'\n'"$(diff <(echo "$files_before") <(echo "$files_after"))"
