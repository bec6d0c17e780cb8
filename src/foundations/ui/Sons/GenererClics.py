#!/usr/bin/python3
"""Writes the two default press clicks (mono, 16-bit, 22050 Hz).

They are quiet on purpose: every press sound is amplified twenty times before it plays.
Run from this folder: ./GenererClics.py
"""
import math
import struct
import wave

FREQUENCE = 22050


def clic(chemin, duree, tons, amplitude, amortissement):
    n = int(FREQUENCE * duree)
    echantillons = []
    for i in range(n):
        t = i / FREQUENCE
        v = sum(math.sin(2 * math.pi * f * t) for f in tons) / len(tons)
        v *= amplitude * math.exp(-t * amortissement)
        echantillons.append(int(max(-1.0, min(1.0, v)) * 32767))
    with wave.open(chemin, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(FREQUENCE)
        w.writeframes(struct.pack("<%dh" % n, *echantillons))


clic("Boutons/ShortPressDefault.wav", 0.035, [2200.0], 0.04, 120.0)
clic("Boutons/LongPressDefault.wav", 0.090, [1100.0, 1650.0], 0.04, 45.0)
