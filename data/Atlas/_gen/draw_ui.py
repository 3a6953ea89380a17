#!/usr/bin/env python3
"""Writes the icons/, UI/ and ui/ sprite sets."""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from pal import P, Svg, ATLAS, fmt, paw  # noqa: E402
import symbols as Y  # noqa: E402
import roomsym as R  # noqa: E402

REFDATA = os.path.join(ATLAS, "..", "refdata")


def icon(name, fn, *a, size=96, note="", **kw):
    s = Svg(size, size)
    s.note = note
    fn(s, *a, **kw)
    s.save(name)
    return s


def badge(col, inner, shape="circle"):
    def f(s):
        s.shadow(48, 90, 30, 4)
        if shape == "circle":
            s.circle(48, 48, 42, fill=s.lin(P[col + "_lt"], P[col], 0, 0, 0, 1), stroke=P[col + "_dk"], sw=3.5)
        else:
            s.rect(6, 6, 84, 84, r=20, fill=s.lin(P[col + "_lt"], P[col], 0, 0, 0, 1), stroke=P[col + "_dk"], sw=3.5)
        inner(s)
    return f


# boosts ---------------------------------------------------------------------
BOOST_COL = {2: "btn_green", 4: "btn_blue", 5: "btn_blue", 10: "btn_orange", 20: "btn_orange", 50: "coral",
             100: "purple", 500: "purple", 1000: "gold"}


def boost(s, n):
    col = BOOST_COL[n]
    s.shadow(48, 90, 32, 4)
    s.rect(6, 8, 84, 80, r=22, fill=s.lin(P[col + "_lt"], P[col], 0, 0, 0, 1), stroke=P[col + "_dk"], sw=3.5)
    Y.at(s, Y.bolt, 26, 26, 40)
    txt = "x%d" % n
    h = {2: 44, 3: 36, 4: 28, 5: 23}[len(txt)]
    s.text(txt, 52, 56, h, weight=1.25)


def ceo(s, idx):
    import draw_dogs as D
    skin = [1, 8, 5, 3, 4, 7, 2, 9][idx - 1]
    bg = ["mint", "salon", "slate", "btn_orange", "btn_blue", "nap", "sky", "purple"][idx - 1]
    s.circle(48, 48, 44, fill=s.lin(P[bg + "_lt"], P[bg], 0, 0, 0, 1), stroke=P[bg + "_dk"], sw=3.5)
    clip = s.clip('<circle cx="48" cy="48" r="42"/>')
    s.open(clip_path=clip)
    # shoulders in a suit
    s.ellipse(44, 100, 38, 26, fill=P["navy"], stroke=P["navy_dk"], sw=3)
    s.path("M36,76 L44,92 L52,76 Z", fill=P["white"])
    d = D.Dog(skin)
    s.open(transform="translate(-6,-10) scale(1.05)")
    d.head(s, 44, 56, -4, eyes="open", mouth="smile")
    s.close()
    s.close()
    if idx == 1:   # bow tie
        s.path("M34,80 L44,85 L34,90 Z M54,80 L44,85 L54,90 Z", fill=P["coral"], stroke=P["coral_dk"], sw=2.5)
    if idx == 2:   # tiara
        s.path("M22,20 L28,8 L34,16 L40,4 L46,16 L52,8 L56,20 Z", fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
        s.circle(40, 12, 2.5, fill=P["gem"])
    if idx == 3:   # top hat and monocle
        s.rect(24, 2, 30, 20, r=3, fill=P["navy"], stroke=P["navy_dk"], sw=2.5, transform="rotate(-8 40 20)")
        s.rect(16, 18, 46, 6, r=3, fill=P["navy"], stroke=P["navy_dk"], sw=2.5, transform="rotate(-8 40 20)")
        s.circle(52, 43, 8, fill=P["white"], fill_opacity=0.3, stroke=P["gold_dk"], sw=2.5)
    if idx == 4:   # hard hat
        s.path("M18,26 C18,4 58,2 60,22 Z", fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
        s.rect(12, 22, 54, 7, r=3.5, fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
    if idx == 5:   # captain cap
        s.path("M16,24 C18,8 56,6 62,20 Z", fill=P["white"], stroke=P["slate_dk"], sw=2.5)
        s.rect(16, 20, 46, 8, r=3, fill=P["navy"], stroke=P["navy_dk"], sw=2)
        s.path("M52,27 Q66,28 70,22", stroke=P["navy"], sw=5)
        s.circle(38, 22, 3.5, fill=P["gold"])
    if idx == 6:   # moon clip
        s.path("M22,14 C14,20 16,32 26,34 C20,30 20,20 26,16 Z", fill=P["gold"], stroke=P["gold_dk"], sw=2)
        s.circle(76, 22, 2, fill=P["white"])
        s.circle(80, 36, 1.5, fill=P["white"])
    if idx == 7:   # glasses
        s.circle(48, 44, 8, stroke=P["navy"], sw=2.8)
        s.path("M40,43 L30,40", stroke=P["navy"], sw=2.8)
    if idx == 8:   # crown
        from symbols import crown
        Y.at(s, crown, 38, 14, 34)


def research(kind, epic=False):
    col = "purple" if epic else "mint"
    sym = {"price": Y.tag, "speed": Y.shoe, "revenue": Y.up_arrow, "efficiency": Y.gear,
           "discount": Y.tag, "chest": Y.chest, "collect": Y.auto_collect, "boost": Y.rocket}[kind]

    def f(s):
        s.shadow(48, 90, 30, 4)
        s.circle(48, 48, 42, fill=s.lin(P[col + "_lt"], P[col], 0, 0, 0, 1), stroke=P[col + "_dk"], sw=3.5)
        if epic:
            from pal import star_pts
            for x, y in ((16, 16), (80, 14), (82, 78)):
                s.poly(star_pts(x, y, 8, 3.5), fill=P["gold"], stroke=P["gold_dk"], sw=1.5)
        if kind == "speed" and epic:
            Y.at(s, Y.bolt, 48, 48, 60)
        else:
            Y.at(s, sym, 48, 50, 60)
        if kind == "price":
            Y.at(s, Y.coin, 40, 56, 28)
        if kind == "discount":
            s.text("%", 44, 58, 22)
        if kind == "chest":
            Y.at(s, Y.clock, 72, 70, 30)
    return f


def room_icon(kind):
    def f(s):
        s.shadow(48, 90, 32, 4)
        s.rect(6, 6, 84, 84, r=22, fill=s.lin(P[kind + "_lt"], P[kind], 0, 0, 0, 1), stroke=P[kind + "_dk"], sw=3.5)
        s.rect(14, 14, 68, 68, r=16, fill=P["cream"], opacity=0.55)
        Y.at(s, R.SYMBOLS[kind], 48, 48, 64)
    return f


def coin_pile(s):
    Y.at(s, Y.cash, 34, 56, 58)
    Y.at(s, Y.cash, 62, 60, 58)
    Y.at(s, Y.coin, 50, 30, 40)


# ui ---------------------------------------------------------------------------
def button(name, col, pressed=False, w=240, h=104):
    s = Svg(w, h)
    s.note = "9-slice, 36 px corners"
    off = 4 if pressed else 0
    base = P[col + "_pr"] if pressed else P[col]
    light = P[col] if pressed else P[col + "_lt"]
    s.rect(4, 14, w - 8, h - 18, r=32, fill=P[col + "_dk"])
    s.rect(4, 4 + off, w - 8, h - 22, r=32, fill=s.lin(light, base, 0, 0, 0, 0.8), stroke=P[col + "_dk"], sw=3)
    s.rect(22, 12 + off, w - 44, 16, r=8, fill=P["white"], opacity=0.35 if not pressed else 0.2)
    s.save(name)


def round_button(name, bcol, sym, pressed=False, **kw):
    col = bcol
    s = Svg(112, 116)
    s.pivot = "centre of the face (56,54)"
    off = 4 if pressed else 0
    base = P[col + "_pr"] if pressed else P[col]
    s.circle(56, 62, 50, fill=P[col + "_dk"])
    s.circle(56, 54 + off, 50, fill=s.lin(P[col] if pressed else P[col + "_lt"], base, 0, 0, 0, 0.9),
             stroke=P[col + "_dk"], sw=3)
    if sym:
        Y.at(s, sym, 56, 54 + off, 64, **kw)
    s.save(name)


def starter_pointer():
    # A new game's pointer: a paw-marked arrow aiming down and to the right, so that it can sit
    # above and beside what it points at without hiding it; gold so that it stands out against the
    # coral bottom bar and the rooms' walls. Its tip is at (130, 130).
    k = 160 / 140
    s = Svg(160, 160)
    s.note = "tip at (130, 130), down and right of the centre"
    s.open(transform="rotate(-45 80 80)")
    arrow = [(x * k, y * k) for x, y in [(52, 8), (88, 8), (88, 72), (114, 72), (70, 132), (26, 72), (52, 72)]]
    s.poly([(x, y + 6) for x, y in arrow], fill=P["gold_dk"])
    s.poly(arrow, fill=s.lin(P["gold_lt"], P["gold"], 0, 0, 0, 1), stroke=P["wood_dk"], sw=4)
    s.rect(69, 16, 9, 58, r=4.5, fill=P["white"], opacity=0.45)
    paw(s, 80, 105, 25, P["wood"])
    s.close()
    s.save("ui/pointer")
    # the next goal's strip, drawn at the size it is shown
    s = Svg(640, 72)
    s.rect(3, 3, 634, 66, r=33, fill=P["navy"], fill_opacity=0.8, stroke=P["honey"], sw=3)
    s.save("ui/goal_strip")


WHEEL_SLICES = ["coral", "mint", "gold", "arcade"]


def spin_wheel_parts():
    """The spin window's round wheel (eight slices, the first centred at the top and the rest
    clockwise, as the wheel lays out its prizes), its fixed pointer, its hub, and the rays that turn
    behind a prize."""
    import math
    s = Svg(760, 760)
    s.note = "eight slices of 45 degrees, slice 1 centred at the top, then clockwise"
    c, r_out, r_in = 380, 372, 318
    s.circle(c, c + 8, r_out, fill=P["wood_dk"])
    s.circle(c, c, r_out, fill=s.lin(P["honey_lt"], P["honey"], 0, 0, 0, 1), stroke=P["honey_dk"], sw=4)
    for i in range(8):
        a0, a1 = math.radians(i * 45 - 22.5), math.radians(i * 45 + 22.5)
        col = WHEEL_SLICES[i % 4]
        s.path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (
            c, c, fmt(c + r_in * math.sin(a0)), fmt(c - r_in * math.cos(a0)), r_in, r_in,
            fmt(c + r_in * math.sin(a1)), fmt(c - r_in * math.cos(a1))),
            fill=s.lin(P[col + "_lt"], P[col], 0.5, 0, 0.5, 1), stroke=P[col + "_dk"], sw=3)
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        s.line(c, c, fmt(c + r_in * math.sin(a)), fmt(c - r_in * math.cos(a)), P["white"], sw=6)
    s.circle(c, c, r_in, stroke=P["honey_dk"], sw=5)
    for i in range(16):
        a = math.radians(i * 22.5)
        x, y = fmt(c + (r_in + 27) * math.sin(a)), fmt(c - (r_in + 27) * math.cos(a))
        s.circle(x, y, 11, fill=P["cream"] if i % 2 else P["gold_lt"], stroke=P["honey_dk"], sw=2.5)
    s.save("ui/spin_wheel")
    s = Svg(150, 150)
    s.circle(75, 81, 62, fill=P["honey_dk"])
    s.circle(75, 75, 62, fill=s.lin(P["gold_lt"], P["gold"], 0, 0, 0, 1), stroke=P["gold_dk"], sw=4)
    paw(s, 75, 76, 70, P["cream"], P["gold_dk"], 3)
    s.save("ui/spin_hub")
    s = Svg(110, 130)
    s.note = "points down; its tip is the bottom centre"
    s.path("M55,124 L14,52 C4,30 22,6 55,6 C88,6 106,30 96,52 Z", fill=P["red_dk"])
    s.path("M55,118 L14,46 C4,24 22,2 55,2 C88,2 106,24 96,46 Z",
           fill=s.lin(P["red_lt"], P["red"], 0, 0, 0, 1), stroke=P["red_dk"], sw=4)
    s.circle(55, 38, 15, fill=P["cream"], stroke=P["red_dk"], sw=3)
    s.save("ui/spin_pointer")
    s = Svg(600, 600)
    s.note = "twelve soft rays around the centre, drawn behind a prize"
    for i in range(12):
        a0, a1 = math.radians(i * 30 - 7), math.radians(i * 30 + 7)
        s.path("M300,300 L%s,%s L%s,%s Z" % (fmt(300 + 296 * math.sin(a0)), fmt(300 - 296 * math.cos(a0)),
                                             fmt(300 + 296 * math.sin(a1)), fmt(300 - 296 * math.cos(a1))),
               fill=P["gold_lt"], opacity=0.55)
    s.circle(300, 300, 120, fill=P["white"], opacity=0.35)
    s.save("ui/rays")


def ui_set():
    for col in ("green", "blue", "orange", "grey"):
        button("ui/btn_%s" % col, "btn_" + col)
        button("ui/btn_%s_pressed" % col, "btn_" + col, pressed=True)
    # panel card (9-slice: 48 px corners)
    s = Svg(240, 240)
    s.note = "9-slice, 48 px corners"
    s.rect(4, 10, 232, 226, r=40, fill=P["honey_dk"])
    s.rect(4, 4, 232, 226, r=40, fill=P["honey"], stroke=P["honey_dk"], sw=3)
    s.rect(16, 16, 208, 202, r=30, fill=P["cream"], stroke=P["honey_dk"], sw=2.5)
    s.save("ui/panel_card")
    s = Svg(240, 240)
    s.note = "9-slice, 32 px corners; inner list row"
    s.rect(3, 3, 234, 234, r=28, fill=P["sand"], stroke=P["sand_dk"], sw=3)
    s.save("ui/panel_inner")
    # header ribbon
    s = Svg(560, 120)
    s.note = "stretch the middle third"
    for sx in (1, -1):
        tr = None if sx == 1 else "translate(560,0) scale(-1,1)"
        s.path("M70,40 L10,40 L36,70 L10,100 L96,100 Z", fill=P["coral_dk"], stroke=P["coral_dk"], sw=3, transform=tr)
        s.path("M70,84 L96,100 L96,84 Z", fill=P["navy"], opacity=0.35, transform=tr)
    s.rect(70, 14, 420, 72, r=16, fill=s.lin(P["coral_lt"], P["coral"], 0, 0, 0, 1), stroke=P["coral_dk"], sw=3)
    s.rect(90, 22, 380, 10, r=5, fill=P["white"], opacity=0.35)
    s.save("ui/panel_header")
    # close
    s = Svg(96, 100)
    s.circle(48, 54, 42, fill=P["red_dk"])
    s.circle(48, 48, 42, fill=s.lin(P["red_lt"], P["red"], 0, 0, 0, 1), stroke=P["red_dk"], sw=3.5)
    s.path("M32,32 L64,64 M64,32 L32,64", stroke=P["white"], sw=11)
    s.save("ui/close")
    # progress bar
    s = Svg(400, 48)
    s.note = "9-slice, 22 px caps"
    s.rect(2, 2, 396, 44, r=22, fill=P["navy"], stroke=P["navy_dk"], sw=3, fill_opacity=0.85)
    s.save("ui/bar_frame")
    s = Svg(388, 36)
    s.note = "9-slice, 18 px caps; fills from the left"
    s.rect(0, 0, 388, 36, r=18, fill=s.lin(P["btn_green_lt"], P["btn_green"], 0, 0, 0, 1))
    s.rect(14, 5, 360, 8, r=4, fill=P["white"], opacity=0.45)
    s.save("ui/bar_fill")
    s = Svg(388, 36)
    s.note = "9-slice, 18 px caps"
    s.rect(0, 0, 388, 36, r=18, fill=s.lin(P["gold_lt"], P["gold"], 0, 0, 0, 1))
    s.rect(14, 5, 360, 8, r=4, fill=P["white"], opacity=0.45)
    s.save("ui/bar_fill_gold")
    icon("ui/star_on", Y.star, True)
    icon("ui/star_off", Y.star, False)
    icon("ui/medal", Y.medal)
    s = Svg(40, 40)
    s.circle(20, 20, 16, fill=P["red"], stroke=P["white"], sw=4)
    s.save("ui/badge_dot")
    # The keyboard focus ring: four of these corners around the focused control, the others turned.
    s = Svg(48, 48)
    s.note = "top-left corner of the focus ring; turned for the other three"
    corner = "M10,40 L10,20 C10,14 14,10 20,10 L40,10"
    s.path(corner, stroke=P["navy"], sw=17)
    s.path(corner, stroke=P["gold"], sw=10)
    s.path("M13,30 L13,21 C13,17 16,13 21,13 L30,13", stroke=P["white"], sw=3, opacity=0.55)
    s.save("ui/focus_corner")
    for on in (True, False):
        s = Svg(200, 90)
        s.note = "9-slice, 30 px corners"
        col = "honey" if on else "sand"
        s.path("M4,88 L4,30 C4,12 14,4 30,4 L170,4 C186,4 196,12 196,30 L196,88 Z",
               fill=P[col], stroke=P[col + "_dk"], sw=3)
        if on:
            s.rect(20, 12, 160, 10, r=5, fill=P["white"], opacity=0.35)
        s.save("ui/tab_on" if on else "ui/tab_off")
    icon("ui/arrow_right", Y.arrow, True)
    icon("ui/arrow_left", Y.arrow, False)
    round_button("ui/portal_button", "purple", Y.portal_swirl)
    round_button("ui/settings", "slate", Y.gear, col="snow")
    round_button("ui/stats", "btn_blue", Y.chart)
    round_button("ui/notation", "btn_orange", Y.digits)
    round_button("ui/export", "mint", Y.export_box)
    round_button("ui/speaker_on", "btn_blue", Y.speaker, on=True)
    round_button("ui/speaker_off", "btn_grey", Y.speaker, on=False)
    round_button("ui/vibration", "btn_blue", Y.phone_vib)
    round_button("ui/language", "btn_blue", Y.globe)
    round_button("ui/full_screen", "btn_blue", Y.expand)
    round_button("ui/spin", "btn_orange", Y.wheel)
    spin_wheel_parts()
    round_button("ui/shop", "coral", Y.cart)
    round_button("ui/missions", "btn_blue", Y.clipboard)
    round_button("ui/achievements", "purple", Y.trophy)
    round_button("ui/upgrades", "mint", Y.flask)
    round_button("ui/ceo", "btn_green", lambda s: ceo(s, 1))
    round_button("ui/collect", "btn_green", Y.cash)
    round_button("ui/collect_pressed", "btn_green", Y.cash, pressed=True)
    round_button("ui/new_floor", "btn_orange", Y.new_floor)
    icon("ui/lock", Y.lock)
    icon("ui/clock", Y.clock)
    icon("ui/plus", Y.plus)
    icon("ui/tip_bubble", Y.bubble, mark=None)
    starter_pointer()
    # currency bar slot
    s = Svg(320, 72)
    s.note = "9-slice, 34 px caps; icon sits over the left cap"
    s.rect(3, 3, 314, 66, r=33, fill=P["navy"], fill_opacity=0.75, stroke=P["navy_dk"], sw=3)
    s.save("ui/currency_slot")
    # dim mask
    s = Svg(16, 16)
    s.note = "stretched over the screen behind windows"
    s.rect(0, 0, 16, 16, fill=P["navy"], opacity=0.6)
    s.save("ui/mask")


def icons_set():
    icon("icons/cash", Y.cash)
    icon("icons/coin", Y.coin)
    icon("icons/diamond", Y.diamond)
    for n in BOOST_COL:
        icon("icons/boost_x%d" % n, boost, n)
    icon("icons/time_warp", Y.time_warp)
    icon("icons/gift", Y.gift)
    icon("icons/chest", Y.chest)
    icon("icons/news", Y.news)
    icon("icons/guide", Y.bulb)
    icon("icons/auto_collect", badge("btn_green", lambda s: Y.at(s, Y.auto_collect, 48, 48, 72)))
    icon("icons/speed_boost", Y.speed)
    icon("icons/cash_pile", coin_pile)
    icon("icons/lock", Y.lock)
    icon("icons/clock", Y.clock)
    icon("icons/heart", Y.heart)
    icon("icons/video", Y.video)
    for i in range(1, 9):
        icon("icons/ceo_%d" % i, ceo, i)
    for k in ("price", "speed", "revenue", "efficiency", "discount", "chest"):
        icon("icons/research_%s" % k, research(k))
    for k in ("price", "speed", "collect", "boost"):
        icon("icons/epic_%s" % k, research(k, epic=True))
    guides = dict(upgrade=lambda s: Y.at(s, Y.up_arrow, 48, 48, 64), research=lambda s: Y.at(s, Y.flask, 48, 48, 62),
                  achievement=lambda s: Y.at(s, Y.trophy, 48, 48, 62), mission=lambda s: Y.at(s, Y.clipboard, 48, 48, 62),
                  shop=lambda s: Y.at(s, Y.time_warp, 48, 48, 64), chest=lambda s: Y.at(s, Y.chest, 48, 50, 64),
                  spin=lambda s: Y.at(s, Y.wheel, 48, 48, 66))
    for k, fn in guides.items():
        icon("icons/guide_%s" % k, badge("cream", fn) if False else badge("sky", fn))
    for kind in R.KINDS:
        icon("icons/room_%s" % kind, room_icon(kind))


def floor_kinds():
    out = {}
    with open(os.path.join(REFDATA, "floor.txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    cols = lines[1].split("\t")
    for ln in lines[2:]:
        c = dict(zip(cols, ln.split("\t")))
        out[int(c["FloorID"])] = R.KINDS[int(c["ProductID"]) - 1]
    return out


def ui_game_names():
    """The sprite names that the game logic asks of the "UI" set."""
    same = ["boost_x%d" % n for n in BOOST_COL] + ["ceo_%d" % i for i in range(1, 9)]
    same += ["research_" + k for k in ("price", "speed", "revenue", "efficiency", "discount", "chest")]
    same += ["epic_" + k for k in ("price", "speed", "collect", "boost")]
    same += ["guide_" + k for k in ("upgrade", "research", "achievement", "mission", "shop", "chest", "spin")]
    for n in same:
        shutil.copyfile(os.path.join(ATLAS, "icons", n + ".svg"), os.path.join(ATLAS, "UI", n + ".svg"))
    alias = {"coin_02": "cash", "coin_34": "cash_pile", "diamond_11": "diamond", "energy": "speed_boost",
             "Bonus_5B": "auto_collect", "chest_16": "gift", "Upgrade_Treasure": "chest", "iconNews": "news",
             "tip!03": None}
    for n, src in alias.items():
        if src:
            shutil.copyfile(os.path.join(ATLAS, "icons", src + ".svg"), os.path.join(ATLAS, "UI", n + ".svg"))
    icon("UI/tip!03", Y.bubble)
    for lv in range(1, 11):
        col = "gold" if lv >= 7 else ("stone" if lv >= 4 else "honey")
        icon("UI/ranking%d" % lv, Y.medal, col, lv)
    for fid, kind in floor_kinds().items():
        shutil.copyfile(os.path.join(ATLAS, "icons", "room_%s.svg" % kind), os.path.join(ATLAS, "UI", "%d.svg" % fid))
    return same, alias


def main():
    for d in ("ui", "icons", "UI"):
        p = os.path.join(ATLAS, d)
        if os.path.isdir(p):
            shutil.rmtree(p)
        os.makedirs(p)
    ui_set()
    icons_set()
    ui_game_names()
    print("ui, icons, UI written")


if __name__ == "__main__":
    main()
