"""Message boxes, toasts and the loading spinner."""
import math

from tools import look
from tools.picture import Picture, write_bitmap_font, write_picture, write_sheet

BOX_CAPTIONS = {"Ok": "确定", "Cancel": "取消", "UpdateNow": "立即更新", "UpdateLater_And": "稍后再说", "Exit": "退出",
                "Get": "去获取", "Goto": "前往", "Leave": "离开", "ConfirmPay": "确认支付"}
SPINNER_STEPS = 8


def message_box():
    frames = {f"Messagebox_{name}.png": look.label(words, 28, outline=look.GOLD.edge)
              for name, words in BOX_CAPTIONS.items()}
    # Wide enough for the longest one-line question, the leave box's.
    frames["Messagebox_Bkg.png"] = Picture(700, 270, look.parchment(700, 270))
    frames["Messagebox_Button.png"] = look.half_button(92, 62, look.GOLD)
    frames["Messagebox_Button_Sel.png"] = look.half_button(92, 62, look.pressed(look.GOLD))
    return frames


def spinner(step):
    dots = ""
    for age in range(SPINNER_STEPS):
        angle = 2 * math.pi * (step - age) / SPINNER_STEPS
        dots += (f'<circle cx="{55 + 30 * math.sin(angle):.1f}" cy="{55 - 30 * math.cos(angle):.1f}" '
                 f'r="{9 - age * 0.6}" fill="{look.GOLD.light}" opacity="{1 - age * 0.11:.2f}"/>')
    disc = look.rect(3, 3, 104, 104, 52, (look.FELT_LIGHT, look.FELT_DARK), look.GOLD.dark, 4)
    return Picture(110, 110, disc + dots)


def toast(words):
    width = look.text_width(words, 28) + 70
    return Picture(width, 56, look.rect(0, 0, width, 56, 28, "#000000", opacity=0.72)
                   + look.text(words, width / 2, 28, 28, look.GOLD.light))


def doubling_notice_glyphs():
    """A notice reads ":<beans>;" about oneself and "<<beans>;" about another player."""
    words = {":": "您的豆少于", "<": "有玩家的豆少于", ";": "，本局不能加倍", **{digit: digit for digit in "0123456789"}}
    return {character: look.label(text, 28, look.GOLD.light, look.FELT_DARK) for character, text in words.items()}


def build(out):
    write_sheet(out / "MessageboxImages.plist", message_box())
    write_sheet(out / "LodingAniImages.plist",
                {f"loadingAni{step + 1:02}.png": spinner(step) for step in range(SPINNER_STEPS)})
    write_picture(out / "Toast_NoLargerCards.png", toast("没有牌能大过上家"))
    write_picture(out / "Toast_SelectCardsInvalid.png", toast("选择的牌不符合规则"))
    write_picture(out / "Toast_Plate.png",
                  Picture(60, 54, look.rect(1, 1, 58, 52, 16, look.PARCHMENT_LIGHT, look.WOOD, 2)))
    write_bitmap_font(out / "fonts/RiseTipsFont.fnt", doubling_notice_glyphs(), overlap=8)
