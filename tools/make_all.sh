#!/bin/sh
# Remakes every picture of assets/ and both default data files of data/ from
# Debian's packages, then checks them.
# Needs: python3-pil python3-numpy xplanet-images hamradio-files
#        fonts-liberation geographiclib-tools
set -e
cd "$(dirname "$0")"
PY=/usr/bin/python3
for tool in make_world_map make_globe make_marker make_city_ball make_icon make_desk \
            make_prefix_file make_settings_file check_pictures check_data; do
    "$PY" "$tool.py"
done
