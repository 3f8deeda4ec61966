"""Character figures by race and sex with hair and beard layers on the same
canvas (so they stack), and monster figures by the kind their name says."""

from canvas import Canvas, shade

FIGURE_W, FIGURE_H = 96, 144
HEAD = (48, 38)

# Race id -> skin, clothes; 0 human, 1 orc, 2 elf.
RACES = {
    0: ("#f1c9a0", "#3f6fc2"),
    1: ("#7fa85a", "#8a5a32"),
    2: ("#f6e3cf", "#3f9a5a"),
}
HAIR_COLOURS = ["#5a3a1e", "#1e1e26", "#e8c35a", "#b8402a", "#c8ccd6"]


def body(race, sex):
    skin, clothes = RACES.get(race, RACES[0])
    c = Canvas(FIGURE_W, FIGURE_H)
    hx, hy = HEAD
    wide = 22 if sex == 0 else 17
    # Legs, arms, then the tunic over them.
    c.rect(36, 100, 45, 136, shade(clothes, -0.45))
    c.rect(51, 100, 60, 136, shade(clothes, -0.45))
    c.rect(33, 132, 46, 139, "#3a2a1a")
    c.rect(50, 132, 63, 139, "#3a2a1a")
    c.line(hx - wide, 64, hx - wide - 6, 100, 8, skin)
    c.line(hx + wide, 64, hx + wide + 6, 100, 8, skin)
    c.line(hx - wide, 64, hx - wide - 3, 80, 9, clothes)
    c.line(hx + wide, 64, hx + wide + 3, 80, 9, clothes)
    hem = 106 if sex == 0 else 114
    flare = 2 if sex == 0 else 10
    c.polygon([(hx - wide, 60), (hx + wide, 60), (hx + wide - 4 + flare, hem), (hx - wide + 4 - flare, hem)], clothes)
    c.rect(hx - wide + 4 - flare / 2, 92, hx + wide - 4 + flare / 2, 96, shade(clothes, -0.35))
    c.rect(hx - 5, 52, hx + 5, 62, skin)
    # The head: elves have long ears, orcs tusks.
    if race == 2:
        c.polygon([(hx - 14, 36), (hx - 28, 24), (hx - 13, 44)], skin)
        c.polygon([(hx + 14, 36), (hx + 28, 24), (hx + 13, 44)], skin)
    c.ellipse(hx, hy, 16, 18, skin)
    c.ellipse(hx - 6, hy + 1, 2.2, 2.6, "#1e1e26")
    c.ellipse(hx + 6, hy + 1, 2.2, 2.6, "#1e1e26")
    c.line(hx - 4, hy + 10, hx + 4, hy + 10, 1.6, shade(skin, -0.4))
    if race == 1:
        c.polygon([(hx - 7, hy + 9), (hx - 4, hy + 9), (hx - 5.5, hy + 3)], "#f4f0e0")
        c.polygon([(hx + 4, hy + 9), (hx + 7, hy + 9), (hx + 5.5, hy + 3)], "#f4f0e0")
    return c


def hair(style):
    """Hair styles 1 to 5 on the figure's head."""
    c = Canvas(FIGURE_W, FIGURE_H)
    colour = HAIR_COLOURS[(style - 1) % len(HAIR_COLOURS)]
    hx, hy = HEAD
    if style == 1:  # short crop
        c.ellipse(hx, hy - 9, 17, 11, colour)
        c.rect(hx - 17, hy - 9, hx - 12, hy + 2, colour)
        c.rect(hx + 12, hy - 9, hx + 17, hy + 2, colour)
    elif style == 2:  # spikes
        c.ellipse(hx, hy - 8, 17, 10, colour)
        for i in range(6):
            x = hx - 15 + i * 6
            c.polygon([(x - 4, hy - 12), (x + 4, hy - 12), (x + 1, hy - 28)], colour)
    elif style == 3:  # long, to the shoulders
        c.ellipse(hx, hy - 8, 18, 12, colour)
        c.rect(hx - 19, hy - 8, hx - 12, hy + 26, colour)
        c.rect(hx + 12, hy - 8, hx + 19, hy + 26, colour)
    elif style == 4:  # tied back
        c.ellipse(hx, hy - 9, 17, 11, colour)
        c.ellipse(hx + 20, hy - 4, 6, 8, colour)
        c.line(hx + 22, hy + 2, hx + 26, hy + 22, 6, colour)
    else:  # a crest
        c.polygon([(hx - 5, hy - 14), (hx + 5, hy - 14), (hx + 3, hy - 30), (hx - 3, hy - 30)], colour)
        c.ellipse(hx, hy - 14, 6, 5, colour)
    return c


def beard(style):
    """Beards 1 to 3 on the figure's chin."""
    c = Canvas(FIGURE_W, FIGURE_H)
    hx, hy = HEAD
    colour = "#5a3a1e"
    if style == 1:  # goatee
        c.polygon([(hx - 5, hy + 12), (hx + 5, hy + 12), (hx, hy + 24)], colour)
    elif style == 2:  # full
        c.polygon([(hx - 15, hy + 2), (hx - 10, hy + 22), (hx, hy + 28), (hx + 10, hy + 22), (hx + 15, hy + 2),
                   (hx + 8, hy + 12), (hx - 8, hy + 12)], colour)
    else:  # moustache
        c.polygon([(hx - 11, hy + 10), (hx, hy + 6), (hx + 11, hy + 10), (hx, hy + 9)], colour)
    return c


# ---- monsters ---------------------------------------------------------------
MONSTER_SIZE = 96

SHAPES = [
    ("slime", "blob"), ("wolf", "beast"), ("beast", "beast"), ("wraith", "ghost"), ("tree", "tree"),
    ("vein", "rock"), ("rock", "rock"), ("bat", "bat"), ("wing", "wings"), ("head", "head"),
    ("body", "golem"), ("golem", "golem"), ("titan", "golem"), ("guard", "golem"), ("dragon", "dragon"),
    ("demon", "demon"), ("god", "god"),
]
COLOURS = [
    ("flame", "#ff6a2a"), ("frost", "#8fd8ff"), ("steel", "#b8c4d6"), ("stone", "#9a948a"), ("rock", "#8a8478"),
    ("abyss", "#7a4ab8"), ("void", "#5a3a9a"), ("cave", "#8a6a4a"), ("gold", "#f2c230"), ("silver", "#d0d6e0"),
    ("iron", "#8a8f99"), ("sun", "#ffd23a"), ("moon", "#c8d8ff"), ("war", "#d23a3a"), ("sea", "#3a8ad2"),
    ("thunder", "#e8e05a"), ("earth", "#7a9a3a"), ("time", "#3ac2b2"), ("orc", "#6a9a4a"), ("troll", "#5a8a7a"),
    ("goblin", "#8ab04a"), ("slime", "#5ad27a"), ("wolf", "#9a9a9a"), ("tree", "#7a5a32"), ("tower", "#c0a060"),
    ("bat", "#6a5a7a"), ("elder", "#b8863a"), ("knight", "#7a4ab8"),
]


def monster_shape(name):
    for word, shape in SHAPES:
        if word in name:
            return shape
    return "humanoid"


def monster_colour(name):
    for word, colour in COLOURS:
        if word in name:
            return colour
    return "#a0a0a0"


def _eyes(c, x, y, gap, r=3.0, colour="#fff4c0"):
    c.circle(x - gap, y, r, colour)
    c.circle(x + gap, y, r, colour)
    c.circle(x - gap, y, r * 0.45, "#1a1a1a")
    c.circle(x + gap, y, r * 0.45, "#1a1a1a")


def monster(name, boss=False):
    shape = monster_shape(name)
    col = monster_colour(name)
    dark = shade(col, -0.4)
    light = shade(col, 0.35)
    c = Canvas(MONSTER_SIZE, MONSTER_SIZE)
    c.ellipse(48, 88, 30, 5, (0, 0, 0, 70))
    if shape == "blob":
        c.ellipse(48, 62, 30, 26, col)
        c.rect(18, 62, 78, 86, col)
        c.ellipse(48, 86, 30, 3, col)
        c.ellipse(38, 50, 8, 5, light)
        _eyes(c, 48, 62, 10)
    elif shape == "beast":
        c.ellipse(46, 56, 28, 16, col)
        for x in (24, 34, 58, 68):
            c.rect(x - 3, 62, x + 3, 86, dark)
        c.ellipse(74, 44, 13, 11, col)
        c.polygon([(68, 36), (72, 22), (78, 34)], dark)
        c.polygon([(80, 40), (92, 46), (80, 50)], col)
        c.line(20, 52, 6, 40, 5, col)
        _eyes(c, 76, 42, 0, 3)
    elif shape == "ghost":
        c.ellipse(48, 40, 24, 26, (*_rgb(col), 210))
        c.polygon([(24, 40), (72, 40), (72, 84), (62, 74), (54, 86), (44, 74), (34, 86), (24, 76)],
                  (*_rgb(col), 210))
        c.ellipse(40, 40, 5, 7, "#1a1030")
        c.ellipse(56, 40, 5, 7, "#1a1030")
    elif shape == "tree":
        c.rect(38, 46, 58, 88, col)
        c.ellipse(48, 34, 32, 24, "#3a7a3a")
        c.ellipse(34, 28, 14, 12, "#4a9a4a")
        c.ellipse(62, 30, 14, 12, "#4a9a4a")
        c.ellipse(42, 62, 3, 4, "#1a1a1a")
        c.ellipse(54, 62, 3, 4, "#1a1a1a")
    elif shape == "rock":
        c.polygon([(12, 86), (20, 50), (40, 30), (64, 34), (84, 56), (86, 86)], "#7a7468")
        c.polygon([(20, 50), (40, 30), (64, 34), (50, 50)], "#9a948a")
        for x, y in ((36, 62), (58, 56), (48, 74), (70, 72)):
            c.polygon([(x, y - 6), (x + 6, y), (x, y + 6), (x - 6, y)], col)
    elif shape == "bat":
        c.polygon([(48, 46), (8, 28), (16, 46), (6, 60), (30, 56), (48, 66)], dark)
        c.polygon([(48, 46), (88, 28), (80, 46), (90, 60), (66, 56), (48, 66)], dark)
        c.ellipse(48, 54, 12, 14, col)
        c.polygon([(40, 44), (42, 32), (46, 42)], col)
        c.polygon([(56, 44), (54, 32), (50, 42)], col)
        _eyes(c, 48, 50, 5, 2.5, "#ff4040")
    elif shape == "wings":
        c.polygon([(46, 50), (6, 16), (12, 48), (4, 70), (34, 62)], col)
        c.polygon([(50, 50), (90, 16), (84, 48), (92, 70), (62, 62)], col)
        c.line(46, 50, 10, 20, 3, dark)
        c.line(50, 50, 86, 20, 3, dark)
    elif shape == "head":
        c.ellipse(48, 52, 28, 26, col)
        c.polygon([(24, 36), (18, 10), (36, 30)], dark)
        c.polygon([(72, 36), (78, 10), (60, 30)], dark)
        _eyes(c, 48, 48, 11, 4.5, "#fff060")
        c.rect(34, 64, 62, 70, dark)
    elif shape == "golem":
        c.rect(26, 34, 70, 72, col)
        c.rect(36, 14, 60, 36, col)
        c.rect(12, 36, 26, 66, dark)
        c.rect(70, 36, 84, 66, dark)
        c.rect(30, 72, 44, 88, dark)
        c.rect(52, 72, 66, 88, dark)
        c.rect(26, 34, 70, 40, light)
        _eyes(c, 48, 24, 6, 2.5, "#7fe3ff")
    elif shape == "dragon":
        c.polygon([(48, 40), (8, 14), (20, 44), (10, 60)], dark)
        c.polygon([(48, 40), (88, 14), (76, 44), (86, 60)], dark)
        c.ellipse(48, 60, 20, 22, col)
        c.ellipse(48, 30, 12, 12, col)
        c.polygon([(40, 22), (36, 8), (46, 20)], light)
        c.polygon([(56, 22), (60, 8), (50, 20)], light)
        c.line(60, 78, 84, 86, 6, col)
        _eyes(c, 48, 30, 5, 2.5, "#ff4040")
    elif shape == "demon":
        c.polygon([(28, 40), (68, 40), (74, 88), (22, 88)], col)
        c.ellipse(48, 30, 14, 15, col)
        c.polygon([(36, 22), (24, 4), (42, 18)], "#2a1a1a")
        c.polygon([(60, 22), (72, 4), (54, 18)], "#2a1a1a")
        c.line(28, 44, 12, 70, 8, col)
        c.line(68, 44, 84, 70, 8, col)
        _eyes(c, 48, 30, 6, 3, "#ffe04d")
    elif shape == "god":
        c.circle(48, 26, 20, (*_rgb(col), 90))
        c.ring(48, 26, 19, 2.5, col)
        c.polygon([(34, 44), (62, 44), (72, 88), (24, 88)], "#f4f0e8")
        c.polygon([(40, 44), (56, 44), (60, 88), (36, 88)], col)
        c.ellipse(48, 30, 10, 11, "#f6dcc0")
        c.line(34, 48, 20, 66, 6, "#f6dcc0")
        c.line(62, 48, 76, 66, 6, "#f6dcc0")
        _eyes(c, 48, 30, 4, 1.8, "#fffbe0")
    else:  # humanoid: goblins, orcs, knights
        big = 1.15 if ("troll" in name or "lord" in name or "king" in name) else 1.0
        c.rect(48 - 16 * big, 40, 48 + 16 * big, 72, dark)
        c.rect(48 - 14 * big, 70, 48 - 4, 88, shade(col, -0.55))
        c.rect(52, 70, 48 + 14 * big, 88, shade(col, -0.55))
        c.line(48 - 16 * big, 44, 48 - 24 * big, 70, 8, col)
        c.line(48 + 16 * big, 44, 48 + 24 * big, 70, 8, col)
        c.ellipse(48, 28, 14 * big, 14 * big, col)
        if "goblin" in name:
            c.polygon([(36, 26), (18, 18), (36, 32)], col)
            c.polygon([(60, 26), (78, 18), (60, 32)], col)
        if "shaman" in name:
            c.line(78, 30, 74, 84, 3, "#7a5a2a")
            c.circle(78, 28, 5, "#7fe3ff")
        elif "knight" in name or "soldier" in name or "warrior" in name or "captain" in name:
            c.line(76, 36, 76, 80, 4, "#c8ced8")
        _eyes(c, 48, 27, 5, 2.5, "#fff060")
        if "king" in name or "lord" in name:
            c.polygon([(36, 16), (40, 6), (44, 14), (48, 4), (52, 14), (56, 6), (60, 16)], "#f2c230")
    if boss:
        c.ring(48, 50, 44, 2, (255, 215, 80, 150))
    return c


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))
