"""The shop and the card-back chooser: the backs on show, their cells and the wording of their terms."""
from pictures import card_backs, paper
from tools import look
from tools.picture import Picture, write_sheet, write_strip

NAMES = ("标准牌背", "红色经典", "绿意丰年", "金龙起舞", "粉红佳人", "青花幽兰")
SHOP_CELL, SHOP_TERMS = (365, 146), (232, 134)
CHOOSER_CELL, CHOOSER_PLATE = (496, 166), (450, 150)
ROW_HEIGHT, WORD_SIZE = 25, 20
PRICE, GIFT, DAYS = look.RED.dark, "#c96a06", look.TEAL.dark


def words(text, colour=look.BROWN):
    return Picture(look.text_width(text, WORD_SIZE), ROW_HEIGHT,
                   look.text(text, 0, ROW_HEIGHT / 2, WORD_SIZE, colour, anchor="start"))


def name(text):
    return Picture(120, 30, look.text(text, 0, 15, 26, look.BROWN, anchor="start"))


def digits(width, height, colour):
    return [Picture(width, height, look.text(digit, width / 2, height / 2, height + 1, colour))
            for digit in "0123456789"]


def plate(size, inset, selected):
    """The ground of a cell, which lights up under the finger."""
    width, height = size
    fill, edge = ((look.IVORY, look.GOLD.light), look.GOLD.dark) if selected else (("#f7e6bb", "#efd69c"), paper.RULE)
    return Picture(width, height, look.rect(inset, 2, width - 2 * inset - 4, height - 4, 14, fill, edge, 2.5))


def terms_ground(size, left, right_margin):
    """A lighter field behind a cell's wording."""
    width, height = size
    return Picture(width, height, look.rect(left, 3, width - left - right_margin, height - 7, 10, look.IVORY,
                                            opacity=0.7))


def ribbon(text, tone, lift):
    """`lift` leaves room below, so that marks which the game places at different heights line up."""
    return Picture(92, 32 + lift, look.rect(1, 1, 90, 30, 15, (tone.light, tone.dark), tone.edge, 2)
                   + look.text(text, 46, 16, 20, outline=tone.edge))


def days_badge():
    """The number of days is laid over its left part."""
    return Picture(62, 22, look.rect(0, 0, 62, 22, 11, look.TEAL.dark) + look.text("天", 44, 11, 15))


def chooser_paper():
    """The right half; the game mirrors it."""
    return Picture(512, 580, paper.sheet(-100, 20, 608, 556))


def cells():
    return {
        "card_buy_normal_highlight_frame.png": plate(SHOP_CELL, 2, False),
        "card_buy_selected_highlight_frame.png": plate(SHOP_CELL, 2, True),
        "card_normal_highlight_frame.png": plate(CHOOSER_CELL, 14, False),
        "card_selected_highlight_frame.png": plate(CHOOSER_CELL, 14, True),
        "card_buy_item_BG.png": terms_ground(SHOP_TERMS, 4, 11),
        "card_select_item_BG.png": terms_ground(CHOOSER_PLATE, 180, 2),
        "card_using_tip.png": ribbon("使用中", look.GOLD, 4),
        "card_valid_tip.png": ribbon("可使用", look.TEAL, 14),
        **{f"card_bg_name{index:02}.png": name(text) for index, text in enumerate(NAMES)},
    }


def wording():
    return {
        "card_LM_tip.png": words("晶币", PRICE),
        "card_LM_none_tip.png": words("免费", PRICE),
        "card_LM_dot.png": Picture(6, 6, f'<circle cx="3" cy="3" r="2.6" fill="{GIFT}"/>'),
        "card_gift_beans_tip.png": words("赠送"),
        "card_gift_beans_tip_fix.png": words("万豆"),
        "card_validate_duration_tip.png": words("剩余"),
        "card_validate_duration_tip_fix.png": words("天"),
        "card_validate_duration_tip_ext.png": days_badge(),
        "card_nolimit_duration_tip.png": words("永久有效"),
    }


def build(out):
    write_sheet(out / "PokerBkgImages.plist",
                {f"card_bg{index:02}.png": card_backs.back(index, 100, 136) for index in range(len(NAMES))})
    write_sheet(out / "cardProps.plist", {
        **cells(),
        **wording(),
        "card_content_bg_mid_half_seg.png": paper.segment(1, 1, paper.HALF_WIDTH),
        "card_content_bg_buttom_half_seg.png": paper.segment(1, 2, paper.HALF_WIDTH),
        "pop_paper_card_buy_BG.png": chooser_paper(),
        "card_select_tip.png": look.label("选择牌背", 34, (look.GOLD.light, look.GOLD.dark), look.FELT_DARK),
    })
    write_strip(out / "card_LM_number.png", digits(17, ROW_HEIGHT, PRICE))
    write_strip(out / "card_gift_beans_number.png", digits(17, ROW_HEIGHT, GIFT))
    write_strip(out / "card_validate_duration_number.png", digits(17, ROW_HEIGHT, DAYS))
    write_strip(out / "card_validate_duration_number_ext.png", digits(13, 15, look.IVORY))
