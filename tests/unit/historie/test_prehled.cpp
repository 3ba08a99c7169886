/*
 * Tests the readiness summary taken from the test history and the per-group study state.
 * SpoctiPripravenost takes the last tests, counts the passes and averages the percentages;
 * VetaPripravenosti and TextPrumeru turn that into Czech text, and StavSkupin joins the course
 * groups with history totals to give shares.
 */
#include <gtest/gtest.h>

#include "study/Prehled.h"

using namespace kvizel;

namespace {

// Builds history entries with only the percentage and the pass flag set, where a test counts as
// passed at 80 or more.
std::vector<THistorickyTest> Testy(std::initializer_list<int> procenta) {
  std::vector<THistorickyTest> v;
  for (int p : procenta) {
    THistorickyTest t;
    t.Vysledek.Procento = float(p);
    t.Vysledek.Prospel = p >= 80;
    v.push_back(t);
  }
  return v;
}

TEST(Pripravenost, PosledniPetTestuAVeta) {
  struct TPripad {
    std::vector<THistorickyTest> testy;
    int testu, slozeno;
    double prumer;
    const char* veta;
  };
  // Only the last five of seven tests count: 90, 80, 85, 40 and 100 give four passes and an
  // average of 395 / 5 = 79, whereas the first five would average 55.
  const TPripad pripady[] = {
      {{}, 0, 0, 0, "Zatím jste nevyplnili žádný test."},
      {Testy({90}), 1, 1, 90, "Poslední test jste složili."},
      {Testy({50}), 1, 0, 50, "Poslední test jste nesložili."},
      {Testy({10, 10, 90, 80, 85, 40, 100}), 5, 4, 79, "Poslední 4 z 5 testů jste složili."},
      {Testy({10, 20, 30}), 3, 0, 20, "Žádný z posledních 3 testů jste nesložili."},
  };
  for (const TPripad& p : pripady) {
    const TPripravenost r = SpoctiPripravenost(p.testy);
    EXPECT_EQ(r.Testu, p.testu);
    EXPECT_EQ(r.Slozeno, p.slozeno);
    EXPECT_DOUBLE_EQ(r.Prumer, p.prumer);
    EXPECT_EQ(VetaPripravenosti(r), QString::fromUtf8(p.veta));
  }
  // 80 and 81 average to 80.5, printed with the Czech decimal comma; with no tests the text is
  // empty.
  EXPECT_EQ(TextPrumeru(SpoctiPripravenost(Testy({80, 81})), QLocale(QLocale::Czech)),
            QString::fromUtf8("Průměrná úspěšnost: 80,5 %"));
  EXPECT_TRUE(TextPrumeru(SpoctiPripravenost({}), QLocale(QLocale::Czech)).isEmpty());
}

TEST(StavSkupin, SkupinyKurzuSeSouctyZHistorie) {
  TSkupinyOtazek skupiny(3);
  for (int i = 0; i < 3; ++i) {
    skupiny[size_t(i)].ID = i;
    skupiny[size_t(i)].PocetOtazek = i == 2 ? 0 : 10;
    skupiny[size_t(i)].PocetChyb = i;
  }
  // Group 7 is no longer in the course; group 1 has answered more than its size.
  const std::vector<TVyukaSkupiny> vyuka = {{7, 5, 5, {}}, {1, 25, 8, {}}, {0, 4, 3, {}}};
  // Group 7 has no course group and is dropped. Group 0 answered 4 of 10 with 3 correct, giving
  // 0.4 and 0.3; group 1's 25 answers are capped at share 1.0, and Chybnych comes from the course
  // group's PocetChyb.
  const std::vector<TStavSkupiny> s = StavSkupin(skupiny, vyuka);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_DOUBLE_EQ(s[0].PodilZodpovezenych, 0.4);
  EXPECT_DOUBLE_EQ(s[0].PodilSpravnych, 0.3);
  EXPECT_DOUBLE_EQ(s[1].PodilZodpovezenych, 1.0);
  EXPECT_DOUBLE_EQ(s[1].PodilSpravnych, 0.8);
  EXPECT_EQ(s[1].Chybnych, 1);
  EXPECT_EQ(s[2].Zodpovezeno, 0);  // an empty group divides by nothing
  EXPECT_DOUBLE_EQ(s[2].PodilZodpovezenych, 0.0);
}

}  // namespace
