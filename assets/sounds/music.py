"""The background loops: pentatonic tunes of eight bars, eight steps to the bar."""
from sounds.encode import write_sound
from sounds.synth import bass, bell, looped, melody, mix, to_wav, woodblock, zither

BARS = 8
STEPS_PER_BAR = 8
PEAK = 0.45  # Below the voices.

CHORDS = {"C": ("C3", "G3", "E4"), "Am": ("A2", "E3", "C4"), "Dm": ("D3", "A3", "D4"), "G": ("G2", "D3", "D4")}

# Patterns for one bar, over the chord's three notes.
CALM = "{0} - {1} - {2} - {1} -"
BOUNCING = "{0} - {1} {2} {0} - {1} -"
DRIVING = "{0} {0} {1} {0} {0} {0} {1} {2}"


def tune(step, lead, score, chords, pattern, beat="-"):
    accompaniment = " ".join(pattern.format(*CHORDS[chord]) for chord in chords.split())
    parts = melody(lead, score, step) + melody(bass, accompaniment, step, 0.5)
    parts += melody(woodblock, f"{beat} " * BARS, step, 0.2)
    return looped(mix(parts), BARS * STEPS_PER_BAR * step)


def waiting():
    score = """E5 - G5 - A5 G5 E5 - | C5 - D5 E5 A4 - - - | D5 - E5 G5 D5 - C5 A4 | G4 - A4 C5 D5 - - - |
               E5 - G5 A5 C6 - A5 G5 | A5 - E5 - C5 - D5 E5 | D5 - G4 - A4 C5 D5 E5 | C5 - - - - - G4 -"""
    return tune(0.34, zither, score, "C Am Dm G C Am G C", CALM)


def playing():
    score = """G5 E5 G5 - C6 - A5 G5 | E5 - A5 G5 E5 D5 C5 - | D5 D5 - E5 A5 - G5 E5 | D5 - G4 A4 D5 - - - |
               C5 E5 G5 - E5 G5 C6 - | A5 C6 A5 G5 E5 - C5 - | D5 E5 G5 - D5 C5 A4 G4 | C5 - G5 - C5 - - -"""
    return tune(0.25, zither, score, "C Am Dm G C Am G C", BOUNCING, "- - G5 - - - G5 C6")


def closing():
    score = """A5 - A5 G5 E5 - A5 - | C6 A5 G5 E5 A5 - - - | D6 - D6 C6 A5 - D5 - | G5 A5 G5 E5 D5 - - - |
               E5 A5 - E5 A5 - C6 - | E6 - D6 C6 G5 - E5 - | D5 G5 - A5 G5 E5 D5 C5 | A4 - E5 - A5 - - -"""
    return tune(0.19, bell, score, "Am Am Dm G Am C G Am", DRIVING, "C6 - G5 - C6 - G5 G5")


def build(out):
    for name, loop in {"bg_wait.ogg": waiting, "bg_playing.ogg": playing, "bg_playing2.ogg": closing}.items():
        write_sound(out, name, to_wav(loop(), PEAK))
