/*
 * Unit tests for CtiSeznamSouboru, which splits raw bytes into file-list lines, and
 * NactiSeznamSouboru, which reads such a list from a path. The tests cover line-break and
 * byte-order-mark handling, rejecting the whole list when any line points outside the directory, a
 * cap on the line count, and an unreadable file turning into an empty list. Every check reads the
 * same TSeznamSouboru fields: Uspech, Radky, ChybnyRadek and Chyba.
 */
#include <gtest/gtest.h>

#include "service/SeznamSouboru.h"

using namespace kvizel;

namespace {

// A trailing break adds no line, but a lone break is one empty line. CR LF and a lone CR each end
// a line, and spaces and tabs stay part of the line.
TEST(SeznamSouboru, Radky) {
  struct {
    const char* popis;
    QByteArray obsah;
    std::vector<const char*> radky;
  } const pripady[] = {
      {"prázdný", QByteArray(), {}},
      {"prázdný řádek mezi", "a\n\nb", {"a", "", "b"}},
      {"zlom na konci nepřidá řádek", "a\nb\n", {"a", "b"}},
      {"jen zlom je jeden prázdný řádek", "\n", {""}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"samotné CR", "a\rb", {"a", "b"}},
      {"BOM UTF-8",
       "\xEF\xBB\xBF"
       "č.jpg\r\n",
       {"č.jpg"}},
      {"BOM UTF-16 LE",
       QByteArray("\xFF\xFE"
                  "a\0\n\0b\0",
                  8),
       {"a", "b"}},
      {"BOM UTF-16 BE", QByteArray("\xFE\xFF\0a\0\n\0b", 8), {"a", "b"}},
      {"mezera na konci zůstává", "a \n b", {"a ", " b"}},
      {"podadresář", "obr/1.jpg", {"obr/1.jpg"}},
      {"mezery jen", "a\n  \t\nb", {"a", "  \t", "b"}},
  };
  for (const auto& p : pripady) {
    // The parser itself strips the byte order mark, so the BOM cases expect the same lines as
    // plain text.
    const TSeznamSouboru s = CtiSeznamSouboru(p.obsah);
    EXPECT_TRUE(s.Uspech) << p.popis;
    QStringList ocekavane;
    // Expected lines are decoded from UTF-8, so "č.jpg" compares with the parser's decoded text.
    for (const char* r : p.radky) ocekavane << QString::fromUtf8(r);
    EXPECT_EQ(s.Radky, ocekavane) << p.popis;
  }
}

// The line number is 1-based and counts empty lines too, so in "ok\n\n..\\x" the bad line is 3. An
// absolute path, "..", a backslash or a zero byte each fail the parse.
TEST(SeznamSouboru, RadekMimoAdresarOdmitneCelySeznam) {
  struct {
    QByteArray obsah;
    int radek;
  } const pripady[] = {
      {"a\n/etc/passwd", 2},
      {"../App.Config", 1},
      {"a\nb\nobr/../../x", 3},
      {"a\\b", 1},
      {"..", 1},
      {QByteArray("a\nb\0c", 5), 2},
      {"ok\n\n..\\x", 3},
  };
  for (const auto& p : pripady) {
    const TSeznamSouboru s = CtiSeznamSouboru(p.obsah);
    EXPECT_FALSE(s.Uspech) << p.obsah.toStdString();
    EXPECT_EQ(s.ChybnyRadek, p.radek) << p.obsah.toStdString();
    // A failure also drops the good lines read before the bad one.
    EXPECT_TRUE(s.Radky.isEmpty());
    EXPECT_TRUE(s.Chyba.contains(QString::number(p.radek))) << s.Chyba.toStdString();
  }
  // Only ".." as a whole path component is refused; dots inside names pass.
  EXPECT_TRUE(CtiSeznamSouboru("..a/b..\n.x").Uspech) << "dots inside names are fine";
}

TEST(SeznamSouboru, DesetTisicRadkuAMez) {
  QByteArray obsah;
  for (int i = 0; i < 10000; ++i) obsah += "soubor" + QByteArray::number(i) + ".jpg\r\n";
  const TSeznamSouboru s = CtiSeznamSouboru(obsah);
  ASSERT_TRUE(s.Uspech);
  EXPECT_EQ(s.Radky.size(), 10000);
  EXPECT_EQ(s.Radky.last(), QStringLiteral("soubor9999.jpg"));

  // Each break ends a line, so MaxRadkuSeznamu + 1 breaks make one line over the cap.
  const TSeznamSouboru prilis = CtiSeznamSouboru(QByteArray(MaxRadkuSeznamu + 1, '\n'));
  EXPECT_FALSE(prilis.Uspech);
  EXPECT_FALSE(prilis.Chyba.isEmpty());
}

TEST(SeznamSouboru, NecitelnySouborJePrazdnySeznam) {
  // A path that cannot be opened counts as success with no lines, not as an error.
  const TSeznamSouboru s = NactiSeznamSouboru(QStringLiteral("/neexistuje/kt.ini"));
  EXPECT_TRUE(s.Uspech);
  EXPECT_TRUE(s.Radky.isEmpty());
}

}  // namespace
