# SPDX-License-Identifier: GPL-3.0-or-later
# Incertitude sur g par la méthode de Monte-Carlo.
#
# Le fichier lu est le tableau du simulateur enregistré par « Exporter le
# tableau (CSV)… » : une ligne de titres, puis une ligne par mesure, les cases
# séparées par « ; », les nombres écrits avec une virgule. Le programme lit les
# colonnes « L (m) » et « T (s) » (à défaut, les colonnes C1 et C3).
#
# Pour chaque mesure, il tire au hasard un grand nombre de valeurs de L et de T,
# chacune dans son incertitude, calcule g = 4π²L/T² pour chaque tirage, puis
# affiche la moyenne et l'écart-type des valeurs de g : cet écart-type est
# l'incertitude-type u(g). Il trace aussi l'histogramme des valeurs de g et
# l'enregistre dans histogramme_g.png, à côté du fichier CSV.
#
# Les lignes marquées « À COMPLÉTER » sont à écrire. Pour cela :
#   tirage.uniform(a, b, n)   n nombres tirés au hasard selon une loi uniforme
#                             entre a et b ;
#   tirage.normal(m, s, n)    n nombres tirés au hasard selon une loi normale de
#                             moyenne m et d'écart-type s ;
#   plt.hist(valeurs, bins=classes, histtype="step", color=couleur, label=legende)
#                             trace l'histogramme des valeurs avec les classes,
#                             la couleur et la légende données.
#
# Le programme se lance de la même façon partout : depuis un éditeur (Thonny,
# EduPython, Spyder…) avec le bouton d'exécution, dans un notebook (cellule
# « %run incertitude_g.py ») ou dans un terminal (« python incertitude_g.py
# mesures.csv »). Sans nom de fichier, il lit FICHIER, cherché dans le dossier
# courant puis dans celui du programme.

import csv
import os
import sys

import matplotlib

# Sans écran (un serveur, un test), on dessine seulement dans un fichier.
if sys.platform.startswith("linux") and not (
    os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")
):
    matplotlib.use("Agg")

import matplotlib.pyplot as plt
import numpy as np
from matplotlib.ticker import FuncFormatter

# Le tableau exporté par le simulateur, enregistré à côté de ce programme.
FICHIER = "mesures.csv"
# La longueur se règle au centimètre : la vraie valeur est n'importe où à un
# demi-centimètre près (loi uniforme), d'où u(L) = 0,01 / √12 m.
RESOLUTION_L = 0.01  # m
# Dix périodes chronométrées à la main : u(10 T) ≈ 0,1 s, estimation prudente,
# donc u(T) ≈ 0,01 s (loi normale : les appuis varient au hasard).
U_T = 0.01  # s
# Nombre de tirages pour chaque mesure.
N = 100000


def nombre(texte):
    """Lit un nombre écrit avec une virgule ; None pour une case vide."""
    texte = texte.strip().replace(",", ".")
    return float(texte) if texte else None


def avec_virgule(valeur, decimales):
    return f"{valeur:.{decimales}f}".replace(".", ",")


def en_francais(entier):
    """100000 s'écrit « 100 000 », l'espace ne coupant pas le nombre."""
    return f"{entier:,}".replace(",", "\u00a0")


def resultat(valeur, incertitude):
    """« (9,80 ± 0,04) » : l'incertitude-type avec un chiffre significatif, deux
    quand le premier est un 1 suivi d'un autre chiffre que 0 (0,014 reste
    0,014), et la valeur arrondie au même rang."""
    deux = f"{incertitude:.1e}"  # « 1.4e-02 » : les deux premiers chiffres
    garder_deux = deux[0] == "1" and deux[2] != "0"
    gardee = deux if garder_deux else f"{incertitude:.0e}"
    decimales = max(0, (1 if garder_deux else 0) - int(gardee.split("e")[1]))
    return (f"({avec_virgule(valeur, decimales)} ± "
            f"{avec_virgule(float(gardee), decimales)})")


def chemin_du_tableau():
    """Le fichier nommé dans la commande, sinon FICHIER. Un notebook passe ses
    propres arguments au programme : seul un nom en .csv est pris."""
    noms = [argument for argument in sys.argv[1:] if argument.lower().endswith(".csv")]
    nom = noms[0] if noms else FICHIER
    if os.path.isfile(nom) or os.path.isabs(nom):
        return nom
    if "__file__" in globals():
        a_cote = os.path.join(os.path.dirname(os.path.abspath(__file__)), nom)
        if os.path.isfile(a_cote):
            return a_cote
    return nom


def lire_mesures(chemin):
    """Les couples (L, T) du tableau exporté."""
    with open(chemin, encoding="utf-8-sig", newline="") as fichier:
        lignes = list(csv.reader(fichier, delimiter=";"))
    titres = [titre.strip() for titre in lignes[0]] if lignes else []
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
    chemin = chemin_du_tableau()
    if not os.path.isfile(chemin):
        print(f"Fichier introuvable : {chemin}. Exportez le tableau du simulateur sous ce nom, "
              "à côté du programme, ou changez la ligne FICHIER = … du programme.")
        return 1
    mesures = lire_mesures(chemin)
    if not mesures:
        print("Le tableau ne contient aucune ligne où L et T sont remplies.")
        return 1

    tirage = np.random.default_rng()
    valeurs_de_g = []
    for longueur, periode in mesures:
        # Les tirages de L et de T, chacun dans son incertitude.
        l = None  # À COMPLÉTER : N valeurs de L, à RESOLUTION_L / 2 près de longueur
        t = None  # À COMPLÉTER : N valeurs de T, d'écart-type U_T autour de periode
        if l is None or t is None:
            print("Complétez d'abord les lignes marquées « À COMPLÉTER ».")
            return 1
        valeurs_de_g.append(4 * np.pi**2 * l / t**2)

    # Les mêmes classes pour tous les histogrammes, pour qu'on puisse comparer
    # leurs largeurs.
    classes = np.histogram_bin_edges(np.concatenate(valeurs_de_g), bins=80)
    plt.figure(figsize=(8, 5))
    for numero, ((longueur, periode), g) in enumerate(zip(mesures, valeurs_de_g), start=1):
        # L'écart-type des valeurs de g (avec n − 1) est l'incertitude-type u(g).
        moyenne = np.mean(g)
        u_g = np.std(g, ddof=1)
        print(f"Mesure {numero} : L = {avec_virgule(longueur, 3)} m ; "
              f"T = {avec_virgule(periode, 3)} s ; "
              f"g = {resultat(moyenne, u_g)} N/kg")
        couleur = f"C{(numero - 1) % 10}"
        legende = f"L = {avec_virgule(longueur, 2)} m"
        # À COMPLÉTER : l'histogramme des valeurs de g, avec les classes communes
        plt.axvline(moyenne, linestyle="--", linewidth=1, color=couleur)

    # Les graduations écrites avec une virgule, comme dans le simulateur.
    plt.gca().xaxis.set_major_formatter(FuncFormatter(lambda x, position: avec_virgule(x, 1)))
    plt.xlabel("g (N/kg)")
    plt.ylabel("Nombre de tirages")
    plt.title(f"Valeurs de g obtenues par {en_francais(N)} tirages de L et de T")
    plt.legend()
    image = os.path.join(os.path.dirname(os.path.abspath(chemin)), "histogramme_g.png")
    plt.savefig(image)
    print(f"Histogramme enregistré dans {image}")
    if matplotlib.get_backend().lower() != "agg":
        plt.show()
    return 0


if __name__ == "__main__":
    statut = main()
    # Dans un notebook ou un éditeur, sys.exit(0) s'afficherait comme une erreur.
    if statut:
        sys.exit(statut)
