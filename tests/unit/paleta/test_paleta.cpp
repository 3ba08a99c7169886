#include <gtest/gtest.h>

#include "platform/Paleta.h"

namespace kvizel {

TEST(Kontrast, ZnameHodnoty) {
  struct {
    TArgb A, B;
    double Ocekavano;
  } const pripady[] = {
      {0xFF000000, 0xFFFFFFFF, 21.0},
      {0xFFFFFFFF, 0xFF000000, 21.0},  // order does not matter
      {0xFF4682B4, 0xFF4682B4, 1.0},
      {0xFF767676, 0xFFFFFFFF, 4.54},  // the grey that just passes AA
      {0xFFDC143C, 0xFFFFFFFF, 4.99},
      {0x00000000, 0xFFFFFFFF, 21.0},  // alpha plays no part
  };
  for (const auto& p : pripady) EXPECT_NEAR(Kontrast(p.A, p.B), p.Ocekavano, 0.01);
}

// Every text on its fill stays readable in the dark look; the answers in both looks.
TEST(Paleta, KazdyParCitelnyVeTmavemVzhledu) {
  for (const TParBarev& p : ParyBarev()) {
    SCOPED_TRACE(p.Kde);
    const TArgb text = TmavyText(p.Text), vypln = TmavaVypln(p.Vypln);
    EXPECT_GE(Kontrast(text, vypln), 4.5);
    // a dark look: every fill is dark
    EXPECT_LT(Kontrast(vypln, 0xFF000000), 4.0);
    if (p.Odpoved) {
      EXPECT_GE(Kontrast(p.Text, p.Vypln), 4.5);
    }
  }
}

TEST(Paleta, SpravnaZelenaChybnaCervena) {
  const TArgb spravna = TmavaVypln(0xFF98FB98), chybna = TmavaVypln(0xFFDC143C);
  // green stays green, red stays red
  EXPECT_GT((spravna >> 8) & 0xFF, (spravna >> 16) & 0xFF);
  EXPECT_GT((chybna >> 16) & 0xFF, (chybna >> 8) & 0xFF);
  EXPECT_EQ(TmavaVypln(0xFF123456), 0xFF123456u);  // unknown colours are kept
  EXPECT_EQ(TmavyText(0xFF123456), 0xFF123456u);
}

}  // namespace kvizel
