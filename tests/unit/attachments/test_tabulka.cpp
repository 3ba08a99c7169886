/*
 * Tests RozlozTabulku on tables read by NactiTabulkuText and measured with TPevneMeridlo at size
 * 10. It checks column widths, row heights, spans, edges, alignment, colours, cell names and the
 * margin gaps. It also tests the zoom steps, RozdelBod, which splits a point attribute into column
 * and row, and CisloBunky, which reads decimal or $-hex 32-bit integers.
 */
#include <gtest/gtest.h>

#include "Meridlo.h"
#include "attachments/Prilohy.h"
#include "attachments/RozlozeniTabulky.h"

using namespace kvizel;

namespace {

// At size 10 a character is 10 wide and a line 20 high; SirkaTextu adds 20, so "xx" is 40.
constexpr int Velikost = 10;

// The table element is named p here, and it still reads.
QByteArray Soubor(const char* tabulka) {
  return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><koren><prilohy>") + tabulka +
         QByteArray("</prilohy></koren>");
}

struct TRozlozeno {
  TCteniTabulky cteni;
  TRozlozeniTabulky v;
  // The laid-out grid is column-major: cell (c, r) is at c * rows + r. For example, (1, 2) in a
  // 3-row grid is at index 5.
  const TTabulka& Bunka(int c, int r) const {
    return v.Tabulka[size_t(c) * size_t(v.PocetRadku) + size_t(r)];
  }
  // Returns the drawn cell at (c, r), or null when none is drawn there.
  const TKresbaBunky* Kresba(int c, int r) const {
    for (const TKresbaBunky& k : v.Bunky)
      if (k.Sloupec == c && k.Radek == r) return &k;
    return nullptr;
  }
};

// The metric is taken by reference, so a test can inspect the wrap widths it recorded.
TRozlozeno Rozloz(const char* tabulka, const TPevneMeridlo& meridlo = TPevneMeridlo()) {
  TRozlozeno r;
  r.cteni = NactiTabulkuText(Soubor(tabulka), 0);
  EXPECT_TRUE(r.cteni.Uspech) << r.cteni.Chyba.toStdString();
  r.v = RozlozTabulku(r.cteni.Popis, meridlo, Velikost);
  return r;
}

// "xxxxx" needs 5 * 10 + 20 = 70, so minW 100 wins. Every cell in the column then takes width 100.
TEST(SestavTabulku, MinimalniSirkaPrevladneNadTextem) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="1" rows="2">
      <b point="0,0" text="xx" minW="100"/><b point="0,1" text="xxxxx"/></p>)");
  EXPECT_EQ(s.v.SirkySloupcu, std::vector<double>{100});
  EXPECT_EQ(s.Bunka(0, 1).Width, 100);

  const TRozlozeno bez = Rozloz(R"(<p id="0" cols="1" rows="2">
      <b point="0,0" text="xx"/><b point="0,1" text="xxxxx"/></p>)");
  EXPECT_EQ(bez.v.SirkySloupcu, std::vector<double>{70});
}

// The single cells give 7 * 10 + 20 = 90 and 4 * 10 + 20 = 60. The spanning cell gets 90 + 60 =
// 150 and widens nothing. Its frame starts at y 40 because row 0 is 20 + 20 high.
TEST(SestavTabulku, PresahPresDvaSloupceSeceteSirkyANerozsiri) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="2" rows="2">
      <b point="0,0" text="xxxxxxx"/><b point="1,0" text="xxxx"/>
      <b point="0,1" splitW="2" minW="0" text="dlouhý text, který se do sloupců nevejde"/></p>)");
  EXPECT_EQ(s.v.SirkySloupcu, (std::vector<double>{90, 60}));
  EXPECT_EQ(s.Bunka(0, 1).Width, 150);
  EXPECT_EQ(s.Kresba(0, 1)->Ramecek, QRectF(0, 40, 150, 40));
}

TEST(SestavTabulku, ZalamovanaBunkaZalamujeNaSirkuBezOkraju) {
  TPevneMeridlo meridlo;
  // 26 characters at 13 per line: two lines of 20, + 20 of margins.
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="1" rows="2">
      <b point="0,0" minW="150" text="x"/>
      <b point="0,1" wrap="1" text="abcdefghijklmnopqrstuvwxyz"/></p>)",
                              meridlo);
  EXPECT_EQ(s.v.SirkySloupcu, std::vector<double>{150});
  // The wrap width is the 150 column minus the 20 of margins, and wrapping is measured only once.
  EXPECT_EQ(meridlo.SirkyZalomeni, std::vector<double>{130});
  EXPECT_EQ(s.v.VyskyRadku[1], 60);
}

TEST(SestavTabulku, ZalamovanaBunkaPresahujiciSloupceZalamujeNaCeleSirce) {
  TPevneMeridlo meridlo;
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="2" rows="2">
      <b point="0,0" text="xxxxxxx"/><b point="1,0" text="xxxx"/>
      <b point="0,1" splitW="2" wrap="1" text="abcdefghijklmnopqrstuvwxyz"/></p>)",
                              meridlo);
  // The span's summed width 90 + 60 = 150, minus 20, gives 130.
  EXPECT_EQ(meridlo.SirkyZalomeni, std::vector<double>{130});
  EXPECT_EQ(s.v.VyskyRadku[1], 60);
}

TEST(SestavTabulku, PresahPresRadkySeceteVysky) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="2" rows="3">
      <b point="0,0" splitH="3" text="x"/>
      <b point="1,0" text="a"/><b point="1,1" text="b" minH="70"/><b point="1,2" text="c"/></p>)");
  // The spanning cell's height is 40 + 70 + 40 = 150, and row 2 starts at 40 + 70 = 110.
  EXPECT_EQ(s.v.VyskyRadku, (std::vector<double>{40, 70, 40}));
  EXPECT_EQ(s.Bunka(0, 0).Height, 150);
  EXPECT_EQ(s.Bunka(1, 2).Top, 110);
}

TEST(SestavTabulku, HranySdilenychCarANoFrame) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="2" rows="2">
      <b point="0,0" text="a" noFrame="1"/><b point="1,0" text="b"/>
      <b point="0,1" text="c" noFrame="1"/><b point="1,1" text="d" noFrame="0"/></p>)");
  // Lines shared between neighbours are drawn by one cell only. noFrame removes one more edge,
  // except in the last row.
  EXPECT_EQ(s.Kresba(0, 0)->Hrany, (THrany{true, true, true, false}));
  EXPECT_EQ(s.Kresba(1, 0)->Hrany, (THrany{false, true, true, true}));
  EXPECT_EQ(s.Kresba(0, 1)->Hrany, (THrany{true, false, true, true}));  // last row keeps it
  EXPECT_EQ(s.Kresba(1, 1)->Hrany, (THrany{false, false, true, true}));
}

TEST(SestavTabulku, BodBezCarkyJeRadekACastBezCislaNula) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="3" rows="4">
      <b point="3" text="tři"/><b point="2,x" text="dva"/></p>)");
  // Point "3" is row 3 of column 0, and the unreadable row of "2,x" becomes 0. Drawn cells come in
  // column order, so (0,3) comes before (2,0).
  EXPECT_EQ(s.Bunka(0, 3).Text, QStringLiteral("tři"));
  EXPECT_EQ(s.Bunka(2, 0).Text, QStringLiteral("dva"));
  ASSERT_EQ(s.v.Bunky.size(), 2u);
  EXPECT_EQ(s.v.Bunky[0].JmenoRamecku, QStringLiteral("rctTab_0_3"));
  EXPECT_EQ(s.v.Bunky[1].JmenoPopisku, QStringLiteral("lblTab_2_0"));
}

TEST(SestavTabulku, ZlomenaCaraDelaDvaRadky) {
  const TRozlozeno s = Rozloz("<p id=\"0\" cols=\"1\" rows=\"1\"><b text=\"ab\xC2\xA6xyz\"/></p>");
  // The character becomes a CR, so there are two lines: width 3 * 10 + 20 = 50, height 2 * 20 + 20
  // = 60.
  EXPECT_EQ(s.Bunka(0, 0).Text, QStringLiteral("ab\rxyz"));
  EXPECT_EQ(s.v.SirkySloupcu[0], 50);
  EXPECT_EQ(s.v.VyskyRadku[0], 60);
}

TEST(SestavTabulku, ZarovnaniABarvy) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="3" rows="1">
      <b point="0,0" text="a" centerW="0" centerH="ano"/>
      <b point="1,0" text="b" bColor="$FFFFD700" fColor="-16777216" bold="1"/>
      <b point="2,0" text="c" bColor="zluta" minW="široký" splitW="1.5" fColor="$FF0000FF"/></p>)");
  EXPECT_FALSE(s.Kresba(0, 0)->CenterW);
  EXPECT_FALSE(s.Kresba(0, 0)->CenterH);
  EXPECT_TRUE(s.Kresba(1, 0)->CenterW);
  EXPECT_TRUE(s.Kresba(1, 0)->CenterH);
  // fColor -16777216 in decimal is the same value as $FF000000.
  EXPECT_EQ(s.Kresba(1, 0)->BColor, 0xFFFFD700u);
  EXPECT_EQ(s.Kresba(1, 0)->FColor, 0xFF000000u);
  EXPECT_TRUE(s.Kresba(1, 0)->Bold);
  // Values that are no integer keep their defaults; the rest of the cell is read.
  EXPECT_EQ(s.Kresba(2, 0)->BColor, 0u);
  EXPECT_EQ(s.Kresba(2, 0)->FColor, 0xFF0000FFu);
  EXPECT_EQ(s.Bunka(2, 0).SplitW, 0);
  // Only the text sets column 2, giving 10 + 20 = 30. The label is inset 5 inside the 30 × 40
  // frame.
  EXPECT_EQ(s.v.SirkySloupcu[2], 30);
  EXPECT_EQ(s.Kresba(0, 0)->Popis, QRectF(5, 5, 20, 30));
}

TEST(SestavTabulku, LevyAHorniOkrajOpakujiMezery) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="2" rows="2" left="20" top="30">
      <b point="0,0" text="xx"/><b point="1,0" text="xxx"/>
      <b point="0,1" text="x"/><b point="1,1" text="xxxxx" minH="50"/></p>)");
  EXPECT_EQ(s.Kresba(0, 0)->Ramecek, QRectF(20, 30, 40, 40));
  // Table: x 20..130 (40 + 70), y 30..120 (40 + 50).
  EXPECT_EQ(s.v.Mezera0X, QRectF(130, 30, 20, 10));
  EXPECT_EQ(s.v.MezeraX0, QRectF(20, 120, 10, 30));
  EXPECT_EQ(s.v.Rozsah, QSizeF(150, 150));
}

TEST(SestavTabulku, BunkaMimoMrizkuSeVynechaAPresahSeUrizne) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="2" rows="2">
      <b point="-1,5" text="mimo"/><b point="2,0" text="mimo"/><b point="0,2" text="mimo"/>
      <b point="a,b" text="nula" splitW="2147483647" splitH="$7FFFFFFF"/>
      <b point="1,1" text="x" splitW="-3"/></p>)");
  // "a,b" lands on (0,0), and its huge spans are clipped to the 2 columns and rows left. A
  // negative span becomes 0. The three out-of-grid cells are dropped.
  EXPECT_EQ(s.Bunka(0, 0).SplitW, 2);
  EXPECT_EQ(s.Bunka(0, 0).SplitH, 2);
  EXPECT_EQ(s.Bunka(1, 1).SplitW, 0);
  ASSERT_EQ(s.v.Bunky.size(), 2u);
  EXPECT_EQ(s.v.Bunky[0].Text, QStringLiteral("nula"));
  EXPECT_EQ(s.Bunka(1, 1).Width, 30);
}

TEST(SestavTabulku, PozdejsiPrvekPrepiseBunku) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="1" rows="1">
      <b text="první" bold="1" minW="200"/><b text="druhý"/></p>)");
  // A later element for the same cell sets only the attributes it carries. Bold and minW 200 from
  // the first element remain.
  EXPECT_EQ(s.Bunka(0, 0).Text, QStringLiteral("druhý"));
  EXPECT_TRUE(s.Bunka(0, 0).Bold);
  EXPECT_EQ(s.v.SirkySloupcu[0], 200);
}

// Zero rows gives a description with no columns, no cells and no gaps.
TEST(SestavTabulku, PrazdnaTabulkaNemaCoKreslit) {
  const TRozlozeno s = Rozloz(R"(<p id="0" cols="3" rows="0"/>)");
  EXPECT_EQ(s.cteni.Popis.PocetSloupcu, 0);
  EXPECT_TRUE(s.v.Bunky.empty());
  EXPECT_FALSE(s.v.MaMezery);
}

TEST(SestavTabulku, VetsiPismoRozsiriSloupce) {
  TCteniTabulky t =
      NactiTabulkuText(Soubor(R"(<p id="0" cols="1" rows="1"><b text="abc" minW="30"/></p>)"), 0);
  const TPevneMeridlo m;
  // The 20 of margin does not scale with size. At size 2, 3 * 2 + 20 = 26 < 30, so minW holds. At
  // size 20, 60 + 20 = 80.
  EXPECT_EQ(RozlozTabulku(t.Popis, m, 2).SirkySloupcu[0], 30);
  EXPECT_EQ(RozlozTabulku(t.Popis, m, 20).SirkySloupcu[0], 80);
}

TEST(Priblizeni, KrokyPoDvou) {
  struct TPripad {
    int velikost;
    std::optional<int> plus, minus;
  };
  // Sizes step by 2 between 2 and 100, and no step may leave that range. From 3, 3 - 2 = 1 is
  // below the range, so there is no step down.
  for (const TPripad& p :
       {TPripad{18, 20, 16}, TPripad{100, std::nullopt, 98}, TPripad{98, 100, 96},
        TPripad{2, 4, std::nullopt}, TPripad{4, 6, 2}, TPripad{3, 5, std::nullopt}}) {
    EXPECT_EQ(VelikostPoZvetseni(p.velikost), p.plus) << p.velikost;
    EXPECT_EQ(VelikostPoZmenseni(p.velikost), p.minus) << p.velikost;
  }
  EXPECT_EQ(VelikostPrilohy1(), 18);
  // From 18 the reachable sizes are the even numbers 2 to 100.
  int nahoru = 18, dolu = 18, kroku = 0;
  while (auto n = VelikostPoZvetseni(nahoru)) nahoru = *n, ++kroku;
  while (auto n = VelikostPoZmenseni(dolu)) dolu = *n, ++kroku;
  EXPECT_EQ(nahoru, 100);
  EXPECT_EQ(dolu, 2);
  // From 18, 41 steps reach 100 and 8 steps reach 2.
  EXPECT_EQ(kroku, 49);
}

TEST(RozdelBod, Pripady) {
  struct TPripad {
    const char* text;
    TBod bod;
  };
  // The first number is the column. A lone number is the row. A part that is not an integer,
  // including overflow, becomes 0, and with a third part the second reads as 0. Spaces are
  // trimmed.
  for (const TPripad& p : {TPripad{"1,2", {1, 2}}, TPripad{"3", {0, 3}}, TPripad{"2,x", {2, 0}},
                           TPripad{"a,b", {0, 0}}, TPripad{"-1,5", {-1, 5}}, TPripad{"", {0, 0}},
                           TPripad{",4", {0, 4}}, TPripad{"1,2,3", {1, 0}},
                           TPripad{" 7 , 8 ", {7, 8}}, TPripad{"99999999999,1", {0, 1}}})
    EXPECT_EQ(RozdelBod(QString::fromUtf8(p.text)), p.bod) << p.text;
}

TEST(CisloBunky, DesitkoveAHex) {
  // A $ prefix reads up to 8 hex digits as a signed 32-bit value. Decimal must fit in int32. A
  // sign after $, 0x, exponents and empty text are refused.
  EXPECT_EQ(CisloBunky("$FF000000"), std::optional<std::int32_t>(-16777216));
  EXPECT_EQ(CisloBunky("$ffffe0"), 0xFFFFE0);
  EXPECT_EQ(CisloBunky("-5"), -5);
  EXPECT_EQ(CisloBunky("2147483647"), 2147483647);
  for (const char* spatne : {"2147483648", "$", "$123456789", "$-1", "0x10", "1e3", "", "$G0"})
    EXPECT_EQ(CisloBunky(spatne), std::nullopt) << spatne;
}

}  // namespace
