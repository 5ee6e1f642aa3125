"""The short sounds of the table and the lobby."""
from sounds.encode import write_sound
from sounds.synth import bass, bell, fading, melody, mix, noise, sweep, swelling, to_wav, woodblock, zither

QUIET, NORMAL, LOUD = 0.35, 0.6, 0.85


def flick(time=0):
    return [(time, noise(0.06, 0.7, fading), 1)]


def card_on_felt(brightness, thud):
    return [(0, noise(0.12, brightness, fading), 1), (0.01, sweep(thud, thud / 2, 0.12, 30), 0.7)]


def fan(score):
    return [(0, noise(0.25, 0.4, swelling), 0.5), *melody(woodblock, score, 0.05, 0.6)]


def effects():
    """Maps each file to its loudness and its parts."""
    return {
        "shubiaodianji.wav": (QUIET, melody(woodblock, "E6", 0)),
        "choupai.ogg": (QUIET, flick()),
        "fapai_001.ogg": (QUIET, [part for card in range(25) for part in flick(card * 0.1)]),
        "chupai.ogg": (NORMAL, card_on_felt(0.5, 220)),
        "beichupai01.ogg": (NORMAL, card_on_felt(0.3, 170)),
        "fan_unfold.ogg": (QUIET, fan("G5 A5 C6 D6")),
        "fan_fold.ogg": (QUIET, fan("D6 C6 A5 G5")),
        "daoshu5.wav": (NORMAL, melody(bell, "A5", 0) + melody(woodblock, "A5", 0)),
        "cuowu02.ogg": (NORMAL, melody(bell, "E4 C4", 0.14)),
        "game_start.ogg": (NORMAL, melody(zither, "G4 C5 E5 G5 - C6", 0.09) + melody(bass, "C3", 0)),
        "shunzi.ogg": (NORMAL, melody(bell, "C5 D5 E5 G5 A5 C6 D6 E6", 0.05)),
        "feiji.ogg": (NORMAL, [(0, noise(1.3, 0.15, swelling), 1), (0.3, sweep(620, 330, 1, 3), 0.2)]),
        "zhadan.ogg": (LOUD, [(0, noise(1.2, 0.04, fading), 1), (0, sweep(110, 35, 0.9, 5), 1)]),
        "Win.ogg": (NORMAL, melody(zither, "C5 E5 G5 C6 - G5 C6", 0.13) + melody(bell, "- - - E5 - - E6", 0.13, 0.5)),
        "Lose.ogg": (NORMAL, melody(zither, "E5 D5 C5 - A4", 0.24) + melody(bass, "- - - - A2", 0.24, 0.7)),
    }


def build(out):
    for name, (peak, parts) in effects().items():
        write_sound(out, name, to_wav(mix(parts), peak))
