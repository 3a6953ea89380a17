#!/usr/bin/env python3
"""Pawtel balance: writes the sixteen reference tables of data/refdata from the formulas below.

    python3 tools/gen_refdata.py            rewrite data/refdata/*.txt, the pacing block of its README and
                                            the table texts of data/strings/en.txt
    python3 tools/gen_refdata.py --check    validate the files on disk; exit 0 when good, 1 otherwise
    python3 tools/gen_refdata.py --report   print the pacing simulation and the money bounds
    ... --check|--report --bot build/release/pawtel [--hours H] [--seeds 1 2 3] [--out DIR]
                                            also play the player models through the game and
                                            check the goals of the pace on what they reached

Standard library only. Every number in the tables comes from a function in this file, so a balance
change is a change here followed by a rerun; --check fails when the files drift from the generator.
"""

import argparse
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT_DIR = ROOT / "data" / "refdata"
README = OUT_DIR / "README.md"
PACING_BEGIN = "<!-- pacing:begin (written by tools/gen_refdata.py) -->"
PACING_END = "<!-- pacing:end -->"
STRINGS_EN = ROOT / "data" / "strings" / "en.txt"
STRINGS_BEGIN = "# table texts:begin (written by tools/gen_refdata.py)"
STRINGS_END = "# table texts:end"

# The table cells the windows show, as (table, id column, text column, key field): each is the
# English entry "<table>.<id>.<field>" of the string table, written below from the table itself
# so the two cannot drift. The Chinese entries are written by hand in zh.txt.
SHOWN_TEXTS = [
    ("upgrade", "Index", "Name", "name"),
    ("upgrade", "Index", "Desc", "desc"),
    ("mission", "MissionId", "Desc", "desc"),
    ("achievement", "Index", "Desc", "desc"),
    ("ceo", "Index", "Name", "name"),
    ("ceo", "Index", "Desc", "desc"),
    ("ceoskill", "Index", "Desc", "desc"),
    ("shop", "ItemId", "Desc", "desc"),
    ("tipnews", "Index", "Title", "title"),
    ("tipnews", "Index", "Desc", "desc"),
    ("tipguide", "Index", "Desc", "desc"),
    ("tipgift", "Index", "Desc", "desc"),
    ("world", "Index", "MapName", "name"),
]

# ---------------------------------------------------------------------------------------------
# Game rules the tables feed (constants of the floor, upgrade, CEO and boost models).
# ---------------------------------------------------------------------------------------------
MAX_LEVEL = 25
MAX_DOGS = 8
MONEY_LIMIT = 1e300
TEXT_LIMIT = 64          # characters of any text a panel shows
NAME_LIMIT = 20          # characters of a name or title
CEO_MAX_LEVEL = 5
SPEED_BOOST_MUL = 3.0    # the flying speed boost
GIFT_MAX_SECONDS = 29 * 3.0   # a treasure chest gives up to 29 x 3 seconds of total income
MISSION_MAX_SECONDS = 5 * 10 * 60  # an earn/spend mission asks up to 50 minutes of total income
GOLD_BASE_INTERVAL = 180.0    # treasure chest interval; GoldProduct takes 50 s per 1.0 off it

ENUMS = {
    "FactoryType": ["Dog"],
    "ProductType": {"Money": 1},
    "CEOSkillType": ["AwayTime", "AwayProfit", "UpgradePrice1", "UpgradePrice2", "Profits",
                     "FactorTime", "FloorTime"],
    "BoostType": ["Boost_x2", "Boost_x4", "Boost_x5", "Boost_x10", "Boost_x20", "Boost_x50",
                  "Boost_x100", "Boost_x500", "Boost_x1000"],
    "UnLockType": ["None", "Gold", "Task", "AD", "Diamond"],
    "ItemType": ["TimeWarp", "Boost"],
    "MissionType": {"Null": 0, "UnlockFactory": 1, "ReachFloor": 2, "ReachFloorAny": 3,
                    "PlayTime": 100, "Earn": 200, "Spend": 300},
    "MissionMethod": ["Global", "Single"],
    "RewardType": ["Coin", "Item", "Diamond"],
    "UpgradeType": ["Common", "Epic"],
    "ProfitType": ["ConveyorSpeed", "ProductPrice", "Efficiency", "Revenue", "AutoCollectTime",
                   "BoostTime", "ResearchCost", "GoldProduct", "FreeCash", "AwayTime"],
    "AchievementType": ["Product"],
    "TipGiftType": ["None", "Cash", "GoldProduct"],
    "TipGuideType": ["Upgrade", "Research", "Achievement", "Mission", "Farm", "Shop", "GoldItem",
                     "Spin"],
    "TipGuildShowType": ["Sigle", "Random"],
}

# The room kinds are the game's own table (roomkind.txt, kept by hand): its FloorName column.
ROOM_KINDS = sorted(line.split("\t")[1] for line in (OUT_DIR / "roomkind.txt").read_text().splitlines()[2:] if line)

# Columns every table must carry, in the order they are written: (name, kind[, enum]).
SCHEMA = {
    "floor": ("FloorID", [("FloorID", "int"), ("FloorName", "text"), ("Factory", "int"),
                          ("GrindRate", "int"), ("Tier", "float"), ("UnlockTime", "int"),
                          ("FactoryType", "enum", "FactoryType"), ("ProductID", "int"),
                          ("ProductType", "enum", "ProductType"), ("TipModel", "int")]),
    "product": ("Lv", [("Lv", "int"), ("Speed", "float"), ("Gain", "float"), ("Cost", "float")]),
    "units": ("UnitsID", [("UnitsID", "int"), ("Part", "text")]),
    "world": ("Index", [("Index", "int"), ("WorldID", "int"), ("MapName", "text"),
                        ("StartFactory", "int"), ("EndFactory", "int")]),
    "map": ("Index", [("Index", "int"), ("MapName", "text"), ("ShowZoo", "bool"),
                      ("FactoryType", "enum", "FactoryType")]),
    "ceo": ("Index", [("Index", "int"), ("Name", "text"), ("Skills", "text"),
                      ("Probability", "int"), ("Cost", "int"), ("Icon", "text"), ("Desc", "text"),
                      ("BuildingID", "int"), ("BuildingName", "text")]),
    "ceoskill": ("Index", [("Index", "int"), ("CEOSkillType", "enum", "CEOSkillType"),
                           ("Desc", "text"), ("Add", "float")]),
    "boost": ("Index", [("Index", "int"), ("BoostType", "enum", "BoostType"),
                        ("Multiple", "float"), ("Time", "int"), ("IconStr", "text")]),
    "shop": ("ItemId", [("ItemId", "int"), ("UnLockType", "enum", "UnLockType"),
                        ("ItemType", "enum", "ItemType"), ("Param", "int"), ("Value", "int"),
                        ("Desc", "text")]),
    "mission": ("MissionId", [("MissionId", "int"), ("MissionType", "enum", "MissionType"),
                              ("MissionMethod", "enum", "MissionMethod"), ("FactorId", "int"),
                              ("Condition", "int"), ("Desc", "text"),
                              ("RewardType", "enum", "RewardType"), ("RewardValue", "int")]),
    "spin": ("Index", [("Index", "int"), ("RewardType", "enum", "RewardType"), ("Value", "int"),
                       ("Probability", "int")]),
    "upgrade": ("Index", [("Index", "int"), ("WorldID", "int"),
                          ("UpgradeType", "enum", "UpgradeType"), ("Name", "text"),
                          ("Icon", "text"), ("Desc", "text"), ("BaseCost", "int"),
                          ("利润", "float"), ("ProfitType", "enum", "ProfitType"), ("Max", "int"),
                          ("GrindRate", "float")]),
    "achievement": ("Index", [("Index", "int"), ("WorldID", "int"),
                              ("AchievementType", "enum", "AchievementType"), ("Desc", "text"),
                              ("ProductID", "int"), ("Condition", "int"), ("利润", "float"),
                              ("Difficulty", "float")]),
    "tipgift": ("Index", [("Index", "int"), ("TipGiftType", "enum", "TipGiftType"),
                          ("Desc", "text")]),
    "tipguide": ("Index", [("Index", "int"), ("TipGuideType", "enum", "TipGuideType"),
                           ("IconStr", "text"), ("Desc", "text"),
                           ("TipGuildShowType", "enum", "TipGuildShowType"),
                           ("Time", "float")]),
    "tipnews": ("Index", [("Index", "int"), ("Title", "text"), ("Desc", "text")]),
    "adcap": ("Index", [("Index", "int"), ("Placement", "text"), ("PerHour", "int"),
                        ("PerDay", "int")]),
}
TABLE_ORDER = ["floor", "product", "units", "world", "map", "ceo", "ceoskill", "boost", "shop",
               "mission", "spin", "upgrade", "achievement", "tipgift", "tipguide", "tipnews",
               "adcap"]

# ---------------------------------------------------------------------------------------------
# Buildings: three worlds of three hotels, ten floors each.
# ---------------------------------------------------------------------------------------------
WORLDS = [  # (Index, WorldID, name, start factory, end factory)
    (100, 1, "Puppy Park", 1, 3),
    (101, 2, "Seaside Kennels", 4, 6),
    (102, 3, "Snowy Peaks", 7, 9),
]
FACTORY_COUNT = WORLDS[-1][4]
FLOORS_PER_FACTORY = 10
FLOOR_COUNT = FACTORY_COUNT * FLOORS_PER_FACTORY

# The order in which a hotel stacks its rooms, from the first (cheapest) floor up. Later hotels
# rotate it so that every building looks different while holding each room once.
ROOM_LADDER = ["PLAYGROUND", "DINING ROOM", "BATHROOM", "NAP ROOM", "GYMNASIUM", "SALON",
               "CLINIC", "SWIMMING POOL", "CIMEMA", "ARCADE ROOM"]


def world_of_factory(factory):
    for world in WORLDS:
        if world[3] <= factory <= world[4]:
            return world
    raise ValueError(factory)


def floor_position(floor_id):
    return (floor_id - 1) % FLOORS_PER_FACTORY + 1


def factory_of_floor(floor_id):
    return (floor_id - 1) // FLOORS_PER_FACTORY + 1


def room_of(floor_id):
    factory = factory_of_floor(floor_id)
    shift = 3 * (factory - 1)
    return ROOM_LADDER[(floor_position(floor_id) - 1 + shift) % FLOORS_PER_FACTORY]


def grind_rate(floor_id):
    """Cost factor of a floor: multiplies its upgrade prices and the price of the floor above.

    Income never depends on it, so the time a floor takes grows in proportion. Inside a world it
    rises as a power of the floor's place in the world, to keep pace with the research,
    achievements, prestige and CEOs the player gathers there; a new world counts none of the old
    world's research and achievements, so its factor drops back to a new base. The powers were
    fitted to the floor times of the active player model (README).
    """
    world_index = WORLDS.index(world_of_factory(factory_of_floor(floor_id)))
    place = floor_id - (WORLDS[world_index][3] - 1) * FLOORS_PER_FACTORY
    if floor_id <= FLOORS_PER_FACTORY:
        base, power = FIRST_HOTEL_GRIND
        return max(1, round(base * place ** power))
    base, power, growth = WORLD_GRIND[world_index]
    weight = POSITION_WEIGHT[floor_position(floor_id) - 1]
    return max(1, round(base * place ** power * growth ** place * weight))


# The first hotel teaches the game: its factor rises as a steep power of the floor, from 1 on the
# first three floors, so its rooms open one to ten minutes apart.
FIRST_HOTEL_GRIND = (0.04, 3.8)
# Every other hotel: (factor of a world's first floor, power of the floor's place in the world,
# growth per floor).
WORLD_GRIND = [(0.0217, 4.3, 1.0), (291.0, 2.41, 0.961), (27335.0, 1.317, 1.0103)]

# Weight of each position in a hotel on its floor's cost factor, from the second hotel on. The
# first three rooms of a hotel also earn the Revenue and Efficiency research, so they come
# quickly, and from the fourth room on, which earns without it, each floor took up to three
# times as long; the rooms above the third are priced lower, the higher the lower, so a hotel's
# floors come at a steadier pace.
POSITION_WEIGHT = [1.0, 1.4, 1.3, 0.75, 0.45, 0.4, 0.3, 0.28, 0.28, 0.33]


def unlock_minutes(floor_id):
    """Building countdown of a floor, in minutes (whole minutes: the column is read as an integer)."""
    position = floor_position(floor_id)
    factory = factory_of_floor(floor_id)
    if floor_id == 1:
        return 0                      # the very first room opens at the first tap
    if position == 1:
        if factory == world_of_factory(factory)[3]:
            return 2                  # a new world: its first hotel is free and quickly built
        return min(30, 3 + 3 * factory)   # a new hotel in the same world
    if factory == 1 and position <= 3:
        return 0                      # the first rooms of the game open at once
    return factory


def product_id(floor_id):
    return ROOM_KINDS.index(room_of(floor_id)) + 1


# Production speed per floor level. A floor runs dogs(L) dogs; Speed = dogs(L) x pace(L), so one
# dog's cycle is 2 / pace(L) seconds and the room earns gain x Speed / 2 per second. The pace
# steps up with every star of the level bar (levels 5, 10, 15, 20, 25).
PACE_BY_STAR = [1.25, 1.3, 1.35, 1.4, 1.45, 1.5]


def dogs_at(level):
    return 0 if level < 1 else min(MAX_DOGS, level // 3 + 1)


def speed_at(level):
    return round(dogs_at(level) * PACE_BY_STAR[level // 5], 4)


# A room earns LEVEL_GAIN_STEP more per cycle with each level, and each level costs
# LEVEL_PRICE_GROWTH times the one before. With the dogs and stars of Speed, a room's income
# grows about 19 times from level 1 to 25 while its prices grow about 29 times: the levels that
# bring a dog pay back far sooner than the ones between, each dog later than the one before, so
# the next room, or a dog on a lower one, is often the better buy.
LEVEL_GAIN = 10.0
LEVEL_GAIN_STEP = 0.4
LEVEL_PRICE_GROWTH = 1.15


def gain_at(level):
    return round(LEVEL_GAIN + LEVEL_GAIN_STEP * (level - 1), 4)


def cost_at(level):
    return round(LEVEL_PRICE_GROWTH ** (level - 1), 4)


# Each room earns 10^DECADES_PER_FLOOR times the room below it (and costs as much more). About
# three times, not ten: ninety rooms then span 45 decades, and the income of a day stays a number a
# player can still read.
DECADES_PER_FLOOR = 0.5
FIRST_STEP_SAVING = 0.2


def tier(floor_id):
    """Decades of a room's scale. The second room is a smaller step, so it opens in a minute or two."""
    return 0.0 if floor_id == 1 else round(DECADES_PER_FLOOR * (floor_id - 1) - FIRST_STEP_SAVING, 4)


# ---------------------------------------------------------------------------------------------
# Progression content.
# ---------------------------------------------------------------------------------------------
CEO_SKILLS = [  # (Index, kind, description with {0}, effect per CEO level)
    (1, "Profits", "Floor earnings {0}%", 0.25),
    (2, "Profits", "Floor earnings {0}%", 0.125),
    (3, "UpgradePrice1", "Floors 1-5 upgrade cost {0}%", -0.0625),
    (4, "UpgradePrice2", "Floors 6-10 upgrade cost {0}%", -0.0625),
    (5, "FloorTime", "Floor build time {0}%", -0.0625),
    (6, "FactorTime", "Hotel build time {0}%", -0.0625),
    (7, "AwayTime", "Away earnings time {0} min", 24.0),
    (8, "AwayProfit", "Away earnings {0}%", 0.25),
]

# The first CEO, hired free, also keeps the hotels earning a little longer while the player is
# away (skill 7), so a player who looks in every few hours earns more than the five minutes of
# the bare away cap before buying away time.
CEOS = [  # (Index, name, skills, weight, first level-up cost, description, building)
    (1, "Biscuit", "1,7", 30, 10, "Loves every guest and every coin.", 1, "Puppy Park Inn"),
    (2, "Duchess", "3", 20, 15, "Haggles with builders for sport.", 2, "Bone Tower"),
    (3, "Sir Woofington", "4", 20, 15, "Old money, sharp pencil.", 3, "Chateau Woof"),
    (4, "Pepper", "5,6", 15, 20, "Hammers faster than she barks.", 4, "Seaside Lodge"),
    (5, "Captain Paws", "7,8", 15, 20, "Keeps the hotels busy at night.", 5, "Harbour House"),
    (6, "Luna", "2,8", 10, 25, "Moonlit shifts, golden tips.", 6, "Lighthouse Suites"),
    (7, "Mochi", "2,3", 10, 25, "Small dog, big spreadsheets.", 7, "Snow Den"),
    (8, "Baron Bark", "1,4", 5, 30, "Runs the chain like a castle.", 8, "Frost Palace"),
]

BOOSTS = [  # (Index, kind, multiple, seconds per item)
    (1, "Boost_x2", 2, 1800),
    (2, "Boost_x4", 4, 900),
    (3, "Boost_x5", 5, 600),
    (4, "Boost_x10", 10, 300),
    (5, "Boost_x20", 20, 180),
    (6, "Boost_x50", 50, 90),
    (7, "Boost_x100", 100, 45),
    (8, "Boost_x500", 500, 15),
    (9, "Boost_x1000", 1000, 10),
]

# Time warps: (seconds of total income, diamonds, label). Bigger packs give more per diamond.
# A warp pays 86 to 150 seconds of income a diamond against a boost's 160 to 200 extra seconds:
# cash at once, without playing through the boost, so either can be the better buy (priced at a
# boost's rate, warps took every spare diamond; at a quarter of it, none).
TIME_WARPS = [(600, 7, "10 MIN"), (1800, 16, "30 MIN"), (3600, 28, "1 HOUR"),
              (14400, 96, "4 HOURS")]
# Boost offers: (boost Index, diamonds). Price follows the extra income (multiple - 1) x time.
BOOST_PRICES = [(1, 10), (2, 15), (3, 15), (4, 15), (5, 20), (6, 25), (7, 25), (8, 40), (9, 50)]

SPIN_SLOTS = [  # (Index, reward kind, value, weight); cash in seconds of total income
    (1, "Coin", 300, 22),
    (2, "Diamond", 5, 18),
    (3, "Coin", 900, 15),
    (4, "Item", 1, 10),      # one x2 boost item (boost Index 1)
    (5, "Coin", 1800, 10),
    (6, "Diamond", 10, 12),
    (7, "Item", 3, 8),       # one x5 boost item (boost Index 3)
    (8, "Diamond", 30, 5),
]

# How often each rewarded advertisement may be watched: (Index, placement, per hour, per day).
# On the desktop the advertisement is the game's own card, but it stands for a real cost, as an
# advertisement network's frequency caps do: the wheel and the gifts are treats, not a job. A
# prestige always needs its advertisement, so its caps only stop a burst.
AD_CAPS = [
    (1, "Spin", 3, 8),
    (2, "skip_unlock_time", 6, 30),
    (3, "Prestige", 20, 120),
    (4, "fly", 4, 24),
    (5, "Offline", 3, 8),
    (6, "TipGift", 4, 20),
    (7, "FreeUpgrade", 4, 24),
]

# Research bought with cash, one set per world: (kind, name per world, icon, description,
# base cost, bonus per level, top level, cost growth). The cost of level k grows by
# 0.86 x growth x DECADES_PER_FLOOR decades per level, so every line spans the decades of income
# of its world.
COMMON_RESEARCH = [
    ("ProductPrice", ("Comfy Beds", "Sea Breeze Spa", "Warm Blankets"), "research_price",
     "All floors earn {0} more", 700, 0.1, 25, 1.2),
    ("ConveyorSpeed", ("Quick Paws", "Surf Walkers", "Sled Runners"), "research_speed",
     "Dogs finish {0} faster", 4000, 0.05, 20, 1.5),
    ("Revenue", ("Star Service", "Ocean View", "Fireplace Suite"), "research_revenue",
     "Floors 1-3 earn {0} more", 12000, 0.25, 10, 3.0),
    ("Efficiency", ("Smart Rooms", "Tide Clocks", "Ice Tracks"), "research_efficiency",
     "Floors 1-3 work {0} faster", 60000, 0.1, 10, 3.0),
    ("ResearchCost", ("Lean Planning", "Shell Savings", "Cold Deals"), "research_discount",
     "Research costs {0}", 200, 0.02, 15, 2.0),
    ("GoldProduct", ("Treasure Hunt", "Beachcombing", "Snow Digging"), "research_chest",
     "Chest bonus {0} (comes sooner)", 3000, 0.2, 10, 2.5),
]
# Research bought with diamonds, valid in every world: (kind, name, icon, description,
# base cost, bonus per level, top level, diamonds added per level).
EPIC_RESEARCH = [
    ("ProductPrice", "Golden Bowls", "epic_price", "All floors earn {0} more", 10, 0.25, 20, 2),
    ("ConveyorSpeed", "Turbo Treadmill", "epic_speed", "Dogs finish {0} faster", 10, 0.1, 10, 3),
    ("AutoCollectTime", "Night Shift", "epic_collect", "Auto collect runs {0} longer", 10, 1.0, 10, 2),
    ("BoostTime", "Energy Snacks", "epic_boost", "Speed boost runs {0} longer", 10, 1.0, 10, 2),
    ("AwayTime", "Long Stays", "epic_collect", "Away earnings count {0} longer", 15, 30.0, 10, 5),
]

# Achievements: a room shows a new furnishing every 3 levels (every 6 on a tenth floor), and each
# new one at prestige 0 counts one step. (steps, multiplier added); the world's income multiplier
# is the sum of the claimed ones, so the first claim already lifts it to x1.25 and all of a
# world's give x4.25.
ACHIEVEMENT_LADDER = [(10, 1.25), (25, 0.25), (50, 0.25), (80, 0.5), (120, 0.5), (160, 0.5),
                      (200, 0.5), (240, 0.5)]
ACHIEVEMENT_DIFFICULTY = {100: 1.0, 101: 1.0, 102: 1.0}

TIP_GIFTS = [
    (1, "Cash", "A happy owner left a tip for the staff!"),
    (2, "GoldProduct", "The dogs dug up a treasure chest!"),
]
TIP_GUIDES = [  # (Index, kind, icon, text, show type, cooldown seconds)
    (1, "Upgrade", "guide_upgrade", "A floor can be upgraded. Tap it!", "Random", 120),
    (2, "Research", "guide_research", "New research is ready to buy.", "Random", 240),
    (3, "Achievement", "guide_achievement", "Achievements raise all earnings.", "Random", 360),
    (4, "Mission", "guide_mission", "Missions pay diamonds. Check them!", "Random", 300),
    (5, "Shop", "guide_shop", "Time warps give hours of cash at once.", "Random", 600),
    (6, "GoldItem", "guide_chest", "Tap treasure chests for a big payout.", "Random", 480),
    (7, "Spin", "guide_spin", "Spin the wheel for cash and diamonds!", "Random", 420),
]
TIP_NEWS = [
    (1, "Grand Opening", "Pawtel opens its doors. Tails are wagging!"),
    (2, "Nap Record", "A basset hound slept for 19 hours straight."),
    (3, "Spa Day", "Poodles demand cucumber slices at the salon."),
    (4, "Big Splash", "Labradors refuse to leave the swimming pool."),
    (5, "Movie Night", "Cinema sells out for 'The Fetch Strikes Back'."),
    (6, "Gym Craze", "Corgis discover the treadmill. Nobody is safe."),
    (7, "Clinic News", "Vet reports: zero cats found on the premises."),
    (8, "Arcade Champ", "A border collie beats the high score again."),
    (9, "Food Critic", "Pug gives the dining room five bones."),
    (10, "Lost and Found", "Three tennis balls and one slipper found."),
    (11, "Tourism Boom", "Dogs travel far to stay at a Pawtel."),
    (12, "Staff Party", "CEOs share one very large biscuit."),
]


# ---------------------------------------------------------------------------------------------
# Table builders: each returns (description line, rows); columns come from SCHEMA.
# ---------------------------------------------------------------------------------------------
def fmt_num(value):
    """Decimal text of a table number: integers without a point, others in shortest form."""
    if isinstance(value, bool):
        return "True" if value else "False"
    if isinstance(value, int):
        return str(value)
    if float(value).is_integer():
        return str(int(value))
    return repr(float(value))


def build_floor():
    rows = []
    for floor_id in range(1, FLOOR_COUNT + 1):
        rows.append([floor_id, room_of(floor_id), factory_of_floor(floor_id), grind_rate(floor_id),
                     tier(floor_id), unlock_minutes(floor_id), "Dog", product_id(floor_id), "Money",
                     1 if floor_id == 1 else 0])
    return "Rooms of every hotel: cost factor, build minutes, product", rows


def build_product():
    return ("Per room level: production speed, gain per cycle, price factor of the next level",
            [[level, speed_at(level), gain_at(level), cost_at(level)] for level in range(1, MAX_LEVEL + 1)])


UNIT_NAMES = ["K", "M", "B", "T"]


def unit_part(index):
    if index < len(UNIT_NAMES):
        return UNIT_NAMES[index]
    k = index - len(UNIT_NAMES)
    return chr(ord("a") + k // 26) + chr(ord("a") + k % 26)


# Enough suffixes for the largest finite double (about 1.8e308 = 180 after 102 divisions by 1000).
UNIT_COUNT = 103


def build_units():
    return ("Number suffixes: K M B T, then aa ab ... one per factor of 1000",
            [[i, unit_part(i)] for i in range(UNIT_COUNT)])


def build_world():
    return ("Worlds and the hotels they hold",
            [[index, wid, name, start, end] for index, wid, name, start, end in WORLDS])


def build_map():
    rows = []
    for factory in range(1, FACTORY_COUNT + 1):
        rows.append([factory, f"Factory_{factory}", factory == world_of_factory(factory)[3], "Dog"])
    return "Scene template of every hotel", rows


def build_ceo():
    rows = [[i, name, skills, weight, cost, f"ceo_{i}", desc, building, bname]
            for i, name, skills, weight, cost, desc, building, bname in CEOS]
    return "CEOs hired with diamonds", rows


def build_ceoskill():
    return ("CEO skills: effect per CEO level",
            [[i, kind, desc, add] for i, kind, desc, add in CEO_SKILLS])


def build_boost():
    rows = [[i, kind, mul, secs, f"boost_x{mul}"] for i, kind, mul, secs in BOOSTS]
    return "Income boosts: multiple and seconds per item", rows


def boost_label(index):
    _, _, mul, secs = next(b for b in BOOSTS if b[0] == index)
    return f"x{mul} for {secs // 60} min" if secs >= 60 else f"x{mul} for {secs} s"


def build_shop():
    rows = []
    for n, (secs, price, label) in enumerate(TIME_WARPS):
        rows.append([101 + n, "Diamond", "TimeWarp", price, secs, label])
    for n, (index, price) in enumerate(BOOST_PRICES):
        rows.append([201 + n, "Diamond", "Boost", price, index, boost_label(index)])
    return "Shop offers paid with diamonds", rows


# The rewards of a hotel's missions grow as the hotel number to this power: the later hotels
# take days, and their missions pay for the CEOs and diamond research a week of play should buy.
MISSION_REWARD_POWER = 0.6
# All of them scaled so that a first week of active play earns 1 to 1.5 times the price of every
# permanent diamond purchase (with the generated missions and the wheel): the diamonds to spare
# go on boosts and time warps, and a steeper power paid the last world's floors for the boosts
# that opened them, so that it ran out in hours.
MISSION_REWARD_SCALE = 2.15


def mission_plan():
    """Scripted missions in the order they are handed out; kinds alternate so slots vary."""
    plan = [("UnlockFactory", 0, 1, "Open your first hotel", 5)]
    for f in range(1, FACTORY_COUNT + 1):
        base = 10 * (f - 1)
        scale = f ** MISSION_REWARD_POWER

        def reward(value):
            return max(1, round(value * scale * MISSION_REWARD_SCALE))

        plan.append(("ReachFloor", f, 3, "Open floor {1} in hotel {0}", reward(3 + f)))
        plan.append(("ReachFloorAny", 0, base + 5, "Open floor {0} of the chain", reward(5 + 2 * f)))
        plan.append(("ReachFloor", f, 8, "Open floor {1} in hotel {0}", reward(5 + 2 * f)))
        if f < FACTORY_COUNT:
            plan.append(("UnlockFactory", 0, f + 1, "Open {0} hotels", reward(10 + 5 * f)))
        plan.append(("ReachFloorAny", 0, base + 10, "Open floor {0} of the chain", reward(8 + 3 * f)))
    return plan


def build_mission():
    rows = []
    for n, (kind, factory, target, desc, reward) in enumerate(mission_plan()):
        method = "Single" if kind == "ReachFloor" else "Global"
        rows.append([n + 1, kind, method, factory, target, desc, "Diamond", reward])
    return "Scripted missions, handed out in table order", rows


def build_spin():
    return ("Spin wheel slots: weight out of the total",
            [[i, kind, value, weight] for i, kind, value, weight in SPIN_SLOTS])


def build_adcap():
    return ("Rewarded advertisements: how many each placement may show per hour and per day",
            [list(cap) for cap in AD_CAPS])


def build_upgrade():
    rows = []
    index = 1
    for w, world in enumerate(WORLDS):
        for kind, names, icon, desc, base, profit, top, growth in COMMON_RESEARCH:
            rows.append([index, world[0], "Common", names[w], icon, desc, base, profit, kind, top,
                         round(growth * DECADES_PER_FLOOR, 4)])
            index += 1
    index = 101
    for kind, name, icon, desc, base, profit, top, step in EPIC_RESEARCH:
        rows.append([index, 0, "Epic", name, icon, desc, base, profit, kind, top, step])
        index += 1
    return "Research: Common costs cash (per world), Epic costs diamonds (all worlds)", rows


def build_achievement():
    rows = []
    index = 1
    for world in WORLDS:
        for steps, profit in ACHIEVEMENT_LADDER:
            rows.append([index, world[0], "Product", "Add {0} new furnishings", 0, steps, profit,
                         ACHIEVEMENT_DIFFICULTY[world[0]]])
            index += 1
    return "Achievements per world: furnishing steps and the multiplier they add", rows


def build_tipgift():
    return "Gift tips", [[i, kind, desc] for i, kind, desc in TIP_GIFTS]


def build_tipguide():
    return ("Guide tips: cooldown seconds",
            [[i, kind, icon, desc, show, secs] for i, kind, icon, desc, show, secs in TIP_GUIDES])


def build_tipnews():
    return "News tips", [[i, title, desc] for i, title, desc in TIP_NEWS]


BUILDERS = {name: globals()["build_" + name] for name in TABLE_ORDER}


def render(name):
    description, rows = BUILDERS[name]()
    columns = [c[0] for c in SCHEMA[name][1]]
    lines = [description, "\t".join(columns)]
    for row in rows:
        assert len(row) == len(columns), (name, row)
        lines.append("\t".join(fmt_num(v) if not isinstance(v, str) else v for v in row))
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------
# Reading tables back (the format the game's parser reads).
# ---------------------------------------------------------------------------------------------
def parse_table(text):
    lines = [line for line in text.split("\n") if line != ""]
    if len(lines) < 2:
        return [], []
    fields = [f.strip() for f in lines[1].split("\t")]
    rows = []
    for line in lines[2:]:
        if line.strip() == "":
            continue
        cells = line.split("\t")
        rows.append({f: (cells[i].strip() if i < len(cells) else "") for i, f in enumerate(fields)})
    return fields, rows


def enum_value(enum, text):
    values = ENUMS[enum]
    if isinstance(values, dict):
        return values.get(text)
    return values.index(text) if text in values else None


# ---------------------------------------------------------------------------------------------
# Economy formulas (the floor, upgrade and unlock rules of the game), on the parsed tables.
# ---------------------------------------------------------------------------------------------
class Tables:
    def __init__(self, parsed):
        self.t = parsed

        def by_key(name, key):
            return {int(r[key]): r for r in parsed[name]}

        self.floors = by_key("floor", "FloorID")
        self.products = {int(r["Lv"]): float(r["Speed"]) for r in parsed["product"]}
        self.level_gain = {int(r["Lv"]): float(r["Gain"]) for r in parsed["product"]}
        self.level_cost = {int(r["Lv"]): float(r["Cost"]) for r in parsed["product"]}
        self.worlds = by_key("world", "Index")
        self.skills = by_key("ceoskill", "Index")
        self.upgrades = parsed["upgrade"]
        self.achievements = parsed["achievement"]

    def world_of_factory(self, factory):
        for index, w in self.worlds.items():
            if int(w["EndFactory"]) >= factory:
                return index
        return list(self.worlds)[-1]

    def grind(self, floor_id):
        return int(self.floors[floor_id]["GrindRate"])

    def tier(self, floor_id):
        return float(self.floors[floor_id]["Tier"])

    def speed(self, level):
        return self.products.get(level, 0.55)

    def ceo_sums(self):
        """Per skill kind: (largest sum, smallest sum) over every choice of CEO levels 0..5."""
        high, low = {}, {}
        for ceo in self.t["ceo"]:
            per_kind = {}
            for piece in ceo["Skills"].split(","):
                skill = self.skills[int(piece)]
                kind = skill["CEOSkillType"]
                per_kind[kind] = per_kind.get(kind, 0.0) + float(skill["Add"]) * CEO_MAX_LEVEL
            for kind, v in per_kind.items():
                high[kind] = high.get(kind, 0.0) + max(0.0, v)
                low[kind] = low.get(kind, 0.0) + min(0.0, v)
        return high, low

    def research_total(self, kind, world):
        return sum(float(u["利润"]) * int(u["Max"]) for u in self.upgrades
                   if u["ProfitType"] == kind and int(u["WorldID"]) in (0, world))

    def max_research_total(self, kind):
        return max(self.research_total(kind, w) for w in self.worlds)

    def achievement_total(self, world):
        return sum(float(a["利润"]) for a in self.achievements if int(a["WorldID"]) == world)

    def gain(self, floor_id, level, prestige=0, profits=0.0, price=1.0, revenue=1.0, ach=1.0):
        if level < 1:
            return 0.0
        return (10.0 ** self.tier(floor_id) * self.level_gain[level] * (1 + profits) * 2
                * price * revenue * 2.0 ** prestige * ach)

    def upgrade_cost(self, floor_id, level, prestige=0, ceo=0.0):
        return (10.0 ** (self.tier(floor_id) + 1) * 4 * self.grind(floor_id) * 3 * self.level_cost[level]
                * (1 + ceo) * 2.0 ** prestige)

    def unlock_cost(self, floor_id):
        """Price of opening a floor; 0 for the first floor of a world's first hotel."""
        factory = factory_of_floor(floor_id)
        if floor_id == 1 or (floor_position(floor_id) == 1
                             and factory == int(self.worlds[self.world_of_factory(factory)]["StartFactory"])):
            return 0.0
        if floor_id - 1 not in self.floors:
            return 0.0
        return 10.0 ** (self.tier(floor_id) + 2) * 2 * (3 * self.grind(floor_id - 1) + 1)

    def common_cost(self, upgrade, lv, discount=0.0):
        start = int(self.worlds[int(upgrade["WorldID"])]["StartFactory"])
        x = (lv + 1) * 0.43 * float(upgrade["GrindRate"]) * 2
        n = math.floor(x)
        f = x - n
        first = (start - 1) * FLOORS_PER_FACTORY + 1
        return 10.0 ** self.tier(first) * int(upgrade["BaseCost"]) * 10.0 ** n * (1 + f) * (1 - discount)


# ---------------------------------------------------------------------------------------------
# Money bound: the largest numbers any row can produce.
# ---------------------------------------------------------------------------------------------
def discount_paybacks(tb, world):
    """For each level of a world's research discount: what it saves over what it costs.

    The research is taken as bought cheapest first, so a discount level saves its share of every
    research level priced above it; below 1 it would never pay back."""
    rows = [u for u in tb.upgrades if u["UpgradeType"] == "Common" and int(u["WorldID"]) == world]
    prices = [tb.common_cost(u, lv) for u in rows if u["ProfitType"] != "ResearchCost"
              for lv in range(int(u["Max"]))]
    out = []
    for u in rows:
        if u["ProfitType"] != "ResearchCost":
            continue
        for lv in range(int(u["Max"])):
            price = tb.common_cost(u, lv)
            later = sum(p for p in prices if p > price)
            out.append(float(u["利润"]) * later / price)
    return out


def money_bounds(tb):
    high, _ = tb.ceo_sums()
    price = 1 + tb.max_research_total("ProductPrice")
    revenue = 1 + tb.max_research_total("Revenue")
    speed_mul = (1 + tb.max_research_total("ConveyorSpeed")) * (1 + tb.max_research_total("Efficiency"))
    ach = max(1.0, max(tb.achievement_total(w) for w in tb.worlds))
    boost_total = sum(float(r["Multiple"]) for r in tb.t["boost"])
    top_speed = max(tb.products.values())
    worst = {}

    def note(what, value, where):
        if what not in worst or value > worst[what][0]:
            worst[what] = (value, where)

    total_income = 0.0
    for floor_id in tb.floors:
        n = floor_position(floor_id)
        rev = revenue if n <= 3 else 1.0
        price_kind = "UpgradePrice1" if n <= 5 else "UpgradePrice2"
        g = tb.gain(floor_id, MAX_LEVEL, n, high.get("Profits", 0.0), price, rev, ach)
        credit = g * boost_total
        income = g * top_speed / 2 * SPEED_BOOST_MUL * speed_mul * boost_total
        total_income += income
        note("gain per cycle", g, floor_id)
        note("credit per cycle with every boost", credit, floor_id)
        note("income per second", income, floor_id)
        note("upgrade cost", tb.upgrade_cost(floor_id, MAX_LEVEL, n, high.get(price_kind, 0.0)),
             floor_id)
        note("unlock cost", tb.unlock_cost(floor_id), floor_id)
    for u in tb.upgrades:
        if u["UpgradeType"] == "Common":
            note("research cost", tb.common_cost(u, int(u["Max"]) - 1), "upgrade " + u["Index"])
    warp = max((int(r["Value"]) for r in tb.t["shop"] if r["ItemType"] == "TimeWarp"), default=0)
    spin = max((int(r["Value"]) for r in tb.t["spin"] if r["RewardType"] == "Coin"), default=0)
    for what, secs in (("time warp", warp), ("spin cash", spin), ("gift", GIFT_MAX_SECONDS),
                       ("mission target", MISSION_MAX_SECONDS)):
        note(what, total_income * secs, "all floors")
    return worst


# ---------------------------------------------------------------------------------------------
# Pacing: an active player who buys whatever brings the next room soonest.
# ---------------------------------------------------------------------------------------------
class Player:
    """Plays the floors, research and achievements of the tables without diamonds or ads.

    Income is counted as earned the moment it is produced (an active player collects often).
    Between two purchases the income is constant, so the clock jumps straight to the next moment
    something can be bought; a run over all worlds takes well under a second.
    """

    def __init__(self, tb, research=True, achievements=True):
        self.tb = tb
        self.research = research
        self.achievements = achievements
        self.t = 0.0
        self.cash = 0.0
        self.level = {f: 0 for f in tb.floors}
        self.world = list(tb.worlds)[0]
        self.research_lv = {}
        self.claimed = set()
        self.milestones = {}
        self.countdown_end = None   # wall time the running countdown ends
        self.paid_first = False

    # -- numbers -------------------------------------------------------------------------------
    def world_floors(self, world=None):
        w = self.tb.worlds[world or self.world]
        first = (int(w["StartFactory"]) - 1) * FLOORS_PER_FACTORY + 1
        last = int(w["EndFactory"]) * FLOORS_PER_FACTORY
        return [f for f in range(first, last + 1) if f in self.tb.floors]

    def research_sum(self, kind):
        return sum(float(u["利润"]) * self.research_lv.get(u["Index"], 0) for u in self.tb.upgrades
                   if u["ProfitType"] == kind and int(u["WorldID"]) in (0, self.world))

    def steps(self):
        total = 0
        for f in self.world_floors():
            lv = self.level[f]
            if lv > 0:
                total += lv // (6 if floor_position(f) == 10 else 3) + 1
        return total

    def ach_mul(self):
        return max(1.0, sum(float(a["利润"]) for a in self.tb.achievements if a["Index"] in self.claimed))

    def multipliers(self, research=None):
        saved = self.research_lv
        if research is not None:
            self.research_lv = research
        mul = (1 + self.research_sum("ProductPrice"), 1 + self.research_sum("Revenue"),
               1 + self.research_sum("ConveyorSpeed"), self.ach_mul())
        self.research_lv = saved
        return mul

    def room_income(self, f, lv, mul):
        if lv < 1:
            return 0.0
        price, revenue, conveyor, ach = mul
        rev = revenue if floor_position(f) <= 3 else 1.0
        return self.tb.gain(f, lv, 0, 0.0, price, rev, ach) * self.tb.speed(lv) / 2 * conveyor

    def income(self, research=None):
        mul = self.multipliers(research)
        return sum(self.room_income(f, self.level[f], mul) for f in self.world_floors())

    def candidates(self):
        mul = self.multipliers()
        base = self.income()
        out = []
        for f in self.world_floors():
            lv = self.level[f]
            if 0 < lv < MAX_LEVEL:
                delta = self.room_income(f, lv + 1, mul) - self.room_income(f, lv, mul)
                out.append((self.tb.upgrade_cost(f, lv), delta, ("floor", f)))
        if self.research:
            for u in self.tb.upgrades:
                if (u["UpgradeType"] != "Common" or int(u["WorldID"]) != self.world
                        or u["ProfitType"] not in ("ProductPrice", "Revenue", "ConveyorSpeed")):
                    continue
                lv = self.research_lv.get(u["Index"], 0)
                if lv < int(u["Max"]):
                    trial = dict(self.research_lv)
                    trial[u["Index"]] = lv + 1
                    out.append((self.tb.common_cost(u, lv), self.income(research=trial) - base,
                                ("research", u["Index"])))
        return out

    # -- actions -------------------------------------------------------------------------------
    def advance(self, dt):
        self.cash += self.income() * dt
        self.t += dt

    def apply(self, action):
        kind, key = action
        if kind == "floor":
            self.level[key] += 1
        else:
            self.research_lv[key] = self.research_lv.get(key, 0) + 1
        self.claim_achievements()

    def claim_achievements(self):
        if self.achievements:
            steps = self.steps()
            for a in self.tb.achievements:
                cond = int(float(a["Difficulty"]) * int(a["Condition"]))
                if int(a["WorldID"]) == self.world and steps >= cond:
                    self.claimed.add(a["Index"])

    def time_to(self, cash, income, target, ready):
        """Seconds until the cash reaches target and the countdown (ready, relative) is over."""
        need = 0.0 if cash >= target else (math.inf if income <= 0 else (target - cash) / income)
        return max(ready, need)

    def step_towards(self, target, ready_at):
        """Buy the purchase that brings (cash >= target, time >= ready_at) soonest, or wait."""
        income = self.income()
        ready = max(0.0, ready_at - self.t)
        best = self.time_to(self.cash, income, target, ready)
        choice = None
        for cost, delta, action in self.candidates():
            if delta <= 0:
                continue
            wait = 0.0 if self.cash >= cost else (math.inf if income <= 0 else (cost - self.cash) / income)
            if wait == math.inf:
                continue
            left = self.cash + income * wait - cost
            total = wait + self.time_to(left, income + delta, target, max(0.0, ready - wait))
            if total < best - 1e-9 or (choice is not None and total <= best + 1e-9
                                       and delta / cost > choice[1] / choice[0]):
                best, choice = total, (cost, delta, action, wait)
        if choice is None:
            self.advance(best)
            return False
        cost, _, action, wait = choice
        self.advance(wait)
        self.cash -= cost
        self.apply(action)
        return True

    def open_floor(self, f):
        self.level[f] = 1
        self.claim_achievements()
        self.milestones.setdefault(f, self.t)

    def unlock(self, f):
        """Opens floor f: pay, wait the countdown (upgrading meanwhile), pay again, open."""
        cost = self.tb.unlock_cost(f)
        minutes = int(self.tb.floors[f]["UnlockTime"])
        while self.step_towards(cost, self.t):
            pass
        self.cash -= cost
        if minutes > 0:
            end = self.t + minutes * 60.0
            while self.step_towards(cost, end):
                pass
            self.cash -= cost
        self.open_floor(f)

    def run(self):
        worlds = list(self.tb.worlds)
        for wi, world in enumerate(worlds):
            if wi > 0:
                # Entering a new world stops the old one; save first for its second room
                # (paid twice when it has a countdown).
                first = self.world_floors(world)[0]
                second = first + 1
                save = self.tb.unlock_cost(second) * (2 if int(self.tb.floors[second]["UnlockTime"]) else 1)
                while self.step_towards(save, self.t):
                    pass
                self.milestones[("enter", world)] = self.t
                self.world = world
            for f in self.world_floors():
                self.unlock(f)
        self.milestones["end"] = self.t
        return self


def pacing(tb):
    full = Player(tb).run()
    bare = Player(tb, research=False, achievements=False).run()
    return full, bare


MILESTONES = [  # (key, label, target seconds, lowest, highest accepted)
    # A player who buys with cash alone, never prestiges, hires no CEO and watches nothing is far
    # slower than any of the player models, which the game itself plays (tools/pacing, README):
    # these bands only keep a table change from moving the floor of the pace unnoticed.
    (2, "floor 2 opens", 128, 90, 170),
    (10, "floor 10 opens (hotel 1 complete)", 4.3 * 3600, 3 * 3600, 5.6 * 3600),
    (11, "hotel 2 opens (floor 11)", 6.5 * 3600, 4.5 * 3600, 8.4 * 3600),
    (21, "hotel 3 opens (floor 21)", 64 * 3600, 45 * 3600, 83 * 3600),
    (("enter", 101), "world 2 entered", 238 * 3600, 167 * 3600, 310 * 3600),
    (("enter", 102), "world 3 entered", 2460 * 3600, 1720 * 3600, 3200 * 3600),
    ("end", "all 90 floors open", 16270 * 3600, 11400 * 3600, 21150 * 3600),
]


def clock(seconds):
    seconds = int(round(seconds))
    h, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    return f"{h}:{m:02d}:{s:02d}"


def pacing_markdown(tb):
    full, bare = pacing(tb)
    lines = ["| milestone | middle of its band | cash alone | rooms only (no research, no achievements) |",
             "|---|---|---|---|"]
    for key, label, target, _, _ in MILESTONES:
        lines.append(f"| {label} | {clock(target)} | {clock(full.milestones[key])} | "
                     f"{clock(bare.milestones[key])} |")
    lines.append("")
    lines.append("Times are h:mm:ss of play from a fresh start. \"Cash alone\" buys rooms, "
                 "cash research and claims achievements; \"rooms only\" buys rooms alone. Neither "
                 "uses diamonds, advertisements, boosts, gifts, CEOs or prestige, so both are far "
                 "slower than the player models below.")
    return "\n".join(lines), full, bare


# ---------------------------------------------------------------------------------------------
# Validation.
# ---------------------------------------------------------------------------------------------
def validate(parsed, errors):
    def err(msg):
        errors.append(msg)

    for name, (key, cols) in SCHEMA.items():
        fields, rows = parsed[name]
        for col in cols:
            if col[0] not in fields:
                err(f"{name}.txt: column {col[0]} is missing")
        seen = set()
        for n, row in enumerate(rows, start=3):
            k = row.get(key, "")
            if k in seen:
                err(f"{name}.txt line {n}: key {key}={k} appears twice")
            seen.add(k)
            for col in cols:
                value = row.get(col[0], "")
                kind = col[1]
                where = f"{name}.txt line {n} column {col[0]}"
                if kind == "int":
                    try:
                        v = int(value)
                        if not -2 ** 31 <= v < 2 ** 31:
                            err(f"{where}: {value} is out of 32-bit range")
                    except ValueError:
                        err(f"{where}: {value!r} is not a whole number")
                elif kind == "float":
                    try:
                        if not math.isfinite(float(value)):
                            err(f"{where}: {value!r} is not finite")
                    except ValueError:
                        err(f"{where}: {value!r} is not a number")
                elif kind == "bool":
                    if value not in ("True", "False"):
                        err(f"{where}: {value!r} is not True or False")
                elif kind == "enum":
                    if enum_value(col[2], value) is None:
                        err(f"{where}: {value!r} is not a {col[2]} value")
                elif kind == "text" and value == "":
                    err(f"{where}: empty text")
    if errors:
        return
    t = {name: rows for name, (_, rows) in parsed.items()}
    tb = Tables(t)

    # Buildings.
    worlds = list(tb.worlds.values())
    expect = 1
    for w in worlds:
        if int(w["StartFactory"]) != expect or int(w["EndFactory"]) < expect:
            err(f"world {w['Index']}: hotels must follow on from {expect}")
        expect = int(w["EndFactory"]) + 1
    if [int(w["Index"]) for w in worlds] != list(range(100, 100 + len(worlds))) or len(worlds) < 3:
        err("worlds must be 100, 101, 102, ... (at least three)")
    factories = expect - 1
    maps = {int(r["Index"]) for r in t["map"]}
    if maps != set(range(1, factories + 1)):
        err(f"map.txt must hold one row per hotel 1..{factories}")
    if factories < 9:
        err("at least nine hotels are needed")
    if set(tb.floors) != set(range(1, factories * 10 + 1)):
        err(f"floor.txt must hold floors 1..{factories * 10}")
    for factory in range(1, factories + 1):
        ids = range(10 * factory - 9, 10 * factory + 1)
        if any(int(tb.floors[f]["Factory"]) != factory for f in ids if f in tb.floors):
            err(f"floors {ids.start}..{ids.stop - 1} must belong to hotel {factory}")
        if sorted(tb.floors[f]["FloorName"] for f in ids if f in tb.floors) != ROOM_KINDS:
            err(f"hotel {factory} must hold each of the ten rooms once")
    for f, r in tb.floors.items():
        if r["FloorName"] not in ROOM_KINDS:
            err(f"floor {f}: unknown room {r['FloorName']!r}")
        if int(r["GrindRate"]) < 1:
            err(f"floor {f}: GrindRate must be at least 1")
        if int(r["UnlockTime"]) < 0:
            err(f"floor {f}: negative build time")
    if int(tb.floors[1]["UnlockTime"]) != 0:
        err("floor 1 must open without a countdown")
    if set(tb.products) != set(range(1, MAX_LEVEL + 1)) or min(tb.products.values()) <= 0:
        err(f"product.txt must give a positive Speed for levels 1..{MAX_LEVEL}")
    # Number text must never run out: ACNum needs more records than divisions by 1000.
    divisions = 0
    x = sys.float_info.max
    while x >= 1000:
        x /= 1000
        divisions += 1
    units = {int(r["UnitsID"]): r["Part"] for r in t["units"]}
    if set(units) != set(range(len(units))) or len(units) <= divisions:
        err(f"units.txt needs keys 0..{divisions} without gaps (has {len(units)})")
    if len(set(units.values())) != len(units):
        err("units.txt: every suffix must be different")
    if units.get(0) != "K" or units.get(1) != "M" or units.get(2) != "B" or units.get(3) != "T":
        err("units.txt must start with K, M, B, T")

    # CEOs.
    used_kinds = set()
    for ceo in t["ceo"]:
        for piece in ceo["Skills"].split(","):
            if not piece.strip().lstrip("-").isdigit() or int(piece) not in tb.skills:
                err(f"ceo {ceo['Index']}: skill {piece!r} does not exist")
            else:
                used_kinds.add(tb.skills[int(piece)]["CEOSkillType"])
        if int(ceo["Probability"]) <= 0 or int(ceo["Cost"]) <= 0:
            err(f"ceo {ceo['Index']}: weight and cost must be positive")
    if errors:
        return
    missing = set(ENUMS["CEOSkillType"]) - used_kinds
    if missing:
        err(f"no CEO has a skill of kind {sorted(missing)}")
    _, low = tb.ceo_sums()
    for kind, v in low.items():
        if 1 + v <= 0.05:
            err(f"CEO skills of kind {kind} can bring their factor to {1 + v:.3f} (must stay above 0.05)")

    # Boosts and shop.
    kinds = [r["BoostType"] for r in t["boost"]]
    if sorted(kinds) != sorted(ENUMS["BoostType"]):
        err("boost.txt needs exactly one row per boost kind")
    multiples = [float(r["Multiple"]) for r in t["boost"]]
    if len(set(multiples)) != len(multiples) or min(multiples) <= 1:
        err("boost multiples must be different and above 1")
    for r in t["boost"]:
        if int(r["Time"]) <= 0:
            err(f"boost {r['Index']}: Time must be positive")
    boost_ids = {int(r["Index"]) for r in t["boost"]}
    for r in t["shop"]:
        if r["UnLockType"] != "Diamond" or int(r["Param"]) <= 0:
            err(f"shop {r['ItemId']}: offers are sold for a positive number of diamonds")
        if r["ItemType"] == "Boost" and int(r["Value"]) not in boost_ids:
            err(f"shop {r['ItemId']}: boost {r['Value']} does not exist")
        if r["ItemType"] == "TimeWarp" and int(r["Value"]) <= 0:
            err(f"shop {r['ItemId']}: a time warp needs positive seconds")
    if {r["ItemType"] for r in t["shop"]} != set(ENUMS["ItemType"]):
        err("shop.txt needs time warps and boosts")

    # Spin.
    for r in t["spin"]:
        if int(r["Probability"]) <= 0 or int(r["Value"]) <= 0:
            err(f"spin {r['Index']}: weight and value must be positive")
        if r["RewardType"] == "Item" and int(r["Value"]) not in boost_ids:
            err(f"spin {r['Index']}: boost {r['Value']} does not exist")
    placements = [r["Placement"] for r in t["adcap"]]
    if len(set(placements)) != len(placements):
        err("adcap.txt names a placement twice")
    for r in t["adcap"]:
        if not 0 < int(r["PerHour"]) <= int(r["PerDay"]):
            err(f"adcap {r['Placement']}: needs 0 < PerHour <= PerDay")
    if {r["RewardType"] for r in t["spin"]} != {"Coin", "Diamond", "Item"}:
        err("spin.txt needs cash, diamond and boost slots")

    # Missions: only kinds the game counts from the table; targets must be reachable.
    scripted = {"UnlockFactory": factories, "ReachFloor": 10, "ReachFloorAny": factories * 10}
    for r in t["mission"]:
        kind = r["MissionType"]
        if kind not in scripted:
            err(f"mission {r['MissionId']}: {kind} missions are generated by the game, not listed")
            continue
        if not 1 <= int(r["Condition"]) <= scripted[kind]:
            err(f"mission {r['MissionId']}: target {r['Condition']} cannot be reached")
        if kind == "ReachFloor" and not 1 <= int(r["FactorId"]) <= factories:
            err(f"mission {r['MissionId']}: hotel {r['FactorId']} does not exist")
        if kind != "ReachFloor" and int(r["FactorId"]) != 0:
            err(f"mission {r['MissionId']}: only ReachFloor names a hotel")
        if r["RewardType"] != "Diamond" or int(r["RewardValue"]) <= 0:
            err(f"mission {r['MissionId']}: the reward is a positive number of diamonds")
    if {r["MissionType"] for r in t["mission"]} != set(scripted):
        err("mission.txt needs every scripted mission kind")

    # Research.
    for u in t["upgrade"]:
        wid = int(u["WorldID"])
        if u["UpgradeType"] == "Common" and wid not in tb.worlds:
            err(f"upgrade {u['Index']}: Common research needs an existing world, not {wid}")
        if wid != 0 and wid not in tb.worlds:
            err(f"upgrade {u['Index']}: world {wid} does not exist")
        if int(u["Max"]) < 1 or int(u["BaseCost"]) < 1 or float(u["GrindRate"]) <= 0 or float(u["利润"]) <= 0:
            err(f"upgrade {u['Index']}: BaseCost, 利润, Max and GrindRate must be positive")
    for w in tb.worlds:
        if tb.research_total("ResearchCost", w) >= 0.9:
            err(f"world {w}: research discounts reach {tb.research_total('ResearchCost', w):.0%}")
        if GOLD_BASE_INTERVAL - 50 * tb.research_total("GoldProduct", w) < 30:
            err(f"world {w}: treasure chests would come less than 30 s apart")
        if not any(u["UpgradeType"] == "Common" and int(u["WorldID"]) == w for u in t["upgrade"]):
            err(f"world {w} has no Common research")
    for w in tb.worlds:
        paybacks = discount_paybacks(tb, w)
        if paybacks and min(paybacks) < 1:
            err(f"world {w}: a research discount level saves {min(paybacks):.2f} of its price")
    if not any(u["UpgradeType"] == "Epic" for u in t["upgrade"]):
        err("upgrade.txt has no Epic research")

    # Achievements: one list per world, every target reachable with the world's furnishings.
    for w in tb.worlds:
        rows = [a for a in t["achievement"] if int(a["WorldID"]) == w]
        if not rows:
            err(f"world {w} has no achievements")
        w_rec = tb.worlds[w]
        steps = sum(MAX_LEVEL // (6 if floor_position(f) == 10 else 3) + 1
                    for f in range((int(w_rec["StartFactory"]) - 1) * 10 + 1, int(w_rec["EndFactory"]) * 10 + 1))
        for a in rows:
            cond = int(float(a["Difficulty"]) * int(a["Condition"]))
            if not 1 <= cond <= steps:
                err(f"achievement {a['Index']}: {cond} steps, the world has {steps}")
            if int(a["ProductID"]) != 0:
                err(f"achievement {a['Index']}: only ProductID 0 is counted")
        if rows and float(rows[0]["利润"]) <= 1:
            err(f"world {w}: the first achievement must add more than 1 (the multiplier starts at 1)")

    # Tips.
    if not any(r["TipGiftType"] == "Cash" for r in t["tipgift"]) or \
            not any(r["TipGiftType"] == "GoldProduct" for r in t["tipgift"]):
        err("tipgift.txt needs a Cash and a GoldProduct gift")
    if any(r["TipGiftType"] == "None" for r in t["tipgift"]):
        err("tipgift.txt: a None gift opens nothing and would hold a tip place for good")
    for r in t["tipguide"]:
        if float(r["Time"]) <= 0:
            err(f"tipguide {r['Index']}: the cooldown must be positive")

    # Texts the player reads.
    for name, (_, cols) in SCHEMA.items():
        for row in t[name]:
            for col in cols:
                if col[1] != "text":
                    continue
                limit = NAME_LIMIT if col[0] in ("Name", "Title", "Part") else TEXT_LIMIT
                if len(row[col[0]]) > limit:
                    err(f"{name}.txt {col[0]} {row[col[0]]!r} is longer than {limit} characters")

    # Money stays finite.
    for what, (value, where) in money_bounds(tb).items():
        if not value < MONEY_LIMIT:
            err(f"largest {what} is {value:.3g} at {where}, not below {MONEY_LIMIT:.0e}")

    # Pacing stays near its targets.
    full, _ = pacing(tb)
    for key, label, target, lo, hi in MILESTONES:
        got = full.milestones.get(key)
        if got is None or not lo <= got <= hi:
            err(f"pacing: {label} at {clock(got or 0)}, expected {clock(lo)}..{clock(hi)}")


def read_disk():
    parsed = {}
    for name in TABLE_ORDER:
        path = OUT_DIR / f"{name}.txt"
        parsed[name] = parse_table(path.read_text(encoding="utf-8")) if path.exists() else ([], [])
    return parsed


def with_block(text, begin, end, block):
    if begin not in text or end not in text:
        return None
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    return head + begin + "\n" + block + "\n" + end + tail


def readme_with_pacing(text, block):
    return with_block(text, PACING_BEGIN, PACING_END, block)


def shown_strings():
    lines = []
    for table, id_column, text_column, field in SHOWN_TEXTS:
        _, rows = parse_table(render(table))
        lines += [f"{table}.{row[id_column]}.{field}\t{row[text_column]}" for row in rows]
    return "\n".join(lines)


def strings_with_tables(text):
    return with_block(text, STRINGS_BEGIN, STRINGS_END, shown_strings())


def check():
    errors = []
    for name in TABLE_ORDER:
        path = OUT_DIR / f"{name}.txt"
        if not path.exists():
            errors.append(f"{path.relative_to(ROOT)} is missing; run tools/gen_refdata.py")
            continue
        disk = path.read_bytes()
        want = render(name).encode("utf-8")
        if disk != want:
            dl, wl = disk.decode("utf-8", "replace").split("\n"), want.decode("utf-8").split("\n")
            n = next((i for i in range(max(len(dl), len(wl)))
                      if i >= len(dl) or i >= len(wl) or dl[i] != wl[i]), 0)
            errors.append(f"{path.relative_to(ROOT)} differs from the generator at line {n + 1}; "
                          f"run tools/gen_refdata.py")
    validate(read_disk(), errors)
    if not errors:
        tb = Tables({name: rows for name, (_, rows) in read_disk().items()})
        block, _, _ = pacing_markdown(tb)
        text = README.read_text(encoding="utf-8") if README.exists() else ""
        if readme_with_pacing(text, block) != text:
            errors.append("data/refdata/README.md pacing block is out of date; run tools/gen_refdata.py")
        strings = STRINGS_EN.read_text(encoding="utf-8")
        if strings_with_tables(strings) != strings:
            errors.append("data/strings/en.txt table texts are out of date; run tools/gen_refdata.py")
    if errors:
        for e in errors:
            print("gen_refdata: " + e, file=sys.stderr)
        return 1
    print(f"gen_refdata: {len(TABLE_ORDER)} tables match the generator and pass every check")
    return 0


def write():
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for name in TABLE_ORDER:
        with open(OUT_DIR / f"{name}.txt", "w", encoding="utf-8", newline="\n") as fh:
            fh.write(render(name))
    tb = Tables({name: rows for name, (_, rows) in read_disk().items()})
    block, _, _ = pacing_markdown(tb)
    if README.exists():
        updated = readme_with_pacing(README.read_text(encoding="utf-8"), block)
        if updated is not None:
            with open(README, "w", encoding="utf-8", newline="\n") as fh:
                fh.write(updated)
    updated = strings_with_tables(STRINGS_EN.read_text(encoding="utf-8"))
    if updated is not None:
        with open(STRINGS_EN, "w", encoding="utf-8", newline="\n") as fh:
            fh.write(updated)
    errors = []
    validate(read_disk(), errors)
    for e in errors:
        print("gen_refdata: " + e, file=sys.stderr)
    return 1 if errors else 0


def report():
    tb = Tables({name: rows for name, (_, rows) in read_disk().items()})
    block, full, bare = pacing_markdown(tb)
    print(block)
    print()
    for what, (value, where) in money_bounds(tb).items():
        print(f"largest {what}: {value:.3e} (at {where})")
    print()
    for w in tb.worlds:
        paybacks = discount_paybacks(tb, w)
        print(f"world {w}: research discount saves {min(paybacks):.1f} to {max(paybacks):.3g} times its price")
    print()
    print("floor open times (active player):")
    for f in sorted(k for k in full.milestones if isinstance(k, int)):
        print(f"  floor {f:2d}: {clock(full.milestones[f])}")
    return 0


# ---------------------------------------------------------------------------------------------
# The player models: the game itself plays each kind of player (--bot), and the goals of the pace
# are checked on what they reached.
# ---------------------------------------------------------------------------------------------
HOUR = 3600.0
PLAYER_GOALS = [  # (model, what, lowest, highest): milestone times in seconds, incomes per second
    ("active", "floor 2 opens", 0, 2 * 60),
    ("active", "floor 10 opens", 0, HOUR),
    ("active", "hotel 2 opens", 0, 2 * HOUR),
    ("active", "world 2 (Seaside Kennels) entered", 12 * HOUR, 36 * HOUR),
    ("active", "floor 90 opens", 12 * 24 * HOUR, math.inf),
    ("active", "income at 0:30:00", 0, 1e7),
    ("active", "income at 24:00:00", 0, 1e30),
    ("casual", "floor 2 opens", 0, 2 * 60),
    ("casual", "floor 10 opens", 0, 24 * HOUR),
    ("casual", "hotel 2 opens", 0, 24 * HOUR),
    ("casual", "world 2 (Seaside Kennels) entered", 0, 4 * 24 * HOUR),
    ("noads", "floor 2 opens", 0, 3 * 60),
    ("noads", "floor 10 opens", 0, 1.5 * HOUR),
    ("noads", "hotel 2 opens", 0, 3 * HOUR),
    ("noads", "world 2 (Seaside Kennels) entered", 0, 48 * HOUR),
]
MOST_BOTS_AT_ONCE = 6


def play_model(binary, model, seed, hours, folder):
    """Plays one model through the game; returns {what: seconds or income} from its report."""
    import subprocess
    import tempfile
    with tempfile.TemporaryDirectory() as data:
        subprocess.run([binary, "--headless", "--bot", model, "--hours", str(hours), "--seed", str(seed),
                        "--data-dir", data, "--resources", str(ROOT / "data"), "--report", str(folder)],
                       check=True, stdout=subprocess.DEVNULL)
    seen = {}
    for line in (folder / "report.md").read_text(encoding="utf-8").splitlines():
        cells = [cell.strip() for cell in line.strip("|").split("|")]
        if len(cells) == 2 and cells[0].count(":") == 2 and cells[0].replace(":", "").isdigit():
            h, m, sec = (int(x) for x in cells[0].split(":"))
            seen.setdefault(cells[1], h * HOUR + m * 60 + sec)
    samples = []
    for line in (folder / "timeline.csv").read_text(encoding="utf-8").splitlines()[1:]:
        cells = line.split(",")
        samples.append((float(cells[0]), float(cells[3])))
    for at in (30 * 60, 24 * HOUR):
        before = [income for t, income in samples if t <= at]
        if before and samples[-1][0] >= at:
            seen[f"income at {clock(at)}"] = before[-1]
    return seen


def play_models(binary, hours, seeds, out):
    import concurrent.futures
    out.mkdir(parents=True, exist_ok=True)
    models = sorted({goal[0] for goal in PLAYER_GOALS})
    jobs = [(model, seed) for model in models for seed in seeds]
    with concurrent.futures.ThreadPoolExecutor(max_workers=MOST_BOTS_AT_ONCE) as pool:
        found = pool.map(lambda job: play_model(binary, job[0], job[1], hours, out / f"{job[0]}-seed{job[1]}"),
                         jobs)
        return dict(zip(jobs, found))


def goal_verdicts(results, hours):
    """(model, seed, what, measured text, verdict) for every goal; a goal the run is too short for
    says so instead of passing or failing."""
    rows = []
    for (model, seed), seen in sorted(results.items()):
        for goal_model, what, lowest, highest in PLAYER_GOALS:
            if goal_model != model:
                continue
            value = seen.get(what)
            is_income = what.startswith("income")
            text = "—" if value is None else (f"{value:.3g}/s" if is_income else clock(value))
            if value is not None:
                verdict = "met" if lowest <= value <= highest else "MISSED"
            elif hours * HOUR >= highest and not is_income:
                verdict = "MISSED"
            elif hours * HOUR >= lowest and not is_income and highest == math.inf:
                verdict = "met"
            else:
                verdict = "run too short"
            rows.append((model, seed, what, text, verdict))
    return rows


def goals_markdown(rows, hours):
    lines = [f"Measured over {hours:g} game hours per run.", "",
             "| model | seed | goal | measured | verdict |", "|---|---|---|---|---|"]
    lines += [f"| {model} | {seed} | {what} | {text} | {verdict} |" for model, seed, what, text, verdict in rows]
    return "\n".join(lines)


def check_models(binary, hours, seeds, out):
    rows = goal_verdicts(play_models(binary, hours, seeds, out), hours)
    print(goals_markdown(rows, hours))
    missed = [row for row in rows if row[4] == "MISSED"]
    for model, seed, what, text, _ in missed:
        print(f"gen_refdata: the {model} model (seed {seed}) missed its goal for {what}: {text}", file=sys.stderr)
    return 1 if missed else 0


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="validate the files on disk")
    ap.add_argument("--report", action="store_true", help="print pacing and money bounds")
    ap.add_argument("--bot", metavar="BINARY",
                    help="with --check or --report, also play the player models with this game binary")
    ap.add_argument("--hours", type=float, default=48.0, help="game hours each player model plays")
    ap.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    ap.add_argument("--out", type=Path, default=Path("pacing-models"), help="where the models' reports go")
    args = ap.parse_args()
    status = 0
    if args.check:
        status = check()
    elif args.report:
        status = report()
    else:
        return write()
    if args.bot:
        status = max(status, check_models(args.bot, args.hours, args.seeds, args.out))
    return status


if __name__ == "__main__":
    sys.exit(main())
