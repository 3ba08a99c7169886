// The attachments and the guide shipped in data/ read cleanly with the program's own readers.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <set>

#include "Meridlo.h"
#include "attachments/Navod.h"
#include "attachments/Prilohy.h"
#include "attachments/RozlozeniTabulky.h"

using namespace kvizel;

namespace {

// KVIZEL_ZDROJ is a string-literal macro pasted before the path, so the tests read the shipped
// data files in place.
const QString Prilohy = QStringLiteral(KVIZEL_ZDROJ "/data/prilohy/prilohy.xml");
const QString Navod = QStringLiteral(KVIZEL_ZDROJ "/data/navod/navod.xml");

// Each listed attachment must load as a table with a positive grid and lay out at three font sizes
// with positive widths and heights. The ids must run in order, and there must be 5 to 8 entries.
TEST(ObsahPriloh, KazdaTabulkaSeNacteARozlozi) {
  const TCteniSeznamuPriloh s = NactiSeznamPriloh(Prilohy);
  ASSERT_TRUE(s.Uspech) << s.Chyba.toStdString();
  EXPECT_EQ(s.Preskoceno, 0);
  ASSERT_GE(s.Polozky.size(), 5u);
  ASSERT_LE(s.Polozky.size(), 8u);

  // Every feature of the table format appears somewhere in the sample content.
  std::set<std::string> vlastnosti;
  for (size_t i = 0; i < s.Polozky.size(); ++i) {
    const TSeznamPriloh& p = s.Polozky[i];
    SCOPED_TRACE(p.Popis.toStdString());
    EXPECT_EQ(p.ID, int(i));  // ids run 0, 1, 2 ... as older readers expect
    EXPECT_FALSE(p.Popis.isEmpty());
    const TCteniTabulky t = NactiTabulku(Prilohy, p.ID);
    ASSERT_TRUE(t.Uspech) << t.Chyba.toStdString();
    ASSERT_GT(t.Popis.PocetSloupcu, 0);
    ASSERT_GT(t.Popis.PocetRadku, 0);
    if (t.Popis.Left > 0) vlastnosti.insert("left");
    if (t.Popis.Top > 0) vlastnosti.insert("top");
    bool ukazka = false;
    for (const TTabulka& b : t.Popis.Tabulka) {
      if (b.SplitW > 0) vlastnosti.insert("splitW");
      if (b.SplitH > 0) vlastnosti.insert("splitH");
      if (b.Wrap) vlastnosti.insert("wrap");
      if (b.MinWidth > 0) vlastnosti.insert("minW");
      if (b.MinHeight > 0) vlastnosti.insert("minH");
      if (b.BColor != 0) vlastnosti.insert("bColor");
      // The comparisons are against the defaults: opaque black text, zero background, and centring
      // on. So the centring features count only when they are off.
      if (b.FColor != 0xFF000000u) vlastnosti.insert("fColor");
      if (b.noFrame) vlastnosti.insert("noFrame");
      if (b.Bold) vlastnosti.insert("bold");
      if (!b.CenterW) vlastnosti.insert("centerW");
      if (!b.CenterH) vlastnosti.insert("centerH");
      // A CR in cell text is a forced line break.
      if (b.Text.contains(QLatin1Char('\r'))) vlastnosti.insert("zlom");
      if (b.Text.contains(QString::fromUtf8("Ukázkový obsah"))) ukazka = true;
    }
    EXPECT_TRUE(ukazka) << "the table says it is sample content";
    // Sizes 2 and 100 are the ends of the zoom range, and 18 is the starting size.
    for (int velikost : {2, 18, 100}) {
      const TRozlozeniTabulky v = RozlozTabulku(t.Popis, TPevneMeridlo(), velikost);
      EXPECT_FALSE(v.Bunky.empty());
      for (double w : v.SirkySloupcu) EXPECT_GT(w, 0);
      for (double h : v.VyskyRadku) EXPECT_GT(h, 0);
    }
  }
  for (const char* v : {"left", "top", "splitW", "splitH", "wrap", "minW", "minH", "bColor",
                        "fColor", "noFrame", "bold", "centerW", "centerH", "zlom"})
    EXPECT_TRUE(vlastnosti.count(v)) << v;
}

// Pictures must be numbered by position from 1, so the i-th page needs navod_(i+1).png.
TEST(ObsahNavodu, StrankyANazvyObrazku) {
  const TCteniNavodu n = NactiNavod(Navod);
  ASSERT_TRUE(n.Uspech) << n.Chyba.toStdString();
  ASSERT_GE(n.Stranky.size(), 8u);
  ASSERT_LE(n.Stranky.size(), 12u);
  for (size_t i = 0; i < n.Stranky.size(); ++i) {
    const TStrankaNavodu& s = n.Stranky[i];
    SCOPED_TRACE(s.Nadpis.toStdString());
    EXPECT_FALSE(s.Nadpis.isEmpty());
    EXPECT_GT(s.Popis.size(), 80);
    EXPECT_TRUE(s.Obrazek);
    EXPECT_EQ(s.SouborObrazku, QStringLiteral("navod_%1.png").arg(i + 1));
  }
}

}  // namespace
