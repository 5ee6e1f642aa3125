"""What surrounds the cards: the cloth, the bottom bar, and the fan in the corner."""
import math

from pictures.lobby_art import SUITS, at, both_sides, oval, shape
from pictures.table_tips import robot
from tools import look
from tools.picture import Picture

WIDTH, HEIGHT, HALF = 1024, 640, 513
BAR_HEIGHT = 54
DARK_WOOD = look.Tone("#7a4a1e", "#47270c", "#2a1504")

# The fan turns about its pivot. Angles are anticlockwise from three o'clock.
FAN_SIDE, FAN_PIVOT, FAN_RADIUS = 280, (0.71 * 280, 0.3 * 280), 186
FAN_FROM, FAN_TO, FAN_PLEATS = 162, 286, 12


def cloth():
    """The left half; whatever is printed on it must bear being mirrored."""
    def faint(svg):
        return f'<g opacity="0.07">{svg}</g>'

    spade = at(0, 0, shape(SUITS["spade"], "#ffffff", "none"), 1.05)
    flanks = both_sides(at(128, 0, shape(SUITS["heart"], "#ffffff", "none"), 0.44)
                        + at(190, 0, shape(SUITS["club"], "#ffffff", "none"), 0.36)
                        + at(242, 0, shape(SUITS["diamond"], "#ffffff", "none"), 0.3))
    lines = (look.rect(-330, -128, 660, 256, 128, stroke="#ffffff", stroke_width=4)
             + look.rect(-320, -118, 640, 236, 118, stroke="#ffffff", stroke_width=1.5)
             + oval(0, 0, 78, 78, "none", "#ffffff"))
    return Picture(HALF, HEIGHT, look.felt(WIDTH, HEIGHT) + at(WIDTH / 2, 272, faint(spade + flanks + lines)))


def well(width, height):
    return look.rect(1, 1, width - 2, height - 2, min(height / 2 - 1, 20), "#000000", look.GOLD.light, 1.5, 0.35)


def backgrounds():
    bar = (look.rect(0, 0, HALF, BAR_HEIGHT, fill=(DARK_WOOD.light, DARK_WOOD.dark))
           + look.rect(0, 0, HALF, 3, fill=(look.GOLD.light, look.GOLD.dark)))
    caption = look.text("底", 19, 34, 20, look.GOLD.light) + look.text("牌", 19, 62, 20, look.GOLD.light)
    return {"Bkg_Playing.png": cloth(),
            "Bkg_Bottom.png": Picture(HALF, BAR_HEIGHT, bar),
            "Bkg_Mission.png": Picture(200, 46, at(0, 2, well(200, 40))),
            "Bkg_Beneath.png": Picture(184, 102, well(184, 102) + caption)}


def buy_button(tone):
    return Picture(44, 46, look.button_face(44, 46, tone) + shape("M13 21.5H31M22 12.5V30.5", "none", look.IVORY, 5))


def bottom_bar():
    def caption(words, width, colour):
        return Picture(width, 32, look.text(words, width / 2, 16, 24, colour))

    pictures = {"JoyalBeanIcon": Picture(40, 46, look.bean(21, 22, 38)),
                "BuyBean": buy_button(look.GOLD),
                "BuyBean_Sel": buy_button(look.pressed(look.GOLD)),
                "Multiple": look.button(72, 46, look.TEAL, "倍数"),
                "Multiple_Sel": look.button(72, 46, look.pressed(look.TEAL), "倍数"),
                "Multiple_Disable": look.button(72, 46, look.GREY, "倍数"),
                "Text_Mission": caption("任务", 54, look.IVORY),
                "Text_MissionComplete": caption("任务已完成", 140, look.GOLD.light)}
    return {f"BottomBar_{name}.png": picture for name, picture in pictures.items()}


def number_glyphs():
    """The colon stands between a task's progress and its target."""
    shown = {":": "/", **{character: character for character in "0123456789-"}}
    return {character: Picture(20, 32, look.text(text, 10, 16, 27, look.GOLD.light, DARK_WOOD.edge))
            for character, text in shown.items()}


def polar(radius, degrees):
    return f"{radius * math.cos(math.radians(degrees)):.1f} {-radius * math.sin(math.radians(degrees)):.1f}"


def band(inner, outer, start, end):
    return (f"M{polar(inner, start)}L{polar(outer, start)}A{outer} {outer} 0 0 0 {polar(outer, end)}"
            f"L{polar(inner, end)}A{inner} {inner} 0 0 1 {polar(inner, start)}Z")


def fan_body():
    pitch = (FAN_TO - FAN_FROM) / FAN_PLEATS
    pleats = ""
    for index in range(FAN_PLEATS):
        start = FAN_FROM + index * pitch
        paper = look.PARCHMENT_DARK if index % 2 else look.PARCHMENT_LIGHT
        pleats += shape(band(4, 100, start + 2, start + pitch - 2), look.WOOD, DARK_WOOD.edge, 1)
        pleats += shape(band(96, FAN_RADIUS, start, start + pitch), paper, "#d3b173", 1)
    hems = "".join(shape(band(inner, inner + 5, FAN_FROM, FAN_TO), look.RED.dark, "none")
                   for inner in (94, FAN_RADIUS - 3))
    return Picture(FAN_SIDE, FAN_SIDE, at(*FAN_PIVOT, pleats + hems))


def guard_stick(width, height):
    """One of the two outer sticks, with its pivot near the right end."""
    middle = height / 2
    outline = f"M5 2L{width - 8} {middle - 6}q11 6 0 12L5 {height - 2}Q-1 {middle} 5 2Z"
    return Picture(width, height, shape(outline, ("#b5763a", DARK_WOOD.light), DARK_WOOD.edge, 1.5)
                   + shape(f"M14 {middle}H{width - 50}", "none", look.GOLD.light, 1.5))


def fan_tail():
    ribs = "".join(at(0, 0, look.rect(-3.5, -30, 7, 30, 3, look.WOOD, DARK_WOOD.edge, 1), turn=turn)
                   for turn in range(-42, 43, 14))
    return Picture(56, 32, at(28, 32, ribs))


def pendant(tone, sign):
    tassel = shape("M25 48H31L35 68H21Z", (look.RED.light, look.RED.dark), look.RED.edge, 1.5)
    return Picture(56, 70, shape("M28 12L37 3", "none", look.RED.dark, 4) + tassel
                   + oval(28, 30, 21, 21, (tone.light, tone.dark), tone.edge)
                   + at(28, 30, shape(sign, "none", look.IVORY, 4)))


def menu_icons():
    teeth = "".join(at(0, 0, look.rect(-3, -13, 6, 8, 1, look.IVORY), turn=turn) for turn in range(0, 360, 45))
    gear = teeth + shape("M-7 0a7 7 0 1 0 14 0a7 7 0 1 0-14 0Z", "none", look.IVORY, 5.5)
    bubble = (shape("M-8-10H8Q14-10 14-4V1Q14 7 8 7H0L-8 13V7Q-14 7-14 1V-4Q-14-10-8-10Z", look.IVORY, "none")
              + "".join(oval(x, -1.5, 2, 2, look.TEAL.edge) for x in (-7, 0, 7)))
    door = shape("M0-10H-10V10H0M-2 0H12M7-6L13 0L7 6", "none", look.IVORY, 3.5)
    return {"setup": (gear, "设置"), "chat": (bubble, "聊天"), "codeSign": (at(0, 1, robot(), 0.75), "托管"),
            "exit": (door, "退出")}


def menu_button(icon, words, tone):
    return Picture(60, 60, oval(30, 30, 28, 28, (tone.light, tone.dark), tone.edge) + at(30, 20, icon, 0.9)
                   + look.text(words, 30, 43, 16, look.IVORY, tone.edge))


def corner_menu():
    pictures = {"fan_unfold": fan_body(), "fan_down_edge": guard_stick(232, 18), "fan_edge": guard_stick(170, 26),
                "fan_tail_unfold": fan_tail()}
    for name, sign in {"fold": "M-9-8H9M-9 0H9M-9 8H9", "unfold": "M-7-7L7 7M7-7L-7 7"}.items():
        pictures[f"fan_{name}_pendant_normal"] = pendant(look.GOLD, sign)
        pictures[f"fan_{name}_pendant_selected"] = pendant(look.pressed(look.GOLD), sign)
    for name, (icon, words) in menu_icons().items():
        pictures[f"{name}_normal"] = menu_button(icon, words, look.TEAL)
        pictures[f"{name}_selected"] = menu_button(icon, words, look.GREY)
    return {f"configure_{name}.png": picture for name, picture in pictures.items()}


def frames():
    return backgrounds() | bottom_bar() | corner_menu()
