"""The bombs, the plane and the ribbon that celebrate the rarer plays."""
import math
import random

from pictures.card_backs import blank, pip
from tools import look
from tools.picture import Picture, write_sheet

BLAST_FRAMES, SPARKLE_FRAMES = 8, 6
FIRE = ("#d93a1a", "#ff9420", "#ffdf55", "#fffbe0")
ROYAL_FIRE = ("#8a2be2", "#ff4f7b", "#ffc93c", "#ffffff")
SMOKE = ("#4d4a4c", "#77726f", "#a39d96")


def polar(radius, turns):
    return round(radius * math.cos(turns * math.tau), 1), round(radius * math.sin(turns * math.tau), 1)


def star(x, y, radius, fill, points=4, waist=0.28):
    corners = (polar(radius * (waist if step % 2 else 1), step / (2 * points) - 0.25) for step in range(2 * points))
    return f'<polygon points="{" ".join(f"{x + dx:.1f},{y + dy:.1f}" for dx, dy in corners)}" fill="{fill}"/>'


def centred(width, height, svg, opacity=1):
    return Picture(width, height, f'<g transform="translate({width / 2} {height / 2})" opacity="{opacity}">{svg}</g>')


def bomb():
    return Picture(140, 150, f'''
        <radialGradient id="iron" cx="0.35" cy="0.3" r="0.8"><stop stop-color="#6d7488"/>
        <stop offset="1" stop-color="#14161f"/></radialGradient>
        <path d="M92 44Q100 16 122 20" fill="none" stroke="#d9b877" stroke-width="6" stroke-linecap="round"/>
        <g transform="rotate(30 62 90)">{look.rect(47, 24, 30, 22, 4, look.GOLD[:2], look.GOLD.edge, 2.5)}</g>
        <circle cx="62" cy="90" r="54" fill="url(#iron)" stroke="#0b0c12" stroke-width="3"/>
        <path d="M22 80Q27 56 50 49" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity="0.5"/>
        {look.text("炸", 64, 93, 52, look.GOLD[:2], look.RED.edge)}''')


def spark():
    return centred(56, 56, star(0, 0, 27, FIRE[1], 8, 0.45) + star(0, 0, 17, FIRE[2], 8, 0.5) + star(0, 0, 9, FIRE[3]))


def cloud(radius, colours, hollow):
    """Billows in layers from dark to light. With `hollow` near 1 only a ring of puffs is left."""
    chance = random.Random(7)
    layers = ""
    for depth, colour in enumerate(colours):
        reach = radius * (1 - depth * 0.2 * (1 - hollow))
        puff = reach * (0.36 - 0.14 * hollow - 0.05 * depth * hollow)
        puffs = "" if hollow else f'<circle r="{reach * 0.66:.1f}"/>'
        for step in range(11):
            x, y = polar(reach * (0.62 + 0.12 * hollow), (step + depth * 0.4 * (1 - hollow)) / 11)
            puffs += f'<circle cx="{x}" cy="{y - depth * 3}" r="{puff * chance.uniform(0.8, 1.1):.1f}"/>'
        layers += f'<g fill="{colour}">{puffs}</g>'
    return layers


def blast(step, size, colours):
    """A flash, a ball of fire that throws sparks, and smoke that thins out."""
    full = size / 2 - 4
    radius = full * (0.36, 0.54, 0.7, 0.8, 0.86, 0.9, 0.94, 0.98)[step]
    sparks = "".join(star(*polar(min(radius * (1.1 + ray % 3 * 0.08), full - 12), ray / 14), 13 - step, colours[2])
                     for ray in range(14))
    if step < 4:
        flash = star(0, 0, min(radius * 1.5, full), colours[2], 12, 0.5)
        return centred(size, size, flash + cloud(radius, colours, 0) + (sparks if step else ""))
    if step == 4:
        return centred(size, size, cloud(radius, (SMOKE[0], *colours[:3]), 0) + sparks)
    return centred(size, size, cloud(radius, SMOKE, (step - 4) / 3) + sparks, (0.85, 0.55, 0.25)[step - 5])


def rocket():
    """It flies nose down; the game hangs the flame on the middle of its top edge."""
    edge = f'stroke="{look.RED.edge}" stroke-width="3" stroke-linejoin="round"'
    return Picture(130, 230, f'''
        <linearGradient id="hull"><stop stop-color="#d9d2bd"/><stop offset="0.35" stop-color="#fff"/>
        <stop offset="1" stop-color="#b9b09a"/></linearGradient>
        <path d="M36 84L6 48V8L42 34ZM94 84L124 48V8L88 34Z" fill="{look.RED.dark}" {edge}/>
        <path d="M46 4H84L80 24H50Z" fill="{look.GOLD.dark}" {edge}/>
        <path d="M44 22H86Q112 100 97 164H33Q18 100 44 22Z" fill="url(#hull)" {edge}/>
        <path d="M33 164H97Q88 202 65 226Q42 202 33 164Z" fill="{look.RED.dark}" {edge}/>
        {look.rect(30, 154, 70, 12, 4, look.GOLD[:2], look.RED.edge, 2.5)}
        <circle cx="65" cy="102" r="28" fill="{look.RED.dark}" stroke="{look.GOLD.dark}" stroke-width="4"/>
        <g transform="rotate(-60 65 102)">{look.text("王", 65, 102, 36, look.GOLD.light)}</g>''')


def rocket_flame(length):
    """The lower half stays empty, as the flame starts at the picture's centre."""
    tongues = ""
    for depth, colour in enumerate(FIRE):
        width, reach = 32 - 7 * depth, length * (1 - 0.21 * depth)
        tongues += (f'<path d="M{-width / 2} 4Q{-width * 1.4} {-reach * 0.3:.0f} 0 {-reach:.0f}'
                    f'Q{width * 1.4} {-reach * 0.3:.0f} {width / 2} 4Z" fill="{colour}"/>')
    return centred(80, 280, tongues)


def plane():
    """It flies to the right with a banner below. The game puts the propeller at (400, 110)."""
    edge = f'stroke="{look.RED.edge}" stroke-width="3.5" stroke-linejoin="round"'
    gold, paint = look.gradient(look.GOLD.light, look.GOLD.dark)
    red, lacquer = look.gradient(look.RED.light, look.RED.dark)
    return Picture(420, 320, f'''{gold}{red}
        <path d="M0 84H36M10 140H70M50 166H130" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity="0.5"/>
        <path d="M170 140L150 232M320 150L330 232" stroke="{look.IVORY}" stroke-width="2.5"/>
        {look.rect(130, 226, 220, 82, 16, look.RED[:2], look.GOLD.light, 4)}
        {look.text("飞 机", 240, 267, 56, (look.IVORY, look.GOLD.light), look.RED.edge)}
        <path d="M56 100L42 30Q62 14 80 34L118 92Z" fill="{paint}" {edge}/>
        <path d="M214 56Q186 40 160 54Q182 56 190 68Q204 60 218 68Z" fill="{look.IVORY}" {edge}/>
        <circle cx="238" cy="50" r="26" fill="#ffdcb8" {edge}/>
        <path d="M212 56C206 14 262 12 264 42L232 42L226 64Z" fill="{look.WOOD}" {edge}/>
        <circle cx="251" cy="44" r="9" fill="#bfeaf2" {edge}/>
        <path d="M244 61Q252 66 258 59" fill="none" stroke="{look.RED.edge}" stroke-width="2.5"/>
        <path d="M274 72L280 42Q300 48 310 72Z" fill="#bfeaf2" {edge}/>
        <path d="M300 150L310 184" stroke="{look.RED.edge}" stroke-width="7"/>
        <circle cx="311" cy="188" r="15" fill="{look.IVORY}" stroke="{look.CARD_BLACK}" stroke-width="10"/>
        <path d="M50 98Q150 78 206 70Q238 88 272 68H356V152H250Q140 146 54 118Q42 108 50 98Z" fill="{lacquer}" {edge}/>
        <path d="M112 104L346 94" stroke="{look.IVORY}" stroke-width="7" stroke-linecap="round"/>
        <path d="M352 66Q392 68 392 110T352 154Z" fill="{paint}" {edge}/>
        <path d="M212 120Q260 106 312 120L250 180Q204 192 166 178Z" fill="{paint}" {edge}/>
        <path d="M62 110H110L76 136H36Z" fill="{paint}" {edge}/>
        {star(240, 148, 19, look.RED.dark, 5, 0.45)}''')


def propeller(reach):
    return centred(40, 150, '<ellipse rx="13" ry="72" fill="#fff" opacity="0.25"/>'
                            f'<path d="M0 0C-18 {-reach} 18 {-reach} 0 0C-18 {reach} 18 {reach} 0 0Z" '
                            f'fill="{look.IVORY}" stroke="{look.WOOD}" stroke-width="2"/>'
                            f'<path d="M-8-14Q18-10 18 0T-8 14Z" fill="{look.RED.dark}" stroke="{look.RED.edge}" '
                            'stroke-width="2.5"/>')


def ribbon():
    """A fan of suits over a ribbon. The game hangs the lettering from the picture's middle line."""
    fan = ""
    for place, suit in enumerate(("spade", "heart", "club", "diamond")):
        ink = look.CARD_RED if place % 2 else look.CARD_BLACK
        fan += (f'<g transform="translate(220 190) rotate({(place - 1.5) * 17}) translate(-31 -176)">'
                f'{blank(62, 90)}{pip(suit, 27, 32, 32, ink)}</g>')
    edge = f'stroke="{look.RED.edge}" stroke-width="3" stroke-linejoin="round"'
    return Picture(440, 190, fan
                   + f'<path d="M96 112H4L30 148L4 184H96ZM344 112H436L410 148L436 184H344Z" fill="#a82420" {edge}/>'
                   + f'<path d="M66 170L96 184V170ZM374 170L344 184V170Z" fill="{look.RED.edge}" {edge}/>'
                   + look.rect(66, 92, 308, 78, 6, look.RED[:2], look.RED.edge, 3)
                   + look.rect(72, 98, 296, 66, 3, stroke=look.GOLD.light, stroke_width=2))


def ribbon_lettering(words):
    return Picture(200, 72, look.text(words, 100, 36, 54, (look.IVORY, look.GOLD.light), look.RED.edge))


def sparkles(step):
    chance = random.Random(3)
    stars = ""
    for ray in range(26):
        x, y = polar(100, ray / 26)
        reach = (0.5 + 0.1 * step) * chance.uniform(0.72, 1)
        size = chance.uniform(9, 20) * (1 - abs(step - 2) * 0.2)
        stars += star(x * 3 * reach, y * 1.6 * reach + 10, size, (look.GOLD.light, look.IVORY)[ray % 2])
    return centred(640, 360, stars)


def numbered(prefix, pictures):
    return {f"game_animation_{prefix}_{number}.png": picture for number, picture in enumerate(pictures, start=1)}


def build(out):
    write_sheet(out / "bombAnimation.plist", {
        "game_animation_common_bomb.png": bomb(), "game_animation_bomb_star.png": spark(),
        **numbered("common_bomb_particle_frame", (blast(step, 336, FIRE) for step in range(BLAST_FRAMES)))})
    write_sheet(out / "bombAnimationExt.plist", {
        "game_animation_king_bomb.png": rocket(),
        **numbered("king_bomb_particle_tail", map(rocket_flame, (136, 108))),
        **numbered("king_bomb_particle_frame",
                   (blast(step, 400, ROYAL_FIRE) for step in (0, 1, 2, 3, 2, 3, 3, 4)))})
    write_sheet(out / "planeAnimation.plist", {
        "game_animation_plane.png": plane(), **numbered("plane_screw_frame", map(propeller, (92, 58, 26)))})
    write_sheet(out / "junkoCombAnimation.plist", {
        "game_animation_junko_comb_belt.png": ribbon(),
        "game_animation_junko_tip.png": ribbon_lettering("顺 子"),
        "game_animation_comb_tip.png": ribbon_lettering("连 对"),
        **numbered("junko_particle_frame", map(sparkles, range(SPARKLE_FRAMES)))})
