/*
 * Tests the question search index: folding text to lowercase without diacritics, ranking number
 * and word queries, the result limit against the total count, and loading the index from a
 * course's otazky.xml. The fixture builds a four-item index with Postav, and its helper maps each
 * result index back to that item's question number, so every expectation is a list of numbers in
 * result order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "study/Hledani.h"

using namespace kvizel;

namespace {

// The expected text shows that folding also turns the tab into a plain space, while the en dash is
// kept as it is.
TEST(SlozText, BezDiakritikyAMalymiPismeny) {
  EXPECT_EQ(SlozText(QString::fromUtf8("Příčná BRZDA – ŽLUŤOUČKÝ kůň\tĎÁBEL")),
            QString::fromUtf8("pricna brzda – zlutoucky kun dabel"));
}

class Hledani : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each item gives group, question, number text and description, with its last field empty; the
    // numbers 12, 120, 212 and 5 overlap on "12" in different ways, and item 5 has "12" only in
    // its description.
    index.Postav({
        {1, 1, QStringLiteral("12"), QString::fromUtf8("Kdy se kontroluje účinnost brzd?"), {}},
        {1, 2, QStringLiteral("120"), QString::fromUtf8("Světlomety a jejich seřízení"), {}},
        {2, 1, QStringLiteral("212"), QString::fromUtf8("Brzdová kapalina DOT 4"), {}},
        {2, 2, QStringLiteral("5"), QString::fromUtf8("Otázka číslo 12 o pneumatikách"), {}},
    });
  }
  std::vector<QString> Cisla(const QString& dotaz, int limit = 200) const {
    std::vector<QString> v;
    // Nalezene holds indices into Polozky(), not the items, so each index is converted to size_t
    // to look up the item's number.
    for (int i : index.Hledej(dotaz, limit).Nalezene) v.push_back(index.Polozky()[size_t(i)].Cislo);
    return v;
  }
  TIndexHledani index;
};

TEST_F(Hledani, CisloASlovaBezDiakritiky) {
  using V = std::vector<const char*>;
  struct TPripad {
    const char* dotaz;
    V cisla;
  };
  // Matching ignores case, diacritics and extra spaces, and every word of the query must match
  // within one item, so "brzd pneu" finds nothing and a blank query finds nothing.
  const TPripad pripady[] = {
      {"12", V{"12", "120", "212", "5"}},  // exact number, then numbers starting so, then text
      {"ucinnost brzd", V{"12"}},
      {"BRZD", V{"12", "212"}},
      {"seřízení", V{"120"}},
      {"  svetlomety   serizeni ", V{"120"}},
      {"brzd pneu", V{}},
      {"   ", V{}},
  };
  for (const TPripad& p : pripady) {
    SCOPED_TRACE(p.dotaz);
    std::vector<QString> ocekavane;
    for (const char* c : p.cisla) ocekavane.push_back(QString::fromLatin1(c));
    EXPECT_EQ(Cisla(QString::fromUtf8(p.dotaz)), ocekavane);
  }
  // With a limit of 2 only two indices come back, but Celkem still counts all four matches.
  const TVysledekHledani v = index.Hledej(QStringLiteral("12"), 2);
  EXPECT_EQ(v.Nalezene.size(), 2u);
  EXPECT_EQ(v.Celkem, 4);
}

TEST(IndexZeSouboru, CteVsechnySkupinyAVynechaOtazkyBezId) {
  QTemporaryDir dir;
  QFile f(dir.path() + QStringLiteral("/otazky.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      QString::fromUtf8(
          "<?xml version=\"1.0\" encoding=\"utf-8\"?><kurz><skupinyOtazek>"
          "<skupina id=\"0\" popis=\"Brzdy\"><otazka id=\"1\" cislo=\"101\" popis=\"Brzdná síla\"/>"
          "<otazka id=\"x\" cislo=\"102\" popis=\"Bez id\"/></skupina>"
          "<skupina id=\"3\" popis=\"Světla\"><otazka id=\"7\" cislo=\"301\" popis=\"Potkávací\"/>"
          "</skupina></skupinyOtazek></kurz>")
          .toUtf8());
  f.close();
  TIndexHledani index;
  // The directory is passed with a trailing slash; the question with the non-numeric id "x" is
  // skipped, so two items remain and the second is group 3, question 7.
  ASSERT_TRUE(NactiIndexHledani(dir.path() + QStringLiteral("/"), index).Uspech);
  ASSERT_EQ(index.Polozky().size(), 2u);
  EXPECT_EQ(index.Polozky()[1].Skupina, 3);
  EXPECT_EQ(index.Polozky()[1].Otazka, 7);
  EXPECT_EQ(index.NazevSkupiny(3), QString::fromUtf8("Světla"));
  EXPECT_EQ(index.Hledej(QStringLiteral("potkavaci")).Nalezene, std::vector<int>{1});

  TIndexHledani prazdny;
  // A directory without otazky.xml gives Uspech false and an error message that names the file.
  const TNacteniIndexu r = NactiIndexHledani(dir.path() + QStringLiteral("/neni/"), prazdny);
  EXPECT_FALSE(r.Uspech);
  EXPECT_TRUE(r.Chyba.contains(QStringLiteral("otazky.xml")));
}

}  // namespace
