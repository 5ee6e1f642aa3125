"""The background of the login and lobby screens, and the lobby's two bars."""
from pictures import lobby_art as art
from tools import look
from tools.picture import Picture, write_picture, write_sheet

WOOD = ("#8a5524", "#4f2c0e")
TRIM = (look.GOLD.light, look.GOLD.dark)


def top_bar():
    plaque = art.shape("M352-4H672Q668 40 650 62Q638 78 612 78H412Q386 78 374 62Q356 40 352-4Z",
                       (look.RED.dark, look.RED.edge), look.GOLD.dark, 4)
    return Picture(1024, 84, look.rect(0, 0, 1024, 72, 0, "#000000", opacity=0.25) + look.rect(0, 0, 1024, 66, 0, WOOD)
                   + look.rect(0, 64, 1024, 4, 0, TRIM) + plaque)


def bottom_bar():
    return Picture(1024, 58, look.rect(0, 2, 1024, 56, 0, WOOD) + look.rect(0, 0, 1024, 4, 0, TRIM))


def round_button(tone, icon, size=58):
    middle = size / 2
    return Picture(size, size, art.oval(middle, middle, middle - 3, middle - 3, (tone.light, tone.dark), tone.edge)
                   + art.oval(middle, size * 0.3, size * 0.28, size * 0.16, "#ffffff", opacity=0.22)
                   + art.at(middle, middle, icon))


def gear():
    teeth = "".join(art.at(0, 0, look.rect(-3.5, -17, 7, 8, 1.5, look.IVORY), turn=turn) for turn in range(0, 360, 45))
    return teeth + f'<circle r="8.5" fill="none" stroke="{look.IVORY}" stroke-width="7"/>'


def portrait_frame(tone):
    return Picture(92, 92, art.oval(46, 46, 43, 43, TRIM, look.GOLD.edge)
                   + art.oval(46, 46, 37, 37, (tone.light, tone.dark), look.GOLD.edge))


def buttons():
    """Each with its pressed look."""
    back_arrow = art.shape("M-2-12L-14 0L-2 12M-13 0H14", "none", look.IVORY, 6)
    plus = art.shape("M-9 0H9M0-9V9", "none", look.IVORY, 5.5)
    makers = {
        "back": (look.TEAL, lambda tone: round_button(tone, back_arrow)),
        "setting": (look.TEAL, lambda tone: round_button(tone, gear())),
        "help": (look.TEAL, lambda tone: round_button(tone, look.text("?", 0, 0, 38))),
        "buy": (look.GOLD, lambda tone: round_button(tone, plus, 44)),
        "hall": (look.TEAL, lambda tone: look.button(140, 48, tone, "游戏大厅")),
        "person": (look.TEAL, portrait_frame),
    }
    return {f"Common_{name}{suffix}.png": make(look_tone) for name, (tone, make) in makers.items()
            for suffix, look_tone in (("", tone), ("_sel", look.pressed(tone)))}


def build(out):
    write_picture(out / "CommonBg.png", Picture(1024, 640, art.backdrop(1024, 640)))
    write_sheet(out / "CommonLayer.plist", {
        "Common_top_bar.png": top_bar(),
        "Common_bottom_bar.png": bottom_bar(),
        "Common_title_game.png": look.label("选择游戏", 38, ("#fff6c0", "#f5b62f"), look.RED.edge),
        "Common_title_room.png": look.label("选择场次", 38, ("#fff6c0", "#f5b62f"), look.RED.edge),
        "Common_bean.png": Picture(48, 48, look.bean(24, 24, 44)),
        "Common_man.png": Picture(92, 92, art.at(46, 52, art.farmer_head(), 0.44)),
        "Common_woman.png": Picture(92, 92, art.at(46, 50, art.farm_girl_head(), 0.46)),
        **buttons()})
