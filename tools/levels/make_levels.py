#!/usr/bin/env python3
"""Writes the nine level files from the scene layouts below.

Run from the repository root: python3 tools/levels/make_levels.py
The files go to assets-src/copy/assets/levels/, in the level-file format the game reads: the
scene tuning, the start point and the block list as JSON text under "dataString".

A layout is written along one course coordinate X (0 is the left edge of block 0, the same
axis as the start point's x) and the item y of the blocks (the ground's surface is at y 458).
Each item lands in block X // 1024 at x = X mod 1024.
"""

import json
import math
import os
import sys

BLOCK = 1024
GROUND = 458  # item y of the ground's top edge
CAR = 60  # height above the ground at which the car's body passes
PRIZE_SCALE = 1.4

# Distance from a body's anchor down to its lowest point, in picture pixels: what puts it on
# the ground. Taken from the shape library's outlines.
FOOT = {
    "stone": 52, "stump": 52.5, "pillar": 41.5, "hill_green": 72.5, "hill_yellow": 45,
    "sandtower": 39.5, "brick": 29, "brick2": 25.5, "brick3": 28, "beach": 57.5,
    "stoneball": 78.5, "green_block": 19.5, "ice": 51, "balloonred": 45.4,
    "balloonblue": 46.4, "skull": 32, "diamond1": 20, "diamond2": 20, "diamond3": 20,
    "helmet": 39.5, "water": 59.5, "lava": 25, "bamboo": 13, "railway": 12.5,
    "oneway": 25, "empty": 25,
}
# Half thickness of the bodies used as slopes and platforms (their anchor sits mid-thickness).
HALF = {"green_block": 19.5, "bamboo": 13, "brick3": 28, "railway": 12.5, "oneway": 25,
        "empty": 25, "stick4": 9}
LENGTH = {"green_block": 200, "bamboo": 222, "brick3": 234, "railway": 122, "oneway": 200,
          "empty": 200, "stick4": 147}

SETUP = {"stageColor": 919576, "wheelSpinSpeedMax": 70, "power": 1, "emitter": "",
         "carSpeedLimit": 2000, "camera_maxZoomIn": 1.2, "camera_maxZoomOut": 0.5,
         "camera_zoomSpeed": 400, "bacground_clouds": "clouds_moon", "cowPower": 0.5}

# The top edge of the two hill bodies, in picture pixels, with the anchor and the lowest y of the
# outline.
HILLS = {
    "hill_green": ((410, 144.5), 217, [
        (17, 217), (130, 190), (200, 128), (290, 60), (340, 25), (412, 2), (470, 6), (510, 30),
        (540, 62), (630, 125), (700, 185), (750, 205), (808, 217)]),
    "hill_yellow": ((250, 88), 133, [
        (11, 133), (35, 124), (70, 115), (130, 62), (200, 18), (260, 2), (340, 30), (410, 95),
        (428, 105), (445, 120), (493, 133)]),
}
# The pictures each theme gives its hills (big, small) and its planks. A hill of another look than
# the green hill and the yellow heap is one of those two bodies under a picture of the same
# outline in the theme's colours.
THEMES = {
    "forest": ("hill_green", "hill_yellow", "green_block"),
    "beach": ("hill_orange_big", "hill_yellow", "stick4"),
    "lava": ("hill_orange_big", "hill_orange", "stick4"),
    "castle": ("hill_brown_big", "hill_yellow", "brick3"),
    "cave": ("hill_blue_big", "hill_blue", "brick3"),
    "rock": ("hill_brown_big", "hill_brown", "brick3"),
    "heath": ("hill_orange_big", "hill_yellow", "brick3"),
    "snow": ("hill_blue_big", "hill_blue", "brick3"),
}
POOL_DEPTH = 0.65  # a pool's water is this share of the water body's height

TRIGGER_KEYS = {"removeId": "", "sound": "", "camera_zoom": 0, "event_sound": "",
                "dispose": True, "sound_dist": 1000, "camera_xofset": 0,
                "event_sound_level": 1, "emotion": ""}


class Level:
    def __init__(self, number, start, blocks, theme, zoom=None, planb="planB_4",
                 empty_setup=False):
        self.number = number
        self.big_hill, self.small_hill, self.plank = THEMES[theme]
        self.start = start
        self.blocks = blocks
        self.items = [[] for _ in blocks]
        self.script = []  # the autoplay tool's lines: where a child taps jump or reverses
        self.setup = {} if empty_setup else dict(SETUP)
        if zoom is not None and not empty_setup:
            self.setup["camera_zoom"] = zoom
        if planb is not None and not empty_setup:
            self.setup["bacground_planb"] = planb

    # --- raw items -------------------------------------------------------------------------

    def item(self, kind, X, y, graphic=False, complex_=False, dynamic=False, sx=1.0, sy=1.0,
             rot=0.0, planb=1, params=None):
        block = int(X // BLOCK)
        if not 0 <= block < len(self.blocks):
            sys.exit(f"level {self.number}: {kind} at X {X} lies outside the blocks")
        self.items[block].append({
            "type": kind, "x": round(X - block * BLOCK, 2), "y": round(y, 2),
            "scaleX": round(sx, 4), "scaleY": round(sy, 4), "rotation": round(rot, 5),
            "isDynamic": dynamic, "graphic": graphic, "complex": complex_, "planb": planb,
            "params": json.dumps(params, separators=(",", ":")) if params else "null",
            "cowsObs": False, "index": len(self.items[block]),
            "paramsObject": params or {}, "destroyed": False, "scale": round(sx, 4)})

    def deco(self, kind, X, y, front=False, s=1.0, rot=0.0, far=False, flip=False):
        """A picture without a body, behind the ground (or in front of the car, or far back)."""
        self.item(kind, X, y, graphic=True, sx=-s if flip else s, sy=s, rot=rot,
                  planb=1 if front else 0, params={"plan": "b2"} if far else None)

    def ground_deco(self, kind, X, height, s=1.0, front=False, flip=False, far=False):
        """A picture standing on the ground, `height` being its picture height at scale 1."""
        self.deco(kind, X, GROUND - height * s / 2 + 6 * s, front=front, s=s, flip=flip, far=far)

    def body(self, kind, X, y, dynamic=False, sx=1.0, sy=1.0, rot=0.0, front=True, ident=None):
        self.item(kind, X, y, dynamic=dynamic, sx=sx, sy=sy, rot=rot, planb=1 if front else 0,
                  params={"id": ident} if ident else None)

    def on_ground(self, kind, X, dynamic=False, sx=1.0, sy=1.0, front=True, base=GROUND,
                  ident=None):
        self.body(kind, X, base - FOOT[kind] * sy, dynamic, sx, sy, front=front, ident=ident)

    # --- the autoplay script ------------------------------------------------------------------

    def jump(self, X):
        """Tap jump when the car is at X: ahead of an obstacle, or under something up high."""
        self.script.append((X, f"jump {X - self.start[0]:.0f}"))

    def reverse(self, X, seconds):
        """Back up for a while at X: to fetch what the car flew over."""
        self.script.append((X, f"reverse {X - self.start[0]:.0f} {seconds}"))

    # --- shapes of the course --------------------------------------------------------------

    def slab(self, X0, y0, X1, y1, kind, thick=1.0):
        """A static plank whose top edge runs from (X0, y0) to (X1, y1)."""
        dx, dy = X1 - X0, y1 - y0
        rot = math.atan2(dy, dx)
        length = math.hypot(dx, dy)
        h = HALF[kind] * thick
        cx = (X0 + X1) / 2 - math.sin(rot) * h
        cy = (y0 + y1) / 2 + math.cos(rot) * h
        self.body(kind, cx, cy, sx=length / LENGTH[kind], sy=thick, rot=rot)

    def path(self, points, kind, thick=1.0, overlap=12):
        """Planks along a polyline of top-edge points. Where the way bends upwards each plank
        reaches a little past the joint, under the next one; where it bends downwards they meet
        edge to edge, since a plank reaching past would stand out of the next one's surface."""
        ways = [((xb - xa) / math.hypot(xb - xa, yb - ya), (yb - ya) / math.hypot(xb - xa, yb - ya))
                for (xa, ya), (xb, yb) in zip(points, points[1:])]

        def reach(i, j):  # how far a plank reaches past the joint of ways i and j
            if i < 0 or j == len(ways):
                return overlap
            (ux, uy), (vx, vy) = ways[i], ways[j]
            return overlap if ux * vy - uy * vx <= 0 else 0

        for i, ((xa, ya), (xb, yb)) in enumerate(zip(points, points[1:])):
            (ux, uy), back, ahead = ways[i], reach(i - 1, i), reach(i, i + 1)
            self.slab(xa - ux * back, ya - uy * back, xb + ux * ahead, yb + uy * ahead, kind,
                      thick)

    def wall(self, X, height, kind="pillar", base=GROUND):
        """Pillars stacked to about `height` points."""
        step = {"pillar": 82, "brick": 58, "brick2": 50}[kind]
        for i in range(max(1, round(height / step))):
            self.on_ground(kind, X, base=base - i * step)

    def hurdle(self, kind, X, **placing):
        """Something on the ground to jump over, and the script's jump ahead of it."""
        self.jump(X - 260)
        self.on_ground(kind, X, **placing)

    def pile(self, kind, X, columns, rows, gap=4, base=GROUND):
        """A loose heap: heavy ones are jumped into and scattered, light ones pushed aside."""
        if kind not in ("beach", "balloonred", "balloonblue"):
            self.jump(X - 330)
        w = {"brick": 84, "brick2": 76, "beach": 116, "balloonred": 102, "balloonblue": 102,
             "skull": 62, "diamond1": 47, "diamond2": 47, "diamond3": 47, "helmet": 64,
             "ice": 107, "stone": 124}[kind]
        h = 2 * FOOT[kind]
        for r in range(rows):
            for c in range(columns - r):
                self.body(kind, X + (c + r / 2) * (w + gap), base - FOOT[kind] - r * (h + gap),
                          dynamic=True)

    def water(self, X, width, kind="water", base=GROUND, depth=1.0):
        """A pool of water or lava standing on the ground; `depth` scales its height."""
        natural, height = (378, 119) if kind == "water" else (100, 50)
        self.body(kind, X, base - height * depth / 2 + 4, sx=width / natural, sy=depth,
                  front=True)

    def kicker(self, X, emotion=None, zoom=1.0):
        """A ramp that throws the car over a gift just past it: the camera pulls back while it
        flies, the driver cheers where it lands, and an arrow points back to the gift, which a
        reverse fetches."""
        self.camera(X - 500, zoom=zoom * 0.75)
        self.slab(X, GROUND + 2, X + 380, GROUND - 170, self.plank)
        self.gift(X + 620, GROUND - 40, emotion)
        self.cheer(X + 880, "EJ_2")
        self.arrow(X + 1150, back=True)
        self.reverse(X + 950, 2.4)
        self.camera(X + 1400, zoom=zoom)

    def bridge(self, X, width, height, kind):
        """A plank bridge over a pool, with a ramp up and a ramp down and pillars under it."""
        top = GROUND - height
        ramp = height * 3.5
        self.path([(X - width / 2 - ramp, GROUND + 2), (X - width / 2, top),
                   (X + width / 2, top), (X + width / 2 + ramp, GROUND + 2)], kind)
        for px in (X - width / 2 + 30, X + width / 2 - 30):
            self.wall(px, height - 2 * HALF[kind], "pillar")

    def waterfall(self, X, height=1.6):
        """A waterfall falling behind a pool from a rock above it."""
        self.deco("waterfall", X, GROUND - 148 * height + 20, s=height)
        self.deco("boulder_bg", X, GROUND - 296 * height + 30, s=0.9)

    def pond(self, X, width):
        """A pool in the dip between two heaps, whose slopes lie in front of its sides."""
        left, right = X - width / 2 - 150, X + width / 2 + 150
        self.water(X, width + 100, depth=POOL_DEPTH)
        top = 119 * POOL_DEPTH - 4
        for heap, edge in ((left, X - width / 2 - 50), (right, X + width / 2 + 50)):
            if hill_height("hill_yellow", edge - heap) < top + 8:
                sys.exit(f"level {self.number}: the pool at {X} shows past its heap")
            self.hill(heap, big=False)

    def hill(self, X, big=True, front=True):
        """A hill of the scene's theme standing on the ground at X."""
        look, shape = (self.big_hill, "hill_green") if big else (self.small_hill, "hill_yellow")
        self.on_ground(shape, X, front=front)
        if look != shape:
            self.deco(look, X, GROUND - FOOT[shape], front=front)

    # --- swinging and hanging things -------------------------------------------------------

    def chain(self, X, top, bottom, image="chain", last=None, link=0.6):
        """A chain hanging from (X, top) down to about `bottom`, of links `link` times their
        picture's size: the car pushes through it."""
        params = {"image": image}
        if last:
            params["last"] = last
        length = (bottom - top) * 88 / 80
        self.item("chain", X, top, complex_=True, sx=link, sy=length / 147, params=params)

    def swing(self, kind, X, top, s=1.0, rot=0.0):
        """A stick or a bone pinned by its right end at (X, top); at rotation 0 it lies to the
        left of its pin, so it swings down when its block is built, as the car comes."""
        self.item(kind, X, top, complex_=True, sx=s, sy=s, rot=rot)

    def fence(self, X, planks, kind="stick4", gap=70):
        """Loose wooden planks standing on end, which the car knocks over."""
        for i in range(planks):
            self.body(kind, X + i * gap, GROUND - 73.5, dynamic=True, rot=math.pi / 2)

    # --- signs and the story ---------------------------------------------------------------

    def arrow(self, X, back=False, base=GROUND):
        """A signpost pointing the way: ahead before a jump, back before a reverse."""
        self.deco("animation_ArrowAni", X, base - 94, flip=back)

    def camera(self, X, zoom=0.0, xofset=0.0, base=GROUND):
        """Where the car passes X the camera takes a new scale, or eases its x offset (negative:
        more of the way ahead shows)."""
        self.trigger(X, base - CAR, scale=3, camera_zoom=zoom, camera_xofset=xofset)

    def cheer(self, X, emotion, y=GROUND - CAR):
        """The driver's cry where the car passes (X, y)."""
        self.trigger(X, y, scale=3, emotion=emotion)

    def gate(self, X, lever, ident, kind="brick3"):
        """A barrier standing across the way at X, taken away when the car reaches the lever
        at `lever`; the lever's trigger stays, so a car that comes back opens it again."""
        self.ground_deco("lever", lever, 180, front=False)
        self.trigger(lever, GROUND - CAR, scale=3, removeId=ident, dispose=False,
                     event_sound="event_bell")
        self.body(kind, X, GROUND - LENGTH[kind] / 2, rot=math.pi / 2, ident=ident)

    # --- composite items ---------------------------------------------------------------------

    def start_post(self, X, base=GROUND):
        """The start lights, and the trigger that lights them as the car rolls past."""
        self.deco("animation_Start", X, base + 4)
        self.trigger(X + 450, base - CAR, id="Start", scale=3)

    def trigger(self, X, y, scale=2.5, **params):
        p = dict(TRIGGER_KEYS)
        p.update(params)
        p.setdefault("id", "")
        self.item("trigger", X, y, complex_=True, sx=scale, sy=scale, params=p)

    def ambience(self, X, sound, base=GROUND):
        """A loop heard around X, from a trigger high above the car's reach."""
        self.trigger(X, base - 800, scale=1, sound=sound, dispose=False)

    def event(self, X, sound, base=GROUND):
        """A sound played once as the car passes X."""
        self.trigger(X, base - CAR, event_sound=sound)

    def gift(self, X, y, emotion=None):
        self.item("gift", X, y, complex_=True, params={"emotion": emotion} if emotion else None)

    def pickup(self, key, X, y, s=1.0):
        self.item("pickupItem", X, y, complex_=True, sx=s, sy=s, params={"id": key})

    def prize(self, key, X, y):
        """A pickup high over a hurdle, larger, so that every arc that clears the hurdle
        passes through it."""
        self.pickup(key, X, y, s=PRIZE_SCALE)

    def finish(self, X, base=GROUND):
        """The finish banner between two poles that stand on the ground, the chequered flag
        on the left one, and the sensor under it."""
        self.item("finish_flag", X - 190, base - 264, graphic=True, planb=0)
        self.deco("flagpole", X + 190, base - 264)
        self.item("finish_place", X, base - 114, complex_=True)
        self.item("finishTop", X, base - 330, graphic=True)

    # --- output ------------------------------------------------------------------------------

    def write_script(self, folder):
        with open(os.path.join(folder, f"level_{self.number}.txt"), "w") as f:
            f.write(f"# level {self.number}: gas held; made by tools/levels/make_levels.py\n")
            for _, line in sorted(self.script, key=lambda entry: entry[0]):
                f.write(line + "\n")

    def write(self, folder):
        blocks = [{"id": i, "name": name, "itemsArray": items}
                  for i, (name, items) in enumerate(zip(self.blocks, self.items))]
        data = {
            "startPos": {"x": self.start[0], "y": self.start[1], "length": 0},
            "finishPos": {"x": 0, "y": 0, "length": 0},
            "setup": self.setup,
            "finishBlock": 0,
            "dataString": json.dumps(blocks, separators=(",", ":")),
        }
        with open(os.path.join(folder, f"level_{self.number}.json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


def hill_height(shape, dx):
    """How high the hill body `shape` stands `dx` from its anchor."""
    (ax, _), bottom, edge = HILLS[shape]
    for (xa, ya), (xb, yb) in zip(edge, edge[1:]):
        if xa - ax <= dx <= xb - ax:
            return bottom - (ya + (yb - ya) * (dx - xa + ax) / (xb - xa))
    return 0


def far_scenery(level, X0, X1, kind, height, s, step):
    """Large pictures on the far plane, behind the scenery, for depth."""
    for i, X in enumerate(range(X0, X1, step)):
        level.ground_deco(kind, X, height, s=s * (1 - 0.15 * (i % 2)), flip=i % 2 == 1, far=True)


def trees(level, X0, X1, kinds, step=420, seed=0):
    """Scenery along a stretch: pictures standing behind the ground, in a repeating order.
    Returns where each kind stands."""
    placed = []
    i = seed
    X = X0
    while X < X1:
        kind, height = kinds[i % len(kinds)]
        s = 0.8 + 0.3 * ((i * 7) % 5) / 4
        level.ground_deco(kind, X, height, s=s, flip=i % 2 == 1)
        placed.append((kind, X))
        X += step * (0.8 + 0.4 * ((i * 3) % 4) / 3)
        i += 1
    return placed


FOREST = [("pine", 280), ("fir", 220), ("pine", 280), ("bush", 90)]


def level_1():
    """Fir forest: a first drive with a swing gate of planks, one log to jump, balloons, a big
    hill, a pond and a plank fence to knock over."""
    lv = Level(1, (673.6, 386), ["ground4"] * 10, "forest", planb="planB_4")
    trees(lv, 100, 9800, FOREST)
    for X in (2000, 6000):
        lv.ambience(X, "loop_birds")
    lv.start_post(560)
    lv.gift(1300, GROUND - CAR)
    lv.hill(1900, big=False)
    swing_gate(lv, 2350)
    lv.pickup("wheel2", 2700, GROUND - CAR)
    lv.arrow(2950)
    lv.hurdle("stump", 3300)
    lv.gift(3350, GROUND - 300, "EJ_1")
    lv.pile("balloonred", 4700, 2, 1)
    lv.pile("balloonblue", 4760, 1, 1, base=GROUND - 110)
    lv.hill(5600)
    lv.pickup("stick05", 5600, GROUND - 215 - CAR)
    lv.pond(6800, 420)
    lv.pickup("spr2", 7800, GROUND - CAR)
    lv.fence(8250, 4)
    lv.gift(8900, GROUND - CAR, "EJ_2")
    lv.pickup("flag02", 9100, GROUND - CAR)
    lv.finish(9500)
    return lv


WOOD = [("tree", 240), ("bush", 90), ("tree", 240), ("sunflower", 200), ("tulip", 160),
        ("mushroom", 140)]
BEACH = [("palm", 280), ("umbrella", 260), ("shell", 60), ("palm", 280)]
RED_CAVE = [("crystal_red", 140), ("torch", 122), ("lavabuble", 60), ("crystal_red", 140)]
CASTLE = [("tower", 420), ("banner", 200), ("torch", 122), ("banner", 200)]
CAVE = [("crystal_blue", 140), ("mushroom", 140), ("torch", 122), ("crystal_blue", 140)]
ROCK = [("boulder_bg", 180), ("rock", 240), ("cactus", 240), ("boulder_bg", 180)]
HEATH = [("bare_tree", 360), ("haystack", 110), ("malunelis", 300), ("bare_tree", 360)]
SNOW = [("snow_pine", 240), ("snowman", 150), ("snow_pine", 240)]


def level_2():
    """Leafy wood: a drop into the wood, hills, a stone and a log to hop, vines hanging in the
    way, bricks, a stick fence and a pond."""
    lv = Level(2, (1790.6, -10), ["ground5"] * 11, "forest", zoom=1, planb="planB_4")
    trees(lv, 100, 10800, WOOD, seed=1)
    for X in (3000, 7000):
        lv.ambience(X, "loop_birds")
    lv.event(5800, "event_cuckoo")
    lv.cheer(1790, "EJ_8", y=GROUND - 380)  # as the car drops in
    lv.start_post(1650)
    lv.hill(2600, big=False)
    lv.gift(2600, GROUND - 131 - CAR)
    lv.hurdle("stone", 3500)
    lv.prize("wheel4", 3500, GROUND - 260)
    vines(lv, 4250)
    lv.pile("brick2", 5000, 3, 2)
    lv.hill(6700)
    lv.pickup("stick07", 7000, GROUND - 130 - CAR)
    lv.waterfall(8080)
    lv.pond(8000, 380)
    lv.gift(8000, GROUND - CAR, "EJ_3")
    lv.pickup("garsas5", 8650, GROUND - CAR)
    lv.hurdle("stump", 9000)
    lv.prize("item_raketa6", 9050, GROUND - 300)
    lv.fence(9500, 4, "stick2")
    lv.gift(10000, GROUND - CAR)
    lv.finish(10500)
    return lv


def level_3():
    """Beach: beach balls, a sand tower, a pool, driftwood and a kicker that flies over a
    gift while the camera pulls back."""
    lv = Level(3, (514.2, 366.2), ["ground6"] * 11, "beach", planb="planB_2")
    trees(lv, 100, 10800, BEACH, seed=2)
    for X in (4100, 8000):
        lv.ambience(X, "loop_waves")
    lv.event(6200, "event_seagull")
    lv.start_post(380)
    lv.pile("beach", 1300, 3, 2)
    lv.gift(2000, GROUND - CAR)
    lv.hurdle("sandtower", 2700)
    lv.prize("wheel9", 2700, GROUND - 280)
    lv.pond(4100, 500)
    lv.pickup("stick08", 4100, GROUND - CAR)
    lv.kicker(4900, "EJ_4")
    lv.hill(6600, big=False)
    lv.pile("beach", 7400, 2, 2)
    lv.pickup("spr3", 8000, GROUND - CAR)
    lv.hurdle("sandtower", 8600)
    lv.prize("item_kaminas5", 8650, GROUND - 280)
    lv.fence(9150, 3, "stick2")
    lv.gift(9500, GROUND - CAR)
    lv.finish(10100)
    return lv


def level_4():
    """Red cave: two lava pools under plank bridges, a stone, a glowing heap and a log,
    crystals and torches, with great crystals far back."""
    lv = Level(4, (1496.6, 376), ["ground7"] * 12, "lava", empty_setup=True)
    far_scenery(lv, 600, 11800, "crystal_red", 140, 3.2, 1300)
    torches = trees(lv, 100, 11800, RED_CAVE, step=360, seed=3)
    for X in (3000, 8300):
        lv.ambience(X, "loop_lava")
    lv.ambience(next(X for kind, X in torches if kind == "torch" and X > 5000), "loop_fire")
    lv.start_post(1360)
    lv.gift(2200, GROUND - CAR)
    lv.water(3000, 560, "lava")
    lv.bridge(3000, 560, 110, lv.plank)
    lv.pickup("wheel11", 3000, GROUND - 110 - CAR)
    lv.hurdle("stone", 4300)
    lv.prize("stick09", 4300, GROUND - 280)
    lv.hill(5700, big=False)
    lv.gift(5700, GROUND - 131 - CAR, "EJ_6")
    lv.pile("brick", 6600, 3, 2)
    lv.water(8300, 600, "lava")
    lv.bridge(8300, 600, 160, lv.plank)
    lv.cheer(8450, "EJ_8", y=GROUND - 160 - CAR)  # on top, before the way down
    lv.pickup("garsas6", 8300, GROUND - 160 - CAR)
    lv.hurdle("stump", 9700)
    lv.prize("item_raketa7", 9750, GROUND - 300)
    lv.gift(10700, GROUND - CAR)
    lv.finish(11200)
    return lv


def level_5():
    """Castle: brick heaps to scatter, a drawbridge over pillars, a gate that a lever opens
    with chains hanging behind it, a brick wall to hop, and far towers."""
    lv = Level(5, (1561.8, 388.2), ["ground8"] * 12, "castle", planb="planB_4")
    far_scenery(lv, 900, 11800, "tower", 420, 1.7, 1700)
    torches = trees(lv, 100, 11800, CASTLE, step=520, seed=4)
    for X in [X for kind, X in torches if kind == "torch"][::2]:
        lv.ambience(X, "loop_fire")
    lv.event(2900, "event_bell")
    lv.start_post(1420)
    lv.pile("brick", 2300, 2, 2)
    lv.gift(3200, GROUND - CAR)
    lv.bridge(4500, 600, 170, lv.plank)
    lv.pickup("wheel12", 4500, GROUND - 170 - CAR)
    lv.pile("brick2", 6000, 4, 2)
    castle_gate(lv, 6950)
    lv.gift(7100, GROUND - CAR, "EJ_10")
    lv.arrow(7330)
    lv.jump(7500)
    lv.wall(7800, 110, "brick")
    lv.prize("stick12", 7800, GROUND - 270)
    lv.pickup("flag04", 8900, GROUND - CAR)
    lv.hill(9600, big=False)
    lv.pickup("item_kaminas6", 9600, GROUND - 131 - CAR)
    lv.gift(10300, GROUND - CAR)
    lv.finish(10900)
    return lv


def level_6():
    """Cave: diamonds and skulls to scatter, a tall stone, a swinging bone, a crystal hill, a
    pool, a log and chains with skulls hanging from the roof, great crystals far back."""
    lv = Level(6, (1676, 382.8), ["ground9"] * 13, "cave", zoom=0.75, planb="planB_3")
    far_scenery(lv, 700, 12800, "crystal_blue", 140, 3.2, 1400)
    trees(lv, 100, 12800, CAVE, step=380, seed=5)
    for X in (3500, 8300, 11000):
        lv.ambience(X, "loop_drips")
    lv.start_post(1540)
    lv.pile("diamond1", 2400, 5, 2)
    lv.gift(3300, GROUND - CAR)
    lv.hurdle("stone", 4100, sy=1.3)
    lv.pickup("wheel13", 4100, GROUND - 300)
    lv.pile("skull", 5600, 4, 2)
    lv.deco("stalactite", 6280, GROUND - 420, front=True)
    lv.swing("kaulas", 6280, GROUND - 330, s=0.75)
    lv.hill(7000)
    lv.pickup("stick13", 7000, GROUND - 215 - CAR)
    lv.waterfall(8380, 1.9)
    lv.pond(8300, 400)
    lv.gift(8300, GROUND - CAR, "EJ_8")
    lv.hurdle("stump", 9400)
    lv.prize("spr4", 9450, GROUND - 320)
    for X in (10000, 10200):
        lv.deco("stalactite", X, GROUND - 420, front=True)
        lv.chain(X, GROUND - 330, GROUND - 150, last="skull")
    lv.pickup("garsas7", 10500, GROUND - CAR)
    lv.gift(11200, GROUND - CAR)
    lv.finish(11800)
    return lv


def level_7():
    """Rock: stones to hop, a one-way ledge, a raised stone road, a boulder and a log, under
    far peaks."""
    lv = Level(7, (1593.8, 245.8), ["ground10"] * 14, "rock", zoom=0.7, planb="planB_3")
    far_scenery(lv, 600, 13800, "peak", 300, 2.6, 1500)
    trees(lv, 100, 13800, ROCK, step=420, seed=6)
    for X in (4000, 10000):
        lv.ambience(X, "loop_wind")
    lv.start_post(1450)
    lv.hurdle("stone", 2500)
    lv.gift(2550, GROUND - 300)
    lv.arrow(3250)
    lv.jump(3450)
    lv.body("oneway", 3800, GROUND - 200, sx=2)
    lv.deco("bamboo", 3800, GROUND - 200 - 12, front=True, s=1.8)
    lv.pickup("stick26", 3800, GROUND - 200 - CAR)
    lv.hill(5200, big=False)
    lv.gift(6200, GROUND - CAR, "EJ_9")
    lv.bridge(7400, 700, 150, lv.plank)
    lv.pickup("flag08", 7400, GROUND - 150 - CAR)
    lv.hurdle("stoneball", 9300, sx=0.75, sy=0.75)
    lv.hill(11200)
    lv.pickup("item_raketa8", 11200, GROUND - 215 - CAR)
    lv.hurdle("stump", 12300)
    lv.prize("item_kaminas7", 12350, GROUND - 300)
    lv.gift(13300, GROUND - CAR)
    lv.finish(13800)
    return lv


def level_8():
    """Bare-tree heath: a start down in a hollow, a climb out, hay, a pond, a plank fence and
    an autumn hill with windmills."""
    blocks = ["ground11", "ground0", "ground0"] + ["ground11"] * 12
    lv = Level(8, (1686.6, 795.2), blocks, "heath", zoom=0.8, planb="planB_3")
    mills = trees(lv, 3100, 14800, HEATH, step=460, seed=7)
    for X in [X for kind, X in mills if kind == "malunelis"]:
        lv.ambience(X, "loop_windmill")
    floor = 850
    lv.wall(1060, floor - 646, "pillar", base=floor)
    lv.path([(1000, floor), (2350, floor), (2950, GROUND), (3150, GROUND)], lv.plank)
    for X in (1250, 1700, 2150):
        lv.deco("rock", X, floor - 330, s=1.6)
    lv.start_post(1560, base=floor)
    lv.pickup("stick27", 2150, floor - CAR)
    lv.cheer(3050, "EJ_1")  # out of the hollow
    lv.gift(3600, GROUND - CAR)
    lv.pile("brick2", 4500, 3, 2)
    lv.hill(5800, big=False)
    lv.pickup("spr6", 5800, GROUND - 131 - CAR)
    lv.pond(6900, 420)
    lv.hurdle("stump", 8000)
    lv.gift(8050, GROUND - 320, "EJ_5")
    lv.pickup("garsas9", 9200, GROUND - CAR)
    lv.hill(10000)
    lv.pickup("flag10", 10000, GROUND - 215 - CAR)
    lv.pile("beach", 11000, 3, 1)
    lv.hurdle("stone", 11800)
    lv.prize("item_raketa9", 11800, GROUND - 290)
    lv.fence(12300, 4)
    lv.gift(12900, GROUND - CAR)
    lv.finish(13500)
    return lv


def level_9():
    """Mountains: from a snowy summit, where the camera pulls back over the view, down a long
    stone road to the valley and a kicker."""
    summit = -5150
    air = 18  # blocks 1 to 17 have no ground: the road is all there is
    blocks = ["ground12"] + ["ground0"] * (air - 1) + ["ground12"] * 5
    lv = Level(9, (1748.8, -5201.6), blocks, "snow", zoom=0.7, planb="planB_3")
    lv.wall(1180, 170, "pillar", base=summit)
    points = [(1100, summit), (2000, summit)]
    bends = 14  # slopes of 900 points, each but the last followed by a short flat
    drop = (GROUND - summit) / bends
    X, y = 2000, summit
    for i in range(bends):
        X, y = X + 900, y + drop
        points.append((X, y))
        if i < bends - 1:
            X = X + 260
            points.append((X, y))
    if X > air * BLOCK:
        sys.exit(f"level 9: the road ends at {X}, past the blocks without ground")
    points.append((air * BLOCK + 60, GROUND))
    lv.path(points, lv.plank)
    lv.start_post(1560, base=summit)
    lv.camera(1950, zoom=0.55, xofset=-100, base=summit)
    lv.cheer(2150, "EJ_8", y=summit - CAR)  # the first slope down
    for px, py in points[2::6]:
        lv.ambience(px, "loop_wind", base=py)
    lv.event(air * BLOCK + 300, "event_horn")
    for i, (px, py) in enumerate(points[2:-2:2]):
        lv.deco(SNOW[i % 3][0], px - 300, py - SNOW[i % 3][1] / 2 + 20, s=0.9)
    trees(lv, air * BLOCK + 200, (air + 5) * BLOCK - 100, SNOW, step=420, seed=8)
    tops = points[3::2]  # the far end of each flat
    lv.gift(tops[1][0] - 100, tops[1][1] - CAR)
    lv.pickup("stick28", tops[2][0] + 80, tops[2][1] - CAR)
    lv.pickup("garsas10", tops[4][0] - 60, tops[4][1] - CAR)
    lv.arrow(tops[6][0] - 560, base=tops[6][1])
    lv.jump(tops[6][0] - 420)
    lv.gift(tops[6][0] - 100, tops[6][1] - 260, "EJ_3")
    lv.pickup("flag12", tops[8][0] - 60, tops[8][1] - CAR)
    lv.pickup("item_raketa10", tops[10][0] - 60, tops[10][1] - CAR)
    lv.pickup("item_kaminas8", air * BLOCK + 500, GROUND - CAR)
    lv.camera(air * BLOCK - 300, zoom=0.7)
    lv.kicker(air * BLOCK + 900, zoom=0.7)
    lv.finish((air + 3) * BLOCK + 300)
    return lv


def swing_gate(level, X):
    """Two planks pinned under a beam on two posts, lying on a pictureless latch until the car
    comes near: then the latch goes and they swing down into the car's way."""
    for post in (X - 170, X + 170):
        level.deco("kotas", post, GROUND - 140, s=1.3)
    level.deco("stick4", X, GROUND - 285, s=2.4)
    level.swing("stick3", X - 40, GROUND - 275, s=1.3)
    level.swing("stick3", X + 40, GROUND - 275, s=1.3, rot=math.pi)  # lying to the right
    level.body("empty", X, GROUND - 251, sx=2.4, sy=0.5, ident="latch")
    level.trigger(X - 250, GROUND - CAR, scale=3, removeId="latch", dispose=False)


def vines(level, X):
    """Vines hanging from a branch between two trees."""
    for tree in (X - 260, X + 260):
        level.ground_deco("tree", tree, 240, s=1.7)
    level.deco("stick4", X, GROUND - 350, s=3.6, front=True)
    for at in (X - 120, X + 10, X + 140):
        level.chain(at, GROUND - 340, GROUND - 80, image="chain_green")


def castle_gate(level, X):
    """A gate between two towers, shut until the car reaches the lever before it, with steel
    chains hanging from its arch."""
    for tower in (X - 270, X + 270):
        level.ground_deco("tower", tower, 420)
    level.gate(X, X - 380, "gate")
    level.deco("brick3", X, GROUND - 330, s=2.6, front=True)
    for at in (X + 80, X + 200):
        level.chain(at, GROUND - 305, GROUND - 70)


LEVELS = [level_1, level_2, level_3, level_4, level_5, level_6, level_7, level_8, level_9]


def main():
    folder = os.path.join("assets-src", "copy", "assets", "levels")
    scripts = os.path.join("tools", "autoplay", "scripts")
    for make in LEVELS:
        level = make()
        level.write(folder)
        level.write_script(scripts)


if __name__ == "__main__":
    main()
