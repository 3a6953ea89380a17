"""Symbols drawn in a 96 x 96 box; icons and buttons place them with a transform."""
import math
from pal import P, fmt, paw, rounded_star, star_pts

SW = 3.5


def at(s, fn, x, y, size, *a, **kw):
    """Draws symbol fn (made for a 96 box) centred at x,y with the given size."""
    k = size / 96.0
    s.open(transform="translate(%s,%s) scale(%s)" % (fmt(x - size / 2), fmt(y - size / 2), fmt(k)))
    fn(s, *a, **kw)
    s.close()


def cash(s):
    s.shadow(48, 86, 34, 5)
    s.path("M14,34 L28,20 L86,20 L72,34 Z", fill=P["cash_lt"], stroke=P["cash_dk"], sw=SW)
    s.path("M72,34 L86,20 L86,66 L72,80 Z", fill=P["cash_dk"], stroke=P["cash_dk"], sw=SW)
    s.rect(12, 34, 60, 46, r=5, fill=s.lin(P["cash_lt"], P["cash"], 0, 0, 0, 0.5), stroke=P["cash_dk"], sw=SW)
    s.rect(36, 34, 12, 46, fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
    s.path("M36,34 L50,20 L62,20 L48,34 Z", fill=P["gold_lt"], stroke=P["gold_dk"], sw=2.5)
    s.circle(42, 57, 14, fill=P["cream"], stroke=P["cash_dk"], sw=2.5)
    paw(s, 42, 58, 18, P["cash"])


def coin(s, emblem=True):
    s.shadow(48, 88, 30, 5)
    s.circle(48, 48, 38, fill=P["gold_dk"])
    s.circle(48, 45, 38, fill=s.lin(P["gold_lt"], P["gold"], 0, 0, 0, 0.7), stroke=P["gold_dk"], sw=SW)
    s.circle(48, 45, 28, fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
    if emblem:
        paw(s, 48, 47, 30, P["gold_dk"])
    s.path("M26,30 Q32,19 44,16", stroke=P["white"], sw=4, opacity=0.8)


def diamond(s):
    s.shadow(48, 88, 28, 5)
    pts = [(24, 18), (72, 18), (90, 38), (48, 86), (6, 38)]
    s.poly(pts, fill=P["gem"], stroke=P["gem_dk"], sw=SW)
    s.poly([(24, 18), (72, 18), (62, 38), (34, 38)], fill=P["gem_lt"])
    s.poly([(6, 38), (34, 38), (48, 86)], fill=P["gem_lt"], opacity=0.55)
    s.poly([(62, 38), (90, 38), (48, 86)], fill=P["gem_dk"], opacity=0.35)
    s.path("M6,38 L90,38 M34,38 L48,86 L62,38 M24,18 L34,38 M72,18 L62,38", stroke=P["gem_dk"], sw=2)
    s.poly(pts, stroke=P["gem_dk"], sw=SW)
    s.path("M30,24 L40,24", stroke=P["white"], sw=3.5)


def bolt(s, col="gold"):
    s.path("M56,6 L20,54 L44,54 L36,90 L78,38 L52,38 L64,6 Z", fill=P[col], stroke=P[col + "_dk"], sw=SW)
    s.path("M54,14 L32,46", stroke=P[col + "_lt"], sw=3.5)


def clock(s, col="btn_blue"):
    s.circle(48, 50, 38, fill=P[col], stroke=P[col + "_dk"], sw=SW)
    s.circle(48, 50, 29, fill=P["cream"], stroke=P[col + "_dk"], sw=2.5)
    for i in range(12):
        a = math.radians(i * 30)
        r1 = 23 if i % 3 else 20
        s.line(48 + r1 * math.sin(a), 50 - r1 * math.cos(a), 48 + 26 * math.sin(a), 50 - 26 * math.cos(a),
               P["navy"], 2.5)
    s.path("M48,50 L48,32 M48,50 L61,56", stroke=P["navy"], sw=4.5)
    s.circle(48, 50, 4, fill=P["coral"])
    s.rect(41, 4, 14, 9, r=3, fill=P[col], stroke=P[col + "_dk"], sw=2.5)


def time_warp(s):
    clock(s, "purple")
    s.path("M14,30 A38,38 0 0 1 44,10", stroke=P["white"], sw=7, opacity=0.9)
    s.path("M84,66 A38,38 0 0 1 58,88", stroke=P["gold"], sw=8)
    s.path("M60,76 L56,90 L70,94", stroke=P["gold"], sw=6)


def gift(s):
    s.shadow(48, 88, 34, 5)
    s.rect(14, 44, 68, 42, r=6, fill=P["coral"], stroke=P["coral_dk"], sw=SW)
    s.rect(8, 30, 80, 18, r=6, fill=P["coral_lt"], stroke=P["coral_dk"], sw=SW)
    s.rect(41, 30, 14, 56, fill=P["mint"], stroke=P["mint_dk"], sw=2.5)
    s.path("M48,30 C30,8 16,18 26,28 C30,31 40,31 48,30 C56,31 66,31 70,28 C80,18 66,8 48,30 Z",
           fill=P["mint"], stroke=P["mint_dk"], sw=SW)
    s.circle(48, 30, 6, fill=P["mint_lt"], stroke=P["mint_dk"], sw=2.5)


def chest(s, coins=True):
    s.shadow(48, 88, 38, 5)
    if coins:
        for x, y in ((34, 30), (50, 26), (62, 31)):
            s.ellipse(x, y, 11, 7, fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
    s.path("M10,44 Q10,22 30,22 L66,22 Q86,22 86,44 Z" if not coins else
           "M10,40 L86,40 L86,44 L10,44 Z", fill=P["wood"], stroke=P["wood_dk"], sw=SW)
    if coins:
        s.path("M8,40 Q12,12 34,10 L70,8 Q90,10 90,28 Z", fill=P["wood_lt"], stroke=P["wood_dk"], sw=SW,
               transform="rotate(-8 48 40)")
    s.rect(10, 42, 76, 42, r=6, fill=P["wood"], stroke=P["wood_dk"], sw=SW)
    s.path("M10,56 L86,56", stroke=P["wood_dk"], sw=2.5)
    for x in (22, 74):
        s.rect(x - 5, 42, 10, 42, fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
    s.rect(38, 48, 20, 22, r=4, fill=P["gold"], stroke=P["gold_dk"], sw=2.5)
    s.circle(48, 57, 3.5, fill=P["navy"])
    s.path("M48,58 L48,64", stroke=P["navy"], sw=3)


def news(s):
    s.shadow(48, 88, 34, 5)
    s.path("M16,18 L80,14 L84,80 L20,84 Z", fill=P["cream"], stroke=P["slate_dk"], sw=SW)
    s.path("M24,24 L74,21", stroke=P["navy"], sw=6)
    s.rect(26, 34, 22, 20, r=3, fill=P["sky"], stroke=P["slate_dk"], sw=2, transform="rotate(-3 37 44)")
    paw(s, 37, 45, 12, P["navy"])
    for i in range(3):
        s.path("M54,%d L74,%d" % (36 + i * 8, 35 + i * 8), stroke=P["slate"], sw=3)
    for i in range(3):
        s.path("M28,%d L76,%d" % (62 + i * 7, 59 + i * 7), stroke=P["slate"], sw=3)


def bulb(s):
    s.path("M48,8 C24,8 14,28 20,44 C24,54 34,58 34,68 L62,68 C62,58 72,54 76,44 C82,28 72,8 48,8 Z",
           fill=P["gold"], stroke=P["gold_dk"], sw=SW)
    s.path("M30,26 C34,18 40,16 46,16", stroke=P["white"], sw=4, opacity=0.85)
    s.rect(34, 68, 28, 16, r=4, fill=P["slate"], stroke=P["slate_dk"], sw=2.5)
    s.path("M36,76 L60,76", stroke=P["slate_dk"], sw=2.5)
    s.rect(40, 84, 16, 6, r=3, fill=P["slate_dk"])
    s.path("M42,48 L48,40 L54,48 M48,40 L48,66", stroke=P["gold_dk"], sw=3)


def magnet(s):
    s.path("M20,14 L20,50 C20,70 34,84 48,84 C62,84 76,70 76,50 L76,14 L58,14 L58,50 C58,58 54,64 48,64 "
           "C42,64 38,58 38,50 L38,14 Z", fill=P["coral"], stroke=P["coral_dk"], sw=SW)
    s.rect(20, 10, 18, 16, r=2, fill=P["snow"], stroke=P["slate_dk"], sw=2.5)
    s.rect(58, 10, 18, 16, r=2, fill=P["snow"], stroke=P["slate_dk"], sw=2.5)
    s.path("M26,40 L26,54", stroke=P["coral_lt"], sw=4)


def auto_collect(s):
    at(s, magnet, 40, 50, 72)
    at(s, coin, 74, 66, 36)
    at(s, coin, 70, 28, 28)


def speed(s):
    s.circle(48, 48, 40, fill=P["btn_blue"], stroke=P["btn_blue_dk"], sw=SW)
    s.circle(48, 48, 32, fill=P["btn_blue_lt"], opacity=0.35)
    at(s, bolt, 48, 48, 64)


def gear(s, col="slate"):
    import math as m
    d = []
    n = 8
    for i in range(n * 2):
        a0 = m.radians(i * 360 / (n * 2) - 9)
        a1 = m.radians((i + 1) * 360 / (n * 2) - 9)
        r = 40 if i % 2 == 0 else 31
        d.append("%s%s,%s L%s,%s" % ("M" if i == 0 else "L", fmt(48 + r * m.cos(a0)), fmt(48 + r * m.sin(a0)),
                                      fmt(48 + r * m.cos(a1)), fmt(48 + r * m.sin(a1))))
    s.path(" ".join(d) + " Z", fill=P[col], stroke=P[col + "_dk"], sw=SW)
    s.circle(48, 48, 13, fill=P["cream"], stroke=P[col + "_dk"], sw=SW)


def up_arrow(s, col="btn_green"):
    s.path("M48,8 L84,46 L62,46 L62,86 L34,86 L34,46 L12,46 Z", fill=P[col], stroke=P[col + "_dk"], sw=SW)
    s.path("M48,18 L26,40", stroke=P[col + "_lt"], sw=4)


def flask(s):
    s.path("M36,10 L60,10 M40,10 L40,38 L16,78 C13,84 17,88 22,88 L74,88 C79,88 83,84 80,78 L56,38 L56,10",
           fill=P["cream"], stroke=P["slate_dk"], sw=SW)
    s.path("M26,62 L70,62 L80,79 C82,84 78,86 74,86 L22,86 C18,86 14,84 16,79 Z", fill=P["mint"])
    s.path("M36,10 L60,10 M40,10 L40,38 L16,78 C13,84 17,88 22,88 L74,88 C79,88 83,84 80,78 L56,38 L56,10",
           stroke=P["slate_dk"], sw=SW)
    s.circle(40, 74, 5, fill=P["mint_lt"])
    s.circle(56, 68, 3.5, fill=P["mint_lt"])


def trophy(s):
    s.path("M24,18 C6,18 8,46 30,46 M72,18 C90,18 88,46 66,46", stroke=P["gold_dk"], sw=6)
    s.path("M24,12 L72,12 L72,34 C72,52 60,60 48,60 C36,60 24,52 24,34 Z", fill=P["gold"], stroke=P["gold_dk"], sw=SW)
    s.rect(42, 58, 12, 14, fill=P["gold_dk"])
    s.rect(28, 72, 40, 14, r=4, fill=P["wood"], stroke=P["wood_dk"], sw=SW)
    s.path("M34,20 L34,36", stroke=P["white"], sw=4, opacity=0.8)
    s.poly(star_pts(48, 32, 10, 4.5), fill=P["gold_lt"])


def clipboard(s):
    s.rect(16, 14, 64, 76, r=8, fill=P["wood"], stroke=P["wood_dk"], sw=SW)
    s.rect(24, 24, 48, 58, r=4, fill=P["cream"], stroke=P["wood_dk"], sw=2)
    s.rect(34, 8, 28, 14, r=5, fill=P["slate"], stroke=P["slate_dk"], sw=2.5)
    for i in range(3):
        y = 38 + i * 14
        s.path("M30,%d L35,%d L41,%d" % (y, y + 5, y - 4), stroke=P["btn_green_dk"], sw=3.5)
        s.path("M46,%d L66,%d" % (y, y), stroke=P["slate"], sw=3.5)


def bag(s):
    s.path("M34,34 C34,10 62,10 62,34", stroke=P["wood_dk"], sw=6)
    s.path("M16,32 L80,32 L86,84 C86,88 84,90 80,90 L16,90 C12,90 10,88 10,84 Z",
           fill=P["coral"], stroke=P["coral_dk"], sw=SW)
    s.path("M16,32 L80,32 L81,42 L15,42 Z", fill=P["coral_lt"])
    paw(s, 48, 64, 30, P["cream"])


def wheel(s):
    s.circle(48, 48, 40, fill=P["gold"], stroke=P["gold_dk"], sw=SW)
    cols = ["coral", "mint", "btn_blue", "cream", "coral", "mint", "btn_blue", "cream"]
    for i, c in enumerate(cols):
        a0, a1 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
        s.path("M48,48 L%s,%s A33,33 0 0 1 %s,%s Z" % (fmt(48 + 33 * math.cos(a0)), fmt(48 + 33 * math.sin(a0)),
                                                      fmt(48 + 33 * math.cos(a1)), fmt(48 + 33 * math.sin(a1))),
               fill=P[c], stroke=P["gold_dk"], sw=1.8)
    s.circle(48, 48, 8, fill=P["gold_lt"], stroke=P["gold_dk"], sw=2.5)
    s.path("M40,2 L56,2 L48,16 Z", fill=P["red"], stroke=P["red_dk"], sw=2.5)


def tag(s, col="gold"):
    s.path("M12,44 L44,12 L82,12 C84,12 86,14 86,16 L86,54 L54,86 C52,88 48,88 46,86 L12,52 C10,50 10,46 12,44 Z",
           fill=P[col], stroke=P[col + "_dk"], sw=SW)
    s.circle(70, 28, 7, fill=P["cream"], stroke=P[col + "_dk"], sw=2.5)


def shoe(s):
    # a running paw with speed lines
    s.path("M8,34 L30,34 M4,50 L26,50 M10,66 L30,66", stroke=P["white"], sw=6)
    paw(s, 60, 52, 56, P["cream"], P["fur_brown_dk"], 2.6)


def heart(s, col="coral"):
    s.path("M48,84 C20,62 8,46 12,30 C16,14 38,10 48,28 C58,10 80,14 84,30 C88,46 76,62 48,84 Z",
           fill=P[col], stroke=P[col + "_dk"], sw=SW)


def lock(s):
    s.path("M28,44 L28,30 C28,6 68,6 68,30 L68,44", stroke=P["slate_dk"], sw=14)
    s.path("M28,44 L28,30 C28,6 68,6 68,30 L68,44", stroke=P["slate_lt"], sw=7)
    s.rect(16, 42, 64, 46, r=9, fill=P["gold"], stroke=P["gold_dk"], sw=SW)
    s.circle(48, 60, 6.5, fill=P["navy"])
    s.path("M48,62 L48,74", stroke=P["navy"], sw=6)


def plus(s, col="btn_green"):
    s.circle(48, 48, 40, fill=P[col], stroke=P[col + "_dk"], sw=SW)
    s.path("M48,26 L48,70 M26,48 L70,48", stroke=P["white"], sw=13)


def house(s, col="honey"):
    s.path("M10,46 L48,12 L86,46", stroke=P["coral_dk"], sw=12)
    s.path("M10,46 L48,12 L86,46", stroke=P["coral"], sw=6)
    s.rect(20, 44, 56, 42, r=4, fill=P["cream"], stroke=P[col + "_dk"], sw=SW)
    s.rect(40, 58, 16, 28, r=4, fill=P[col], stroke=P[col + "_dk"], sw=2.5)
    s.rect(26, 52, 10, 10, r=2, fill=P["sky"], stroke=P[col + "_dk"], sw=2)
    s.rect(60, 52, 10, 10, r=2, fill=P["sky"], stroke=P[col + "_dk"], sw=2)


def new_floor(s):
    s.rect(10, 40, 76, 20, r=4, fill=P["honey"], stroke=P["honey_dk"], sw=SW)
    s.rect(10, 62, 76, 24, r=4, fill=P["cream"], stroke=P["honey_dk"], sw=SW)
    s.path("M48,6 L66,26 L56,26 L56,38 L40,38 L40,26 L30,26 Z", fill=P["btn_green"], stroke=P["btn_green_dk"], sw=3)
    for x in (22, 48, 74):
        s.rect(x - 5, 66, 10, 14, r=2, fill=P["sky"], stroke=P["honey_dk"], sw=2)


def medal(s, col="gold", n=None):
    s.path("M30,6 L44,6 L54,40 L40,44 Z", fill=P["btn_blue"], stroke=P["btn_blue_dk"], sw=3)
    s.path("M66,6 L52,6 L42,40 L56,44 Z", fill=P["coral"], stroke=P["coral_dk"], sw=3)
    s.circle(48, 62, 28, fill=P[col], stroke=P[col + "_dk"], sw=SW)
    s.circle(48, 62, 20, fill=P[col + "_lt"], stroke=P[col + "_dk"], sw=2.5)
    if n is None:
        s.poly(star_pts(48, 63, 13, 6), fill=P[col], stroke=P[col + "_dk"], sw=2)
    else:
        s.text(str(n), 48, 63, 20 if n < 10 else 16)


def star(s, on=True):
    col = "gold" if on else "btn_grey"
    s.path(rounded_star(48, 52, 44, 20), fill=P[col], stroke=P[col + "_dk"], sw=SW)
    if on:
        s.path(rounded_star(48, 52, 30, 13), fill=P["gold_lt"], opacity=0.6)


def bubble(s, mark="!"):
    """A speech bubble; mark None leaves it plain, for bubbles that carry a text."""
    s.path("M14,16 L82,16 C88,16 90,18 90,24 L90,62 C90,68 88,70 82,70 L44,70 L26,88 L28,70 L14,70 "
           "C8,70 6,68 6,62 L6,24 C6,18 8,16 14,16 Z", fill=P["white"], stroke=P["navy"], sw=SW)
    if mark is None:
        return
    if mark == "!":
        s.rect(42, 24, 12, 26, r=6, fill=P["coral"], stroke=P["coral_dk"], sw=2.5)
        s.circle(48, 60, 6.5, fill=P["coral"], stroke=P["coral_dk"], sw=2.5)
    else:
        s.text(mark, 48, 43, 36, fill=P["coral"], outline=P["coral_dk"], weight=1.3)


def rocket(s):
    s.path("M30,62 L18,78 L34,74 Z M66,62 L78,78 L62,74 Z", fill=P["coral"], stroke=P["coral_dk"], sw=3)
    s.path("M48,6 C66,20 68,50 62,72 L34,72 C28,50 30,20 48,6 Z", fill=P["snow"], stroke=P["slate_dk"], sw=SW)
    s.circle(48, 36, 9, fill=P["sky"], stroke=P["slate_dk"], sw=3)
    s.path("M38,74 Q48,98 58,74 Z", fill=P["gold"], stroke=P["gold_dk"], sw=2.5)


def cart(s):
    s.path("M6,16 L20,16 L30,62 L76,62 L86,28 L24,28", fill="none", stroke=P["navy"], sw=6)
    s.path("M24,28 L86,28 L76,60 L30,60 Z", fill=P["btn_orange_lt"])
    s.circle(36, 78, 7, fill=P["navy"])
    s.circle(70, 78, 7, fill=P["navy"])


def speaker(s, on=True):
    s.path("M12,36 L30,36 L52,16 L52,80 L30,60 L12,60 Z", fill=P["white"], stroke=P["navy"], sw=SW)
    if on:
        s.path("M62,34 Q70,48 62,62 M72,24 Q86,48 72,72", stroke=P["white"], sw=6)
    else:
        s.path("M62,34 L84,60 M84,34 L62,60", stroke=P["coral"], sw=7)


def phone_vib(s):
    s.rect(30, 12, 36, 72, r=8, fill=P["white"], stroke=P["navy"], sw=SW)
    s.rect(36, 22, 24, 44, r=3, fill=P["sky"])
    s.circle(48, 75, 3.5, fill=P["navy"])
    s.path("M18,30 L12,38 L18,46 L12,54 L18,62 M78,30 L84,38 L78,46 L84,54 L78,62", stroke=P["white"], sw=4.5)


def arrow(s, right=True, col="btn_orange"):
    d = "M30,12 L74,48 L30,84 C24,88 18,84 18,78 L18,18 C18,12 24,8 30,12 Z"
    s.path(d, fill=P[col], stroke=P[col + "_dk"], sw=SW,
           transform=None if right else "translate(96,0) scale(-1,1)")


def portal_swirl(s, col="purple"):
    s.ellipse(48, 50, 34, 42, fill=P[col + "_lt"], stroke=P[col + "_dk"], sw=SW)
    s.path("M48,50 m-4,0 a4,4 0 1 1 8,0 a10,10 0 1 1 -18,0 a16,16 0 1 1 30,0 a22,22 0 1 1 -40,2",
           stroke=P[col], sw=5)
    s.circle(48, 50, 5, fill=P["white"])


def crown(s, col="gold"):
    s.path("M10,70 L14,26 L32,46 L48,16 L64,46 L82,26 L86,70 Z", fill=P[col], stroke=P[col + "_dk"], sw=SW)
    s.rect(10, 66, 76, 16, r=4, fill=P[col + "_dk"])
    for x in (30, 48, 66):
        s.circle(x, 74, 4, fill=P["red"])


def chart(s):
    """Rising bars under a line: the statistics."""
    s.rect(12, 14, 72, 70, r=8, fill=P["cream"], stroke=P["wood_dk"], sw=SW)
    for i, h in enumerate((16, 28, 40)):
        x = 22 + i * 18
        s.rect(x, 74 - h, 12, h, r=3, fill=P["btn_blue_lt"], stroke=P["btn_blue_dk"], sw=2.5)
    s.path("M20,60 L38,46 L52,52 L76,26", stroke=P["cash_dk"], sw=5)
    s.circle(76, 26, 5, fill=P["cash"], stroke=P["cash_dk"], sw=2.5)


def digits(s):
    """A card of digits: how numbers are written."""
    s.rect(8, 22, 80, 52, r=10, fill=P["cream"], stroke=P["wood_dk"], sw=SW)
    s.text("123", 48, 48, 30)


def export_box(s):
    """A box with an arrow out of it: the save file leaves the game."""
    s.path("M14,46 L14,80 C14,84 16,86 20,86 L76,86 C80,86 82,84 82,80 L82,46",
           stroke=P["wood_dk"], sw=6)
    s.path("M48,66 L48,14 M30,32 L48,12 L66,32", stroke=P["btn_green_dk"], sw=8)
    s.path("M48,66 L48,14 M30,32 L48,12 L66,32", stroke=P["btn_green_lt"], sw=3.5)


def video(s):
    """A little screen playing a film: watch an advertisement for the reward."""
    s.shadow(48, 88, 34, 5)
    s.path("M36,10 L48,22 L60,10", stroke=P["navy"], sw=4.5)
    s.rect(8, 20, 80, 62, r=14, fill=P["white"], stroke=P["navy"], sw=SW)
    s.rect(16, 28, 64, 46, r=8, fill=s.lin(P["sky_lt"], P["sky"], 0, 0, 0, 1), stroke=P["sky_dk"], sw=2.5)
    s.path("M40,38 L62,51 L40,64 C37,66 35,64 35,61 L35,41 C35,38 37,36 40,38 Z",
           fill=P["coral"], stroke=P["coral_dk"], sw=3)
    s.path("M22,34 L32,34", stroke=P["white"], sw=3.5, opacity=0.8)


def globe(s):
    """The world with its meridians: the language of the texts."""
    s.circle(48, 48, 36, fill=P["white"], stroke=P["navy"], sw=SW)
    s.ellipse(48, 48, 15, 36, stroke=P["navy"], sw=3)
    s.path("M12,48 L84,48 M18,30 L78,30 M18,66 L78,66", stroke=P["navy"], sw=3)


def expand(s):
    """Four corners pulled outwards: the window fills the screen."""
    s.rect(26, 26, 44, 44, r=8, fill=P["white"], opacity=0.35)
    for tr in (None, "rotate(90 48 48)", "rotate(180 48 48)", "rotate(270 48 48)"):
        s.path("M14,36 L14,14 L36,14 M14,14 L34,34", stroke=P["white"], sw=7, transform=tr)

