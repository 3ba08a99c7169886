/*
 * Tests NactiKatalog and NaplanujObnovu. NactiKatalog reads the server's course catalogue reply
 * into TNastaveni, changing nothing when the reply is malformed. NaplanujObnovu compares the
 * offered versions with local ones to decide, per course, on a download icon, an automatic update,
 * the attachments and removing courses. The fixture resets the settings with VychoziNastaveni
 * before each test.
 */
#include <gtest/gtest.h>

#include "service/Odpovedi.h"

using namespace kvizel;

namespace {

class Katalog : public ::testing::Test {
 protected:
  void SetUp() override { VychoziNastaveni(n); }
  TNastaveni n;
};

// The wrapper opens as KURZY and closes as kurzy, and ktadr spells its tag Dostupny, so names
// match regardless of case. The extra dalsi element is ignored, and there is no ktk block.
const QString Odpoved = QStringLiteral(
    "<KURZY>\r\n"
    "<kt><dostupny>1</dostupny><soubor>kt.ini</soubor><verze>2612011200</verze></kt>\r\n"
    "<kte><dostupny>0</dostupny><soubor>kte.ini</soubor><verze>2612011200</verze></kte>\r\n"
    "<ktadr><Dostupny>1</Dostupny><soubor>ktadr.ini</soubor><verze>2601010000</verze>"
    "<dalsi>x</dalsi></ktadr>\r\n"
    "<informace><dostupny>0</dostupny><soubor>i.ini</soubor><verze>2605050505</verze>"
    "</informace>\r\n"
    "<prilohy><dostupny>1</dostupny><soubor>prilohy.ini</soubor><verze>2603030303</verze>"
    "</prilohy>\r\n"
    "</kurzy>\r\n");

TEST_F(Katalog, CteBlokyVcetneJinychVelikostiPismen) {
  // The third course gets an old value so the test can show that a missing block leaves it
  // untouched.
  n.Kurz[2].WebVerze = QStringLiteral("stara");
  ASSERT_TRUE(NactiKatalog(Odpoved, n));
  EXPECT_TRUE(n.Kurz[0].Dostupny);
  EXPECT_EQ(n.Kurz[0].WebVerze, QStringLiteral("2612011200"));
  EXPECT_EQ(n.Kurz[0].Soubor, QStringLiteral("kt.ini"));
  EXPECT_FALSE(n.Kurz[1].Dostupny);
  // kte has dostupny 0, so its version from the reply is not taken.
  EXPECT_TRUE(n.Kurz[1].WebVerze.isEmpty()) << "a course not offered keeps its old values";
  EXPECT_EQ(n.Kurz[2].WebVerze, QStringLiteral("stara")) << "no block: unchanged";
  EXPECT_TRUE(n.Kurz[3].Dostupny);
  EXPECT_EQ(n.Kurz[3].WebVerze, QStringLiteral("2601010000"));
  EXPECT_FALSE(n.Informace.Dostupny);
  EXPECT_EQ(n.Informace.WebVerze, QStringLiteral("2605050505"))
      << "the information entry is taken whatever dostupny says";
  EXPECT_TRUE(n.Prilohy.Dostupny);
  EXPECT_EQ(n.Prilohy.WebVerze, QStringLiteral("2603030303"));
}

TEST_F(Katalog, ChybnaOdpovedNemeniNic) {
  const QString vzor = QStringLiteral(
      "<kt><dostupny>1</dostupny><verze>2612011200</verze></kt>"
      "<prilohy><dostupny>1</dostupny><verze>2603030303</verze></prilohy>");
  // The cases are: an empty reply, a reply missing the closing wrapper, one missing the opening
  // wrapper, an HTML page and replacement characters. Each one must return false and leave every
  // value as it was.
  const QString odpovedi[] = {
      QString(),
      QStringLiteral("<kurzy>") + vzor,
      vzor + QStringLiteral("</kurzy>"),
      QStringLiteral("<html><body>302 Found</body></html>"),
      QString::fromUtf8("\xEF\xBF\xBD\xEF\xBF\xBD"),
  };
  for (const QString& o : odpovedi) {
    TNastaveni pred = n;
    EXPECT_FALSE(NactiKatalog(o, n)) << o.toStdString();
    EXPECT_EQ(n.Kurz[0].WebVerze, pred.Kurz[0].WebVerze);
    EXPECT_EQ(n.Kurz[0].Dostupny, pred.Kurz[0].Dostupny);
    EXPECT_EQ(n.Prilohy.Dostupny, pred.Prilohy.Dostupny);
  }
}

TEST_F(Katalog, DostupnyJenJednicka) {
  // " 1 " and "01" count as available, so the value is trimmed and read as the number 1. "2",
  // "ano", "" and "1x" do not count.
  const char* hodnoty[] = {"2", "ano", "", " 1 ", "01", "1x"};
  const bool ocekavane[] = {false, false, false, true, true, false};
  for (size_t i = 0; i < std::size(hodnoty); ++i) {
    // Presetting the opposite value proves that each reply actually sets the flag.
    n.Kurz[0].Dostupny = !ocekavane[i];
    NactiKatalog(QStringLiteral("<kurzy><kt><dostupny>") + QString::fromUtf8(hodnoty[i]) +
                     QStringLiteral("</dostupny></kt></kurzy>"),
                 n);
    EXPECT_EQ(n.Kurz[0].Dostupny, ocekavane[i]) << hodnoty[i];
  }
}

TEST_F(Katalog, VnorenaAOpakovanaOdpoved) {
  // The first opening and first closing tags count; a repeated block does not override.
  ASSERT_TRUE(NactiKatalog(QStringLiteral("<kurzy><kt><dostupny>1</dostupny><verze>2612011200"
                                          "</verze></kt><kt><dostupny>1</dostupny><verze>"
                                          "2712011200</verze></kt></kurzy>"),
                           n));
  EXPECT_EQ(n.Kurz[0].WebVerze, QStringLiteral("2612011200"));
}

TEST_F(Katalog, VelkaOdpovedSeZpracuje) {
  QString odpoved = QStringLiteral("<kurzy>");
  // Ten million filler characters before the block; the block must still be found after them.
  odpoved += QString(10 * 1024 * 1024, QLatin1Char('x'));
  odpoved += QStringLiteral("<kt><dostupny>1</dostupny><verze>2612011200</verze></kt></kurzy>");
  ASSERT_TRUE(NactiKatalog(odpoved, n));
  EXPECT_EQ(n.Kurz[0].WebVerze, QStringLiteral("2612011200"));
}

TEST_F(Katalog, PlanObnovy) {
  // kt offered, none on disk: icon, no automatic update.
  // kte offered, older on disk: icon and automatic update.
  // ktk offered, same on disk: no icon. ktadr not offered.
  ASSERT_TRUE(NactiKatalog(
      QStringLiteral("<kurzy><kt><dostupny>1</dostupny><verze>2612011200</verze></kt>"
                     "<kte><dostupny>1</dostupny><verze>2612011200</verze></kte>"
                     "<ktk><dostupny>1</dostupny><verze>2612011200</verze></ktk>"
                     "<ktadr><dostupny>0</dostupny><verze>2612011200</verze></ktadr>"
                     "<prilohy><dostupny>1</dostupny><verze>-1</verze></prilohy></kurzy>"),
      n));
  // The local versions make kte older than the offer and ktk the same. kt has no local version.
  n.Kurz[1].Verze = QStringLiteral("2601011200");
  n.Kurz[2].Verze = QStringLiteral("2612011200");
  TPlanObnovy plan = NaplanujObnovu(n);
  EXPECT_EQ(plan.Nabizen, (std::array<bool, 4>{true, true, true, false}));
  EXPECT_EQ(plan.IkonaStazeni, (std::array<bool, 4>{true, true, false, false}));
  // Only kte is updated automatically: kt has nothing on disk to update and ktk is already
  // current.
  EXPECT_EQ(plan.AutoAktualizace, (std::array<bool, 4>{false, true, false, false}));
  EXPECT_TRUE(n.Kurz[1].Aktualizovat);
  // Prilohy is offered with version -1.
  EXPECT_FALSE(plan.StahnoutPrilohy) << "a negative version is never newer";
  EXPECT_TRUE(plan.OdstranitKurzy);

  // The second argument marks courses whose update is already running.
  plan = NaplanujObnovu(n, {false, true, false, false});
  EXPECT_FALSE(plan.AutoAktualizace[1]) << "no second update of a running one";

  TNastaveni prazdne;
  VychoziNastaveni(prazdne);
  // Default settings give no course removal, in contrast to the catalogue read above.
  EXPECT_FALSE(NaplanujObnovu(prazdne).OdstranitKurzy);
}

// A course offered without a verze tag gets neither an icon nor an update, even though a local
// version exists.
TEST_F(Katalog, NabidkaBezVerzeNeniNovejsi) {
  ASSERT_TRUE(NactiKatalog(QStringLiteral("<kurzy><kt><dostupny>1</dostupny></kt></kurzy>"), n));
  n.Kurz[0].Verze = QStringLiteral("2601011200");
  const TPlanObnovy plan = NaplanujObnovu(n);
  EXPECT_TRUE(plan.Nabizen[0]);
  EXPECT_FALSE(plan.IkonaStazeni[0]);
  EXPECT_FALSE(plan.AutoAktualizace[0]);
}

}  // namespace
