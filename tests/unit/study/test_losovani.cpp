#include <gtest/gtest.h>

#include <map>
#include <set>

#include "study/Losovani.h"

using namespace kvizel;

namespace {

TSkupinaOtazek Skupina(int pocet, int kvota) {
  TSkupinaOtazek s;
  s.PocetOtazek = pocet;
  s.OtazekTestu = kvota;
  return s;
}

// Checks what every drawn test must satisfy and returns the questions drawn per group.
std::map<int, std::vector<int>> OverTest(const TSkupinyOtazek& skupiny,
                                         const std::vector<TVybranaOtazka>& test) {
  std::map<int, std::vector<int>> poSkupinach;
  std::set<std::pair<int, int>> videne;
  int predchozi = 0;
  for (const TVybranaOtazka& v : test) {
    EXPECT_GE(v.Skupina, predchozi) << "groups must not interleave";
    predchozi = v.Skupina;
    EXPECT_GE(v.Otazka, 0);
    EXPECT_LT(v.Otazka, skupiny[std::size_t(v.Skupina)].PocetOtazek);
    EXPECT_TRUE(videne.insert({v.Skupina, v.Otazka}).second)
        << "repeated " << v.Skupina << "/" << v.Otazka;
    poSkupinach[v.Skupina].push_back(v.Otazka);
  }
  return poSkupinach;
}

}  // namespace

TEST(Losovani, KvotyVelikostiAPoradiSkupin) {
  const TSkupinyOtazek skupiny{
      Skupina(10, 0),  // no quota
      Skupina(5, 5),   // quota = size: all of them
      Skupina(3, 7),   // quota above size: capped
      Skupina(0, 3),   // empty group
      Skupina(40, 4),  // ordinary
      Skupina(4, -1),  // negative quota
      Skupina(1, 1),   // single question
  };
  for (unsigned semeno = 1; semeno <= 50; ++semeno) {
    std::mt19937 nahoda(semeno);
    const auto test = LosujTest(skupiny, nahoda);
    auto poSkupinach = OverTest(skupiny, test);
    EXPECT_EQ(test.size(), 5u + 3u + 4u + 1u);
    EXPECT_EQ(poSkupinach.count(0), 0u);
    EXPECT_EQ(poSkupinach.count(3), 0u);
    EXPECT_EQ(poSkupinach.count(5), 0u);
    EXPECT_EQ(std::set<int>(poSkupinach[1].begin(), poSkupinach[1].end()),
              (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(poSkupinach[2].size(), 3u);
    EXPECT_EQ(poSkupinach[4].size(), 4u);
    EXPECT_EQ(poSkupinach[6], std::vector<int>{0});
  }
}

TEST(Losovani, StejneSemenoStejnyTestJineSemenoJiny) {
  // 30 of 300 questions, like a real course.
  TSkupinyOtazek skupiny;
  for (int i = 0; i < 6; ++i) skupiny.push_back(Skupina(50, 5));

  std::mt19937 a(2024), b(2024), c(2025);
  const auto prvni = LosujTest(skupiny, a);
  const auto stejny = LosujTest(skupiny, b);
  const auto jiny = LosujTest(skupiny, c);
  OverTest(skupiny, prvni);
  ASSERT_EQ(prvni.size(), 30u);
  ASSERT_EQ(jiny.size(), 30u);
  auto dvojice = [](const std::vector<TVybranaOtazka>& t) {
    std::vector<std::pair<int, int>> v;
    for (const auto& q : t) v.push_back({q.Skupina, q.Otazka});
    return v;
  };
  EXPECT_EQ(dvojice(prvni), dvojice(stejny));
  EXPECT_NE(dvojice(prvni), dvojice(jiny));

  // The generator is not reseeded between draws: a second test from it differs as well.
  EXPECT_NE(dvojice(LosujTest(skupiny, a)), dvojice(prvni));
}

TEST(Losovani, PlnaKvotaJeNahodnePermutace) {
  // Quota = size gives every order; each question should open the group now and then.
  const TSkupinyOtazek skupiny{Skupina(4, 4)};
  std::mt19937 nahoda(7);
  std::map<int, int> prvni;
  for (int i = 0; i < 400; ++i) ++prvni[LosujTest(skupiny, nahoda).front().Otazka];
  ASSERT_EQ(prvni.size(), 4u);
  for (const auto& [otazka, kolikrat] : prvni) EXPECT_GT(kolikrat, 50) << otazka;
}

TEST(Losovani, BezSemeneVraciPlatnyTest) {
  const TSkupinyOtazek skupiny{Skupina(20, 10), Skupina(8, 2)};
  const auto test = LosujTest(skupiny);
  OverTest(skupiny, test);
  EXPECT_EQ(test.size(), 12u);
  EXPECT_TRUE(LosujTest({}).empty());
}
