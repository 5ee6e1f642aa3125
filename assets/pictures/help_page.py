"""The help page: its tabs and the feedback form."""
from pictures import paper
from tools import look
from tools.picture import Picture, write_sheet

TAB_WIDTH, TAB_HEIGHT = 290, 72
INPUT_HALF_WIDTH, INPUT_HEIGHT = 288, 310


# An icon is drawn around the origin, about 44 across.

def cards_icon():
    card = look.rect(-13, -18, 26, 36, 4, look.IVORY, look.TEAL.edge, 2)
    return (f'<g transform="translate(-7 0) rotate(-14)">{card}</g>'
            f'<g transform="translate(6 0) rotate(10)">{card}{look.text("A", 0, 0, 22, look.CARD_RED)}</g>')


def bubble_icon():
    dots = "".join(f'<circle cx="{x}" cy="-3" r="2.8" fill="{look.TEAL.edge}"/>' for x in (-10, 0, 10))
    return ('<path d="M-13-17H13Q21-17 21-9V3Q21 11 13 11H0L-11 20V11Q-21 11-21 3V-9Q-21-17-13-17Z" '
            f'fill="{look.IVORY}" stroke="{look.TEAL.edge}" stroke-width="2"/>{dots}')


def info_icon():
    return (f'<circle r="19" fill="{look.IVORY}" stroke="{look.TEAL.edge}" stroke-width="2"/>'
            f'<circle cy="-9" r="3.2" fill="{look.TEAL.edge}"/>' + look.rect(-2.7, -3, 5.4, 15, 2, look.TEAL.edge))


def tab(words, icon):
    return Picture(TAB_WIDTH, TAB_HEIGHT, look.button_face(TAB_WIDTH, TAB_HEIGHT, look.TEAL)
                   + f'<g transform="translate(58 34)">{icon}</g>'
                   + look.text(words, 102, 34, 32, outline=look.TEAL.edge, anchor="start"))


def selected_halo():
    width, height = TAB_WIDTH + 18, TAB_HEIGHT + 14
    return Picture(width, height, look.rect(1, 0, width - 2, height - 2, 29, look.GOLD.light, opacity=0.3)
                   + look.rect(5, 3, width - 10, height - 9, 26, (look.GOLD.light, look.GOLD.dark)))


def focus_tip():
    """Grows out of the paper's left edge, which lies 15 pixels into the picture."""
    return Picture(24, 48, f'<path d="M17.5 0V7L3 24L17.5 41V48" fill="{paper.PAPER}" stroke="{look.WOOD}" '
                           f'stroke-width="{paper.BORDER}" stroke-linejoin="round"/>'
                   + f'<path d="M22 6L7 24L22 42Z" fill="{paper.PAPER}"/>')


def input_half():
    return Picture(INPUT_HALF_WIDTH, INPUT_HEIGHT,
                   look.rect(1, 1, 2 * INPUT_HALF_WIDTH, INPUT_HEIGHT - 2, 14, look.PARCHMENT_DARK, paper.RULE, 2)
                   + look.rect(3, 6, 2 * INPUT_HALF_WIDTH, INPUT_HEIGHT - 9, 12, look.IVORY))


def build(out):
    send_tones = {"normal": look.GOLD, "selected": look.pressed(look.GOLD), "disabled": look.GREY}
    write_sheet(out / "help.plist", {
        "help_rule_item.png": tab("游戏规则", cards_icon()),
        "help_beans_item.png": tab("畅朗豆", look.bean(0, 0, 50)),
        "help_feedback_item.png": tab("意见反馈", bubble_icon()),
        "help_about_item.png": tab("关于游戏", info_icon()),
        "help_item_selected_shadow.png": selected_halo(),
        "help_focus_tip.png": focus_tip(),
        "help_content_mid_half_seg.png": paper.segment(1, 1, paper.HALF_WIDTH),
        "help_content_bg_buttom_helf_seg.png": paper.segment(1, 2, paper.HALF_WIDTH),
        "help_feedback_input_shadow.png": input_half(),
        **{f"help_feedback_send_{state}.png": look.button(170, 64, tone, "发送") for state, tone in send_tones.items()},
    })
