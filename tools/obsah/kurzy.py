#!/usr/bin/env python3
"""Builds the sample courses in data/ from the texts in tools/obsah/kurzy/*.txt.

For every course it writes data/<adresar>/otazky.xml in the house XML format and draws the
pictures of the illustrated questions as data/<adresar>/<cislo>.jpg (see obrazky.py).
JPEG files in the course directory that no question names are removed, so the directory
always holds exactly what the file describes.

Usage: tools/obsah/kurzy.py [--bez-obrazku] [kurz ...]
"""

import argparse
import pathlib
import re
import sys

import obrazky

KOREN = pathlib.Path(__file__).resolve().parents[2]
ZDROJE = pathlib.Path(__file__).resolve().parent / "kurzy"
DATA = KOREN / "data"

HLAVICKA = ("adresar", "nadpis", "verze", "dobaTestu", "prospelProcent")


class ChybaZdroje(Exception):
    pass


def nacti_kurz(cesta):
    """Parses one course text; see README.md for the notation."""
    kurz = {"skupiny": []}
    otazka = None
    for cislo_radku, radek in enumerate(cesta.read_text(encoding="utf-8").splitlines(), 1):
        misto = f"{cesta.name}:{cislo_radku}"
        radek = radek.rstrip()
        if not radek or radek.startswith("#"):
            continue
        klic, _, hodnota = radek.partition(":")
        hodnota = hodnota.strip()
        if radek[0] in "+-":
            if otazka is None:
                raise ChybaZdroje(f"{misto}: odpověď mimo otázku")
            text = radek[1:].strip()
            if radek[0] == "+":
                if otazka["odpovedi"]:
                    raise ChybaZdroje(f"{misto}: správná odpověď musí být první")
            elif not otazka["odpovedi"]:
                raise ChybaZdroje(f"{misto}: první odpověď musí být správná (+)")
            otazka["odpovedi"].append(text)
        elif klic == "skupina":
            popis, _, kvota = hodnota.rpartition("|")
            if not popis or not kvota.strip().isdigit():
                raise ChybaZdroje(f"{misto}: čekám 'skupina: popis | otázek pro test'")
            kurz["skupiny"].append(
                {"popis": popis.strip(), "otazekProTest": int(kvota), "otazky": []})
            otazka = None
        elif klic == "otazka":
            if not kurz["skupiny"]:
                raise ChybaZdroje(f"{misto}: otázka mimo skupinu")
            otazka = {"popis": hodnota, "obrazek": None, "odpovedi": []}
            kurz["skupiny"][-1]["otazky"].append(otazka)
        elif klic == "obrazek":
            if otazka is None:
                raise ChybaZdroje(f"{misto}: obrázek mimo otázku")
            otazka["obrazek"] = hodnota
        elif klic in HLAVICKA:
            kurz[klic] = hodnota
        else:
            raise ChybaZdroje(f"{misto}: neznámý řádek")
    for klic in HLAVICKA:
        if klic not in kurz:
            raise ChybaZdroje(f"{cesta.name}: chybí '{klic}'")
    if not re.fullmatch(r"\d{10}", kurz["verze"]):
        raise ChybaZdroje(f"{cesta.name}: verze musí mít deset číslic (yymmddhhnn)")
    for skupina in kurz["skupiny"]:
        for otazka in skupina["otazky"]:
            if len(otazka["odpovedi"]) != 3:
                raise ChybaZdroje(
                    f"{cesta.name}: otázka '{otazka['popis'][:40]}…' nemá tři odpovědi")
    return kurz


def ocisluj(kurz):
    # Group n numbers its questions from (n + 1) * 100 + 1, so numbers stay unique in the
    # course and double as picture names.
    for g, skupina in enumerate(kurz["skupiny"]):
        if len(skupina["otazky"]) > 99:
            raise ChybaZdroje("skupina má víc než 99 otázek")
        for i, otazka in enumerate(skupina["otazky"]):
            otazka["cislo"] = str((g + 1) * 100 + i + 1)


def atribut(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def xml_kurzu(kurz):
    r = ['<?xml version="1.0" encoding="utf-8"?>',
         f'<kurz nadpis="{atribut(kurz["nadpis"])}" verze="{kurz["verze"]}">',
         f'  <test dobaTestu="{int(kurz["dobaTestu"])}" '
         f'prospelProcent="{int(kurz["prospelProcent"])}" />',
         "  <skupinyOtazek>"]
    for g, skupina in enumerate(kurz["skupiny"]):
        r.append(f'    <skupina id="{g}" popis="{atribut(skupina["popis"])}" '
                 f'pocetOtazek="{len(skupina["otazky"])}" '
                 f'otazekProTest="{skupina["otazekProTest"]}">')
        for i, otazka in enumerate(skupina["otazky"]):
            obrazek = "1" if otazka["obrazek"] else ""
            r.append(f'      <otazka id="{i}" cislo="{otazka["cislo"]}" '
                     f'popis="{atribut(otazka["popis"])}" spravne="1" obrazek="{obrazek}">')
            for odpoved in otazka["odpovedi"]:
                r.append(f'        <odpoved popis="{atribut(odpoved)}" />')
            r.append("      </otazka>")
        r.append("    </skupina>")
    r.append("  </skupinyOtazek>")
    r.append("</kurz>")
    return ("\ufeff" + "\r\n".join(r) + "\r\n").encode("utf-8")


def vytvor_kurz(zdroj, s_obrazky):
    kurz = nacti_kurz(zdroj)
    ocisluj(kurz)
    adresar = DATA / kurz["adresar"]
    adresar.mkdir(parents=True, exist_ok=True)
    (adresar / "otazky.xml").write_bytes(xml_kurzu(kurz))
    obrazky_kurzu = {o["cislo"]: o["obrazek"]
                     for s in kurz["skupiny"] for o in s["otazky"] if o["obrazek"]}
    if s_obrazky:
        for soubor in adresar.glob("*.jpg"):
            if soubor.stem not in obrazky_kurzu:
                soubor.unlink()
        for cislo, nazev in obrazky_kurzu.items():
            obrazky.nakresli(nazev, adresar / f"{cislo}.jpg")
    pocty = [len(s["otazky"]) for s in kurz["skupiny"]]
    kvoty = [s["otazekProTest"] for s in kurz["skupiny"]]
    print(f'{kurz["adresar"]}: skupiny {pocty} (celkem {sum(pocty)}), '
          f'do testu {kvoty} (celkem {sum(kvoty)}), obrázků {len(obrazky_kurzu)}')


def main():
    parser = argparse.ArgumentParser(description="Vytvoří ukázkové kurzy v data/.")
    parser.add_argument("kurzy", nargs="*", help="jména kurzů (výchozí: všechny)")
    parser.add_argument("--bez-obrazku", action="store_true", help="jen otazky.xml")
    args = parser.parse_args()
    zdroje = sorted(ZDROJE.glob("*.txt"))
    if args.kurzy:
        zdroje = [ZDROJE / f"{k}.txt" for k in args.kurzy]
    try:
        for zdroj in zdroje:
            vytvor_kurz(zdroj, not args.bez_obrazku)
    except ChybaZdroje as e:
        sys.exit(f"chyba: {e}")


if __name__ == "__main__":
    main()
