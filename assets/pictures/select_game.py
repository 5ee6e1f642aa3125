"""The game chooser's tiles, and the armature that throws the first tile's cards in the air."""
import json

from pictures import lobby_art as art
from tools import look
from tools.picture import Picture, write_sheet

WIDTH, HEIGHT, RADIUS, MARGIN = 340, 380, 26, 16
THROW_SECONDS = 0.7


def tile(tone, scene, name):
    frame = look.rect(3, 3, WIDTH - 6, HEIGHT - 6, RADIUS, (tone.light, tone.dark))
    return Picture(WIDTH, HEIGHT,
                   f'<clipPath id="tile">{frame}</clipPath>{frame}<g clip-path="url(#tile)">'
                   + art.rays(WIDTH / 2, 190, 260, 0.5) + scene
                   + look.rect(0, 282, WIDTH, 100, 0, (look.PARCHMENT_LIGHT, look.PARCHMENT_DARK), look.WOOD, 4)
                   + "</g>" + look.rect(3, 3, WIDTH - 6, HEIGHT - 6, RADIUS, stroke=look.WOOD, stroke_width=6)
                   + look.text(name, WIDTH / 2, 315, 38, look.BROWN))


def players():
    return (art.at(72, 290, art.farmer(), 0.68) + art.at(268, 290, art.farm_girl(), 0.68)
            + art.at(170, 296, art.landlord(), 0.86))


def present():
    red, gold = (look.RED.light, look.RED.dark), (look.GOLD.light, look.GOLD.dark)
    box = (art.oval(0, 82, 96, 11, "#000000", opacity=0.2) + look.rect(-70, -20, 140, 100, 8, red, art.INK, 3)
           + look.rect(-82, -46, 164, 36, 8, red, art.INK, 3) + look.rect(-14, -46, 28, 126, 0, gold, art.INK, 3)
           + art.both_sides(art.shape("M0-48C14-96 66-96 58-64C54-48 24-46 0-48Z", gold))
           + art.oval(0, -52, 13, 11, gold, art.INK))
    return art.at(170, 170, box) + art.sparkle(58, 92, 34) + art.sparkle(284, 70, 26) + art.sparkle(290, 196, 20)


def throw_keys(turn):
    x, y = art.fan_offset(turn)
    return [{"time": 0, "position": [x, -y], "rotation": turn},
            {"time": 0.12, "position": [x * 0.7, -y - 12], "rotation": turn * 0.7},
            {"time": 0.42, "position": [x * 2, 56 - 4 * y], "rotation": turn * 2, "scale": 1.25},
            {"time": THROW_SECONDS, "position": [x * 2.6, 80 - 6 * y], "rotation": turn * 3, "opacity": 0}]


def armature():
    bones = [{"name": f"card{rank}", "picture": f"SelectGame_card_{rank}.png"} for rank, _, _ in art.FAN]
    keys = {f"card{rank}": throw_keys(turn) for rank, _, turn in art.FAN}
    return {"name": "SelectGameAni0", "sheets": ["SelectGame.plist"], "bones": bones,
            "movements": [{"name": "throw", "seconds": THROW_SECONDS, "keys": keys}]}


def build(out):
    cards = {f"SelectGame_card_{rank}.png": Picture(80, 108, art.at(40, 54, art.card(rank, suit)))
             for rank, suit, _ in art.FAN}
    write_sheet(out / "SelectGame.plist", {
        "SelectGame_tile1.png": tile(look.GOLD, players(), "四人斗地主"),
        "SelectGame_tile2.png": tile(look.TEAL, present(), "更多游戏"),
        "SelectGame_top.png": Picture(280, 156, art.at(140, 78, art.card_fan())),
        "SelectGame_top_shadow.png": Picture(320, 130, art.blurred(art.oval(160, 65, 130, 42, "#fff6c0"), 9)),
        "SelectGame_bottom_shadow.png": Picture(380, 40, art.blurred(art.oval(190, 20, 170, 9, "#000000"), 4)),
        "SelectGame_highlight.png": Picture(WIDTH + 2 * MARGIN, HEIGHT + 2 * MARGIN,
                                            art.glow(WIDTH, HEIGHT, RADIUS + 3, MARGIN)),
        **cards})
    (out / "SelectGameAni0.ExportJson").write_text(json.dumps(armature()))
