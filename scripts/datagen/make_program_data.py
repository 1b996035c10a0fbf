#!/usr/bin/env python3
"""Writes the factory settings and data files of the program folder
(data/program) and the saints' table (data/resources). Run once after a change
to this script or its tables; the outputs are committed beside it.

    python3 scripts/datagen/make_program_data.py

Every text file is UTF-8 with CR LF line ends, as the program
reads them. Pictures, sounds and fonts are made by the build, not here.
"""
from __future__ import annotations

import os
import shutil
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import almanac_texts  # noqa: E402
import cities as citylib  # noqa: E402
import events as eventlib  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
PROGRAM = os.path.join(ROOT, "data", "program")
RESOURCES = os.path.join(ROOT, "data", "resources")
SOURCES = os.path.join(ROOT, "data", "sources")
TEST_DATA = os.path.join(ROOT, "tests", "locations", "data")

LOCATION_RELEASE = "4"
LOCATION_RELEASE_DATE = "28/12/2026"
HOME_CITY = "London"
FAVOURITES = ["Dubai", "Hong Kong", "London", "Los Angeles", "New York", "Paris", "Sydney", "Tokyo"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]
LEAP_MONTH_DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def write_lines(relative: str, lines: list[str], root: str = PROGRAM) -> None:
    path = os.path.join(root, *relative.split("\\"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("utf-8"))


def write_ini(relative: str, sections: list[tuple[str, list[tuple[str, object]]]]) -> None:
    """Sections of (key, value); a key is written exactly as the program spells it."""
    lines = []
    for name, keys in sections:
        if lines:
            lines.append("")
        lines.append(f"[{name}]")
        for key, value in keys:
            if isinstance(value, bool):
                value = "1" if value else "0"
            lines.append(f"{key}={value}")
    write_lines(relative, lines)


# ---------------------------------------------------------------- locations

def degrees_text(value: float) -> str:
    return f"{abs(value):.2f}"


def record_lines(city: citylib.City, rank: str | None) -> list[str]:
    """The 19-line record, or the 18-line list form when rank is None."""
    lines = [city.name, city.country, degrees_text(city.latitude), "S" if city.latitude < 0 else "N",
             degrees_text(city.longitude), "E" if city.longitude > 0 else "W", str(city.zone_number)]
    if city.dst:
        lines.append("Yes")
        for occurrence, weekday, month, time in (city.dst.start, city.dst.end):
            lines += [str(occurrence), str(weekday), str(month), time]
    else:
        lines += ["No", "0", "0", "0", "00:00", "0", "0", "0", "00:00"]
    if rank is not None:
        lines.append(rank)
    lines += [(city.country_code + "XXXXXX")[:8], "XXXXXXXX"]
    return lines


def byte_order(name: str) -> bytes:
    return name.encode("utf-8")


def write_list(relative: str, records: list[list[str]], separator_after_last: bool = True) -> None:
    lines = [str(len(records)), ""]
    for i, record in enumerate(records):
        lines += record
        if separator_after_last or i + 1 < len(records):
            lines.append("")
    write_lines(relative, lines)


def swapped(record: list[str]) -> list[str]:
    return [record[1], record[0]] + record[2:]


def make_locations(all_cities: list[citylib.City]) -> dict[str, int]:
    zones = citylib.time_zone_lines(all_cities)
    write_lines("Data\\TimeZones.TXT", zones)
    # Each city's own zone: the zone table has one line per offset, named by
    # some of its cities; a city shows the name of the zone it keeps.
    named = sorted(all_cities, key=lambda c: (byte_order(c.name), c.country_code))
    write_lines("Data\\CityZones.TXT", [f"{c.name}\t{c.country_code}\t{c.zone}" for c in named])

    by_region = {r: sorted((c for c in all_cities if c.region == r), key=lambda c: byte_order(c.name))
                 for r in range(9)}
    for region, name in enumerate(citylib.CONTINENT_LISTS):
        write_list(f"Data\\{name}.TXT", [record_lines(c, None) for c in by_region[region]])
    alpha = sorted(all_cities, key=lambda c: (byte_order(c.name), c.country))
    write_list("Data\\ALPHA_4.TXT", [record_lines(c, None) for c in alpha])

    capitals = [c for c in alpha if citylib.CAPITALS.get(c.country_code) == c.name]
    capitals.sort(key=lambda c: byte_order(c.country))
    write_list("Data\\CAPITALS_4.TXT", [swapped(record_lines(c, None)) for c in capitals])

    countries = {}
    for c in alpha:
        if citylib.CAPITALS.get(c.country_code) == c.name or c.country_code not in countries:
            if c.country_code not in countries or citylib.CAPITALS.get(c.country_code) == c.name:
                countries[c.country_code] = c
    by_country = sorted(countries.values(), key=lambda c: byte_order(c.country))
    write_list("Data\\COUNTRIES_4.TXT", [swapped(record_lines(c, None)) for c in by_country])

    coldest = sorted(all_cities, key=lambda c: -abs(c.latitude))[:30]
    write_list("Data\\COLDEST_4.TXT", [record_lines(c, None) for c in coldest])
    hot_names = set(citylib.HOTTEST)
    hottest = [c for c in alpha if c.name in hot_names]
    write_list("Data\\HOTTEST_4.TXT", [record_lines(c, None) for c in hottest])

    # Master files of the list rebuild: every list record once per list it is in.
    master = []
    for region in range(9):
        for c in by_region[region]:
            master.append(",".join(record_lines(c, None)) + f",{region},")
    for code, group in ((9, capitals), (10, alpha), (11, by_country), (12, coldest), (13, hottest)):
        for c in group:
            record = record_lines(c, None)
            if code in (9, 11):
                record = swapped(record)
            master.append(",".join(record) + f",{code},")
    write_lines("Data\\MASTER_CONTINENT.CSV", [line.rstrip(",") + ",x" for line in master])
    write_lines("Data\\MASTER_CAPITALS.CSV", [",".join(swapped(record_lines(c, None))) for c in capitals])
    write_lines("Data\\MASTER_ALPHA.CSV", [",".join(record_lines(c, None)) for c in alpha])

    # Favourites: eight records sorted by name; the home ranks 8, the others 1..7.
    favourites = []
    for name in FAVOURITES:
        favourites.append(next(c for c in all_cities if c.name == name))
    favourites.sort(key=lambda c: byte_order(c.name))
    ranks = iter("1234567")
    lines = ["8", ""]
    home_slot = 0
    for slot, c in enumerate(favourites, start=1):
        rank = "8" if c.name == HOME_CITY else next(ranks)
        if rank == "8":
            home_slot = slot
        lines += record_lines(c, rank) + [""]
    write_lines("Data\\Memorised Locations_4.TXT", lines)

    # The user's own places: eight landmarks of the British Isles, newest ranked 8.
    own = [("Ben Nevis", 56.797, -5.004), ("Giant's Causeway", 55.241, -6.512),
           ("Greenwich Observatory", 51.477, -0.001), ("John o' Groats", 58.637, -3.069),
           ("Land's End", 50.066, -5.713), ("Lizard Point", 49.960, -5.207),
           ("Snowdon", 53.069, -4.076), ("Stonehenge", 51.179, -1.826)]
    london = next(c for c in all_cities if c.name == "London")
    records = []
    for rank, (name, lat, lon) in enumerate(own, start=1):
        place = citylib.City(name, "GB", "United Kingdom", lat, lon, london.zone, 0, london.std_offset,
                             london.dst, london.zone_number)
        record = record_lines(place, str(rank))
        record[-2:] = ["XXXXXXXX", "XXXXXXXX"]
        records.append(record)
    write_list("Data\\User Defined_4.TXT", records, separator_after_last=False)

    home_index = next(i for i, c in enumerate(by_region[0]) if c.name == HOME_CITY)
    write_lines("Data\\ALL_LOCATIONS_4.TXT", [LOCATION_RELEASE_DATE, LOCATION_RELEASE])
    return {"home_index": home_index, "home_slot": home_slot}


# ---------------------------------------------------------------- layers

def write_layer(relative: str, title: str, kind: str, items: list[tuple[str, list[tuple[float, float]]]]) -> None:
    """Globe layer: "ORBISAL LAYER 1", "TITLE", "KIND" (POLYGON, LINE or POINT),
    then one "OBJECT <count> <title>" line per object followed by its points,
    one "latitude longitude" pair per line (degrees, north and east positive)."""
    lines = ["ORBISAL LAYER 1", f"TITLE {title}", f"KIND {kind}", f"OBJECTS {len(items)}"]
    for name, points in items:
        lines.append(f"OBJECT {len(points)} {name}")
        lines += [f"{lat:.4f} {lon:.4f}" for lon, lat in points]
    write_lines(relative, lines)


def make_layers(all_cities: list[citylib.City]) -> None:
    # The land and border layers (TGWorld_Green.lyr, TGStates_Green.lyr)
    # come from Natural Earth through world_layers.mjs beside this script.

    def points(selected):
        return [(c.name.upper(), [(c.longitude, c.latitude)]) for c in selected]

    capitals = [c for c in all_cities if citylib.CAPITALS.get(c.country_code) == c.name]
    big = set(FAVOURITES) | {"Berlin", "Madrid", "Rome", "Moscow", "Cairo", "Beijing", "New Delhi", "Mexico City",
                             "Sao Paulo", "Buenos Aires", "Lagos", "Johannesburg", "Istanbul", "Shanghai",
                             "Singapore", "Chicago", "Toronto", "Lima", "Jakarta", "Seoul", "Bangkok"}
    write_layer("Data\\TGCities_80G.lyr", "Cities", "POINT",
                points(sorted((c for c in all_cities if c.name in big), key=lambda c: c.name)))
    us = [c for c in all_cities if c.country_code == "US"]
    write_layer("Data\\Statecap_Black_72.lyr", "United States", "POINT", points(sorted(us, key=lambda c: c.name)))
    write_layer("Data\\Other_Capitals76.lyr", "Capitals", "POINT",
                points(sorted((c for c in capitals if c.country_code not in ("US", "CA", "MX", "AU", "NZ")),
                              key=lambda c: c.name)))
    others = [c for c in all_cities if c not in capitals and c.name not in big and c.country_code not in
              ("US", "CA", "MX", "AU", "NZ") and c.region in (1, 3, 4, 5, 6)]
    write_layer("Data\\Other_Cities64.lyr", "Other cities", "POINT", points(sorted(others, key=lambda c: c.name)[:64]))
    write_layer("Data\\Australasia5.lyr", "Australasia", "POINT",
                points(sorted((c for c in all_cities if c.country_code in ("AU", "NZ")), key=lambda c: c.name)))
    write_layer("Data\\Can_Caps3.lyr", "Canada", "POINT",
                points(sorted((c for c in all_cities if c.country_code == "CA"), key=lambda c: c.name)))
    write_layer("Data\\Mx_Caps4.lyr", "Mexico", "POINT",
                points(sorted((c for c in all_cities if c.country_code == "MX"), key=lambda c: c.name)))


# ---------------------------------------------------------------- events

def scheme_lines(events: list[eventlib.Event], header: bool = True) -> list[str]:
    lines = ["7.00", str(len(events)), ""] if header else []
    for e in eventlib.sorted_by_name(events):
        lines += e.fields() + [""]
    return lines


def make_events() -> None:
    write_lines("Data\\Scheme600.TXT", scheme_lines(eventlib.master_events()))
    for number, (_, events) in enumerate(eventlib.SCHEMES, start=1):
        assert sum(e.active for e in events) <= 50, "at most 50 active events"
        assert len({e.name for e in events}) == len(events), "one record per name"
        write_lines(f"Data\\Scheme6{number:02d}.TXT", scheme_lines(events))
    assert len(eventlib.EXTRA_EVENTS) == 21
    write_lines("Data\\v6 Extra Events.TXT", scheme_lines(eventlib.EXTRA_EVENTS, header=False))


# ---------------------------------------------------------------- texts

def leap_day_dates():
    for month, days in enumerate(LEAP_MONTH_DAYS, start=1):
        for day in range(1, days + 1):
            yield day, month


def make_texts() -> None:
    source = []
    for day, month in leap_day_dates():
        entries = almanac_texts.ON_THIS_DAY.get((day, month), [])
        assert len(entries) <= 10
        source += entries + [""] * (10 - len(entries))
    write_lines("Data\\OTHISDAY.TXT", source)
    # The day files the first start makes from it, shipped ready as well.
    # Only the month folders are made anew: other files live beside them.
    folder = os.path.join(PROGRAM, "On This Day")
    if os.path.isdir(folder):
        for entry in os.listdir(folder):
            path = os.path.join(folder, entry)
            if os.path.isdir(path) and entry[:3].isdigit() and " - " in entry:
                shutil.rmtree(path)
    number = 0
    for day, month in leap_day_dates():
        number += 1
        first = sum(LEAP_MONTH_DAYS[:month - 1]) + 1
        last = first + LEAP_MONTH_DAYS[month - 1] - 1
        sub = f"{first:03d} - {last:03d} {MONTHS[month - 1]}"
        name = f"{number:03d}{MONTHS[month - 1][:3].upper()}{day:02d}.TXT"
        write_lines(f"On This Day\\{sub}\\{name}", source[(number - 1) * 10:number * 10])

    with open(os.path.join(PROGRAM, "Data", "QUOTES.DAT"), "wb") as f:
        for quote, author, kind in almanac_texts.QUOTATIONS:
            record = b""
            for text in (quote, author, kind):
                raw = text.encode("utf-8")[:255]
                record += struct.pack("B", len(raw)) + raw.ljust(255, b"\0")
            assert len(record) == 768
            f.write(record)

    saints = []
    common_months = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    for month, days in enumerate(common_months, start=1):
        for day in range(1, days + 1):
            name = almanac_texts.SAINTS.get((day, month), "N/A")
            assert len(name) <= 24, name
            saints.append(name)
    assert len(saints) == 365
    write_lines("SAINTS.TXT", saints, root=RESOURCES)

    write_lines("Data\\CONTACTS.TXT", ["0", ""])
    write_lines("Data\\DIARY_2010.TXT", [""] * 366)
    write_lines("Data\\DIARY.TXT", [""] * 3660)
    write_lines("TIMESERVER.TXT", ["pool.ntp.org", "0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org",
                                   "3.pool.ntp.org", "time.nist.gov", "ptbtime1.ptb.de"])
    write_lines("TIPS.TXT", [
        "Right-click the Calendar tab's picture to centre the window on the screen.",
        "Choose your home location on the Location tab: sunrise, sunset and the moon follow it.",
        "The Event Editor tab switches events on and off; at most 50 can be active at once.",
        "Click the quotation on the Calendar tab for another one.",
        "Save your diary notes with the diary's save button before you change the date.",
        "The Options tab keeps up to ten font and colour schemes for the calendar.",
        "Hold the left Ctrl key while starting the program to restore the factory settings.",
        "The Moon tab shows the moon's phase and tilt for any date and time you choose.",
    ])


# ---------------------------------------------------------------- settings

def make_settings(location: dict[str, int]) -> None:
    scheme_names = [name for name, _ in eventlib.SCHEMES]
    home_index, home_slot = location["home_index"], location["home_slot"]
    write_ini("OR600.INI", [
        ("Settings", [("Distance Type: ", 0), ("Twilight Type: ", 0), ("24 Hour Clock: ", True),
                      ("Wallpapers By: ", 1), ("Location Code: ", home_index), ("Continent: ", 0),
                      ("Daylight Type: ", 0), ("Mem Location: ", home_slot), ("Mem Continent: ", 0),
                      ("Sunday Monday: ", False), ("Page Index: ", 0), ("Scheme Count: ", len(scheme_names)),
                      ("Scheme Chosen: ", 1), ("System Clock: ", 0), ("Always On Top: ", False),
                      ("Hide Icons: ", False), ("Hide Title Bar: ", False), ("Run At Startup: ", False),
                      ("Times Orbisal Used: ", 0), ("Show At Startup: ", True), ("Disable Sundial: ", False),
                      ("One Click: ", False), ("Auto Centre: ", True)]),
        ("Pictures", [("Wallpapers By: ", "Nature 1"), ("Events Image ", ""), ("Astronomy Image ", ""),
                      ("Moon Phase Image ", "")]),
        ("Statistics", [("Current Date ", True), ("Chosen Date ", "01/01/2000")]),
        ("Chimes", [("Chime ", 2), ("Chime Path ", "")]),
        ("MSINFO", [("MSInfo Path ", "")]),
        ("Fonts", []),
        ("Colours", []),
        ("Events", [(f"Scheme Name: {n}", scheme_names[n - 1] if n <= len(scheme_names) else "")
                    for n in range(1, 11)]),
    ])
    write_ini("OR2002.INI", [
        ("Horoscope", [("Starsign: ", 0)]),
        ("Saints", [("Show Saints: ", True)]),
        ("Upgrade", [("Stage: ", False), ("Copy Data: ", False)]),
    ])
    alarm = [("Day: ", 1), ("Month: ", 1), ("Year: ", 2027), ("Hours: ", 7), ("Minutes: ", 0), ("Seconds: ", 0),
             ("Sound: ", 0), ("Path: ", ""), ("Note: ", "Good morning!"), ("Alarm On: ", False),
             ("Alarm Date: ", False), ("Alarm Time: ", True)]
    write_ini("OR2003.INI", [
        ("Prefs 2003", [("Big Sundial: ", False), ("Solar Event: ", True), ("Win 95 Compatibility: ", False),
                        ("Auto-Detect News: ", True), ("Night-Day Icon: ", True), ("Mini Calendar: ", 0),
                        ("Clock Face: ", 14), ("Clock Hands: ", 4), ("Clock Digits: ", True),
                        ("Clock Text: ", False), ("Restart Prompt: ", True), ("Show Quotes: ", True),
                        ("Hide Quote Editor: ", True), ("Real Time Astronomy: ", False),
                        ("Favourite Contact: ", 2), ("Favourite Report: ", 1)]),
        ("Alarm Clock", alarm),
    ])
    write_ini("OR2004.INI", [
        ("Zone", [("Zone Map: ", False)]),
        ("Cursor", [("Cursor Position: ", False)]),
        ("Labels", [("City Labels: ", True)]),
        ("Contrast", [("Sundial Brightness: ", 128)]),
        ("Location", [("Holiday: ", 1)]),
        ("Julian Calendar", [("AD1752: ", True)]),
    ] + [(f"Alarm Clock {n}", alarm) for n in range(1, 5)])
    write_ini("OR2005.INI", [
        ("Location", [("3D:", True), ("Locked Zoom:", False), ("Show Time Zone Map:", False), ("X:", 0),
                      ("Y:", 0), ("DMS:", False), ("Outlook:", False)]),
        ("Sundial", [("3D:", False), ("Chosen Map:", 10)]),
        ("Image", [("User:", False), ("Report Path:", "")]),
    ])
    write_ini("OR2006.INI", [("Atomic Clock", [("Synchro:", False)]), ("Auto Backups", [("Automatic:", True)])])
    write_ini("OR2011.INI", [("RSS", [("Feed:", 1), ("Item:", 0)]), ("Converter", [("Commission:", 0)])])
    write_ini("OR2014.INI", [
        ("Weather", [("Feed:", 0), ("Temperature:", True), ("Speed:", True)]),
        ("Updates", [("Automatic:", 0), ("Downloaded:", 0)]),
        ("PrinterLanguage", [("Language:", -1)]),
    ])
    write_ini("OR2016.INI", [("Speed", [("Sunstatus:", True), ("Moonstatus:", False), ("Planet:", 8)])])
    preview, selection = [], []
    for n in range(1, 27):
        preview += [(f"X Offset {n}:", "0"), (f"Y Offset {n}:", "0"), (f"FontName {n}:", "DejaVu Sans"),
                    (f"Font Bit {n}:", 2)]
        selection += [(f"Italic {n}:", False), (f"Centre {n}:", True)]
    write_ini("OR2017.INI", [("Print Preview", preview + [("DPI:", 300)]), ("Print Selection", selection)])
    write_ini("OR2018.INI", [
        ("Internet", [("PreventRSS:", False), ("PreventWeather:", False), ("PreventCurrencies:", False)]),
        ("Math", [("PreventPerihelion:", False), ("PreventPerigee:", False), ("PreventClosest:", False),
                  ("PreventSolar:", False), ("PreventLunar:", False)]),
        ("World", [("Colour:", 0), ("Graticule:", True)]),
    ])
    write_ini("OR2003UP.INI", [("Upgrade", [("Version", "1.06"), ("Build", "1126")])])
    write_ini("CONTRAST.INI", [("Contrast", [("AutoBrightness: ", False), ("Moon Contrast: ", 0),
                                             ("Events Contrast: ", 0), ("Astronomy Contrast: ", 0)])])
    write_ini("ZUDOVED.INI", [("Settings", [
        ("Clock Size: ", 0), ("X: ", 100), ("Y: ", 100), ("On Top: ", True), ("Font Name: ", "DejaVu Sans Mono"),
        ("Font Size: ", 10), ("Position: ", 0), ("Foreground: ", 0xFFFFFF), ("Background: ", 0x800000),
        ("Opened: ", False), ("Full Size: ", False)])])
    write_ini("Data\\SCHEMES.INI", [
        ("Location", [("Scheme Count: ", len(scheme_names)), ("Scheme Chosen: ", 1)]),
        ("Events", [(f"Scheme Name: {n}", "Master Event File 2018" if n == 0 else
                     scheme_names[n - 1] if n <= len(scheme_names) else "") for n in range(0, 26)]),
    ])
    write_ini("Data\\LOCATIONS_2017.INI", [("Location", [("Location Code: ", home_index), ("Continent: ", 0),
                                                         ("Mem Location: ", home_slot), ("Mem Continent: ", 0)])])
    write_ini("TIMEMEMO.INI", [("Default", [("RefRate", 15), ("SyncEvery", 60), ("MinSync", "0.1"),
                                            ("MaxSync", "3600"), ("NTPhost", "pool.ntp.org"),
                                            ("FileName", "TIMEMEMO.TXT"), ("RecFile", 1), ("AutoSync", 1)])])
    write_ini("OLDNEWS9.INI", [("Updates", [("Day: ", 26), ("Month: ", 11), ("Year: ", 2018),
                                            ("Locations: ", LOCATION_RELEASE)])])
    # Addresses the program opens for the user; the program's own download and
    # update addresses stay empty, so nothing is fetched from an unknown source.
    web = [
        ("Updates", ""), ("Bugs", ""), ("Revisions", ""), ("Nasa", "https://www.nasa.gov/"),
        ("Sky", "https://www.timeanddate.com/astronomy/night/"), ("News", "https://www.bbc.co.uk/news"),
        ("NewsUS", "https://www.npr.org/sections/news/"), ("Sports", "https://www.bbc.co.uk/sport"),
        ("SportsUS", "https://www.espn.com/"), ("WeatherUK", "https://www.metoffice.gov.uk/"),
        ("Weather", "https://www.weather.gov/"), ("Currency", "https://www.ecb.europa.eu/stats/"),
        ("TV", ""), ("TVUS", ""), ("History2", ""), ("Finance", ""), ("FinanceUS", ""), ("Chronicle2", ""),
        ("Chronicle", ""), ("Clothing", ""), ("Unit", ""), ("Convert", ""), ("Body", ""),
        ("CIA", "https://www.cia.gov/the-world-factbook/countries/"), ("Getty", ""),
        ("Eclipses", "https://eclipse.gsfc.nasa.gov/"), ("Eclipses2", ""), ("Eclipses3", ""),
        ("Flexible", ""), ("Tax", ""), ("Tourist", ""),
    ] + [(f"Weather{n:02d}", "") for n in range(1, 18)] + [(f"Comic{n}", "") for n in range(1, 5)] + [
        ("Download", ""), ("DownloadSize", 0), ("LocationUpdates", ""), ("LocationSize", 0), ("WeatherRSS1", ""),
        ("WeatherRSS2", ""), ("WeatherFeed", 0), ("DSTNews", ""), ("DSTNews2", ""),
    ]
    write_ini("News_2018_04.ini", [
        ("News", [("Day: ", 26), ("Month: ", 11), ("Year: ", 2018)]),
        ("Latest", [("Version", "1.06"), ("Build", "1126"), ("Date", "26th November 2018"),
                    ("Locations", LOCATION_RELEASE), ("Released", LOCATION_RELEASE), ("ProductVersion", "2019")]),
        # Morocco set its clocks back for Ramadan 2019: 5 May 03:00 to 9 June 02:00.
        ("Ramadan Morocco", [("Status:", True)]),
        ("Ramadan Start", [("Day:", 5), ("Month:", 5), ("Year:", 2019), ("Time:", "03:00")]),
        ("Ramadan End", [("Day:", 9), ("Month:", 6), ("Year:", 2019), ("Time:", "02:00")]),
        ("Web", web),
    ])
    # Factory exchange rates (units per euro, rounded values of late 2018);
    # the first rates download replaces them.
    rates = [("USD", "1.1405"), ("GBP", "0.8945"), ("JPY", "128.66"), ("CZK", "25.931"), ("BGN", "1.9558"),
             ("DKK", "7.4624"), ("HUF", "323.52"), ("PLN", "4.2949"), ("SEK", "10.2695"), ("CHF", "1.1333"),
             ("NOK", "9.7095"), ("CAD", "1.5101"), ("HKD", "8.9188"), ("AUD", "1.5592"), ("MYR", "4.7483"),
             ("RUB", "75.412"), ("SGD", "1.5641"), ("ZAR", "15.8487"), ("THB", "37.333"), ("NZD", "1.6561"),
             ("RON", "4.6596"), ("HRK", "7.4125"), ("TRY", "6.0012"), ("BRL", "4.3732"), ("CNY", "7.8842"),
             ("IDR", "16600.0"), ("INR", "79.729"), ("KRW", "1277.9"), ("MXN", "23.125"), ("PHP", "59.793"),
             ("ILS", "4.2545")]
    write_ini("EURORATE2.INI", [("EURORATES", [(f"{code}:", value) for code, value in rates]),
                                ("DATES", [("Date:", "Factory rates of November 2018")])])
    write_ini("Backups\\INI\\DATA.INI", [("Data Backup", [("Date: ", ""), ("Time: ", "")])])


def make_zone_fixture(all_cities: list[citylib.City]) -> None:
    """The shipped cities' zones and each zone's wall clock by the system's
    zone files, for the test that holds the city records to them."""
    cities = sorted(all_cities, key=lambda c: (byte_order(c.name), c.country_code))
    write_lines("city_zones.tsv", [f"{c.name}\t{c.country_code}\t{c.zone}" for c in cities], TEST_DATA)
    lines = []
    for zone in sorted({c.zone for c in all_cities}):
        lines += citylib.zone_clock_lines(zone)
    write_lines("zone_clocks.tsv", lines, TEST_DATA)


def main() -> None:
    all_cities = citylib.load_cities()
    location = make_locations(all_cities)
    make_zone_fixture(all_cities)
    # The globe's city layers keep the zones' cities; the lists add the world's towns.
    make_layers([c for c in all_cities if not c.extra])
    make_events()
    make_texts()
    make_settings(location)
    print(f"{len(all_cities)} cities; home {HOME_CITY} at list position {location['home_index']}, "
          f"favourite slot {location['home_slot']}")


if __name__ == "__main__":
    main()
