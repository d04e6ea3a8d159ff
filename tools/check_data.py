#!/usr/bin/python3
"""Checks the default data files as the program and its user meet them.

data/lcxRA.txt:
  - Windows-1252, every line ended by CR LF, no NUL byte;
  - every line at most 100 characters, in the form
    PREFIX=NAME:CONTINENT:LATITUDE:LONGITUDE:ZONE:HOUR with exactly six fields,
    a prefix without ":" or "=", a latitude and longitude that are plain
    decimal numbers in range, a known continent, a CQ zone 1..40 and a short
    hour text;
  - ordered as the program orders it, typing a prefix in the list lands on the
    right entity (LA, F, 3D2, KH6, the VK9 prefixes and more);
  - distances and azimuths from Paris (48.80 N, 2.30 E) to a dozen entities by
    Vincenty's inverse formulae agree with GeographicLib's GeodSolve.
data/locatrix.ini:
  - the six settings with their default values, comment lines, CR LF.

Exits non-zero on the first failed group of checks, after printing every
fault of that group.
"""

import argparse
import math
import re
import subprocess
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
PREFIX_FILE = REPO / "data" / "lcxRA.txt"
SETTINGS_FILE = REPO / "data" / "locatrix.ini"

MAX_LINE = 100
NUMBER = re.compile(r"^-?\d{1,3}(\.\d+)?$")
HOUR = re.compile(r"^(0|[+-]\d{1,2}(h(30|45))?)$")
CONTINENTS = {"AF", "AN", "AS", "EU", "NA", "OC", "SA"}
HOME = (48.80, 2.30)

# Typed text -> the French name of the entity the list must land on.
TYPED = {
    "LA": "Norvège", "F": "France", "3D2": "Fidji", "3D2/C": "Récif Conway",
    "KH6": "Hawaï", "VK9": "Île Norfolk", "VK9C": "Îles Cocos (Keeling)",
    "VK9L": "Île Lord Howe", "VK9M": "Récif Mellish", "VK9N": "Île Norfolk",
    "VK9W": "Île Willis", "VK9X": "Île Christmas", "VK": "Australie",
    "JA": "Japon", "W": "États-Unis d'Amérique", "K": "États-Unis d'Amérique",
    "DL": "Allemagne", "G": "Angleterre", "VE": "Canada", "PY": "Brésil",
    "ZS": "Afrique du Sud", "ZL": "Nouvelle-Zélande", "UA9": "Russie d'Asie",
    "FO": "Polynésie française", "FR": "La Réunion", "TK": "Corse", "CE9": "Îles Shetland du Sud",
}

# Entities for the distance check, with the quadrant their point must lie in
# (sign of latitude, sign of longitude): a swapped sign shows here first.
DISTANCE_CASES = {
    "JA": (1, 1), "K": (1, -1), "VK": (-1, 1), "PY": (-1, -1), "ZS": (-1, 1),
    "KH6": (1, -1), "3D2": (-1, 1), "ZL": (-1, 1), "LA": (1, 1), "VU": (1, 1),
    "LU": (-1, -1), "KL": (1, -1), "FR": (-1, 1), "CE0Y": (-1, -1),
}

# WGS-84, as the program's geodesy uses it.
WGS84_A = 6378137.0
WGS84_F = 1 / 298.257223563


def vincenty_inverse(lat1, lon1, lat2, lon2):
    """Vincenty's inverse formulae (1975): distance in metres and forward
    azimuth in degrees [0, 360) from point 1 to point 2."""
    a, f = WGS84_A, WGS84_F
    b = a * (1 - f)
    L = math.radians(lon2 - lon1)
    U1 = math.atan((1 - f) * math.tan(math.radians(lat1)))
    U2 = math.atan((1 - f) * math.tan(math.radians(lat2)))
    sinU1, cosU1, sinU2, cosU2 = math.sin(U1), math.cos(U1), math.sin(U2), math.cos(U2)
    lam = L
    for _ in range(200):
        sinLam, cosLam = math.sin(lam), math.cos(lam)
        sinSigma = math.hypot(cosU2 * sinLam, cosU1 * sinU2 - sinU1 * cosU2 * cosLam)
        cosSigma = sinU1 * sinU2 + cosU1 * cosU2 * cosLam
        sigma = math.atan2(sinSigma, cosSigma)
        sinAlpha = cosU1 * cosU2 * sinLam / sinSigma
        cos2Alpha = 1 - sinAlpha ** 2
        cos2SigmaM = cosSigma - 2 * sinU1 * sinU2 / cos2Alpha if cos2Alpha else 0.0
        C = f / 16 * cos2Alpha * (4 + f * (4 - 3 * cos2Alpha))
        lamPrev = lam
        lam = L + (1 - C) * f * sinAlpha * (
            sigma + C * sinSigma * (cos2SigmaM + C * cosSigma * (-1 + 2 * cos2SigmaM ** 2)))
        if abs(lam - lamPrev) < 1e-12:
            break
    u2 = cos2Alpha * (a * a - b * b) / (b * b)
    A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)))
    B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)))
    dSigma = B * sinSigma * (cos2SigmaM + B / 4 * (
        cosSigma * (-1 + 2 * cos2SigmaM ** 2)
        - B / 6 * cos2SigmaM * (-3 + 4 * sinSigma ** 2) * (-3 + 4 * cos2SigmaM ** 2)))
    distance = b * A * (sigma - dSigma)
    azimuth = math.degrees(math.atan2(cosU2 * sinLam, cosU1 * sinU2 - sinU1 * cosU2 * cosLam))
    return distance, azimuth % 360


def geodsolve(lat1, lon1, lat2, lon2):
    """GeographicLib's answer: distance in metres, forward azimuth [0, 360)."""
    out = subprocess.run(["GeodSolve", "-i", "-p", "6"], input=f"{lat1} {lon1} {lat2} {lon2}\n",
                         capture_output=True, text=True, check=True).stdout.split()
    return float(out[2]), float(out[0]) % 360


def read_lines(path, faults):
    """The lines of a Windows-1252 CR LF file, with its faults reported."""
    data = path.read_bytes()
    if b"\0" in data:
        faults.append(f"{path.name}: NUL byte")
    try:
        text = data.decode("cp1252")
    except UnicodeDecodeError as error:
        faults.append(f"{path.name}: not Windows-1252: {error}")
        return []
    if not text.endswith("\r\n"):
        faults.append(f"{path.name}: last line without CR LF")
    lines = text.split("\r\n")[:-1]
    for number, line in enumerate(lines, 1):
        if "\r" in line or "\n" in line:
            faults.append(f"{path.name}:{number}: line end other than CR LF")
    return lines


def check_line(number, line, faults):
    """The fields of one prefix line, or None after reporting its faults."""
    where = f"lcxRA.txt:{number}"
    if len(line) > MAX_LINE:
        faults.append(f"{where}: {len(line)} characters")
    prefix, equals, rest = line.partition("=")
    fields = line.split(":")
    if not equals or not prefix or ":" in prefix:
        faults.append(f"{where}: bad prefix in {line!r}")
        return None
    if len(fields) != 6:
        faults.append(f"{where}: {len(fields)} fields in {line!r}")
        return None
    name = rest.split(":")[0]
    continent, latitude, longitude, zone, hour = fields[1:]
    if not name.strip():
        faults.append(f"{where}: empty name")
    if continent not in CONTINENTS:
        faults.append(f"{where}: continent {continent!r}")
    for text, limit in ((latitude, 90), (longitude, 180)):
        if not NUMBER.match(text) or abs(float(text)) > limit or len(text) > 20:
            faults.append(f"{where}: bad coordinate {text!r}")
    if not zone.isdigit() or not 1 <= int(zone) <= 40:
        faults.append(f"{where}: zone {zone!r}")
    if not HOUR.match(hour):
        faults.append(f"{where}: hour {hour!r}")
    return prefix, name, continent, latitude, longitude, zone, hour


def type_ahead(records, typed):
    """The first item of the ordered list that starts with the typed text,
    without regard to case, as the list's keyboard search finds it."""
    for record in records:
        if record[0].casefold().startswith(typed.casefold()):
            return record
    return None


def check_prefix_file(path):
    faults = []
    lines = read_lines(path, faults)
    records = [r for n, line in enumerate(lines, 1) if (r := check_line(n, line, faults))]
    prefixes = [r[0] for r in records]
    if len(set(prefixes)) != len(prefixes):
        faults.append("lcxRA.txt: a prefix is listed twice")
    records.sort(key=lambda r: r[0].casefold())
    for typed, name in TYPED.items():
        found = type_ahead(records, typed)
        if not found or found[1] != name:
            faults.append(f"typing {typed}: {found[1] if found else 'nothing'}, expected {name}")
    print(f"lcxRA.txt: {len(lines)} lines, {len(set(r[1] for r in records))} entities, "
          f"longest line {max(map(len, lines), default=0)} characters")
    return faults, {r[0]: r for r in records}


def check_distances(by_prefix):
    faults = []
    print(f"{'prefix':6} {'entity':28} {'lat':>7} {'lon':>8} {'km':>7} {'azimuth':>8}"
          f" {'GeodSolve km':>12} {'azimuth':>8}")
    for prefix, (lat_sign, lon_sign) in DISTANCE_CASES.items():
        _, name, _, lat, lon, _, _ = by_prefix[prefix]
        lat, lon = float(lat), float(lon)
        if math.copysign(1, lat) != lat_sign or math.copysign(1, lon) != lon_sign:
            faults.append(f"{prefix}: point {lat}, {lon} in the wrong quadrant")
        distance, azimuth = vincenty_inverse(*HOME, lat, lon)
        reference, ref_azimuth = geodsolve(*HOME, lat, lon)
        print(f"{prefix:6} {name:28} {lat:7.2f} {lon:8.2f} {distance / 1000:7.0f} {azimuth:8.1f}"
              f" {reference / 1000:12.0f} {ref_azimuth:8.1f}")
        # Vincenty's series is good to well under a millimetre away from
        # near-antipodal points; one metre leaves room for the float arithmetic.
        if abs(distance - reference) > 1.0 or abs((azimuth - ref_azimuth + 180) % 360 - 180) > 1e-4:
            faults.append(f"{prefix}: {distance:.3f} m {azimuth:.6f} vs GeodSolve "
                          f"{reference:.3f} m {ref_azimuth:.6f}")
    return faults


def check_settings_file(path):
    faults = []
    lines = read_lines(path, faults)
    expected = {("observations", "latitude"): "48.80", ("observations", "longitude"): "2.30",
                ("observations", "ville"): "Paris", ("systeme", "bouton_grille"): "non",
                ("systeme", "bouton_villes"): "non", ("systeme", "heure_tu"): "oui"}
    found, section, comments = {}, None, 0
    for line in lines:
        stripped = line.strip()
        if stripped.startswith(";"):
            comments += 1
        elif stripped.startswith("["):
            section = stripped.strip("[]").casefold()
        elif "=" in stripped:
            key, _, value = stripped.partition("=")
            found[(section, key.strip().casefold())] = value.strip()
    if found != expected:
        faults.append(f"locatrix.ini: settings {found}, expected {expected}")
    if comments < 10:
        faults.append(f"locatrix.ini: only {comments} comment lines")
    print(f"locatrix.ini: {len(found)} settings, {comments} comment lines")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--prefix-file", type=Path, default=PREFIX_FILE)
    parser.add_argument("--settings-file", type=Path, default=SETTINGS_FILE)
    args = parser.parse_args()
    faults, by_prefix = check_prefix_file(args.prefix_file)
    if not faults:
        faults = check_distances(by_prefix)
    faults += check_settings_file(args.settings_file)
    for fault in faults:
        print("FAULT:", fault)
    print("all data checks passed" if not faults else f"{len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
