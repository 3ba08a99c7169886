/*
 * Tests the scoring and display helpers in Hodnoceni. These cover success percentages cut (not
 * rounded) and written in the given locale, pass or fail against a required percentage, countdown
 * and duration texts, answer box colours, and counting and marking answered questions.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "study/Hodnoceni.h"

using namespace kvizel;

namespace {

// The Czech locale writes a comma as the decimal separator.
const QLocale cesky(QLocale::Czech);

// Builds questions from (Vybrano, SpravnaOdpoved) pairs, where Vybrano −1 is an unanswered
// question. chybnaPredem sets ChybnaOdpoved on every question beforehand.
TNacteneOtazky Otazky(std::initializer_list<std::pair<int, int>> vybranoSpravna,
                      bool chybnaPredem = false) {
  TNacteneOtazky otazky;
  for (const auto& [vybrano, spravna] : vybranoSpravna) {
    TOtazka q;
    q.Vybrano = vybrano;
    q.SpravnaOdpoved = spravna;
    q.ChybnaOdpoved = chybnaPredem;
    otazky.push_back(q);
  }
  return otazky;
}

}  // namespace

// 2/3 gives "66,66", because the value is cut, not rounded. Whole values have no decimals ("100",
// "75"), and zero answers give an empty text.
TEST(Hodnoceni, TextUspesnostiVyuky) {
  struct P {
    int spravne, zodpovezeno;
    const char* text;
  };
  for (const P& p : {
           P{1, 1, "100"}, P{2, 3, "66,66"},  // cut, not rounded
           P{1, 12, "8,333"}, P{3, 4, "75"}, P{0, 4, "0"}, P{1, 3, "33,33"}, P{1, 8, "12,5"},
           P{1, 7, "14,28"}, P{1, 400, "0,25"}, P{1, 3000, "0,033"},
           P{0, 0, ""},  // nothing answered yet: no number
       }) {
    EXPECT_EQ(TextUspesnostiVyuky(p.spravne, p.zodpovezeno, cesky), QString::fromUtf8(p.text))
        << p.spravne << "/" << p.zodpovezeno;
  }
  // The C locale uses a point instead.
  EXPECT_EQ(TextUspesnostiVyuky(2, 3, QLocale::c()), QStringLiteral("66.66"));
}

// 24 of 30 is exactly 80 and passes at 80 required, so reaching the required percentage is enough.
// An empty test scores 0, which fails at 80, while 0 of 30 passes when 0 is required.
TEST(Hodnoceni, ProcentoTextAVysledekTestu) {
  struct P {
    int spravne, celkem, pozadovano;
    const char* text;
    bool prospel;
  };
  for (const P& p : {
           P{24, 30, 80, "80", true}, P{23, 30, 80, "76,66", false}, P{30, 30, 80, "100", true},
           P{0, 30, 80, "0", false}, P{0, 30, 0, "0", true}, P{1, 3, 30, "33,33", true},
           // 29/50*100 is just below 58 in double precision; single precision makes it 58.
           P{29, 50, 58, "58", true}, P{29, 100, 29, "29", true},
           P{0, 0, 80, "0", false},  // empty test
       }) {
    // The percentage is a float, which decides the 29/50 case at 58.
    const float procento = ProcentoTestu(p.spravne, p.celkem);
    EXPECT_EQ(TextProcentaTestu(procento, cesky), QString::fromUtf8(p.text))
        << p.spravne << "/" << p.celkem;
    EXPECT_EQ(Prospel(procento, p.pozadovano), p.prospel) << p.spravne << "/" << p.celkem;
  }
  EXPECT_EQ(ProcentoTestu(24, 30), 80.0f);
  EXPECT_EQ(ProcentoTestu(3, 0), 0.0f);
  EXPECT_EQ(TextProcentaTestu(ProcentoTestu(2, 3), QLocale::c()), QStringLiteral("66.66"));
}

// The countdown text carries two trailing spaces. Minutes do not wrap at 60 (6000 s is "100:00"),
// and negative seconds show as "00:00".
TEST(Hodnoceni, TextyCasu) {
  struct P {
    int sekundy;
    const char* odpocet;
    const char* doba;
  };
  for (const P& p : {
           P{1799, "29:59  ", "29:59"},
           P{1800, "30:00  ", "30:00"},
           P{725, "12:05  ", "12:05"},
           P{59, "00:59  ", "00:59"},
           P{0, "00:00  ", "00:00"},
           P{6000, "100:00  ", "100:00"},
           P{-1, "00:00  ", "00:00"},
       }) {
    EXPECT_EQ(TextOdpoctu(p.sekundy), QString::fromUtf8(p.odpocet)) << p.sekundy;
    EXPECT_EQ(TextDoby(p.sekundy), QString::fromUtf8(p.doba)) << p.sekundy;
  }
  // TextDobyVypracovani takes whole minutes, so 5 becomes "05:00".
  EXPECT_EQ(TextDobyVypracovani(30), QStringLiteral("30:00"));
  EXPECT_EQ(TextDobyVypracovani(5), QStringLiteral("05:00"));
}

TEST(Hodnoceni, BarvyOdpovedi) {
  using B = std::array<TBarva, 3>;
  const TBarva N = BarvaNeutralni, S = BarvaSpravna, C = BarvaChybna, V = BarvaVybrana;

  // The arguments are the chosen answer and then the correct one, and the array holds one colour
  // per answer box. A right choice colours only the correct box; a wrong one adds red on the
  // chosen box.
  EXPECT_EQ(BarvyVyuky(1, 1), (B{N, S, N}));  // right: one green box
  EXPECT_EQ(BarvyVyuky(0, 2), (B{C, N, S}));  // wrong: red and green
  EXPECT_EQ(BarvyVyuky(2, 0), (B{S, N, C}));

  EXPECT_EQ(BarvyVyhodnoceni(1, 1), (B{N, S, N}));
  EXPECT_EQ(BarvyVyhodnoceni(2, 1), (B{N, S, C}));
  EXPECT_EQ(BarvyVyhodnoceni(-1, 0), (B{S, N, N}));  // unanswered: only the correct one

  // During a test only the chosen box is marked, and −1 marks none.
  EXPECT_EQ(BarvyBehemTestu(0), (B{V, N, N}));
  EXPECT_EQ(BarvyBehemTestu(2), (B{N, N, V}));
  EXPECT_EQ(BarvyBehemTestu(-1), (B{N, N, N}));
}

// SpoctiOdpovedi counts without touching the questions. PrepocitejOdpovedi returns the same counts
// and sets ChybnaOdpoved on wrongly answered questions only.
TEST(Hodnoceni, PrepocetVyuky) {
  // Right, wrong, right, and one not yet answered.
  TNacteneOtazky otazky = Otazky({{0, 0}, {1, 2}, {2, 2}, {-1, 1}});
  const TPocty pocitano = SpoctiOdpovedi(otazky);  // counts without marking
  EXPECT_FALSE(otazky[1].ChybnaOdpoved);
  const TPocty pocty = PrepocitejOdpovedi(otazky);
  EXPECT_EQ(std::tie(pocitano.Spravne, pocitano.Spatne, pocitano.Zodpovezeno),
            std::tie(pocty.Spravne, pocty.Spatne, pocty.Zodpovezeno));
  EXPECT_EQ(pocty.Spravne, 2);
  EXPECT_EQ(pocty.Spatne, 1);
  EXPECT_EQ(pocty.Zodpovezeno, 3);
  EXPECT_EQ(TextUspesnostiVyuky(pocty.Spravne, pocty.Zodpovezeno, cesky), QStringLiteral("66,66"));
  EXPECT_FALSE(otazky[0].ChybnaOdpoved);
  EXPECT_TRUE(otazky[1].ChybnaOdpoved);
  EXPECT_FALSE(otazky[3].ChybnaOdpoved);
}

// Unanswered questions keep their earlier ChybnaOdpoved, while answered ones are set by the
// answer: a right answer clears the mark.
TEST(Hodnoceni, PrepocetJenChybnychNechavaNezodpovezeneChybne) {
  // Only the wrongly answered questions were read; two of five answered right.
  TNacteneOtazky otazky = Otazky({{1, 1}, {-1, 0}, {0, 0}, {-1, 2}, {-1, 1}}, true);
  const TPocty pocty = PrepocitejOdpovedi(otazky);
  EXPECT_EQ(pocty.Spravne, 2);
  EXPECT_EQ(pocty.Spatne, 0);
  EXPECT_EQ(pocty.Zodpovezeno, 2);
  std::vector<bool> chybne;
  for (const TOtazka& q : otazky) chybne.push_back(q.ChybnaOdpoved);
  EXPECT_EQ(chybne, (std::vector<bool>{false, true, false, true, true}));
}

TEST(Hodnoceni, VyhodnoceniTestu) {
  const TNacteneOtazky otazky = Otazky({{0, 0}, {1, 2}, {-1, 1}, {2, 2}});
  EXPECT_EQ(SpoctiSpravneOdpovedi(otazky), 2);
  EXPECT_FALSE(VsechnyZodpovezeny(otazky));
  EXPECT_TRUE(VsechnyZodpovezeny(Otazky({{0, 1}, {2, 2}})));
  // An empty question list counts as all answered and has no correct answers.
  EXPECT_TRUE(VsechnyZodpovezeny({}));
  EXPECT_EQ(SpoctiSpravneOdpovedi({}), 0);
}
