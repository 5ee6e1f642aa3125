"""The room chooser: the three cards' pictures, and the layout, which is the same card three times."""
import json
from collections import namedtuple

from pictures import lobby_art as art
from tools import look
from tools.picture import Picture, write_sheet, write_strip

WIDTH, HEIGHT, RADIUS, MARGIN = 296, 430, 24, 16
DIGIT_CELL = [18, 30]
BROWN, WOOD = [120, 58, 3], [154, 98, 41]

# The button and its focus pictures are named after `button`, the other widgets after `name`.
Room = namedtuple("Room", "button name title tone mascot bean_rows x")
ROOMS = [Room("junior", "junior", "初级场", look.Tone("#a5e07a", "#3f9d48", "#1c5426"), art.farm_girl, 1, 184),
         Room("addvance", "addvance", "进阶场", look.Tone("#86ccf5", "#2f7cc4", "#143f6e"), art.farmer, 2, 512),
         Room("classic", "senior", "高级场", look.Tone("#d3a2f2", "#8047bd", "#42206b"), art.landlord, 3, 840)]


def card(room):
    frame = look.rect(3, 3, WIDTH - 6, HEIGHT - 6, RADIUS, (room.tone.light, room.tone.dark))
    return Picture(WIDTH, HEIGHT,
                   f'<clipPath id="card">{frame}</clipPath>{frame}<g clip-path="url(#card)">'
                   + art.rays(WIDTH / 2, 170, 220, 0.55) + look.rect(0, 0, WIDTH, 66, 0, room.tone.edge, opacity=0.55)
                   + look.rect(0, 270, WIDTH, 170, 0, (look.PARCHMENT_LIGHT, look.PARCHMENT_DARK), look.WOOD, 4)
                   + "</g>" + look.rect(3, 3, WIDTH - 6, HEIGHT - 6, RADIUS, stroke=look.WOOD, stroke_width=6)
                   + look.text(room.title, WIDTH / 2, 36, 38, look.IVORY, room.tone.edge))


def bean_heap(rows):
    return "".join(look.bean((bean - (rows - row - 1) / 2) * 22, -10 - row * 17, 32)
                   for row in range(rows) for bean in range(rows - row))


def mascot(room):
    heap = bean_heap(room.bean_rows)
    return Picture(260, 200, art.at(45, 190, heap) + art.at(215, 190, heap) + art.at(130, 190, room.mascot(), 0.74))


def image(name, picture, x, y, **more):
    return {"kind": "image", "name": name, "picture": f"SelectRoom_{picture}.png", "position": [x, y], **more}


def label(name, y, size, colour):
    return {"kind": "label", "name": name, "position": [WIDTH / 2, y], "fontSize": size, "color": colour}


def card_layout(room):
    middle, row = WIDTH / 2, 46
    return {"kind": "button", "name": f"{room.button}_button", "position": [room.x, 315],
            "normal": f"SelectRoom_{room.name}.png", "children": [
                image(f"{room.button}_bottom_shadow", "bottom_shadow", middle, -8, visible=False, z=-2),
                image(f"{room.button}_shadow", "glow", middle, HEIGHT / 2, visible=False),
                image(f"{room.button}_main", f"{room.name}_main", middle, 262),
                label(f"{room.name}_limit", 132, 28, BROWN),
                label(f"{room.name}_online_player", 97, 20, WOOD),
                image(f"{room.name}_label_bg", "label_bg", 74, row),
                {"kind": "charMapLabel", "name": f"{room.name}_mult_num", "picture": "SelectRoom_number.png",
                 "cell": DIGIT_CELL, "position": [60, row], "anchor": [0.5, 0.5]},
                image(f"{room.name}_mult", "mult", 104, row),
                image(f"{room.name}_ok", "ok", 208, row - 1),
                image(f"{room.name}_ng", "ng", middle, row, visible=False),
                image(f"{room.name}_joyalbean_less", "less", middle, row, visible=False),
                image(f"{room.name}_joyalbean_more", "more", middle, row, visible=False)]}


def build(out):
    write_sheet(out / "SelectRoom.plist", {
        **{f"SelectRoom_{room.name}.png": card(room) for room in ROOMS},
        **{f"SelectRoom_{room.name}_main.png": mascot(room) for room in ROOMS},
        "SelectRoom_glow.png": Picture(WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN,
                                       art.glow(WIDTH, HEIGHT, RADIUS + 3, MARGIN)),
        "SelectRoom_bottom_shadow.png": Picture(330, 40, art.blurred(art.oval(165, 20, 145, 9, "#000000"), 4)),
        "SelectRoom_label_bg.png": Picture(108, 46, look.rect(0, 0, 108, 46, 23, look.BROWN)),
        "SelectRoom_mult.png": look.label("倍", 24, look.GOLD.light),
        "SelectRoom_ok.png": look.button(144, 56, look.GOLD, "进入"),
        "SelectRoom_ng.png": Picture(264, 52, look.rect(1, 1, 262, 50, 25, look.RED.dark, look.RED.edge, 2)),
        "SelectRoom_less.png": look.label("畅朗豆不足", 26),
        "SelectRoom_more.png": look.label("畅朗豆超出上限", 26)})
    write_strip(out / "SelectRoom_number.png",
                [Picture(*DIGIT_CELL, look.text(digit, 9, 15, 29, look.GOLD.light)) for digit in "0123456789"])
    layout = {"kind": "panel", "name": "select_scene", "size": [1024, 640], "sheets": ["SelectRoom.plist"],
              "children": [card_layout(room) for room in ROOMS]}
    (out / "SelectGameScene_1.ExportJson").write_text(json.dumps(layout))
