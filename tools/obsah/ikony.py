#!/usr/bin/env python3
"""Writes the program's icons to src/platform/gui/ikony/*.svg.

All icons share one 48 x 48 view box and one flat style: steel blue shapes with an orange
accent and dark details on a transparent ground; the button icons that sit on the coloured
bars are plain white (dark on the yellow bar). Only elements that Qt SVG renders fully are used (path, circle, rect,
line, polygon; no text, filters or masks).

Usage: tools/obsah/ikony.py
"""

import math
import pathlib

CIL = pathlib.Path(__file__).resolve().parents[2] / "src" / "platform" / "gui" / "ikony"

MODRA = "#4682B4"  # steel blue of the bars
TMAVE_MODRA = "#2F5F8A"
SVETLE_MODRA = "#B0C4DE"
ORANZOVA = "#F5A623"
TMAVE_ORANZOVA = "#D4860B"
TMAVA = "#37474F"
SEDA = "#90A4AE"
ZELENA = "#43A047"
CERVENA = "#E53935"
JANTAROVA = "#FFB300"
NEBESKA = "#00BFFF"  # the deep-sky-blue rule of the panels
BILA = "#FFFFFF"


def svg(obsah):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" '
            'viewBox="0 0 48 48">\n' + "\n".join("  " + r for r in obsah) + "\n</svg>\n")


def cara(d, barva, sila, vypln="none"):
    return (f'<path d="{d}" fill="{vypln}" stroke="{barva}" stroke-width="{sila}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def plocha(d, barva):
    return f'<path d="{d}" fill="{barva}"/>'


def kruh(cx, cy, r, vypln="none", obrys=None, sila=0):
    o = f' stroke="{obrys}" stroke-width="{sila}"' if obrys else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{vypln}"{o}/>'


def obdelnik(x, y, w, h, vypln, rx=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{vypln}"/>'


def bod(cx, cy, r, uhel):
    u = math.radians(uhel)
    return f"{cx + r * math.cos(u):.2f} {cy - r * math.sin(u):.2f}"


# --- tiles on the home page ----------------------------------------------------------------

def vyuka():
    radky = []
    for y in (18, 23, 28):
        radky.append(cara(f"M10 {y} C13 {y - 1} 16.5 {y - 0.8} 19.5 {y + 0.5}", SEDA, 1.6))
        radky.append(cara(f"M28.5 {y + 0.5} C31.5 {y - 0.8} 35 {y - 1} 38 {y}", SEDA, 1.6))
    return svg([
        plocha("M3 12 C10 8.5 17 8.5 24 12.5 C31 8.5 38 8.5 45 12 V40 C38 36.5 31 36.5 24 40.5 "
               "C17 36.5 10 36.5 3 40 Z", MODRA),
        plocha("M6.5 13 C12 10.8 18 11 22.5 14.2 V36.8 C18 33.8 12 33.5 6.5 35.3 Z", BILA),
        plocha("M41.5 13 C36 10.8 30 11 25.5 14.2 V36.8 C30 33.8 36 33.5 41.5 35.3 Z", BILA),
        *radky,
        plocha("M33 11.2 V22 L35.5 19.8 L38 22 V11", ORANZOVA),
    ])


def test():
    radky = []
    for y in (17.5, 24.5, 31.5):
        radky.append(cara(f"M13.5 {y} l2.2 2.2 l3.8 -4.4", ZELENA, 2.4))
        radky.append(cara(f"M22.5 {y} H28", SEDA, 2))
    return svg([
        obdelnik(7, 7, 27, 36, MODRA, 3.5),
        obdelnik(10.5, 11, 20, 28.5, BILA, 1.5),
        obdelnik(14.5, 4, 12, 7, TMAVA, 2),
        *radky,
        '<g transform="rotate(40 37 30)">',
        '  ' + obdelnik(34, 13, 6, 22, ORANZOVA, 1),
        '  ' + obdelnik(34, 13, 6, 4, CERVENA, 1),
        '  ' + '<polygon points="34,35 40,35 37,41.5" fill="#FFE0B2"/>',
        '  ' + '<polygon points="36,39.3 38,39.3 37,41.5" fill="' + TMAVA + '"/>',
        '</g>',
    ])


def prilohy():
    return svg([
        obdelnik(13, 4, 28, 34, SVETLE_MODRA, 2),
        cara("M8 9.5 H30 L37.5 17 V43 H8 Z", MODRA, 2.5, BILA),
        plocha("M30 9.5 V17 H37.5 Z", SVETLE_MODRA),
        obdelnik(12, 21, 21.5, 4.5, MODRA),
        cara("M12 21 H33.5 V38.5 H12 Z M12 30 H33.5 M12 34.3 H33.5 M19.2 21 V38.5 "
             "M26.3 21 V38.5", MODRA, 1.5),
    ])


def navod():
    return svg([
        kruh(24, 24, 21, MODRA),
        cara("M17.5 18.5 C17.5 14.5 20.5 11.5 24.2 11.5 C28 11.5 30.8 14.2 30.8 17.7 "
             "C30.8 21.2 28 22.6 26 24 C24.7 25 24.2 26 24.2 28.5", BILA, 4.5),
        kruh(24.2, 35.5, 2.9, BILA),
    ])


# --- rows of the settings page -------------------------------------------------------------

def kurz():
    return svg([
        plocha("M12 22.5 V31 C12 34.8 17.5 37.5 24 37.5 C30.5 37.5 36 34.8 36 31 V22.5 "
               "L24 28 Z", TMAVE_MODRA),
        '<polygon points="24,8.5 45,18 24,27.5 3,18" fill="' + MODRA + '"/>',
        cara("M24 18 L39.5 21.5 V32", ORANZOVA, 1.8),
        kruh(24, 18, 2, ORANZOVA),
        plocha("M37.3 31 H41.7 L42.5 37 H36.5 Z", ORANZOVA),
    ])


def opakovani():
    return svg([
        cara("M9 24 V19.5 A5.5 5.5 0 0 1 14.5 14 H34", MODRA, 3.6),
        '<polygon points="32,7.5 41,14 32,20.5" fill="' + MODRA + '"/>',
        cara("M39 24 V28.5 A5.5 5.5 0 0 1 33.5 34 H14", ORANZOVA, 3.6),
        '<polygon points="16,27.5 7,34 16,40.5" fill="' + ORANZOVA + '"/>',
    ])


def pismo():
    return svg([
        cara("M5 41 L16.5 8 L28 41 M9.6 29.5 H23.4", MODRA, 4.2),
        cara("M29.5 41 L36.5 22 L43.5 41 M32 34.5 H41", ORANZOVA, 3.2),
    ])


def toast():
    return svg([
        plocha("M8 8 H40 A4 4 0 0 1 44 12 V29 A4 4 0 0 1 40 33 H21 L11.5 41.5 V33 H8 "
               "A4 4 0 0 1 4 29 V12 A4 4 0 0 1 8 8 Z", MODRA),
        cara("M11.5 16.5 H36.5 M11.5 24.5 H29", BILA, 3.2),
    ])


def potlesk():
    return svg([
        cara("M14.5 10.5 H8.5 V14.5 C8.5 19.5 11.5 22.5 16 23", ORANZOVA, 3.2),
        cara("M33.5 10.5 H39.5 V14.5 C39.5 19.5 36.5 22.5 32 23", ORANZOVA, 3.2),
        plocha("M13.5 6.5 H34.5 V17 C34.5 24 29.8 28.5 24 28.5 C18.2 28.5 13.5 24 13.5 17 Z",
               ORANZOVA),
        cara("M19 11 V17.5", BILA, 2.2),
        obdelnik(21.5, 27.5, 5, 6.5, TMAVE_ORANZOVA),
        obdelnik(15.5, 33.5, 17, 4, TMAVE_ORANZOVA, 1),
        obdelnik(12, 37.5, 24, 5.5, MODRA, 1.5),
    ])


def _info(barva):
    return svg([
        kruh(24, 24, 21, barva),
        kruh(24, 14, 3, BILA),
        cara("M24 21.5 V35.5", BILA, 5.2),
    ])


def info():
    return _info(MODRA)


def nova_verze():
    return svg([
        cara("M7 30 V37.5 A3.5 3.5 0 0 0 10.5 41 H37.5 A3.5 3.5 0 0 0 41 37.5 V30", MODRA, 4),
        cara("M24 6 V29", ORANZOVA, 4.5),
        cara("M14.5 20 L24 29.5 L33.5 20", ORANZOVA, 4.5),
    ])


def co_noveho():
    body = " ".join(bod(24, 25.5, 21 if i % 2 == 0 else 9, 90 + 36 * i) for i in range(10))
    return svg([
        f'<polygon points="{body}" fill="{ORANZOVA}" stroke="{ORANZOVA}" stroke-width="2" '
        'stroke-linejoin="round"/>',
        cara("M40 4.5 V10.5 M37 7.5 H43", MODRA, 2),
    ])


# --- buttons ---------------------------------------------------------------------------------

def menu():
    zubu = 8
    body = []
    for i in range(zubu):
        stred = 90 + 360 * i / zubu
        for uhel, r in ((stred - 17, 16.5), (stred - 10, 21), (stred + 10, 21),
                        (stred + 17, 16.5)):
            body.append(bod(24, 24, r, uhel))
    kolo = "M" + " L".join(body) + " Z"
    otvor = "M30.5 24 A6.5 6.5 0 1 0 17.5 24 A6.5 6.5 0 1 0 30.5 24 Z"
    return svg([f'<path d="{kolo} {otvor}" fill="{BILA}" fill-rule="evenodd"/>'])


def _zpet(barva):
    return svg([cara("M21 11 L8 24 L21 37 M8 24 H40", barva, 4.5)])


def zpet():
    return _zpet(BILA)


def zpet_tmava():
    # the yellow learning bar: the arrow in the colour of its black heading
    return _zpet(TMAVA)


def vpred():
    return svg([cara("M27 11 L40 24 L27 37 M40 24 H8", BILA, 4.5)])


def reset():
    r, od, do = 14, 60, 330  # counter-clockwise arc from 60° round to 330°
    konec = bod(24, 25, r, do)
    u = math.radians(do)
    # arrow head at the end of the arc, pointing on along it (screen y grows downwards)
    tecna = (-math.sin(u), -math.cos(u))
    hrot = (24 + r * math.cos(u) + 4.5 * tecna[0], 25 - r * math.sin(u) + 4.5 * tecna[1])
    bok1 = (24 + (r - 6) * math.cos(u) - 1.5 * tecna[0], 25 - (r - 6) * math.sin(u) - 1.5 * tecna[1])
    bok2 = (24 + (r + 6) * math.cos(u) - 1.5 * tecna[0], 25 - (r + 6) * math.sin(u) - 1.5 * tecna[1])
    return svg([
        cara(f"M{bod(24, 25, r, od)} A{r} {r} 0 1 0 {konec}", MODRA, 4),
        f'<polygon points="{hrot[0]:.2f},{hrot[1]:.2f} {bok1[0]:.2f},{bok1[1]:.2f} '
        f'{bok2[0]:.2f},{bok2[1]:.2f}" fill="{MODRA}" stroke="{MODRA}" stroke-width="1.5" '
        'stroke-linejoin="round"/>',
    ])


def tisk():
    return svg([
        cara("M14 15 V6.5 H34 V15", BILA, 3),
        cara("M13 32.5 H9 A3.5 3.5 0 0 1 5.5 29 V19.5 A3.5 3.5 0 0 1 9 16 H39 "
             "A3.5 3.5 0 0 1 42.5 19.5 V29 A3.5 3.5 0 0 1 39 32.5 H35", BILA, 3),
        cara("M14.5 26 H33.5 V42 H14.5 Z", BILA, 3),
        cara("M19 32 H29 M19 37 H26", BILA, 2.4),
        kruh(36.5, 21.5, 1.9, BILA),
    ])


def varovani():
    return svg([
        '<polygon points="24,6 44,40.5 4,40.5" fill="' + JANTAROVA + '" stroke="' + JANTAROVA +
        '" stroke-width="5" stroke-linejoin="round"/>',
        cara("M24 17.5 V29", TMAVA, 4.5),
        kruh(24, 35, 2.7, TMAVA),
    ])


def info_panel():
    return _info(NEBESKA)


def info_bila():
    # on a blue bar: a white disc keeps the shape of the other info icons
    return svg([
        kruh(24, 24, 21, BILA),
        kruh(24, 14, 3, MODRA),
        cara("M24 21.5 V35.5", MODRA, 5.2),
    ])


def _oblicej(barva, usta):
    return svg([
        kruh(24, 24, 21, barva),
        kruh(17, 19, 3, BILA),
        kruh(31, 19, 3, BILA),
        cara(usta, BILA, 3.6),
    ])


def smile_ano():
    return _oblicej(ZELENA, "M14.5 28 C18 35 30 35 33.5 28")


def smile_ne():
    return _oblicej(CERVENA, "M15 35.5 C18.5 28.5 29.5 28.5 33 35.5")


# --- test information page -------------------------------------------------------------------

def pocet():
    obsah = []
    for y in (12, 24, 36):
        obsah.append(kruh(9.5, y, 3.6, ORANZOVA))
        obsah.append(cara(f"M18 {y} H41", MODRA, 4))
    return svg(obsah)


def cas():
    znacky = " ".join(f"M{bod(24, 25, 15.5, u)} L{bod(24, 25, 12.5, u)}" for u in (0, 90, 180, 270))
    return svg([
        cara("M19.5 3.5 H28.5 M24 3.5 V7", TMAVA, 3),
        kruh(24, 25, 18.5, BILA, MODRA, 4),
        cara(znacky, SEDA, 2.2),
        cara("M24 14 V25 L31.5 30", TMAVA, 3.2),
        kruh(24, 25, 2.3, ORANZOVA),
    ])


def uspesnost():
    return svg([
        kruh(22, 26, 18.5, BILA, MODRA, 3.5),
        kruh(22, 26, 11.5, "none", MODRA, 3.5),
        kruh(22, 26, 4.5, ORANZOVA),
        cara("M22 26 L40.5 7.5", TMAVA, 2.6),
        plocha("M40.5 7.5 L38 3 L36 9 L42 12 L45 10 Z", TMAVA),
    ])


def informace_test():
    return svg([
        obdelnik(8, 7, 32, 36, MODRA, 3.5),
        obdelnik(11.5, 11, 25, 28.5, BILA, 1.5),
        obdelnik(17, 4, 14, 7, TMAVA, 2),
        kruh(24, 17.5, 2.6, ORANZOVA),
        cara("M24 23.5 V34", ORANZOVA, 4.4),
    ])


# --- the program's logo ---------------------------------------------------------------------

def logo():
    return svg([
        obdelnik(1, 1, 46, 46, MODRA, 10),
        cara("M5 38.5 H43", BILA, 2),
        cara("M9 42.5 H14 M20 42.5 H25 M31 42.5 H36", SVETLE_MODRA, 1.6),
        plocha("M6.5 31.5 V27.5 C6.5 25.8 7.6 24.7 9.2 24.4 L14.5 23.2 L19 17.6 "
               "C19.8 16.6 21 16 22.3 16 H30.5 C31.8 16 33 16.7 33.7 17.8 L37 23.2 H39 "
               "C40.7 23.2 41.5 24.3 41.5 25.8 V31.5 Z", BILA),
        plocha("M20.6 22.8 L23.2 18.6 H27.2 V22.8 Z", MODRA),
        plocha("M29.2 18.6 H30.4 C31.1 18.6 31.7 19 32.1 19.6 L34.2 22.8 H29.2 Z", MODRA),
        kruh(14.5, 31.5, 4.2, TMAVA, BILA, 2),
        kruh(34, 31.5, 4.2, TMAVA, BILA, 2),
        kruh(14.5, 31.5, 1.4, BILA),
        kruh(34, 31.5, 1.4, BILA),
        kruh(37.5, 10.5, 7.5, ZELENA, BILA, 2),
        cara("M34 10.5 L36.6 13.1 L41 8.2", BILA, 2.3),
    ])


IKONY = [vyuka, test, prilohy, navod, kurz, opakovani, pismo, toast, potlesk, info, nova_verze,
         co_noveho, menu, zpet, zpet_tmava, vpred, reset, tisk, varovani, info_panel, info_bila, smile_ano, smile_ne,
         pocet, cas, uspesnost, informace_test, logo]


def main():
    CIL.mkdir(parents=True, exist_ok=True)
    for ikona in IKONY:
        (CIL / f"{ikona.__name__}.svg").write_text(ikona(), encoding="utf-8")
    print(f"{len(IKONY)} ikon v {CIL}")


if __name__ == "__main__":
    main()
