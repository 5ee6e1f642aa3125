"""The end of a hand: the spring's blossoms, the emblems of a win and a loss, and the digits of the results."""
import math
import random

from pictures.lobby_art import at, blurred, both_sides, card_fan, oval, rays, shape, sparkle
from tools import look
from tools.picture import Picture, write_picture, write_sheet, write_strip

CASE_WIDTH, CASE_HEIGHT = 440, 300
SCORE_CELL = (33, 44)
SPRING_FRAMES, SPRING_WIDTH, SPRING_HEIGHT = 15, 500, 300
BRIGHT, PALE = ("#fffbe0", "#ffc12e"), ("#ffffff", "#b9c8d8")
SLATE = look.Tone("#7f93ab", "#47586e", "#222c3a")


def ribbon(tone, trim):
    end = (shape("M140-24H212L192 14L212 52H140Z", tone.dark, tone.edge)
           + shape("M140 52L170 36H140Z", tone.edge, "none"))
    return (both_sides(end) + shape("M-170-38Q0-54 170-38V38Q0 26-170 38Z", (tone.light, tone.dark), tone.edge)
            + shape("M-164-31Q0-47 164-31M-164 30Q0 19 164 30", "none", trim, 2))


def win_case():
    beans = "".join(look.bean(x, y, size) for x, y, size in
                    [(-152, -52, 32), (152, -52, 32), (-122, -60, 44), (122, -60, 44)])
    emblem = rays(0, 0, 150, 0.75) + at(0, -72, card_fan(), 0.9) + beans + at(0, 4, ribbon(look.RED, look.GOLD.light))
    return Picture(CASE_WIDTH, CASE_HEIGHT, at(CASE_WIDTH / 2, CASE_HEIGHT / 2, emblem))


def lose_case():
    """The words come to rest above the middle and a little to the left, and so does the ribbon."""
    cloud = shape("M-70 22A26 26 0 0 1-62-28A38 38 0 0 1 8-40A32 32 0 0 1 60-22A23 23 0 0 1 68 22Z",
                  ("#d5dde6", SLATE.light), SLATE.edge)
    face = both_sides(shape("M12-14Q20-8 28-14", "none", SLATE.edge)) + shape("M-9 9Q0 0 9 9", "none", SLATE.edge)
    rain = "".join(at(x, y, shape("M0-9Q8 3 5 7T-5 7Q-8 3 0-9Z", "#9fd4ff", SLATE.edge, 1.5))
                   for x, y in [(-52, 44), (-26, 58), (0, 42), (26, 58), (52, 44)])
    emblem = at(0, -47, ribbon(SLATE, PALE[1]), 0.97) + at(0, 8, cloud + face + rain, 0.58)
    return Picture(CASE_WIDTH, CASE_HEIGHT, at(CASE_WIDTH / 2 - 10, CASE_HEIGHT / 2, emblem))


def outcome_frames():
    pictures = {"win_case": win_case(), "lose_case": lose_case(),
                "win_ower_tip": look.label("地主胜利", 54, BRIGHT, look.RED.edge),
                "win_famer_tip": look.label("农民胜利", 54, BRIGHT, look.RED.edge),
                "lose_ower_tip": look.label("地主失败", 50, PALE, SLATE.edge),
                "lose_farmer_tip": look.label("农民失败", 50, PALE, SLATE.edge),
                "win_glint_star": Picture(44, 44, sparkle(22, 22, 44)),
                "win_glint_fog": Picture(110, 60, blurred(oval(55, 30, 36, 12, "#fff6c9", opacity=0.55), 7))}
    return {f"game_animation_{name}.png": picture for name, picture in pictures.items()}


def blossom():
    petal = shape("M0 0C-12-8-9-21-3-21L0-18L3-21C9-21 12-8 0 0Z", ("#ffe3ec", "#ff8fb1"), "#d9577f", 1)
    return "".join(at(0, 0, petal, turn=turn) for turn in range(0, 360, 72)) + oval(0, 0, 4, 4, look.GOLD.light)


def leaf():
    return shape("M0 14Q-13 0 0-16Q13 0 0 14Z", ("#c5f08a", "#5fae3e"), "#2f6b22", 1)


def spring_frame(step):
    """Blossoms and leaves fly outwards, slow down and fade."""
    progress = step / SPRING_FRAMES
    reach, scatter, pieces = 1 - (1 - progress) ** 3, random.Random(1), ""
    for index in range(34):
        angle, distance = index * 2.4, scatter.uniform(0.5, 1) * reach
        x, y = 220 * distance * math.cos(angle), 118 * distance * math.sin(angle) + 10 * progress
        pieces += at(x, y, blossom() if index % 3 else leaf(), scatter.uniform(0.55, 1.05), index * 40 + step * 9)
    faded = f'<g opacity="{min(1, 4.2 - 4 * progress):.2f}">{pieces}</g>'
    return Picture(SPRING_WIDTH, SPRING_HEIGHT, at(SPRING_WIDTH / 2, SPRING_HEIGHT / 2, faded))


def spring_tip():
    sprig = both_sides(at(118, 6, leaf(), 1.3, 50) + at(108, 26, blossom()))
    return Picture(290, 120, at(145, 60, sprig + look.text("春天", 0, 0, 92, ("#ffffff", "#ff8fb1"), "#a3214f")))


def score_cell(character, colours=BRIGHT, outline=look.GOLD.edge):
    width, height = SCORE_CELL
    return Picture(width, height, look.text(character, width / 2, height / 2, 46, colours, outline))


def build(out):
    write_sheet(out / "balanceAnimation.plist", outcome_frames())
    write_sheet(out / "animationSpring.plist", {f"game_animation_spring_particle_frame_{step}.png": spring_frame(step)
                                                for step in range(1, SPRING_FRAMES + 1)})
    write_sheet(out / "animationSpringExt.plist", {"game_animation_spring_tip.png": spring_tip()})
    write_strip(out / "balance_score_number.png", [score_cell(digit) for digit in "0123456789"])
    write_picture(out / "balance_score_mark_plus.png", score_cell("+"))
    write_picture(out / "balance_score_mark_minus.png", score_cell("−", PALE, SLATE.edge))
