#!/usr/bin/env python3
"""Writes the world-scene templates under data/Prefab/ (buildings, floors, facility models, dogs,
seller, money, bars, texts, effects, portals, Env) and the left-facing twins of the walking art
under data/Atlas/. Run from the repository root; the output is deterministic."""
import json, os, re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PREFAB = os.path.join(ROOT, "data", "Prefab")
ATLAS = os.path.join(ROOT, "data", "Atlas")

U = 5.5 / 300.0          # world units per reference pixel: a floor (300 px) is 5.5 units high
FLOOR_H = 5.5            # two floors per camera pan step of 11
ROOM_PX = 572            # a room's width in reference pixels (10.5 units): a whole room fits across
                         # a portrait view at the focused zoom, with a little sky either side
K = ROOM_PX / 880.0      # the rooms' contents, office, dogs and porter, shrunk evenly to that width
PATH_SCALE = 2.75        # world units per path unit: floor 7 to floor 8 is 2 path units
STAIRS_X = ROOM_PX * U / 2 + 80 * U   # the flight stands against the rooms' right wall

# Each room kind's art set, from the game's room-kind table (FloorName -> Art).
with open(os.path.join(ROOT, "data", "refdata", "roomkind.txt"), encoding="utf-8") as kinds:
    KINDS = {row[1]: row[2] for row in (line.rstrip("\n").split("\t") for line in list(kinds)[2:]) if len(row) > 2}
SEAT_ANIMS = ["Run", "Sit", "Eat", "Sleep", "Play", "PlayBall", "Swim"]
POSE_OF = {"Walk": ["walk_a", "walk_b"], "Run": ["run", "walk_b"], "Sit": ["sit"], "Eat": ["eat", "sit"],
           "Sleep": ["sleep"], "Play": ["play", "sit"], "PlayBall": ["ball", "play"], "Swim": ["swim"]}


def px(v):
    return round(v * U, 4)


def node(name, pos=None, children=None, comps=None, scale=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    if pos:
        n["position"] = [round(p, 4) for p in pos]
    if scale is not None:
        n["scale"] = [scale, scale, scale]
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def sprite(name, w, h, color=None):
    c = {"type": "SpriteRenderer", "sprite": name, "size": [px(w), px(h)]}
    if color:
        c["color"] = color
    return c


def write(rel, data):
    path = os.path.join(PREFAB, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def read_table(name):
    with open(os.path.join(ROOT, "data", "refdata", name + ".txt")) as f:
        lines = [l.rstrip("\n") for l in f]
    head = lines[1].split("\t")
    return [dict(zip(head, l.split("\t"))) for l in lines[2:] if l.strip()]


def sparkle(name, color, burst=24, play=False, size=0.5):
    return node(name, comps=[{"type": "ParticleEmitter", "burst": burst, "rate": 0, "duration": 0.2,
                              "playOnStart": play, "lifetimeMin": 0.5, "lifetimeMax": 0.9, "speedMin": 2,
                              "speedMax": 4, "direction": [0, 1, 0], "spread": 70, "gravity": [0, -4, 0],
                              "startSize": size, "endSize": 0.1, "startColor": color,
                              "endColor": [color[0], color[1], color[2], 0], "sprite": "icons/coin"}])


# --- Slot layout -----------------------------------------------------------------------------------
# Nine small facilities in two rows, or five larger ones in one row on the floors whose step comes
# every six levels. Slots fill from the middle outward, alternating back and front rows, so a new
# room's first facility and its dog stand where the camera looks and each step widens the room
# evenly.
ROW9 = [(0.0, 0.9, 1.2), (-1.5, -0.1, -0.4), (1.5, -0.1, -0.4), (-3.0, 0.9, 1.2), (3.0, 0.9, 1.2),
        (-4.5, -0.1, -0.4), (4.5, -0.1, -0.4), (-6.0, 0.9, 1.2), (6.0, 0.9, 1.2)]
ROW5 = [(0.0, 0.0, 0.4), (-3.0, 0.0, 0.4), (3.0, 0.0, 0.4), (-6.0, 0.0, 0.4), (6.0, 0.0, 0.4)]


def model(kind, n, big):
    """A facility slot; its layout is in the room's unshrunk frame, the "level" node shrinks it."""
    scale = 0.62 if big else 0.5
    variants = [node("v%d" % j, pos=(0, px(96) * scale, 0),
                     comps=[sprite("rooms/%s_facility_%d" % (kind, j), 240 * scale, 200 * scale)])
                for j in range(1, 6)]
    seats = [(0.0, -0.05, -0.35)] if not big else [(-0.7, -0.05, -0.35), (0.7, -0.05, -0.35)]
    dogpos = [node("DogPos_%d" % (i + 1), pos=p,
                   children=[sparkle("fx", [1, 0.9, 0.5, 1], burst=8, size=0.25)])
              for i, p in enumerate(seats)]
    name = "%s_%d%s" % (kind, n, "_big" if big else "")
    write("Modles/" + name, node(name, children=[node("LevelRoot", children=variants)] + dogpos))
    return name


def floor_template(rec):
    fid = int(rec["FloorID"])
    kind = KINDS[rec["FloorName"].strip()]
    big = fid % 10 == 0
    layout = ROW5 if big else ROW9
    slots = [node(model(kind, i + 1, big), pos=p) for i, p in enumerate(layout)]
    props = [node("floor", pos=(0, -px(30), 0.5), comps=[sprite("rooms/%s_floor" % kind, ROOM_PX, 60)])]
    if kind == "pool":
        props.append(node("Pool", pos=(0, -0.45, -0.6),
                          comps=[sprite("", 760 * K, 40, [0.31, 0.71, 1.0, 0.55])]))
    unlock = node("Unlock", children=[
        node("wall", pos=(0, px(120), 2.0), comps=[sprite("rooms/%s_wall" % kind, ROOM_PX, 240)]),
        node("prop", children=props),
        node("level", children=slots, scale=K),
        node("upgradeSign", pos=(6.9 * K, 3.6, -1.5), active=False,
             comps=[sprite("ui/plus", 96 * K, 96 * K), {"type": "FloatProxy", "FloatMul": 0.2}]),
    ])
    lock = node("Lock", children=[
        node("shell", pos=(0, px(120), 0.3), comps=[sprite("rooms/locked_shell", ROOM_PX, 300)]),
        node("unlockSign_3", pos=(0, 2.4, -1.0), children=[
            node("UnlockRoot", children=[
                node("icon", pos=(0, 0.6, 0), comps=[sprite("icons/lock", 96, 96), {"type": "UnlockAnimProxy"}]),
                node("label", pos=(0, -0.6, 0), comps=[{"type": "WorldText", "size": 0.75}]),
            ])]),
    ])
    write("Floor/Floor_%d" % fid, node("Floor_%d" % fid, children=[
        lock, unlock, node("CameraPos", pos=(0, 2.2, 0)),
        node("Effect_Upgrade", pos=(0, 2.0, -2.0),
             comps=sparkle("Effect_Upgrade", [1, 0.85, 0.3, 1], burst=40, size=0.45)["components"]),
    ]))


# --- The building and its path --------------------------------------------------------------------
# Path units: office stop at 16, the dogs of floor k leave the path at PATH_TARGETS[k]. The path
# runs in from the left along the ground, climbs the outside stairs on the right, and on each
# landing walks into the room and back so that the floors' distances along it come out right.
PATH_TARGETS = [18, 21, 27, 36, 45, 51, 61, 63, 73, 83]


def path_points():
    w = [t * PATH_SCALE for t in PATH_TARGETS]
    pts = [(STAIRS_X - 16 * PATH_SCALE, 0.0)]
    pts.append((STAIRS_X, 0.0))                      # office stop, foot of the stairs (arc 44)
    arc = 16 * PATH_SCALE
    for k in range(10):
        y = FLOOR_H * (k + 1)
        pts.append((STAIRS_X, y))
        arc += FLOOR_H
        detour = w[k] - arc                           # walked into the room and back before leaving
        if k + 1 < 10 and detour < 0:
            raise SystemExit("path cannot reach floor %d" % (k + 1))
        depth = max(detour, 0.0) / 2.0
        if depth > 0.01:
            pts.append((STAIRS_X - depth, y))
            pts.append((STAIRS_X, y))
        arc += 2 * depth
    pts.append((STAIRS_X - 6.0 * K, FLOOR_H * 10))       # the top landing leads on into floor 10
    # Extra points a hair beside each corner keep the curve tight to the straight runs.
    dense = []
    for i, p in enumerate(pts):
        if 0 < i < len(pts) - 1:
            for q, f in ((pts[i - 1], 0.02), (None, 0), (pts[i + 1], 0.02)):
                if q is None:
                    dense.append(p)
                else:
                    dense.append((p[0] + (q[0] - p[0]) * f, p[1] + (q[1] - p[1]) * f))
        else:
            dense.append(p)
    out = []
    for x, y in dense:
        pt = [round(x / PATH_SCALE, 4), round(y / PATH_SCALE, 4), round(-2.6 / PATH_SCALE, 4)]
        if not out or out[-1] != pt:
            out.append(pt)
    return out


def office():
    fx = [node("fx_%d" % j, pos=(-1.5 + 1.5 * j, 1.0, -0.5),
               children=[sparkle("burst", [0.3, 0.72, 0.42, 1], burst=30, size=0.5)]) for j in range(3)]
    return node("Floor_0_office", pos=(2.6 * K, 0.0, 0.0), scale=K, children=[
        node("building", pos=(0, px(140), 1.0), comps=[sprite("rooms/office", 320, 280)]),
        node("money"),
        node("FXRoot", children=fx),
        node("MoneyPoint", pos=(-1.4, 0.4, -1.0)),
    ])


def factory_template(name, index, world):
    floors = [node("Floor_%d" % ((index - 1) * 10 + k), pos=(0, FLOOR_H * k, 0)) for k in range(1, 11)]
    stairs = [node("stairs_%d" % k, pos=(STAIRS_X, FLOOR_H * k - FLOOR_H / 2, 0.8),
                   comps=[sprite("rooms/stairs", 160, 300)]) for k in range(1, 11)]
    accent = [[1, 0.93, 0.85, 1], [0.92, 1, 0.95, 1], [0.93, 0.95, 1, 1]][(index - 1) % 3]
    deco = [
        # A plain sky: the world's full-screen backdrop art, drawn this large, overflows the
        # texture pages at the zoomed-in sizes. It reaches past the whole hotel seen from the
        # farthest zoom, in a landscape window too.
        node("backdrop", pos=(0, 28, 30), comps=[sprite("", 12000, 12000, [0.62, 0.85, 0.96, 1])]),
        # Deep and wide enough that the lowest camera position at the farthest zoom never looks
        # past it into the sky.
        node("ground", pos=(0, -px(2000), 4), comps=[sprite("", 12000, 4000, [0.56, 0.82, 0.42, 1])]),
        # The roof's eaves sit on the top floor's wall.
        node("roof", pos=(0, FLOOR_H * 10 + px(240) + px(110 - 20) * K, 1.0),
             comps=[sprite("rooms/roof", 960 * K, 220 * K, accent)]),
        # The ground floor's stone front under floor 1, behind the entrance and the office, so the
        # building stands on the ground with no sky beneath its lowest room.
        node("lobby", pos=(0, px(120), 2.0), comps=[sprite("rooms/lobby", ROOM_PX, 240)]),
        node("entrance", pos=(-4.2 * K, px(160) * K, 1.0), comps=[sprite("rooms/entrance", 320 * K, 320 * K, accent)]),
        node("Stairs", children=stairs),
    ]
    write("Factory/" + name, node(name, children=deco + [
        node("Floors", children=floors), office(), node("dogs"),
        node("Path", scale=PATH_SCALE, comps=[{"type": "PathComponent", "points": path_points()}]),
    ]))


# --- Dogs, seller, money, bar, texts, effects -----------------------------------------------------
def animator(skin):
    params = [{"name": "Speed_f", "type": "Float", "default": 1}]
    for a in SEAT_ANIMS:
        params += [{"name": a, "type": "Bool"}, {"name": a + "_true", "type": "Bool"}]
    states = [{"name": s, "frames": ["dogs/dog_%d_%s" % (skin, p) for p in poses],
               "frameRate": 4 if s != "Walk" else 6} for s, poses in POSE_OF.items()]
    trans = []
    for s in POSE_OF:
        for t in SEAT_ANIMS:
            if t != s:
                for suffix in ("", "_true"):
                    trans.append({"from": s, "to": t, "conditions": [{"param": t + suffix, "op": "If"}]})
        if s != "Walk":
            trans.append({"from": s, "to": "Walk", "conditions": [{"param": a + sfx, "op": "IfNot"}
                                                                   for a in SEAT_ANIMS for sfx in ("", "_true")]})
    return {"type": "Animator", "parameters": params, "states": states, "default": "Walk", "transitions": trans}


def dog():
    skins = [node("skin_%d" % s, active=(s == 1), comps=[
        sprite("dogs/dog_%d_walk_a" % s, 128 * 0.62 * K, 112 * 0.62 * K), animator(s),
        {"type": "Billboard", "mirror": True}]) for s in range(1, 10)]
    # The art's feet line is 8 px above its bottom edge.
    for sk in skins:
        sk["position"] = [0, round(px(48) * 0.62 * K, 4), 0]
    write("dog", node("dog", children=[node("dog", children=skins)]))


def seller():
    body = node("body", pos=(0, px(76) * 0.7 * K, 0), comps=[
        sprite("seller/walk_a", 120 * 0.7 * K, 164 * 0.7 * K),
        {"type": "Animator", "parameters": [{"name": "speed", "type": "Float", "default": 1},
                                            {"name": "Carrying", "type": "Bool"}],
         "states": [{"name": "Walk", "frames": ["seller/walk_a", "seller/walk_b"], "frameRate": 5},
                    {"name": "Idle", "frames": ["seller/walk_a"]}],
         "default": "Walk",
         "transitions": [{"from": "Walk", "to": "Idle", "conditions": [{"param": "speed", "op": "Less", "value": 0.5}]},
                         {"from": "Idle", "to": "Walk", "conditions": [{"param": "speed", "op": "Greater", "value": 0.5}]}]},
        {"type": "Billboard", "mirror": True}])
    write("seller 1", node("seller 1", children=[
        body,
        node("Armature", children=[node("mixamorig:Hips", children=[node("CarryRoot")])]),
        node("CarryIndex", pos=(0, 1.9 * K, -0.75)),
    ]))


def small_things():
    write("money", node("money", children=[node("box", comps=[sprite("seller/box", 56 * 0.6, 42 * 0.6), {"type": "Billboard"}])]))
    write("PercentRoot", node("PercentRoot", children=[
        node("frame", pos=(0, 0, 0.01), comps=[sprite("ui/bar_frame", 90 * K, 14 * K), {"type": "Billboard"}]),
        node("percent", pos=(0, 0, -0.01), comps=[sprite("ui/bar_fill", 84 * K, 9 * K), {"type": "WorldFill"}]),
    ]))
    write("Particle/coinCount", node("coinCount", children=[node("Text (TMP)", comps=[
        {"type": "WorldText", "size": 0.62 * K, "color": [1, 0.86, 0.3, 1]},
        {"type": "Animator", "states": [{"name": "Rise", "loop": False, "curve": [
            {"time": 0, "position": [0, 0, 0], "scale": [0.6, 0.6, 0.6]},
            {"time": 0.15, "position": [0, 0.25, 0], "scale": [1.15, 1.15, 1.15]},
            {"time": 0.3, "position": [0, 0.4, 0], "scale": [1, 1, 1]},
            {"time": 2.0, "position": [0, 1.6, 0], "scale": [1, 1, 1]}]}]}])]))
    write("Particle/FX_getCoin2 1", node("FX_getCoin2 1", comps=[
        {"type": "ParticleEmitter", "burst": 30, "rate": 0, "duration": 0.2, "lifetimeMin": 0.4, "lifetimeMax": 0.8,
         "speedMin": 2, "speedMax": 5, "direction": [0, 1, 0], "spread": 80, "gravity": [0, -6, 0],
         "startSize": 0.5, "endSize": 0.2, "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0],
         "sprite": "icons/cash"}]))
    for w in (100, 101, 102):
        write("Portal/Portal_%d" % w, node("Portal_%d" % w, pos=(200, 0, 0), children=[
            node("backdrop", pos=(0, 9, 10), comps=[sprite("world/backdrop_%d" % w, 1080, 1920)]),
            node("portal", pos=(0, 8, 0), scale=3.0, comps=[sprite("world/portal_%d" % w, 240, 280),
                                                           {"type": "FloatProxy", "FloatMul": 0.3}]),
            node("glow", pos=(0, 8, -0.5), children=[sparkle("fx", [0.7, 0.6, 1, 1], burst=0, play=True)]),
        ]))
        # the portal's glow streams for ever
        g = json.load(open(os.path.join(PREFAB, "Portal/Portal_%d.json" % w)))
        e = g["children"][2]["children"][0]["components"][0]
        e.update({"rate": 20, "loop": True, "duration": 1.0})
        write("Portal/Portal_%d" % w, g)
    write("Env", node("Env", children=[node("Camera", pos=(0, 9.5, -40), children=[node("Main Camera")])]))


def mirrored_art():
    """Left-facing twins (<name>_l) of the art that walks both ways."""
    names = [os.path.join("dogs", f) for f in os.listdir(os.path.join(ATLAS, "dogs"))
             if f.endswith(".svg") and not f.endswith("_l.svg")]
    names += [os.path.join("seller", f) for f in ("walk_a.svg", "walk_b.svg")]
    for rel in sorted(names):
        src = open(os.path.join(ATLAS, rel)).read()
        m = re.search(r'viewBox="([\d.\s-]+)"', src)
        x0, y0, w, h = [float(v) for v in m.group(1).split()]
        open_end = src.index(">", src.index("<svg")) + 1
        close = src.rindex("</svg>")
        body = src[open_end:close]
        out = src[:open_end] + '<g transform="translate(%g,0) scale(-1,1)">' % (2 * x0 + w) + body + "</g>" + src[close:]
        with open(os.path.join(ATLAS, rel[:-4] + "_l.svg"), "w") as f:
            f.write(out)


def main():
    for rec in read_table("floor"):
        floor_template(rec)
    worlds = read_table("world")
    for rec in read_table("map"):
        idx = int(rec["Index"])
        world = next((int(w["Index"]) for w in worlds if int(w["StartFactory"]) <= idx <= int(w["EndFactory"])), 100)
        factory_template(rec["MapName"], idx, world)
    factory_template("Factory_1_1", 1, 100)
    dog()
    seller()
    small_things()
    mirrored_art()


if __name__ == "__main__":
    main()
