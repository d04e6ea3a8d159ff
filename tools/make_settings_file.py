#!/usr/bin/python3
"""Writes the sample settings file data/locatrix.ini: the six settings with
their default values, each explained by French comment lines for the user who
opens the file in a text editor.  Windows-1252, CR LF line ends.
"""

import argparse
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
DEFAULT_OUT = REPO / "data" / "locatrix.ini"

SETTINGS_TEXT = """\
; Locatrix : réglages de votre station (QTH) et de l'affichage.
;
; Ce fichier se trouve dans le même dossier que le programme. Locatrix le lit
; chaque fois que sa fenêtre principale redevient active : au démarrage, puis
; à la fermeture de chaque fenêtre secondaire (Pays, I.T.U, A propos, Aide).
; Une modification enregistrée ici est donc prise en compte dès la fermeture
; de la prochaine de ces fenêtres, sans redémarrer le programme.
; Locatrix ne modifie jamais ce fichier.
;
; Les lignes qui commencent par un point-virgule sont des commentaires.
; Chaque réglage s'écrit Clé=valeur, seul sur sa ligne, sans commentaire
; à la suite. Un réglage absent (ou le fichier absent) reprend la valeur
; écrite ci-dessous ; un réglage présent mais vide reste vide.

[Observations]
; Latitude de votre station, en degrés décimaux : positive au nord de
; l'équateur, négative au sud. Le séparateur décimal est le point ou la
; virgule : 48.80 et 48,80 donnent la même latitude.
; Pour convertir des degrés et minutes : degrés + minutes / 60.
; Exemple : 48° 48' Nord s'écrit 48.80 ; 33° 52' Sud s'écrit -33.87.
Latitude=48.80
; Longitude de votre station, en degrés décimaux : positive à l'est du
; méridien de Greenwich, négative à l'ouest, même séparateur décimal.
; Exemple : 2° 18' Est s'écrit 2.30 ; 73° 34' Ouest s'écrit -73.57.
; Les distances et les directions sont calculées depuis ce point, et le
; repère clignotant de la carte y revient à chaque activation.
Longitude=2.30
; Nom de votre ville, affiché dans le tableau de bord après "Observations:".
ville=Paris

[Systeme]
; Les trois interrupteurs ci-dessous valent oui ou non, écrits en minuscules.
;
; Bouton_Grille=oui : la grille des latitudes et des longitudes est affichée
; sur la carte (bouton "Grille" enfoncé) à chaque activation de la fenêtre
; principale, même si vous l'aviez cachée avec le bouton.
; Bouton_Grille=non : la grille est cachée au démarrage, et le bouton
; "Grille" l'affiche ou la cache à volonté.
Bouton_Grille=non
; Bouton_villes=oui : les 27 grandes villes sont affichées sur la carte
; (bouton "Villes" enfoncé) à chaque activation de la fenêtre principale.
; Bouton_villes=non : les villes sont cachées au démarrage, et le bouton
; "Villes" les affiche ou les cache à volonté.
Bouton_villes=non
; Heure_TU=oui : l'horloge donne le temps universel (UTC).
; Heure_TU=non : l'horloge donne l'heure locale de l'ordinateur.
; Toute autre valeur que non donne le temps universel.
Heure_TU=oui
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT)
    args = parser.parse_args()
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(SETTINGS_TEXT.replace("\n", "\r\n").encode("cp1252"))
    print(f"{args.out.name}: written")


if __name__ == "__main__":
    main()
