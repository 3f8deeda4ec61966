"""Item icons: a glyph for the item's kind on a dark tile framed in its
rarity's colour (the same colours the game gives rarity names)."""

import math

from canvas import Canvas, shade

SIZE = 64

# The game's rarity colours, 0 to 7.
RARITY = ["#ffffff", "#00ff00", "#00ffff", "#ffeb04", "#ff0000", "#ff8c00", "#9d3dff", "#ff00ff"]

# Kind by a word of the item's internal name, first match wins.
KINDS = [
    ("greatsword", "greatsword"), ("sword", "sword"), ("staff", "staff"), ("shield", "shield"),
    ("helmet", "helmet"), ("armor_random_box", "box"), ("armor", "armor"), ("gloves", "gloves"),
    ("boots", "boots"), ("pup", "paw"), ("cape", "cape"), ("necklace", "necklace"), ("ring", "ring"),
    ("rune", "rune"), ("pickaxe", "pickaxe"), ("potion", "potion"), ("box", "box"), ("book", "book"),
    ("recipe", "scroll"), ("scroll", "scroll"), ("summon_goblin", "scroll"), ("ticket", "ticket"),
    ("pass", "ticket"), ("recharge", "ticket"), ("boost", "ticket"), ("race_change", "ticket"),
    ("coin", "coin"), ("token", "coin"), ("gold", "coin"), ("exp", "star"), ("fire", "flame"),
    ("ore", "ore"), ("wood", "log"), ("leather", "hide"), ("key", "key"), ("summon_stone", "gem"),
    ("enchant_stone", "gem"), ("orb", "orb"), ("silk", "cloth"), ("spice", "pouch"), ("jewel", "gem"),
]

# Colour by a word of the name (material or flavour), first match wins.
TINTS = [
    ("mithril", "#7fe3ff"), ("steel", "#b8c4d6"), ("iron", "#8a8f99"), ("copper", "#d9894a"),
    ("wooden", "#a8703c"), ("wood", "#a8703c"), ("leather", "#9b6a3f"), ("red", "#e23b3b"),
    ("blue", "#3b6fe2"), ("gold", "#f2c230"), ("fire", "#ff7a1a"), ("exp", "#8ef27a"),
    ("protect", "#9fd8ff"), ("summon", "#c77dff"), ("enchant", "#5fd3c2"), ("jewel", "#ff5fa8"),
    ("silk", "#f0e6ff"), ("spice", "#d95f2b"), ("event", "#ffd24d"), ("arena", "#e2553b"),
    ("wolf", "#b0a393"), ("power", "#ff5050"), ("rune", "#8f7dff"), ("mage", "#7d8fff"),
    ("knight", "#c0c8d8"), ("archmage", "#7d8fff"), ("skill", "#5fa8ff"), ("job", "#ffb84d"),
]

DEFAULT_TINT = {
    "sword": "#c8ced8", "greatsword": "#c8ced8", "staff": "#a8703c", "shield": "#a8703c", "helmet": "#a0a8b8",
    "armor": "#a0a8b8", "gloves": "#9b6a3f", "boots": "#7a5230", "paw": "#b0a393", "cape": "#b03a3a",
    "necklace": "#d9894a", "ring": "#d9894a", "rune": "#8f7dff", "pickaxe": "#8a8f99", "potion": "#e23b3b",
    "box": "#b8844a", "book": "#4a7fd9", "scroll": "#e8d9a8", "ticket": "#f2c230", "coin": "#f2c230",
    "star": "#8ef27a", "flame": "#ff7a1a", "ore": "#8a8f99", "log": "#a8703c", "hide": "#9b6a3f",
    "key": "#f2c230", "gem": "#5fd3c2", "orb": "#9fd8ff", "cloth": "#f0e6ff", "pouch": "#d95f2b",
}


def kind_of(name):
    for word, kind in KINDS:
        if word in name:
            return kind
    return "box"


def tint_of(name, kind):
    for word, tint in TINTS:
        if word in name:
            return tint
    return DEFAULT_TINT[kind]


def glyph(c, kind, tint, ox=0.0, oy=0.0, k=1.0):
    """Draws the kind's glyph in a 64 x 64 box at (ox, oy), scaled by k."""
    def P(x, y):
        return (ox + x * k, oy + y * k)

    def poly(points, color):
        c.polygon([P(x, y) for x, y in points], color)

    def ell(x, y, rx, ry, color):
        px, py = P(x, y)
        c.ellipse(px, py, rx * k, ry * k, color)

    def ln(x0, y0, x1, y1, w, color):
        a, b = P(x0, y0), P(x1, y1)
        c.line(a[0], a[1], b[0], b[1], w * k, color)

    def box(x0, y0, x1, y1, color):
        a, b = P(x0, y0), P(x1, y1)
        c.rect(a[0], a[1], b[0], b[1], color)

    dark = shade(tint, -0.45)
    light = shade(tint, 0.45)
    if kind in ("sword", "greatsword"):
        w = 9 if kind == "greatsword" else 6
        poly([(46, 10), (54, 10), (54, 18), (24 + w / 2, 44), (20 - w / 2 + 4, 40 - w / 2 + 4)], tint)
        ln(49, 15, 24, 40, 2, light)
        ln(14, 34, 30, 50, 5, "#7a5a2a")
        ln(22, 42, 12, 52, 5, "#5a3a1a")
        ell(11, 53, 4, 4, "#f2c230")
    elif kind == "staff":
        ln(18, 54, 42, 16, 5, tint)
        ell(45, 13, 8, 8, "#7fb8ff")
        ell(43, 11, 3, 3, "#ffffff")
    elif kind == "shield":
        poly([(12, 12), (52, 12), (50, 36), (32, 56), (14, 36)], tint)
        poly([(18, 17), (46, 17), (44, 35), (32, 49), (20, 35)], light)
        box(29, 17, 35, 47, dark)
    elif kind == "helmet":
        poly([(32 + 20 * math.cos(a / 12 * math.pi), 36 - 22 * math.sin(a / 12 * math.pi)) for a in range(13)], tint)
        box(12, 34, 52, 40, dark)
        box(29, 38, 35, 50, tint)
        ell(26, 24, 5, 4, light)
    elif kind == "armor":
        poly([(16, 14), (26, 10), (32, 16), (38, 10), (48, 14), (54, 26), (46, 30), (46, 54), (18, 54), (18, 30),
              (10, 26)], tint)
        ln(32, 18, 32, 52, 2, dark)
        box(20, 40, 44, 44, dark)
    elif kind == "gloves":
        poly([(20, 54), (20, 26), (24, 14), (30, 14), (30, 24), (34, 12), (40, 12), (40, 24), (46, 18), (50, 22),
              (44, 40), (44, 54)], tint)
        box(20, 46, 44, 54, dark)
    elif kind == "boots":
        poly([(20, 10), (36, 10), (36, 40), (54, 46), (54, 54), (16, 54), (18, 40)], tint)
        box(16, 50, 54, 54, dark)
        box(20, 16, 36, 20, light)
    elif kind == "paw":
        ell(32, 40, 12, 10, tint)
        for x, y in ((18, 24), (27, 16), (37, 16), (46, 24)):
            ell(x, y, 5, 6, tint)
    elif kind == "cape":
        poly([(22, 10), (42, 10), (52, 54), (32, 48), (12, 54)], tint)
        poly([(22, 10), (42, 10), (38, 18), (26, 18)], light)
    elif kind == "necklace":
        c.ring(*P(32, 26), 16 * k, 3 * k, tint)
        poly([(32, 40), (40, 50), (32, 58), (24, 50)], "#ff5fa8")
    elif kind == "ring":
        c.ring(*P(32, 38), 14 * k, 5 * k, tint)
        poly([(32, 10), (40, 18), (32, 26), (24, 18)], "#7fe3ff")
    elif kind == "rune":
        poly([(32, 8), (52, 28), (32, 56), (12, 28)], tint)
        ln(32, 18, 32, 46, 3, light)
        ln(24, 28, 40, 36, 3, light)
    elif kind == "pickaxe":
        ln(20, 54, 40, 18, 5, "#7a5a2a")
        c.polygon([P(14, 20), P(32, 8), P(54, 16), P(50, 20), P(32, 14), P(18, 24)], tint)
    elif kind == "potion":
        box(27, 8, 37, 18, "#d8d8e0")
        ell(32, 38, 16, 16, tint)
        box(26, 16, 38, 26, tint)
        ell(26, 34, 4, 5, light)
    elif kind == "box":
        box(12, 24, 52, 54, tint)
        box(10, 18, 54, 28, light)
        box(29, 18, 35, 54, dark)
        box(28, 32, 36, 40, "#f2c230")
    elif kind == "book":
        box(14, 10, 50, 54, tint)
        box(18, 10, 50, 50, light)
        box(20, 12, 48, 48, tint)
        ell(34, 30, 7, 7, "#f2c230")
    elif kind == "scroll":
        box(16, 14, 48, 50, tint)
        ell(16, 32, 5, 19, dark)
        ell(48, 32, 5, 19, dark)
        for y in (22, 30, 38):
            ln(22, y, 42, y, 2, shade(tint, -0.6))
    elif kind == "ticket":
        poly([(8, 20), (56, 20), (56, 28), (52, 32), (56, 36), (56, 44), (8, 44), (8, 36), (12, 32), (8, 28)], tint)
        ln(40, 22, 40, 42, 2, dark)
        c.star(*P(24, 32), 8 * k, 3.5 * k, 5, light)
    elif kind == "coin":
        ell(32, 32, 22, 22, dark)
        ell(32, 31, 20, 20, tint)
        ell(32, 31, 13, 13, light)
        ell(32, 31, 10, 10, tint)
    elif kind == "star":
        c.star(*P(32, 33), 24 * k, 10 * k, 5, tint)
        c.star(*P(32, 33), 12 * k, 5 * k, 5, light)
    elif kind == "flame":
        poly([(32, 6), (46, 26), (50, 42), (42, 56), (22, 56), (14, 42), (20, 26), (26, 34)], tint)
        poly([(32, 28), (40, 42), (36, 54), (28, 54), (24, 44)], "#ffe04d")
    elif kind == "ore":
        poly([(10, 44), (18, 22), (34, 14), (52, 26), (54, 48), (30, 54)], tint)
        for x, y in ((26, 30), (40, 38), (30, 44)):
            ell(x, y, 4, 3, light)
    elif kind == "log":
        ln(12, 42, 44, 20, 16, tint)
        ell(46, 19, 9, 9, light)
        c.ring(*P(46, 19), 5 * k, 1.5 * k, dark)
    elif kind == "hide":
        poly([(16, 12), (48, 12), (54, 24), (48, 52), (32, 46), (16, 52), (10, 24)], tint)
        ln(22, 24, 42, 24, 2, dark)
    elif kind == "key":
        c.ring(*P(20, 22), 10 * k, 5 * k, tint)
        ln(27, 29, 52, 54, 5, tint)
        ln(42, 44, 48, 38, 4, tint)
        ln(48, 50, 54, 44, 4, tint)
    elif kind == "gem":
        poly([(20, 14), (44, 14), (54, 26), (32, 54), (10, 26)], tint)
        poly([(20, 14), (44, 14), (38, 26), (26, 26)], light)
        poly([(10, 26), (26, 26), (32, 54)], dark)
    elif kind == "orb":
        ell(32, 32, 20, 20, tint)
        ell(26, 25, 7, 6, light)
        c.ring(*P(32, 32), 20 * k, 2 * k, dark)
    elif kind == "cloth":
        poly([(10, 18), (54, 12), (50, 34), (54, 52), (12, 48), (16, 32)], tint)
        ln(16, 26, 50, 22, 2, shade(tint, -0.3))
    elif kind == "pouch":
        ell(32, 40, 18, 16, tint)
        poly([(24, 14), (40, 14), (36, 26), (28, 26)], tint)
        ln(24, 26, 40, 26, 3, dark)


def icon(name, rarity):
    """The item's 64 x 64 icon: its glyph on a tile framed in the rarity colour."""
    kind = kind_of(name)
    c = Canvas(SIZE, SIZE)
    frame = RARITY[rarity] if 0 <= rarity < len(RARITY) else RARITY[0]
    c.rounded(0, 0, SIZE, SIZE, 9, frame)
    c.rounded(3, 3, SIZE - 3, SIZE - 3, 7, "#232733")
    c.vgradient(6, 6, SIZE - 6, SIZE / 2, (255, 255, 255, 18), (255, 255, 255, 0))
    glyph(c, kind, tint_of(name, kind), 6, 6, (SIZE - 12) / 64)
    return c


def worn(name):
    """The gear as worn on the figure: the glyph alone on a clear ground."""
    kind = kind_of(name)
    c = Canvas(SIZE, SIZE)
    glyph(c, kind, tint_of(name, kind))
    return c


def emblem(background, shape, color, size=SIZE):
    """A round-cornered badge with a simple shape, for skills, specs and such."""
    c = Canvas(size, size)
    k = size / 64
    c.rounded(0, 0, size, size, 10 * k, shade(background, -0.35))
    c.rounded(3 * k, 3 * k, size - 3 * k, size - 3 * k, 8 * k, background)
    c.vgradient(3 * k, 3 * k, size - 3 * k, size / 2, (255, 255, 255, 40), (255, 255, 255, 0))
    cx = cy = size / 2
    if shape == "star":
        c.star(cx, cy, 22 * k, 9 * k, 5, color)
    elif shape == "bolt":
        c.polygon([(36 * k, 8 * k), (18 * k, 36 * k), (30 * k, 36 * k), (26 * k, 56 * k), (46 * k, 26 * k),
                   (34 * k, 26 * k)], color)
    elif shape == "diamond":
        c.polygon([(cx, 10 * k), (52 * k, cy), (cx, 54 * k), (12 * k, cy)], color)
    elif shape == "cross":
        c.rect(27 * k, 12 * k, 37 * k, 52 * k, color)
        c.rect(12 * k, 27 * k, 52 * k, 37 * k, color)
    elif shape == "blade":
        c.line(16 * k, 48 * k, 48 * k, 16 * k, 7 * k, color)
        c.line(14 * k, 38 * k, 26 * k, 50 * k, 4 * k, shade(color, -0.4))
    elif shape == "ring":
        c.ring(cx, cy, 16 * k, 6 * k, color)
    elif shape == "shield":
        c.polygon([(14 * k, 14 * k), (50 * k, 14 * k), (48 * k, 36 * k), (32 * k, 54 * k), (16 * k, 36 * k)], color)
    elif shape == "sun":
        for i in range(8):
            a = i * math.pi / 4
            c.line(cx + 12 * k * math.cos(a), cy + 12 * k * math.sin(a), cx + 24 * k * math.cos(a),
                   cy + 24 * k * math.sin(a), 4 * k, color)
        c.circle(cx, cy, 10 * k, color)
    elif shape == "drop":
        c.polygon([(cx, 10 * k), (44 * k, 34 * k), (20 * k, 34 * k)], color)
        c.circle(cx, 38 * k, 13 * k, color)
    elif shape == "check":
        c.line(16 * k, 34 * k, 28 * k, 46 * k, 7 * k, color)
        c.line(28 * k, 46 * k, 50 * k, 18 * k, 7 * k, color)
    elif shape == "flame":
        glyph(c, "flame", color, 8 * k, 8 * k, 48 * k / 64)
    return c


def frame():
    """The rarity frame laid over an item's icon: a white ring the game tints
    in the rarity colour, clear inside so the icon shows through."""
    c = Canvas(SIZE, SIZE)
    c.rounded(0, 0, SIZE, SIZE, 9, "#ffffff")
    c.erase_rounded(4, 4, SIZE - 4, SIZE - 4, 6)
    return c
