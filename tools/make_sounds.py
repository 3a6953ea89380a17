#!/usr/bin/env python3
"""Synthesises the game's sounds and its music from nothing but arithmetic.

    python3 tools/make_sounds.py        # writes data/Sound/<name>.wav

Every file is 22.05 kHz, mono, 16-bit PCM. The effects are short bright tones on a major scale;
the music is a soft pad, a plucked tune and a round bass over eight bars that join end to start,
so it loops without a seam. Standard library only; the same script always writes the same bytes.
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Sound")


def note(name):
    """Frequency of a note such as "C5" or "F#4" (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


def wave_value(kind, phase):
    """One cycle of a waveform at phase in [0, 1)."""
    if kind == "sine":
        return math.sin(2.0 * math.pi * phase)
    if kind == "triangle":
        return 4.0 * abs(phase - 0.5) - 1.0
    # A bell: a sine with two inharmonic partials that give it a metallic shine.
    return (math.sin(2.0 * math.pi * phase) + 0.4 * math.sin(2.0 * math.pi * phase * 2.76)
            + 0.2 * math.sin(2.0 * math.pi * phase * 5.4)) / 1.6


class Track:
    """A mono buffer that tones are mixed into; with wrap, what runs past the end lands at the
    start, so a loop's last notes ring on into its first beat."""

    def __init__(self, seconds, wrap=False):
        self.samples = [0.0] * int(seconds * RATE)
        self.wrap = wrap

    def tone(self, start, seconds, freq, kind="sine", gain=0.5, attack=0.005, decay=None,
             glide=1.0, vibrato=0.0):
        """Mixes one tone in. decay is the time for the level to fall to a third (exponential);
        without it the tone holds and fades out over its last fifth. glide is the ratio of the
        final to the first frequency."""
        first = int(start * RATE)
        count = int(seconds * RATE)
        phase = 0.0
        for i in range(count):
            t = i / RATE
            level = min(1.0, t / attack) if attack > 0 else 1.0
            if decay is not None:
                level *= math.exp(-t / decay)
            tail = seconds * 0.2
            if t > seconds - tail:
                level *= max(0.0, (seconds - t) / tail)
            f = freq * glide ** (i / count)
            if vibrato:
                f *= 1.0 + vibrato * math.sin(2.0 * math.pi * 5.0 * t)
            phase = (phase + f / RATE) % 1.0
            at = first + i
            if self.wrap:
                at %= len(self.samples)
            elif at >= len(self.samples):
                break
            self.samples[at] += gain * level * wave_value(kind, phase)

    def chord(self, start, seconds, names, **kwargs):
        for name in names:
            self.tone(start, seconds, note(name), **kwargs)

    def write(self, name, peak):
        """Scales the loudest sample to peak (of full scale) and writes <name>.wav."""
        loudest = max(abs(s) for s in self.samples) or 1.0
        scale = peak * 32767.0 / loudest
        data = b"".join(struct.pack("<h", int(round(s * scale))) for s in self.samples)
        path = os.path.join(OUT, name + ".wav")
        with wave.open(path, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(data)
        return path


def tap():
    track = Track(0.07)
    track.tone(0.0, 0.07, 1400.0, attack=0.002, decay=0.015, glide=0.6)
    return track


def collect():
    track = Track(0.35)
    for i, name in enumerate(["C6", "E6", "G6"]):
        track.tone(i * 0.06, 0.2, note(name), kind="triangle", decay=0.08)
    return track


def coin():
    track = Track(0.4)
    track.tone(0.0, 0.08, note("B5"), kind="bell", decay=0.05)
    track.tone(0.07, 0.33, note("E6"), kind="bell", decay=0.12)
    return track


def upgrade():
    track = Track(0.45)
    track.tone(0.0, 0.18, note("C5"), kind="triangle", glide=2.0, decay=0.12)
    track.chord(0.16, 0.29, ["C6", "E6", "G6"], kind="triangle", gain=0.3, decay=0.1)
    return track


def unlock():
    track = Track(0.7)
    track.chord(0.0, 0.2, ["G4", "B4", "D5"], kind="triangle", gain=0.3, decay=0.1)
    track.chord(0.15, 0.45, ["C5", "E5", "G5"], kind="triangle", gain=0.3, decay=0.2)
    for i, name in enumerate(["C7", "E7", "G7"]):
        track.tone(0.25 + i * 0.05, 0.2, note(name), kind="bell", gain=0.12, decay=0.06)
    return track


def prestige():
    track = Track(1.1)
    for i, name in enumerate(["C5", "E5", "G5"]):
        track.tone(i * 0.1, 0.25, note(name), kind="triangle", decay=0.12)
    track.chord(0.3, 0.8, ["C5", "E5", "G5", "C6"], kind="triangle", gain=0.25, attack=0.01,
                decay=0.35, vibrato=0.004)
    for i, name in enumerate(["G6", "C7", "E7", "G7"]):
        track.tone(0.35 + i * 0.07, 0.3, note(name), kind="bell", gain=0.1, decay=0.08)
    return track


def reward():
    track = Track(0.75)
    for i, name in enumerate(["G5", "C6", "E6", "G6"]):
        track.tone(i * 0.07, 0.3, note(name), kind="bell", gain=0.4, decay=0.1)
    track.chord(0.28, 0.47, ["C6", "E6"], kind="sine", gain=0.2, decay=0.2, vibrato=0.006)
    return track


def spin():
    """The ticks of a wheel that slows down over the three seconds of its turn."""
    track = Track(2.9)
    t = 0.0
    gap = 0.045
    pitch = 1800.0
    while t < 2.75:
        track.tone(t, 0.03, pitch, kind="triangle", gain=0.4, attack=0.001, decay=0.006)
        t += gap
        gap *= 1.055
        pitch *= 0.995
    track.tone(t, 0.15, note("E6"), kind="bell", gain=0.3, decay=0.05)
    return track


# Eight bars of four beats, one chord per bar (C Am F G C Am Dm G), then the tune: (beat, note,
# beats held).
BEAT = 60.0 / 96.0
BARS = [["C3", "E4", "G4", "C5"], ["A2", "E4", "A4", "C5"], ["F2", "F4", "A4", "C5"],
        ["G2", "D4", "G4", "B4"], ["C3", "E4", "G4", "C5"], ["A2", "E4", "A4", "C5"],
        ["D3", "D4", "F4", "A4"], ["G2", "D4", "G4", "B4"]]
TUNE = [(0, "E5", 1), (1, "G5", 1), (2, "C6", 2), (4, "A5", 1), (5, "G5", 1), (6, "E5", 2),
        (8, "F5", 1), (9, "A5", 1), (10, "C6", 1), (11, "A5", 1), (12, "G5", 3),
        (16, "E5", 1), (17, "G5", 1), (18, "C6", 1), (19, "D6", 1), (20, "E6", 2), (22, "C6", 2),
        (24, "D6", 1), (25, "C6", 1), (26, "A5", 2), (28, "B5", 1), (29, "G5", 1), (30, "D5", 2)]


def music():
    track = Track(len(BARS) * 4 * BEAT, wrap=True)
    for bar, chord in enumerate(BARS):
        start = bar * 4 * BEAT
        bass, pad = chord[0], chord[1:]
        # The pad swells in and overlaps the next bar a little, so the chords join softly.
        for name in pad:
            track.tone(start, 4.4 * BEAT, note(name), gain=0.09, attack=0.6, vibrato=0.003)
            track.tone(start, 4.4 * BEAT, note(name) * 1.004, gain=0.05, attack=0.6)
        for beat in (0, 2):
            track.tone(start + beat * BEAT, 1.8 * BEAT, note(bass), kind="triangle", gain=0.22,
                       attack=0.01, decay=0.5)
        for beat in range(4):
            track.tone(start + (beat + 0.5) * BEAT, 0.25, note(pad[beat % 3]) * 2.0, kind="bell",
                       gain=0.04, decay=0.06)
    for beat, name, held in TUNE:
        track.tone(beat * BEAT, held * BEAT + 0.3, note(name), kind="triangle", gain=0.2,
                   attack=0.01, decay=0.35 * held)
    return track


EFFECTS = {"tap": tap, "collect": collect, "coin": coin, "upgrade": upgrade, "unlock": unlock,
           "prestige": prestige, "reward": reward, "spin": spin}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in EFFECTS.items():
        print(os.path.normpath(make().write(name, 0.8)))
    print(os.path.normpath(music().write("music", 0.6)))


if __name__ == "__main__":
    main()
