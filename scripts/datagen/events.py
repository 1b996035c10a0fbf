"""The factory event schemes: holidays and observances of each region as
event records (name; day, occurrence or rule code; weekday; month 0-based;
weekend move; weekend exclusion; active; computed; category; one-off; year)."""
from __future__ import annotations

from dataclasses import dataclass

# Categories.
ASTRONOMY, CALCULATED, DATE, FIXED, PUBLIC, RELIGIOUS = 1, 3, 7, 11, 14, 15
# Weekdays, 0 = Monday.
MON, TUE, WED, THU, FRI, SAT, SUN = range(7)
LAST = 0
# Weekend moves.
NO_MOVE, NEXT_MONDAY, CLOSEST_WORKDAY = 0, 2, 4


@dataclass(frozen=True)
class Event:
    name: str
    day: int
    weekday: int
    month: int  # 1..12 here; written 0-based
    move: int = NO_MOVE
    computed: bool = False
    category: int = FIXED
    active: bool = True

    def fields(self) -> list[str]:
        return [self.name, str(self.day), str(self.weekday), str(self.month - 1), str(self.move), "0",
                "True" if self.active else "False", "True" if self.computed else "False",
                str(self.category), "False", "2015"]


def fixed(name, day, month, move=NO_MOVE, category=FIXED, active=True):
    return Event(name, day, 7, month, move, False, category, active)


def nth(name, occurrence, weekday, month, category=FIXED, active=True):
    return Event(name, occurrence, weekday, month, NO_MOVE, False, category, active)


def rule(name, code, category=CALCULATED, active=True):
    # Month and weekday fields are not read for computed events.
    return Event(name, code, 7, 1, NO_MOVE, True, category, active)


SEASONS = [rule("Spring Begins", 47, ASTRONOMY), rule("Summer Begins", 48, ASTRONOMY),
           rule("Autumn Begins", 49, ASTRONOMY), rule("Winter Begins", 50, ASTRONOMY)]

EASTER = [rule("Shrove Tuesday", 33, RELIGIOUS), rule("Ash Wednesday", 34, RELIGIOUS),
          rule("Palm Sunday", 36, RELIGIOUS), rule("Maundy Thursday", 37, RELIGIOUS),
          rule("Good Friday", 38, PUBLIC), rule("Easter Saturday", 39, RELIGIOUS),
          rule("Easter Sunday", 40, RELIGIOUS), rule("Easter Monday", 41, PUBLIC),
          rule("Ascension Day", 42, RELIGIOUS), rule("Whit Sunday", 43, RELIGIOUS)]

CHRISTMAS = [fixed("Christmas Eve", 24, 12), fixed("Christmas Day", 25, 12, category=PUBLIC),
             fixed("New Year's Eve", 31, 12), rule("Advent Sunday", 51, RELIGIOUS)]

GREAT_BRITAIN = SEASONS + EASTER + CHRISTMAS + [
    fixed("New Year's Day", 1, 1, NEXT_MONDAY, PUBLIC),
    fixed("2nd January (Scotland)", 2, 1, NEXT_MONDAY, PUBLIC),
    fixed("Twelfth Night", 5, 1), fixed("Epiphany", 6, 1, category=RELIGIOUS),
    fixed("Burns Night", 25, 1), fixed("Candlemas", 2, 2, category=RELIGIOUS),
    fixed("Valentine's Day", 14, 2, category=DATE), fixed("St David's Day", 1, 3),
    fixed("St Patrick's Day", 17, 3, NEXT_MONDAY, PUBLIC), rule("Mothering Sunday", 35),
    nth("British Summer Time Begins", LAST, SUN, 3), fixed("April Fools' Day", 1, 4),
    fixed("St George's Day", 23, 4), nth("Early May Bank Holiday", 1, MON, 5, PUBLIC),
    nth("Spring Bank Holiday", LAST, MON, 5, PUBLIC), rule("Trinity Sunday", 45, RELIGIOUS),
    nth("Father's Day", 3, SUN, 6), fixed("Battle of the Boyne (N. Ireland)", 12, 7, NEXT_MONDAY, PUBLIC),
    nth("Summer Bank Holiday (Scotland)", 1, MON, 8, PUBLIC), nth("Summer Bank Holiday", LAST, MON, 8, PUBLIC),
    nth("British Summer Time Ends", LAST, SUN, 10), fixed("Halloween", 31, 10),
    fixed("Guy Fawkes Night", 5, 11), nth("Remembrance Sunday", 2, SUN, 11), fixed("Armistice Day", 11, 11),
    fixed("St Andrew's Day", 30, 11, NEXT_MONDAY), fixed("Boxing Day", 26, 12, NEXT_MONDAY, PUBLIC),
]

USA = SEASONS + CHRISTMAS[:1] + [
    fixed("Christmas Day", 25, 12, CLOSEST_WORKDAY, PUBLIC), fixed("New Year's Eve", 31, 12),
    rule("Ash Wednesday", 34, RELIGIOUS), rule("Palm Sunday", 36, RELIGIOUS), rule("Good Friday", 38, RELIGIOUS),
    rule("Easter Sunday", 40, RELIGIOUS), rule("Passover", 53, RELIGIOUS),
    fixed("New Year's Day", 1, 1, CLOSEST_WORKDAY, PUBLIC), nth("Martin Luther King Jr. Day", 3, MON, 1, PUBLIC),
    fixed("Groundhog Day", 2, 2), fixed("Lincoln's Birthday", 12, 2), fixed("Valentine's Day", 14, 2, category=DATE),
    nth("Washington's Birthday", 3, MON, 2, PUBLIC), fixed("St Patrick's Day", 17, 3),
    nth("US DST Begins (02:00, US)", 2, SUN, 3), fixed("Earth Day", 22, 4), nth("Arbor Day", LAST, FRI, 4),
    fixed("Cinco de Mayo", 5, 5), nth("Mother's Day", 2, SUN, 5), nth("Armed Forces Day", 3, SAT, 5),
    nth("Memorial Day", LAST, MON, 5, PUBLIC), fixed("Flag Day", 14, 6), nth("Father's Day", 3, SUN, 6),
    fixed("Juneteenth", 19, 6, CLOSEST_WORKDAY, PUBLIC), fixed("Independence Day", 4, 7, CLOSEST_WORKDAY, PUBLIC),
    nth("Labor Day", 1, MON, 9, PUBLIC), fixed("Patriot Day", 11, 9), nth("Columbus Day", 2, MON, 10, PUBLIC),
    fixed("Halloween", 31, 10), nth("US DST Ends (02:00, US)", 1, SUN, 11), rule("Election Day", 68),
    fixed("Veterans Day", 11, 11, CLOSEST_WORKDAY, PUBLIC), nth("Thanksgiving Day", 4, THU, 11, PUBLIC),
    rule("Day after Thanksgiving", 67), fixed("Pearl Harbor Remembrance Day", 7, 12), fixed("Kwanzaa", 26, 12),
]

AUSTRALASIA = SEASONS + [
    fixed("New Year's Day", 1, 1, NEXT_MONDAY, PUBLIC), fixed("Australia Day", 26, 1, NEXT_MONDAY, PUBLIC),
    fixed("Waitangi Day (New Zealand)", 6, 2, NEXT_MONDAY, PUBLIC), fixed("Valentine's Day", 14, 2, category=DATE),
    nth("Labour Day (Victoria)", 2, MON, 3, PUBLIC), nth("Canberra Day", 2, MON, 3, PUBLIC),
    rule("Ash Wednesday", 34, RELIGIOUS), rule("Good Friday", 38, PUBLIC), rule("Easter Saturday", 39, RELIGIOUS),
    rule("Easter Sunday", 40, RELIGIOUS), rule("Easter Monday", 41, PUBLIC),
    nth("Daylight Saving Ends (Australia)", 1, SUN, 4), nth("Daylight Saving Ends (New Zealand)", 1, SUN, 4),
    fixed("Anzac Day", 25, 4, category=PUBLIC), nth("Mother's Day", 2, SUN, 5),
    nth("King's Birthday", 2, MON, 6, PUBLIC), nth("Father's Day", 1, SUN, 9),
    nth("Daylight Saving Begins (New Zealand)", LAST, SUN, 9), nth("Labour Day (NSW, ACT, SA)", 1, MON, 10, PUBLIC),
    nth("Daylight Saving Begins (Australia)", 1, SUN, 10), nth("Labour Day (New Zealand)", 4, MON, 10, PUBLIC),
    fixed("Halloween", 31, 10), nth("Melbourne Cup Day", 1, TUE, 11, PUBLIC),
    fixed("Remembrance Day", 11, 11), rule("Chinese New Year", 52, RELIGIOUS),
    fixed("Christmas Eve", 24, 12), fixed("Christmas Day", 25, 12, NEXT_MONDAY, PUBLIC),
    fixed("Boxing Day", 26, 12, NEXT_MONDAY, PUBLIC), fixed("New Year's Eve", 31, 12),
]

EUROPE = SEASONS + EASTER + CHRISTMAS + [
    fixed("New Year's Day", 1, 1, category=PUBLIC), fixed("Epiphany", 6, 1, category=RELIGIOUS),
    fixed("Valentine's Day", 14, 2, category=DATE), rule("Rose Monday", 61, RELIGIOUS),
    fixed("International Women's Day", 8, 3), nth("European Summer Time Begins", LAST, SUN, 3),
    rule("King's Day (Netherlands)", 65, PUBLIC), fixed("Labour Day", 1, 5, category=PUBLIC),
    fixed("Victory in Europe Day", 8, 5), fixed("Europe Day", 9, 5), fixed("Constitution Day (Norway)", 17, 5),
    rule("Whit Monday", 44, PUBLIC), rule("Corpus Christi", 46, RELIGIOUS), fixed("Republic Day (Italy)", 2, 6),
    fixed("National Day (Sweden)", 6, 6), fixed("Portugal Day", 10, 6), fixed("St John's Day", 24, 6),
    fixed("Bastille Day (France)", 14, 7, category=PUBLIC), fixed("Swiss National Day", 1, 8),
    fixed("Assumption Day", 15, 8, category=RELIGIOUS), fixed("German Unity Day", 3, 10, category=PUBLIC),
    fixed("National Day (Spain)", 12, 10), fixed("National Day (Austria)", 26, 10),
    nth("European Summer Time Ends", LAST, SUN, 10), fixed("All Saints' Day", 1, 11, category=RELIGIOUS),
    fixed("All Souls' Day", 2, 11, category=RELIGIOUS), fixed("Armistice Day", 11, 11),
    fixed("St Nicholas' Day", 6, 12, category=RELIGIOUS), fixed("Immaculate Conception", 8, 12, category=RELIGIOUS),
    fixed("St Stephen's Day", 26, 12, category=PUBLIC),
]

CANADA = SEASONS + [
    fixed("New Year's Day", 1, 1, NEXT_MONDAY, PUBLIC), fixed("Groundhog Day", 2, 2),
    fixed("Valentine's Day", 14, 2, category=DATE), nth("Family Day", 3, MON, 2, PUBLIC),
    nth("Daylight Saving Time Begins", 2, SUN, 3), fixed("St Patrick's Day", 17, 3),
    rule("Ash Wednesday", 34, RELIGIOUS), rule("Good Friday", 38, PUBLIC), rule("Easter Sunday", 40, RELIGIOUS),
    rule("Easter Monday", 41, PUBLIC), nth("Mother's Day", 2, SUN, 5), rule("Victoria Day", 70, PUBLIC),
    nth("Father's Day", 3, SUN, 6), fixed("National Indigenous Peoples Day", 21, 6),
    fixed("St-Jean-Baptiste Day (Quebec)", 24, 6, category=PUBLIC), fixed("Canada Day", 1, 7, NEXT_MONDAY, PUBLIC),
    nth("Civic Holiday", 1, MON, 8, PUBLIC), nth("Labour Day", 1, MON, 9, PUBLIC),
    fixed("National Day for Truth and Reconciliation", 30, 9), nth("Thanksgiving Day", 2, MON, 10, PUBLIC),
    fixed("Halloween", 31, 10), nth("Daylight Saving Time Ends", 1, SUN, 11),
    fixed("Remembrance Day", 11, 11, category=PUBLIC), fixed("Christmas Eve", 24, 12),
    fixed("Christmas Day", 25, 12, NEXT_MONDAY, PUBLIC), fixed("Boxing Day", 26, 12, NEXT_MONDAY, PUBLIC),
    fixed("New Year's Eve", 31, 12),
]

WORLD = SEASONS + [
    fixed("New Year's Day", 1, 1, category=PUBLIC), rule("Chinese New Year", 52, RELIGIOUS),
    rule("Lantern Festival", 80, RELIGIOUS), fixed("International Women's Day", 8, 3),
    fixed("World Water Day", 22, 3), rule("Ching Ming Festival", 93, RELIGIOUS),
    fixed("World Health Day", 7, 4), rule("Passover", 53, RELIGIOUS), rule("Good Friday", 38, RELIGIOUS),
    rule("Easter Sunday", 40, RELIGIOUS), fixed("Earth Day", 22, 4), fixed("World Book Day", 23, 4),
    fixed("International Workers' Day", 1, 5, category=PUBLIC), rule("Buddha's Birthday", 84, RELIGIOUS),
    fixed("World Environment Day", 5, 6), rule("Dragon Boat Festival", 85, RELIGIOUS),
    rule("Double Seventh Festival", 87, RELIGIOUS), rule("Ghost Festival", 88, RELIGIOUS),
    fixed("International Literacy Day", 8, 9), rule("Mid-Autumn Festival", 89, RELIGIOUS),
    fixed("International Day of Peace", 21, 9), fixed("World Teachers' Day", 5, 10),
    fixed("World Food Day", 16, 10), rule("Double Ninth Festival", 92, RELIGIOUS),
    fixed("United Nations Day", 24, 10), fixed("World AIDS Day", 1, 12), fixed("Human Rights Day", 10, 12),
    rule("Advent Sunday", 51, RELIGIOUS), fixed("Christmas Day", 25, 12, category=RELIGIOUS),
    fixed("New Year's Eve", 31, 12),
]

# The six factory schemes, numbered 1 to 6.
SCHEMES = [("Great Britain", GREAT_BRITAIN), ("U.S.A.", USA), ("Australasia", AUSTRALASIA),
           ("Europe", EUROPE), ("Canada", CANADA), ("World", WORLD)]

# Further records an older scheme file gets when it is brought up to date.
EXTRA_EVENTS = [
    rule("Laetare Sunday", 35, RELIGIOUS, False), rule("Easter Tuesday", 62, RELIGIOUS, False),
    rule("Quinquagesima Sunday", 59, RELIGIOUS, False), rule("Whit Saturday", 58, RELIGIOUS, False),
    fixed("Lammas Day", 1, 8, active=False), rule("Stir-up Sunday", 57, RELIGIOUS, False),
    rule("Cyber Monday", 75, CALCULATED, False),
    rule("Lantern Festival", 80, RELIGIOUS, False), rule("Ching Ming Festival", 93, RELIGIOUS, False),
    rule("Buddha's Birthday", 84, RELIGIOUS, False), rule("Dragon Boat Festival", 85, RELIGIOUS, False),
    rule("Double Seventh Festival", 87, RELIGIOUS, False), rule("Ghost Festival", 88, RELIGIOUS, False),
    rule("Mid-Autumn Festival", 89, RELIGIOUS, False), rule("Double Ninth Festival", 92, RELIGIOUS, False),
    fixed("World Environment Day", 5, 6, active=False), fixed("United Nations Day", 24, 10, active=False),
    fixed("Human Rights Day", 10, 12, active=False), fixed("International Day of Peace", 21, 9, active=False),
    fixed("World Book Day", 23, 4, active=False), fixed("Earth Day", 22, 4, active=False),
]


def master_events() -> list[Event]:
    """Every event of every scheme once; the World scheme's events are active."""
    world = {e.name for e in WORLD}
    merged: dict[str, Event] = {}
    for _, events in SCHEMES:
        for e in events:
            merged.setdefault(e.name, e)
    return [Event(e.name, e.day, e.weekday, e.month, e.move, e.computed, e.category, e.name in world)
            for e in merged.values()]


def sorted_by_name(events: list[Event]) -> list[Event]:
    return sorted(events, key=lambda e: e.name.encode("utf-8"))
