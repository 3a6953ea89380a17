"""Palette and small SVG helpers shared by every Pawtel sprite generator (standard library only)."""
import os

ATLAS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

NAVY = "#1F2A44"

# Base colours. Every base gets an outline shade (<name>_dk) and a highlight (<name>_lt).
BASE = {
    # building and furniture
    "cream": "#FFF4DE", "sand": "#F2DDB8", "honey": "#E8A84A", "wood": "#B87A3D",
    "mint": "#7ED6B6", "coral": "#FF7F6B", "navy": NAVY, "white": "#FFFFFF",
    "stone": "#C9C3BA", "slate": "#8E97A8",
    # money
    "cash": "#4CB86A", "gold": "#FFC93C", "gem": "#4FB4FF",
    # buttons
    "btn_green": "#5CC25A", "btn_blue": "#4AA3F0", "btn_orange": "#FFA63D", "btn_grey": "#B9BEC8",
    # one accent per room kind
    "arcade": "#8E6CD9", "bathroom": "#74C6F0", "cinema": "#D6455D", "clinic": "#5FC9A6",
    "dining": "#F59A3C", "gym": "#F26B5B", "nap": "#6C7BD1", "playground": "#7CC05A",
    "salon": "#F28DB8", "pool": "#2F86D6",
    # worlds
    "sky": "#9ED8F5", "grass": "#8FD16A", "leaf": "#4FA65A", "sea": "#3FA3D9", "beach": "#F3D9A0",
    "snow": "#F2F7FC", "ice": "#C6DDF2", "rock": "#9AA3B5", "pine": "#3E8E6A", "dusk": "#F7B58C",
    # dog coats
    "fur_white": "#FBF6EE", "fur_cream": "#F3DDB3", "fur_tan": "#D9A066", "fur_ginger": "#E0813A",
    "fur_brown": "#9A6034", "fur_choc": "#6B4128", "fur_black": "#3D3A45", "fur_grey": "#A9ABB8",
    "fur_gold": "#E8B85C",
    # details
    "pink": "#FF9EB0", "red": "#E5484D", "purple": "#B07BE0",
}


def _hex(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    ra, rb = _hex(a), _hex(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


P = {}
for _n, _c in BASE.items():
    P[_n] = _c
    P[_n + "_dk"] = mix(_c, "#2A1E2E", 0.30) if _n != "navy" else "#141B2E"
    P[_n + "_lt"] = mix(_c, "#FFFFFF", 0.45)
# shades used for pressed buttons: one step darker than the base
for _n in ("btn_green", "btn_blue", "btn_orange", "btn_grey"):
    P[_n + "_pr"] = mix(BASE[_n], "#2A1E2E", 0.15)
P["shadow"] = "#1F2A44"   # only used with opacity


def fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, fmt(v)))
    return " ".join(out)


class Svg:
    """Collects elements and gradient definitions for one sprite."""

    def __init__(self, w, h, name="s"):
        self.w, self.h, self.name = w, h, name
        self.defs, self.body, self._n = [], [], 0

    def add(self, s):
        self.body.append(s)
        return self

    def _id(self, kind):
        self._n += 1
        return "%s%d" % (kind, self._n)

    def lin(self, c1, c2, x1=0, y1=0, x2=0, y2=1):
        i = self._id("g")
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                         % (i, x1, y1, x2, y2, c1, c2))
        return "url(#%s)" % i

    def rad(self, c1, c2, cx=0.5, cy=0.5, r=0.5):
        i = self._id("r")
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
                         % (i, cx, cy, r, c1, c2))
        return "url(#%s)" % i

    def clip(self, inner):
        i = self._id("c")
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (i, inner))
        return "url(#%s)" % i

    # shapes -----------------------------------------------------------
    def rect(self, x, y, w, h, r=0, fill="none", stroke=None, sw=3, **kw):
        return self.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=r or None, fill=fill,
                                             stroke=stroke, stroke_width=sw if stroke else None, **kw))

    def circle(self, cx, cy, r, fill="none", stroke=None, sw=3, **kw):
        return self.add("<circle %s/>" % attrs(cx=cx, cy=cy, r=r, fill=fill, stroke=stroke,
                                               stroke_width=sw if stroke else None, **kw))

    def ellipse(self, cx, cy, rx, ry, fill="none", stroke=None, sw=3, **kw):
        return self.add("<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke,
                                                stroke_width=sw if stroke else None, **kw))

    def path(self, d, fill="none", stroke=None, sw=3, lj="round", lc="round", **kw):
        return self.add("<path %s/>" % attrs(d=d, fill=fill, stroke=stroke,
                                             stroke_width=sw if stroke else None,
                                             stroke_linejoin=lj if stroke else None,
                                             stroke_linecap=lc if stroke else None, **kw))

    def poly(self, pts, fill="none", stroke=None, sw=3, **kw):
        d = "M" + " L".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts) + " Z"
        return self.path(d, fill, stroke, sw, **kw)

    def line(self, x1, y1, x2, y2, stroke, sw=3, **kw):
        return self.path("M%s,%s L%s,%s" % tuple(map(fmt, (x1, y1, x2, y2))), "none", stroke, sw, **kw)

    def group(self, inner_fn, transform=None, **kw):
        self.add("<g %s>" % attrs(transform=transform, **kw))
        inner_fn()
        self.add("</g>")

    def open(self, transform=None, **kw):
        return self.add("<g %s>" % attrs(transform=transform, **kw))

    def close(self):
        return self.add("</g>")

    def shadow(self, cx, cy, rx, ry, op=0.18):
        return self.ellipse(cx, cy, rx, ry, fill=P["shadow"], opacity=op)

    def text(self, s, x, y, h, fill=None, outline=None, anchor="middle", weight=1.0):
        """Draws s (digits, x, +, !, ?, %) as stroked glyphs: navy outline under a white core."""
        draw_text(self, s, x, y, h, fill or P["white"], outline or P["navy"], anchor, weight)

    def render(self):
        d = ("<defs>%s</defs>" % "".join(self.defs)) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s%s</svg>\n'
                % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h), d, "".join(self.body)))

    def save(self, rel):
        path = os.path.join(ATLAS, rel + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(self.render())
        REGISTRY.append((rel, self.w, self.h, getattr(self, "pivot", "centre"), getattr(self, "note", "")))
        return path


REGISTRY = []

# stroke font on a 6 x 10 cell ---------------------------------------------
GLYPHS = {
    "0": (6, "M3,0 C-0.6,0 -0.6,10 3,10 C6.6,10 6.6,0 3,0 Z"),
    "1": (4.5, "M0.6,2.2 L3,0 L3,10"),
    "2": (6, "M0.5,2.6 C0.5,-0.6 5.6,-0.7 5.6,2.6 C5.6,5.2 0.6,7 0.4,10 L5.8,10"),
    "3": (6, "M0.6,1.2 C1.8,-0.4 5.5,-0.3 5.5,2.5 C5.5,4.4 3.6,5 2.4,5 C4,5 6,5.6 6,7.5 C6,10.6 1.6,10.6 0.3,8.9"),
    "4": (6, "M4.6,10 L4.6,0 L0.2,6.8 L6.2,6.8"),
    "5": (6, "M5.6,0 L1.1,0 L0.6,4.6 C2.2,3.4 6.1,3.5 6.1,6.9 C6.1,10.6 1.6,10.6 0.3,9"),
    "6": (6, "M5.2,0.8 C3,-0.6 0.2,0.6 0.2,5.6 C0.2,10.6 6,10.6 6,7 C6,3.6 1.2,3.6 0.4,6.4"),
    "7": (6, "M0.2,0 L5.8,0 C4,3 2.4,6 2,10"),
    "9": (6, "M5.6,3.6 C4.8,6.4 0,6.4 0,3 C0,-0.6 5.8,-0.6 5.8,4.4 C5.8,9.4 3,10.6 0.8,9.2"),
    "8": (6, "M3,5 C0.4,5 0.4,0 3,0 C5.6,0 5.6,5 3,5 C0,5 0,10 3,10 C6,10 6,5 3,5 Z"),
    "x": (5, "M0.5,4.2 L4.5,10 M4.5,4.2 L0.5,10"),
    "+": (6, "M3,2 L3,9 M-0.5,5.5 L6.5,5.5"),
    "!": (2, "M1,0.6 L1,5.4 M1,9.3 L1,9.4"),
    "?": (5.5, "M0.4,2.4 C0.4,-0.8 5.4,-0.8 5.4,2.4 C5.4,4.6 2.8,4.8 2.8,7 M2.8,9.6 L2.8,9.7"),
    "%": (7, "M6,0 L1,10 M1.6,1.8 L1.7,1.8 M5.4,8.2 L5.5,8.2"),
}
SPACE = 1.7


def draw_text(svg, s, x, y, h, fill, outline, anchor="middle", weight=1.0):
    k = h / 10.0
    width = sum(GLYPHS[c][0] for c in s) + SPACE * (len(s) - 1)
    x0 = x - (width * k / 2 if anchor == "middle" else (width * k if anchor == "end" else 0))
    core = 1.9 * weight
    d = []
    cx = 0.0
    for c in s:
        gw, gd = GLYPHS[c]
        d.append('<path transform="translate(%s,0)" d="%s"/>' % (fmt(cx), gd))
        cx += gw + SPACE
    g = "".join(d)
    svg.add('<g transform="translate(%s,%s) scale(%s)" fill="none" stroke-linecap="round" stroke-linejoin="round">'
            '<g stroke="%s" stroke-width="%s">%s</g><g stroke="%s" stroke-width="%s">%s</g></g>'
            % (fmt(x0), fmt(y - h / 2), fmt(k), outline, fmt(core + 2.2 * weight), g, fill, fmt(core), g))


def paw(svg, cx, cy, s, fill, stroke=None, sw=None):
    """A paw print centred at cx,cy; s is its overall size."""
    k = s / 10.0
    svg.ellipse(cx, cy + 1.6 * k, 3.0 * k, 2.5 * k, fill=fill, stroke=stroke, sw=sw or k * 0.6)
    for dx, dy, r in ((-3.4, -1.8, 1.25), (-1.2, -3.8, 1.3), (1.2, -3.8, 1.3), (3.4, -1.8, 1.25)):
        svg.ellipse(cx + dx * k, cy + dy * k, r * k, r * 1.2 * k, fill=fill, stroke=stroke, sw=sw or k * 0.6)


def star_pts(cx, cy, r1, r2, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, r1, r2, n=5):
    """Star path with softened tips (quadratic corners)."""
    pts = star_pts(cx, cy, r1, r2, n)
    m = len(pts)
    d = []
    for i in range(m):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % m]
        t = 0.18
        a = (p1[0] + (p0[0] - p1[0]) * t, p1[1] + (p0[1] - p1[1]) * t)
        b = (p1[0] + (p2[0] - p1[0]) * t, p1[1] + (p2[1] - p1[1]) * t)
        d.append(("M" if i == 0 else "L") + "%s,%s Q%s,%s %s,%s" % tuple(map(fmt, (a[0], a[1], p1[0], p1[1], b[0], b[1]))))
    return " ".join(d) + " Z"
