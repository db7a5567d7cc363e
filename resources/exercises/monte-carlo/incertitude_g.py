#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Incertitude sur g par la méthode de Monte-Carlo.
#
# Utilisation :   python3 incertitude_g.py tableau.csv
#
# Le fichier est le tableau du simulateur enregistré par « Exporter le tableau
# (CSV)… » : une ligne de titres, puis une ligne par mesure, les cases séparées
# par « ; », les nombres écrits avec une virgule. Le programme lit les colonnes
# « L (m) » et « T (s) » (à défaut, les colonnes C1 et C3).
#
# Pour chaque mesure, il tire au hasard un grand nombre de valeurs de L et de T,
# chacune dans son incertitude, calcule g = 4π²L/T² pour chaque tirage, puis
# affiche la moyenne et l'écart-type des valeurs de g : cet écart-type est
# l'incertitude-type u(g). Il trace aussi l'histogramme des valeurs de g et
# l'enregistre dans histogramme_g.png, à côté du fichier CSV.

import csv
import os
import sys

import matplotlib

# Sans écran (un serveur, un test), on dessine seulement dans un fichier.
if sys.platform.startswith("linux") and not os.environ.get("DISPLAY"):
    matplotlib.use("Agg")

import matplotlib.pyplot as plt
import numpy as np

# La longueur se règle au centimètre : la vraie valeur est n'importe où à un
# demi-centimètre près (loi uniforme), d'où u(L) = 0,01 / √12 m.
RESOLUTION_L = 0.01  # m
# Dix périodes chronométrées à la main : u(10 T) ≈ 0,1 s, donc u(T) ≈ 0,01 s
# (loi normale, car le temps de réaction varie au hasard d'un appui à l'autre).
U_T = 0.01  # s
# Nombre de tirages pour chaque mesure.
N = 100000


def nombre(texte):
    """Lit un nombre écrit avec une virgule ; None pour une case vide."""
    texte = texte.strip().replace(",", ".")
    return float(texte) if texte else None


def avec_virgule(valeur, decimales):
    return f"{valeur:.{decimales}f}".replace(".", ",")


def lire_mesures(chemin):
    """Les couples (L, T) du tableau exporté."""
    with open(chemin, encoding="utf-8-sig", newline="") as fichier:
        lignes = list(csv.reader(fichier, delimiter=";"))
    titres = [titre.strip() for titre in lignes[0]]
    colonne_l = titres.index("L (m)") if "L (m)" in titres else 0
    colonne_t = titres.index("T (s)") if "T (s)" in titres else 2
    mesures = []
    for ligne in lignes[1:]:
        if len(ligne) <= max(colonne_l, colonne_t):
            continue
        longueur = nombre(ligne[colonne_l])
        periode = nombre(ligne[colonne_t])
        if longueur is not None and periode is not None:
            mesures.append((longueur, periode))
    return mesures


def main():
    if len(sys.argv) != 2:
        print("Utilisation : python3 incertitude_g.py tableau.csv")
        return 1
    mesures = lire_mesures(sys.argv[1])
    if not mesures:
        print("Le tableau ne contient aucune ligne où L et T sont remplies.")
        return 1

    tirage = np.random.default_rng()
    plt.figure(figsize=(8, 5))
    for numero, (longueur, periode) in enumerate(mesures, start=1):
        # Les tirages de L et de T, chacun dans son incertitude.
        l = tirage.uniform(longueur - RESOLUTION_L / 2, longueur + RESOLUTION_L / 2, N)
        t = tirage.normal(periode, U_T, N)
        g = 4 * np.pi ** 2 * l / t ** 2
        # L'écart-type des valeurs de g (avec n − 1) est l'incertitude-type u(g).
        moyenne = np.mean(g)
        u_g = np.std(g, ddof=1)
        print(f"Mesure {numero} : L = {avec_virgule(longueur, 3)} m ; "
              f"T = {avec_virgule(periode, 3)} s ; "
              f"g = {avec_virgule(moyenne, 3)} N/kg ; u(g) = {avec_virgule(u_g, 4)} N/kg")
        plt.hist(g, bins=60, histtype="step", linewidth=1.5,
                 label=f"L = {avec_virgule(longueur, 2)} m")
        plt.axvline(moyenne, linestyle="--", linewidth=1)

    plt.xlabel("g (N/kg)")
    plt.ylabel("Nombre de tirages")
    plt.title(f"Valeurs de g obtenues par {N} tirages de L et de T")
    plt.legend()
    image = os.path.join(os.path.dirname(os.path.abspath(sys.argv[1])), "histogramme_g.png")
    plt.savefig(image)
    print(f"Histogramme enregistré dans {image}")
    if matplotlib.get_backend().lower() != "agg":
        plt.show()
    return 0


if __name__ == "__main__":
    sys.exit(main())
