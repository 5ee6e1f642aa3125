"""The splash and the login screen."""
from pictures import lobby_art as art
from tools import look
from tools.picture import Picture, write_picture, write_sheet, write_strip

FIELD_WIDTH, FIELD_HEIGHT = 521, 68
PAPER, PAPER_EDGE = look.IVORY, "#c9a45f"


def splash():
    return Picture(1024, 640, art.backdrop(1024, 640) + art.at(512, 180, art.logo(), 1.3)
                   + art.at(330, 580, art.farmer(), 0.95) + art.at(694, 580, art.farm_girl(), 0.95)
                   + art.at(512, 595, art.landlord(), 1.12))


def field(icon):
    return Picture(FIELD_WIDTH, FIELD_HEIGHT,
                   look.rect(1, 1, FIELD_WIDTH - 2, FIELD_HEIGHT - 2, 14, ("#f6ecd2", PAPER), PAPER_EDGE, 2)
                   + art.at(38, 34, icon) + look.rect(70, 16, 2, 36, 1, PAPER_EDGE, opacity=0.6))


def person_icon():
    return art.oval(0, -9, 9, 9, look.WOOD) + art.shape("M-16 18Q-16 2 0 2T16 18Z", look.WOOD, "none")


def lock_icon():
    return (art.shape("M-8-2V-9A8 8 0 0 1 8-9V-2", "none", look.WOOD, 4) + look.rect(-14, -3, 28, 22, 4, look.WOOD)
            + art.oval(0, 8, 3, 4, PAPER))


def pull_down(tone):
    return Picture(64, 64, art.oval(32, 32, 21, 21, tone.dark, tone.edge)
                   + art.shape("M23 28L32 38L41 28", "none", look.IVORY, 5))


def form():
    return {
        "Login_field_account.png": field(person_icon()),
        "Login_field_password.png": field(lock_icon()),
        "Login_field_focus.png": Picture(FIELD_WIDTH + 8, FIELD_HEIGHT + 8, look.rect(
            4, 4, FIELD_WIDTH, FIELD_HEIGHT, 15, stroke=look.GOLD.dark, stroke_width=4)),
        "Login_pulldown.png": pull_down(look.TEAL),
        "Login_pulldown_sel.png": pull_down(look.pressed(look.TEAL)),
        "Login_star.png": Picture(20, 20, art.oval(10, 10, 6.5, 6.5, look.BROWN)),
        "Login_check_remember.png": check_box("记住密码"),
        "Login_check_auto.png": check_box("自动登录"),
        "Login_check_mark.png": Picture(170, 50, art.shape("M13 24L22 34L40 10", "none", look.TEAL.dark, 6)),
        "Login_btn.png": look.button(320, 74, look.GOLD),
        "Login_btn_sel.png": look.button(320, 74, look.pressed(look.GOLD)),
        "Login_login.png": look.label("登 录", 36, outline=look.GOLD.edge),
        "Login_cancel.png": look.label("取 消", 36, outline=look.GOLD.edge),
    }


def check_box(words):
    return Picture(170, 50, look.rect(6, 8, 34, 34, 8, PAPER, PAPER_EDGE, 2.5)
                   + look.text(words, 52, 25, 26, look.BROWN, anchor="start"))


def delete_switch(turn):
    bar = art.at(28, 28, look.rect(-10, -3, 20, 6, 3, look.IVORY), turn=turn)
    return Picture(56, 56, art.oval(28, 28, 17, 17, (look.RED.light, look.RED.dark), look.RED.edge) + bar)


def account_list():
    """A row's background is stretched to the row; at its own size it is the area that gives a field the keyboard."""
    sides = look.rect(1, -10, 438, 100, 0, PAPER, PAPER_EDGE, 2)
    return {
        "Login_pulldown_bg.png": Picture(440, 72, sides),
        "Login_pulldown_top.png": Picture(FIELD_WIDTH, 4, look.rect(0, 0, FIELD_WIDTH, 4, 0, PAPER_EDGE)),
        "Login_pulldown_line.png": Picture(FIELD_WIDTH, 3, look.rect(14, 0, FIELD_WIDTH - 28, 2, 0, "#e6d3a6")),
        "Login_pulldown_btm.png": Picture(FIELD_WIDTH, 19,
                                          look.rect(1, -20, FIELD_WIDTH - 2, 38, 14, PAPER, PAPER_EDGE, 2)),
        "Login_del.png": delete_switch(0),
        "Login_del_select.png": delete_switch(90),
        "Login_del_btn.png": look.button(110, 54, look.RED, "删除"),
        "Login_del_btn_sel.png": look.button(110, 54, look.pressed(look.RED), "删除"),
    }


def dots(count):
    return Picture(42, 30, "".join(art.oval(7 + 13 * dot, 22, 3.5, 3.5, look.BROWN) for dot in range(count)))


def picture_code():
    return {
        "Login_verify_bg.png": Picture(640, 380, look.parchment(640, 380)
                                       + look.text("请输入图中的验证码", 320, 58, 32, look.BROWN)
                                       + look.rect(47, 112, 252, 99, 4, PAPER, PAPER_EDGE, 3)
                                       + look.text("看不清？点图片换一张", 173, 236, 20, look.WOOD)),
        "Login_verify_field.png": Picture(260, 76, look.rect(1, 1, 258, 74, 14, ("#f6ecd2", PAPER), PAPER_EDGE, 2)),
        "Login_verify_ok.png": look.button(220, 68, look.GOLD, "确定"),
        "Login_verify_ok_sel.png": look.button(220, 68, look.pressed(look.GOLD), "确定"),
    }


def build(out):
    write_picture(out / "Splash.png", splash())
    write_strip(out / "Login_number.png",
                [Picture(22, 30, look.text(digit, 11, 15, 33, look.BROWN)) for digit in "0123456789"])
    write_sheet(out / "Login.plist", {
        "Login_logo.png": Picture(520, 184, art.at(260, 96, art.logo())),
        "Login_board.png": Picture(610, 366, look.parchment(610, 366)),
        "Login_landlord.png": Picture(200, 280, art.at(100, 264, art.landlord(), 1.05)),
        "Login_farmer.png": Picture(200, 280, art.at(100, 264, art.farmer(), 1.05)),
        "Login_loading.png": look.label(" 正在登录", 28, look.BROWN),
        **{f"Login_loading_dot_{count}.png": dots(count) for count in (1, 2, 3)},
        **form(), **account_list(), **picture_code()})
