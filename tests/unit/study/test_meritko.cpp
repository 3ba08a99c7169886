#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "study/Meritko.h"

using namespace kvizel;

TEST(Meritko, PocatecniPrizpusobeniPohledu) {
  struct P {
    float sirka, vyska, pohledSirka, pohledVyska, meritko;
  };
  for (const P& p : {
           P{1600, 1200, 463, 470, 463.0f / 1600},  // width decides, shrinks
           P{200, 100, 463, 470, 463.0f / 200},     // small picture is enlarged
           P{300, 900, 463, 470, 470.0f / 900},     // height decides
           P{463, 470, 463, 470, 1},
           P{1600, 1200, 0, 470, 1},  // view without size
           P{1600, 1200, 463, 0, 1},
       }) {
    EXPECT_NEAR(PocatecniMeritko(p.sirka, p.vyska, p.pohledSirka, p.pohledVyska), p.meritko, 1e-6)
        << p.sirka << "x" << p.vyska << " in " << p.pohledSirka << "x" << p.pohledVyska;
  }
  EXPECT_NEAR(PocatecniMeritko(1600, 1200, 463, 470), 0.289f, 0.0005f);
  EXPECT_NEAR(PocatecniMeritko(200, 100, 463, 470), 2.315f, 0.0005f);
}

TEST(Meritko, Omezeni) {
  struct P {
    float vstup, vystup;
  };
  for (const P& p :
       {P{1, 1}, P{20, 20}, P{20.5f, 20}, P{1e9f, 20}, P{0.01f, 0.01f}, P{0.009f, 0.01f},
        P{0, 0.01f}, P{-3, 0.01f}, P{std::numeric_limits<float>::infinity(), 20},
        P{std::numeric_limits<float>::quiet_NaN(), 0.01f}}) {
    EXPECT_FLOAT_EQ(OmezMeritko(p.vstup), p.vystup) << p.vstup;
  }
}

TEST(Meritko, KolecekMeniOSestinuADorazi) {
  const float d = std::hypot(463.0f, 520.0f);  // the window at its designed size
  EXPECT_NEAR(MeritkoPoKolecku(1, 120, d), 1 + 120 / d, 1e-6);
  EXPECT_NEAR(MeritkoPoKolecku(1, 120, d), 1 + 1.0 / 6, 0.01);
  EXPECT_NEAR(MeritkoPoKolecku(0.5f, -120, d), 0.5f - 60 / d, 1e-6);
  EXPECT_FLOAT_EQ(MeritkoPoKolecku(2, 120, 0), 2);  // no window, no change

  float nahoru = 1, dolu = 1;
  for (int i = 0; i < 200; ++i) {
    nahoru = MeritkoPoKolecku(nahoru, 120, d);
    dolu = MeritkoPoKolecku(dolu, -120, d);
  }
  EXPECT_FLOAT_EQ(nahoru, 20);
  EXPECT_FLOAT_EQ(dolu, 0.01f);
  // A huge delta on a tiny window cannot leave the range either way.
  EXPECT_FLOAT_EQ(MeritkoPoKolecku(1, -1200, 10), 0.01f);
}

TEST(Meritko, PosunDrziBodPodKotvou) {
  const QPointF posun(100, 50), kotva(200, 150);
  const float faktor = 2;
  const QPointF novy = PosunPoZmene(posun, kotva, faktor);
  EXPECT_EQ(novy, QPointF(400, 250));
  // The picture point under the anchor, before and after, in picture units.
  const QPointF bodPred = posun + kotva;
  const QPointF bodPo = (novy + kotva) / faktor;
  EXPECT_EQ(bodPred, bodPo);
  EXPECT_EQ(PosunPoZmene(posun, kotva, 1), posun);
}
