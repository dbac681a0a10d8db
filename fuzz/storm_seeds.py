#!/usr/bin/env python3
"""Writes the seed corpus of fuzz_storm (fuzz/corpus/storm/) in the event
language described in fuzz/storm_events.h: clicks on every widget, Tab
cycling, typing, drags, and the two dialog boxes worked to their end.

    python3 fuzz/storm_seeds.py [OUTDIR]     (default: fuzz/corpus/storm)
"""
import os
import sys

# Indexes into kInts of storm_events.h.
I0, I1, I10, I100, IM1, IMAX, IMIN = 0, 1, 6, 8, 9, 12, 13
# Indexes into kKeys.
TAB, RET, UP, DOWN, LEFT, RIGHT, BKSP, DEL, ESC, HOME, END = range(11)
KEY_A, KEY_C, KEY_X, KEY_V, KEY_Z, KEY_Y, PGUP, PGDN = 12, 16, 17, 18, 19, 20, 21, 22
# Modifier bits of a modified key (opcode 7, kind 7).
LSHIFT, RSHIFT, LCTRL, RCTRL, LALT = 1, 2, 4, 8, 16
# The format byte's bit for a font with a code point table.
UTF8_FONT = 0x40


def setup(fmt=0, receivers=0, empty=11, sign=0, flags=0, frame=3,
          vb=(I0, I100, I10), sb=(I0, I100, 10), lists=(30, 30, 10, 12),
          files=(10, 12), exts=(0, 0), rects=None):
    out = bytes([fmt | (receivers << 4), (empty + 12 * sign) | (0x80 if rects else 0),
                 flags, (frame + 2) & 255, (frame + 2) >> 8,
                 vb[0], vb[1], vb[2], sb[0], sb[1], sb[2] & 255]) + bytes(lists) + bytes(files)
    out += bytes([exts[0] | (exts[0] << 3), exts[1]])
    if rects:
        for x, y, w, h in rects:
            out += rng(x, -40) + rng(y, -40) + rng(w, 0) + rng(h, 0)
    return out


def rng(v, lo):
    # Bytes.Range(lo, hi) = lo + U16 % span: the offset alone fits every span here.
    return (v - lo).to_bytes(2, "little")


def coord(v):
    if v < 0 or v >= 512:
        v &= 0xFFFF
        return bytes([v & 255, (v >> 8) | 0x80])
    return bytes([v & 255, v >> 8])


def motion(x, y, mask=0):
    return bytes([0]) + coord(x) + coord(y) + bytes([mask])


def press(x, y, b=1):
    return bytes([1, b - 1]) + coord(x) + coord(y)


def release(x, y, b=1):
    return bytes([2, b - 1]) + coord(x) + coord(y)


def key(k, unicode=0, lshift=False, rshift=False):
    return bytes([3 | (8 if lshift else 0) | (16 if rshift else 0), k, unicode])


def typed(text):
    return b"".join(bytes([4, c]) for c in text)


def click(x, y, b=1):
    return bytes([5, b - 1]) + coord(x) + coord(y)


def drag(x0, y0, x1, y1, b=1):
    return bytes([6, b - 1]) + coord(x0) + coord(y0) + coord(x1) + coord(y1)


def other(kind, *rest):
    return bytes([7 | (kind << 3)]) + bytes(rest)


def mkey(k, mods=0, unicode=0):
    # A key with modifiers in keysym.mod and a code point of UCS-2.
    return other(7, k, mods) + unicode.to_bytes(2, "little")


def typed_utf8(text):
    return b"".join(mkey(KEY_A, 0, ord(c)) for c in text)


def ctrl(k, shift=False):
    # Ctrl and a letter key: SDL reports the control character of the letter.
    letter = {KEY_A: 1, KEY_C: 3, KEY_X: 24, KEY_V: 22, KEY_Z: 26, KEY_Y: 25}[k]
    return mkey(k, LCTRL | (LSHIFT if shift else 0), letter)


# Centres of the default rectangles of fuzz_storm.cpp.
CAPTION, PICTURE, CYCLER, SIGN, SWITCH = (19, 11), (43, 11), (59, 11), (73, 9), (90, 12)
VB_DEC, VB_INC, VB_EDGE = (9, 25), (59, 25), (18, 25)
SB_THUMB, SB_DOWN, SB_TRACK = (154, 13), (154, 60), (154, 50)
EDIT = (34, 39)
STR_ROW, STR_STRIP_DOWN, FILE_ROW = (30, 65), (9, 80), (90, 60)
CH_DEC, CH_INC, CH_MID = (10, 94), (78, 94), (44, 94)
# The default box (170, 20, 100, 130).
OK, CANCEL = (192, 132), (242, 132)
OPEN_ROW, OPEN_STRIP_DOWN, SAVE_ROW, SAVE_EDIT = (230, 70), (182, 75), (230, 58), (220, 94)


def clicks_everywhere():
    ev = b""
    for p in (CAPTION, PICTURE, CYCLER, CYCLER, SIGN, SWITCH, VB_DEC, VB_INC, SB_DOWN, SB_TRACK,
              EDIT, STR_ROW, STR_STRIP_DOWN, FILE_ROW, CH_INC, CH_INC, CH_DEC, CH_MID):
        ev += motion(*p) + click(*p)
    return setup() + ev + key(RET) + other(2)


def tab_cycle():
    ev = key(TAB) * 13 + key(TAB, lshift=True) * 13 + key(TAB, rshift=True) * 3
    ev += key(DOWN) + key(UP) + key(RIGHT) + key(LEFT) + key(RET)
    return setup(empty=0, flags=0x40) + ev


def typing():
    ev = click(*EDIT) + typed(b"hello world") + key(LEFT) * 3 + key(BKSP) + key(DEL)
    ev += typed(b"\x80\xe9\xff\x7f\x01\t\r") + key(RIGHT) * 5 + key(DEL) * 2
    ev += other(4) + typed(b"zz") + key(BKSP) * 3 + other(6, 0x08, 0x00, 0x41, 0x01)
    return setup(fmt=12) + ev


def drags():
    ev = drag(*VB_EDGE, 50, 25) + drag(50, 25, 600, 25) + drag(*SB_THUMB, 154, 40)
    ev += drag(154, 40, 154, 2000) + drag(*STR_STRIP_DOWN, 9, 52) + drag(*CH_MID, 44, -5)
    ev += motion(330, 250, 1) + motion(-3, -3, 3) + press(*STR_ROW, b=3) + release(900, 900, b=3)
    ev += other(3) + drag(*FILE_ROW, 90, 50, b=2) + click(*SB_TRACK, b=4) + click(*SB_TRACK, b=5)
    return setup(fmt=14, sb=(I0, I100, 8)) + ev


def editing_utf8(fmt=0):
    # The text edit with a font that reads UTF-8: every length of character,
    # selections with Shift, the clipboard and undo.
    ev = click(*EDIT) + typed_utf8("Łódź €あ? Ωμέγα") + mkey(LEFT, LSHIFT) * 4
    ev += ctrl(KEY_C) + mkey(HOME, RSHIFT) + ctrl(KEY_X) + ctrl(KEY_V) + ctrl(KEY_V)
    ev += ctrl(KEY_Z) + ctrl(KEY_Z) + ctrl(KEY_Y) + ctrl(KEY_Z, shift=True) + ctrl(KEY_A)
    ev += typed_utf8("ĳ") + key(BKSP) + key(DEL) + mkey(KEY_V, LCTRL | LALT, 0x20AC)
    ev += key(RIGHT, 0, lshift=True) + other(4) + ctrl(KEY_A) + ctrl(KEY_X) + ctrl(KEY_Z)
    return setup(fmt=fmt | UTF8_FONT) + ev


def save_box_utf8():
    ev = click(*SAVE_EDIT) + typed_utf8("Übersicht") + ctrl(KEY_A) + ctrl(KEY_C) + mkey(END)
    ev += ctrl(KEY_V) + mkey(LEFT, LSHIFT) * 3 + typed_utf8("ß") + ctrl(KEY_Z) + click(*OK)
    return setup(receivers=2, fmt=UTF8_FONT) + ev


def open_box(confirm):
    ev = other(2) + click(*OPEN_ROW) + key(DOWN) * 3 + click(*OPEN_STRIP_DOWN) * 2
    ev += key(TAB) + key(TAB) + key(TAB) + click(*(OK if confirm else CANCEL))
    return setup(receivers=1) + ev


def save_box():
    ev = click(*SAVE_ROW) + key(DOWN) + key(RET) + click(*SAVE_EDIT) + typed(b"new") + key(BKSP)
    ev += other(4) + click(*SAVE_ROW) + click(*OK) + click(*CANCEL)
    return setup(receivers=2, exts=(1, 1)) + ev


def sorted_boxes():
    # Both boxes with their rows sorted (bit 3 of the boxes' extension byte),
    # rescanned and worked through.
    ev = click(*OPEN_ROW) + key(DOWN) * 2 + other(3) + key(DOWN) + key(RET)
    ev += click(*SAVE_ROW) + key(RET) + other(3) + click(*SAVE_EDIT) + typed(b"x") + click(*OK)
    return setup(receivers=3, exts=(0, 8)) + ev


def everything_moved():
    rects = [(10, 10, 60, 30), (-10, 100, 30, 30), (300, 200, 40, 60), (150, 120, 0, 0),
             (200, 40, 30, 5), (20, 180, 30, 20), (250, 60, 20, 200), (40, 200, 300, 10),
             (60, 60, 120, 3), (100, 120, 15, 100), (0, 220, 40, 20), (-20, -20, 200, 200)]
    ev = b""
    for x, y in ((40, 25), (15, 110), (320, 230), (210, 45), (35, 190), (260, 100), (190, 205),
                 (100, 61), (105, 150), (10, 230)):
        ev += click(x, y) + key(DOWN) + typed(b"q")
    ev += key(TAB) * 12 + click(20, 20) + click(60, 100)
    return setup(fmt=15, receivers=3, flags=0x0F, frame=300, vb=(IMAX, IMIN, I1),
                 sb=(IMIN, IMAX, -3), lists=(3, 0, 0, 0), files=(0, 39), exts=(7, 3),
                 rects=rects) + ev


# Values past the top of a rectangle field's ordinary range pick the far
# places and sizes of fuzz_storm.cpp (kFarPlaces, kFarSizes) by their index.
def far_x(k):
    return 361 + k


def far_y(k):
    return 281 + k


def far_w(k):
    return 261 + k


def far_h(k):
    return 201 + k


def far_geometry():
    # Widgets at the ends of int, past 16 bits (65546 wraps onto the target),
    # wider than 32767 and of negative size; the box where 16 bits would wrap it.
    rects = [(far_x(8), 10, 100, 30), (far_x(6), 5, 40, 30), (10, far_y(6), 40, 30),
             (far_x(0), 5, far_w(8), 30), (far_x(2), 40, far_w(6), 30), (10, 100, far_w(5), 20),
             (far_x(1), far_y(1), far_w(8), far_h(8)), (40, 150, far_w(2), far_h(3)),
             (far_x(9), far_y(9), far_w(8), far_h(8)), (far_x(3), 60, 40, 36),
             (far_x(5), 200, 40, 12), (far_x(6), 20, 250, 180)]
    ev = b""
    for x, y in ((20, 20), (12, 8), (160, 120), (300, 230), (110, 60)):
        ev += click(x, y) + key(DOWN) + typed(b"q")
    ev += key(TAB) * 12 + other(2) + other(4)
    return setup(receivers=3, rects=rects) + ev


def tiny_box():
    # Boxes too small for their layout, with no size and with a negative one.
    rects = [(4, 4, 30, 14)] * 11 + [(100, 50, 30, 40)]
    ev = click(110, 60) + key(TAB) + key(RET) + other(2)
    return (setup(receivers=1, rects=rects) + ev,
            setup(receivers=2, rects=rects[:11] + [(100, 50, far_w(2), 0)]) + ev)


def drop_down():
    # The tabbed pages' drop-down (page 1, switch on): four strings in a box
    # 20 tall, one row at most (the file lister's row height less one) and a
    # scroll bar 30 wide, opened and closed every way on the focused box.
    box = (48, 136)
    ev = click(*box) + key(ESC) + key(RET) + key(DOWN) + key(ESC) + click(*box) + click(*box)
    ev += key(RET) + click(300, 230) + click(300, 230) + key(RET) + key(TAB)
    return setup(flags=0x80, lists=(30, 4, 18, 30), files=(2, 12)) + ev


SEEDS = {
    "clicks": clicks_everywhere(),
    "tabs": tab_cycle(),
    "typing": typing(),
    "drags": drags(),
    "open-confirm": open_box(True),
    "open-cancel": open_box(False),
    "save": save_box(),
    "sorted-boxes": sorted_boxes(),
    "moved-8bit": everything_moved(),
    "far-geometry": far_geometry(),
    "tiny-open-box": tiny_box()[0],
    "tiny-save-box": tiny_box()[1],
    "drop-down": drop_down(),
    "editing-utf8": editing_utf8(),
    "editing-utf8-16bit": editing_utf8(fmt=12),
    "save-utf8": save_box_utf8(),
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__),
                                                             "corpus", "storm")
    os.makedirs(out, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
