/*
 * Tests NactiNovouVerzi and OznameniNaRade. NactiNovouVerzi reads the tags of the new-version
 * reply into TNovaVerze, changing only fields whose tag is present. OznameniNaRade uses the
 * CheckDate element in App.Config to decide whether a new version may be announced on a given day,
 * writing the date when it says yes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "service/Odpovedi.h"

using namespace kvizel;

namespace {

TEST(NovaVerze, CteOdpoved) {
  struct {
    const char* popis;
    const char* odpoved;
    bool dostupna;
    // Expected CoNoveho after each reply. The first row shows a CR LF inside the text coming back
    // as a lone CR. Later rows keep that value because their tag is missing or differs in case.
    const char* coNoveho;
  } const pripady[] = {
      {"nová verze, CR LF zůstává",
       "<novaVerze>\r\n<verze>2.25</verze>\r\n<url>u</url>\r\n<coNoveho>a\r\nb</coNoveho>\r\n"
       "<dostupna>1</dostupna>\r\n</novaVerze>",
       true, "a\rb"},
      {"jiná velikost písmen se nepozná",
       "<novaverze><verze>2.25</verze><conoveho>x</conoveho><dostupna>1</dostupna></novaverze>",
       true, "a\rb"},
      {"dostupna 2", "<novaVerze><dostupna>2</dostupna></novaVerze>", false, "a\rb"},
      {"dostupna ano", "<novaVerze><dostupna>ano</dostupna></novaVerze>", false, "a\rb"},
  };
  // One record through all replies: fields change only when their tag came.
  TNovaVerze v;
  for (const auto& p : pripady) {
    NactiNovouVerzi(QString::fromUtf8(p.odpoved), v);
    // Dostupna is true only for the value 1; "2" and "ano" give false.
    EXPECT_EQ(v.Dostupna, p.dostupna) << p.popis;
    EXPECT_EQ(v.CoNoveho, QString::fromUtf8(p.coNoveho)) << p.popis;
  }
  // Verze and URL keep the values from the first reply, because later replies set them again or
  // leave them alone.
  EXPECT_EQ(v.Verze, QStringLiteral("2.25"));
  EXPECT_EQ(v.URL, QStringLiteral("u"));
}

TEST(NovaVerze, BezObalu) {
  TNovaVerze v;
  NactiNovouVerzi(QStringLiteral("<verze>3</verze><dostupna>1</dostupna>"), v);
  EXPECT_TRUE(v.Dostupna) << "the tags are read even without the wrapper";
  EXPECT_EQ(v.Verze, QStringLiteral("3"));
}

class Oznameni : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString soubor() const { return dir.filePath(QStringLiteral("App.Config")); }
  void zapis(const QByteArray& obsah) {
    QFile f(soubor());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  }
  QByteArray cti() {
    QFile f(soubor());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A fixed date makes the written CheckDate predictable: 20261212 in yyyyMMdd.
  const QDate dnes{2026, 12, 12};
};

TEST_F(Oznameni, JednouDenne) {
  zapis("<?xml version=\"1.0\"?><Kvizel><CheckNewVersion/></Kvizel>");
  // The first call on a day writes the date and says yes; a second call the same day says no; the
  // next day says yes again and updates the date.
  EXPECT_TRUE(OznameniNaRade(soubor(), dnes));
  EXPECT_TRUE(cti().contains("<CheckDate>20261212</CheckDate>"));
  EXPECT_FALSE(OznameniNaRade(soubor(), dnes));
  EXPECT_TRUE(OznameniNaRade(soubor(), dnes.addDays(1)));
  EXPECT_TRUE(cti().contains("<CheckDate>20261213</CheckDate>"));
}

TEST_F(Oznameni, BezPrvkuVzdyAnicNepridava) {
  // Without a CheckNewVersion element the answer is always yes, and the file is not changed.
  zapis("<?xml version=\"1.0\"?><Kvizel><vyuka/></Kvizel>");
  EXPECT_TRUE(OznameniNaRade(soubor(), dnes));
  EXPECT_TRUE(OznameniNaRade(soubor(), dnes));
  EXPECT_FALSE(cti().contains("CheckDate"));
}

TEST_F(Oznameni, ChybejiciAPoskozenySoubor) {
  // A missing file means yes, and no file is created.
  EXPECT_TRUE(OznameniNaRade(soubor(), dnes));
  EXPECT_FALSE(QFile::exists(soubor()));
  zapis("<Kvizel><CheckNewVersion>");
  // A damaged file also means yes, and its bytes stay as they were.
  EXPECT_TRUE(OznameniNaRade(soubor(), dnes));
  EXPECT_EQ(cti(), QByteArray("<Kvizel><CheckNewVersion>")) << "a damaged file is left alone";
}

}  // namespace
