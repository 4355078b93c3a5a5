#!/usr/bin/env python3
"""Draws the stand-in art of the dress-up subsystem: the heroine rig (skeleton data and its
pictures), the item board atlas, the room-item atlas, the wall and floor pictures and the
thumbnail frame.

Usage: lumi_art.py REPO_ROOT

Outputs are committed; re-run after a change here.
"""
import colorsys
import json
import struct
import sys
import zlib
from pathlib import Path

CATE_MAX = [15, 26, 27, 14, 19, 16, 17, 25, 26, 45, 37, 21, 28, 62, 12, 23, 54]


def hsv(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, s, v)
    return "#%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


def darker(c, f=0.6):
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


HAIR = ["#7a4a2a", "#2a2020", "#e8c060", "#f080b0", "#5080e0", "#c03030", "#8050b0",
        "#40a060", "#c0c0d0", "#f09040", "#30a0a0", "#b0a0e0", "#904020", "#80e0c0", "#f4f0e8"]
EYES = ["#503020", "#202020", "#3070c0", "#40a040", "#a03080"]
SKIN = "#ffe2cc"


def cloth(n):
    return hsv(n * 0.137, 0.55, 0.92)


# ---------------------------------------------------------------- heroine rig

def rig_frames():
    f = []
    for n in range(15):
        c = HAIR[n]
        f.append({"name": "hairBack%d" % n, "size": [150, 170], "shape": "roundrect",
                  "fill": c, "outline": darker(c), "radius": 60})
        f.append({"name": "hairBang%d" % n, "size": [136, 56], "layers": [
            {"shape": "ellipse", "box": [0, 0, 136, 56], "fill": c, "outline": darker(c)}]})
        f.append({"name": "hairSide%d" % n, "size": [160, 90], "layers": [
            {"shape": "ellipse", "box": [0, 0, 40, 90], "fill": c, "outline": darker(c)},
            {"shape": "ellipse", "box": [120, 0, 40, 90], "fill": c, "outline": darker(c)}]})
        f.append({"name": "hairBun%d" % n, "size": [60, 60], "shape": "circle", "fill": c,
                  "outline": darker(c)})
        e = EYES[n % len(EYES)]
        f.append({"name": "eye%d" % n, "size": [20, 26], "layers": [
            {"shape": "ellipse", "fill": "#ffffff", "outline": "#402020"},
            {"shape": "ellipse", "box": [4, 6, 12, 16], "fill": e, "outline": "none"},
            {"shape": "circle", "box": [6, 8, 5, 5], "fill": "#ffffff", "outline": "none"}]})
        f.append({"name": "lash%d" % n, "size": [26, 8], "shape": "line", "from": [2, 6],
                  "to": [24, 2], "width": 3, "fill": darker(HAIR[n], 0.5)})
    f.append({"name": "lumiFace0000", "size": [130, 130], "shape": "circle", "fill": SKIN,
              "outline": "#c09070"})
    f.append({"name": "nose0", "size": [8, 6], "shape": "ellipse", "fill": "#f0a890",
              "outline": "none"})
    mouths = [
        ("mouth1", {"shape": "line", "from": [4, 6], "to": [20, 6], "width": 3, "fill": "#a03040"}),
        ("mouth2", {"shape": "ellipse", "box": [4, 2, 16, 10], "fill": "#d04050", "outline": "#802030"}),
        ("mouth3", {"shape": "polygon", "points": [[3, 4], [21, 4], [12, 12]], "fill": "#d04050", "outline": "#802030"}),
        ("mouth4", {"shape": "ellipse", "box": [6, 0, 12, 12], "fill": "#a02030", "outline": "#601020"}),
        ("mouth5", {"shape": "polygon", "points": [[2, 2], [22, 2], [18, 10], [6, 10]], "fill": "#e05060", "outline": "#802030"}),
        ("mouth6", {"shape": "circle", "box": [4, 0, 16, 12], "fill": "#c04050", "outline": "#802030"}),
    ]
    for name, layer in mouths:
        f.append({"name": name, "size": [24, 14], "layers": [layer]})
    for k, letter in enumerate("abcd"):
        layers = [{"shape": "circle", "box": [0, 0, 22, 22], "fill": SKIN, "outline": "#c09070"}]
        if letter == "b":
            layers.append({"shape": "line", "from": [11, 2], "to": [11, -6], "width": 4, "fill": SKIN})
        if letter == "c":
            layers.append({"shape": "ellipse", "box": [4, 6, 14, 10], "fill": "#e0b090", "outline": "none"})
        if letter == "d":
            layers.append({"shape": "ellipse", "box": [2, 2, 18, 8], "fill": "#f0d0b0", "outline": "none"})
        f.append({"name": "hand_" + letter, "size": [22, 22], "layers": layers})
    for n in range(26):
        c = cloth(n)
        pattern = []
        if n % 3 == 1:
            pattern = [{"shape": "rect", "box": [0, 30, 76, 8], "fill": "#ffffff", "outline": "none"}]
        elif n % 3 == 2:
            pattern = [{"shape": "circle", "box": [30, 30, 16, 16], "fill": darker(c, 0.7), "outline": "none"}]
        f.append({"name": "top%d" % n, "size": [76, 80], "layers": [
            {"shape": "roundrect", "fill": c, "outline": darker(c), "radius": 14}] + pattern + [
            {"shape": "polygon", "points": [[26, 0], [50, 0], [38, 14]], "fill": "#ffffff", "outline": darker(c)}]})
        f.append({"name": "skirt%d" % n, "size": [104, 52], "shape": "polygon",
                  "points": [[22, 0], [82, 0], [104, 52], [0, 52]], "fill": darker(c, 0.85),
                  "outline": darker(c, 0.5)})
        f.append({"name": "sleeve%d" % n, "size": [22, 40], "shape": "roundrect", "fill": c,
                  "outline": darker(c), "radius": 9})
        f.append({"name": "leg%d" % n, "size": [22, 34], "shape": "rect",
                  "fill": SKIN if n % 2 else darker(c, 0.8), "outline": "#c09070"})
        f.append({"name": "shoe%d" % n, "size": [32, 16], "shape": "roundrect",
                  "fill": darker(c, 0.55), "outline": "#301010", "radius": 7})
    for n in range(27):
        c = hsv(n * 0.21 + 0.05, 0.6, 0.9)
        shape = n % 3
        if shape == 0:
            layers = [{"shape": "ellipse", "box": [0, 30, 130, 30], "fill": darker(c), "outline": darker(c, 0.4)},
                      {"shape": "roundrect", "box": [25, 0, 80, 46], "fill": c, "outline": darker(c, 0.4)}]
        elif shape == 1:
            layers = [{"shape": "roundrect", "box": [5, 30, 120, 20], "fill": c, "outline": darker(c, 0.4)},
                      {"shape": "star", "box": [48, 0, 34, 34], "fill": "#ffe060", "outline": "#a08020"}]
        else:
            layers = [{"shape": "ellipse", "box": [10, 6, 110, 50], "fill": c, "outline": darker(c, 0.4)},
                      {"shape": "circle", "box": [55, 0, 20, 20], "fill": "#ffffff", "outline": darker(c, 0.4)}]
        f.append({"name": "cap%d" % n, "size": [130, 60], "layers": layers})
    for n in range(14):
        c = hsv(n * 0.17, 0.7, 0.6)
        round_ = n % 2 == 0
        sh = "circle" if round_ else "roundrect"
        f.append({"name": "glass%d" % n, "size": [96, 30], "layers": [
            {"shape": sh, "box": [6, 2, 34, 26], "fill": "#c0e0ff80", "outline": c, "outlineWidth": 3},
            {"shape": sh, "box": [56, 2, 34, 26], "fill": "#c0e0ff80", "outline": c, "outlineWidth": 3},
            {"shape": "line", "from": [40, 12], "to": [56, 12], "width": 3, "fill": c}]})
    tools = ["🥄", "🍴", "🔪", "🥢", "🧁", "🍭", "🌸", "🎈", "🍦", "🍓", "🍩", "🎀", "🌂", "🪄",
             "🥖", "🍼", "🧸", "🌻", "🍬"]
    for n in range(19):
        f.append({"name": "tool%d" % n, "size": [44, 56], "emoji": tools[n]})
    for n in range(16):
        c = hsv(n * 0.23, 0.6, 1.0)
        f.append({"name": "ear%d" % n, "size": [14, 20], "shape": "regular" if n % 2 else "circle",
                  "corners": 4 + n % 3, "fill": c, "outline": darker(c, 0.5)})
    for n in range(17):
        c = hsv(n * 0.19 + 0.1, 0.7, 0.95)
        f.append({"name": "band%d" % n, "size": [28, 12], "shape": "roundrect", "fill": c,
                  "outline": darker(c, 0.5), "radius": 5})
    return f


def one_per_frame(name, slot, variants, labels, slot_attrs=""):
    """An armature of one picture per labelled frame: labels[i] = (label, display index)."""
    out = ['  <armature name="%s">' % name, '    <bone name="in"/>',
           '    <slot name="%s" bone="in"%s>' % (slot, slot_attrs)]
    out += ["      " + v for v in variants]
    out.append("    </slot>")
    dur = max(1, len(labels) - 1)
    out.append('    <animation name="all" duration="%d" loop="1">' % dur)
    out.append('      <slot name="%s">' % slot)
    for i, (_, d) in enumerate(labels):
        out.append('        <key frame="%d" display="%d"/>' % (i, d))
    out.append("      </slot>")
    for i, (lab, _) in enumerate(labels):
        out.append('      <label frame="%d" name="%s"/>' % (i, lab))
    out.append("    </animation>")
    out.append("  </armature>")
    return out


def styled(name, prefix, count, img_attrs="", first_label="i"):
    return one_per_frame(name, "pic",
                         ['<image name="%s%d0000"%s/>' % (prefix, n, img_attrs) for n in range(count)],
                         [("%s%d" % (first_label, n + 1), n) for n in range(count)])


def rig_xml():
    x = ['<skeleton name="char" frameRate="24">']
    # Parts: armatures of one picture per label.
    x += styled("pHair1", "hairBang", 15)
    x += styled("pHair2", "hairSide", 15)
    x += styled("pHair3", "hairBun", 15)
    x += styled("pHair4", "hairBack", 15)
    x += styled("pEye", "eye", 15)
    x += styled("pLash", "lash", 15)
    x += one_per_frame("pNose", "pic", ['<image name="nose00000"/>'],
                       [("i%d" % (n + 1), 0) for n in range(15)])
    hands = [("i%s%d" % (l, n + 1), k) for k, l in enumerate("abcd") for n in range(15)]
    x += one_per_frame("pHand", "pic", ['<image name="hand_%s0000"/>' % l for l in "abcd"], hands)
    x += one_per_frame("pHandR", "pic", ['<image name="hand_%s0000" scaleX="-1"/>' % l for l in "abcd"], hands)
    x += styled("pBody1", "top", 26, first_label="t")
    x += styled("pBody2", "skirt", 26, first_label="t")
    x += styled("pArmU", "sleeve", 26, first_label="t")
    x += styled("pArmL", "sleeve", 26, ' scaleX="0.9" scaleY="0.8"', first_label="t")
    x += styled("pPants2", "leg", 26, first_label="t")
    x += styled("pPants3", "leg", 26, ' scaleY="0.9"', first_label="t")
    x += styled("pShoes", "shoe", 26, first_label="t")
    x += styled("pCap", "cap", 27)
    x += styled("pGlass", "glass", 14)
    x += one_per_frame("pStick", "pic", ['<image name="tool%d0000"/>' % n for n in range(19)],
                       [("none", -1)] + [("i%d" % (n + 1), n) for n in range(19)])
    x += styled("pEar", "ear", 16)
    # The bracelet plays: one glittering animation per design.
    x += ['  <armature name="pBand">', '    <bone name="in"/>', '    <slot name="pic" bone="in">']
    x += ['      <image name="band%d0000"/>' % n for n in range(17)]
    x += ["    </slot>"]
    for n in range(17):
        x += ['    <animation name="b%d" duration="24" loop="0">' % (n + 1),
              '      <bone name="in"><key frame="0" scale="1" ease="sineInOut"/><key frame="12" scale="1.12" ease="sineInOut"/><key frame="24" scale="1"/></bone>',
              '      <slot name="pic"><key frame="0" display="%d"/></slot>' % n,
              '      <label frame="0" name="i%d"/>' % (n + 1), "    </animation>"]
    x += ["  </armature>"]
    # Legs: the outer part takes the pose, the inner part the clothes.
    for name, inner, child, y in [("pLegU", "Pants_2", "pPants2", 0), ("pLegM", "Pants_3", "pPants3", 0),
                                  ("pLegF", "Shoes_1", "pShoes", 0)]:
        x += ['  <armature name="%s">' % name, '    <bone name="in"/>',
              '    <slot name="%s" bone="in"><armature name="%s"/></slot>' % (inner, child),
              '    <animation name="pose" duration="1" loop="1">',
              '      <bone name="in"><key frame="0" rotation="0" ease="step"/><key frame="1" rotation="10" x="4"/></bone>',
              '      <label frame="0" name="A"/>', '      <label frame="1" name="B"/>',
              "    </animation>", "  </armature>"]
    # Mouth: pictures, and a chewing armature for the eating mouths.
    x += ['  <armature name="pChew">', '    <bone name="in"/>',
          '    <slot name="pic" bone="in"><image name="mouth60000"/></slot>',
          '    <animation name="m1" duration="12" loop="0"><bone name="in"><key frame="0" scaleY="1"/><key frame="6" scaleY="0.4"/><key frame="12" scaleY="1"/></bone></animation>',
          "  </armature>"]
    mouth_labels = [("i%d" % (n + 1), n) for n in range(5)] + [("i6_%d" % (n + 1), 5) for n in range(15)]
    x += one_per_frame("pMouth", "MouthI",
                       ['<image name="mouth%d0000"/>' % (n + 1) for n in range(5)] + ['<armature name="pChew"/>'],
                       mouth_labels)
    # Eyes: four inner parts, and the eye animations on the armature itself.
    x += ['  <armature name="pEyes">', '    <bone name="eyes"/>',
          '    <bone name="eyeLb" parent="eyes" x="-24"/>', '    <bone name="eyeRb" parent="eyes" x="24"/>',
          '    <slot name="eyeL" bone="eyeLb"><armature name="pEye"/></slot>',
          '    <slot name="eyeR" bone="eyeRb"><armature name="pEye"/></slot>',
          '    <slot name="lashL" bone="eyeLb"><armature name="pLash" y="-14"/></slot>',
          '    <slot name="lashR" bone="eyeRb"><armature name="pLash" y="-14" scaleX="-1"/></slot>']
    eyes = {
        "e1": (72, 0, [(0, 1, 1), (62, 1, 1), (65, 0.1, 0.1), (68, 1, 1)]),
        "ef": (1, 1, [(0, 1.05, 1.05)]),
        "ei4": (24, 0, [(0, 0.25, 0.25)]),
        "e3": (24, 0, [(0, 1.25, 1.25), (12, 1.35, 1.35), (24, 1.25, 1.25)]),
        "c1": (24, 0, [(0, 0.15, 1)]),
        "c2": (24, 0, [(0, 1, 0.15)]),
    }
    for name, (dur, loop, keys) in eyes.items():
        x.append('    <animation name="%s" duration="%d" loop="%d">' % (name, dur, loop))
        for bone, idx in (("eyeLb", 1), ("eyeRb", 2)):
            x.append('      <bone name="%s">%s</bone>' % (bone, "".join(
                '<key frame="%d" scaleY="%g"/>' % (k[0], k[idx]) for k in keys)))
        x.append("    </animation>")
    x += ["  </armature>"]

    # The heroine.
    x += ['  <armature name="lumi">', '    <bone name="root"/>']
    bones = [
        ("L_leg_1", "root", -16, -72), ("L_leg_2", "L_leg_1", 0, 30), ("L_leg_3", "L_leg_2", -3, 30),
        ("R_leg_1", "root", 16, -72), ("R_leg_2", "R_leg_1", 0, 30), ("R_leg_3", "R_leg_2", 3, 30),
        ("torso", "root", 0, -110),
        ("Body_2", "torso", 0, 22), ("Body_1", "torso", 0, -24),
        ("L_arm_1", "torso", -46, -44), ("L_arm_2", "L_arm_1", -4, 34), ("L_hand_1", "L_arm_2", -2, 24),
        ("Bracelet", "L_arm_2", -1, 14),
        ("R_arm_1", "torso", 46, -44), ("R_arm_2", "R_arm_1", 4, 34), ("R_hand_1", "R_arm_2", 2, 24),
        ("Stick", "R_hand_1", 8, -14),
        ("head", "torso", 0, -140),
        ("Hair_4", "head", 0, 20), ("Hair_1", "head", 0, -44), ("Hair_2", "head", 0, -4),
        ("Hair_3", "head", 0, -72), ("Eyes", "head", 0, 4), ("Nose", "head", 0, 20),
        ("Mouth", "head", 0, 36), ("Glasses", "head", 0, 4), ("Headband", "head", 0, -58),
        ("L_earring", "head", -64, 26), ("R_earring", "head", 64, 26),
    ]
    for name, parent, bx, by in bones:
        x.append('    <bone name="%s" parent="%s" x="%g" y="%g"/>' % (name, parent, bx, by))
    slots = [
        ("Hair_4", '<armature name="pHair4"/>'),
        ("L_leg_1", '<armature name="pLegU" y="14"/>'), ("R_leg_1", '<armature name="pLegU" y="14"/>'),
        ("L_leg_2", '<armature name="pLegM" y="14"/>'), ("R_leg_2", '<armature name="pLegM" y="14"/>'),
        ("L_leg_3", '<armature name="pLegF" y="6"/>'), ("R_leg_3", '<armature name="pLegF" y="6" scaleX="-1"/>'),
        ("Body_2", '<armature name="pBody2"/>'), ("Body_1", '<armature name="pBody1"/>'),
        ("L_arm_1", '<armature name="pArmU" y="16"/>'), ("R_arm_1", '<armature name="pArmU" y="16"/>'),
        ("L_arm_2", '<armature name="pArmL" y="12"/>'), ("R_arm_2", '<armature name="pArmL" y="12"/>'),
        ("Bracelet", '<armature name="pBand"/>'),
        ("L_hand_1", '<armature name="pHand"/>'), ("R_hand_1", '<armature name="pHandR"/>'),
        ("Stick", '<armature name="pStick"/>'),
        ("face", '<image name="lumiFace0000"/>'),
        ("L_earring", '<armature name="pEar"/>'), ("R_earring", '<armature name="pEar"/>'),
        ("Eyes", '<armature name="pEyes"/>'), ("Nose", '<armature name="pNose"/>'),
        ("Mouth", '<armature name="pMouth"/>'),
        ("Hair_2", '<armature name="pHair2"/>'), ("Hair_1", '<armature name="pHair1"/>'),
        ("Hair_3", '<armature name="pHair3"/>'),
        ("Glasses", '<armature name="pGlass"/>'), ("Headband", '<armature name="pCap"/>'),
    ]
    for name, disp in slots:
        bone = "head" if name == "face" else name
        x.append('    <slot name="%s" bone="%s">%s</slot>' % (name, bone, disp))

    def anim(name, dur, loop, bones_keys, labels=(), slots_keys=()):
        a = ['    <animation name="%s" duration="%d" loop="%d">' % (name, dur, loop)]
        for bone, keys in bones_keys:
            a.append('      <bone name="%s">%s</bone>' % (bone, "".join(
                '<key frame="%d" %s ease="sineInOut"/>' % (f, attrs) for f, attrs in keys)))
        for slot, keys in slots_keys:
            a.append('      <slot name="%s">%s</slot>' % (slot, "".join(
                '<key frame="%d" %s/>' % (f, attrs) for f, attrs in keys)))
        for f, lab in labels:
            a.append('      <label frame="%d" name="%s"/>' % (f, lab))
        a.append("    </animation>")
        return a

    sway = [("head", [(0, 'rotation="-3"'), (24, 'rotation="3"'), (48, 'rotation="-3"')]),
            ("torso", [(0, 'y="-110"'), (24, 'y="-113"'), (48, 'y="-110"')])]
    x += anim("idle", 48, 0, [("head", [(0, 'rotation="-4"'), (24, 'rotation="4"'), (48, 'rotation="-4"')])])
    x += anim("d1", 48, 1, sway, [(0, "handLA_handRA_legLA_legRA")])
    x += anim("d2", 48, 1, sway + [("R_arm_1", [(0, 'rotation="0"'), (12, 'rotation="-130"'), (20, 'rotation="-110"'), (28, 'rotation="-130"'), (48, 'rotation="0"')])],
              [(0, "handRB"), (44, "handRA")])
    x += anim("d3", 48, 1, [("head", [(0, 'rotation="0"'), (16, 'rotation="-10"'), (32, 'rotation="10"'), (48, 'rotation="0"')])],
              [(0, "legLB"), (36, "legLA")])
    shake = [("head", [(0, 'rotation="0"'), (4, 'rotation="-8"'), (8, 'rotation="8"'), (12, 'rotation="-6"'), (18, 'rotation="0"')])]
    x += anim("act_head1", 18, 1, shake)
    x += anim("act_head2", 36, 1, [("head", [(0, 'rotation="0"'), (6, 'rotation="-12"'), (30, 'rotation="-12"'), (36, 'rotation="0"')]),
                                   ("L_arm_1", [(0, 'rotation="0"'), (6, 'rotation="30"'), (30, 'rotation="30"'), (36, 'rotation="0"')]),
                                   ("R_arm_1", [(0, 'rotation="0"'), (6, 'rotation="-30"'), (30, 'rotation="-30"'), (36, 'rotation="0"')])])
    x += anim("act_body1", 18, 1, [("torso", [(0, 'rotation="0"'), (5, 'rotation="-6"'), (10, 'rotation="6"'), (18, 'rotation="0"')])])
    x += anim("act_leg1", 18, 1, [("L_leg_1", [(0, 'rotation="0"'), (6, 'rotation="25"'), (14, 'rotation="0"')])],
              [(0, "legLB"), (14, "legLA")])
    hop = [("root", [(0, 'y="0"'), (8, 'y="-24"'), (16, 'y="0"')])]
    x += anim("buy_cloth", 36, 1, hop + [("torso", [(0, 'scaleX="1"'), (18, 'scaleX="0.92"'), (36, 'scaleX="1"')])])
    up = [("L_arm_1", [(0, 'rotation="0"'), (8, 'rotation="150"'), (24, 'rotation="150"'), (30, 'rotation="0"')]),
          ("R_arm_1", [(0, 'rotation="0"'), (8, 'rotation="-150"'), (24, 'rotation="-150"'), (30, 'rotation="0"')])]
    x += anim("buy_cap", 30, 1, up, slots_keys=[("Stick", [(0, 'alpha="0"'), (29, 'alpha="1"')])])
    x += anim("buy_tool", 30, 1, [("R_arm_1", [(0, 'rotation="0"'), (8, 'rotation="-120"'), (24, 'rotation="-120"'), (30, 'rotation="0"')])] + hop)
    x += anim("cook_clear1", 24, 1, hop, slots_keys=[("Stick", [(0, 'alpha="0"')])])
    x += anim("cook_clear2", 24, 1, up, slots_keys=[("Stick", [(0, 'alpha="0"')])])
    x += anim("cook_complete", 36, 1, hop + up, slots_keys=[("Stick", [(0, 'alpha="0"')])])
    eat_arm = [("L_arm_1", [(0, 'rotation="0"'), (10, 'rotation="120"'), (26, 'rotation="120"'), (36, 'rotation="0"')])]
    x += anim("eat", 36, 1, eat_arm, slots_keys=[("Stick", [(0, 'alpha="0"')])])
    x += anim("eat_ready", 48, 0, sway, slots_keys=[("Stick", [(0, 'alpha="0"')])])
    x += anim("photo", 1, 1, [("head", [(0, 'rotation="0"')]), ("torso", [(0, 'y="-110"')])])
    fwd = [("L_arm_1", [(0, 'rotation="30"'), (24, 'rotation="36"'), (48, 'rotation="30"')]),
           ("R_arm_1", [(0, 'rotation="-30"'), (24, 'rotation="-36"'), (48, 'rotation="-30"')])]
    x += anim("cook_ready1", 48, 0, sway + fwd, [(0, "legLA_legRA")])
    x += anim("cook_ready2", 48, 0, [("head", [(0, 'rotation="4"'), (24, 'rotation="-4"'), (48, 'rotation="4"')])] + fwd,
              [(0, "legLA_legRB")])
    x += ["  </armature>", "</skeleton>"]
    return "\n".join(x) + "\n"


# ---------------------------------------------------------------- room items

def item_layers(c, n, w, h):
    """Layers of room item (c, n) drawn into a w x h box."""
    hue = (n * 0.61 + c * 0.13) % 1.0
    col = hsv(hue, 0.45, 0.85)
    dk = darker(col, 0.55)
    X = lambda v: v * w
    Y = lambda v: v * h
    if c == 9:  # door
        return [{"shape": "roundrect", "box": [0, 0, w, h], "fill": dk, "radius": int(w * 0.2)},
                {"shape": "roundrect", "box": [X(.1), Y(.06), X(.8), Y(.92)], "fill": col, "outline": dk, "radius": int(w * 0.15)},
                {"shape": "rect", "box": [X(.22), Y(.14), X(.56), Y(.3)], "fill": "#c8e8ff", "outline": dk},
                {"shape": "circle", "box": [X(.7), Y(.52), X(.1), X(.1)], "fill": "#f0d040", "outline": "#806010"}]
    if c == 10:  # sink / counter
        return [{"shape": "rect", "box": [0, Y(.3), w, Y(.7)], "fill": col, "outline": dk},
                {"shape": "rect", "box": [0, Y(.22), w, Y(.12)], "fill": "#e8e8f0", "outline": "#808090"},
                {"shape": "rect", "box": [X(.1), Y(.45), X(.35), Y(.45)], "fill": darker(col, 0.85), "outline": dk},
                {"shape": "rect", "box": [X(.55), Y(.45), X(.35), Y(.45)], "fill": darker(col, 0.85), "outline": dk},
                {"shape": "line", "from": [X(.5), Y(.22)], "to": [X(.5), Y(.02)], "width": 4, "fill": "#909aa8"}]
    if c == 11:  # showcase
        return [{"shape": "rect", "box": [0, 0, w, h], "fill": dk},
                {"shape": "rect", "box": [X(.08), Y(.05), X(.84), Y(.6)], "fill": "#d8f0ff", "outline": dk},
                {"shape": "line", "from": [X(.1), Y(.35)], "to": [X(.9), Y(.35)], "width": 3, "fill": dk},
                {"shape": "emoji", "box": [X(.2), Y(.08), X(.25), Y(.25)], "emoji": "🍰"},
                {"shape": "emoji", "box": [X(.55), Y(.38), X(.25), Y(.25)], "emoji": "🧁"},
                {"shape": "rect", "box": [X(.08), Y(.7), X(.84), Y(.26)], "fill": col, "outline": dk}]
    if c == 12:  # table
        return [{"shape": "ellipse" if n % 2 else "roundrect", "box": [0, 0, w, Y(.45)], "fill": col, "outline": dk},
                {"shape": "rect", "box": [X(.12), Y(.35), X(.1), Y(.62)], "fill": dk},
                {"shape": "rect", "box": [X(.78), Y(.35), X(.1), Y(.62)], "fill": dk}]
    if c == 13:  # chair
        return [{"shape": "roundrect", "box": [X(.1), 0, X(.8), Y(.5)], "fill": col, "outline": dk},
                {"shape": "rect", "box": [0, Y(.45), w, Y(.15)], "fill": darker(col, 0.8), "outline": dk},
                {"shape": "rect", "box": [X(.05), Y(.58), X(.14), Y(.42)], "fill": dk},
                {"shape": "rect", "box": [X(.81), Y(.58), X(.14), Y(.42)], "fill": dk}]
    if c == 14:  # carpet
        return [{"shape": "ellipse" if n % 2 else "roundrect", "box": [0, 0, w, h], "fill": col, "outline": dk},
                {"shape": "ellipse" if n % 2 else "roundrect", "box": [X(.15), Y(.2), X(.7), Y(.6)], "fill": hsv(hue + 0.5, 0.4, 0.9), "outline": "none"}]
    if c == 15:  # partition
        return [{"shape": "rect", "box": [0, Y(.15), w, Y(.85)], "fill": col, "outline": dk},
                {"shape": "line", "from": [X(.33), Y(.15)], "to": [X(.33), h], "width": 3, "fill": dk},
                {"shape": "line", "from": [X(.66), Y(.15)], "to": [X(.66), h], "width": 3, "fill": dk},
                {"shape": "roundrect", "box": [0, 0, w, Y(.18)], "fill": dk}]
    etc = ["🪴", "🌵", "🌷", "🏺", "🕰", "🖼", "🧺", "🍞", "🍎", "🍋", "☕", "🫖", "🍯", "🧁", "🍪",
           "🎂", "🍷", "🥛", "🧸", "🎁", "🎀", "💐", "🪔", "🕯", "📻", "📚", "🎨", "🔔", "⏰", "🧴",
           "🪑", "🛋", "🧯", "🗑", "🪞", "🍽", "🥐", "🥨", "🍇", "🍉", "🍒", "🍑", "🥕", "🍅", "🧀",
           "🥫", "🍶", "🧃", "🍵", "🍮", "🍡", "🍧", "🍨", "🍫"]
    return [{"shape": "ellipse", "box": [X(.1), Y(.8), X(.8), Y(.2)], "fill": "#00000030", "outline": "none"},
            {"shape": "emoji", "box": [0, 0, w, Y(.9)], "emoji": etc[n % len(etc)]}]


ITEM_SIZE = {9: (70, 130), 10: (96, 86), 11: (70, 104), 12: (96, 64), 13: (46, 66), 14: (150, 60),
             15: (96, 70), 16: (44, 44)}


def lumi2():
    frames = []
    for c in range(9, 17):
        w, h = ITEM_SIZE[c]
        for n in range(CATE_MAX[c]):
            frames.append({"name": "deco%d_%d0000" % (c, n), "size": [w, h], "trim": False,
                           "layers": item_layers(c, n, w, h)})
    return {"padding": 2, "defaults": {"outline": "#503020"}, "frames": frames}


def wall_color(n):
    return hsv(n * 0.083 + 0.05, 0.25 + (n % 3) * 0.1, 0.95 - (n % 4) * 0.04)


def floor_color(n):
    return hsv(0.08 + n * 0.047, 0.35 + (n % 2) * 0.15, 0.75 - (n % 5) * 0.05)


# ---------------------------------------------------------------- board atlas

def item_icon(c, n):
    """Cell picture of item (c, n): 74 x 70."""
    W, H = 74, 70
    bg = [{"shape": "roundrect", "box": [0, 0, W, H], "fill": "#fff8ee", "outline": "#c09060", "radius": 10}]
    if c == 0:
        col = HAIR[n]
        return bg + [{"shape": "ellipse", "box": [12, 8, 50, 56], "fill": col, "outline": darker(col)},
                     {"shape": "circle", "box": [20, 20, 34, 34], "fill": SKIN, "outline": "#c09070"},
                     {"shape": "ellipse", "box": [14, 8, 46, 18], "fill": col, "outline": "none"}]
    if c == 1:
        col = cloth(n)
        return bg + [{"shape": "roundrect", "box": [20, 8, 34, 30], "fill": col, "outline": darker(col), "radius": 6},
                     {"shape": "polygon", "points": [[20, 36], [54, 36], [64, 60], [10, 60]], "fill": darker(col, 0.85), "outline": darker(col, 0.5)}]
    if c == 2:
        col = hsv(n * 0.21 + 0.05, 0.6, 0.9)
        return bg + [{"shape": "ellipse", "box": [6, 40, 62, 16], "fill": darker(col), "outline": darker(col, 0.4)},
                     {"shape": "roundrect", "box": [18, 14, 38, 34], "fill": col, "outline": darker(col, 0.4)}]
    if c == 3:
        col = hsv(n * 0.17, 0.7, 0.6)
        sh = "circle" if n % 2 == 0 else "roundrect"
        return bg + [{"shape": sh, "box": [6, 24, 26, 22], "fill": "#c0e0ff", "outline": col, "outlineWidth": 3},
                     {"shape": sh, "box": [42, 24, 26, 22], "fill": "#c0e0ff", "outline": col, "outlineWidth": 3},
                     {"shape": "line", "from": [32, 32], "to": [42, 32], "width": 3, "fill": col}]
    if c == 4:
        tools = ["🥄", "🍴", "🔪", "🥢", "🧁", "🍭", "🌸", "🎈", "🍦", "🍓", "🍩", "🎀", "🌂", "🪄", "🥖", "🍼", "🧸", "🌻", "🍬"]
        return bg + [{"shape": "emoji", "box": [12, 8, 50, 54], "emoji": tools[n]}]
    if c == 5:
        col = hsv(n * 0.23, 0.6, 1.0)
        return bg + [{"shape": "circle", "box": [24, 18, 26, 34], "fill": col, "outline": darker(col, 0.5)}]
    if c == 6:
        col = hsv(n * 0.19 + 0.1, 0.7, 0.95)
        return bg + [{"shape": "ellipse", "box": [12, 22, 50, 28], "fill": "none", "outline": col, "outlineWidth": 6}]
    if c == 7:
        col = wall_color(n)
        return bg + [{"shape": "rect", "box": [8, 8, 58, 54], "fill": col, "outline": darker(col)},
                     {"shape": "rect", "box": [8, 50, 58, 12], "fill": darker(col, 0.7), "outline": "none"}]
    if c == 8:
        col = floor_color(n)
        return bg + [{"shape": "polygon", "points": [[18, 14], [56, 14], [68, 60], [6, 60]], "fill": col, "outline": darker(col)}]
    w, h = ITEM_SIZE[c]
    s = min(60.0 / w, 58.0 / h)
    iw, ih = w * s, h * s
    ox, oy = (W - iw) / 2, (H - ih) / 2
    layers = []
    for l in item_layers(c, n, iw, ih):
        l = dict(l)
        if "box" in l:
            b = l["box"]
            l["box"] = [b[0] + ox, b[1] + oy, b[2], b[3]]
        if "from" in l:
            l["from"] = [l["from"][0] + ox, l["from"][1] + oy]
            l["to"] = [l["to"][0] + ox, l["to"][1] + oy]
        layers.append(l)
    return bg + layers


CATE_ICON = ["💇", "👗", "👒", "👓", "🥄", "💎", "📿", "🧱", "🟫", "🚪", "🚰", "🗄", "🍽", "🪑", "🧶", "🪟", "🪴"]


def lumi():
    f = [{"name": "boardBg0000", "size": [498, 380], "layers": [
        {"shape": "roundrect", "box": [0, 0, 498, 400], "fill": "#fff0f4", "outline": "#d06080", "outlineWidth": 4, "radius": 24},
        {"shape": "roundrect", "box": [60, 142, 390, 196], "fill": "#ffffff", "outline": "#f0b0c0", "radius": 12}]},
         {"name": "arrowBtn0000", "size": [56, 36], "layers": [
             {"shape": "roundrect", "fill": "#f06090", "outline": "#a03050", "radius": 12},
             {"shape": "polygon", "points": [[16, 12], [40, 12], [28, 26]], "fill": "#ffffff", "outline": "none"}]}]
    tabs = {"charCateTab": ["의상", "Outfit", "衣装"], "houseCateTab": ["인테리어", "Room", "インテリア"],
            "inventoryCateTab": ["보관함", "Storage", "倉庫"]}
    for name, texts in tabs.items():
        for lang in range(3):
            for cur in range(2):
                fill = "#f06090" if cur == 0 else "#f8c8d8"
                f.append({"name": "%s%04d" % (name, lang * 2 + cur), "size": [88, 44], "layers": [
                    {"shape": "roundrect", "box": [0, 0, 88, 54], "fill": fill, "outline": "#a03050", "radius": 14}],
                    "label": texts[lang], "labelColor": "#ffffff" if cur == 0 else "#a03050", "labelSize": 18})
    for i in range(7):
        for on in range(2):
            f.append({"name": "cateBtn%d%04d" % (i, on), "size": [55, 55], "layers": [
                {"shape": "circle", "fill": "#f06090" if on else "#ffe0ea", "outline": "#a03050", "outlineWidth": 3}],
                "emoji": CATE_ICON[i], "emojiBox": [12, 12, 31, 31]})
    for i in range(10):
        for on in range(2):
            f.append({"name": "cateHBtn%d%04d" % (i, on), "size": [55, 55], "layers": [
                {"shape": "circle", "fill": "#60a0f0" if on else "#e0eeff", "outline": "#305090", "outlineWidth": 3}],
                "emoji": CATE_ICON[i + 7], "emojiBox": [12, 12, 31, 31]})
    for c in range(17):
        for n in range(CATE_MAX[c]):
            f.append({"name": "itemImg%d%04d" % (c, n), "size": [74, 70], "layers": item_icon(c, n)})
    plates = [("#f0c030", "G"), ("#e04060", "R"), ("#60a060", "x")]
    for i, (col, mark) in enumerate(plates):
        f.append({"name": "priceBg%04d" % i, "size": [74, 24], "layers": [
            {"shape": "roundrect", "fill": "#ffffff", "outline": col, "radius": 8},
            {"shape": "circle", "box": [3, 3, 18, 18], "fill": col, "outline": "none"},
            {"shape": "text", "box": [3, 3, 18, 18], "text": mark, "color": "#ffffff", "size": 12, "bold": True}]})
    # Level locks: frame lv + 2 for the levels 1 to 9 an item may need.
    for lv in range(1, 10):
        f.append({"name": "priceBg%04d" % (lv + 2), "size": [74, 24], "layers": [
            {"shape": "roundrect", "fill": "#808080", "outline": "#404040", "radius": 8}],
            "label": "Lv.%d" % (lv + 1), "labelColor": "#ffffff", "labelSize": 14})
    f.append({"name": "itemMk0000", "size": [22, 22], "emoji": "🔒"})
    for i, t in enumerate(["보유", "OWN", "所持"]):
        f.append({"name": "buyMark%04d" % i, "size": [70, 22], "shape": "roundrect", "fill": "#60b060",
                  "outline": "#306030", "radius": 8, "label": t, "labelColor": "#ffffff", "labelSize": 13})
    for i, t in enumerate(["구매", "BUY", "購入"]):
        f.append({"name": "buyBtn%04d" % i, "size": [64, 34], "shape": "roundrect", "fill": "#ff5080",
                  "outline": "#a02040", "radius": 12, "label": t, "labelColor": "#ffffff", "labelSize": 16})
    f.append({"name": "chkMark0000", "size": [30, 30], "layers": [
        {"shape": "circle", "fill": "#40b040", "outline": "#206020"},
        {"shape": "line", "from": [8, 15], "to": [13, 21], "width": 4, "fill": "#ffffff"},
        {"shape": "line", "from": [13, 21], "to": [22, 9], "width": 4, "fill": "#ffffff"}]})
    ctl = [("upBtn", "▲", "#f08030"), ("downBtn", "▼", "#f08030"), ("reverseBtn", "⇄", "#3090e0"), ("invenBtn", "▣", "#60a060")]
    for name, glyph, col in ctl:
        f.append({"name": name + "0000", "size": [36, 36], "shape": "circle", "fill": col,
                  "outline": darker(col), "label": glyph, "labelColor": "#ffffff", "labelSize": 18})
    for d in range(10):
        f.append({"name": "numObjYM%04d" % d, "size": [12, 16], "shape": "none", "label": str(d),
                  "labelColor": "#603010", "labelSize": 14})
        f.append({"name": "numObjYB%04d" % d, "size": [16, 22], "shape": "none", "label": str(d),
                  "labelColor": "#f0b020", "labelSize": 20})
    f.append({"name": "likeBg0000", "size": [120, 44], "shape": "roundrect", "fill": "#ffffffd0", "outline": "#d06080"})
    for i in range(6):
        f.append({"name": "likeBtnS%04d" % i, "size": [44, 44], "shape": "circle",
                  "fill": "#ff6090" if i % 2 == 0 else "#ffd0e0", "outline": "#a03050", "emoji": "❤",
                  "emojiBox": [10, 10, 24, 24]})
    f.append({"name": "nickBg0000", "size": [160, 36], "shape": "roundrect", "fill": "#ffffffd0", "outline": "#806040"})
    return {"padding": 2, "defaults": {"outline": "#a06040"}, "frames": f}


# ---------------------------------------------------------------- bitmaps

def png(path, w, h, pixel):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw += bytes(pixel(x, y))
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    Path(path).write_bytes(data)


def rgb(c):
    return int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


WALL_W, WALL_H, FLOOR_W, FLOOR_H = 480, 260, 480, 600


def wall_pixel(n):
    base = rgb(wall_color(n))
    alt = shade(base, 0.9)
    kind = n % 5
    def px(x, y):
        if y >= WALL_H - 18:
            return shade(base, 0.55) + (255,)
        if y < 10:
            return shade(base, 0.75) + (255,)
        if kind == 0 and (x // 24) % 2:
            return alt + (255,)
        if kind == 1 and ((x // 30 + y // 30) % 2):
            return alt + (255,)
        if kind == 2 and ((x % 40) - 20) ** 2 + ((y % 40) - 20) ** 2 < 30:
            return shade(base, 0.8) + (255,)
        if kind == 3 and y > WALL_H * 0.55:
            return shade(base, 0.8) + (255,) if (x // 16) % 2 else shade(base, 0.85) + (255,)
        if kind == 4 and (y // 20) % 2 and ((x + (y // 20) * 20) // 40) % 2:
            return alt + (255,)
        return base + (255,)
    return px


def floor_pixel(n):
    base = rgb(floor_color(n))
    kind = n % 4
    def px(x, y):
        if kind == 0:  # planks
            row = y // 26
            if y % 26 == 0 or (x + row * 97) % 160 == 0:
                return shade(base, 0.6) + (255,)
            return shade(base, 0.92 + 0.08 * ((row * 7) % 3) / 2) + (255,)
        if kind == 1:  # checker tiles
            return (base if (x // 48 + y // 48) % 2 else shade(base, 1.25)) + (255,)
        if kind == 2:  # small tiles with grout
            if x % 32 < 2 or y % 32 < 2:
                return shade(base, 0.7) + (255,)
            return base + (255,)
        if (x // 60 + y // 30) % 2:  # herringbone-ish
            return shade(base, 0.85) + (255,)
        return base + (255,)
    return px


def thumb_frame(x, y):
    """The heroine thumbnail's frame: a white border with a pink edge around the 86 x 83
    window at (6, 6)."""
    if 6 <= x < 92 and 6 <= y < 89:
        return (0, 0, 0, 0)
    edge = x in (0, 97) or y in (0, 94)
    return (208, 96, 128, 255) if edge else (255, 255, 255, 255)


def main():
    root = Path(sys.argv[1])
    (root / "assets/skeletons/char.xml").write_text(rig_xml())
    char_path = root / "assets/atlases/char_ani.json"
    char = json.loads(char_path.read_text())
    names = {fr["name"] for fr in char["frames"]}
    for fr in rig_frames():
        full = fr["name"] if fr["name"].endswith("0000") else fr["name"] + "0000"
        fr = dict(fr, name=full)
        if full not in names:
            char["frames"].append(fr)
            names.add(full)
    char_path.write_text(json.dumps(char, ensure_ascii=False, indent=1) + "\n")
    (root / "assets/atlases/lumi.json").write_text(json.dumps(lumi(), ensure_ascii=False) + "\n")
    (root / "assets/atlases/lumi2.json").write_text(json.dumps(lumi2(), ensure_ascii=False) + "\n")
    bm = root / "assets/bitmaps"
    bm.mkdir(exist_ok=True)
    for n in range(25):
        png(bm / ("Wall%d.png" % n), WALL_W, WALL_H, wall_pixel(n))
    for n in range(26):
        png(bm / ("Floor%d.png" % n), FLOOR_W, FLOOR_H, floor_pixel(n))
    png(bm / "BitmapImg1.png", 98, 95, thumb_frame)


if __name__ == "__main__":
    main()
