"""The table's short notices, and the marks beside a portrait."""
from pictures.lobby_art import INK, at, both_sides, oval, shape
from tools import look
from tools.picture import Picture

BOLD_ANSWERS = {"Call": "叫地主", "Rob": "抢地主", "Rise": "加倍", "Prepare": "准备"}
MEEK_ANSWERS = {"NoCall": "不叫", "NoRob": "不抢", "NoRise": "不加倍", "Pass": "不出"}
WAITING = {"Matching": "正在为您匹配牌友", "ReConnected": "网络断开，正在重新连接"}
NOTICES = {"MatchFailed": "匹配失败，请重新开始", "UserExit": "有玩家离开了牌桌",
           "WaitingTimeout": "等待超时，请重新开始"}
BRIGHT, PALE = ("#fff6c0", "#f5a81f"), ("#ffffff", "#9fe3da")


def notice(words):
    width = look.text_width(words, 30) + 64
    return Picture(width, 58, look.rect(0, 0, width, 58, 29, "#000000", opacity=0.55)
                   + look.text(words, width / 2, 29, 30, look.GOLD.light))


def dots(count):
    return Picture(48, 24, "".join(oval(8 + 16 * index, 18, 4.5, 4.5, look.GOLD.light) for index in range(count)))


def robot():
    """Stands for trustee play. Centred on the origin, about 36 across."""
    return (shape("M0-11V-16", "none", width=2) + oval(0, -16, 3, 3, look.RED.light)
            + both_sides(look.rect(13, -3, 5, 11, 2, look.GOLD.dark, INK, 1.5))
            + look.rect(-14, -11, 28, 26, 7, ("#ffffff", "#b9cdd6"), INK, 2)
            + both_sides(oval(6, -1, 3.4, 3.8, look.TEAL.dark)) + shape("M-5 8H5", "none", width=2))


def landlord_mark():
    return Picture(56, 30, look.rect(1.5, 1.5, 53, 27, 13, (look.RED.light, look.RED.dark), look.GOLD.light, 2.5)
                   + look.text("地主", 28, 15, 19, look.IVORY, look.RED.edge))


def frames():
    tips = {name: look.label(words, 40, BRIGHT, look.GOLD.edge) for name, words in BOLD_ANSWERS.items()}
    tips |= {name: look.label(words, 40, PALE, look.TEAL.edge) for name, words in MEEK_ANSWERS.items()}
    tips |= {name: look.label(words, 34, look.GOLD.light, look.FELT_DARK) for name, words in WAITING.items()}
    tips |= {name: notice(words) for name, words in NOTICES.items()}
    tips |= {f"dot{count:02}": dots(count) for count in (1, 2, 3)}
    tips["Trustee"] = Picture(40, 40, at(20, 22, robot()))
    tips["Plate"] = Picture(48, 42, look.rect(1, 1, 46, 40, 12, look.PARCHMENT_DARK, look.WOOD, 2))
    return {f"Tips_{name}.png": picture for name, picture in tips.items()} | {"DizhuMark.png": landlord_mark()}
