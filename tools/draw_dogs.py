#!/usr/bin/env python3
"""Draws the nine dog skins in every pose from one parametrised template.

    python3 tools/draw_dogs.py        # writes data/Atlas/dogs/dog_<skin>_<pose>.svg

Every sprite shares one 128 x 112 canvas with the dog facing right and its feet on y = 104,
so the pivot (64, 104) lines the poses up; flip horizontally to walk left.
Standard library only; colours come from data/Atlas/_gen/pal.py.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Atlas", "_gen"))
from pal import P, Svg, fmt  # noqa: E402

W, H = 128, 112
SW = 2.5
POSES = ["walk_a", "walk_b", "sit", "eat", "sleep", "run", "play", "ball", "swim"]

# coat, pattern colour, muzzle/belly colour, ear kind, ear colour, tail kind, pattern, collar
SKINS = {
    1: dict(coat="fur_tan", alt="fur_brown", muzzle="fur_cream", ear="floppy", ear_col="fur_brown",
            tail="wag", pattern="belly", collar="coral"),
    2: dict(coat="fur_white", alt="fur_black", muzzle="fur_white", ear="floppy", ear_col="fur_black",
            tail="wag", pattern="spots", collar="red"),
    3: dict(coat="fur_ginger", alt="fur_white", muzzle="fur_white", ear="pointy", ear_col="fur_ginger",
            tail="stub", pattern="belly", collar="mint"),
    4: dict(coat="fur_black", alt="fur_white", muzzle="fur_white", ear="pointy", ear_col="fur_black",
            tail="wag", pattern="socks", collar="gold"),
    5: dict(coat="fur_grey", alt="fur_white", muzzle="fur_white", ear="floppy", ear_col="fur_grey",
            tail="stub", pattern="beard", collar="btn_blue"),
    6: dict(coat="fur_gold", alt="fur_cream", muzzle="fur_cream", ear="long", ear_col="fur_gold",
            tail="plume", pattern="belly", collar="purple"),
    7: dict(coat="fur_choc", alt="fur_tan", muzzle="fur_tan", ear="floppy", ear_col="fur_choc",
            tail="wag", pattern="brows", collar="mint"),
    8: dict(coat="fur_cream", alt="fur_white", muzzle="fur_white", ear="pointy", ear_col="fur_cream",
            tail="curl", pattern="fluff", collar="pink"),
    9: dict(coat="fur_tan", alt="fur_black", muzzle="fur_white", ear="long", ear_col="fur_brown",
            tail="wag", pattern="saddle", collar="btn_green"),
}


class Dog:
    def __init__(self, skin):
        self.k = SKINS[skin]
        self.c = P[self.k["coat"]]
        self.cd = P[self.k["coat"] + "_dk"]
        self.a = P[self.k["alt"]]
        self.ad = P[self.k["alt"] + "_dk"]
        self.m = P[self.k["muzzle"]]
        self.md = P[self.k["muzzle"] + "_dk"]
        self.e = P[self.k["ear_col"]]
        self.ed = P[self.k["ear_col"] + "_dk"]

    # parts ------------------------------------------------------------
    def leg(self, s, x, y, ang, length=22, far=False, w=11):
        s.open(transform="translate(%s,%s) rotate(%s)" % (fmt(x), fmt(y), fmt(ang)))
        s.rect(-w / 2, -4, w, length + 4, r=w / 2, fill=self.c, stroke=self.cd, sw=SW)
        if self.k["pattern"] in ("socks",):
            s.rect(-w / 2, length - 8, w, 8, r=w / 2, fill=self.a, stroke=self.ad, sw=SW)
        if far:
            s.rect(-w / 2, -4, w, length + 4, r=w / 2, fill=P["shadow"], opacity=0.18)
        s.close()

    def tail(self, s, x, y, ang, k=1.0):
        kind = self.k["tail"]
        s.open(transform="translate(%s,%s) rotate(%s) scale(%s)" % (fmt(x), fmt(y), fmt(ang), fmt(k)))
        if kind == "wag":
            d = "M0,0 C-8,-4 -14,-12 -14,-22"
            s.path(d, stroke=self.cd, sw=11)
            s.path(d, stroke=self.c, sw=6)
        elif kind == "stub":
            s.ellipse(-4, -3, 7, 5.5, fill=self.c, stroke=self.cd, sw=SW)
        elif kind == "plume":
            d = "M0,0 C-10,-2 -18,-10 -20,-22"
            s.path(d, stroke=self.cd, sw=15)
            s.path(d, stroke=self.c, sw=10)
            s.path("M-8,-4 C-13,-8 -16,-12 -18,-18", stroke=self.a, sw=3.5)
        elif kind == "curl":
            d = "M0,0 C-6,-10 -2,-22 8,-20 C14,-18 12,-10 6,-10"
            s.path(d, stroke=self.cd, sw=13)
            s.path(d, stroke=self.c, sw=8)
        s.close()

    def body(self, s, cx, cy, rx, ry, rot=0):
        s.open(transform="translate(%s,%s) rotate(%s)" % (fmt(cx), fmt(cy), fmt(rot)))
        s.ellipse(0, 0, rx, ry, fill=self.c, stroke=self.cd, sw=SW)
        clip = s.clip('<ellipse cx="0" cy="0" rx="%s" ry="%s"/>' % (fmt(rx - 1.2), fmt(ry - 1.2)))
        s.open(clip_path=clip)
        p = self.k["pattern"]
        if p in ("belly", "socks", "beard", "brows"):
            s.ellipse(rx * 0.25, ry * 0.85, rx * 0.75, ry * 0.55, fill=self.m)
        elif p == "spots":
            for dx, dy, r in ((-0.5, -0.3, 0.22), (0.1, 0.35, 0.2), (0.45, -0.45, 0.16), (-0.15, -0.75, 0.14),
                              (-0.8, 0.35, 0.16), (0.7, 0.3, 0.12)):
                s.ellipse(dx * rx, dy * ry, r * ry * 1.2, r * ry, fill=self.a)
        elif p == "saddle":
            s.ellipse(-rx * 0.1, -ry * 0.55, rx * 0.8, ry * 0.65, fill=self.a)
            s.ellipse(rx * 0.3, ry * 0.9, rx * 0.7, ry * 0.5, fill=self.m)
        elif p == "fluff":
            for i in range(5):
                s.path("M%s,%s q4,-5 8,0" % (fmt(-rx * 0.6 + i * rx * 0.28), fmt(-ry * 0.2 + (i % 2) * 6)),
                       stroke=self.cd, sw=1.6, opacity=0.55)
        s.close()
        s.close()

    def collar(self, s, x, y, ang, h=22):
        col = self.k["collar"]
        s.open(transform="translate(%s,%s) rotate(%s)" % (fmt(x), fmt(y), fmt(ang)))
        s.rect(-4, -h / 2, 8, h, r=4, fill=P[col], stroke=P[col + "_dk"], sw=2)
        s.circle(1, h / 2 + 3, 4, fill=P["gold"], stroke=P["gold_dk"], sw=1.8)
        s.close()

    def head(self, s, x, y, tilt=0, eyes="open", mouth="smile", ear_flap=0, ball=False):
        s.open(transform="translate(%s,%s) rotate(%s)" % (fmt(x), fmt(y), fmt(tilt)))
        ek = self.k["ear"]
        # far ear (behind the head)
        if ek == "pointy":
            s.open(transform="translate(8,-16) rotate(%s)" % fmt(14 + ear_flap))
            s.path("M-7,2 C-7,-8 -4,-18 1,-22 C6,-16 9,-6 8,2 Z", fill=self.e, stroke=self.ed, sw=SW)
            s.path("M-7,2 C-7,-8 -4,-18 1,-22 C6,-16 9,-6 8,2 Z", fill=P["shadow"], opacity=0.18)
            s.close()
        # skull
        s.circle(0, 0, 24, fill=self.c, stroke=self.cd, sw=SW)
        p = self.k["pattern"]
        clip = s.clip('<circle cx="0" cy="0" r="22.8"/>')
        s.open(clip_path=clip)
        if p == "spots":
            s.ellipse(-10, -12, 6, 5, fill=self.a)
        if p == "saddle":
            s.path("M4,-26 C2,-10 4,0 10,12 L40,12 L40,-26 Z", fill=self.m)
        if p in ("belly", "socks"):
            s.ellipse(10, 14, 14, 9, fill=self.m)
        if p == "brows":
            s.ellipse(9, -12, 4, 2.6, fill=self.a)
        s.close()
        if p == "fluff":
            s.path("M-14,-16 q5,-6 10,-2 q4,-6 10,-1", stroke=self.cd, sw=1.6, opacity=0.55)
        # muzzle and nose
        s.ellipse(17, 8, 13, 10, fill=self.m, stroke=self.md if self.m != self.c else self.cd, sw=SW)
        if p == "beard":
            s.path("M8,14 C10,24 22,26 28,16 Z", fill=self.a, stroke=self.ad, sw=2)
        s.ellipse(28, 3, 5.2, 4.2, fill=P["navy"])
        s.ellipse(26.8, 1.6, 1.8, 1.1, fill=P["white"], opacity=0.7)
        if not ball:
            if mouth == "open":
                s.path("M18,12 Q23,22 28,12 Z", fill=P["coral_dk"], stroke=P["navy"], sw=1.6)
                s.ellipse(23, 17.5, 3.6, 3.2, fill=P["pink"])
            elif mouth == "munch":
                s.path("M19,13 Q24,16 28,12", stroke=P["navy"], sw=1.8)
                s.ellipse(25, 18, 3, 3, fill=P["pink"])
            else:
                s.path("M18,13 Q21.5,16 25,13 M25,13 L27.5,8", stroke=P["navy"], sw=1.8)
        # cheek and eye
        s.ellipse(3, 9, 5, 3, fill=P["pink"], opacity=0.45)
        if eyes == "open":
            s.circle(8, -4, 4, fill=P["navy"])
            s.circle(9.4, -5.5, 1.4, fill=P["white"])
        elif eyes == "closed":
            s.path("M4,-3 Q8,1 12,-3", stroke=P["navy"], sw=2)
        elif eyes == "happy":
            s.path("M4,-2 Q8,-8 12,-2", stroke=P["navy"], sw=2.4)
        # near ear
        if ek == "floppy":
            s.open(transform="translate(-6,-18) rotate(%s)" % fmt(ear_flap))
            s.path("M0,0 C-10,1 -15,16 -10,26 C-6,31 3,26 5,14 C6,7 5,1 0,0 Z", fill=self.e, stroke=self.ed, sw=SW)
            s.close()
        elif ek == "long":
            s.open(transform="translate(-6,-16) rotate(%s)" % fmt(ear_flap))
            s.path("M0,0 C-12,1 -17,22 -12,36 C-8,42 4,38 6,22 C7,10 6,1 0,0 Z", fill=self.e, stroke=self.ed, sw=SW)
            s.path("M-6,22 C-7,28 -6,33 -3,35", stroke=self.ed, sw=1.6, opacity=0.6)
            s.close()
        elif ek == "pointy":
            s.open(transform="translate(-8,-15) rotate(%s)" % fmt(-14 + ear_flap))
            s.path("M-8,3 C-8,-8 -5,-19 0,-24 C6,-18 9,-7 9,3 Z", fill=self.e, stroke=self.ed, sw=SW)
            s.path("M-4,0 C-4,-7 -2,-13 0,-16 C3,-12 5,-6 5,0 Z", fill=P["pink"], opacity=0.7)
            s.close()
        if ball:
            s.circle(26, 15, 8.5, fill=P["coral"], stroke=P["coral_dk"], sw=SW)
            s.path("M18.5,11.5 Q26,17 33.5,11.5", stroke=P["white"], sw=2.4)
        s.close()

    # poses ------------------------------------------------------------
    def standing(self, s, legs, bob=0, tail_ang=0, head_tilt=0, head=None, eyes="open", mouth="smile",
                 ear_flap=0, ball=False):
        fb, ff, nb, nf = legs
        by = 70 - bob
        self.leg(s, 40, by + 8, fb, far=True)
        self.leg(s, 76, by + 8, ff, far=True)
        self.tail(s, 28, by - 8, tail_ang)
        self.body(s, 58, by, 32, 21)
        self.leg(s, 48, by + 10, nb)
        self.leg(s, 84, by + 10, nf)
        hx, hy = head or (90, 44 - bob)
        self.collar(s, 77, by - 14, -30)
        self.head(s, hx, hy, head_tilt, eyes, mouth, ear_flap, ball)

    def draw(self, pose):
        s = Svg(W, H)
        s.pivot = "bottom centre (64,104)"
        if pose == "swim":
            s.pivot = "water line (64,74)"
        if pose not in ("swim",):
            s.shadow(62, 104, 40 if pose != "sleep" else 48, 5)
        if pose == "walk_a":
            self.standing(s, (-16, 14, 18, -18), bob=0, tail_ang=-8)
        elif pose == "walk_b":
            self.standing(s, (14, -16, -16, 16), bob=2, tail_ang=10, head_tilt=3)
        elif pose == "ball":
            self.standing(s, (4, -4, -4, 4), bob=0, tail_ang=14, head_tilt=-4, ball=True, eyes="happy")
        elif pose == "eat":
            fb, ff, nb, nf = (2, -2, -2, 2)
            by = 70
            self.leg(s, 40, by + 8, fb, far=True)
            self.leg(s, 76, by + 8, ff, far=True)
            self.tail(s, 28, by - 8, 12)
            self.body(s, 58, by, 32, 21, rot=6)
            self.leg(s, 48, by + 10, nb)
            self.leg(s, 84, by + 10, nf)
            self.collar(s, 84, by - 4, -60)
            self.head(s, 96, 72, 28, eyes="closed", mouth="munch")
        elif pose == "run":
            by = 64
            self.leg(s, 38, by + 8, 58, length=24, far=True)
            self.leg(s, 80, by + 6, -48, length=24, far=True)
            self.tail(s, 26, by - 4, -30, k=0.8)
            self.body(s, 58, by, 35, 19, rot=-4)
            self.leg(s, 46, by + 10, 40, length=24)
            self.leg(s, 88, by + 6, -64, length=24)
            self.collar(s, 80, by - 12, -30)
            self.head(s, 94, 40, -6, eyes="open", mouth="open", ear_flap=-30)
        elif pose == "play":
            # play bow: front down, rear up, tail high
            self.leg(s, 36, 70, 6, length=28, far=True)
            self.tail(s, 26, 54, 24)
            self.leg(s, 74, 94, -80, length=30, far=True)
            self.body(s, 56, 72, 32, 20, rot=20)
            self.leg(s, 44, 72, -4, length=28)
            self.leg(s, 78, 97, -86, length=32)
            self.collar(s, 78, 78, -50)
            self.head(s, 88, 64, 10, eyes="happy", mouth="open", ear_flap=-10)
        elif pose == "sit":
            self.tail(s, 34, 98, -70, k=0.85)
            self.leg(s, 74, 72, 0, length=26, far=True)
            s.ellipse(46, 84, 24, 19, fill=self.c, stroke=self.cd, sw=SW)          # haunch
            self.body(s, 62, 68, 27, 19, rot=-62)
            s.ellipse(44, 86, 17, 14, fill=self.c, stroke=self.cd, sw=SW)          # near thigh
            s.ellipse(46, 100, 13, 5, fill=self.c, stroke=self.cd, sw=SW)          # hind paw
            if self.k["pattern"] == "socks":
                s.ellipse(52, 100, 7, 4.5, fill=self.a, stroke=self.ad, sw=2)
            self.leg(s, 82, 74, 0, length=26)
            self.collar(s, 76, 50, -10)
            self.head(s, 84, 34, -4)
        elif pose == "sleep":
            self.tail(s, 28, 92, -60, k=0.7)
            s.open()
            self.body(s, 60, 88, 40, 16)
            s.close()
            s.ellipse(38, 96, 16, 9, fill=self.c, stroke=self.cd, sw=SW)           # tucked hind leg
            s.ellipse(94, 100, 14, 5.5, fill=self.c, stroke=self.cd, sw=SW)        # front paws
            s.ellipse(102, 98, 12, 5, fill=self.c, stroke=self.cd, sw=SW)
            self.head(s, 88, 78, 14, eyes="closed", mouth="smile", ear_flap=18)
        elif pose == "swim":
            s.open()
            self.body(s, 52, 80, 32, 18, rot=-8)
            self.tail(s, 22, 74, -60)
            s.close()
            # paddling front paw below the surface
            self.leg(s, 80, 76, -60, length=18)
            s.path("M0,76 C16,70 26,82 42,76 C58,70 70,82 86,76 C102,70 112,82 128,76 L128,112 L0,112 Z",
                   fill=P["pool_lt"], opacity=0.72)
            s.path("M0,76 C16,70 26,82 42,76 C58,70 70,82 86,76 C102,70 112,82 128,76",
                   stroke=P["white"], sw=3)
            self.collar(s, 72, 66, -20, h=16)
            self.head(s, 86, 50, -8, eyes="happy", mouth="smile", ear_flap=10)
            s.path("M8,90 Q16,86 24,90 M96,94 Q106,89 116,94", stroke=P["white"], sw=2.4, opacity=0.9)
        return s


def main():
    for skin in SKINS:
        d = Dog(skin)
        for pose in POSES:
            d.draw(pose).save("dogs/dog_%d_%s" % (skin, pose))
    print("dogs: %d sprites" % (len(SKINS) * len(POSES)))


if __name__ == "__main__":
    main()
