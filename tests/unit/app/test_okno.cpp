/*
 * Checks how a stored window rectangle is placed against a list of screens and how four stored
 * integers become that rectangle. OknoNaObrazovce keeps a rectangle that overlaps a screen enough.
 * Otherwise it centres the rectangle on the first screen or clips it to that screen. ObdelnikOkna
 * turns non-positive sizes into an empty rectangle and clamps extreme values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "app/OknoNaObrazovce.h"

using namespace kvizel;

// An unplugged second monitor or absurd stored sizes used to put the window out of sight or
// make it 32767 x 32767.
TEST(OknoNaObrazovce, NeviditelneNeboObrovskeOknoSeVystredi) {
  const QRect hlavni(0, 0, 1280, 1000);
  const QRect druha(1280, 0, 1920, 1050);
  struct P {
    const char* co;
    QRect ulozene;
    QList<QRect> obrazovky;
    QRect cekane;
  };
  // With 100 pixels of overlap each way the rectangle stays. With only 99 it is centred on the
  // main screen: (1280 - 800) / 2 = 240, (1000 - 600) / 2 = 200. The moved main screen gives 100 +
  // 200 = 300 and 100 + 150 = 250.
  const P pripady[] = {
      {"na hlavni", QRect(100, 50, 800, 600), {hlavni}, QRect(100, 50, 800, 600)},
      {"na druhe", QRect(2000, 100, 800, 600), {hlavni, druha}, QRect(2000, 100, 800, 600)},
      {"pres obe", QRect(1000, 100, 800, 600), {hlavni, druha}, QRect(1000, 100, 800, 600)},
      {"pres okraj o 100", QRect(1180, 900, 800, 600), {hlavni}, QRect(1180, 900, 800, 600)},
      {"pres okraj o 99", QRect(1181, 100, 800, 600), {hlavni}, QRect(240, 200, 800, 600)},
      {"odpojena druha", QRect(3000, 100, 800, 600), {hlavni}, QRect(240, 200, 800, 600)},
      {"nad obrazovkou", QRect(100, -700, 800, 600), {hlavni}, QRect(240, 200, 800, 600)},
      {"obri", QRect(0, 0, 100000, 100000), {hlavni}, hlavni},
      {"sirsi nez obrazovka", QRect(0, 0, 1500, 600), {hlavni, druha}, QRect(0, 200, 1280, 600)},
      {"nic ulozeno", QRect(), {hlavni}, QRect()},
      {"zadna obrazovka", QRect(3000, 0, 800, 600), {}, QRect(3000, 0, 800, 600)},
      {"hlavni posunuta",
       QRect(-5000, 0, 400, 300),
       {QRect(100, 100, 800, 600)},
       QRect(300, 250, 400, 300)},
  };
  for (const P& p : pripady) {
    const QRect r = OknoNaObrazovce(p.ulozene, p.obrazovky);
    EXPECT_EQ(r, p.cekane) << p.co;
    // An empty rectangle or empty screen list passes through unchanged. So only a replaced
    // rectangle must fit inside the first screen.
    if (!p.obrazovky.isEmpty() && !p.ulozene.isEmpty() && r != p.ulozene) {
      EXPECT_TRUE(p.obrazovky.front().contains(r)) << p.co;
    }
  }
}

TEST(OknoNaObrazovce, UlozeneHodnotyBezPreteceni) {
  EXPECT_EQ(ObdelnikOkna(-1, -1, -1, -1), QRect());
  EXPECT_EQ(ObdelnikOkna(10, 20, 0, 300), QRect());
  EXPECT_EQ(ObdelnikOkna(10, 20, 640, 480), QRect(10, 20, 640, 480));
  // Extremes clamp to ±1,000,000, so no edge sum overflows.
  const QRect r = ObdelnikOkna(INT_MAX, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(r, QRect(1'000'000, -1'000'000, 1'000'000, 1'000'000));
  EXPECT_EQ(OknoNaObrazovce(r, {QRect(0, 0, 1280, 1000)}), QRect(0, 0, 1280, 1000));
}
