"""Pictures of the sample questions, drawn with ImageMagick (`convert`) from primitives.

Each picture is a function registered under the name that a course text gives after
`obrazek:`; nakresli(nazev, cesta) renders it as an 800 x 600 JPEG. Only DejaVu fonts are used.
"""

import math
import subprocess

SIRKA, VYSKA = 800, 600
PISMO = "DejaVu-Sans"
TUCNE = "DejaVu-Sans-Bold"
MONO = "DejaVu-Sans-Mono"
MONO_TUCNE = "DejaVu-Sans-Mono-Bold"

TMAVA = "#263238"
SEDA = "#90a4ae"
SVETLA = "#eceff1"
MODRA = "#1e5aa0"
CERVENA = "#c62828"
ORANZOVA = "#f57c00"
ZELENA = "#2e7d32"


def _body(body):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in body)


class Kresba:
    """Collects convert arguments; coordinates in pixels of the 800 x 600 picture."""

    def __init__(self, pozadi="#fbfbf8"):
        self.args = ["-size", f"{SIRKA}x{VYSKA}", f"xc:{pozadi}"]

    def _styl(self, vypln, obrys, sila):
        self.args += ["-fill", vypln or "none", "-stroke", obrys or "none",
                      "-strokewidth", str(sila)]

    def kresli(self, prikaz, vypln=None, obrys=TMAVA, sila=2, carkovane=None):
        self._styl(vypln, obrys, sila)
        if carkovane:
            prikaz = f"stroke-dasharray {carkovane[0]} {carkovane[1]} " + prikaz
        self.args += ["-draw", prikaz]

    def cara(self, x1, y1, x2, y2, barva=TMAVA, sila=2, carkovane=None):
        self.kresli(f"line {x1},{y1} {x2},{y2}", None, barva, sila, carkovane)

    def lomena(self, body, barva=TMAVA, sila=2):
        # Separate segments with round caps: this ImageMagick strokes an open polyline or
        # path as if it were closed.
        useky = " ".join(f"line {a[0]:.1f},{a[1]:.1f} {b[0]:.1f},{b[1]:.1f}"
                         for a, b in zip(body, body[1:]))
        self.kresli("stroke-linecap round stroke-linejoin round " + useky, None, barva, sila)

    def oblouk(self, cx, cy, r, od, do, barva=TMAVA, sila=2):
        """Arc from angle `od` to `do` in degrees, counter-clockwise as on paper."""
        kroky = max(2, int(abs(do - od) / 3))
        body = [(cx + r * math.cos(math.radians(od + (do - od) * i / kroky)),
                 cy - r * math.sin(math.radians(od + (do - od) * i / kroky)))
                for i in range(kroky + 1)]
        self.lomena(body, barva, sila)

    def mnohouhelnik(self, body, vypln=None, obrys=TMAVA, sila=2):
        self.kresli(f"polygon {_body(body)}", vypln, obrys, sila)

    def obdelnik(self, x1, y1, x2, y2, vypln=None, obrys=TMAVA, sila=2, zaobleni=0):
        if zaobleni:
            self.kresli(f"roundrectangle {x1},{y1} {x2},{y2} {zaobleni},{zaobleni}",
                        vypln, obrys, sila)
        else:
            self.kresli(f"rectangle {x1},{y1} {x2},{y2}", vypln, obrys, sila)

    def kruh(self, cx, cy, r, vypln=None, obrys=TMAVA, sila=2):
        self.kresli(f"circle {cx},{cy} {cx + r},{cy}", vypln, obrys, sila)

    def elipsa(self, cx, cy, rx, ry, vypln=None, obrys=TMAVA, sila=2):
        self.kresli(f"ellipse {cx},{cy} {rx},{ry} 0,360", vypln, obrys, sila)

    def cesta(self, d, vypln=None, obrys=TMAVA, sila=2):
        self.kresli(f"path '{d}'", vypln, obrys, sila)

    def sipka(self, x1, y1, x2, y2, barva=TMAVA, sila=2, hrot=12, obe=False):
        self.cara(x1, y1, x2, y2, barva, sila)
        for (ax, ay, bx, by) in ([(x1, y1, x2, y2), (x2, y2, x1, y1)] if obe
                                 else [(x1, y1, x2, y2)]):
            uhel = math.atan2(by - ay, bx - ax)
            levy = (bx - hrot * math.cos(uhel - 0.4), by - hrot * math.sin(uhel - 0.4))
            pravy = (bx - hrot * math.cos(uhel + 0.4), by - hrot * math.sin(uhel + 0.4))
            self.mnohouhelnik([(bx, by), levy, pravy], barva, barva, 1)

    def text(self, x, y, text, velikost=22, barva=TMAVA, pismo=PISMO, zarovnani="vlevo",
             natoceni=0):
        """Text whose vertical centre lies at y; x is its left edge, centre or right edge."""
        gravitace, dx = {"vlevo": ("West", x), "stred": ("Center", x - SIRKA / 2),
                         "vpravo": ("East", SIRKA - x)}[zarovnani]
        dy = y - VYSKA / 2
        self.args += ["-stroke", "none", "-fill", barva, "-font", pismo,
                      "-pointsize", str(velikost), "-gravity", gravitace,
                      "-annotate", f"{natoceni}x{natoceni}{dx:+.0f}{dy:+.0f}",
                      text.replace("%", "%%"),
                      "-gravity", "NorthWest"]

    def titulek(self, text):
        self.obdelnik(0, 0, SIRKA, 56, MODRA, None, 0)
        self.text(SIRKA / 2, 28, text, 26, "white", TUCNE, "stred")

    def uloz(self, cesta):
        prikaz = ["convert"] + self.args + ["-strip", "-sampling-factor", "4:2:0",
                                            "-quality", "85", str(cesta)]
        subprocess.run(prikaz, check=True)


KRESBY = {}


def kresba(funkce):
    KRESBY[funkce.__name__] = funkce
    return funkce


def nakresli(nazev, cesta):
    if nazev not in KRESBY:
        raise KeyError(f"neznámý obrázek '{nazev}'")
    k = Kresba()
    KRESBY[nazev](k)
    k.uloz(cesta)


def _kota(k, x1, y1, x2, y2, text, odsazeni=(0, -18), velikost=20):
    k.sipka(x1, y1, x2, y2, TMAVA, 2, 12, obe=True)
    k.text((x1 + x2) / 2 + odsazeni[0], (y1 + y2) / 2 + odsazeni[1], text, velikost,
           TMAVA, TUCNE, "stred")


# --- KT: brzdy ---------------------------------------------------------------------------

@kresba
def brzdovy_kotouc(k):
    k.titulek("Brzdový kotouč – čelní pohled a řez")
    cx, cy = 270, 330
    k.kruh(cx, cy, 220, "#b0bec5", TMAVA, 3)
    k.kruh(cx, cy, 208, None, "#9eaab0", 1)
    for r in (150, 175, 195):
        k.kruh(cx, cy, r, None, "#a7b4ba", 1)
    k.kruh(cx, cy, 120, "#cfd8dc", TMAVA, 3)
    k.kruh(cx, cy, 42, "#fbfbf8", TMAVA, 3)
    for i in range(5):
        u = math.radians(90 + i * 72)
        k.kruh(cx + 78 * math.cos(u), cy - 78 * math.sin(u), 11, "#fbfbf8", TMAVA, 2)
    # the marking stamped on the hat
    k.text(cx, cy + 100, "MIN TH 22", 17, "#37474f", MONO_TUCNE, "stred")
    k.sipka(cx + 62, cy + 108, 400, 560, CERVENA, 2)
    k.text(408, 562, "vyražený údaj", 20, CERVENA, TUCNE)
    # section of a ventilated disc
    x0, y1, y2 = 600, 110, 550
    k.obdelnik(x0, y1, x0 + 22, y2, "#b0bec5", TMAVA, 2)
    k.obdelnik(x0 + 44, y1, x0 + 66, y2, "#b0bec5", TMAVA, 2)
    for y in range(y1 + 20, y2, 40):
        k.obdelnik(x0 + 22, y, x0 + 44, y + 18, "#cfd8dc", "#78909c", 1)
    k.cara(x0 - 20, y1, x0 + 86, y1, "#78909c", 1, (6, 4))
    _kota(k, x0, 95, x0 + 66, 95, "t", (0, -20))
    k.text(x0 + 33, 580, "řez kotoučem", 18, TMAVA, PISMO, "stred")


@kresba
def valcova_zkusebna(k):
    k.args[2] = "xc:#10202b"
    k.text(400, 40, "Válcová zkušebna brzd – provozní brzda, náprava 1", 24, "white",
           TUCNE, "stred")
    levo, prave, dno, vrch = 160, 700, 500, 110
    for kn in range(0, 5):
        y = dno - (dno - vrch) * kn / 4
        k.cara(levo, y, prave, y, "#37505f", 1, None if kn == 0 else (6, 6))
        k.text(levo - 14, y, f"{kn} kN", 18, "#b0c4d0", PISMO, "vpravo")
    for x, hodnota, popis in ((280, 2.8, "levé kolo"), (500, 1.8, "pravé kolo")):
        y = dno - (dno - vrch) * hodnota / 4
        k.obdelnik(x, y, x + 110, dno, "#4fc3f7", "#81d4fa", 2)
        k.text(x + 55, y - 24, f"{hodnota:.1f} kN".replace(".", ","), 26, "white",
               MONO_TUCNE, "stred")
        k.text(x + 55, dno + 30, popis, 22, "#b0c4d0", PISMO, "stred")
    k.text(400, 570, "brzdné síly při plném sešlápnutí pedálu", 18, "#78909c", PISMO,
           "stred")


# --- KT: osvětlení -----------------------------------------------------------------------

@kresba
def stinitko_regloskopu(k):
    k.titulek("Stínítko přístroje pro kontrolu světlometů")
    x1, y1, x2, y2 = 60, 90, 740, 560
    k.obdelnik(x1, y1, x2, y2, "#f3f1e6", TMAVA, 3)
    stred_x, h = 400, 260
    zlom_y = h + 26
    konec_y = zlom_y - (x2 - stred_x) * math.tan(math.radians(15))
    # lit part of the dipped beam below the cut-off line
    k.mnohouhelnik([(x1 + 2, zlom_y), (stred_x, zlom_y), (x2 - 2, konec_y),
                    (x2 - 2, y2 - 2), (x1 + 2, y2 - 2)], "#fff2a8", None, 0)
    k.elipsa(stred_x + 40, zlom_y + 70, 170, 55, "#ffe66b", None, 0)
    for x in range(x1 + 40, x2, 40):
        k.cara(x, y1 + 3, x, y2 - 3, "#d5d2c2", 1)
    for y in range(y1 + 40, y2, 40):
        k.cara(x1 + 3, y, x2 - 3, y, "#d5d2c2", 1)
    k.cara(x1, h, x2, h, MODRA, 2, (10, 6))
    k.cara(stred_x, y1, stred_x, y2, MODRA, 2, (10, 6))
    k.text(x1 + 10, h - 16, "h – h", 18, MODRA, TUCNE)
    k.text(stred_x + 10, y1 + 20, "v – v", 18, MODRA, TUCNE)
    k.lomena([(x1, zlom_y), (stred_x, zlom_y), (x2, konec_y)], CERVENA, 4)
    k.oblouk(stred_x, zlom_y, 150, 0, 15, TMAVA, 2)
    k.text(stred_x + 160, zlom_y - 18, "15°", 20, TMAVA, TUCNE)


@kresba
def znacka_svetlometu(k):
    k.titulek("Označení na krycím skle světlometu")
    k.cesta("M 80,140 L 700,110 Q 760,108 760,170 L 760,470 Q 760,540 690,540 "
            "L 140,540 Q 60,540 60,460 L 60,200 Q 60,142 80,140 Z", "#e3eef5", TMAVA, 4)
    k.kruh(250, 330, 120, "#f5f9fc", "#90a4ae", 2)
    k.kruh(250, 330, 55, "#d7e3ea", "#90a4ae", 2)
    k.kruh(560, 320, 90, "#f5f9fc", "#90a4ae", 2)
    # moulded markings
    k.kruh(445, 470, 30, None, TMAVA, 3)
    k.text(445, 470, "E8", 24, TMAVA, TUCNE, "stred")
    k.text(490, 470, "HCR  02 1234", 22, TMAVA, MONO_TUCNE)
    k.obdelnik(120, 445, 160, 495, None, TMAVA, 3, 8)
    k.sipka(170, 450, 215, 490, TMAVA, 3)
    k.text(230, 470, "1,0 %", 28, TMAVA, TUCNE)
    k.sipka(260, 505, 290, 570, CERVENA, 2)
    k.text(300, 575, "údaj u schvalovací značky", 18, CERVENA, PISMO)


# --- KT: řízení a pneumatiky -------------------------------------------------------------

@kresba
def vule_volantu(k):
    k.titulek("Kontrola vůle v řízení na obvodu volantu")
    cx, cy, r = 400, 335, 180
    k.kruh(cx, cy, r, None, TMAVA, 26)
    k.kruh(cx, cy, 45, "#455a64", TMAVA, 3)
    for u in (200, 340, 270):
        a = math.radians(u)
        k.cara(cx + 45 * math.cos(a), cy - 45 * math.sin(a), cx + (r - 12) * math.cos(a),
               cy - (r - 12) * math.sin(a), TMAVA, 20)
    a1, a2 = math.radians(100), math.radians(80)
    ro = r + 38
    k.oblouk(cx, cy, ro, 100, 80, CERVENA, 4)
    for a in (a1, a2):
        k.cara(cx + (r - 13) * math.cos(a), cy - (r - 13) * math.sin(a),
               cx + (ro + 12) * math.cos(a), cy - (ro + 12) * math.sin(a), CERVENA, 2)
    k.text(cx, cy - ro - 30, "vůle", 24, CERVENA, TUCNE, "stred")
    k.kruh(cx, cy - r, 7, CERVENA, "white", 2)
    _kota(k, cx - r, 570, cx + r, 570, "D", (0, -18))
    k.cara(cx - r, 540, cx - r, 585, SEDA, 1)
    k.cara(cx + r, 540, cx + r, 585, SEDA, 1)


@kresba
def bocnice_pneumatiky(k):
    k.args[2] = "xc:#e9ecee"
    k.kruh(400, 1560, 1400, "#2b2f33", "#15181a", 4)
    k.kruh(400, 1560, 1170, "#b8c0c6", "#15181a", 4)
    k.kruh(400, 1560, 1350, None, "#3a3f44", 2)
    k.text(400, 320, "205/55 R16 91V", 64, "#d9dde0", TUCNE, "stred")
    k.text(150, 395, "TUBELESS", 24, "#aab2b8", TUCNE, "stred", -8)
    k.text(650, 395, "DOT XC3 A7 2324", 24, "#aab2b8", MONO_TUCNE, "stred", 8)
    k.text(400, 215, "TWI", 18, "#aab2b8", TUCNE, "stred")
    k.mnohouhelnik([(400, 232), (388, 252), (412, 252)], "#aab2b8", None, 0)
    k.titulek("Bočnice pneumatiky")


@kresba
def hloubkomer(k):
    k.titulek("Měření hloubky dezénu")
    # tread blocks
    zaklad = 470
    k.obdelnik(40, zaklad, 760, 560, "#37474f", "#263238", 2)
    for x1, x2 in ((40, 230), (300, 500), (570, 760)):
        k.obdelnik(x1, zaklad - 80, x2, zaklad + 2, "#37474f", "#263238", 2)
    # gauge standing on the blocks, pin down to the bottom of the groove
    k.obdelnik(200, 355, 330, 390, "#cfd8dc", TMAVA, 2)
    k.obdelnik(257, 390, 273, zaklad, "#b0bec5", TMAVA, 2)
    k.obdelnik(215, 110, 315, 355, "#eceff1", TMAVA, 3, 12)
    k.obdelnik(228, 140, 302, 200, "#c5e1a5", TMAVA, 2, 4)
    k.text(265, 170, "1,8", 34, "#1b2a12", MONO_TUCNE, "stred")
    k.text(265, 222, "mm", 20, TMAVA, TUCNE, "stred")
    k.kruh(265, 290, 18, "#ef5350", TMAVA, 2)
    k.sipka(430, 250, 290, 170, CERVENA, 2)
    k.text(440, 250, "údaj hloubkoměru", 22, CERVENA, TUCNE)
    _kota(k, 550, zaklad - 80, 550, zaklad, "", (0, 0))
    k.text(585, zaklad - 110, "hloubka drážky", 18, TMAVA, PISMO)


# --- KT a KT-E: emise --------------------------------------------------------------------

@kresba
def displej_analyzatoru(k):
    k.args[2] = "xc:#cfd8dc"
    k.obdelnik(40, 30, 760, 570, "#37474f", "#263238", 3, 18)
    k.obdelnik(70, 60, 730, 540, "#0b2638", "#000000", 2, 6)
    k.text(400, 95, "ANALYZÁTOR VÝFUKOVÝCH PLYNŮ", 22, "#80deea", MONO_TUCNE, "stred")
    k.text(400, 130, "zvýšené volnoběžné otáčky", 20, "#80deea", MONO, "stred")
    k.cara(90, 155, 710, 155, "#26506a", 2)
    radky = [("CO", "0,02", "% obj."), ("CO₂", "13,9", "% obj."), ("HC", "25", "ppm"),
             ("O₂", "1,62", "% obj."), ("λ", "1,080", ""), ("n", "2 650", "min⁻¹"),
             ("t oleje", "86", "°C")]
    for i, (nazev, hodnota, jednotka) in enumerate(radky):
        y = 192 + i * 50
        k.text(110, y, nazev, 30, "#e0f7fa", MONO_TUCNE)
        k.text(520, y, hodnota, 34, "#fff59d", MONO_TUCNE, "vpravo")
        k.text(545, y, jednotka, 24, "#b2ebf2", MONO)


@kresba
def graf_opacity(k):
    k.titulek("Kouřivost při volných akceleracích")
    x0, y0, x1, y1 = 100, 530, 760, 90
    meritko = (y0 - y1) / 4.5
    k.sipka(x0, y0, x1 + 10, y0, TMAVA, 2)
    k.sipka(x0, y0, x0, y1 - 10, TMAVA, 2)
    for hodnota in range(1, 5):
        y = y0 - hodnota * meritko
        k.cara(x0 - 6, y, x0, y, TMAVA, 2)
        k.text(x0 - 12, y, str(hodnota), 18, TMAVA, PISMO, "vpravo")
    k.text(x0 - 60, y1 - 12, "k [m⁻¹]", 18, TMAVA, TUCNE)
    k.text(x1 - 10, y0 + 25, "čas", 18, TMAVA, TUCNE, "vpravo")
    body = [(x0, y0 - 0.3 * meritko)]
    for zacatek, vrchol in ((150, 3.3), (350, 3.5), (550, 3.4)):
        body += [(zacatek, y0 - 0.3 * meritko), (zacatek + 25, y0 - vrchol * meritko)]
        for t in range(1, 13):
            v = 0.3 + (vrchol - 0.3) * math.exp(-t / 3.0)
            body.append((zacatek + 25 + t * 10, y0 - v * meritko))
        k.text(zacatek + 25, y0 - vrchol * meritko - 22, f"{vrchol:.1f}".replace(".", ","),
               20, CERVENA, TUCNE, "stred")
    body.append((x1, y0 - 0.3 * meritko))
    k.lomena(body, MODRA, 3)
    mez = y0 - 3.0 * meritko
    k.cara(x0, mez, x1, mez, CERVENA, 2, (12, 8))
    k.text(x1 - 5, mez + 20, "mezní hodnota 3,0 m⁻¹", 18, CERVENA, PISMO, "vpravo")


@kresba
def signal_lambda_sondy(k):
    k.titulek("Napětí lambda sondy před katalyzátorem")
    x0, y0, x1, y1 = 110, 520, 690, 110
    meritko = (y0 - y1) / 1.0
    k.obdelnik(x0, y1, x1, y0, "#f7f9fa", TMAVA, 2)
    for i in range(1, 5):
        y = y0 - i * 0.2 * meritko
        k.cara(x0, y, x1, y, "#d0d8dc", 1)
        k.text(x0 - 10, y, f"{0.2 * i:.1f}".replace(".", ","), 18, TMAVA, PISMO, "vpravo")
    k.text(x0 - 10, y0, "0", 18, TMAVA, PISMO, "vpravo")
    for s in range(0, 6):
        x = x0 + s * (x1 - x0) / 5
        k.text(x, y0 + 22, f"{s} s", 18, TMAVA, PISMO, "stred")
    k.text(x0 - 80, y1 - 22, "U [V]", 18, TMAVA, TUCNE)
    k.cara(x0, y0 - 0.45 * meritko, x1, y0 - 0.45 * meritko, SEDA, 2, (10, 6))
    k.text(x1 + 10, y0 - 0.45 * meritko, "0,45 V", 16, "#607d8b", PISMO)
    body = []
    perioda = (x1 - x0) / 7.5
    for i in range(0, 401):
        x = x0 + i * (x1 - x0) / 400
        f = math.sin(2 * math.pi * (x - x0) / perioda)
        u = 0.48 + 0.4 * math.tanh(3.5 * f)
        body.append((x, y0 - u * meritko))
    k.lomena(body, ZELENA, 3)
    k.text(x1 + 10, y0 - 0.88 * meritko, "bohatá", 16, TMAVA, PISMO)
    k.text(x1 + 10, y0 - 0.08 * meritko, "chudá", 16, TMAVA, PISMO)


@kresba
def schema_opacimetru(k):
    k.titulek("Opacimetr s částečným tokem – schéma")
    yk, vyska = 300, 70
    x1, x2 = 200, 600
    horni, dolni = yk - vyska / 2, yk + vyska / 2
    k.obdelnik(x1, horni, x2, dolni, "#eceff1", TMAVA, 3)
    # light source and detector at the ends of the chamber
    k.obdelnik(110, yk - 45, 170, yk + 45, "#fff59d", TMAVA, 3, 8)
    k.text(140, yk - 75, "zdroj světla", 18, TMAVA, PISMO, "stred")
    k.obdelnik(630, yk - 45, 690, yk + 45, "#90caf9", TMAVA, 3, 8)
    k.text(660, yk - 75, "detektor", 18, TMAVA, PISMO, "stred")
    for dx in (170, 600):
        k.obdelnik(dx, yk - 12, dx + 30, yk + 12, "#cfd8dc", TMAVA, 2)
    k.cara(170, yk, 630, yk, "#f9a825", 3, (14, 8))
    # sample in at the middle, out at both ends
    k.obdelnik(385, dolni, 415, 500, "#eceff1", TMAVA, 3)
    k.sipka(400, 560, 400, 505, MODRA, 3)
    k.text(420, 545, "vzorek výfukových plynů", 18, MODRA, PISMO)
    for x, smer in ((225, -1), (575, 1)):
        k.sipka(x, dolni, x + smer * 35, dolni + 55, SEDA, 3)
    k.text(200, dolni + 80, "výstup", 18, "#607d8b", PISMO, "stred")
    k.text(600, dolni + 80, "výstup", 18, "#607d8b", PISMO, "stred")
    k.cara(x1, horni - 8, x1, horni - 70, SEDA, 1)
    k.cara(x2, horni - 8, x2, horni - 70, SEDA, 1)
    _kota(k, x1, horni - 50, x2, horni - 50, "L", (0, -24), 30)


@kresba
def zasuvka_obd(k):
    k.titulek("Diagnostická zásuvka")
    k.mnohouhelnik([(130, 200), (670, 200), (620, 430), (180, 430)], "#37474f", "#1c262b", 4)
    k.mnohouhelnik([(160, 225), (640, 225), (598, 405), (202, 405)], "#263238", "#11181c", 2)
    for rada, y in enumerate((280, 360)):
        for i in range(8):
            x = 225 + i * 50
            k.obdelnik(x - 12, y - 22, x + 12, y + 22, "#1a1f22", "#546e7a", 2, 4)
            k.obdelnik(x - 4, y - 12, x + 4, y + 12, "#d4af37", None, 0)
            k.text(x, y + (-42 if rada == 0 else 42), str(1 + i + 8 * rada), 16,
                   "white", TUCNE, "stred")
    k.text(400, 500, "pohled na kontakty zásuvky ve vozidle", 20, TMAVA, PISMO, "stred")


@kresba
def kontrolka_mil(k):
    k.args[2] = "xc:#101417"
    k.kruh(400, 300, 250, "#1b2126", "#2f3a40", 6)
    oranzova = "#ffb300"
    # outline of an engine: block, valve cover, filler cap, intake on the left and a
    # pump on the right
    obrys = [(275, 265), (300, 265), (300, 235), (360, 235), (360, 215), (330, 215),
             (330, 200), (430, 200), (430, 215), (400, 215), (400, 235), (470, 235),
             (500, 265), (530, 265), (530, 300), (560, 300), (560, 255), (585, 255),
             (585, 395), (560, 395), (560, 350), (530, 350), (530, 395), (455, 395),
             (430, 420), (300, 420), (300, 360), (275, 360), (275, 395), (250, 395),
             (250, 265), (275, 265), (275, 360)]
    k.lomena(obrys, oranzova, 14)


# --- KT: předpisy ------------------------------------------------------------------------

@kresba
def vin(k):
    k.titulek("Identifikační číslo vozidla (VIN)")
    k.obdelnik(50, 160, 750, 330, "#d7dcdf", "#78858c", 3, 14)
    for x, y in ((75, 185), (725, 185), (75, 305), (725, 305)):
        k.kruh(x, y, 8, "#aab4ba", "#6b777d", 2)
    vin = "TMBJJ7NE3K0123456"
    sirka = 37
    x0 = 400 - sirka * len(vin) / 2
    for i, znak in enumerate(vin):
        k.text(x0 + sirka * (i + 0.5), 245, znak, 46, "#1f2629", MONO_TUCNE, "stred")
    for od, do, popis in ((1, 3, "znaky 1–3"), (4, 9, "znaky 4–9"), (10, 17, "znaky 10–17")):
        xa, xb = x0 + sirka * (od - 1) + 4, x0 + sirka * do - 4
        k.lomena([(xa, 350), (xa, 365), (xb, 365), (xb, 350)], MODRA, 3)
        k.text((xa + xb) / 2, 392, popis, 18, MODRA, TUCNE, "stred")
    k.sipka(x0 + sirka * 1.5, 470, x0 + sirka * 1.5, 415, CERVENA, 3)
    k.text(x0 + sirka * 1.5, 495, "?", 34, CERVENA, TUCNE, "stred")


# --- KT-K: plynová zařízení --------------------------------------------------------------

def _stitek(k, radky, nadpis, barva):
    k.obdelnik(90, 90, 710, 530, "#e8eaeb", "#6d7a80", 3, 16)
    k.obdelnik(90, 90, 710, 150, barva, "#6d7a80", 3, 16)
    k.obdelnik(92, 130, 708, 150, barva, None, 0)
    k.text(400, 120, nadpis, 28, "white", TUCNE, "stred")
    for i, (nazev, hodnota) in enumerate(radky):
        y = 182 + i * 42
        k.text(120, y, nazev, 21, "#37474f", PISMO)
        k.text(680, y, hodnota, 23, "#1f2629", MONO_TUCNE, "vpravo")
    for x, y in ((112, 112), (688, 112), (112, 510), (688, 510)):
        k.kruh(x, y, 7, "#b0bbc0", "#6d7a80", 2)


@kresba
def stitek_nadrze_lpg(k):
    k.args[2] = "xc:#cfd6da"
    _stitek(k, [("Schválení", "E8 67R-01 0099"), ("Výrobce", "UKÁZKA s.r.o."),
                ("Typ", "toroidní 600×200"), ("Objem", "42 l"),
                ("Zkušební tlak", "3 MPa"), ("Plnění", "max. 80 %"),
                ("Datum výroby", "03/2017"), ("Výrobní číslo", "0123456")],
            "NÁDRŽ LPG", ZELENA)


@kresba
def stitek_nadoby_cng(k):
    k.args[2] = "xc:#cfd6da"
    _stitek(k, [("Typ nádoby", "CNG-4"), ("Norma", "ISO 11439"),
                ("Pracovní tlak", "20 MPa při 15 °C"), ("Zkušební tlak", "30 MPa"),
                ("Objem", "80 l"), ("Datum výroby", "05/2016"),
                ("Nepoužívat po", "05/2036"), ("Výrobní číslo", "CN-004512")],
            "TLAKOVÁ NÁDOBA CNG", MODRA)


@kresba
def zkouska_tesnosti(k):
    k.titulek("Zkouška těsnosti pěnotvorným prostředkem")
    k.obdelnik(40, 280, 330, 330, "#b0bec5", TMAVA, 2)
    k.obdelnik(470, 280, 760, 330, "#b0bec5", TMAVA, 2)
    k.mnohouhelnik([(330, 235), (470, 235), (490, 305), (470, 375), (330, 375), (310, 305)],
                   "#cfd8dc", TMAVA, 3)
    for x in (360, 440):
        k.cara(x, 237, x, 373, "#90a4ae", 2)
    bubliny = [(330, 240, 22), (362, 222, 16), (395, 232, 26), (430, 218, 14), (462, 238, 20),
               (348, 208, 10), (415, 198, 12), (480, 255, 12), (310, 262, 12),
               (378, 192, 9), (446, 192, 8), (400, 180, 7)]
    for x, y, r in bubliny:
        k.kruh(x, y, r, "#f5fbff", "#7fa7bf", 2)
        k.kruh(x - r / 3, y - r / 3, max(2, r / 5), "white", None, 0)
    k.sipka(600, 160, 480, 215, CERVENA, 2)
    k.text(610, 150, "pěna na spoji", 20, CERVENA, TUCNE)


@kresba
def manometr_cng(k):
    k.args[2] = "xc:#dfe4e6"
    cx, cy, r = 400, 310, 250
    k.kruh(cx, cy, r + 18, "#90a4ae", "#546e7a", 4)
    k.kruh(cx, cy, r, "white", "#37474f", 3)
    start, rozsah = 225, 270
    for bar in range(0, 301, 10):
        u = math.radians(start - rozsah * bar / 300)
        delka = 30 if bar % 50 == 0 else 15
        k.cara(cx + (r - 12) * math.cos(u), cy - (r - 12) * math.sin(u),
               cx + (r - 12 - delka) * math.cos(u), cy - (r - 12 - delka) * math.sin(u),
               TMAVA, 4 if bar % 50 == 0 else 2)
        if bar % 50 == 0:
            k.text(cx + (r - 75) * math.cos(u), cy - (r - 75) * math.sin(u), str(bar), 26,
                   TMAVA, TUCNE, "stred")
    k.oblouk(cx, cy, r - 20, start - rozsah * 250 / 300, start - rozsah, CERVENA, 8)
    k.text(cx, cy + 110, "bar", 30, TMAVA, TUCNE, "stred")
    k.text(cx, cy + 150, "CNG", 22, "#607d8b", TUCNE, "stred")
    u = math.radians(start - rozsah * 200 / 300)
    k.mnohouhelnik([(cx + (r - 40) * math.cos(u), cy - (r - 40) * math.sin(u)),
                    (cx + 12 * math.cos(u + math.pi / 2), cy - 12 * math.sin(u + math.pi / 2)),
                    (cx - 40 * math.cos(u), cy + 40 * math.sin(u)),
                    (cx + 12 * math.cos(u - math.pi / 2), cy - 12 * math.sin(u - math.pi / 2))],
                   CERVENA, "#8e1c1c", 2)
    k.kruh(cx, cy, 18, "#37474f", TMAVA, 2)


# --- KT-ADR ------------------------------------------------------------------------------

def _oranzova_tabulka(k, horni, dolni):
    k.args[2] = "xc:#dfe3e6"
    x1, y1, x2, y2 = 130, 75, 670, 480
    k.obdelnik(x1, y1, x2, y2, "#ff8f1c", "black", 20)
    k.cara(x1, (y1 + y2) / 2, x2, (y1 + y2) / 2, "black", 14)
    k.text(400, y1 + (y2 - y1) / 4 + 4, horni, 150, "black", TUCNE, "stred")
    k.text(400, y1 + 3 * (y2 - y1) / 4 + 4, dolni, 150, "black", TUCNE, "stred")
    k.text(400, 545, "oranžová tabulka s identifikačními čísly", 22, TMAVA, PISMO, "stred")


@kresba
def tabulka_33_1203(k):
    _oranzova_tabulka(k, "33", "1203")


@kresba
def tabulka_x423(k):
    _oranzova_tabulka(k, "X423", "1428")


@kresba
def znacka_zvysena_teplota(k):
    k.args[2] = "xc:#e4e8ea"
    v = 440
    vrchol, levy, pravy = (400, 70), (400 - v / math.sqrt(3), 70 + v), (400 + v / math.sqrt(3), 70 + v)
    k.mnohouhelnik([vrchol, levy, pravy], "#d32f2f", "#b71c1c", 4)
    # thermometer: bulb and stem with scale marks
    k.obdelnik(378, 210, 422, 420, "white", "black", 4, 22)
    k.kruh(400, 440, 40, "white", "black", 4)
    k.kruh(400, 440, 26, "#d32f2f", None, 0)
    k.obdelnik(392, 300, 408, 440, "#d32f2f", None, 0)
    for y in range(240, 400, 25):
        k.cara(422, y, 445, y, "black", 4)


@kresba
def hasici_pristroj(k):
    k.titulek("Hasicí přístroj na rámu vozidla")
    k.obdelnik(300, 170, 500, 540, "#d32f2f", "#8e1c1c", 3, 40)
    k.obdelnik(360, 120, 440, 175, "#37474f", TMAVA, 2, 8)
    k.obdelnik(330, 100, 470, 122, "#263238", TMAVA, 2, 6)
    hadice = [(440, 110), (560, 110), (600, 200), (560, 330)]
    body = []
    for i in range(25):
        t = i / 24
        body.append(tuple((1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t ** 2 * c
                          + t ** 3 * d for a, b, c, d in zip(*hadice)))
    k.lomena(body + [(545, 420)], TMAVA, 12)
    k.obdelnik(532, 415, 558, 470, "#263238", TMAVA, 2, 4)
    k.obdelnik(320, 250, 480, 440, "white", "#8e1c1c", 2, 8)
    k.text(400, 285, "PRÁŠEK", 26, TMAVA, TUCNE, "stred")
    k.text(400, 340, "6 kg", 50, TMAVA, TUCNE, "stred")
    k.text(400, 400, "A B C", 26, TMAVA, TUCNE, "stred")
