/*
 * Tests for the text helpers used on server requests and replies. HodnotaTagu and Blok take the
 * text between the first opening tag and the first closing tag. OdstranOdradkovani drops line
 * feeds. CisloVerze and JeNovejsi compare version strings as numbers, and the header builders
 * return named values in a fixed order.
 */
#include <gtest/gtest.h>

#include "service/Odpovedi.h"
#include "service/Pozadavky.h"

using namespace kvizel;

namespace {

// One HodnotaTagu case: both tags, the searched text, the expected value, and popis, which is
// printed when the case fails.
struct TPripadTagu {
  const char* popis;
  const char* otviraci;
  const char* zaviraci;
  const char* text;
  const char* hodnota;
};

// Only the first occurrence of each tag counts, nesting is not recognised, and matching is
// case-sensitive. With no opening tag the value starts at the opening tag's length minus one:
// "<soubor>" has 8 characters, so it starts at index 7 of "abcdefghij", giving "hij" up to the
// closing tag.
TEST(HodnotaTagu, PripadyZeZadani) {
  const TPripadTagu pripady[] = {
      {"dvojí verze: platí první", "<verze>", "</verze>", "<verze>1</verze><verze>2</verze>", "1"},
      {"zavírací před otevíracím", "<verze>", "</verze>", "</verze>x<verze>1", ""},
      {"jen otevírací", "<verze>", "</verze>", "<verze>1", ""},
      {"jen zavírací: od délky otevíracího − 1", "<soubor>", "</soubor>", "abcdefghij</soubor>",
       "hij"},
      {"vnoření se nepozná", "<a>", "</a>", "<a>x<a>y</a>z</a>", "x<a>y"},
      {"prázdná hodnota", "<a>", "</a>", "<a></a>", ""},
      {"velikost písmen se rozlišuje", "<verze>", "</verze>", "<VERZE>1</VERZE>", ""},
      {"bílé znaky patří k hodnotě", "<a>", "</a>", "<a> 1 \r</a>", " 1 \r"},
      {"zavírací dřív než konec otevíracího", "<abc>", "</a>", "<abc></a>", ""},
  };
  for (const auto& p : pripady) {
    EXPECT_EQ(HodnotaTagu(QString::fromUtf8(p.otviraci), QString::fromUtf8(p.zaviraci),
                          QString::fromUtf8(p.text)),
              QString::fromUtf8(p.hodnota))
        << p.popis;
  }
}

// Unlike HodnotaTagu, Blok tells a missing tag (no value) from an empty one. "</a><a>" has both
// tags, so it yields an empty string.
TEST(HodnotaTagu, BlokJenSObemaTagy) {
  const QString o = QStringLiteral("<a>"), c = QStringLiteral("</a>");
  EXPECT_FALSE(Blok(o, c, QStringLiteral("abc</a>")).has_value());
  EXPECT_FALSE(Blok(o, c, QStringLiteral("<a>abc")).has_value());
  ASSERT_TRUE(Blok(o, c, QStringLiteral("</a><a>")).has_value());
  EXPECT_EQ(*Blok(o, c, QStringLiteral("</a><a>")), QString());
  EXPECT_EQ(*Blok(o, c, QStringLiteral("<a>x</a>")), QStringLiteral("x"));
}

// Only LF is removed and CR is kept: "a\r\nb\n\nc\r" becomes "a\rbc\r".
TEST(OdstranOdradkovani, OdstraniJenLF) {
  EXPECT_EQ(OdstranOdradkovani(QStringLiteral("a\r\nb\n\nc\r")), QStringLiteral("a\rbc\r"));
}

// Versions compare as unsigned integers, so "9" is not newer than "10". A web value that does not
// parse is never newer; that covers empty text, a letter, a sign, a leading space or a number past
// 64 bits. A disk value that does not parse loses to any valid web value.
TEST(Verze, PorovnaniJakoCisla) {
  struct {
    const char* web;
    const char* disk;
    bool novejsi;
  } const pripady[] = {
      {"2612011200", "0001010000", true},
      {"2612011200", "2612011200", false},
      {"2612011159", "2612011200", false},
      {"9", "10", false},
      {"10", "9", true},
      {"", "0001010000", false},
      {"26120112a0", "0001010000", false},
      {"-1", "0001010000", false},
      {" 2612011200", "0001010000", false},
      {"2612011200", "nesmysl", true},
      {"99999999999999999999999", "0", false},
  };
  for (const auto& p : pripady) {
    EXPECT_EQ(JeNovejsi(QString::fromUtf8(p.web), QString::fromUtf8(p.disk)), p.novejsi)
        << p.web << " vs " << p.disk;
  }
  // The largest 64-bit unsigned value is accepted, and one more overflows and yields no value.
  EXPECT_EQ(CisloVerze(QStringLiteral("18446744073709551615")), UINT64_MAX);
  EXPECT_FALSE(CisloVerze(QStringLiteral("18446744073709551616")));
}

// The version check sends eight headers in this order. Values are UTF-8 bytes, and numbers are
// written as decimal text.
TEST(Hlavicky, PoradiPrikazu) {
  TAppVersion verze{55, QStringLiteral("2.24"), QStringLiteral("L")};
  TZarizeni z;
  z.Vyrobce = QStringLiteral("Výrobce");
  z.Oznaceni = QStringLiteral("O");
  z.Model = QStringLiteral("M");
  z.SDK = 6;
  z.IDAndroid = QStringLiteral("abc");
  const THlavicky h = HlavickyKontrolyVerze(verze, z);
  std::vector<QByteArray> jmena;
  // Each header is a (name, value) pair; only the names are collected here.
  for (const auto& [j, hodnota] : h) jmena.push_back(j);
  EXPECT_EQ(jmena, (std::vector<QByteArray>{"appName", "appVer", "vyrobce", "oznaceni", "model",
                                            "sdk", "id", "platform"}));
  EXPECT_EQ(h[1].second, QByteArray("55"));
  EXPECT_EQ(h[2].second, QStringLiteral("Výrobce").toUtf8());
  EXPECT_EQ(h[5].second, QByteArray("6"));
  // The catalogue request carries the app version alone.
  EXPECT_EQ(HlavickyKatalogu(55), (THlavicky{{"appVer", "55"}}));
}

}  // namespace
