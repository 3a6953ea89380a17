#!/usr/bin/env python3
"""Writes the rooms/ and seller/ sprite sets: walls, floors, facilities, shell, roof, office, entrance, stairs."""
import math
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from pal import P, Svg, ATLAS, fmt, paw, star_pts  # noqa: E402
import symbols as Y  # noqa: E402
import roomsym as R  # noqa: E402

WW, WH = 572, 240   # back wall: a whole room fits across a portrait view at the focused zoom
DECO_W = 880        # the wall decorations are laid out on this wider frame and shrunk evenly to fit
DECO_Y = 150        # ... about the top of the wainscot, so they keep standing on it
FH = 60             # floor strip
FW, FHH = 240, 200  # facility canvas
SW = 3


def sparkles(s, pts):
    for x, y, r in pts:
        s.poly(star_pts(x, y, r, r * 0.4, n=4), fill=P["gold_lt"], stroke=P["gold_dk"], sw=1.5)


def gold_or(lv, col):
    return "gold" if lv >= 4 else col


# walls -------------------------------------------------------------------------
def frame(s, x, y, w, h, kind, lv_col="honey"):
    s.rect(x, y, w, h, r=8, fill=P[lv_col], stroke=P[lv_col + "_dk"], sw=SW)
    s.rect(x + 8, y + 8, w - 16, h - 16, r=4, fill=P["cream"], stroke=P[lv_col + "_dk"], sw=2)
    Y.at(s, R.SYMBOLS[kind], x + w / 2, y + h / 2, min(w, h) - 26)


def window(s, x, y, w, h):
    s.rect(x, y, w, h, r=w / 2 if False else 14, fill=P["honey"], stroke=P["honey_dk"], sw=SW)
    s.rect(x + 8, y + 8, w - 16, h - 16, r=8, fill=s.lin(P["sky_lt"], P["sky"], 0, 0, 0, 1))
    s.ellipse(x + w * 0.35, y + h * 0.4, w * 0.18, h * 0.08, fill=P["white"], opacity=0.9)
    s.path("M%s,%s L%s,%s M%s,%s L%s,%s" % (x + w / 2, y + 8, x + w / 2, y + h - 8, x + 8, y + h / 2, x + w - 8, y + h / 2),
           stroke=P["honey_dk"], sw=5)


def wall(kind):
    s = Svg(WW, WH)
    s.pivot = "bottom centre (%d,240): the floor strip's top edge" % (WW // 2)
    acc = kind
    s.rect(0, 0, WW, WH, fill=s.lin(P["cream"], P["cream_dk"] if False else P["sand"], 0, 0, 0, 1))
    # wallpaper motif in the room colour
    for i in range(12):
        for j in range(3):
            x, y = 40 + i * 74 + (j % 2) * 37, 30 + j * 52
            if kind in ("playground", "nap"):
                s.circle(x, y, 5, fill=P[acc + "_lt"], opacity=0.7)
            elif kind in ("bathroom", "pool", "clinic"):
                s.rect(x - 18, y - 18, 36, 36, r=6, fill=P[acc + "_lt"], opacity=0.35)
            else:
                paw(s, x, y, 14, P[acc + "_lt"])
    # wainscot
    s.rect(0, 150, WW, 90, fill=P[acc], opacity=0.9)
    s.rect(0, 150, WW, 10, fill=P[acc + "_dk"])
    panels = WW // 80
    for i in range(panels):
        s.rect((WW - panels * 80) / 2 + 12 + i * 80, 172, 56, 54, r=8, fill=P[acc + "_lt"], opacity=0.35)
    s.rect(0, 232, WW, 8, fill=P["wood_dk"])
    if kind in ("cinema", "nap"):
        s.rect(0, 0, WW, 150, fill=P["navy" if kind == "cinema" else "nap"], opacity=0.25)
    elif kind == "pool":
        s.rect(0, 0, WW, 150, fill=s.lin(P["sky_lt"], P["sky"], 0, 0, 0, 1))
    k = WW / DECO_W
    s.add('<g transform="translate(0,%g) scale(%g) translate(0,%g)">' % (DECO_Y, k, -DECO_Y))
    decorations(s, kind)
    s.add("</g>")
    s.save("rooms/%s_wall" % kind)


def decorations(s, kind):
    """The room's own wall pieces, on the DECO_W frame."""
    if kind == "arcade":
        for x, c in ((140, "coral"), (720, "gold")):
            s.rect(x - 70, 30, 140, 90, r=14, fill=P["arcade_dk"], stroke=P["navy"], sw=SW)
            s.text("8" if c == "coral" else "100", x, 75, 40, fill=P[c], outline=P["navy"])
        s.path("M300,40 L580,40", stroke=P["gold"], sw=6, stroke_dasharray="2 22")
        frame(s, 380, 56, 120, 80, kind, "arcade")
    elif kind == "bathroom":
        s.ellipse(440, 80, 60, 66, fill=P["white"], stroke=P["slate_dk"], sw=SW)
        s.ellipse(440, 80, 48, 54, fill=s.lin(P["sky_lt"], P["bathroom"], 0, 0, 1, 1))
        for x in (120, 200, 680, 760):
            s.circle(x, 40 + (x % 3) * 10, 14, fill=P["white"], stroke=P["bathroom_dk"], sw=2, opacity=0.9)
        s.rect(80, 96, 200, 10, r=5, fill=P["honey"], stroke=P["honey_dk"], sw=2)
        for x in (120, 170, 220):
            s.rect(x - 12, 66, 24, 30, r=6, fill=P["bathroom"], stroke=P["bathroom_dk"], sw=2)
    elif kind == "cinema":
        s.rect(250, 16, 380, 120, r=10, fill=P["white"], stroke=P["slate_dk"], sw=4)
        s.rect(262, 28, 356, 96, r=6, fill=s.lin(P["sky_lt"], P["sky"], 0, 0, 0, 1))
        s.add('<g opacity="0.8">')
        Y.at(s, R.playground, 440, 82, 80)
        s.add("</g>")
        for sx in (1, -1):
            tr = None if sx == 1 else "translate(880,0) scale(-1,1)"
            s.path("M0,0 L240,0 C220,40 200,60 170,150 L0,150 Z", fill=P["cinema"], stroke=P["cinema_dk"], sw=SW,
                   transform=tr)
            s.path("M60,0 C60,60 50,110 40,150 M120,0 C116,60 104,110 96,150", stroke=P["cinema_dk"], sw=3,
                   transform=tr)
            s.circle(176, 110, 9, fill=P["gold"], stroke=P["gold_dk"], sw=2, transform=tr)
    elif kind == "clinic":
        frame(s, 120, 30, 110, 100, kind, "clinic")
        s.rect(380, 34, 120, 90, r=10, fill=P["white"], stroke=P["clinic_dk"], sw=SW)
        s.path("M396,84 L420,84 L432,60 L446,104 L458,78 L484,78", stroke=P["coral"], sw=5)
        window(s, 650, 30, 130, 100)
    elif kind == "dining":
        window(s, 110, 26, 150, 110)
        frame(s, 400, 36, 100, 90, kind, "dining")
        s.rect(600, 100, 200, 10, r=5, fill=P["wood"], stroke=P["wood_dk"], sw=2)
        for x in (630, 690, 750):
            s.ellipse(x, 86, 22, 14, fill=P["white"], stroke=P["slate_dk"], sw=2)
    elif kind == "gym":
        s.rect(120, 30, 120, 100, r=8, fill=P["white"], stroke=P["slate_dk"], sw=SW)
        Y.at(s, R.gym, 180, 80, 70)
        s.rect(600, 90, 220, 12, r=6, fill=P["slate"], stroke=P["slate_dk"], sw=2)
        for x, w in ((630, 14), (670, 18), (716, 22), (768, 26)):
            s.rect(x, 102, w, 40, r=5, fill=P["gym"], stroke=P["gym_dk"], sw=2)
        s.text("100", 440, 80, 54, fill=P["gym"], outline=P["gym_dk"])
    elif kind == "nap":
        s.rect(330, 26, 220, 110, r=16, fill=P["honey"], stroke=P["honey_dk"], sw=SW)
        s.rect(342, 38, 196, 86, r=10, fill=s.lin(P["navy"], P["nap"], 0, 0, 0, 1))
        s.path("M470,50 C450,54 444,80 460,96 C474,108 496,104 504,94 C486,96 468,84 470,50 Z", fill=P["gold"])
        for x, y in ((380, 60), (410, 100), (520, 56), (360, 104)):
            s.poly(star_pts(x, y, 7, 3), fill=P["gold_lt"])
        s.text("?" if False else "", 0, 0, 1) if False else None
        for x, y, h in ((150, 60, 30), (190, 40, 22), (222, 24, 16)):
            s.path("M%d,%d l%d,0 l%d,%d l%d,0" % (x, y, h, -h, h, h), stroke=P["nap_dk"], sw=5)
    elif kind == "playground":
        window(s, 90, 26, 150, 110)
        window(s, 640, 26, 150, 110)
        for i, c in enumerate(["coral", "gold", "mint", "btn_blue", "purple", "coral", "gold"]):
            x = 300 + i * 45
            s.path("M%d,20 L%d,20 L%d,52 Z" % (x, x + 40, x + 20), fill=P[c], stroke=P[c + "_dk"], sw=2)
        s.path("M290,20 Q440,34 610,20", stroke=P["wood_dk"], sw=3)
    elif kind == "salon":
        for x in (200, 680):
            s.ellipse(x, 78, 58, 66, fill=P["gold"], stroke=P["gold_dk"], sw=SW)
            s.ellipse(x, 78, 48, 56, fill=s.lin(P["white"], P["sky_lt"], 0, 0, 1, 1))
            s.path("M%d,50 L%d,34" % (x - 18, x + 2), stroke=P["white"], sw=6)
        frame(s, 390, 40, 100, 90, kind, "salon")
    elif kind == "pool":
        s.circle(720, 60, 34, fill=P["gold"], stroke=P["gold_dk"], sw=SW)
        for x, y in ((160, 50), (420, 36)):
            s.ellipse(x, y, 60, 18, fill=P["white"])
            s.ellipse(x + 24, y - 10, 32, 16, fill=P["white"])
        s.path("M0,130 q30,-14 60,0 t60,0 t60,0 t60,0 t60,0 t60,0 t60,0 t60,0 t60,0 t60,0 t60,0 t60,0 t60,0 t60,0 t60,0 L880,150 L0,150 Z",
               fill=P["sea"])


FLOOR_KIND = dict(arcade="carpet", bathroom="tile", cinema="carpet", clinic="tile", dining="wood", gym="mat",
                  nap="carpet", playground="grass", salon="wood", pool="tile")


def floor(kind):
    s = Svg(WW, FH)
    s.pivot = "top centre (%d,0)" % (WW // 2)
    m = FLOOR_KIND[kind]
    if m == "wood":
        s.rect(0, 0, WW, FH, fill=P["honey"])
        for i in range(11):
            s.path("M%d,0 L%d,%d" % (i * 80 + 40 * (i % 2), i * 80 + 40 * (i % 2) - 12, FH), stroke=P["honey_dk"], sw=2)
        s.path("M0,30 L%d,30" % WW, stroke=P["honey_dk"], sw=2)
    elif m == "tile":
        s.rect(0, 0, WW, FH, fill=P["white"])
        for i in range(23):
            for j in range(2):
                s.rect(i * 40 + 2 - (j * 20), j * 30 + 2, 36, 26, r=4,
                       fill=P[kind + "_lt"] if (i + j) % 2 else P["snow"])
    elif m == "carpet":
        s.rect(0, 0, WW, FH, fill=P[kind + "_dk"])
        s.rect(40, 6, WW - 80, 46, r=10, fill=P[kind], stroke=P["gold"], sw=3)
        for i in range((WW - 80) // 40):
            s.circle(60 + i * 40, 29, 4, fill=P[kind + "_lt"], opacity=0.6)
    elif m == "mat":
        s.rect(0, 0, WW, FH, fill=P["slate"])
        for i in range(11):
            s.rect(i * 80 + 4, 4, 72, 48, r=8, fill=P["gym_lt"] if i % 2 else P["slate_lt"], opacity=0.8)
    elif m == "grass":
        s.rect(0, 0, WW, FH, fill=P["grass"])
        for i in range(44):
            x = i * 20 + 6
            s.path("M%d,%d l4,-10 l4,10" % (x, 20 + (i % 3) * 12), stroke=P["grass_dk"], sw=2)
    s.rect(0, 0, WW, 6, fill=P["navy"], opacity=0.15)
    s.rect(0, FH - 8, WW, 8, fill=P["wood_dk"])
    s.save("rooms/%s_floor" % kind)


# facilities ----------------------------------------------------------------------
def fac_arcade(s, lv):
    body = "slate" if lv == 1 else "arcade"
    trim = gold_or(lv, "arcade" if lv > 1 else "slate")
    x0 = 60
    s.rect(x0, 20 if lv >= 3 else 40, 120, 160 if lv >= 3 else 140, r=14, fill=P[body], stroke=P[body + "_dk"], sw=SW)
    if lv >= 3:
        s.rect(x0 + 6, 26, 108, 26, r=8, fill=P["coral"], stroke=P["coral_dk"], sw=2.5)
        for i in range(6):
            s.circle(x0 + 16 + i * 18, 39, 4, fill=P["gold_lt"])
    s.rect(x0 + 14, 62, 92, 58, r=8, fill=P["navy"], stroke=P[trim + "_dk"], sw=SW)
    s.rect(x0 + 22, 70, 76, 42, r=4, fill=s.lin(P["mint"], P["btn_blue"], 0, 0, 1, 1))
    paw(s, x0 + 60, 92, 26, P["white"])
    s.path("M%d,132 L%d,130 L%d,150 L%d,150 Z" % (x0 - 6, x0 + 126, x0 + 120, x0), fill=P[trim], stroke=P[trim + "_dk"], sw=SW)
    s.path("M%d,138 L%d,126" % (x0 + 36, x0 + 36), stroke=P["slate_dk"], sw=5)
    s.circle(x0 + 36, 124, 7, fill=P["red"], stroke=P["red_dk"], sw=2)
    s.circle(x0 + 78, 138, 6, fill=P["gold"], stroke=P["gold_dk"], sw=2)
    s.circle(x0 + 96, 138, 6, fill=P["mint"], stroke=P["mint_dk"], sw=2)
    if lv >= 2:
        s.rect(x0 + 40, 160, 40, 10, r=3, fill=P["navy"], opacity=0.6)
    if lv >= 4:
        s.rect(x0 - 2, 180, 124, 14, r=6, fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
    if lv >= 5:
        s.rect(186, 120, 40, 70, r=8, fill=P["purple"], stroke=P["purple_dk"], sw=SW)
        s.circle(206, 136, 9, fill=P["gold"], stroke=P["gold_dk"], sw=2)
        sparkles(s, ((30, 40, 12), (210, 30, 14), (200, 92, 9)))


def fac_bathroom(s, lv):
    tub = "white" if lv > 1 else "stone"
    trim = gold_or(lv, "bathroom" if lv > 1 else "slate")
    if lv >= 3:
        s.path("M196,190 L196,40 Q196,22 176,22 L160,22", stroke=P[trim + "_dk"], sw=9)
        s.path("M196,190 L196,40 Q196,22 176,22 L160,22", stroke=P[trim], sw=5)
        s.ellipse(156, 30, 16, 8, fill=P[trim], stroke=P[trim + "_dk"], sw=2.5)
        for i in range(4):
            s.line(146 + i * 7, 44, 142 + i * 7, 58, P["bathroom"], 3)
    if lv >= 2:
        for x in (48, 176):
            s.path("M%d,160 L%d,190" % (x, x + (-8 if x < 100 else 8)), stroke=P[trim + "_dk"], sw=9)
            s.circle(x + (-8 if x < 100 else 8), 190, 6, fill=P[trim], stroke=P[trim + "_dk"], sw=2)
    s.path("M20,100 L220,100 L210,150 C204,172 186,176 168,176 L72,176 C54,176 36,172 30,150 Z",
           fill=P[tub], stroke=P["slate_dk"], sw=SW)
    s.rect(14, 92, 212, 16, r=8, fill=P[trim if lv > 1 else "stone"], stroke=P[(trim if lv > 1 else "stone") + "_dk"], sw=SW)
    if lv == 1:
        s.rect(20, 176, 200, 14, r=4, fill=P["stone_dk"])
    s.path("M40,100 Q120,116 200,100", fill=P["bathroom_lt"], stroke=P["bathroom"], sw=2)
    if lv >= 2:
        for x, y, r in ((50, 90, 14), (76, 80, 18), (110, 88, 12), (170, 86, 16), (196, 92, 10)):
            s.circle(x, y, r, fill=P["white"], stroke=P["bathroom"], sw=2)
    if lv >= 4:
        s.path("M200,96 L200,76 L180,76", stroke=P["gold_dk"], sw=7)
        s.path("M200,96 L200,76 L180,76", stroke=P["gold"], sw=3.5)
    if lv >= 5:
        s.ellipse(140, 82, 14, 10, fill=P["gold"], stroke=P["gold_dk"], sw=2)
        s.circle(150, 70, 8, fill=P["gold"], stroke=P["gold_dk"], sw=2)
        s.path("M156,70 L164,72 L156,74", fill=P["btn_orange"])
        sparkles(s, ((26, 40, 12), (112, 34, 10), (226, 20, 10)))


def fac_cinema(s, lv):
    seat = ["slate", "cinema", "cinema", "cinema", "purple"][lv - 1]
    trim = gold_or(lv, seat)
    n = 2
    for i in range(n):
        x = 22 + i * 104
        s.rect(x, 60, 92, 100, r=24 if lv > 1 else 8, fill=P[seat], stroke=P[seat + "_dk"], sw=SW)
        s.rect(x + 10, 116, 72, 34, r=12, fill=P[seat + "_lt"] if lv > 1 else P["slate_lt"],
               stroke=P[seat + "_dk"], sw=2.5)
        if lv >= 3:
            for k in range(3):
                s.circle(x + 26 + k * 20, 86, 3.5, fill=P[trim + "_dk"])
    for x in (14, 114, 214):
        s.rect(x - 4 if x != 114 else x - 8, 110, 16, 60, r=7, fill=P[trim], stroke=P[trim + "_dk"], sw=SW)
    s.rect(18, 164, 204, 14, r=5, fill=P["navy"], opacity=0.7)
    s.rect(30, 178, 12, 14, fill=P["navy"], opacity=0.7)
    s.rect(198, 178, 12, 14, fill=P["navy"], opacity=0.7)
    if lv >= 3:
        Y.at(s, R.cinema, 214, 92, 46)
    if lv >= 4:
        s.path("M22,60 Q68,40 114,60 Q160,40 206,60", stroke=P["gold"], sw=5)
    if lv >= 5:
        s.ellipse(120, 30, 70, 14, fill=P["gold_lt"], opacity=0.6)
        sparkles(s, ((20, 30, 12), (224, 40, 12), (120, 16, 9)))


def fac_clinic(s, lv):
    top = "white" if lv > 1 else "stone"
    trim = gold_or(lv, "clinic" if lv > 1 else "slate")
    if lv >= 3:
        s.rect(168, 20, 50, 120, r=10, fill=P["white"], stroke=P["clinic_dk"], sw=SW)
        s.path("M178,70 L188,70 L194,52 L202,88 L208,70 L212,70", stroke=P["coral"], sw=3.5)
        s.rect(186, 140, 14, 50, fill=P["slate"], stroke=P["slate_dk"], sw=2)
    s.rect(20, 100, 150, 40, r=14, fill=P[top], stroke=P["slate_dk"], sw=SW)
    s.rect(26, 92, 60, 20, r=10, fill=P["clinic_lt"] if lv > 1 else P["stone_lt"], stroke=P["slate_dk"], sw=2.5)
    s.rect(36, 140, 118, 14, r=4, fill=P[trim], stroke=P[trim + "_dk"], sw=SW)
    for x in (44, 140):
        s.rect(x - 5, 154, 10, 30, fill=P["slate"], stroke=P["slate_dk"], sw=2)
        s.circle(x, 188, 6, fill=P["navy"])
    if lv >= 2:
        s.rect(80, 112, 28, 22, r=4, fill=P["clinic"], opacity=0.9)
        s.path("M94,115 L94,131 M86,123 L102,123", stroke=P["white"], sw=4)
    if lv >= 4:
        Y.at(s, Y.heart, 214, 166, 36, "coral")
    if lv >= 5:
        s.rect(20, 84, 150, 12, r=6, fill=P["gold"], stroke=P["gold_dk"], sw=2)
        sparkles(s, ((24, 40, 12), (130, 40, 10), (226, 16, 10)))


def fac_dining(s, lv):
    wood = "wood" if lv < 4 else "honey"
    trim = gold_or(lv, "dining" if lv > 1 else wood)
    s.rect(16, 118, 208, 18, r=8, fill=P[wood], stroke=P[wood + "_dk"], sw=SW)
    if lv >= 2:
        s.path("M26,134 L214,134 L206,156 L34,156 Z", fill=P["dining" if lv < 5 else "cinema"],
               stroke=P["dining_dk" if lv < 5 else "cinema_dk"], sw=2.5)
        s.path("M26,134 L214,134", stroke=P["white"], sw=3, stroke_dasharray="10 8")
    for x in (34, 198):
        s.rect(x - 7, 136, 14, 54, r=4, fill=P[wood], stroke=P[wood + "_dk"], sw=SW)
    for x in (74, 166):
        s.path("M%d,118 L%d,118 L%d,98 C%d,92 %d,92 %d,98 Z" % (x - 30, x + 30, x + 26, x + 20, x - 20, x - 26),
               fill=P[trim], stroke=P[trim + "_dk"], sw=SW)
        s.ellipse(x, 98, 24, 6, fill=P["wood_dk"])
        for k in range(3):
            s.circle(x - 10 + k * 10, 95, 4, fill=P["wood_lt"])
    if lv >= 3:
        s.path("M120,118 L120,84", stroke=P["slate_dk"], sw=4)
        s.ellipse(120, 80, 16, 10, fill=P["white"], stroke=P["slate_dk"], sw=2)
        s.path("M112,76 C116,64 124,64 128,76", fill=P["coral"], stroke=P["coral_dk"], sw=2)
    if lv >= 4:
        s.path("M56,60 C40,52 34,62 42,68 C36,74 46,82 52,74 L84,52 C90,58 100,50 94,44 C100,36 88,32 86,40 Z",
               fill=P["cream"], stroke=P["sand_dk"], sw=2.5, transform="translate(100,-6) rotate(-10)")
    if lv >= 5:
        s.rect(106, 40, 28, 36, r=4, fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
        s.ellipse(120, 40, 8, 12, fill=P["btn_orange"])
        sparkles(s, ((20, 60, 12), (220, 70, 12), (60, 30, 9)))


def fac_gym(s, lv):
    frame_c = "slate" if lv == 1 else "gym"
    trim = gold_or(lv, frame_c)
    # treadmill
    s.path("M30,150 L196,150 L210,170 L20,170 Z", fill=P["navy"], stroke=P["navy_dk"], sw=SW)
    s.rect(16, 164, 200, 20, r=10, fill=P[frame_c], stroke=P[frame_c + "_dk"], sw=SW)
    for i in range(8):
        s.line(36 + i * 22, 153, 32 + i * 22, 167, P["slate"], 2)
    s.path("M196,164 L196,70", stroke=P[trim + "_dk"], sw=12)
    s.path("M196,164 L196,70", stroke=P[trim], sw=7)
    s.rect(160, 54, 60, 30, r=8, fill=P[trim], stroke=P[trim + "_dk"], sw=SW)
    s.rect(168, 60, 44, 18, r=4, fill=P["navy"])
    s.text("12" if lv < 3 else "100", 190, 69, 11, fill=P["mint"], outline=P["navy"])
    s.path("M170,98 L120,98", stroke=P[trim + "_dk"], sw=9)
    s.path("M170,98 L120,98", stroke=P[trim], sw=5)
    if lv >= 3:
        s.rect(20, 120, 40, 10, r=4, fill=P["slate"], stroke=P["slate_dk"], sw=2)
        for x in (14, 56):
            s.rect(x, 110, 10, 30, r=4, fill=P["gym"], stroke=P["gym_dk"], sw=2)
    if lv >= 4:
        s.rect(228, 110, 8, 72, r=4, fill=P["gold"], stroke=P["gold_dk"], sw=2)
    if lv >= 5:
        Y.at(s, Y.trophy, 40, 60, 52)
        sparkles(s, ((100, 40, 12), (226, 30, 10), (80, 120, 8)))


def fac_nap(s, lv):
    bed = ["stone", "nap", "nap", "nap", "purple"][lv - 1]
    trim = gold_or(lv, bed)
    if lv >= 5:
        s.path("M20,190 L20,40 Q120,-4 220,40 L220,190", stroke=P["gold_dk"], sw=8)
        s.path("M20,40 Q120,-4 220,40 L200,90 Q120,60 40,90 Z", fill=P["purple_lt"], stroke=P["purple_dk"], sw=SW)
    if lv >= 3:
        s.rect(24, 70, 192, 70, r=30, fill=P[trim], stroke=P[trim + "_dk"], sw=SW)
    s.ellipse(120, 150, 104, 36, fill=P[bed], stroke=P[bed + "_dk"], sw=SW)
    s.ellipse(120, 144, 82, 22, fill=P[bed + "_lt"], stroke=P[bed + "_dk"], sw=2.5)
    if lv >= 2:
        s.ellipse(60, 132, 30, 14, fill=P["white"], stroke=P["slate_dk"], sw=2.5)
        paw(s, 60, 133, 14, P["nap_lt"])
    if lv >= 4:
        s.path("M16,150 Q120,204 224,150", stroke=P["gold"], sw=5)
        Y.at(s, R.nap, 206, 40, 44)
    if lv >= 5:
        sparkles(s, ((120, 20, 12), (40, 110, 9), (210, 110, 9)))


def fac_playground(s, lv):
    post = "wood" if lv < 4 else "gold"
    slide = ["stone", "playground", "playground", "coral", "coral"][lv - 1]
    s.path("M40,190 L40,50 M90,190 L90,50", stroke=P[post + "_dk"], sw=11)
    s.path("M40,190 L40,50 M90,190 L90,50", stroke=P[post], sw=6)
    for y in (80, 110, 140, 170):
        s.line(40, y, 90, y, P[post + "_dk"], 5)
    s.rect(30, 46, 70, 12, r=5, fill=P[post], stroke=P[post + "_dk"], sw=2.5)
    if lv >= 2:
        s.path("M30,46 L65,14 L100,46 Z", fill=P["coral" if lv < 4 else "purple"], stroke=P["coral_dk" if lv < 4 else "purple_dk"], sw=SW)
    s.path("M90,56 C140,56 150,180 222,184", stroke=P[slide + "_dk"], sw=20)
    s.path("M90,56 C140,56 150,180 222,184", stroke=P[slide], sw=13)
    s.path("M92,52 C140,50 152,174 222,178", stroke=P[slide + "_lt"], sw=3)
    if lv >= 3:
        s.circle(180, 110, 18, fill=P["btn_blue"], stroke=P["btn_blue_dk"], sw=SW)
        s.path("M163,104 Q180,118 197,104", stroke=P["white"], sw=3)
    if lv >= 4:
        for i, c in enumerate(["coral", "gold", "mint", "btn_blue"]):
            s.path("M%d,14 L%d,24 L%d,34" % (104 + i * 30, 116 + i * 30, 104 + i * 30), fill=P[c])
        s.path("M66,14 Q150,10 226,20", stroke=P["wood_dk"], sw=2)
    if lv >= 5:
        sparkles(s, ((16, 30, 12), (226, 60, 12), (150, 160, 8)))


def fac_salon(s, lv):
    chair = ["stone", "salon", "salon", "salon", "purple"][lv - 1]
    trim = gold_or(lv, "slate")
    if lv >= 3:
        s.ellipse(184, 70, 40, 52, fill=P[gold_or(lv, "honey")], stroke=P[gold_or(lv, "honey") + "_dk"], sw=SW)
        s.ellipse(184, 70, 31, 43, fill=s.lin(P["white"], P["sky_lt"], 0, 0, 1, 1))
        s.path("M170,50 L186,38", stroke=P["white"], sw=5)
    s.rect(30, 40, 100, 90, r=26, fill=P[chair], stroke=P[chair + "_dk"], sw=SW)
    s.rect(20, 110, 120, 34, r=14, fill=P[chair + "_lt"], stroke=P[chair + "_dk"], sw=SW)
    s.rect(14, 96, 20, 40, r=8, fill=P[chair], stroke=P[chair + "_dk"], sw=2.5)
    s.rect(126, 96, 20, 40, r=8, fill=P[chair], stroke=P[chair + "_dk"], sw=2.5)
    s.rect(72, 144, 16, 32, fill=P[trim], stroke=P[trim + "_dk"], sw=SW)
    s.ellipse(80, 184, 44, 9, fill=P[trim], stroke=P[trim + "_dk"], sw=SW)
    if lv >= 2:
        s.rect(170, 140, 60, 12, r=4, fill=P["wood"], stroke=P["wood_dk"], sw=2)
        s.rect(176, 120, 14, 20, r=4, fill=P["salon"], stroke=P["salon_dk"], sw=2)
        s.rect(196, 126, 12, 14, r=4, fill=P["mint"], stroke=P["mint_dk"], sw=2)
    if lv >= 4:
        s.path("M40,40 Q80,24 120,40", stroke=P["gold"], sw=6)
    if lv >= 5:
        sparkles(s, ((20, 30, 12), (226, 130, 10), (140, 20, 10)))


def fac_pool(s, lv):
    # facility canvas is wider for the pool: the basin the dogs swim in
    rim = ["stone", "white", "white", "gold", "gold"][lv - 1]
    s.rect(6, 110, 228, 80, r=18, fill=P[rim], stroke=P[rim + "_dk"], sw=SW)
    s.rect(20, 120, 200, 62, r=12, fill=s.lin(P["pool_lt"], P["pool"], 0, 0, 0, 1), stroke=P["pool_dk"], sw=2.5)
    s.path("M30,136 q16,-8 32,0 t32,0 t32,0 t32,0 t32,0 t30,0", stroke=P["white"], sw=3, opacity=0.8)
    if lv >= 2:
        s.path("M200,120 L200,80 Q200,70 210,70 M220,120 L220,80 Q220,70 230,70", stroke=P["slate_dk"], sw=5)
        s.line(200, 92, 220, 92, P["slate_dk"], 4)
        s.line(200, 108, 220, 108, P["slate_dk"], 4)
    if lv >= 3:
        Y.at(s, R.pool, 60, 90, 46)
    if lv >= 4:
        s.path("M20,110 L20,40 Q20,30 30,30 L60,30", stroke=P["coral_dk"], sw=12)
        s.path("M20,110 L20,40 Q20,30 30,30 L60,30", stroke=P["coral"], sw=7)
        s.path("M60,30 C100,30 90,120 120,124", stroke=P["btn_blue_dk"], sw=14)
        s.path("M60,30 C100,30 90,120 120,124", stroke=P["btn_blue"], sw=9)
    if lv >= 5:
        s.ellipse(160, 140, 22, 8, fill=P["gold"], stroke=P["gold_dk"], sw=2)
        sparkles(s, ((150, 40, 12), (230, 30, 10), (110, 80, 9)))


FAC = dict(arcade=fac_arcade, bathroom=fac_bathroom, cinema=fac_cinema, clinic=fac_clinic, dining=fac_dining,
           gym=fac_gym, nap=fac_nap, playground=fac_playground, salon=fac_salon, pool=fac_pool)


def facility(kind, lv):
    s = Svg(FW, FHH)
    s.pivot = "bottom centre (120,196)"
    s.shadow(120, 192, 110, 8, 0.14)
    FAC[kind](s, lv)
    s.save("rooms/%s_facility_%d" % (kind, lv))


# building parts ----------------------------------------------------------------
def locked_shell():
    s = Svg(WW, 300)
    s.pivot = "bottom centre (%d,300)" % (WW // 2)
    s.rect(0, 0, WW, 300, fill=P["slate"])
    s.rect(0, 0, WW, 300, fill=P["navy"], opacity=0.25)
    # tarp panels
    panels = WW // 172
    left = (WW - panels * 172) / 2
    for i in range(panels):
        x = left + i * 172
        s.path("M%g,24 L%g,24 L%g,276 Q%g,262 %g,276 Z" % (x, x + 168, x + 164, x + 84, x + 4),
               fill=P["sand"] if i % 2 else P["cream"], stroke=P["sand_dk"], sw=SW)
        s.path("M%g,40 Q%g,150 %g,270" % (x + 60, x + 50, x + 64), stroke=P["sand_dk"], sw=2, opacity=0.5)
    # scaffolding
    poles = [10 + (WW - 20) * i / 2 for i in range(3)]
    for x in poles:
        s.path("M%g,0 L%g,300" % (x, x), stroke=P["honey_dk"], sw=12)
        s.path("M%g,0 L%g,300" % (x, x), stroke=P["honey"], sw=7)
    for y in (20, 160, 290):
        s.rect(0, y - 7, WW, 14, r=4, fill=P["honey"], stroke=P["honey_dk"], sw=SW)
    for x0, x1 in zip(poles, poles[1:]):
        s.path("M%g,20 L%g,160 M%g,160 L%g,290" % (x0, x1, x1, x0), stroke=P["honey_dk"], sw=6)
    # hazard stripe sign with lock
    mid = WW / 2
    s.rect(mid - 100, 84, 200, 72, r=14, fill=P["gold"], stroke=P["gold_dk"], sw=SW)
    for i in range(7):
        s.path("M%g,150 L%g,90" % (mid - 90 + i * 28, mid - 70 + i * 28), stroke=P["navy"], sw=8, opacity=0.85)
    Y.at(s, Y.lock, mid, 120, 64)
    s.save("rooms/locked_shell")


def roof():
    s = Svg(960, 220)
    s.pivot = "bottom centre (480,220)"
    s.path("M20,200 L140,40 L820,40 L940,200 Z", fill=P["coral"], stroke=P["coral_dk"], sw=4)
    for i in range(5):
        y = 64 + i * 28
        s.path("M%d,%d L%d,%d" % (140 - (y - 40) * 0.75, y, 820 + (y - 40) * 0.75, y), stroke=P["coral_dk"], sw=3)
    s.rect(0, 196, 960, 24, r=10, fill=P["honey"], stroke=P["honey_dk"], sw=SW)
    # sign with a paw
    s.rect(360, 70, 240, 96, r=24, fill=P["cream"], stroke=P["honey_dk"], sw=4)
    paw(s, 480, 120, 60, P["coral"])
    s.rect(660, 0, 60, 60, r=6, fill=P["stone"], stroke=P["stone_dk"], sw=SW)
    s.rect(650, 0, 80, 14, r=5, fill=P["stone_dk"])
    s.save("rooms/roof")


def money_box(s, x, y, k=1.0):
    s.open(transform="translate(%s,%s) scale(%s)" % (fmt(x), fmt(y), fmt(k)))
    s.path("M0,8 L8,0 L52,0 L44,8 Z", fill=P["cash_lt"], stroke=P["cash_dk"], sw=2.5)
    s.path("M44,8 L52,0 L52,30 L44,38 Z", fill=P["cash_dk"], stroke=P["cash_dk"], sw=2.5)
    s.rect(0, 8, 44, 30, r=3, fill=P["cash"], stroke=P["cash_dk"], sw=2.5)
    s.rect(18, 8, 8, 30, fill=P["gold"], stroke=P["gold_dk"], sw=1.8)
    paw(s, 11, 24, 10, P["cash_lt"])
    s.close()


def heap(s, ox, oy):
    rows = [(0, 5), (20, 4), (42, 3), (64, 2)]
    for r, (dy, n) in enumerate(rows):
        for i in range(n):
            money_box(s, ox + 10 + r * 24 + i * 46 + (r % 2) * 2, oy + 80 - dy - r * 10)


def office():
    s = Svg(320, 280)
    s.pivot = "bottom centre (160,280)"
    s.rect(10, 60, 300, 220, r=10, fill=P["cream"], stroke=P["honey_dk"], sw=SW)
    s.path("M0,70 L20,20 L300,20 L320,70 Z", fill=P["cash"], stroke=P["cash_dk"], sw=SW)
    for i in range(7):
        s.path("M%d,20 L%d,70" % (20 + i * 46, 6 + i * 51), stroke=P["white"], sw=10, opacity=0.8)
    s.rect(90, 0, 140, 40, r=12, fill=P["honey"], stroke=P["honey_dk"], sw=SW)
    Y.at(s, Y.cash, 160, 20, 34)
    s.rect(30, 100, 120, 90, r=8, fill=P["honey"], stroke=P["honey_dk"], sw=SW)
    s.rect(38, 108, 104, 74, r=4, fill=s.lin(P["sky_lt"], P["sky"], 0, 0, 0, 1))
    s.rect(180, 110, 100, 170, r=10, fill=P["wood"], stroke=P["wood_dk"], sw=SW)
    s.circle(262, 200, 6, fill=P["gold"], stroke=P["gold_dk"], sw=2)
    s.rect(20, 220, 150, 60, r=8, fill=P["honey"], stroke=P["honey_dk"], sw=SW)
    s.rect(20, 220, 150, 14, r=6, fill=P["honey_lt"], stroke=P["honey_dk"], sw=2)
    Y.at(s, Y.coin, 60, 208, 30)
    Y.at(s, Y.coin, 80, 210, 26)
    s.save("rooms/office")
    s = Svg(280, 150)
    s.pivot = "bottom centre (140,150)"
    s.note = "the money heap beside the office; the collect effect starts here"
    s.shadow(140, 140, 130, 10)
    heap(s, 14, 24)
    Y.at(s, Y.coin, 30, 120, 34)
    Y.at(s, Y.coin, 250, 126, 30)
    s.save("rooms/office_heap")


def entrance():
    s = Svg(320, 320)
    s.pivot = "bottom centre (160,320)"
    s.rect(20, 40, 280, 280, r=10, fill=P["cream"], stroke=P["honey_dk"], sw=SW)
    s.path("M70,320 L70,150 C70,90 250,90 250,150 L250,320 Z", fill=P["honey"], stroke=P["honey_dk"], sw=SW)
    s.path("M86,320 L86,156 C86,110 234,110 234,156 L234,320 Z", fill=s.lin(P["sky_lt"], P["sky"], 0, 0, 0, 1))
    s.path("M160,112 L160,320", stroke=P["honey_dk"], sw=6)
    s.circle(146, 230, 6, fill=P["gold"], stroke=P["gold_dk"], sw=2)
    s.circle(174, 230, 6, fill=P["gold"], stroke=P["gold_dk"], sw=2)
    # awning
    s.path("M0,60 L20,20 L300,20 L320,60 Z", fill=P["coral"], stroke=P["coral_dk"], sw=SW)
    for i in range(7):
        s.path("M%d,20 L%d,60" % (20 + i * 46, 6 + i * 51), stroke=P["white"], sw=10, opacity=0.85)
    for i in range(8):
        s.path("M%d,60 a20,14 0 0 0 40,0" % (i * 40), fill=P["coral"], stroke=P["coral_dk"], sw=2.5)
    # sign
    s.rect(100, 0, 120, 40, r=12, fill=P["navy"], stroke=P["navy_dk"], sw=SW)
    paw(s, 160, 21, 26, P["gold"])
    # potted plants
    for x in (40, 280):
        s.path("M%d,320 L%d,280 L%d,280 L%d,320 Z" % (x - 16, x - 20, x + 20, x + 16), fill=P["wood"], stroke=P["wood_dk"], sw=SW)
        s.circle(x, 262, 22, fill=P["leaf"], stroke=P["leaf_dk"], sw=SW)
        s.circle(x - 10, 250, 10, fill=P["leaf_lt"], opacity=0.7)
    s.save("rooms/entrance")


def stairs():
    s = Svg(160, 300)
    s.pivot = "bottom centre (80,300); one flight per floor"
    s.poly([(10, 300), (150, 20), (150, 300)], fill=P["stone"], stroke=P["stone_dk"], sw=SW)
    n = 8
    for i in range(n):
        y = 300 - (i + 1) * 280 / n
        x = 10 + i * 140 / n
        s.rect(x, y, 150 - x, 280 / n, fill=P["honey"] if i % 2 else P["honey_lt"], stroke=P["honey_dk"], sw=2)
    s.path("M6,250 L146,-10", stroke=P["wood_dk"], sw=9)
    s.path("M6,250 L146,-10", stroke=P["wood"], sw=5)
    for i in range(5):
        x = 20 + i * 30
        y0 = 272 - i * 56
        s.line(x, y0 - 10, x, y0 - 44, P["wood_dk"], 4)
    s.save("rooms/stairs")


# seller -----------------------------------------------------------------------
def porter(s, step, carry=True):
    la, lb = (18, -16) if step == 0 else (-16, 18)
    bob = 0 if step == 0 else -3
    s.shadow(60, 156, 34, 5)
    for ang, far in ((lb, True), (la, False)):
        s.open(transform="translate(%d,%d) rotate(%d)" % (60 if far else 56, 112, ang))
        s.rect(-8, 0, 16, 40, r=7, fill=P["navy"], stroke=P["navy_dk"], sw=2.5)
        s.ellipse(3, 42, 11, 6, fill=P["wood_dk"])
        if far:
            s.rect(-8, 0, 16, 40, r=7, fill=P["shadow"], opacity=0.2)
        s.close()
    s.open(transform="translate(0,%d)" % bob)
    s.rect(34, 64, 52, 56, r=18, fill=P["coral"], stroke=P["coral_dk"], sw=SW)
    s.path("M60,66 L60,118", stroke=P["coral_dk"], sw=2)
    for y in (80, 94, 108):
        s.circle(66, y, 3, fill=P["gold"], stroke=P["gold_dk"], sw=1.2)
    s.rect(34, 110, 52, 8, r=3, fill=P["navy"])
    # head
    s.circle(60, 42, 24, fill=P["fur_cream"], stroke=P["fur_cream_dk"], sw=SW)
    s.circle(70, 40, 3.5, fill=P["navy"])
    s.circle(71, 39, 1.2, fill=P["white"])
    s.ellipse(78, 46, 4, 3.5, fill=P["fur_tan"], stroke=P["fur_cream_dk"], sw=1.5)
    s.path("M66,54 Q72,58 78,54", stroke=P["navy"], sw=2)
    s.ellipse(62, 52, 5, 3, fill=P["pink"], opacity=0.5)
    s.ellipse(38, 44, 5, 7, fill=P["fur_cream"], stroke=P["fur_cream_dk"], sw=2)
    # cap
    s.path("M36,30 C36,8 84,8 84,30 Z", fill=P["coral"], stroke=P["coral_dk"], sw=SW)
    s.rect(34, 26, 52, 9, r=4, fill=P["navy"], stroke=P["navy_dk"], sw=2)
    s.path("M80,32 Q94,32 98,28", stroke=P["navy"], sw=5)
    s.circle(60, 18, 4, fill=P["gold"], stroke=P["gold_dk"], sw=1.5)
    if carry:
        for i in range(3):
            money_box(s, 70, 92 - i * 30, 0.82)
        s.ellipse(76, 100, 9, 7, fill=P["fur_cream"], stroke=P["fur_cream_dk"], sw=2)
        s.path("M60,78 Q66,96 74,100", stroke=P["coral_dk"], sw=12)
        s.path("M60,78 Q66,96 74,100", stroke=P["coral"], sw=8)
    s.close()


def seller():
    for i, n in enumerate(("walk_a", "walk_b")):
        s = Svg(120, 164)
        s.pivot = "bottom centre (60,158)"
        porter(s, i)
        s.save("seller/%s" % n)
    s = Svg(56, 42)
    money_box(s, 2, 2)
    s.save("seller/box")
    s = Svg(280, 150)
    s.pivot = "bottom centre (140,150)"
    s.shadow(140, 140, 130, 10)
    heap(s, 14, 24)
    s.save("seller/heap_box")


def lobby():
    """The stone ground-floor front under floor 1: courses of sandstone with staggered joints on a
    wooden plinth, so the hotel stands on something instead of a strip of sky."""
    s = Svg(WW, WH)
    s.rect(1.5, 1.5, WW - 3, WH - 3, fill=s.lin(P["sand"], P["honey_lt"]), stroke=P["honey_dk"], sw=SW)
    course, brick = 24, 72
    for row in range(WH // course - 1):
        y = (row + 1) * course
        if y < WH - course:
            s.line(4, y, WW - 4, y, stroke=P["sand_dk"], sw=2, opacity=0.6)
        first = brick if row % 2 == 0 else brick + brick // 2
        for x in range(first, WW - 8, brick):
            s.line(x, y - course + 2, x, y, stroke=P["sand_dk"], sw=2, opacity=0.6)
    s.rect(0, WH - course, WW, course, fill=P["wood"], stroke=P["wood_dk"], sw=SW)
    s.save("rooms/lobby")


def main():
    for d in ("rooms", "seller"):
        p = os.path.join(ATLAS, d)
        if os.path.isdir(p):
            shutil.rmtree(p)
        os.makedirs(p)
    for kind in R.KINDS:
        wall(kind)
        floor(kind)
        for lv in range(1, 6):
            facility(kind, lv)
    locked_shell()
    roof()
    lobby()
    office()
    entrance()
    stairs()
    seller()
    print("rooms and seller written")


if __name__ == "__main__":
    main()
