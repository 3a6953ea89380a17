#!/usr/bin/env python3
"""Writes the world/ set: one portrait backdrop and one portal per world."""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from pal import P, Svg, ATLAS, paw, star_pts  # noqa: E402

BW, BH = 1080, 1920


def cloud(s, x, y, k=1.0, col="white", op=0.95):
    s.open(transform="translate(%s,%s) scale(%s)" % (x, y, k), opacity=op)
    for dx, dy, rx, ry in ((0, 0, 90, 36), (-50, 8, 50, 28), (50, 10, 60, 30), (-10, -26, 50, 36), (34, -16, 40, 30)):
        s.ellipse(dx, dy, rx, ry, fill=P[col])
    s.close()


def tree(s, x, y, k=1.0):
    s.open(transform="translate(%s,%s) scale(%s)" % (x, y, k))
    s.rect(-14, -90, 28, 100, r=10, fill=P["wood"], stroke=P["wood_dk"], sw=4)
    for dx, dy, r in ((0, -160, 80), (-60, -120, 56), (60, -116, 58), (0, -100, 60)):
        s.circle(dx, dy, r, fill=P["leaf"], stroke=P["leaf_dk"], sw=4)
    s.circle(-24, -184, 26, fill=P["leaf_lt"], opacity=0.6)
    s.close()


def pine(s, x, y, k=1.0, snow=False):
    s.open(transform="translate(%s,%s) scale(%s)" % (x, y, k))
    s.rect(-10, -30, 20, 40, r=5, fill=P["wood"], stroke=P["wood_dk"], sw=4)
    for i, (w, yy) in enumerate(((90, -30), (72, -90), (54, -145))):
        s.path("M%d,%d L0,%d L%d,%d Z" % (-w, yy, yy - 100, w, yy), fill=P["pine"], stroke=P["pine_dk"], sw=4)
        if snow:
            s.path("M%d,%d L0,%d L%d,%d Q%d,%d %d,%d Q0,%d %d,%d Z" % (-w * 0.45, yy - 55, yy - 100, w * 0.45, yy - 55,
                                                                     w * 0.2, yy - 45, 0, yy - 52, yy - 44, -w * 0.45, yy - 55),
                   fill=P["snow"])
    s.close()


def backdrop_park():
    s = Svg(BW, BH)
    s.pivot = "centre; fills the screen behind the building"
    s.rect(0, 0, BW, BH, fill=s.lin(P["sky_lt"], P["sky"], 0, 0, 0, 1))
    s.circle(860, 260, 110, fill=P["gold_lt"], opacity=0.6)
    s.circle(860, 260, 80, fill=P["gold"], stroke=P["gold_dk"], sw=4)
    cloud(s, 200, 240, 1.2)
    cloud(s, 620, 420, 0.9)
    cloud(s, 330, 620, 0.7, op=0.8)
    s.path("M0,1180 C200,1080 420,1120 560,1180 C720,1100 900,1060 1080,1140 L1080,1920 L0,1920 Z",
           fill=P["grass_lt"], stroke=P["grass"], sw=4)
    s.path("M0,1320 C260,1240 520,1280 760,1330 C880,1300 980,1290 1080,1300 L1080,1920 L0,1920 Z",
           fill=P["grass"], stroke=P["grass_dk"], sw=4)
    tree(s, 120, 1300, 1.1)
    tree(s, 960, 1290, 0.9)
    tree(s, 780, 1180, 0.55)
    # fountain landmark
    s.ellipse(300, 1230, 90, 22, fill=P["stone"], stroke=P["stone_dk"], sw=4)
    s.ellipse(300, 1226, 72, 14, fill=P["sea_lt"])
    s.rect(290, 1160, 20, 66, r=6, fill=P["stone"], stroke=P["stone_dk"], sw=3)
    s.path("M300,1160 C280,1120 260,1150 250,1190 M300,1160 C320,1120 340,1150 350,1190", stroke=P["sea_lt"], sw=6)
    # fence and bone path
    for i in range(28):
        x = 10 + i * 40
        s.rect(x, 1380, 20, 60, r=8, fill=P["white"], stroke=P["stone_dk"], sw=3)
    s.rect(0, 1400, BW, 12, fill=P["white"], stroke=P["stone_dk"], sw=3)
    s.rect(0, 1600, BW, 320, fill=P["grass_dk"], opacity=0.35)
    s.path("M0,1760 C300,1700 700,1820 1080,1740 L1080,1860 C700,1920 300,1800 0,1880 Z", fill=P["beach"],
           stroke=P["sand_dk"], sw=4)
    for x, y in ((120, 1660), (900, 1640), (520, 1900)):
        for dx in (-18, 0, 18):
            s.circle(x + dx, y - abs(dx) * 0.4, 9, fill=P["coral_lt"] if dx else P["gold_lt"])
    return s


def backdrop_sea():
    s = Svg(BW, BH)
    s.pivot = "centre; fills the screen behind the building"
    s.rect(0, 0, BW, BH, fill=s.lin(P["sky"], P["dusk_lt"], 0, 0, 0, 1))
    s.circle(240, 900, 120, fill=P["gold_lt"], opacity=0.7)
    s.circle(240, 900, 90, fill=P["gold"], stroke=P["gold_dk"], sw=4)
    cloud(s, 780, 260, 1.1)
    cloud(s, 300, 420, 0.8, op=0.85)
    s.rect(0, 1000, BW, 600, fill=s.lin(P["sea"], P["sea_dk"], 0, 0, 0, 1))
    for i in range(10):
        y = 1040 + i * 50
        s.path("M%d,%d q30,-12 60,0" % (80 + (i * 173) % 900, y), stroke=P["sea_lt"], sw=4)
    # lighthouse landmark
    s.path("M820,1010 L850,740 L930,740 L960,1010 Z", fill=P["white"], stroke=P["slate_dk"], sw=4)
    for y in (800, 900):
        s.path("M%d,%d L%d,%d L%d,%d L%d,%d Z" % (845 - (y - 740) * 0.11, y, 935 + (y - 740) * 0.11, y,
                                                 940 + (y - 700) * 0.11, y + 40, 840 - (y - 700) * 0.11, y + 40),
               fill=P["red"], stroke=P["red_dk"], sw=3)
    s.rect(846, 690, 88, 50, r=8, fill=P["gold_lt"], stroke=P["slate_dk"], sw=4)
    s.path("M836,690 L890,640 L944,690 Z", fill=P["red"], stroke=P["red_dk"], sw=4)
    s.path("M846,1010 L820,1040 L980,1040 L960,1010 Z", fill=P["rock"], stroke=P["rock_dk"], sw=4)
    # sailboat
    s.path("M420,1120 L560,1120 L530,1150 L450,1150 Z", fill=P["wood"], stroke=P["wood_dk"], sw=4)
    s.path("M490,1116 L490,980 L560,1100 Z", fill=P["white"], stroke=P["slate_dk"], sw=3)
    s.path("M484,1000 L484,1110 L430,1110 Z", fill=P["coral"], stroke=P["coral_dk"], sw=3)
    # beach
    s.path("M0,1440 C260,1380 640,1420 1080,1360 L1080,1920 L0,1920 Z", fill=P["beach"], stroke=P["sand_dk"], sw=4)
    s.path("M0,1440 C260,1380 640,1420 1080,1360", stroke=P["white"], sw=10, opacity=0.8)
    # palm
    s.path("M120,1560 C110,1460 130,1360 170,1280", stroke=P["wood_dk"], sw=30)
    s.path("M120,1560 C110,1460 130,1360 170,1280", stroke=P["wood"], sw=22)
    for ang in (-60, -20, 20, 60, 100, 150):
        s.path("M0,0 C40,-30 100,-20 140,20 C90,0 40,0 0,0 Z", fill=P["leaf"], stroke=P["leaf_dk"], sw=4,
               transform="translate(170,1280) rotate(%d)" % ang)
    s.circle(880, 1640, 34, fill=P["coral"], stroke=P["coral_dk"], sw=4)
    s.path("M846,1640 L914,1640 M880,1606 L880,1674", stroke=P["white"], sw=6)
    for x, y in ((300, 1800), (760, 1860)):
        s.path("M%d,%d l18,-30 l18,30 Z" % (x, y), fill=P["salon_lt"], stroke=P["salon_dk"], sw=3)
    return s


def backdrop_snow():
    s = Svg(BW, BH)
    s.pivot = "centre; fills the screen behind the building"
    s.rect(0, 0, BW, BH, fill=s.lin(P["nap_lt"], P["ice"], 0, 0, 0, 1))
    for x, y in ((120, 160), (400, 90), (700, 200), (960, 120), (260, 380), (880, 420), (560, 320)):
        s.poly(star_pts(x, y, 10, 4, n=4), fill=P["white"])
    s.path("M820,220 C760,230 740,320 790,360 C830,390 880,380 900,350 C850,350 810,310 820,220 Z",
           fill=P["gold_lt"], stroke=P["gold"], sw=4)
    # peaks
    for x, h, w in ((220, 700, 420), (640, 820, 520), (980, 640, 380)):
        s.path("M%d,1300 L%d,%d L%d,1300 Z" % (x - w, x, 1300 - h, x + w), fill=P["rock"], stroke=P["rock_dk"], sw=4)
        s.path("M%d,%d L%d,%d L%d,%d L%d,%d L%d,%d L%d,%d Z" % (
            x - w * 0.32, 1300 - h * 0.68, x, 1300 - h, x + w * 0.32, 1300 - h * 0.68,
            x + w * 0.14, 1300 - h * 0.74, x, 1300 - h * 0.66, x - w * 0.16, 1300 - h * 0.75), fill=P["snow"],
            stroke=P["ice_dk"], sw=3)
    s.path("M0,1260 C300,1200 700,1280 1080,1220 L1080,1920 L0,1920 Z", fill=P["snow"], stroke=P["ice_dk"], sw=4)
    for x, y, k in ((80, 1380, 1.0), (190, 1330, 0.7), (980, 1360, 0.9), (870, 1300, 0.6)):
        pine(s, x, y, k, snow=True)
    # cabin landmark
    s.rect(470, 1240, 160, 100, r=6, fill=P["wood"], stroke=P["wood_dk"], sw=4)
    s.path("M450,1250 L550,1180 L650,1250 Z", fill=P["snow"], stroke=P["ice_dk"], sw=4)
    s.rect(530, 1270, 40, 40, r=4, fill=P["gold_lt"], stroke=P["wood_dk"], sw=3)
    s.path("M0,1500 C360,1460 720,1540 1080,1480 L1080,1920 L0,1920 Z", fill=P["ice_lt"], stroke=P["ice"], sw=4)
    # snow-dog figure: a snowman with ears
    s.circle(900, 1700, 60, fill=P["white"], stroke=P["ice_dk"], sw=4)
    s.circle(900, 1610, 42, fill=P["white"], stroke=P["ice_dk"], sw=4)
    s.ellipse(866, 1600, 12, 24, fill=P["fur_brown"], stroke=P["fur_brown_dk"], sw=3)
    s.ellipse(934, 1600, 12, 24, fill=P["fur_brown"], stroke=P["fur_brown_dk"], sw=3)
    s.circle(886, 1606, 5, fill=P["navy"])
    s.circle(914, 1606, 5, fill=P["navy"])
    s.ellipse(900, 1622, 8, 6, fill=P["navy"])
    s.rect(860, 1640, 80, 14, r=6, fill=P["coral"], stroke=P["coral_dk"], sw=3)
    for i in range(40):
        x, y = (i * 277) % 1080, (i * 461) % 1900
        s.circle(x, y, 4 + i % 3, fill=P["white"], opacity=0.8)
    return s


def portal(world):
    col, deco = {100: ("grass", "leaf"), 101: ("sea", "coral"), 102: ("ice", "snow")}[world]
    s = Svg(240, 280)
    s.pivot = "bottom centre (120,276)"
    s.shadow(120, 268, 100, 10)
    s.path("M20,270 L20,120 C20,40 220,40 220,120 L220,270 Z", fill=P["stone"], stroke=P["stone_dk"], sw=4)
    s.path("M46,270 L46,126 C46,66 194,66 194,126 L194,270 Z",
           fill=s.rad(P["white"], P[col], 0.5, 0.55, 0.6), stroke=P[col + "_dk"], sw=4)
    s.path("M120,170 m-6,0 a6,6 0 1 1 12,0 a16,16 0 1 1 -28,0 a26,26 0 1 1 48,0 a36,36 0 1 1 -66,2",
           stroke=P[col + "_dk"], sw=5, opacity=0.6)
    for i in range(7):
        import math
        a = math.radians(180 + i * 30)
        x, y = 120 + 100 * math.cos(a), 120 + 80 * math.sin(a) * 1.0
        if deco == "leaf":
            s.ellipse(x, y, 16, 10, fill=P["leaf"], stroke=P["leaf_dk"], sw=3)
        elif deco == "coral":
            s.circle(x, y, 10, fill=P["salon_lt"], stroke=P["salon_dk"], sw=3)
        else:
            s.poly(star_pts(x, y, 14, 5, n=6), fill=P["white"], stroke=P["ice_dk"], sw=2)
    s.rect(70, 14, 100, 40, r=14, fill=P["gold"], stroke=P["gold_dk"], sw=3)
    paw(s, 120, 35, 26, P["gold_dk"])
    s.rect(10, 256, 220, 20, r=8, fill=P["stone_dk"])
    s.save("world/portal_%d" % world)


def main():
    p = os.path.join(ATLAS, "world")
    if os.path.isdir(p):
        shutil.rmtree(p)
    os.makedirs(p)
    backdrop_park().save("world/backdrop_100")
    backdrop_sea().save("world/backdrop_101")
    backdrop_snow().save("world/backdrop_102")
    for w in (100, 101, 102):
        portal(w)
    print("world written")


if __name__ == "__main__":
    main()
