"""City records, time zones and daylight-saving rules for the program folder.

Sources: the tz database as Debian's tzdata ships it (public domain):
zone.tab gives one representative city per zone with its coordinates and
iso3166.tab the country names; the zone's offsets and daylight-saving changes
come from the compiled zone files through Python's zoneinfo. A short table of
further cities (UK towns and capitals that are no zone's name) adds places the
tz database has no entry for; each names the zone whose clock it keeps. The
world's cities of at least 100 000 people come from GeoNames (CC BY 4.0)
through data/sources/geonames_cities.tsv, which geonames_cities.mjs writes
with each city's zone from its coordinates.
"""
from __future__ import annotations

import calendar
import datetime as dt
import functools
import math
import os
import unicodedata
from dataclasses import dataclass, field
from zoneinfo import ZoneInfo

ZONEINFO = "/usr/share/zoneinfo"
GEONAMES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "sources",
                        "geonames_cities.tsv")

# Cities the zone table lacks: name, country code, latitude, longitude (east
# positive, degrees), zone whose clock they keep.
EXTRA_CITIES = [
    ("Aberdeen", "GB", 57.15, -2.09, "Europe/London"),
    ("Bath", "GB", 51.381, -2.359, "Europe/London"),
    ("Belfast", "GB", 54.597, -5.930, "Europe/London"),
    ("Birmingham", "GB", 52.486, -1.890, "Europe/London"),
    ("Brighton", "GB", 50.823, -0.137, "Europe/London"),
    ("Bristol", "GB", 51.454, -2.588, "Europe/London"),
    ("Cambridge", "GB", 52.205, 0.122, "Europe/London"),
    ("Canterbury", "GB", 51.280, 1.079, "Europe/London"),
    ("Cardiff", "GB", 51.481, -3.179, "Europe/London"),
    ("Carlisle", "GB", 54.893, -2.933, "Europe/London"),
    ("Coventry", "GB", 52.407, -1.520, "Europe/London"),
    ("Dundee", "GB", 56.462, -2.971, "Europe/London"),
    ("Edinburgh", "GB", 55.953, -3.189, "Europe/London"),
    ("Exeter", "GB", 50.718, -3.534, "Europe/London"),
    ("Glasgow", "GB", 55.864, -4.252, "Europe/London"),
    ("Hull", "GB", 53.768, -0.327, "Europe/London"),
    ("Inverness", "GB", 57.478, -4.225, "Europe/London"),
    ("Kirkwall", "GB", 58.981, -2.960, "Europe/London"),
    ("Leeds", "GB", 53.801, -1.549, "Europe/London"),
    ("Leicester", "GB", 52.637, -1.140, "Europe/London"),
    ("Lerwick", "GB", 60.155, -1.149, "Europe/London"),
    ("Lincoln", "GB", 53.231, -0.541, "Europe/London"),
    ("Liverpool", "GB", 53.408, -2.992, "Europe/London"),
    ("Londonderry", "GB", 54.997, -7.309, "Europe/London"),
    ("Manchester", "GB", 53.481, -2.243, "Europe/London"),
    ("Newcastle", "GB", 54.978, -1.618, "Europe/London"),
    ("Norwich", "GB", 52.630, 1.297, "Europe/London"),
    ("Nottingham", "GB", 52.955, -1.158, "Europe/London"),
    ("Oxford", "GB", 51.752, -1.258, "Europe/London"),
    ("Penzance", "GB", 50.119, -5.538, "Europe/London"),
    ("Plymouth", "GB", 50.376, -4.143, "Europe/London"),
    ("Portsmouth", "GB", 50.820, -1.088, "Europe/London"),
    ("Sheffield", "GB", 53.381, -1.470, "Europe/London"),
    ("Southampton", "GB", 50.910, -1.404, "Europe/London"),
    ("Stirling", "GB", 56.117, -3.937, "Europe/London"),
    ("Stornoway", "GB", 58.209, -6.385, "Europe/London"),
    ("Swansea", "GB", 51.621, -3.944, "Europe/London"),
    ("York", "GB", 53.960, -1.087, "Europe/London"),
    ("Ankara", "TR", 39.933, 32.860, "Europe/Istanbul"),
    ("Barcelona", "ES", 41.385, 2.173, "Europe/Madrid"),
    ("Bern", "CH", 46.948, 7.447, "Europe/Zurich"),
    ("Florence", "IT", 43.770, 11.256, "Europe/Rome"),
    ("Geneva", "CH", 46.204, 6.143, "Europe/Zurich"),
    ("Milan", "IT", 45.464, 9.190, "Europe/Rome"),
    ("Munich", "DE", 48.135, 11.582, "Europe/Berlin"),
    ("St Petersburg", "RU", 59.934, 30.335, "Europe/Moscow"),
    ("Venice", "IT", 45.441, 12.316, "Europe/Rome"),
    ("Boston", "US", 42.360, -71.059, "America/New_York"),
    ("Dallas", "US", 32.777, -96.797, "America/Chicago"),
    ("Houston", "US", 29.760, -95.370, "America/Chicago"),
    ("Miami", "US", 25.762, -80.192, "America/New_York"),
    ("Montreal", "CA", 45.502, -73.567, "America/Toronto"),
    ("Ottawa", "CA", 45.422, -75.697, "America/Toronto"),
    ("San Francisco", "US", 37.775, -122.419, "America/Los_Angeles"),
    ("Seattle", "US", 47.606, -122.332, "America/Los_Angeles"),
    ("Washington", "US", 38.907, -77.037, "America/New_York"),
    ("Brasilia", "BR", -15.794, -47.883, "America/Sao_Paulo"),
    ("Kingston", "JM", 17.971, -76.794, "America/Jamaica"),
    ("Rio de Janeiro", "BR", -22.907, -43.173, "America/Sao_Paulo"),
    ("Abuja", "NG", 9.077, 7.399, "Africa/Lagos"),
    ("Cape Town", "ZA", -33.925, 18.424, "Africa/Johannesburg"),
    ("Pretoria", "ZA", -25.748, 28.229, "Africa/Johannesburg"),
    ("Rabat", "MA", 34.021, -6.842, "Africa/Casablanca"),
    ("Beijing", "CN", 39.904, 116.407, "Asia/Shanghai"),
    ("Hanoi", "VN", 21.028, 105.834, "Asia/Bangkok"),
    ("Islamabad", "PK", 33.684, 73.048, "Asia/Karachi"),
    ("Mumbai", "IN", 19.076, 72.878, "Asia/Kolkata"),
    ("New Delhi", "IN", 28.614, 77.209, "Asia/Kolkata"),
    ("Osaka", "JP", 34.694, 135.502, "Asia/Tokyo"),
    ("Canberra", "AU", -35.281, 149.130, "Australia/Sydney"),
    ("Wellington", "NZ", -41.287, 174.776, "Pacific/Auckland"),
]

# Capital of each country, where that city is in the list.
CAPITALS = {
    "AD": "Andorra", "AF": "Kabul", "AL": "Tirane", "AM": "Yerevan", "AR": "Buenos Aires", "AT": "Vienna",
    "AU": "Canberra", "AZ": "Baku", "BA": "Sarajevo", "BD": "Dhaka", "BE": "Brussels", "BG": "Sofia",
    "BO": "La Paz", "BR": "Brasilia", "BS": "Nassau", "BY": "Minsk", "CA": "Ottawa", "CH": "Bern",
    "CL": "Santiago", "CN": "Beijing", "CO": "Bogota", "CU": "Havana", "CY": "Nicosia", "CZ": "Prague",
    "DE": "Berlin", "DK": "Copenhagen", "DO": "Santo Domingo", "DZ": "Algiers", "EE": "Tallinn", "EG": "Cairo",
    "ES": "Madrid", "ET": "Addis Ababa", "FI": "Helsinki", "FR": "Paris", "GB": "London", "GE": "Tbilisi",
    "GH": "Accra", "GR": "Athens", "GT": "Guatemala", "HN": "Tegucigalpa", "HR": "Zagreb", "HU": "Budapest",
    "ID": "Jakarta", "IE": "Dublin", "IL": "Jerusalem", "IN": "New Delhi", "IQ": "Baghdad", "IR": "Tehran",
    "IS": "Reykjavik", "IT": "Rome", "JM": "Kingston", "JO": "Amman", "JP": "Tokyo", "KE": "Nairobi",
    "KG": "Bishkek", "KH": "Phnom Penh", "KP": "Pyongyang", "KR": "Seoul", "KW": "Kuwait", "LA": "Vientiane",
    "LB": "Beirut", "LI": "Vaduz", "LT": "Vilnius", "LU": "Luxembourg", "LV": "Riga", "LY": "Tripoli",
    "MA": "Rabat", "MC": "Monaco", "MD": "Chisinau", "ME": "Podgorica", "MK": "Skopje", "MN": "Ulaanbaatar",
    "MX": "Mexico City", "MY": "Kuala Lumpur", "NG": "Abuja", "NI": "Managua", "NL": "Amsterdam", "NO": "Oslo",
    "NP": "Kathmandu", "NZ": "Wellington", "PA": "Panama", "PE": "Lima", "PH": "Manila", "PK": "Islamabad",
    "PL": "Warsaw", "PT": "Lisbon", "PY": "Asuncion", "RO": "Bucharest", "RS": "Belgrade", "RU": "Moscow",
    "SA": "Riyadh", "SE": "Stockholm", "SG": "Singapore", "SI": "Ljubljana", "SK": "Bratislava",
    "SM": "San Marino", "SN": "Dakar", "SY": "Damascus", "TH": "Bangkok", "TJ": "Dushanbe", "TM": "Ashgabat",
    "TN": "Tunis", "TR": "Ankara", "TT": "Port of Spain", "TW": "Taipei", "UA": "Kyiv", "US": "Washington",
    "UY": "Montevideo", "UZ": "Tashkent", "VA": "Vatican", "VE": "Caracas", "VN": "Hanoi", "ZA": "Pretoria",
}

# Places known for their heat (deserts and the tropics).
HOTTEST = [
    "Kuwait", "Riyadh", "Baghdad", "Dubai", "Qatar", "Bahrain", "Muscat", "Aden", "Khartoum", "Ndjamena",
    "Niamey", "Bamako", "Ouagadougou", "Djibouti", "Nouakchott", "Dakar", "Karachi", "Kolkata", "Bangkok",
    "Phnom Penh", "Ho Chi Minh", "Manila", "Singapore", "Jakarta", "Darwin", "Phoenix", "Tripoli", "Cairo",
    "Abidjan", "Lagos", "Mogadishu", "Dar es Salaam", "Houston", "Miami", "Mumbai",
]

UK_CODES = {"GB", "JE", "GG", "IM"}
MIDDLE_EAST = {"AE", "BH", "CY", "IL", "IQ", "IR", "JO", "KW", "LB", "OM", "PS", "QA", "SA", "SY", "YE"}
NORTH_AMERICA = {"US", "CA", "MX", "GL", "PM", "BM", "GT", "BZ", "HN", "SV", "NI", "CR", "PA"}
SOUTH_AMERICA = {"AR", "BO", "BR", "CL", "CO", "EC", "FK", "GF", "GY", "PE", "PY", "SR", "UY", "VE", "GS"}
CARIBBEAN = {"AG", "AI", "AW", "BB", "BL", "BQ", "BS", "CU", "CW", "DM", "DO", "GD", "GP", "HT", "JM", "KN",
             "KY", "LC", "MF", "MQ", "MS", "PR", "SX", "TC", "TT", "VC", "VG", "VI"}
AFRICA_ISLANDS = {"MU", "RE", "SC", "MG", "KM", "YT", "TF", "SH", "CV", "ST"}
EUROPE_ISLANDS = {"PT", "ES", "IS", "FO", "SJ"}

# Continent lists 0..8, in list-index order.
CONTINENT_LISTS = ["UK_4", "Europe_4", "North America_4", "South America_4", "Africa_4", "Middle East_4",
                   "Asia_4", "Australasia_4", "Caribbean_4"]


@dataclass
class DstRule:
    start: tuple[int, int, int, str]  # occurrence, weekday (0 Monday), month 1..12, "hh:nn" standard time
    end: tuple[int, int, int, str]


@dataclass
class City:
    name: str
    country_code: str
    country: str
    latitude: float   # degrees, north positive
    longitude: float  # degrees, east positive
    zone: str
    region: int = -1
    std_offset: float = 0.0  # hours east of UTC
    dst: DstRule | None = None
    zone_number: int = 0     # 1-based line of TimeZones.TXT
    extra: dict = field(default_factory=dict)


def parse_coordinate(text: str, degree_digits: int) -> float:
    sign = -1.0 if text[0] == "-" else 1.0
    digits = text[1:]
    degrees = int(digits[:degree_digits])
    minutes = int(digits[degree_digits:degree_digits + 2])
    seconds = int(digits[degree_digits + 2:degree_digits + 4] or 0)
    return sign * (degrees + minutes / 60 + seconds / 3600)


def split_coordinates(text: str) -> tuple[float, float]:
    cut = max(text.rfind("+"), text.rfind("-"))
    return parse_coordinate(text[:cut], 2), parse_coordinate(text[cut:], 3)


# Country names as the program shows and tests them ("USA" opens the US pages).
COUNTRY_NAMES = {"GB": "United Kingdom", "US": "USA", "KR": "South Korea", "KP": "North Korea"}


def load_countries() -> dict[str, str]:
    names = {}
    with open(f"{ZONEINFO}/iso3166.tab", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, name = line.rstrip("\n").split("\t")[:2]
            names[code] = name
    names.update(COUNTRY_NAMES)
    return names


def region_of(code: str, zone: str) -> int:
    area = zone.split("/")[0]
    if code in UK_CODES:
        return 0
    if code in CARIBBEAN:
        return 8
    if code in NORTH_AMERICA:
        return 2
    if code in SOUTH_AMERICA:
        return 3
    if code in MIDDLE_EAST or code == "TR" and area == "Asia":
        return 5
    if area == "Europe" or (area in ("Atlantic", "Arctic") and code in EUROPE_ISLANDS):
        return 1
    if area == "Africa" or code in AFRICA_ISLANDS:
        return 4
    if area in ("Asia", "Indian"):
        return 6
    if area in ("Australia", "Pacific"):
        return 7
    return -1


# Letters outside Latin-1 with no decomposition to a Latin-1 base letter.
FOLDED_LETTERS = {"ı": "i", "ł": "l", "Ł": "L", "đ": "d", "Đ": "D", "ħ": "h", "Ħ": "H", "ŧ": "t",
                  "œ": "oe", "Œ": "OE", "ə": "a", "Ə": "A", "ʼ": "'", "‘": "'", "’": "'", "ʻ": "'",
                  "ʿ": "'", "ʾ": "'", "–": "-", "—": "-"}


def ascii_name(text: str) -> str:
    """Names stay within Latin-1, so they also fit the single-byte forms of the
    files: other letters lose their accents ("Mazār-e Sharīf" reads "Mazar-e Sharif")."""
    out = []
    for ch in text:
        if ord(ch) < 256:
            out.append(ch)
        elif ch in FOLDED_LETTERS:
            out.append(FOLDED_LETTERS[ch])
        else:
            base = "".join(c for c in unicodedata.normalize("NFKD", ch) if ord(c) < 256 and not unicodedata.combining(c))
            out.append(base)
    return " ".join("".join(out).split())


@dataclass
class GeoNamesCity:
    name: str
    country_code: str
    admin: str
    feature: str
    population: int
    latitude: float
    longitude: float
    zone: str


def load_geonames() -> list[GeoNamesCity]:
    rows = []
    with open(GEONAMES, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            _, name, code, admin, feature, population, lat, lon, zone = line.rstrip("\n").split("\t")
            # A record's lines are joined by commas in the master and export files.
            rows.append(GeoNamesCity(ascii_name(name).replace(",", ""), code, admin, feature, int(population), float(lat),
                                     float(lon), zone))
    return rows


SKIPPED_FEATURES = {"PPLX", "PPLH", "PPLQ", "PPLW"}


def match_key(name: str) -> str:
    """A name without accents, case, spaces or punctuation: "São Paulo" is "saopaulo"."""
    plain = unicodedata.normalize("NFKD", name)
    return "".join(c for c in plain.lower() if c.isalnum() and not unicodedata.combining(c))


def distance_km(lat1: float, lon1: float, lat2: float, lon2: float) -> float:
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dl = math.radians(lon2 - lon1)
    c = math.sin(p1) * math.sin(p2) + math.cos(p1) * math.cos(p2) * math.cos(dl)
    return 6371.0 * math.acos(max(-1.0, min(1.0, c)))


def geonames_cities(existing: list[City], countries: dict[str, str]) -> list[City]:
    """GeoNames' cities that are not already in the list. A city counts as
    listed when a city of its country within 25 km has its name or the start of
    it ("New York City" is New York). Names a country uses twice become one
    city each: US cities take their state ("Springfield (IL)"), elsewhere the
    most populous keeps the name."""
    # Districts of a city and places that are gone are no cities of their own.
    rows = [r for r in load_geonames() if r.country_code in countries and r.feature not in SKIPPED_FEATURES]
    by_country: dict[str, list[City]] = {}
    for c in existing:
        by_country.setdefault(c.country_code, []).append(c)

    def listed(r: GeoNamesCity) -> bool:
        b = match_key(r.name)
        for c in by_country.get(r.country_code, []):
            a = match_key(c.name)
            km = distance_km(c.latitude, c.longitude, r.latitude, r.longitude)
            if (a.startswith(b) or b.startswith(a)) and km < 25 or a[:4] == b[:4] and km < 5:
                return True
        return False

    rows = [r for r in rows if not listed(r)]
    uses: dict[tuple[str, str], int] = {}
    for r in rows:
        uses[(r.name, r.country_code)] = uses.get((r.name, r.country_code), 0) + 1
    taken = {(c.name, c.country_code) for c in existing}
    added = []
    for r in sorted(rows, key=lambda r: -r.population):
        name = r.name
        if uses[(name, r.country_code)] > 1 and r.country_code == "US" and r.admin:
            name = f"{name} ({r.admin})"
        if (name, r.country_code) in taken:
            continue
        taken.add((name, r.country_code))
        added.append(City(name, r.country_code, ascii_name(countries[r.country_code]), r.latitude, r.longitude,
                          r.zone, extra={"feature": r.feature, "population": r.population}))
    return added


def load_cities() -> list[City]:
    countries = load_countries()
    cities: list[City] = []
    seen = set()
    with open(f"{ZONEINFO}/zone.tab", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, coords, zone = line.rstrip("\n").split("\t")[:3]
            if zone.startswith("Antarctica/"):
                continue
            lat, lon = split_coordinates(coords)
            name = zone.split("/")[-1].replace("_", " ")
            if (name, code) in seen:
                continue
            seen.add((name, code))
            cities.append(City(name, code, ascii_name(countries[code]), lat, lon, zone))
    for name, code, lat, lon, zone in EXTRA_CITIES:
        if (name, code) not in seen:
            seen.add((name, code))
            cities.append(City(name, code, ascii_name(countries[code]), lat, lon, zone))
    cities += geonames_cities(cities, countries)
    # Countries the capitals' table leaves out take GeoNames' capital.
    for city in sorted((c for c in cities if c.extra.get("feature") == "PPLC"), key=lambda c: -c.extra["population"]):
        CAPITALS.setdefault(city.country_code, city.name)
    for city in cities:
        city.region = region_of(city.country_code, city.zone)
    cities = [c for c in cities if c.region >= 0]
    for city in cities:
        city.std_offset, city.dst = zone_rule(city.zone)
    return cities


# ---------------------------------------------------------------- daylight saving

def _offset(zone: ZoneInfo, instant: dt.datetime) -> float:
    return instant.astimezone(zone).utcoffset().total_seconds() / 3600


def transitions(zone_name: str, year: int) -> list[tuple[dt.datetime, float, float]]:
    """(UTC instant, offset before, offset after) of every change in the year."""
    zone = ZoneInfo(zone_name)
    found = []
    start = dt.datetime(year, 1, 1, tzinfo=dt.timezone.utc)
    previous = _offset(zone, start)
    days = 366 if calendar.isleap(year) else 365
    for day in range(1, days + 1):
        instant = start + dt.timedelta(days=day)
        now = _offset(zone, instant)
        if now == previous:
            continue
        low = instant - dt.timedelta(days=1)
        while (instant - low) > dt.timedelta(minutes=1):
            mid = low + (instant - low) / 2
            if _offset(zone, mid) == previous:
                low = mid
            else:
                instant = mid
        found.append((instant, previous, now))
        previous = now
    return found


RAMADAN_HOUR_ZONES = {"Africa/Casablanca", "Africa/El_Aaiun"}
RULE_YEARS = range(2026, 2061)  # the current year and the years its rule is weighed over
CLOCK_YEARS = range(2020, 2036)  # the years the wall-clock fixture covers


def rule_day_choices(local: dt.datetime) -> list[tuple[int, int, int]]:
    """The ways the record's form can name this day: its weekday occurrence
    (1..4) and, in the month's last week, "last" (0)."""
    days_in_month = calendar.monthrange(local.year, local.month)[1]
    choices = []
    if local.day <= 28:
        choices.append(((local.day - 1) // 7 + 1, local.weekday(), local.month))
    if local.day + 7 > days_in_month:
        choices.append((0, local.weekday(), local.month))
    return choices


def side_date(side: tuple[int, int, int, str], year: int) -> dt.date:
    occurrence, weekday, month, _ = side
    days_in_month = calendar.monthrange(year, month)[1]
    if occurrence == 0:
        day = days_in_month
        while calendar.weekday(year, month, day) != weekday:
            day -= 1
        return dt.date(year, month, day)
    first = 1 + (weekday - calendar.weekday(year, month, 1)) % 7
    return dt.date(year, month, first + 7 * (min(occurrence, 4) - 1))


def _standard_changes(zone_name: str, year: int):
    """The year's two changes as local standard date-times (start, end) and the
    standard offset, or None when the year has not exactly one up and one down."""
    changes = transitions(zone_name, year)
    if len(changes) != 2:
        return None
    std = min(changes[0][1], changes[0][2])
    up = [c for c in changes if c[2] > c[1]]
    down = [c for c in changes if c[2] < c[1]]
    if len(up) != 1 or len(down) != 1:
        return None
    result = []
    for instant, _, _ in (up[0], down[0]):
        local = (instant + dt.timedelta(hours=std)).replace(tzinfo=None, second=0, microsecond=0)
        minutes = round(local.minute / 15) * 15
        result.append(local.replace(minute=0) + dt.timedelta(minutes=minutes))
    return std, result[0], result[1]


@functools.lru_cache(maxsize=None)
def zone_rule(zone_name: str) -> tuple[float, DstRule | None]:
    """Standard offset in hours and the daylight-saving rule of a zone, or None.

    The rule's times are standard local time, the clock the program's daylight
    test compares with. The rule must give this year's changes; among the
    forms that do (a day late in a month can be named "fourth" or "last"), the
    one that gives the most later years right is kept. A change that falls on
    the day before a weekday rule's day (a Saturday 23:00 for a Sunday 00:00 of
    daylight time) has no exact form; the nearest is the weekday it falls on.
    A half-hour shift is kept as the program's one hour, on its days. A zone
    whose changes follow no weekday rule (a lunar calendar, say) keeps the
    offset in force on most days of this year and no rule.
    """
    first_year = RULE_YEARS[0]
    # Morocco's hour back in Ramadan is the program's own handling, apart from the record.
    current = None if zone_name in RAMADAN_HOUR_ZONES else _standard_changes(zone_name, first_year)
    if current:
        std, start, end = current
        others = [_standard_changes(zone_name, year) for year in RULE_YEARS]
        others = [o for o in others if o and o[0] == std]

        def best_side(change: dt.datetime, index: int) -> tuple[int, int, int, str]:
            # Each side on its own: the form that names the change day in most years
            # ("last" on a tie).
            scored = []
            for choice in rule_day_choices(change):
                side = choice + (change.strftime("%H:%M"),)
                scored.append((sum(side_date(side, o[index].year) == o[index].date() for o in others), side))
            return max(scored, key=lambda s: (s[0], s[1][0] == 0))[1]

        return std, DstRule(best_side(start, 1), best_side(end, 2))
    zone = ZoneInfo(zone_name)
    counts: dict[float, int] = {}
    noon = dt.datetime(first_year, 1, 1, 12, tzinfo=dt.timezone.utc)
    for day in range(365):
        o = _offset(zone, noon + dt.timedelta(days=day))
        counts[o] = counts.get(o, 0) + 1
    return max(counts, key=counts.get), None


def zone_clock_lines(zone_name: str) -> list[str]:
    """The fixture lines of a zone: per year the wall-clock offsets (minutes
    east) at 12:00 UTC on 15 January and 15 July, and the daylight-saving
    start and end as local standard "MM-DD HH:MM", or "-" when the year has
    not one change forward and one back."""
    zone = ZoneInfo(zone_name)
    lines = []
    for year in CLOCK_YEARS:
        jan = _offset(zone, dt.datetime(year, 1, 15, 12, tzinfo=dt.timezone.utc))
        jul = _offset(zone, dt.datetime(year, 7, 15, 12, tzinfo=dt.timezone.utc))
        changes = _standard_changes(zone_name, year)
        start = end = "-"
        if changes:
            start, end = (c.strftime("%m-%d %H:%M") for c in changes[1:])
        lines.append(f"{zone_name}\t{year}\t{round(jan * 60)}\t{round(jul * 60)}\t{start}\t{end}")
    return lines


# ---------------------------------------------------------------- time-zone table

def offset_text(hours: float) -> str:
    """Six characters that read back as the offset in decimal hours: "+05.50"."""
    sign = "-" if hours < 0 else "+"
    value = abs(hours)
    whole = int(value)
    hundredths = round((value - whole) * 100)
    return f"{sign}{whole:02d}.{hundredths:02d}"


def clock_text(hours: float) -> str:
    sign = "-" if hours < 0 else "+"
    minutes = round(abs(hours) * 60)
    return f"UTC{sign}{minutes // 60:02d}:{minutes % 60:02d}"


def time_zone_lines(cities: list[City]) -> list[str]:
    """One line per standard offset in use, west to east; numbers the cities' zones."""
    offsets = sorted({c.std_offset for c in cities})
    lines = []
    for number, hours in enumerate(offsets, start=1):
        members = [c for c in cities if c.std_offset == hours]
        # The zone's own cities name it before the towns GeoNames adds.
        members_named = [c for c in members if not c.extra] or members
        preferred = [c for c in members_named if CAPITALS.get(c.country_code) == c.name] or members_named
        names = sorted({c.name for c in preferred})[:4]
        lines.append(f"({offset_text(hours)}) {clock_text(hours)} {', '.join(names)}")
        for c in members:
            c.zone_number = number
    return lines
