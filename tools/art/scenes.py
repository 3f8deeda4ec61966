"""Map backgrounds by map type and the start screen's logos."""

import random

from canvas import Canvas, shade

MAP_W, MAP_H = 240, 160

# Map type -> sky top, sky bottom, ground, what stands on it.
MAP_TYPES = {
    0: ("#7ab8f0", "#cfe6f8", "#7aa84a", "town"),
    1: ("#6ab0f0", "#d8ecf8", "#6aa83a", "field"),
    2: ("#6ab0f0", "#d8ecf8", "#5a983a", "field"),
    3: ("#8ac0e0", "#dcecf0", "#5a8a32", "forest"),
    4: ("#1a1420", "#3a2e38", "#4a3e36", "cave"),
    5: ("#3a2a5a", "#8a6aa8", "#6a5a4a", "altar"),
    6: ("#2a1a4a", "#6a4a9a", "#4a3a5a", "altar"),
    7: ("#3a0a0a", "#a83a1a", "#3a2a2a", "volcano"),
    8: ("#2a3a6a", "#8aa0d0", "#6a6a7a", "tower"),
    9: ("#c08a4a", "#f0d8a0", "#8a7a3a", "field"),
    10: ("#6ab0f0", "#d8ecf8", "#6aa83a", "field"),
    11: ("#d0a070", "#f0e0c0", "#c0a070", "arena"),
    12: ("#1a2a3a", "#4a6a8a", "#3a4a4a", "volcano"),
    13: ("#f0c0e0", "#fff4e0", "#e0e0f0", "clouds"),
}


def map_background(map_type):
    top, bottom, ground, kind = MAP_TYPES.get(map_type, MAP_TYPES[1])
    rng = random.Random(map_type)
    c = Canvas(MAP_W, MAP_H)
    horizon = 104
    c.vgradient(0, 0, MAP_W, horizon, top, bottom)
    if kind in ("field", "town", "forest"):
        for i in range(3):
            x = rng.uniform(10, MAP_W - 10)
            c.ellipse(x, rng.uniform(18, 44), rng.uniform(16, 26), 7, (255, 255, 255, 200))
        c.ellipse(60, horizon + 6, 90, 26, shade(ground, 0.15))
        c.ellipse(190, horizon + 8, 80, 22, shade(ground, 0.1))
    if kind == "clouds":
        for i in range(9):
            c.ellipse(rng.uniform(0, MAP_W), rng.uniform(30, 150), rng.uniform(20, 40), rng.uniform(8, 14),
                      (255, 255, 255, 230))
        c.circle(190, 40, 18, "#fff0a0")
        return c
    c.vgradient(0, horizon, MAP_W, MAP_H, ground, shade(ground, -0.35))
    if kind == "town":
        for x in (30, 90, 160):
            c.rect(x, horizon - 26, x + 40, horizon + 4, "#e8d8b8")
            c.polygon([(x - 4, horizon - 26), (x + 20, horizon - 44), (x + 44, horizon - 26)], "#b84a3a")
            c.rect(x + 16, horizon - 12, x + 24, horizon + 4, "#6a4a2a")
    elif kind == "forest":
        for i in range(9):
            x = i * 28 + rng.uniform(-4, 4)
            c.rect(x + 8, horizon - 14, x + 13, horizon + 6, "#5a3a1e")
            c.polygon([(x - 4, horizon - 8), (x + 10, horizon - 48), (x + 25, horizon - 8)], "#2a6a32")
    elif kind == "cave":
        c.polygon([(0, 0), (MAP_W, 0), (MAP_W, 30), (200, 46), (150, 22), (100, 50), (50, 24), (0, 40)], "#120e16")
        for i in range(7):
            x = rng.uniform(0, MAP_W)
            c.polygon([(x - 6, 0), (x + 6, 0), (x, rng.uniform(20, 50))], "#2a2228")
        c.circle(40, horizon - 10, 4, (255, 180, 80, 200))
        c.circle(200, horizon - 14, 4, (255, 180, 80, 200))
    elif kind == "altar":
        c.rect(90, horizon - 24, 150, horizon + 4, "#a89ab8")
        c.rect(80, horizon - 30, 160, horizon - 24, "#c8bad8")
        c.circle(120, horizon - 48, 12, (200, 160, 255, 160))
        for x in (40, 200):
            c.rect(x - 6, horizon - 60, x + 6, horizon + 4, "#8a7a9a")
    elif kind == "volcano":
        c.polygon([(40, horizon), (110, 30), (130, 30), (210, horizon)], "#2a1a1a")
        c.polygon([(110, 30), (130, 30), (124, 60), (116, 60)], "#ff6a1a")
        c.ellipse(120, 24, 20, 8, (255, 120, 40, 150))
    elif kind == "tower":
        c.rect(96, 10, 144, horizon + 4, "#8a8aa0")
        for y in range(20, horizon, 18):
            c.rect(112, y, 128, y + 10, "#3a3a5a")
        c.polygon([(90, 14), (120, -10), (150, 14)], "#5a5a80")
    elif kind == "arena":
        c.ellipse(120, horizon + 26, 110, 28, "#d8b888")
        c.rect(0, horizon - 40, MAP_W, horizon - 4, "#a88058")
        for x in range(0, MAP_W, 20):
            c.rect(x + 4, horizon - 36, x + 12, horizon - 8, "#6a4a30")
    for i in range(18):
        x = rng.uniform(0, MAP_W)
        y = rng.uniform(horizon + 8, MAP_H - 4)
        c.rect(x, y, x + 2, y + 3, shade(ground, 0.25))
    return c


LOGO_W, LOGO_H = 320, 160
LOGO_SCHEMES = {
    1: ("#1e2a4a", "#3f6fc2", "#f2c230"),
    2: ("#2a1a1a", "#b8402a", "#f4e0a0"),
    3: ("#1a2a22", "#3f9a5a", "#d8f0ff"),
}


def logo(number):
    """An emblem: crossed swords over a shield, in one of three colour schemes."""
    back, shield, metal = LOGO_SCHEMES.get(number, LOGO_SCHEMES[1])
    c = Canvas(LOGO_W, LOGO_H)
    c.rounded(0, 0, LOGO_W, LOGO_H, 24, back)
    c.rounded(6, 6, LOGO_W - 6, LOGO_H - 6, 20, shade(back, 0.12))
    for x in range(20, LOGO_W - 20, 24):
        c.circle(x, 20, 2, (255, 255, 255, 40))
        c.circle(x + 12, LOGO_H - 20, 2, (255, 255, 255, 40))
    cx, cy = LOGO_W / 2, LOGO_H / 2 + 4
    c.line(cx - 70, cy + 50, cx + 60, cy - 56, 12, metal)
    c.line(cx + 70, cy + 50, cx - 60, cy - 56, 12, metal)
    c.line(cx - 80, cy + 30, cx - 48, cy + 62, 8, shade(metal, -0.4))
    c.line(cx + 80, cy + 30, cx + 48, cy + 62, 8, shade(metal, -0.4))
    c.polygon([(cx - 44, cy - 48), (cx + 44, cy - 48), (cx + 40, cy + 6), (cx, cy + 52), (cx - 40, cy + 6)],
              shade(shield, -0.35))
    c.polygon([(cx - 36, cy - 40), (cx + 36, cy - 40), (cx + 32, cy + 4), (cx, cy + 42), (cx - 32, cy + 4)], shield)
    c.star(cx, cy - 6, 22, 9, 5, metal)
    return c
