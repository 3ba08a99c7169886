#!/usr/bin/env python3
"""Checks the sample courses in data/ against the rules the program relies on.

Reads each data/<kurz>/otazky.xml on its own (independently of kurzy.py) and checks the byte
layout (BOM, declaration, CR LF, two-blank indent), the structure and ids, the counts, the
three answers, and that pictures and questions with obrazek="1" match one to one.
Exits with 1 when anything is wrong.

Usage: tools/obsah/over_kurzy.py [adresář s daty]
"""

import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

KURZY = ("kt", "kte", "ktk", "ktadr")
DEKLARACE = '<?xml version="1.0" encoding="utf-8"?>'
CELE_CISLO = re.compile(r"0|[1-9][0-9]*")
NEJVETSI_OBRAZEK = 120 * 1024


class Kontrola:
    def __init__(self, nazev):
        self.nazev = nazev
        self.chyby = []

    def chyba(self, text):
        self.chyby.append(f"{self.nazev}: {text}")

    def cislo(self, prvek, atribut, kde):
        hodnota = prvek.get(atribut)
        if hodnota is None or not CELE_CISLO.fullmatch(hodnota):
            self.chyba(f"{kde}: {atribut}={hodnota!r} není celé číslo bez znaménka")
            return None
        return int(hodnota)


def over_bajty(k, data):
    if not data.startswith(b"\xef\xbb\xbf"):
        k.chyba("chybí BOM")
    text = data.decode("utf-8-sig")
    if not text.startswith(DEKLARACE + "\r\n"):
        k.chyba("první řádek není deklarace " + DEKLARACE)
    if re.search(r"(?<!\r)\n", text) or re.search(r"\r(?!\n)", text):
        k.chyba("konce řádků nejsou všude CR LF")
    if not text.endswith("\r\n"):
        k.chyba("soubor nekončí koncem řádku")
    hloubka = 0
    for n, radek in enumerate(text.split("\r\n")[1:-1], 2):
        odsazeni = len(radek) - len(radek.lstrip(" "))
        if "\t" in radek:
            k.chyba(f"řádek {n}: tabulátor")
        if radek.lstrip().startswith("</"):
            hloubka -= 1
        if odsazeni != 2 * hloubka:
            k.chyba(f"řádek {n}: odsazení {odsazeni}, čekám {2 * hloubka}")
            return
        if not radek.rstrip().endswith("/>") and not radek.lstrip().startswith("</"):
            hloubka += 1


def over_kurz(adresar):
    k = Kontrola(adresar.name)
    soubor = adresar / "otazky.xml"
    if not soubor.is_file():
        k.chyba("chybí otazky.xml")
        return k, {}
    data = soubor.read_bytes()
    over_bajty(k, data)
    try:
        koren = ET.fromstring(data.decode("utf-8-sig"))
    except ET.ParseError as e:
        k.chyba(f"chybný XML: {e}")
        return k, {}
    souhrn = {"skupiny": [], "kvoty": [], "obrazky": 0, "dlouhe": 0, "nejdelsi": 0}
    if not koren.get("nadpis"):
        k.chyba("kořen nemá nadpis")
    if not re.fullmatch(r"\d{10}", koren.get("verze", "")):
        k.chyba(f"verze {koren.get('verze')!r} nemá tvar yymmddhhnn")
    test = koren.find("test")
    if test is None:
        k.chyba("chybí test")
    else:
        k.cislo(test, "dobaTestu", "test")
        procenta = k.cislo(test, "prospelProcent", "test")
        if procenta is not None and not 0 < procenta <= 100:
            k.chyba("prospelProcent mimo 1 až 100")
        souhrn["test"] = (test.get("dobaTestu"), test.get("prospelProcent"))
    skupiny = koren.find("skupinyOtazek")
    if skupiny is None:
        k.chyba("chybí skupinyOtazek")
        return k, souhrn
    cisla = set()
    obrazky = set()
    for g, skupina in enumerate(skupiny):
        kde = f"skupina {g}"
        if skupina.tag != "skupina":
            k.chyba(f"{kde}: prvek {skupina.tag}")
        if k.cislo(skupina, "id", kde) != g:
            k.chyba(f"{kde}: id {skupina.get('id')!r} neodpovídá pořadí")
        if not skupina.get("popis"):
            k.chyba(f"{kde}: prázdný popis")
        pocet = k.cislo(skupina, "pocetOtazek", kde)
        kvota = k.cislo(skupina, "otazekProTest", kde)
        if pocet != len(skupina):
            k.chyba(f"{kde}: pocetOtazek {pocet}, otázek je {len(skupina)}")
        if kvota is not None and kvota > len(skupina):
            k.chyba(f"{kde}: do testu {kvota} z {len(skupina)} otázek")
        souhrn["skupiny"].append(len(skupina))
        souhrn["kvoty"].append(kvota)
        for i, otazka in enumerate(skupina):
            kde = f"skupina {g}, otázka {i}"
            if otazka.tag != "otazka":
                k.chyba(f"{kde}: prvek {otazka.tag}")
            if k.cislo(otazka, "id", kde) != i:
                k.chyba(f"{kde}: id {otazka.get('id')!r} neodpovídá pořadí")
            cislo = otazka.get("cislo", "")
            if not re.fullmatch(r"[0-9A-Za-z_-]+", cislo):
                k.chyba(f"{kde}: cislo {cislo!r} se nehodí jako jméno souboru")
            if cislo in cisla:
                k.chyba(f"{kde}: cislo {cislo} se opakuje")
            cisla.add(cislo)
            if not otazka.get("popis"):
                k.chyba(f"{kde}: prázdný text otázky")
            if otazka.get("spravne") != "1":
                k.chyba(f"{kde}: spravne={otazka.get('spravne')!r}")
            obrazek = otazka.get("obrazek")
            if obrazek not in ("", "1"):
                k.chyba(f"{kde}: obrazek={obrazek!r}")
            if obrazek == "1":
                obrazky.add(cislo + ".jpg")
            odpovedi = [o.get("popis", "") for o in otazka]
            if len(odpovedi) != 3 or any(o.tag != "odpoved" for o in otazka):
                k.chyba(f"{kde}: {len(odpovedi)} odpovědí místo tří")
            if any(not o for o in odpovedi) or len(set(odpovedi)) != len(odpovedi):
                k.chyba(f"{kde}: prázdná nebo opakovaná odpověď")
            for o in odpovedi:
                souhrn["nejdelsi"] = max(souhrn["nejdelsi"], len(o))
                souhrn["dlouhe"] += len(o) > 255
    souhrn["obrazky"] = len(obrazky)
    soubory = {p.name for p in adresar.glob("*.jpg")}
    for chybi in sorted(obrazky - soubory):
        k.chyba(f"chybí obrázek {chybi}")
    for navic in sorted(soubory - obrazky):
        k.chyba(f"obrázek {navic} nepatří k žádné otázce")
    for jmeno in sorted(soubory & obrazky):
        cesta = adresar / jmeno
        if cesta.stat().st_size >= NEJVETSI_OBRAZEK:
            k.chyba(f"{jmeno}: {cesta.stat().st_size} B, víc než 120 KB")
        vysledek = subprocess.run(["identify", "-format", "%m %w %h", str(cesta)],
                                  capture_output=True, text=True)
        if vysledek.stdout.strip() != "JPEG 800 600":
            k.chyba(f"{jmeno}: {vysledek.stdout.strip() or vysledek.stderr.strip()}")
    return k, souhrn


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parents[2] / "data")
    chyby = []
    for nazev in KURZY:
        k, s = over_kurz(data / nazev)
        chyby += k.chyby
        if s.get("skupiny"):
            print(f"{nazev}: test {s.get('test')}, otázek {s['skupiny']} = {sum(s['skupiny'])}, "
                  f"do testu {s['kvoty']} = {sum(q or 0 for q in s['kvoty'])}, "
                  f"obrázků {s['obrazky']}, odpovědí nad 255 znaků {s['dlouhe']} "
                  f"(nejdelší {s['nejdelsi']})")
    for chyba in chyby:
        print("CHYBA", chyba)
    print("v pořádku" if not chyby else f"{len(chyby)} chyb")
    sys.exit(1 if chyby else 0)


if __name__ == "__main__":
    main()
