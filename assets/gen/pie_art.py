#!/usr/bin/env python3
"""Writes the pie shop's two cook atlases: assets/atlases/cook11.json (the dough bowl and the
rolled dough, the fillings in the pot, bowl, pan and blender, the steamed pumpkin, the meat
press, the top crust cut on the board, the pies in the oven, the sieve's sugar) and
cook12.json (the pie tin with its crust and fillings, lattice and tops, the finished pies
with their sugar, star, cheese and parsley, the knife, and the slice on its dish)."""
import math
import random

from artkit import (Atlas, alpha, bowl_back, bowl_front, brush, chunk, darker, dots, dough_disc, fit, fork,
                    fruit_half, guide_line, highlight, knife, lay, lighter, leaf, line, liquid, machine, meat, mound, move,
                    path, pieces, plate, poly, round_fruit, shade, shaded, slice_disc, sprinkle, button, walnut_kernel)

A = Atlas("cook11")
B = Atlas("cook12")

FILLING = ["#e8b850", "#6a3a20", "cherry", "#f8e060", "pumpkin", "#8a5432"]     # by menu
CRUST, BAKED = "crust", "baked"

# ---- L_1: the dough bowl; L_2: rolling ---------------------------------------------------
# The bowl's contents turn while they are stirred, so each of their pictures is a square whose
# drawing keeps inside the circle it frames: turned any way about the contents' middle it stays
# in the bowl, under the front or within the opening. Only the disc's top shows above the front.
def in_disc(r, layers):
    """The layers, checked to lie inside the circle of radius r round the middle of a 2r frame."""
    def inside(px, py, pad=0.0):
        return math.hypot(px - r, py - r) + pad <= r + 0.5
    for l in layers:
        shape = l["shape"]
        if shape == "line":
            ok = inside(*l["from"], l["width"] / 2) and inside(*l["to"], l["width"] / 2)
        elif shape == "polygon":
            ok = all(inside(px, py) for px, py in l["points"])
        else:
            x, y, w, h = l["box"]
            if shape == "circle":
                x, y, w, h = x + (w - min(w, h)) / 2, y + (h - min(w, h)) / 2, min(w, h), min(w, h)
            ok = all(inside(x + w / 2 + w / 2 * math.cos(a / 24 * 6.283), y + h / 2 + h / 2 * math.sin(a / 24 * 6.283))
                     for a in range(24)) if shape in ("ellipse", "circle") else all(
                inside(px, py) for px in (x, x + w) for py in (y, y + h))
        assert ok, l
    return layers


def keep_in_disc(r, groups):
    """Of the scattered bits (each a list of layers), those that lie whole inside the circle."""
    out = []
    for g in groups:
        try:
            out += in_disc(r, g)
        except AssertionError:
            pass
    return out


def stirred(r, c, bits=()):
    """A full bowl of a batter: a disc with a lighter swirl and the bits stirred through it."""
    out = shaded("circle", [2, 2, 2 * r - 4, 2 * r - 4], c)
    for k in range(3):
        a0 = k * 2.094
        pts = [(r + (18 + 16 * t) * math.cos(a0 + 1.6 * t), r + (18 + 16 * t) * math.sin(a0 + 1.6 * t)) for t in range(4)]
        out += [line(pts[i], pts[i + 1], alpha(lighter(c, 0.45), 0.8), 6) for i in range(3)]
    return in_disc(r, out + keep_in_disc(r, bits))


R = 86  # the contents that fill the bowl; the ones laid off the middle are smaller

# The board shells two walnuts, each into one kernel of two lobes; those two kernels are the
# walnuts of every later step: on the plate, in the bowl and its batter, in the tin, on the pie.
WALNUTS = 2


def kernel(cx, cy, w):
    """A shelled walnut as the board leaves it (its 80 x 64 kernel), w wide round (cx, cy)."""
    return walnut_kernel([cx - w / 2, cy - w * 0.4, w, w * 0.8])


def kernels(places, w):
    assert len(places) == WALNUTS, places
    return sum((kernel(x, y, w) for x, y in places), [])


def tapped_cherry(cx, cy, d):
    """A cherry as the board's tap leaves it (round, its stem's socket on top), d wide."""
    x, y, h = cx - d / 2, cy - d * 0.46, d * 0.93
    return (round_fruit([x, y, d, h], "cherry")
            + [lay("ellipse", [x + d * 0.43, y + h * 0.05, d * 0.19, h * 0.1], darker("cherry", 0.5)),
               lay("ellipse", [x + d * 0.48, y + h * 0.06, d * 0.1, h * 0.05], "#f0c8a0")])


# The board taps two cherries free of their stems: the plate, the pot and the tin hold those two.
CHERRIES = 2


def cherries(places, d):
    assert len(places) == CHERRIES, places
    return sum((tapped_cherry(x, y, d) for x, y in places), [])


def kernels_on(box):
    """The two kernels where the tin's filling holds them, on an open filling's oval."""
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    return kernels([(cx - 0.23 * w, cy - 0.06 * h), (cx + 0.2 * w, cy + 0.1 * h)], 0.26 * w)


A.add("bowlWheat0000", (2 * R, 2 * R), in_disc(R, shaded("circle", [4, 4, 2 * R - 8, 2 * R - 8], "flour")
                                               + [lay("ellipse", [34, 10, 104, 54], lighter("flour", 0.6), darker("flour", 0.9), 2)]
                                               + keep_in_disc(R, [[d] for d in dots([20, 14, 132, 60], "#e0d8c8", 14, 5, 1)])))
A.add("bowlWheatMix0000", (2 * R, 2 * R), stirred(R, "dough", [[d] for d in dots([16, 16, 140, 140], "#fff8e8", 16, 12, 1)]))
# The heaps, the butter and the egg lie off the middle, so each one laid shows an edge of its own,
# and all of them in the hollow of the stirring arrow that shows at (240,520), above the bowl's
# front (from y 527): in L_11 the contents' middle is (240,545), a 172 px layer's corner
# (154,459) on the stage.
A.add("bowlSugar0000", (2 * R, 2 * R), in_disc(R, mound([98, 25, 36, 28], "sugar") + sprinkle([103, 40, 26, 10], "#c8d4e4", 6, 4, 3)))
A.add("bowlSalt0000", (84, 84), in_disc(42, mound([20, 26, 44, 26], "#f4f6f8") + sprinkle([26, 38, 32, 12], "#a8b4c0", 6, 4, 2)))
# Laid at (45,-10) in L_11 (32,-8 in L_1), its frame as large as turns about the contents' middle
# allow: the pat lies in the frame's top left corner, between the heaps.
A.add("bowlButter0000", (90, 90), shaded("roundrect", [2, 2, 19, 12], "butter", radius=3)
      + [lay("roundrect", [3, 3, 17, 4], lighter("butter", 0.5), None, radius=2)])
for n in range(2):
    # Laid at (15,20): the egg lies up and left of its place, just above the bowl's front.
    A.add("bowlEgg%d0000" % n, (124, 124), in_disc(62, [lay("ellipse", [29, 8, 36, 16], alpha("eggWhite", 0.95), "#d8d0b8", 2),
                                                        lay("ellipse", [39, 10, 16, 11], "yolk", darker("yolk"), 2), highlight([43, 12, 5, 4], "yolk")]))
# The lump and the rolled sheet; the sheet is also the top crust cut on the board (L_7).
A.clip("woodDough", (300, 244), [dough_disc([70, 52, 160, 140]), dough_disc([4, 4, 292, 236], "doughRolled", rolled=True)])

# ---- L_12: the steamed pumpkin ------------------------------------------------------------
# The pumpkin the board peeled (L_4) goes into the steamer whole and comes out to be scored on
# the board (L_13): the same orange disc with its pale rings, as the board draws it, before and
# after. Steamed, its flesh is a little deeper and wet with a glossy sheen.
PEELED = "#f8a838"
STEAMED = "#f49a30"


def peeled_pumpkin(box, flesh=PEELED, ring="#f8c060", steamed=False):
    """The peeled pumpkin seen from above, drawn in the 260 x 200 box the board uses, fitted."""
    art = shaded("ellipse", [4, 10, 252, 186], flesh) + [lay("ellipse", [30, 30, 200, 146], "none", ring, 3),
                                                          lay("ellipse", [80, 60, 100, 80], "none", ring, 3)]
    if steamed:
        art += [lay("ellipse", [150, 120, 70, 30], alpha(lighter(flesh, 0.8), 0.6)),
                lay("ellipse", [60, 140, 40, 16], alpha(lighter(flesh, 0.8), 0.5))]
    return fit(art, [0, 0, 260, 200], box)


# Drawn at the steamer's scale: at the board's it would lie over the basket's front and the range.
A.add("steamPumpkin0000", (240, 100), peeled_pumpkin([0, 2, 240, 96], STEAMED, "#f8b450", steamed=True))
A.clip("steamMat0", (150, 110), [plate([0, 40, 150, 70]) + peeled_pumpkin([17, 4, 116, 90]),
                                 plate([0, 40, 150, 70]) + peeled_pumpkin([17, 4, 116, 90], STEAMED, "#f8b450", steamed=True)])

# ---- L_14: the hand-cranked blender -------------------------------------------------------
# A round glass jar with a short neck on the motor base; its hinged lid, with the crank on top,
# sits on the neck's rim. The jar is as wide as the board's pumpkin, so the board's pieces go in
# at the board's size. Every picture is drawn in stage units and moved into its own frame.
NECK = (180, 304, 395)        # the neck's left and right, its rim
BELLY = (240, 497, 138, 103)  # the round jar's middle and outer half-width, half-height
GLASS_W = 3


def at(layers, frame_left, frame_top):
    """Layers drawn in stage units, moved into a frame whose top left lies at that place."""
    return move(layers, -frame_left, -frame_top)


def belly_box(inset=0):
    cx, cy, rx, ry = BELLY
    return [cx - rx + inset, cy - ry + inset, 2 * (rx - inset), 2 * (ry - inset)]


def in_jar(px, py, pad=0.0):
    """Whether a stage point lies inside the jar's glass, pad px clear of it."""
    cx, cy, rx, ry = BELLY
    rx, ry = rx - GLASS_W - pad, ry - GLASS_W - pad
    return ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1


def jar_outline():
    """The jar's glass as one outline: up the neck's left wall, round the body, up the right."""
    l, r, rim = NECK
    cx, cy, rx, ry = BELLY
    t0 = -math.acos((l - cx) / rx)                # where the body meets the neck's left wall
    t1 = -math.acos((r - cx) / rx) - 2 * math.pi  # and its right, round the bottom
    body = [(cx + rx * math.cos(t), cy + ry * math.sin(t)) for t in (t0 + (t1 - t0) * k / 72 for k in range(73))]
    return [(l, rim)] + body + [(r, rim)]


def jar_glass(a):
    """The jar's glass at opacity a."""
    return [poly(jar_outline(), alpha("glass", a), darker("glass", 0.6), GLASS_W)]


BASE = "#4a78c8"
A.add("blender0000", (260, 160), at([lay("roundrect", [162, 588, 156, 18], "#404850", "#202830", 2, radius=6)]
                                    + shaded("roundrect", [122, 600, 236, 42], BASE, 3, radius=16)
                                    + [lay("roundrect", [152, 608, 136, 24], darker(BASE, 0.7), darker(BASE, 0.45), 2, radius=8),
                                       lay("circle", [304, 609, 22, 22], "#f0f0f0", "#808890", 2),
                                       lay("roundrect", [140, 640, 34, 10], "#404040", None, radius=4),
                                       lay("roundrect", [306, 640, 34, 10], "#404040", None, radius=4)], 110, 495))
A.clip("blenderBlade", (170, 70), [at([line((240, 556), (240, 592), "#505860", 6),
                                       line((240 - 48 * c, 553 - 6 * s), (240 + 48 * c, 553 + 6 * s), "steel", 8),
                                       line((240 - 48 * c, 553 - 6 * s), (240 + 48 * c, 553 + 6 * s), darker("steel"), 2),
                                       lay("circle", [232, 545, 16, 16], "#303030", None)], 155, 525)
                                   for c, s in ((1, 0), (0.7, 0.7), (0.1, 1), (-0.6, 0.8))])
# The back, with the opening seen at the neck's rim; the front, with its marks and the handle.
A.add("blenderCB0000", (280, 430), at(jar_glass(0.55)
                                      + [lay("ellipse", [NECK[0], NECK[2] - 6, NECK[1] - NECK[0], 12], alpha(darker("glass", 0.8), 0.9),
                                             darker("glass", 0.6), 2)], 100, 172))
HANDLE = [(370, 440), (404, 440), (404, 550), (370, 550)]
A.add("blenderCF0000", (330, 344), at(jar_glass(0.2)
                                      + [line((112 + 4 * k, 450 + 30 * k), (128 + 4 * k, 450 + 30 * k), alpha(darker("glass", 0.6), 0.8), 3)
                                         for k in range(4)]
                                      + path(HANDLE, darker("glass", 0.6), 12) + path(HANDLE, alpha("glass", 0.9), 6), 75, 258))
A.add("blenderGloss0000", (160, 140), at([line((158, 470), (154, 560), "#ffffff90", 8), line((300, 462), (306, 500), "#ffffff60", 5)], 150, 450))
# The lid, its top left at the hinge container's origin (stage (180,345)); the hinge is its
# lower left corner, on the neck's left rim.
LID = "#404850"
A.add("blenderPart0000", (124, 50), at(shaded("roundrect", [180, 374, 124, 21], LID, 2, radius=7)
                                       + [lay("roundrect", [222, 362, 40, 14], LID, darker(LID), 2, radius=4),
                                          lay("circle", [180, 383, 12, 12], "#303840", "#202830", 2)], 180, 345))


def crank(angle):
    """The crank seen from the front as it turns: its arm swings round the shaft on the lid."""
    ex, ey = 242 + 62 * math.cos(angle), 333 + 7 * math.sin(angle)
    shaft = [line((242, 364), (242, 333), "#303030", 9)]
    arm = [line((242, 333), (ex, ey), "#303030", 8),
           line((ex, ey), (ex, ey - 22), darker("red"), 13), line((ex, ey), (ex, ey - 22), "red", 9),
           lay("circle", [ex - 7, ey - 29, 14, 14], "red", darker("red"), 2)]
    return shaft + arm if math.sin(angle) >= 0 else arm + shaft


# The crank's top left lies at (-30,-90) in the hinge container: stage (150,255).
A.clip("blenderH", (190, 120), [at(crank(k * math.pi / 4), 150, 255) for k in range(8)])

# The pumpkin goes in as the four pieces the board's two scores mark off its disc (L_13): the
# down stroke at the middle, the stroke to the left 20 px under the disc's top edge (its mark
# drawn 18-22 px down its own frame), so two slivers off the top and two large pieces. Each keeps
# the board's size, shape and pale rings; they lie as they were cut, a little apart, in the jar.
DISC = (130, 103, 126, 93)      # the board's disc in its 260 x 200 frame: middle, half-axes
SCORE = (135, 40)               # where the board's two marks cross, in that frame
RINGS = [(130, 103, 100, 73), (130, 100, 50, 40)]
DISC_AT = (240, 499)            # the disc's middle in the jar
SPREAD = 3                      # px each piece lies off the cut


def quadrant_arc(ellipse, right, low, n=360):
    """The points of an ellipse that lie in one quarter the scores mark off, in order round it."""
    cx, cy, rx, ry = ellipse
    sx, sy = SCORE
    pts = [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]
    inside = [(x >= sx) == right and (y >= sy) == low for x, y in pts]
    if all(inside) or not any(inside):
        return pts if all(inside) else []
    first = next(k for k in range(n) if inside[k] and not inside[k - 1])
    out = []
    for k in range(n):
        if not inside[(first + k) % n]:
            break
        out.append(pts[(first + k) % n])
    return out


def board_piece(right, low):
    """One piece of the scored disc, drawn where it lies in the jar."""
    dx = DISC_AT[0] - DISC[0] + (SPREAD if right else -SPREAD)
    dy = DISC_AT[1] - DISC[1] + (0 if low else -SPREAD - 1)

    def put(points):
        return [(x + dx, y + dy) for x, y in points]
    edge = quadrant_arc(DISC, right, low, 720)
    body = put([SCORE] + edge)
    assert all(in_jar(x, y, 1) for x, y in body), (right, low)
    out = [poly(body, PEELED, darker(PEELED), 2, fill2=shade(PEELED))]
    for ring in RINGS:
        arc = put(quadrant_arc(ring, right, low))
        # a ring's arc keeps 3 px inside the cut edges
        arc = [(x, y) for x, y in arc if abs(x - SCORE[0] - dx) > 3 and abs(y - SCORE[1] - dy) > 3]
        out += path(arc, "#f8c060", 3)
    return out


PIECES = sum((board_piece(right, low) for low in (False, True) for right in (False, True)), [])
# Its frame's middle stands at (230,520), the pumpkin layer's place in the jar.
A.add("blenderMat00000", (290, 240), at(PIECES, 85, 400))


def bounds(layers):
    xs, ys = [], []
    for l in layers:
        if "box" in l:
            x, y, w, h = l["box"]
            xs += [x, x + w]
            ys += [y, y + h]
        for px, py in l.get("points", []):
            xs.append(px)
            ys.append(py)
        for k in ("from", "to"):
            if k in l:
                xs.append(l[k][0] - l["width"] / 2 - 1)
                xs.append(l[k][0] + l["width"] / 2 + 1)
                ys.append(l[k][1] - l["width"] / 2 - 1)
                ys.append(l[k][1] + l["width"] / 2 + 1)
    return min(xs), min(ys), max(xs), max(ys)


def laid_at(name, place, layers):
    """A layer of the contents drawn where it lies in the jar, in a frame centred on its place."""
    x0, y0, x1, y1 = bounds(layers)
    hw = math.ceil(max(place[0] - x0, x1 - place[0])) + 2
    hh = math.ceil(max(place[1] - y0, y1 - place[1])) + 2
    A.add(name, (2 * hw, 2 * hh), at(layers, place[0] - hw, place[1] - hh))


# Each of the others falls on a piece of its own, so none hides another, all of them low
# enough to lie over the base's rectangle, where the step looks for what went in.
laid_at("blenderSalt0000", (240, 480), sprinkle([262, 498, 70, 22], "#ffffff", 12, 6, 4))
laid_at("blenderButter0000", (240, 470), shaded("roundrect", [160, 498, 54, 24], "butter", 2, radius=6))
laid_at("blenderEgg0000", (240, 545), [lay("ellipse", [252, 530, 80, 30], alpha("eggWhite", 0.9), "#d8d0b8", 2),
                                       lay("ellipse", [278, 534, 28, 22], "yolk", darker("yolk"), 2), highlight([283, 537, 9, 6], "yolk")])
laid_at("blenderCinnamon0000", (240, 540), sprinkle([160, 540, 70, 24], "#8a4a20", 14, 6, 5))

PUREE = "#ee8a1c"  # the pumpkin's orange, blended smooth


def puree(level, tilt):
    """The puree filling the round jar from its floor up to a surface at `level`, tipped a little."""
    cx, cy, rx, ry = BELLY
    rx, ry = rx - GLASS_W - 1, ry - GLASS_W - 1
    half = rx * math.sqrt(max(0.0, 1 - ((level - cy) / ry) ** 2))
    a0 = math.asin((level - cy) / ry)
    under = [(cx + rx * math.cos(a), cy + ry * math.sin(a)) for a in (a0 + (math.pi - 2 * a0) * k / 40 for k in range(41))]
    body = [(cx + half, level + tilt)] + under + [(cx - half, level - tilt)]
    return [poly(body, PUREE, None, fill2=darker(PUREE, 0.8)),
            lay("ellipse", [cx - half + 6, level - 8, 2 * half - 12, 16], lighter(PUREE, 0.3), darker(PUREE), 2)]


# The puree fills the jar to where the pieces stood; its surface rocks as the blade runs.
A.clip("blenderMix", (280, 200), [at(puree(432 + 2 * k, (-3, 0, 3, 0)[k]) + dots([140, 460, 200, 110], alpha("#fff0c0", 0.6), 6, 10, k), 100, 420)
                                  for k in range(4)])

# ---- L_5: fruit fillings in the pot --------------------------------------------------------
# Everything put in the pot lies in its opening, never on its wall below. The pictures are
# drawn in units where the contents stand at (240,370) and the opening is x 100..380,
# y 325..385; the step stands the contents at (240,460), so on the screen each lies 90 px
# lower, inside the pot's rim (y 395..503). Each frame is put round its own place.
POT_AT = (240, 370)
OPENING = (108, 325, 264, 82)  # the part of the opening a layer may cover


def in_pot(name, off, art, frames=None):
    """A layer (or, with frames, a clip) at `off` from the contents, drawn in screen units."""
    cx, cy = POT_AT[0] + off[0], POT_AT[1] + off[1]
    ox, oy, ow, oh = OPENING
    w = 2 * int(math.ceil(max(cx - ox, ox + ow - cx))) + 4
    h = 2 * int(math.ceil(max(cy - oy, oy + oh - cy))) + 4
    if frames is None:
        A.add(name, (w, h), at(art, cx - w / 2, cy - h / 2))
    else:
        A.clip(name, (w, h), [at(f, cx - w / 2, cy - h / 2) for f in frames])


def within(box, k):
    """The box shrunk about its middle to a share k of its size."""
    x, y, w, h = box
    return [x + w * (1 - k) / 2, y + h * (1 - k) / 2, w * k, h * k]


FULL = [112, 333, 256, 44]  # a filling's surface, rim to rim
# The apples are the six wedges the board cut (L_4), each a pale block on its strip of red peel,
# spread over the opening's floor; the filling they cook into is as deep, the same six wedges
# still seen in it, golden.
HEAP = [116, 327, 248, 76]


def apple_wedge(x, y, s, flesh="appleFlesh", peel="apple"):
    """The board's apple piece (drawn 40 px wide) at (x, y), scaled by s."""
    return move([poly([(6, 30), (12, 8), (28, 6), (34, 30)], flesh, darker(flesh, 0.75), 2), line((8, 31), (34, 31), peel, 4)], x, y, s)


WEDGES = [(112, 318), (170, 320), (228, 318), (286, 320), (140, 366), (252, 366)]
in_pot("potApple0000", (0, 0), sum((apple_wedge(x, y, 1.45) for x, y in WEDGES), []))
in_pot("potAppleMix0000", (0, 18), liquid(HEAP, "#e8b850")
       + sum((apple_wedge(x, y + 6, 1.2, "#f8d880", darker("apple", 0.8)) for x, y in WEDGES), []))
# The egg and the sugar go in the middle: the cherries lie either side of them, in sight, and
# stay where they lie in the filling, covering their raw look beneath it.
POT_CHERRIES = [(164, 352), (316, 358)]
in_pot("potCherry0000", (0, 10), cherries(POT_CHERRIES, 44))
in_pot("potCherryMix0000", (0, 20), liquid(FULL, "#a01028") + cherries(POT_CHERRIES, 44))
# The lemons start low in the opening: the juice lifts them 17 px.
# The lemon goes in as the seven little wedges the board cut (L_4): pale flesh in a yellow rind.
def lemon_bit(x, y, s=1.0):
    """The board's lemon piece (drawn 40 px wide) at (x, y), scaled by s."""
    return move([poly([(4, 34), (20, 4), (36, 34)], "#fff6a0", "lemon", 3), line((20, 10), (20, 32), "#fffbe0", 2)], x, y, s)


in_pot("potLemon0000", (0, 10), sum((lemon_bit(122 + 34 * k, 340 + 6 * (k % 2), 0.9) for k in range(7)), []))
in_pot("potLemonL0000", (0, 0), liquid(FULL, "#fff4b0", 0.8))
in_pot("potLemonMix", (0, -10), None, [liquid(FULL, "#f8e060") + [lay("ellipse", [150 + 20 * k, 346, 60, 14], "#fff8c0", None)] for k in range(4)])
in_pot("potSugar0000", (0, 15), mound([196, 338, 88, 30], "sugar"))
in_pot("potBSugar0000", (0, 30), mound([192, 338, 96, 32], "brownSugar"))
in_pot("potButter0000", (20, 30), shaded("roundrect", [228, 340, 60, 28], "butter", radius=8))
in_pot("potButter20000", (0, 45), liquid([152, 338, 176, 34], "butter", 0.8))
in_pot("potCinnamon0000", (0, 0), sprinkle(within(HEAP, 0.7), "#8a4a20", 24, 6, 9))
in_pot("potEgg0000", (0, 30), [lay("ellipse", [196, 335, 92, 40], alpha("eggWhite", 0.9), "#d8d0b8", 2), lay("ellipse", [226, 343, 34, 26], "yolk", darker("yolk"), 2)])
in_pot("potStarch0000", (0, 30), liquid(within(FULL, 0.85), "#f8f4e8", 0.7))
# The fillings' fruit heaped on its plate, each large enough to tell at a glance.
# The cherries come from the board with their stems tapped off.
POT_MATS = [sum((apple_wedge(14 + 36 * (k % 3) + 16 * (k // 3), 20 + 28 * (k // 3), 1.0) for k in range(6)), []),
            cherries([(52, 60), (100, 64)], 40),
            sum((lemon_bit(12 + 32 * (k % 4) + 16 * (k // 4), 34 + 28 * (k // 4), 0.85) for k in range(7)), [])]
for i, art in enumerate(POT_MATS):
    A.clip("potMat%d" % i, (150, 110), [plate([0, 40, 150, 70]) + art])
# ---- L_5, L_6: the starch, walnut and pot liquids poured from: back, contents, front ---------
# Each is turned about the middle of its three frames together (the back at the corner, the
# contents and the front where its kind puts them) from its start to its pour angle where its
# step holds it highest (the starch bowl at y 340 at 1.2 times its size, the walnut bowl and the
# pot at 360), and stays under the progress bar (y 302): it is drawn `down` px lower in its
# frames and the front's frame reaches `right` px further (left clear), so the middle lies above
# and right of the bowl. The least that do are found here from the layers' points.
def _points(layers):
    for l in layers:
        if "points" in l:
            yield from (tuple(p) for p in l["points"])
        elif "box" in l:
            x, y, w, h = l["box"]
            if l["shape"] in ("ellipse", "circle"):
                yield from ((x + w / 2 + w / 2 * math.cos(k * math.pi / 12), y + h / 2 + h / 2 * math.sin(k * math.pi / 12)) for k in range(24))
            else:
                yield from ((x, y), (x + w, y), (x, y + h), (x + w, y + h))


def _tipped_reach(parts, down, right, angles):
    boxes = [(ox, oy, w + (right if k == 2 else 0), h + down) for k, (_, (ox, oy), (w, h)) in enumerate(parts)]
    px = (min(b[0] for b in boxes) + max(b[0] + b[2] for b in boxes)) / 2
    py = (min(b[1] for b in boxes) + max(b[1] + b[3] for b in boxes)) / 2
    a0, a1 = (math.radians(a) for a in angles)
    turns = [(math.sin(a0 + (a1 - a0) * k / 12), math.cos(a0 + (a1 - a0) * k / 12)) for k in range(13)]
    pts = {(x + ox - px, y + down + oy - py) for layers, (ox, oy), _ in parts for x, y in _points(layers)}
    return max(-(x * sn + y * cs) for sn, cs in turns for x, y in pts)


def poured_from(names, parts, angles, place_y, scale=1.0):
    room = (place_y - 302 - 2) / scale
    down, right = next((d, t - d) for t in range(0, 400, 4) for d in range(0, t + 1, 4)
                       if _tipped_reach(parts, d, t - d, angles) <= room)
    for k, (name, (layers, _, (w, h))) in enumerate(zip(names, parts)):
        A.add(name, (w + (right if k == 2 else 0), h + down), move(layers, 0, down))
    return down


# The pot's frame 0 is the cherry filling, frame 1 the lemon filling.
BOWL_B, BOWL_F = bowl_back([0, 0, 160, 60], "porcelain"), bowl_front([0, 0, 160, 80], "porcelain", band="#c87030")
poured_from(("starchBowlB0000", "starchLiquid0000", "starchBowlF0000"),
            [(BOWL_B, (0, 0), (160, 110)), (liquid([0, 0, 140, 50], "#f8f4e8"), (10, 15), (140, 50)), (BOWL_F, (0, 33), (160, 80))],
            (-20, -50), 340, 1.2)
# The walnut filling carries the bowl's two kernels, above the front (from y 42 of the filling).
poured_from(("walnutBowlB0000", "walnutLiquid0000", "walnutBowlF0000"),
            [(BOWL_B, (0, 0), (160, 110)), (liquid([0, 0, 140, 50], "#b88050") + kernels([(40, 18), (102, 24)], 32), (10, 27), (140, 50)),
             (BOWL_F, (0, 69), (160, 80))],
            (0, -60), 360)
A.add("starch0000", (140, 50), liquid([0, 0, 140, 50], "#f8f4e8"))
# The small pot the cherry and lemon fillings are poured from. Its filling lies 25 px right of
# and 40 px below the back's corner, its front 8 px left of and 50 px below it, so the back's
# opening is drawn round the filling, and the front's top edge is the near half of the rim.
POT_RIM = (95, 54, 95, 40)  # the rim's oval in the back's frame: middle, half width, half height
POT_B = [lay("ellipse", [0, 14, 190, 80], "steel", darker("steel"), 3),
         lay("ellipse", [9, 21, 172, 66], darker("steel", 0.7), None, fill2=darker("steel", 0.5))]
cx, cy, rx, ry = POT_RIM[0] + 8, POT_RIM[1] - 50, POT_RIM[2], POT_RIM[3]
near_rim = [(cx + rx * math.cos(math.pi * i / 24), cy + ry * math.sin(math.pi * i / 24)) for i in range(25)]
POT_F = [poly([(cx + rx, cy), (cx + rx - 6, 82), (cx + rx * 0.6, 102), (cx - rx * 0.6, 102), (cx - rx + 6, 82), (cx - rx, cy)] + near_rim[::-1],
              "steel", darker("steel"), 3, fill2=shade("steel")),
         lay("roundrect", [0, 24, 16, 14], "#404850", None, radius=4), lay("roundrect", [194, 24, 16, 14], "#404850", None, radius=4),
         highlight([cx - rx * 0.7, 56, 40, 10], "steel")]
down = poured_from(("potBowlB0000", "potLiquid0000", "potBowlF0000"),
                   [(POT_B, (0, 0), (190, 110)), (liquid([4, 2, 132, 44], "#a01028") + cherries([(52, 18), (92, 24)], 28), (25, 40), (140, 50)), (POT_F, (-8, 50), (210, 110))],
                   (0, -60), 360)
A.add("potLiquid0001", (140, 50 + down), move(liquid([4, 2, 132, 44], "#f8e060"), 0, down))

# ---- L_11: walnut filling ------------------------------------------------------------------
KERNELS_BOWL = [(67, 46), (105, 56)]
# The bowl's contents are discs that turn (see L_1): heaps laid off the middle, batters full.
# The brown sugar's heap beside the white one, the syrup poured between them (see the heaps of L_1).
A.add("bowlBSugar0000", (2 * R, 2 * R), in_disc(R, mound([38, 25, 36, 28], "brownSugar") + sprinkle([43, 40, 26, 10], "#8a5020", 6, 4, 12)))
A.add("bowlSyrup0000", (2 * R, 2 * R), in_disc(R, [lay("ellipse", [62, 41, 48, 14], alpha("caramel", 0.9), darker("caramel", 0.8), 2),
                                                   lay("ellipse", [72, 43, 16, 4], alpha(lighter("caramel", 0.6), 0.8))]))
A.add("bowlDough0000", (2 * R, 2 * R), stirred(R, "#d8a060"))
A.add("bowlCinnamon0000", (2 * R, 2 * R), keep_in_disc(R, [[d] for d in sprinkle([20, 8, 132, 64], "#8a4a20", 26, 6, 13)]))
# The two kernels lie inside the hollow of the second stir's arrow (within 46 px of its middle at
# (86,61) of the layer, where the ring would hide them), above the bowl's front (its top edge at
# y 68 of the layer); the stir leaves them there in the filling.
A.add("bowlWalnut0000", (2 * R, 2 * R), in_disc(R, kernels(KERNELS_BOWL, 36)))
A.add("bowlWalnutMix0000", (2 * R, 2 * R), stirred(R, "#9a5a2a") + in_disc(R, kernels(KERNELS_BOWL, 36)))
# The two kernels on their plate.
A.clip("bowlMat0", (150, 110), [plate([0, 40, 150, 70]) + kernels([(44, 66), (106, 60)], 44)])

# ---- L_15: the meat press -----------------------------------------------------------------
# The press stands with its top left at (140,365); the meat sinks into the funnel on its top,
# the strand comes out of the nozzle on its left side at y 505, across the upright cut line at
# x 130 where the scissors close, and the cut pieces land on the dish at (80,690). Drawn in
# stage units and moved into each frame.
PRESS = "steel"
MINCE = "#d87070"
STRAND_Y = 505


def mince_rope(x0, x1, y, h=26):
    """A rope of minced meat lying along y from x0 to x1, its twist in lighter streaks."""
    out = shaded("roundrect", [x0, y - h / 2, x1 - x0, h], MINCE, 2, light=False, radius=int(h / 2))
    out += [line((x, y - h / 2 + 5), (x + 8, y + h / 2 - 5), "#f0b0b0", 3) for x in range(int(x0) + 8, int(x1) - 10, 14)]
    return out


# The hopper's mouth stands at y 385, low enough that the meat resting in it (its frame's top-left
# at (190,280)) is seen above it, and no higher than the press's frame.
A.add("pullMachine0000", (260, 300), at([poly([(180, 385), (320, 385), (296, 412), (204, 412)], darker(PRESS, 0.85), darker(PRESS), 3),
                                         lay("ellipse", [180, 379, 140, 12], "none", darker(PRESS), 3)]
                                        + shaded("roundrect", [150, 398, 240, 240], PRESS, 4, radius=28)
                                        + [lay("roundrect", [140, STRAND_Y - 19, 26, 38], darker(PRESS, 0.8), darker(PRESS, 0.5), 3, radius=6),
                                           lay("ellipse", [140, STRAND_Y - 14, 10, 28], "#503030", None),
                                           lay("roundrect", [278, 470, 104, 92], darker(PRESS, 0.75), darker(PRESS, 0.5), 2, radius=14),
                                           lay("roundrect", [180, 600, 180, 14], darker(PRESS, 0.8), None, radius=6),
                                           lay("roundrect", [168, 636, 40, 24], "#404040", None, radius=6),
                                           lay("roundrect", [332, 636, 40, 24], "#404040", None, radius=6)], 140, 365))
A.clip("pullMachineBtn", (80, 60), [button([10, 0, 60, 60], "#e04040"), button([10, 4, 60, 56], "#e04040", on=True)])
# The meat lies in the lower part of its frame: offered centred at (400,280) it stays under the
# progress bar, and in the hopper (its frame's top-left at (190,280)) it rests in the funnel's
# mouth at y 385, sinking out of sight behind the press as it is pressed.
A.add("machineMat0000", (120, 100), meat([8, 72, 104, 30], "pork", "fat"))
# The dish, empty until the first piece lands on it; each piece is a cut length of the strand.
# Centred at x 80, it keeps clear of the stage's left edge.
A.add("machineDish0000", (160, 100), plate([12, 8, 136, 88]))
A.add("dishMat0000", (112, 26), mince_rope(0, 112, 13))
# The strand as long as it grows out of the nozzle; it is drawn from its nozzle end.
A.add("pressStrand0000", (128, 26), mince_rope(0, 128, 13))
# The cut line stands upright across the strand, where the scissors close.
A.add("pressCutLine0000", (14, 120), [line((7, 4 + 22 * k), (7, 18 + 22 * k), "#ffffff", 6) for k in range(6)])

# ---- L_16: the meat filling in the pan -----------------------------------------------------
# The oil is a thin golden sheen on the pan's floor, not a layer that fills it.
A.add("frypanOil0000", (260, 170), [lay("ellipse", [30, 28, 200, 116], alpha("oil", 0.35), alpha(darker("oil", 0.8), 0.5), 2)]
      + [lay("ellipse", [x, y, w, 8], alpha("#fff8c8", 0.7)) for x, y, w in ((70, 56, 60), (140, 96, 44), (96, 116, 30))])
W = (240, 160)


def mince(box, c, n, seed, specks):
    """Minced meat in a loose heap of crumbs, with lighter specks through it."""
    return dots(box, c, n, 16, seed, darker(c, 0.82)) + dots(box, specks, n // 3, 6, seed + 1)


A.add("frypanGarlic0000", W, pieces([30, 30, 180, 100], "garlic", 12, 18, 14, "ellipse"))
A.add("frypanMeat0000", W, mince([40, 36, 160, 88], "#e07a80", 46, 15, "#fbd8d8"))
# The fried filling: browned crumbs of the meat with the onion's strips through it, on its
# gravy. The tin (L_6, L_8) and the slice's cut faces (L_17) show the same crumbs and strips.
MEAT_MIX = "#8a5432"


def onion_strip(x, y, w=16, h=7):
    return lay("roundrect", [x, y, w, h], alpha("onion", 0.9), "#d8c8a0", 1, radius=3)


# The board's other vegetables (L_4): the carrot's rounds and the green pepper's pieces, drawn
# as the board draws them, and smaller once fried down in the filling.
def carrot_round(x, y, d=24):
    return slice_disc([x, y, d, d], "carrot", "#f8a040", "#f8c070", ring=0.14)


def pepper_bit(x, y, w=30, h=22):
    return shaded("roundrect", [x, y, w, h], "greenPepper", 2, radius=max(2, int(w / 6))) + [
        lay("rect", [x + w * 0.07, y + h * 0.73, w * 0.86, h * 0.18], "#f8f4e0")]


def onion_bit(x, y):
    """The board's chopped onion piece (drawn in a 40 px frame) with its corner at (x, y)."""
    return move([poly([(6, 30), (14, 8), (34, 10), (30, 32)], "#f4ecd8", "#b0a080", 2), line((12, 22), (30, 18), "#d8c8a8", 2)], x, y)


def strewn(box, kinds, seed, gap):
    """Pieces (each drawn by fn(x, y) about its corner, `size` across) inside the oval of box, at
    places drawn from a fixed seed: each the one of its tries farthest from those laid (the
    first that lies `gap` from all of them)."""
    rnd = random.Random(seed)
    x, y, w, h = box
    out, at = [], []
    for fn, size in kinds:
        best, far = None, -1.0
        for _ in range(400):
            u, v = rnd.random(), rnd.random()
            px, py = x + u * (w - size), y + v * (h - size)
            cx, cy = px + size / 2, py + size / 2
            if ((cx - x - w / 2) / (w / 2 - size / 2)) ** 2 + ((cy - y - h / 2) / (h / 2 - size / 2)) ** 2 > 1:
                continue
            d = min([math.hypot(cx - ax, cy - ay) for ax, ay in at] or [gap])
            if d > far:
                best, far = (px, py, cx, cy), d
            if d >= gap:
                break
        px, py, cx, cy = best
        at.append((cx, cy))
        out += fn(px, py)
    return out


def fried_veg(box, n, seed):
    """The carrot's and the pepper's bits fried down in the filling, n of each."""
    return strewn(box, [(lambda x, y: carrot_round(x, y, 12), 12), (lambda x, y: pepper_bit(x, y, 13, 9), 13)] * n, seed, 16)


def meat_filling(gravy, crumbs, n, strips, veg):
    """The gravy's oval, n crumbs scattered over the box `crumbs`, the onion strips and `veg`
    bits of the carrot and the pepper each."""
    return ([lay("ellipse", gravy, MEAT_MIX, darker(MEAT_MIX, 0.8), 2)] + mince(crumbs, "porkDone", n, 16, "#f0d8a0")
            + [onion_strip(x, y) for x, y in strips] + fried_veg(crumbs, veg, 23))


A.add("frypanMeatMix0000", W, meat_filling([26, 26, 188, 108], [34, 32, 172, 96], 60, [(60 + 23 * k, 50 + 31 * (k % 3)) for k in range(6)], 5))
# The onion goes in with the rest of the board's vegetables: its pieces, the carrot's six rounds
# and the pepper's pieces.
VEG = strewn([40, 34, 160, 92], [(onion_bit, 32), (carrot_round, 24), (pepper_bit, 30)] * 4 + [(carrot_round, 24)] * 2, 18, 28)
A.add("frypanOnion0000", W, VEG)
A.add("frypanOyster0000", W, liquid([50, 50, 140, 60], "#5a3018", 0.6))
A.add("frypanSalt0000", W, sprinkle([40, 40, 160, 80], "#ffffff", 18, 6, 19))
for i, art in enumerate([pieces([30, 30, 180, 100], "garlic", 10, 24, 20, "ellipse"), mince([30, 30, 180, 100], "#e07a80", 40, 21, "#fbd8d8"),
                         VEG]):
    A.clip("frypanMat%d" % i, (150, 110), [plate([0, 40, 150, 70]) + fit(art, [0, 0, 240, 160], [15, 0, 120, 80])])

# ---- L_7: the top crust cut on the board ---------------------------------------------------
def dashed_v(w, h, c, dash=14):
    """A dashed guide line down the middle of a w x h frame."""
    out, yy = [], 2
    while yy < h - 4:
        out.append(line((w / 2, yy), (w / 2, min(h - 2, yy + dash)), c, w * 0.6))
        yy += dash * 1.8
    return out


A.add("boardCutLine0000", (10, 240), dashed_v(10, 240, "#ffffff"))
A.add("boardCutLineS0000", (12, 60), dashed_v(12, 60, "#ffffff", 8))
# The mouth's guide: a dashed smile.
A.add("boardCutLineR0000", (130, 30), [line((4 + 122 * k / 8, 6 + 18 * math.sin(math.pi * k / 8)),
                                            (4 + 122 * (k + 0.6) / 8, 6 + 18 * math.sin(math.pi * (k + 0.6) / 8)), "#ffffff", 5)
                                       for k in range(8)])
A.add("boardLine0000", (10, 50), [line((5, 4), (5, 46), "#8a5020", 5)])
# The strips cut off the sheet, upright, as long as the sheet is high where each was cut.
for k, (x, y) in enumerate([(389, 545), (373, 538), (348, 539), (323, 530), (298, 542), (265, 544), (246, 530), (213, 547), (174, 534)]):
    dx = (x - 100 - 150) / 150.0
    h = max(60, int(232 * math.sqrt(max(0.0, 1 - dx * dx)) - 8))
    A.add("boardPDough%d0000" % k, (22, 232), shaded("roundrect", [1, (232 - h) / 2, 20, h], "doughRolled", 2, radius=8))
FACE = [shaded("circle", [0, 0, 40, 40], "#fff4dc", 2), shaded("circle", [0, 0, 40, 40], "#fff4dc", 2),
        [poly([(20, 0), (40, 36), (0, 36)], "#fff4dc", darker("doughRolled"), 2)],
        [poly([(0, 6), (30, 24), (60, 30), (90, 24), (120, 6), (90, 40), (60, 44), (30, 40)], "#fff4dc", darker("doughRolled"), 2)]]
for k, art in enumerate(FACE):
    A.add("boardFace%d0000" % k, (120 if k == 3 else 40, 46 if k == 3 else 40), art)


def lemon_wheel(cx, cy, r):
    """A thin round slice of lemon: its rind, pale flesh and the segments' lines."""
    out = [lay("circle", [cx - r, cy - r, 2 * r, 2 * r], "lemon", darker("lemon", 0.7), 2),
           lay("circle", [cx - r * 0.8, cy - r * 0.8, 1.6 * r, 1.6 * r], "#fff6b8", None)]
    return out + [line((cx, cy), (cx + r * 0.72 * math.cos(k * 1.047), cy + r * 0.72 * math.sin(k * 1.047)), "#f0d850", 2) for k in range(6)]


def lemon_wheels(box):
    """Lemon slices laid in a ring over a filling, one in the middle."""
    x, y, w, h = box
    cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.11
    out = lemon_wheel(cx, cy, r)
    for k in range(6):
        a = k * 1.047 + 0.5
        out += lemon_wheel(cx + w * 0.27 * math.cos(a), cy + h * 0.27 * math.sin(a), r)
    return out


# The lattice strips: their places over the tin's filling (an ellipse 136 x 88 round (240,526))
# and their directions, six laid one way and five across them.
LATTICE = [(142, 478), (175, 502), (215, 513), (256, 525), (299, 532), (340, 533),
           (202, 579), (225, 541), (246, 507), (260, 473), (272, 437)]


def lattice_dir(k):
    return (-0.268, 0.963) if k < 6 else (0.897, 0.442)


def chord(cx, cy, rx, ry, px, py, ux, uy):
    """Where the line through (px,py) along (ux,uy) crosses the ellipse round (cx,cy)."""
    qa = (ux / rx) ** 2 + (uy / ry) ** 2
    qb = 2 * ((px - cx) * ux / rx ** 2 + (py - cy) * uy / ry ** 2)
    qc = ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 - 1
    root = math.sqrt(max(0.0, qb * qb - 4 * qa * qc))
    t1, t2 = (-qb - root) / (2 * qa), (-qb + root) / (2 * qa)
    return (px + t1 * ux, py + t1 * uy), (px + t2 * ux, py + t2 * uy)


def lattice_over(cx, cy, rx, ry, c):
    """The strips the tin's lattice was laid with, drawn over a top's filling of radii rx, ry."""
    out = []
    for k, (x, y) in enumerate(LATTICE):
        ux, uy = lattice_dir(k)
        ux, uy = ux * rx / 136, uy * ry / 88
        n = math.hypot(ux, uy)
        a, b = chord(cx, cy, rx, ry, cx + (x - 240) * rx / 136, cy + (y - 526) * ry / 88, ux / n, uy / n)
        out += [line(a, b, darker(c, 0.8), 16), line(a, b, lighter(c, 0.2), 12)]
    return out


def pie_top(box, c, filling=None, slits=0):
    x, y, w, h = box
    out = shaded("ellipse", box, c)
    out.append(lay("ellipse", [x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.88], "none", darker(c, 0.85), 3))
    if filling:
        out.append(lay("ellipse", [x + w * 0.14, y + h * 0.14, w * 0.72, h * 0.72], filling, darker(filling, 0.8), 2))
    if filling == FILLING[1]:  # the walnut filling, open, with its two kernels
        out += kernels_on([x + w * 0.14, y + h * 0.14, w * 0.72, h * 0.72])
    if slits == -1:  # the lattice laid over the filling
        out += lattice_over(x + w / 2, y + h / 2, w * 0.36, h * 0.36, c)
    if slits == -3:  # lemon slices laid over the open filling
        out += lemon_wheels([x + w * 0.14, y + h * 0.14, w * 0.72, h * 0.72])
    if slits == -2:  # a face cut into the top
        out += [lay("circle", [x + w * 0.32, y + h * 0.3, w * 0.1, w * 0.1], darker(c, 0.7), None),
                lay("circle", [x + w * 0.58, y + h * 0.3, w * 0.1, w * 0.1], darker(c, 0.7), None),
                lay("ellipse", [x + w * 0.34, y + h * 0.62, w * 0.32, h * 0.1], darker(c, 0.7), None)]
    for k in range(max(0, slits)):
        out.append(line((x + w * (0.3 + 0.08 * k), y + h * 0.35), (x + w * (0.3 + 0.08 * k), y + h * 0.6), darker(c, 0.7), 4))
    return out


# The pies in the oven: unbaked for menus 0..5, then baked; no wider than the shut door.
TOPS = [(FILLING[0], -1), (FILLING[1], 0), (None, 6), (FILLING[3], -3), (None, -2), (None, 6)]
for baked in (0, 1):
    for m, (fill, slits) in enumerate(TOPS):
        A.add("ovenMat%04d" % (6 * baked + m), (270, 180), pie_top([4, 4, 262, 172], BAKED if baked else "doughRolled", fill, slits))
# The sugar heaped in the sieve's mesh: the powder sits 60 px left of and 10 px above the
# sieve's centre, the mesh's middle 30 px right of and 10 px below the powder's, so the heap
# lies inside the mesh and never sticks out past the sieve's rim.
def sieve_heap(c):
    return (shaded("ellipse", [76, 30, 108, 40], c, 2)
            + [lay("ellipse", [100, 22, 60, 30], lighter(c, 0.3), darker(c, 0.85), 2)]
            + sprinkle([86, 34, 88, 30], darker(c, 0.9), 8, 4, 12))


A.add("sievePowder0000", (200, 80), sieve_heap("sugar"))
A.add("sievePowder0001", (200, 80), sieve_heap("#f8f0e0"))

# ---- cook12: the tin, its crust and fillings (L_3, L_6, L_8) -------------------------------
T = (320, 210)
B.add("frameB0000", T, [lay("ellipse", [0, 0, 320, 210], "#c8ccd4", "#80848c", 4, fill2="#a0a4ac"), lay("ellipse", [24, 16, 272, 178], "#a8acb4", "#80848c", 2)])
# The tin's front rim: the near half of the tin's edge, standing 89 px below the tin's centre.
def rim_band(cx, cy, rx, ry, k=0.9, n=24):
    outer = [(cx + rx * math.cos(math.pi * i / n), cy + ry * math.sin(math.pi * i / n)) for i in range(n + 1)]
    inner = [(cx + rx * k * math.cos(math.pi * i / n), cy + ry * k * math.sin(math.pi * i / n)) for i in range(n, -1, -1)]
    return outer + inner


B.add("frameF0000", T, [poly(rim_band(160, 16, 159, 104), "#c8ccd4", "#80848c", 3), poly(rim_band(160, 16, 150, 97, 0.97), "#e0e4ec", None)])
B.add("frameDough0000", T, [lay("ellipse", [10, 8, 300, 194], "doughRolled", darker("doughRolled"), 3)])
# The pressed crust: its frame reaches 45 px above the tin, so the tap hand over the far lattice
# strips still stands on it.
B.add("frameDough20000", (320, 300), move([lay("ellipse", [10, 8, 300, 194], "none", "crust", 16), lay("ellipse", [26, 18, 268, 174], "doughRolled", None)], 0, 45))
# The crimped rim alone: the filling shows through it. A narrow band on the tin's edge, outside
# the fork's twenty pricks (the outermost reach 1.06 of the pressed crust's 150 x 97).
B.add("frameDough30000", (330, 220), [lay("ellipse", [4, 3, 322, 214], "none", darker("crust", 0.8), 9),
                                      lay("ellipse", [4, 3, 322, 214], "none", "crust", 6)]
      + [line((165 + 157 * math.cos(a / 24 * 6.283), 110 + 103 * math.sin(a / 24 * 6.283)),
              (165 + 165 * math.cos(a / 24 * 6.283), 110 + 110 * math.sin(a / 24 * 6.283)), darker("crust"), 2) for a in range(24)])
# The fork held upright, its tines down: the point (17,200) of the picture is the tines' tip. Its
# handle rises 125 px above the tip, so pricking the crust's far edge it stays below the bar.
B.add("frameFork0000", (90, 220), [line((40, 75), (26, 128), darker("steel"), 14), line((40, 75), (26, 128), "steel", 9),
                                   lay("roundrect", [4, 124, 46, 26], "steel", darker("steel"), 2, radius=8)]
      + [line((8 + 10 * k, 146), (8 + 10 * k, 204 - 2 * abs(k - 1.5)), "steel", 5) for k in range(4)] + [highlight([30, 84, 8, 26], "steel")])
# A fork's prick: the four tines' holes side by side, each ringed by the crust they pushed down.
B.add("frameWhole0000", (34, 12), [lay("ellipse", [1 + 8 * k, 2, 8, 8], "#b87838", None) for k in range(4)]
      + [lay("ellipse", [2 + 8 * k, 3, 6, 6], darker("crust", 0.45), None) for k in range(4)])
B.clip("frameMat0", (160, 130), [dough_disc([4, 4, 152, 122], "doughRolled", rolled=True)])
# The apple filling is the pot's: its six golden wedges on their peel in the syrup.
APPLE = [lay("ellipse", [30, 20, 260, 170], "#e8b850", None)] + sum(
    (apple_wedge(82 + 56 * (k % 3) + 16 * (k // 3), 44 + 56 * (k // 3), 1.6, "#f8d880", darker("apple", 0.8)) for k in range(6)), [])
PUMPKIN = [lay("ellipse", [30, 20, 260, 170], "pumpkin", darker("pumpkin"), 2, fill2="#e07818")]
# The pan's filling laid in the tin: its crumbs as close together as in the pan, the onion's six
# strips spread over the larger oval.
MEAT = meat_filling([30, 20, 260, 170], [40, 28, 240, 154], 140, [(84, 66), (150, 52), (214, 72), (106, 118), (178, 104), (144, 150)], 11)
WALNUT = [lay("ellipse", [30, 20, 260, 170], "#8a4a20", None)] + kernels_on([30, 20, 260, 170])
CHERRY = [lay("ellipse", [30, 20, 260, 170], "#a01028", None)] + cherries([(122, 98), (200, 114)], 54)
LEMON = [lay("ellipse", [30, 20, 260, 170], "#f8e060", darker("#f8e060"), 2)]
for name, art in (("Apple", APPLE), ("Pumpkin", PUMPKIN), ("Meat", MEAT), ("Walnut", WALNUT), ("Cherry", CHERRY), ("LemonL", LEMON)):
    B.add("frame%s0000" % name, T, art)
for i, art in enumerate([APPLE, PUMPKIN, MEAT]):
    B.clip("frameMat%d" % (i + 1), (150, 110), [plate([0, 40, 150, 70]) + fit(art, [30, 20, 260, 170], [20, 10, 110, 70])])
# The lemon pie's top: lemon slices laid over its filling, so the pie changes as it goes on.
B.add("frameLemon0000", T, LEMON + lemon_wheels([50, 34, 220, 142]))
B.add("frameSauce0000", T, [lay("ellipse", [20, 12, 280, 186], alpha("#f0b040", 0.55), None), highlight([80, 40, 80, 30], "#f0b040")])
for name, fill in (("Cherry", "#a01028"), ("Meat", "porkDone"), ("Pumpkin", "pumpkin")):
    B.add("frame%sDough0000" % name, T, pie_top([10, 8, 300, 194], "doughRolled", None, 6 if name != "Pumpkin" else 0)
          + ([lay("circle", [110, 70, 24, 24], fill, None), lay("circle", [190, 70, 24, 24], fill, None), lay("ellipse", [120, 130, 80, 20], fill, None)] if name == "Pumpkin" else []))
# The lattice strips: six laid one way and five across them, each a strip of rolled dough from
# rim to rim of the filling through its place (the strip table), in a frame centred there.
for k, (x, y) in enumerate(LATTICE):
    ux, uy = lattice_dir(k)
    # Where the line through the place leaves the filling (an ellipse round the tin's middle).
    a, b = chord(240, 526, 136, 88, x, y, ux, uy)
    hw = int(max(abs(a[0] - x), abs(b[0] - x))) + 14
    hh = int(max(abs(a[1] - y), abs(b[1] - y))) + 14
    p1, p2 = (hw + a[0] - x, hh + a[1] - y), (hw + b[0] - x, hh + b[1] - y)
    B.add("framePDough%d0000" % k, (2 * hw, 2 * hh), [line(p1, p2, darker("doughRolled", 0.8), 22), line(p1, p2, "doughRolled", 17),
                                                     line((p1[0] - 4 * uy, p1[1] + 4 * ux), (p2[0] - 4 * uy, p2[1] + 4 * ux), lighter("doughRolled", 0.5), 4)])
# The glaze brush turns about its tip at (30,155): the bristles end there, nothing hangs below;
# it rises 80 px above it, so resting at y 400 it stays below the progress bar (y 302).
B.add("brush0000", (70, 160), brush([4, 75, 52, 80], "#f8d070"))

# ---- L_8: the tops to drag onto the tin, each on its plate (cherry, lemon, pumpkin, meat) ------
for i, top in enumerate(["frameCherryDough0000", "frameLemon0000", "framePumpkinDough0000", "frameMeatDough0000"]):
    B.clip("frameMat%d" % (4 + i), (170, 130), [plate([0, 50, 170, 80]) + fit(next(f["layers"] for f in B.frames if f["name"] == top), [0, 0, T[0], T[1]], [15, 5, 140, 92])])

# ---- cook12: the finished pie (L_10) and the slice (L_17) ----------------------------------
for m, (fill, slits) in enumerate(TOPS):
    B.add("pie%04d" % m, (300, 200), pie_top([4, 4, 292, 192], BAKED, fill, slits))
# A dusting: a faint film and fine specks, so the crust and the lattice read through it.
B.add("pieSugar0000", (260, 170), [lay("ellipse", [14, 12, 232, 146], alpha("#ffffff", 0.16), None)]
      + dots([24, 20, 212, 130], alpha("#ffffff", 0.9), 90, 4, 40))
B.add("pieStar0000", (90, 90), [poly([(45, 0), (56, 32), (90, 32), (62, 52), (73, 86), (45, 66), (17, 86), (28, 52), (0, 32), (34, 32)], "#f8d030", "#b08010", 3)])
B.add("pieCheese0000", (260, 170), [line((30 + (k * 37) % 200, 30 + (k * 53) % 110), (46 + (k * 37) % 200, 36 + (k * 53) % 110), "cheese", 6) for k in range(30)])
B.add("pieParsley0000", (260, 170), sprinkle([30, 30, 200, 110], "parsley", 24, 7, 41))
# The star on its plate, as large as the drag hand beside it needs to find it under the finger.
B.clip("pieMat0", (130, 110), [plate([0, 50, 130, 60]) + [poly([(65, 8), (76, 36), (106, 36), (82, 54), (91, 84), (65, 66), (39, 84), (48, 54), (24, 36), (54, 36)], "#f8d030", "#b08010", 3)]])
# The four cuts go across at 0, 45, 90 and 135 degrees; each mark is turned to its cut by the
# step (0, 45, 90 and -45 degrees), so each is drawn level, and as long as the pie's top (its
# rim's inner oval, 256 x 169 on the stage) is across at that angle, less 10 px at each end for
# the mark lying a little off the pie's middle.
for k, deg in enumerate((0, 45, 90, 135)):
    t = math.radians(deg)
    a, b = 128, 84.5
    half = a * b / math.hypot(b * math.cos(t), a * math.sin(t)) - 10
    B.add("pieLine%d0000" % k, (300, 200), [line((150 - half, 100), (150 + half, 100), "#6a3010c0", 4)])
B.add("pieCutLine0000", (320, 10), guide_line([0, 0, 320, 10]))
# The knife waits for its next stroke centred as high as y 310, under the progress bar (down to
# 302): it lies in the lower half of its frame, its spine at the centre.
B.add("knife0000", (260, 70), knife([0, 34, 260, 36]))
B.add("dish0000", (360, 220), plate([0, 0, 360, 220]))
# The slice is a wedge of the pie that was baked and finished: seen from above and in front,
# its tip towards the player, the crust's rim along its back, the top as the pie's top (the
# lattice over the apples, the open walnut and lemon fillings, the closed tops with their
# slits), the sugar, cheese and parsley it was finished with, and the filling in its cut faces.
TIP, DEPTH = (100, 112), 20
ARC = [(14 + 172 * i / 12, 26 - 16 * math.sin(math.pi * i / 12)) for i in range(13)]
WEDGE = ARC + [TIP]


def clip_to(p1, p2, poly_pts):
    """The part of the segment p1-p2 inside the convex polygon (clockwise or not), or None."""
    t0, t1 = 0.0, 1.0
    n = len(poly_pts)
    area = sum(poly_pts[i][0] * poly_pts[(i + 1) % n][1] - poly_pts[(i + 1) % n][0] * poly_pts[i][1] for i in range(n))
    sign = 1 if area > 0 else -1
    dx, dy = p2[0] - p1[0], p2[1] - p1[1]
    for i in range(n):
        ax, ay = poly_pts[i]
        bx, by = poly_pts[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        # inside when the cross product has the polygon's sign
        num = sign * (ex * (p1[1] - ay) - ey * (p1[0] - ax))
        den = sign * (ex * dy - ey * dx)
        if abs(den) < 1e-9:
            if num < 0:
                return None
            continue
        t = -num / den
        if den > 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 >= t1:
            return None
    return (p1[0] + t0 * dx, p1[1] + t0 * dy), (p1[0] + t1 * dx, p1[1] + t1 * dy)


def inset(pts, k):
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    return [(cx + (px - cx) * k, cy + (py - cy) * k) for px, py in pts]


def slice_art(m):
    fill, top = FILLING[m], TOPS[m][1]
    out = []
    # The cut faces: bottom crust, the filling, under the top's edge.
    for a, b in ((ARC[0], TIP), (TIP, ARC[-1])):
        out.append(poly([a, b, (b[0], b[1] + DEPTH), (a[0], a[1] + DEPTH)], fill, darker(fill), 2))
        out.append(poly([(a[0], a[1] + DEPTH - 6), (b[0], b[1] + DEPTH - 6), (b[0], b[1] + DEPTH), (a[0], a[1] + DEPTH)],
                        BAKED, darker(BAKED), 2))
        if m == 5:  # the pan's crumbs and onion strips, cut through
            for k in range(7):
                t = 0.08 + 0.13 * k
                px, py = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
                if k % 3 == 1:
                    out.append(onion_strip(px - 6, py + 4, 12, 6))
                elif k == 3:
                    out += carrot_round(px - 5, py + 3, 10) if a == ARC[0] else pepper_bit(px - 6, py + 4, 12, 8)
                else:
                    out += [lay("ellipse", [px - 5, py + 3, 11, 8], "porkDone", darker("porkDone", 0.82), 1),
                            lay("ellipse", [px + 1, py + 7, 5, 4], "#f0d8a0")]
    closed = TOPS[m][0] is None
    out.append(poly(WEDGE, BAKED, darker(BAKED), 3, fill2=shade(BAKED)) if closed else poly(WEDGE, fill, darker(BAKED), 3))
    if closed:
        out.append(highlight([46, 30, 54, 20], BAKED))
    if m == 0:
        out += pieces([40, 30, 120, 50], "#f8d880", 8, 18, 31)
        for k in range(-3, 5):
            for p1, p2 in (((20 + 34 * k, 0), (80 + 34 * k, 130)), ((200 - 20 - 34 * k, 0), (200 - 80 - 34 * k, 130))):
                seg = clip_to(p1, p2, inset(WEDGE, 0.96))
                if seg:
                    out.append(line(seg[0], seg[1], darker(BAKED, 0.85), 12))
                    out.append(line(seg[0], seg[1], lighter(BAKED, 0.2), 9))
    elif m == 1:
        out += kernel(100, 68, 40)  # one of the pie's two kernels, clear of the topping's place
    elif m == 3:
        out += lemon_wheel(84, 46, 14) + lemon_wheel(116, 42, 14) + lemon_wheel(100, 74, 12)
    elif m == 4:  # a piece of the face cut into the top
        out += [lay("circle", [84, 40, 30, 30], darker(BAKED, 0.7), None), lay("ellipse", [70, 80, 60, 10], darker(BAKED, 0.7), None)]
    else:
        out += [line((70 + 16 * k, 34), (74 + 14 * k, 70), darker(BAKED, 0.7), 4) for k in range(4)]
    # The crust's rim along the back, over the top.
    out += path(ARC, darker(BAKED, 0.8), 16)
    out += path(ARC, BAKED, 11)
    if m in (0, 2, 3):  # sifted sugar
        out += dots([34, 22, 132, 60], alpha("#ffffff", 0.9), 26, 4, 44)
    if m == 5:  # grated cheese and parsley
        out += [line((48 + (k * 29) % 100, 30 + (k * 17) % 44), (60 + (k * 29) % 100, 34 + (k * 17) % 44), "cheese", 5) for k in range(12)]
        out += sprinkle([46, 28, 108, 50], "parsley", 10, 6, 41)
    if m == 4:  # the star laid on before it was cut
        out += [poly([(100 + 18 * math.cos(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45),
                       50 - 18 * math.sin(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45)) for k in range(10)],
                     "#f8d030", "#b08010", 2)]
    return out


for m in range(len(FILLING)):
    B.add("piePiece%04d" % m, (200, 140), slice_art(m))
for t, art in enumerate([[lay("ellipse", [10, 10, 60, 40], "cream", darker("cream", 0.8), 2)],
                         kernel(40, 32, 56),
                         shaded("circle", [16, 10, 44, 44], "cherry"),
                         [lay("ellipse", [10, 10, 60, 44], "cream", darker("cream", 0.8), 2), lay("ellipse", [26, 18, 28, 16], "#f8e8c8")]]):
    # Drawn small in the middle of a frame large enough to lie under the drag hand.
    B.clip("piePieceMat%d" % t, (130, 110), [move(art, 25, 23)])

A.write()
B.write()
