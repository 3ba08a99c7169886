/*
 * Tests NactiNavodText, which reads guide XML bytes into pages. Each page's heading is numbered
 * against the pages actually read, '#' in the text becomes a CR LF break, and obrazek="1" yields a
 * picture named after the page id. It also tests ObrazekNavoduPripustny, which bounds picture
 * sizes. Every failure reason starts with the same Czech prefix.
 */
#include <gtest/gtest.h>

#include "attachments/Navod.h"

using namespace kvizel;

namespace {

// The reader expects the pages under navod and then stranky.
QByteArray Soubor(const QByteArray& stranky) {
  return "<?xml version=\"1.0\"?><navod><stranky>" + stranky + "</stranky></navod>";
}

TEST(Navod, TriStrankyJenDruhaSObrazkem) {
  const TCteniNavodu n = NactiNavodText(Soubor(
      R"(<s id="1" obrazek="0" nadpis="Úvod" popis="a#b#c"/>
         <s id="2" obrazek="1" nadpis="Výuka" popis="text"/>
         <s id="3" obrazek="2" nadpis="Test" popis=""/>)"));
  ASSERT_TRUE(n.Uspech) << n.Chyba.toStdString();
  ASSERT_EQ(n.Stranky.size(), 3u);
  EXPECT_EQ(n.Stranky[0].Popis, QStringLiteral("a\r\nb\r\nc"));
  EXPECT_EQ(n.Stranky[0].Hlavicka, QString::fromUtf8("Úvod (1/3)"));
  EXPECT_EQ(n.Stranky[1].Hlavicka, QString::fromUtf8("Výuka (2/3)"));
  EXPECT_EQ(n.Stranky[2].Hlavicka, QString::fromUtf8("Test (3/3)"));
  EXPECT_FALSE(n.Stranky[0].Obrazek);
  EXPECT_TRUE(n.Stranky[1].Obrazek);
  EXPECT_EQ(n.Stranky[1].SouborObrazku, QStringLiteral("navod_2.png"));
  EXPECT_FALSE(n.Stranky[2].Obrazek);  // obrazek 2 is no picture
  EXPECT_TRUE(n.Stranky[2].SouborObrazku.isEmpty());
}

TEST(Navod, SpatnyVstup) {
  struct TPripad {
    const char* nazev;
    QByteArray obsah;
    bool uspech;
    size_t stranek;
  };
  QByteArray mnoho;
  for (int i = 0; i < NejviceStranNavodu + 1; ++i) mnoho += "<s id=\"1\" obrazek=\"0\"/>";
  // A non-numeric id stops reading with failure but keeps the pages before it. A missing obrazek
  // fails. Invalid UTF-8 still reads. Pages past NejviceStranNavodu are dropped, and the read
  // still succeeds.
  const TPripad pripady[] = {
      {"není XML", "<<<", false, 0},
      {"prázdný", "", false, 0},
      {"bez stranky", "<navod><strana id=\"1\" obrazek=\"0\"/></navod>", false, 0},
      {"id ne číslo zastaví čtení",
       Soubor(
           "<s id=\"1\" obrazek=\"0\"/><s id=\"dva\" obrazek=\"0\"/><s id=\"3\" obrazek=\"0\"/>"),
       false, 1},
      {"obrazek chybí", Soubor("<s id=\"1\"/>"), false, 0},
      {"neplatné UTF-8", Soubor("<s id=\"1\" obrazek=\"0\" nadpis=\"\xFF\" popis=\"\xC3\"/>"), true,
       1},
      {"příliš mnoho stran", Soubor(mnoho), true, size_t(NejviceStranNavodu)},
  };
  for (const TPripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    const TCteniNavodu n = NactiNavodText(p.obsah);
    EXPECT_EQ(n.Uspech, p.uspech) << n.Chyba.toStdString();
    EXPECT_EQ(n.Stranky.size(), p.stranek);
    if (!p.uspech) {
      EXPECT_TRUE(n.Chyba.startsWith(QString::fromUtf8("Návod nelze načíst")));
    }
  }
  // Deep nesting: refused with a reason, or read.
  const TCteniNavodu hluboky =
      NactiNavodText(Soubor("<s id=\"1\" obrazek=\"0\">" + QByteArray("<x>").repeated(200000) +
                            QByteArray("</x>").repeated(200000) + "</s>"));
  // Either outcome is allowed, but a failure must leave no pages and a success exactly the one
  // page.
  EXPECT_EQ(hluboky.Uspech, hluboky.Stranky.size() == 1);
  // Headings count only the pages read.
  const TCteniNavodu n =
      NactiNavodText(Soubor("<s id=\"1\" obrazek=\"0\" nadpis=\"A\"/><s id=\"x\" obrazek=\"0\"/><s "
                            "id=\"3\" obrazek=\"0\"/>"));
  // The second id "x" stops the read, so the count is 1, not 3.
  EXPECT_EQ(n.Stranky.at(0).Hlavicka, QStringLiteral("A (1/1)"));
}

TEST(Navod, VelikostObrazku) {
  // Up to 4096 on each side is accepted. Larger, empty or zero-sized pictures are rejected.
  EXPECT_TRUE(ObrazekNavoduPripustny(QSize(1100, 1100)));
  EXPECT_TRUE(ObrazekNavoduPripustny(QSize(4096, 4096)));
  EXPECT_FALSE(ObrazekNavoduPripustny(QSize(20000, 20000)));
  EXPECT_FALSE(ObrazekNavoduPripustny(QSize(4097, 10)));
  EXPECT_FALSE(ObrazekNavoduPripustny(QSize()));
  EXPECT_FALSE(ObrazekNavoduPripustny(QSize(0, 100)));
}

}  // namespace
