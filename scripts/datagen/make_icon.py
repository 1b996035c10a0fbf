#!/usr/bin/env python3
"""Writes the program's desktop icon, data/desktop/orbisal.svg: a night-blue
orb with a crescent moon, three stars and a golden orbit, the same motif as
the night picture of the notification-area icon. The build draws the PNG
sizes of the icon theme from this file (tools/datagen/IconGenerator.cpp).

    python3 scripts/datagen/make_icon.py

Only plain SVG 1.1 shapes, so every renderer draws it alike: circles, paths
of lines and arcs, and gradients. All lengths are in the 256-unit square of
the view box.
"""
from __future__ import annotations

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.abspath(os.path.join(HERE, "..", "..", "data", "desktop", "orbisal.svg"))

SIZE = 256
CENTRE = (128.0, 128.0)
ORB_RADIUS = 100.0
# The orbit: an ellipse around the orb, tipped up to the right.
ORBIT_RX, ORBIT_RY, ORBIT_TILT = 124.0, 34.0, -24.0
ORBIT_WIDTH = 13.0
# The moon and the disc that hides part of it.
MOON = (112.0, 112.0, 58.0)
SHADOW = (140.0, 92.0, 52.0)
STARS = [(174.0, 70.0, 11.0), (200.0, 104.0, 7.0), (142.0, 192.0, 6.5)]


def f(v: float) -> str:
    return f"{v:.2f}".rstrip("0").rstrip(".")


def crescent(moon: tuple[float, float, float], shadow: tuple[float, float, float]) -> str:
    """The part of the moon's disc outside the shadow's disc, as one path: the
    moon's outer arc between the two circles' crossings, back along the
    shadow's arc."""
    (x1, y1, r1), (x2, y2, r2) = moon, shadow
    d = math.hypot(x2 - x1, y2 - y1)
    assert abs(r1 - r2) < d < r1 + r2, "the two discs must cross"
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)  # from the moon's centre along the line of centres
    h = math.sqrt(r1 * r1 - a * a)
    ux, uy = (x2 - x1) / d, (y2 - y1) / d
    mx, my = x1 + a * ux, y1 + a * uy
    p = (mx + h * uy, my - h * ux)
    q = (mx - h * uy, my + h * ux)
    # Moon arc from p to q the long way round (away from the shadow), then the
    # shadow's arc back from q to p on the side inside the moon.
    return (f"M {f(p[0])} {f(p[1])} "
            f"A {f(r1)} {f(r1)} 0 1 0 {f(q[0])} {f(q[1])} "
            f"A {f(r2)} {f(r2)} 0 0 1 {f(p[0])} {f(p[1])} Z")


def star(x: float, y: float, r: float) -> str:
    """A four-pointed twinkle: long points on the axes, a narrow waist."""
    waist = r * 0.28
    points = []
    for k in range(8):
        angle = math.pi / 4 * k - math.pi / 2
        radius = r if k % 2 == 0 else waist
        points.append((x + radius * math.cos(angle), y + radius * math.sin(angle)))
    return "M " + " L ".join(f"{f(px)} {f(py)}" for px, py in points) + " Z"


def orbit_half(front: bool) -> str:
    """Half of the orbit ellipse: the front half passes below the orb's
    centre, the back half above it (hidden behind the orb where they cross)."""
    cx, cy = CENTRE
    t = math.radians(ORBIT_TILT)
    left = (cx - ORBIT_RX * math.cos(t), cy - ORBIT_RX * math.sin(t))
    right = (cx + ORBIT_RX * math.cos(t), cy + ORBIT_RX * math.sin(t))
    # Clockwise on the screen (sweep 1): from the right end down round the
    # bottom for the front, from the left end up over the top for the back.
    start, end = (right, left) if front else (left, right)
    return (f"M {f(start[0])} {f(start[1])} "
            f"A {f(ORBIT_RX)} {f(ORBIT_RY)} {f(ORBIT_TILT)} 0 1 {f(end[0])} {f(end[1])}")


def svg() -> str:
    cx, cy = CENTRE
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">',
        "  <title>Orbisal</title>",
        "  <!-- Written by scripts/datagen/make_icon.py; edit the script, not this file. -->",
        "  <defs>",
        f'    <radialGradient id="orb" cx="{f(cx - 34)}" cy="{f(cy - 38)}" r="{f(ORB_RADIUS * 1.45)}"'
        ' gradientUnits="userSpaceOnUse">',
        '      <stop offset="0" stop-color="#4a64d0"/>',
        '      <stop offset="0.55" stop-color="#1c2a84"/>',
        '      <stop offset="1" stop-color="#0b1240"/>',
        "    </radialGradient>",
        f'    <linearGradient id="moon" x1="{f(MOON[0] - MOON[2])}" y1="{f(MOON[1] - MOON[2])}"'
        f' x2="{f(MOON[0] + MOON[2])}" y2="{f(MOON[1] + MOON[2])}" gradientUnits="userSpaceOnUse">',
        '      <stop offset="0" stop-color="#fffbe0"/>',
        '      <stop offset="1" stop-color="#f2d878"/>',
        "    </linearGradient>",
        "  </defs>",
        f'  <path d="{orbit_half(front=False)}" fill="none" stroke="#b8891c" stroke-width="{f(ORBIT_WIDTH)}"'
        ' stroke-linecap="round"/>',
        f'  <circle cx="{f(cx)}" cy="{f(cy)}" r="{f(ORB_RADIUS)}" fill="url(#orb)" stroke="#070c2c"'
        ' stroke-width="4"/>',
        f'  <path d="{crescent(MOON, SHADOW)}" fill="url(#moon)"/>',
    ]
    for x, y, r in STARS:
        lines.append(f'  <path d="{star(x, y, r)}" fill="#ffffff"/>')
    lines += [
        f'  <path d="{orbit_half(front=True)}" fill="none" stroke="#ffd24a" stroke-width="{f(ORBIT_WIDTH)}"'
        ' stroke-linecap="round"/>',
        "</svg>",
        "",
    ]
    return "\n".join(lines)


def main() -> None:
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8", newline="\n") as out:
        out.write(svg())
    print(f"wrote {os.path.relpath(OUT)}")


if __name__ == "__main__":
    main()
