#!/usr/bin/env python3
"""Draws the wizards' pictures (vehicle types and pictures, work types, hitches, implements,
protocol icons) as small PNG files under src/vehicles/ui/images. Run it after changing a list."""
import math
import os
import struct
import zlib

RACINE = os.path.join(os.path.dirname(__file__), "..", "..", "src", "vehicles", "ui", "images")
L, H = 240, 200
COULEURS = ["#c62828", "#2e7d32", "#1565c0", "#ef6c00", "#e6e6e6", "#f9c814", "#5a5a5a"]


def rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


class Toile:
    def __init__(self):
        self.p = [[(38, 50, 56)] * L for _ in range(H)]

    def point(self, x, y, c):
        if 0 <= x < L and 0 <= y < H:
            self.p[y][x] = c

    def rect(self, x, y, w, h, c):
        c = rgb(c)
        for j in range(int(y), int(y + h)):
            for i in range(int(x), int(x + w)):
                self.point(i, j, c)

    def disque(self, cx, cy, r, c, anneau=None):
        c = rgb(c)
        a = rgb(anneau) if anneau else c
        for j in range(int(cy - r), int(cy + r) + 1):
            for i in range(int(cx - r), int(cx + r) + 1):
                d = math.hypot(i - cx, j - cy)
                if d <= r:
                    self.point(i, j, a if d > r * 0.8 else c)

    def trait(self, x1, y1, x2, y2, e, c):
        n = int(max(abs(x2 - x1), abs(y2 - y1))) + 1
        for k in range(n + 1):
            t = k / n
            self.disque(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, e / 2, c)

    def triangle(self, pts, c):
        c = rgb(c)
        (x1, y1), (x2, y2), (x3, y3) = pts
        for j in range(int(min(y1, y2, y3)), int(max(y1, y2, y3)) + 1):
            for i in range(int(min(x1, x2, x3)), int(max(x1, x2, x3)) + 1):
                d1 = (i - x2) * (y1 - y2) - (x1 - x2) * (j - y2)
                d2 = (i - x3) * (y2 - y3) - (x2 - x3) * (j - y3)
                d3 = (i - x1) * (y3 - y1) - (x3 - x1) * (j - y1)
                if not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0)):
                    self.point(i, j, c)

    def ecrire(self, chemin):
        chemin = os.path.join(RACINE, chemin)
        os.makedirs(os.path.dirname(chemin), exist_ok=True)
        brut = b"".join(b"\x00" + bytes(v for px in ligne for v in px) for ligne in self.p)

        def bloc(t, d):
            return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)

        with open(chemin, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", struct.pack(">IIBBBBB", L, H, 8, 2, 0, 0, 0))
                    + bloc(b"IDAT", zlib.compress(brut, 9)) + bloc(b"IEND", b""))


def tracteur(t, c):
    t.rect(60, 80, 120, 50, c)
    t.rect(120, 40, 50, 45, "#dddddd")
    t.rect(126, 46, 38, 33, c)
    t.disque(150, 140, 34, "#222222", "#999999")
    t.disque(75, 150, 20, "#222222", "#999999")


def moissoneuse(t, c):
    t.rect(50, 70, 140, 70, c)
    t.rect(20, 120, 60, 20, "#777777")
    t.disque(160, 150, 26, "#222222")
    t.disque(80, 155, 18, "#222222")


def castreuse(t, c):
    t.rect(60, 50, 120, 50, c)
    t.rect(70, 100, 8, 60, "#777777")
    t.rect(162, 100, 8, 60, "#777777")
    t.disque(74, 165, 14, "#222222")
    t.disque(166, 165, 14, "#222222")


def outil(t, forme, c):
    if forme == "pulve":
        t.rect(20, 90, 200, 10, c)
        t.rect(90, 60, 60, 40, c)
        for x in range(30, 220, 24):
            t.trait(x, 100, x - 6, 130, 3, "#81d4fa")
    elif forme == "semoir":
        t.rect(40, 70, 160, 50, c)
        for x in range(55, 200, 30):
            t.disque(x, 140, 10, "#222222")
    elif forme == "sol":
        for x in range(40, 200, 45):
            t.triangle([(x, 60), (x + 30, 120), (x - 10, 140)], c)
    else:
        t.rect(50, 60, 140, 60, c)
        t.disque(90, 135, 18, "#222222")
        t.disque(150, 135, 18, "#222222")


def image(chemin, dessin):
    t = Toile()
    dessin(t)
    t.ecrire(chemin)


types = {"Tracteur": (tracteur, 7), "Moissoneuse": (moissoneuse, 2), "Castreuse": (castreuse, 1)}
for nom, (dessin, n) in types.items():
    image(f"Vehicules/Types/{nom}.png", lambda t: dessin(t, "#c62828"))
    for i in range(n):
        image(f"Vehicules/Tracteurs/{nom}{i + 1}.png", lambda t: dessin(t, COULEURS[i % len(COULEURS)]))

for nom, forme in {"Pulverisation": "pulve", "Semis": "semoir", "TravailDuSol": "sol", "Epandage": "epandeur"}.items():
    image(f"Outils/Travaux/{nom}.png", lambda t: outil(t, forme, "#43a047"))
for nom, (forme, n) in {"Pulverisateur": ("pulve", 3), "Semoir": ("semoir", 4), "Charrue": ("sol", 2),
                        "Herse": ("sol", 1), "Epandeur": ("epandeur", 2)}.items():
    for i in range(n):
        image(f"Outils/{nom}{i + 1}.png", lambda t: outil(t, forme, COULEURS[i % len(COULEURS)]))
image("Outils/Attelages/Arriere.png", lambda t: (tracteur(t, "#c62828"), t.rect(10, 110, 40, 20, "#43a047")))
image("Outils/Attelages/Avant.png", lambda t: (tracteur(t, "#c62828"), t.rect(190, 110, 40, 20, "#43a047")))
image("Outils/Attelages/Porte.png", lambda t: (t.rect(60, 60, 120, 40, "#43a047"), t.trait(120, 100, 120, 150, 8, "#cccccc")))
image("Outils/Attelages/Tracte.png", lambda t: (t.rect(40, 80, 110, 40, "#43a047"), t.disque(70, 135, 16, "#222222"),
                                                 t.disque(120, 135, 16, "#222222"), t.trait(150, 100, 210, 100, 8, "#cccccc")))

protocoles = ["Aucun", "VolantVelmor", "Pelion2", "SdmVelmor", "RouteurVelmor", "SulkyEconov", "Radion", "KuhnQuantronE",
              "Artec", "FmcViconV2", "Fmc9t", "Fmc5t", "Fmc7t", "Fmc7t_old", "Fmc7t_oldFma", "Fmc9t2"]
for i, nom in enumerate(protocoles):
    image(f"Protocoles/{nom}.png", lambda t: (t.disque(120, 100, 60, COULEURS[i % len(COULEURS)], "#ffffff"),
                                              t.rect(90, 90, 60, 20, "#ffffff")))
