#!/usr/bin/python3
"""Makes the default prefix data file data/lcxRA.txt from the country file
cty.dat of Debian's hamradio-files package.

One line per prefix that the country file lists for an entity, plus the
entity's primary prefix, in the program's line format

    PREFIX=NAME:CONTINENT:LATITUDE:LONGITUDE:ZONE:HOUR

with the French entity names of french_names.py, latitude and longitude in
decimal degrees (north and east positive, "." as decimal mark), the CQ zone as
ZONE and the offset from UTC as HOUR ("+1", "-5", "+5h30", "0").  The exact-call
entries of the country file (those starting with "=") are left out: they are
single stations, not prefixes.

The country file counts longitudes and time offsets west positive; both are
negated here.  Per-prefix overrides are applied to the prefix's own line: (n)
CQ zone, <lat/lon> position, {cc} continent, ~offset~ time offset.  The [n]
ITU zone override is not used: ZONE is the CQ zone.

The file is written in Windows-1252 with CR LF line ends, ordered by prefix
without regard to case.
"""

import argparse
import re
import sys
from decimal import Decimal
from pathlib import Path

from french_names import FRENCH_NAMES

DEFAULT_CTY = Path("/usr/share/hamradio-files/cty.dat")
REPO = Path(__file__).resolve().parent.parent
DEFAULT_OUT = REPO / "data" / "lcxRA.txt"

# The program reads only the first 100 characters of a line.
MAX_LINE = 100

# One alias of an entity: "=" for an exact call, the prefix, then overrides.
ALIAS = re.compile(
    r"^(?P<exact>=?)(?P<prefix>[A-Z0-9/]+)"
    r"(?P<overrides>(?:\(\d+\)|\[\d+\]|<[-+0-9.]+/[-+0-9.]+>|\{[A-Z]{2}\}|~[-+0-9.]+~)*)$")
OVERRIDE = re.compile(r"\((\d+)\)|\[(\d+)\]|<([-+0-9.]+)/([-+0-9.]+)>|\{([A-Z]{2})\}|~([-+0-9.]+)~")


class Entity:
    """One entity of the country file, with its values already in the
    program's conventions (east positive, offset east of UTC positive)."""

    def __init__(self, header):
        fields = [f.strip() for f in header.split(":")]
        if len(fields) < 8:
            raise ValueError(f"bad entity header: {header!r}")
        self.cty_name = fields[0]
        self.cq_zone = int(fields[1])
        self.continent = fields[3]
        self.latitude = Decimal(fields[4])
        self.longitude = -Decimal(fields[5])
        self.utc_offset = -Decimal(fields[6])
        self.primary = fields[7]
        self.aliases = []


def parse_country_file(text):
    """Returns the entities of a cty.dat text in file order."""
    entities = []
    for record in text.split(";"):
        record = record.strip()
        if not record:
            continue
        header, _, aliases = record.partition("\n")
        entity = Entity(header)
        for token in aliases.replace("\n", "").split(","):
            token = token.strip()
            if token:
                match = ALIAS.match(token)
                if not match:
                    raise ValueError(f"{entity.primary}: bad alias {token!r}")
                entity.aliases.append(match)
        entities.append(entity)
    return entities


def format_degrees(value):
    """Two decimals, "." as decimal mark, never "-0.00"."""
    text = f"{value:.2f}"
    return "0.00" if text == "-0.00" else text


def format_hour(offset):
    """Offset from UTC in hours, east positive, as a short text: "+1", "-5",
    "+5h30", "0".  No ":" since ":" separates the fields of a line."""
    if offset == 0:
        return "0"
    sign = "+" if offset > 0 else "-"
    minutes = int(abs(offset) * 60)
    hours, minutes = divmod(minutes, 60)
    return f"{sign}{hours}" + (f"h{minutes:02d}" if minutes else "")


def prefix_line(prefix, name, continent, latitude, longitude, zone, offset):
    line = ":".join([f"{prefix}={name}", continent, format_degrees(latitude),
                     format_degrees(longitude), str(zone), format_hour(offset)])
    if len(line) > MAX_LINE:
        raise ValueError(f"line longer than {MAX_LINE} characters: {line}")
    return line


def french_name(entity):
    name = FRENCH_NAMES.get(entity.primary)
    if name is None:
        raise KeyError(f"no French name for {entity.primary} ({entity.cty_name})")
    return name


def primary_line(entity):
    """The line of the entity's primary prefix, with the entity's own values."""
    primary = entity.primary.lstrip("*").upper()
    return primary, prefix_line(primary, french_name(entity), entity.continent, entity.latitude,
                                entity.longitude, entity.cq_zone, entity.utc_offset)


def alias_lines(entity):
    """The lines of the entity's prefix aliases, each with its overrides applied."""
    lines = {}
    for alias in entity.aliases:
        prefix = alias.group("prefix")
        if alias.group("exact") or prefix in lines:
            continue
        zone, continent = entity.cq_zone, entity.continent
        latitude, longitude, offset = entity.latitude, entity.longitude, entity.utc_offset
        for cq, _itu, lat, lon, cont, tz in OVERRIDE.findall(alias.group("overrides")):
            if cq:
                zone = int(cq)
            if lat:
                latitude, longitude = Decimal(lat), -Decimal(lon)
            if cont:
                continent = cont
            if tz:
                offset = -Decimal(tz)
        lines[prefix] = prefix_line(prefix, french_name(entity), continent, latitude, longitude,
                                    zone, offset)
    return lines


def build_lines(entities):
    """Every alias prefix, then every primary prefix that no entity lists as an
    alias: a primary prefix is only the entity's label in the country file, so
    where it is another entity's real prefix (CE9, Antarctica's label, is a
    South Shetland prefix) the real prefix wins."""
    all_lines = {}
    for entity in entities:
        for prefix, line in alias_lines(entity).items():
            if prefix in all_lines:
                raise ValueError(f"prefix {prefix} listed for two entities")
            all_lines[prefix] = line
    for entity in entities:
        prefix, line = primary_line(entity)
        if prefix in all_lines and not all_lines[prefix].startswith(f"{prefix}={french_name(entity)}:"):
            print(f"note: primary prefix {prefix} of {entity.cty_name} is another entity's prefix",
                  file=sys.stderr)
        all_lines.setdefault(prefix, line)
    unused = set(FRENCH_NAMES) - {e.primary for e in entities}
    if unused:
        print(f"note: French names without entity: {sorted(unused)}", file=sys.stderr)
    return [all_lines[p] for p in sorted(all_lines, key=lambda p: (p.casefold(), p))]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cty", type=Path, default=DEFAULT_CTY)
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    entities = parse_country_file(args.cty.read_text(encoding="ascii"))
    lines = build_lines(entities)
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes("".join(line + "\r\n" for line in lines).encode("cp1252"))
    print(f"{args.out.name}: {len(lines)} prefixes of {len(entities)} entities")


if __name__ == "__main__":
    main()
