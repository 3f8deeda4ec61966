"""A small RGBA canvas: filled shapes with alpha, drawn at twice the size and
averaged down for smooth edges, written as PNG with zlib. Standard library only."""

import math
import struct
import zlib

SUPERSAMPLE = 2


def rgba(hex_or_tuple, alpha=255):
    if isinstance(hex_or_tuple, tuple):
        return hex_or_tuple if len(hex_or_tuple) == 4 else (*hex_or_tuple, alpha)
    h = hex_or_tuple.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def mix(a, b, t):
    a = rgba(a)
    b = rgba(b)
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


def shade(c, by):
    """Lighter (by > 0) or darker (by < 0), alpha kept."""
    c = rgba(c)
    target = (255, 255, 255) if by > 0 else (0, 0, 0)
    t = abs(by)
    return tuple(round(c[i] + (target[i] - c[i]) * t) for i in range(3)) + (c[3],)


class Canvas:
    """Coordinates are in output pixels (floats allowed); drawing happens at
    SUPERSAMPLE times that and is averaged down by `png`."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.w = width * SUPERSAMPLE
        self.h = height * SUPERSAMPLE
        self.px = bytearray(bytes(rgba(background)) * (self.w * self.h))
        self._erasing = False

    # -- spans -------------------------------------------------------------
    def _span(self, y, x0, x1, c):
        if y < 0 or y >= self.h:
            return
        x0 = max(0, x0)
        x1 = min(self.w, x1)
        if x0 >= x1:
            return
        i0 = (y * self.w + x0) * 4
        i1 = (y * self.w + x1) * 4
        if self._erasing:
            self.px[i0:i1] = bytes(4 * (x1 - x0))
            return
        if c[3] == 255:
            self.px[i0:i1] = bytes(c) * (x1 - x0)
            return
        a = c[3] / 255.0
        px = self.px
        for i in range(i0, i1, 4):
            da = px[i + 3] / 255.0
            oa = a + da * (1 - a)
            if oa <= 0:
                continue
            for k in range(3):
                px[i + k] = round((c[k] * a + px[i + k] * da * (1 - a)) / oa)
            px[i + 3] = round(oa * 255)

    # -- shapes ------------------------------------------------------------
    def rect(self, x0, y0, x1, y1, color):
        s = SUPERSAMPLE
        c = rgba(color)
        for y in range(round(y0 * s), round(y1 * s)):
            self._span(y, round(x0 * s), round(x1 * s), c)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        s = SUPERSAMPLE
        ya, yb = round(y0 * s), round(y1 * s)
        for y in range(ya, yb):
            t = (y - ya) / max(1, yb - ya - 1)
            self._span(y, round(x0 * s), round(x1 * s), mix(top, bottom, t))

    def ellipse(self, cx, cy, rx, ry, color):
        s = SUPERSAMPLE
        c = rgba(color)
        cx, cy, rx, ry = cx * s, cy * s, rx * s, ry * s
        if rx <= 0 or ry <= 0:
            return
        for y in range(math.floor(cy - ry), math.ceil(cy + ry) + 1):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            dx = rx * math.sqrt(1 - dy * dy)
            self._span(y, round(cx - dx), round(cx + dx), c)

    def circle(self, cx, cy, r, color):
        self.ellipse(cx, cy, r, r, color)

    def polygon(self, points, color):
        """Even-odd scanline fill."""
        s = SUPERSAMPLE
        c = rgba(color)
        pts = [(x * s, y * s) for x, y in points]
        ys = [p[1] for p in pts]
        n = len(pts)
        for y in range(max(0, math.floor(min(ys))), min(self.h, math.ceil(max(ys)) + 1)):
            sy = y + 0.5
            xs = []
            for i in range(n):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % n]
                if (ya <= sy < yb) or (yb <= sy < ya):
                    xs.append(xa + (sy - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for k in range(0, len(xs) - 1, 2):
                self._span(y, round(xs[k]), round(xs[k + 1]), c)

    def line(self, x0, y0, x1, y1, width, color, caps=True):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], color)
        if caps:
            self.circle(x0, y0, width / 2, color)
            self.circle(x1, y1, width / 2, color)

    def rounded(self, x0, y0, x1, y1, r, color):
        r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
        self.rect(x0 + r, y0, x1 - r, y1, color)
        self.rect(x0, y0 + r, x0 + r, y1 - r, color)
        self.rect(x1 - r, y0 + r, x1, y1 - r, color)
        for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
            self._quarter(cx, cy, r, color, cx < (x0 + x1) / 2, cy < (y0 + y1) / 2)

    def erase_rounded(self, x0, y0, x1, y1, r):
        """Makes a rounded rect fully clear again (a hole in what is drawn)."""
        self._erasing = True
        self.rounded(x0, y0, x1, y1, r, (0, 0, 0, 255))
        self._erasing = False

    def _quarter(self, cx, cy, r, color, left, top):
        s = SUPERSAMPLE
        c = rgba(color)
        ccx, ccy, rr = cx * s, cy * s, r * s
        ya, yb = (round(ccy - rr), round(ccy)) if top else (round(ccy), round(ccy + rr))
        for y in range(ya, yb):
            dy = (y + 0.5 - ccy) / rr if rr else 1
            if abs(dy) > 1:
                continue
            dx = rr * math.sqrt(1 - dy * dy)
            if left:
                self._span(y, round(ccx - dx), round(ccx), c)
            else:
                self._span(y, round(ccx), round(ccx + dx), c)

    def star(self, cx, cy, outer, inner, points, color, turn=-math.pi / 2):
        pts = []
        for i in range(points * 2):
            r = outer if i % 2 == 0 else inner
            a = turn + i * math.pi / points
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts, color)

    def ring(self, cx, cy, r, width, color, steps=48):
        for i in range(steps):
            a0 = 2 * math.pi * i / steps
            a1 = 2 * math.pi * (i + 1) / steps
            self.line(cx + r * math.cos(a0), cy + r * math.sin(a0), cx + r * math.cos(a1), cy + r * math.sin(a1),
                      width, color, caps=False)

    # -- output ------------------------------------------------------------
    def png(self):
        s = SUPERSAMPLE
        rows = []
        w4 = self.w * 4
        px = self.px
        for y in range(self.height):
            row = bytearray([0])
            base = y * s * w4
            for x in range(self.width):
                acc = [0, 0, 0, 0]
                for sy in range(s):
                    for sx in range(s):
                        i = base + sy * w4 + (x * s + sx) * 4
                        a = px[i + 3]
                        acc[0] += px[i] * a
                        acc[1] += px[i + 1] * a
                        acc[2] += px[i + 2] * a
                        acc[3] += a
                if acc[3]:
                    row += bytes((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], acc[3] // (s * s)))
                else:
                    row += b"\0\0\0\0"
            rows.append(bytes(row))
        raw = b"".join(rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))
