"""A small synthesiser. A sound is a list of samples; times are in seconds and pitches are names such as "C4"."""
import io
import math
import random
import wave
from array import array
from functools import cache
from operator import add

RATE = 22050
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
EDGE = 0.004  # Every sound fades in and out over this time, so that it does not click.


def hertz(pitch):
    return 440 * 2 ** ((SEMITONES[pitch[0]] - SEMITONES["A"]) / 12 + int(pitch[1]) - 4)


def times(length):
    return [index / RATE for index in range(int(length * RATE))]


def edged(sound):
    edge = EDGE * RATE
    return [sample * min(1, index / edge, (len(sound) - 1 - index) / edge) for index, sample in enumerate(sound)]


def struck(pitch, length, partials):
    """Each partial is (multiple of the pitch, loudness, decay per second)."""
    turn = math.tau * hertz(pitch)
    return edged([sum(gain * math.exp(-decay * t) * math.sin(turn * multiple * t) for multiple, gain, decay in partials)
                  for t in times(length)])


@cache
def zither(pitch):
    return struck(pitch, 1.2, [(1, 1, 3.5), (2, 0.45, 5), (3, 0.22, 8), (4, 0.1, 12)])


@cache
def bell(pitch):
    return struck(pitch, 0.7, [(1, 1, 6), (2, 0.25, 9), (4.01, 0.12, 18)])


@cache
def bass(pitch):
    return struck(pitch, 0.9, [(1, 1, 4), (2, 0.4, 6)])


@cache
def woodblock(pitch):
    return struck(pitch, 0.1, [(1, 1, 55), (2.7, 0.35, 90)])


def sweep(start, end, length, decay):
    """A sine that glides between two frequencies."""
    slope = (end - start) / length
    return edged([math.exp(-decay * t) * math.sin(math.tau * (start + slope * t / 2) * t) for t in times(length)])


def noise(length, brightness, envelope):
    """Low-passed noise: brightness runs from 0 (a rumble) to 1 (a hiss); envelope maps 0..1 of the length to a gain."""
    source = random.Random(1)
    level, sound = 0, []
    for t in times(length):
        level += brightness * (source.uniform(-1, 1) - level)
        sound.append(level * envelope(t / length) / math.sqrt(brightness))
    return edged(sound)


def fading(part):
    return math.exp(-6 * part)


def swelling(part):
    return math.sin(math.pi * part) ** 2


def melody(instrument, score, step, gain=1, start=0):
    """Gives one (time, sound, gain) for each pitch of the score; "-" is a step without a new note, "|" a bar line."""
    steps = score.replace("|", " ").split()
    return [(start + index * step, instrument(pitch), gain) for index, pitch in enumerate(steps) if pitch != "-"]


def mix(parts):
    """Adds up (time, sound, gain) parts."""
    total = [0] * max(int(time * RATE) + len(sound) for time, sound, _ in parts)
    for time, sound, gain in parts:
        span = slice(int(time * RATE), int(time * RATE) + len(sound))
        total[span] = map(add, total[span], (gain * sample for sample in sound))
    return total


def looped(sound, length):
    """Cuts the sound to the length and lays what rings on over the start, so that it repeats without a seam."""
    size = int(length * RATE)
    padded = sound + [0] * (2 * size - len(sound))
    return list(map(add, padded[:size], padded[size:]))


def pcm_to_wav(pcm):
    """Wraps 16-bit mono samples."""
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(pcm)
    return data.getvalue()


def to_wav(sound, peak):
    """The loudest sample becomes the given share of full scale."""
    scale = peak * 32767 / max(map(abs, sound))
    return pcm_to_wav(array("h", (round(sample * scale) for sample in sound)).tobytes())
