"""The buttons with which the local player acts at the table."""
from tools import look
from tools.picture import Picture

AMBER = look.Tone("#ffb347", "#e5641a", look.GOLD.edge)
CAPTION_SIZE = 29

# Half width, height and tone.
FACES = {"Normal": (75, 62, look.TEAL), "Important": (75, 62, look.GOLD),
         "StartGame": (100, 68, look.GOLD), "Important_Large": (100, 68, AMBER)}
ON_GOLD = {"StartGame": "开始游戏", "ChangeTable": "换 桌", "GiveCard": "出 牌", "CancelTrustee": "取消托管"}
ON_TEAL = {"PreMingpai": "明牌×5", "PostMingpai": "明牌×2", "Call": "叫地主", "NoCall": "不 叫", "Rob": "抢地主",
           "NoRob": "不 抢", "Rise": "加 倍", "NoRise": "不加倍", "Pass": "不 出", "Tip": "提 示"}
CAN_BE_DISABLED = ("Rise", "NoRise", "GiveCard", "Pass", "Tip")


def caption(words, fill, outline):
    """With room below, as a button's face lies above its shadow."""
    label = look.label(words, CAPTION_SIZE, fill, outline)
    return Picture(label.width + label.width % 2, 44, label.svg)


def frames():
    buttons = {"Button_Disable.png": look.half_button(75, 62, look.GREY)}
    for name, (width, height, tone) in FACES.items():
        buttons[f"Button_{name}.png"] = look.half_button(width, height, tone)
        buttons[f"Button_{name}_Sel.png"] = look.half_button(width, height, look.pressed(tone))
    for captions, tone in ((ON_GOLD, look.GOLD), (ON_TEAL, look.TEAL)):
        for name, words in captions.items():
            buttons[f"Button_Text_{name}.png"] = caption(words, look.IVORY, tone.edge)
            if name in CAN_BE_DISABLED:
                buttons[f"Button_Text_{name}_Disabled.png"] = caption(words, "#d5d9d8", "#6b7270")
    for factor in (2, 5):
        buttons[f"Animation_Text_X{factor}.png"] = look.label(f"×{factor}", 72, look.GOLD[:2], look.GOLD.edge)
    return buttons
