"""One symbol per room kind, drawn in a 96 x 96 box."""
import math
from pal import P, fmt, paw

SW = 3.5
KINDS = ["arcade", "bathroom", "cinema", "clinic", "dining", "gym", "nap", "playground", "salon", "pool"]


def arcade(s):
    s.rect(14, 44, 68, 36, r=12, fill=P["arcade"], stroke=P["arcade_dk"], sw=SW)
    s.path("M34,52 L34,72 M24,62 L44,62", stroke=P["white"], sw=6)
    s.circle(62, 56, 6, fill=P["coral"], stroke=P["coral_dk"], sw=2)
    s.circle(70, 68, 6, fill=P["gold"], stroke=P["gold_dk"], sw=2)
    s.path("M48,44 L48,22", stroke=P["slate_dk"], sw=6)
    s.circle(48, 18, 9, fill=P["red"], stroke=P["red_dk"], sw=2.5)


def bathroom(s):
    s.path("M8,46 L88,46 L82,72 C80,80 74,82 68,82 L28,82 C22,82 16,80 14,72 Z",
           fill=P["white"], stroke=P["bathroom_dk"], sw=SW)
    s.rect(6, 42, 84, 8, r=4, fill=P["bathroom"], stroke=P["bathroom_dk"], sw=2.5)
    s.path("M24,82 L20,90 M72,82 L76,90", stroke=P["bathroom_dk"], sw=5)
    for x, y, r in ((30, 34, 9), (46, 28, 12), (64, 34, 8), (58, 16, 5)):
        s.circle(x, y, r, fill=P["bathroom_lt"], stroke=P["bathroom_dk"], sw=2.5)


def cinema(s):
    s.path("M16,40 L80,40 L74,88 L22,88 Z", fill=P["white"], stroke=P["cinema_dk"], sw=SW)
    for x in (30, 48, 66):
        s.path("M%s,40 L%s,88" % (x, x + (0 if x == 48 else (-2 if x < 48 else 2))), stroke=P["cinema"], sw=7)
    for x, y in ((24, 34), (38, 26), (54, 28), (70, 34), (46, 18)):
        s.circle(x, y, 10, fill=P["cream"], stroke=P["gold_dk"], sw=2.5)
    s.path("M16,40 L80,40 L74,88 L22,88 Z", stroke=P["cinema_dk"], sw=SW)


def clinic(s):
    s.rect(10, 10, 76, 76, r=18, fill=P["white"], stroke=P["clinic_dk"], sw=SW)
    s.path("M38,22 L58,22 L58,38 L74,38 L74,58 L58,58 L58,74 L38,74 L38,58 L22,58 L22,38 L38,38 Z",
           fill=P["clinic"], stroke=P["clinic_dk"], sw=3)


def dining(s):
    s.path("M30,22 C20,14 12,22 18,30 C12,36 20,44 28,36 L52,14 C58,20 66,12 60,6 C66,0 56,-6 52,2 Z",
           fill=P["cream"], stroke=P["sand_dk"], sw=3, transform="translate(14,18)")
    s.path("M8,50 L88,50 C86,72 70,86 48,86 C26,86 10,72 8,50 Z", fill=P["dining"], stroke=P["dining_dk"], sw=SW)
    s.ellipse(48, 50, 40, 8, fill=P["wood"], stroke=P["dining_dk"], sw=SW)
    paw(s, 48, 70, 18, P["dining_lt"])


def gym(s):
    s.rect(18, 44, 60, 8, r=4, fill=P["slate"], stroke=P["slate_dk"], sw=2.5)
    for x in (10, 70):
        s.rect(x, 26, 16, 44, r=6, fill=P["gym"], stroke=P["gym_dk"], sw=SW)
    for x in (26, 60):
        s.rect(x, 32, 10, 32, r=4, fill=P["gym_lt"], stroke=P["gym_dk"], sw=2.5)


def nap(s):
    s.path("M62,12 C40,14 28,34 34,54 C40,74 66,82 84,68 C66,70 50,58 50,40 C50,28 54,18 62,12 Z",
           fill=P["gold"], stroke=P["gold_dk"], sw=SW)
    s.rect(8, 60, 60, 22, r=10, fill=P["nap"], stroke=P["nap_dk"], sw=SW)
    s.rect(12, 52, 20, 14, r=6, fill=P["white"], stroke=P["nap_dk"], sw=2.5)
    s.path("M14,26 L26,26 L14,40 L26,40", stroke=P["nap_dk"], sw=4)


def playground(s):
    s.path("M14,86 L14,24 M34,86 L34,24 M14,40 L34,40 M14,56 L34,56 M14,72 L34,72", stroke=P["wood_dk"], sw=5)
    s.path("M30,26 C54,26 58,86 88,86", stroke=P["playground_dk"], sw=14)
    s.path("M30,26 C54,26 58,86 88,86", stroke=P["playground"], sw=8)
    s.circle(68, 40, 12, fill=P["coral"], stroke=P["coral_dk"], sw=3)
    s.path("M58,36 Q68,44 78,36", stroke=P["white"], sw=2.5)


def salon(s):
    s.circle(26, 70, 13, fill="none", stroke=P["salon_dk"], sw=7)
    s.circle(26, 70, 13, fill="none", stroke=P["salon"], sw=3)
    s.circle(70, 70, 13, fill="none", stroke=P["salon_dk"], sw=7)
    s.circle(70, 70, 13, fill="none", stroke=P["salon"], sw=3)
    s.path("M34,60 L70,10 M62,60 L26,10", stroke=P["slate_dk"], sw=9)
    s.path("M34,60 L70,10 M62,60 L26,10", stroke=P["snow"], sw=4.5)
    s.circle(48, 38, 4, fill=P["slate_dk"])


def pool(s):
    s.circle(48, 40, 26, fill="none", stroke=P["coral_dk"], sw=17)
    s.circle(48, 40, 26, fill="none", stroke=P["white"], sw=11)
    for i in range(4):
        a = math.radians(45 + i * 90)
        s.path("M%s,%s L%s,%s" % (fmt(48 + 20 * math.cos(a)), fmt(40 + 20 * math.sin(a)),
                                  fmt(48 + 32 * math.cos(a)), fmt(40 + 32 * math.sin(a))), stroke=P["coral"], sw=11)
    for y in (68, 82):
        s.path("M6,%d q10,-8 21,0 q10,8 21,0 q10,-8 21,0 q10,8 21,0" % y, stroke=P["pool"], sw=6)


SYMBOLS = dict(arcade=arcade, bathroom=bathroom, cinema=cinema, clinic=clinic, dining=dining, gym=gym,
               nap=nap, playground=playground, salon=salon, pool=pool)
