/*
 * Tests the attachment list and table readers. NactiSeznamPrilohText and NactiSeznamPriloh read
 * the a elements under prilohy into id and title entries, and NajdiPrilohu finds one by id.
 * NactiTabulkuText and NactiTabulku pick the table with a given id, and RozlozTabulku lays out its
 * cells with the fixed TPevneMeridlo. The cases cover files on disk, malformed and oversized
 * input, deep nesting, and the caps on file size and entry count.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Meridlo.h"
#include "attachments/Prilohy.h"
#include "attachments/RozlozeniTabulky.h"

using namespace kvizel;

namespace {

// prilohy must sit under a root element. When prilohy is itself the root, reading fails.
QByteArray Soubor(const QByteArray& prilohy) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><koren><prilohy>" + prilohy +
         "</prilohy></koren>";
}

// Ids in read order, so the tests can check order and skipping at once.
std::vector<int> Id(const TCteniSeznamuPriloh& s) {
  std::vector<int> id;
  for (const TSeznamPriloh& p : s.Polozky) id.push_back(p.ID);
  return id;
}

// The non-numeric id and the second id 0 are skipped, giving Preskoceno 2. The rest keep file
// order 2, 0, 7. The first id 0 wins, comments and stray text are ignored, and an absent id gives
// nullptr.
TEST(SeznamPriloh, TitulekSeHledaPodleIdANePodlePoradi) {
  const TCteniSeznamuPriloh s = NactiSeznamPrilohText(Soubor(R"(
      <a id="2" text="Třetí"/><!-- poznámka --><a id="0" text="První"/>text
      <a id="x" text="Bez čísla"/><a id="0" text="Znovu nula"/><a id="7" text="Sedmá"/>)"));
  ASSERT_TRUE(s.Uspech) << s.Chyba.toStdString();
  EXPECT_EQ(Id(s), (std::vector<int>{2, 0, 7}));
  EXPECT_EQ(s.Preskoceno, 2);
  ASSERT_NE(NajdiPrilohu(s.Polozky, 0), nullptr);
  EXPECT_EQ(NajdiPrilohu(s.Polozky, 0)->Popis, QStringLiteral("První"));
  EXPECT_EQ(NajdiPrilohu(s.Polozky, 7)->Popis, QStringLiteral("Sedmá"));
  EXPECT_EQ(NajdiPrilohu(s.Polozky, 1), nullptr);
}

// The first table with the requested id is used, and a non-numeric id is passed over. An absent id
// fails with the Czech reason.
TEST(SeznamPriloh, TabulkaSeHledaPodleId) {
  const QByteArray xml = Soubor(R"(<a id="x" cols="1" rows="1"><b text="špatná"/></a>
      <a id="5" cols="1" rows="1"><b text="pátá"/></a>
      <a id="0" cols="1" rows="1"><b text="nultá"/></a>
      <a id="0" cols="1" rows="1"><b text="druhá nultá"/></a>)");
  EXPECT_EQ(NactiTabulkuText(xml, 0).Popis.Bunka(0, 0).Text, QStringLiteral("nultá"));
  EXPECT_EQ(NactiTabulkuText(xml, 5).Popis.Bunka(0, 0).Text, QStringLiteral("pátá"));
  const TCteniTabulky chybi = NactiTabulkuText(xml, 3);
  EXPECT_FALSE(chybi.Uspech);
  EXPECT_TRUE(chybi.Chyba.contains(QStringLiteral("Přílohu nelze načíst")))
      << chybi.Chyba.toStdString();
}

TEST(SeznamPriloh, ZeSouboruNaDisku) {
  QTemporaryDir slozka;
  const QString cesta = slozka.filePath(QStringLiteral("prilohy.xml"));
  // A missing file fails both readers, and the list reports it with "neexistuje".
  EXPECT_FALSE(NactiSeznamPriloh(cesta).Uspech);
  EXPECT_TRUE(NactiSeznamPriloh(cesta).Chyba.contains(QStringLiteral("neexistuje")));
  EXPECT_FALSE(NactiTabulku(cesta, 0).Uspech);
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // With a byte-order mark and a declaration that names another encoding: read as UTF-8.
  f.write(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?><r><prilohy>"
      "<a id=\"0\" text=\"Pneumatiky \xE2\x80\x93 hloubka\" cols=\"1\" rows=\"1\">"
      "<b text=\"1,6 mm\"/></a></prilohy></r>");
  f.close();
  const TCteniSeznamuPriloh s = NactiSeznamPriloh(cesta);
  ASSERT_EQ(s.Polozky.size(), 1u);
  EXPECT_EQ(s.Polozky[0].Popis, QString::fromUtf8("Pneumatiky – hloubka"));
  EXPECT_EQ(NactiTabulku(cesta, 0).Popis.Bunka(0, 0).Text, QStringLiteral("1,6 mm"));
}

// Cell i goes to column i % 100 and row i / 100, so each of the 10000 cells is set once, and wrap
// alternates.
QByteArray MnohoBunek() {
  QByteArray b = "<a id=\"0\" cols=\"100\" rows=\"100\">";
  for (int i = 0; i < 10000; ++i)
    b += "<b point=\"" + QByteArray::number(i % 100) + "," + QByteArray::number(i / 100) +
         "\" text=\"" + QByteArray::number(i) + "\" wrap=\"" + QByteArray::number(i % 2) + "\"/>";
  return b + "</a>";
}

// Wraps a cell's content in hloubka nested elements.
QByteArray HlubokeVnoreni(int hloubka) {
  return "<a id=\"0\" cols=\"1\" rows=\"1\"><b text=\"x\">" + QByteArray("<n>").repeated(hloubka) +
         QByteArray("</n>").repeated(hloubka) + "</b></a>";
}

// Bad input: never a crash; either the documented failure with a Czech reason, or the table
// with what could be read.
TEST(SeznamPriloh, SpatnyVstup) {
  struct TPripad {
    const char* nazev;
    QByteArray obsah;
    bool seznam;   // list read (the home entry may be enabled)
    bool tabulka;  // table 0 read
    int bunek;     // cells to draw in table 0
  };
  // With zero, negative or non-numeric cols, the table reads but draws nothing. With 100000
  // columns or 1000 × 1000 cells, only the table fails and the list still reads. Out-of-grid
  // points drop just that cell. Huge spans and minimums must still keep every frame within 1e6.
  const TPripad pripady[] = {
      {"prázdný soubor", "", false, false, 0},
      {"není XML", "Toto není XML.", false, false, 0},
      {"nedokončené XML", Soubor("<a id=\"0\"").left(60), false, false, 0},
      {"bez prilohy", "<koren><jine/></koren>", false, false, 0},
      {"prilohy jako kořen", "<prilohy><a id=\"0\" cols=\"1\" rows=\"1\"/></prilohy>", false, false,
       0},
      {"cols 0", Soubor("<a id=\"0\" cols=\"0\" rows=\"5\"><b text=\"x\"/></a>"), true, true, 0},
      {"cols záporné", Soubor("<a id=\"0\" cols=\"-4\" rows=\"5\"><b text=\"x\"/></a>"), true, true,
       0},
      {"cols ne číslo", Soubor("<a id=\"0\" cols=\"dva\" rows=\"5\"><b text=\"x\"/></a>"), true,
       true, 0},
      {"cols 100000", Soubor("<a id=\"0\" cols=\"100000\" rows=\"1\"><b text=\"x\"/></a>"), true,
       false, 0},
      {"1000 x 1000", Soubor("<a id=\"0\" cols=\"1000\" rows=\"1000\"><b text=\"x\"/></a>"), true,
       false, 0},
      {"rows 2^31-1", Soubor("<a id=\"0\" cols=\"2147483647\" rows=\"2147483647\"/>"), true, false,
       0},
      {"bod a,b a -1,5",
       Soubor("<a id=\"0\" cols=\"2\" rows=\"2\"><b point=\"a,b\" text=\"x\"/>"
              "<b point=\"-1,5\" text=\"y\"/></a>"),
       true, true, 1},
      {"obří přesahy",
       Soubor("<a id=\"0\" cols=\"3\" rows=\"3\"><b point=\"1,1\" splitW=\"2000000000\" "
              "splitH=\"$FFFFFFFF\" minW=\"2147483647\" minH=\"-2147483648\" text=\"x\"/></a>"),
       true, true, 1},
      {"10 000 buněk", Soubor(MnohoBunek()), true, true, 10000},
      {"neplatné UTF-8",
       Soubor("<a id=\"0\" text=\"\xFF\xFE\" cols=\"1\" rows=\"1\"><b text=\"\xC3\x28\xA6\"/></a>"),
       true, true, 1},
      {"id mimo pořadí",
       Soubor("<a id=\"3\" cols=\"1\" rows=\"1\"><b text=\"x\"/></a>"
              "<a id=\"0\" cols=\"2\" rows=\"1\"><b text=\"x\"/><b point=\"1,0\" text=\"y\"/></a>"),
       true, true, 2},
  };
  for (const TPripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    const TCteniSeznamuPriloh s = NactiSeznamPrilohText(p.obsah);
    EXPECT_EQ(s.Uspech, p.seznam);
    // The error text is empty exactly when the read succeeded.
    EXPECT_EQ(s.Chyba.isEmpty(), p.seznam) << s.Chyba.toStdString();
    const TCteniTabulky t = NactiTabulkuText(p.obsah, 0);
    EXPECT_EQ(t.Uspech, p.tabulka) << t.Chyba.toStdString();
    EXPECT_EQ(t.Chyba.isEmpty(), p.tabulka);
    // Layout also runs on a failed read and must then draw nothing.
    const TRozlozeniTabulky v = RozlozTabulku(t.Popis, TPevneMeridlo(), 18);
    EXPECT_EQ(v.Bunky.size(), size_t(p.bunek));
    for (const TKresbaBunky& k : v.Bunky) {
      EXPECT_LE(k.Ramecek.right(), 1e6);
      EXPECT_LE(k.Ramecek.bottom(), 1e6);
    }
  }
}

// Deep nesting is either refused with a reason or read; the walk never recurses into it.
TEST(SeznamPriloh, HlubokeVnoreni) {
  const QByteArray obsah = Soubor(HlubokeVnoreni(200000));
  const TCteniSeznamuPriloh s = NactiSeznamPrilohText(obsah);
  EXPECT_EQ(s.Uspech, s.Chyba.isEmpty());
  const TCteniTabulky t = NactiTabulkuText(obsah, 0);
  EXPECT_EQ(t.Uspech, t.Chyba.isEmpty());
  // One cell if the nesting was read, none if it was refused.
  EXPECT_EQ(RozlozTabulku(t.Popis, TPevneMeridlo(), 18).Bunky.size(), t.Uspech ? 1u : 0u);
}

TEST(SeznamPriloh, PrilisVelkaTabulkaMaCeskouZpravu) {
  // 100000 columns exceeds the 1000-column limit. The message reports both the size asked for and
  // the limits.
  const TCteniTabulky t = NactiTabulkuText(Soubor("<a id=\"0\" cols=\"100000\" rows=\"1\"/>"), 0);
  EXPECT_EQ(t.Chyba, QString::fromUtf8("Příloha je příliš velká (100000 × 1 buněk); zobrazit lze "
                                       "nejvýše 1000 sloupců, 1000 řádků a 20000 buněk."));
}

TEST(SeznamPriloh, PrilisVelkySouborSeNecte) {
  QTemporaryDir slozka;
  const QString cesta = slozka.filePath(QStringLiteral("prilohy.xml"));
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A file of NejvetsiSouborPriloh + 1 zero bytes must be refused for its size, not merely as bad
  // XML.
  ASSERT_TRUE(f.resize(NejvetsiSouborPriloh + 1));
  f.close();
  const TCteniSeznamuPriloh s = NactiSeznamPriloh(cesta);
  EXPECT_FALSE(s.Uspech);
  EXPECT_TRUE(s.Chyba.contains(QString::fromUtf8("příliš velký"))) << s.Chyba.toStdString();
}

TEST(SeznamPriloh, SeznamMaHorniMez) {
  QByteArray b;
  // Five entries over NejvicePriloh are dropped and counted in Preskoceno.
  for (int i = 0; i < NejvicePriloh + 5; ++i)
    b += "<a id=\"" + QByteArray::number(i) + "\" text=\"P\"/>";
  const TCteniSeznamuPriloh s = NactiSeznamPrilohText(Soubor(b));
  EXPECT_EQ(s.Polozky.size(), size_t(NejvicePriloh));
  EXPECT_EQ(s.Preskoceno, 5);
}

}  // namespace
