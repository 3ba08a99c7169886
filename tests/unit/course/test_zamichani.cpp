/*
 * Checks that ZamichejOdpovedi, given the answers in file order with the correct one first, always
 * reports the slot where "A0" landed. Over 60 000 draws from a fixed seed, each of the six orders
 * must turn up about equally often.
 */
#include <gtest/gtest.h>

#include <map>

#include "course/ZamichejOdpovedi.h"

using namespace kvizel;

TEST(ZamichejOdpovedi, VsechSestPoradiStejneCastoASpravnaNaSvemMiste) {
  const std::array<TPopis, 3> vSouboru{QStringLiteral("A0"), QStringLiteral("A1"),
                                       QStringLiteral("A2")};
  std::mt19937 nahoda(20240315);
  constexpr int behu = 60000;
  std::map<QString, int> poradi;
  for (int i = 0; i < behu; ++i) {
    const TZamichaneOdpovedi z = ZamichejOdpovedi(vSouboru, nahoda);
    ASSERT_GE(z.SpravnaOdpoved, 0);
    ASSERT_LE(z.SpravnaOdpoved, 2);
    ASSERT_EQ(z.Popis[static_cast<size_t>(z.SpravnaOdpoved)].Text(), QStringLiteral("A0"));
    ++poradi[z.Popis[0].Text() + z.Popis[1].Text() + z.Popis[2].Text()];
  }
  // All six orders of three answers must appear; a shuffle that kept any slot fixed would leave
  // fewer keys. The tolerance of 600 is about six and a half standard deviations.
  ASSERT_EQ(poradi.size(), 6u);
  for (const auto& [klic, pocet] : poradi) {
    // 1/6 of 60 000 is 10 000 with a standard deviation of about 91.
    EXPECT_NEAR(pocet, behu / 6, behu / 100) << klic.toStdString();
  }
}
