/*
 * Drives the main window through learning sessions with the OknoTest fixture, which starts a
 * course from group sizes, starts learning on a group and answers questions. Each test checks what
 * the user sees (counters, the success label, answer colours) alongside the loaded question state
 * and the stored file of wrong answers. This verifies each UI step and its effect on stored data
 * in the same run. The tests cover counting, repeating only wrong answers, an empty group,
 * keyboard-only use, a gesture on a picture and Space on focused buttons.
 */
#include <QFile>

#include "Okno.h"

namespace kvizel::test {

using Vyuka = OknoTest;

TEST_F(Vyuka, PocitadlaAUspesnost) {
  TfrmMain& o = SpustKurz({{12, 5}});
  ZahajVyuku(0);
  // Before any answer the label carries only its prefix, with no percentage.
  EXPECT_EQ(o.Kurz().tbiOtazky->lblUspesnost->text(), QString::fromUtf8("Úspěšnost: "));
  auto uspesnost = [&] { return o.Kurz().tbiOtazky->lblUspesnost->text(); };

  Odpovez(0, true);
  EXPECT_EQ(uspesnost(), QString::fromUtf8("Úspěšnost: 100 %"));
  const TOtazka& q0 = o.Stav().NacteneOtazky[0];
  EXPECT_EQ(q0.Odpoved[size_t(q0.SpravnaOdpoved)].Barva, BarvaSpravna);
  Odpovez(1, false);
  Odpovez(2, true);
  EXPECT_EQ(o.Kurz().tbiOtazky->lblOdpovedSpravne->text(), QStringLiteral("2"));
  EXPECT_EQ(o.Kurz().tbiOtazky->lblOdpovedSpatne->text(), QStringLiteral("1"));
  // Two right of three gives 66.666…, shown with a decimal comma and cut to two decimals as 66,66
  // rather than rounded to 66,67.
  EXPECT_EQ(uspesnost(), QString::fromUtf8("Úspěšnost: 66,66 %"));
  const TOtazka& q1 = o.Stav().NacteneOtazky[1];
  EXPECT_EQ(q1.Odpoved[size_t(q1.SpravnaOdpoved)].Barva, BarvaSpravna);
  // The test relies on a wrong answer marking the answer after the right one, (SpravnaOdpoved + 1)
  // % 3, as wrong, while the third answer stays neutral.
  EXPECT_EQ(q1.Odpoved[size_t((q1.SpravnaOdpoved + 1) % 3)].Barva, BarvaChybna);
  EXPECT_EQ(q1.Odpoved[size_t((q1.SpravnaOdpoved + 2) % 3)].Barva, BarvaNeutralni);
  o.Kurz().tbiOtazky->Pager->Jdi(1);  // back on the page, its colours are shown again
  // Checks the drawn panel fill and not only the stored Barva, so colours must be applied again
  // when the page is shown again.
  EXPECT_EQ(static_cast<TZaoblenyPanel*>(q1.Odpoved[size_t((q1.SpravnaOdpoved + 1) % 3)].Ramecek)
                ->Vypln(),
            BarvaChybna);
  Snimek(QStringLiteral("vyuka_odpoved"));

  // A second click on an answered question changes nothing.
  Odpovez(1, true);
  EXPECT_EQ(o.Kurz().tbiOtazky->lblOdpovedSpravne->text(), QStringLiteral("2"));
  EXPECT_EQ(q1.Odpoved[size_t((q1.SpravnaOdpoved + 1) % 3)].Barva, BarvaChybna);

  Odpovez(3, true);  // 3 of 4
  EXPECT_EQ(uspesnost(), QString::fromUtf8("Úspěšnost: 75 %"));
  // Eight more wrong answers leave 3 right of 12, which is 25 %.
  for (int k = 4; k < 12; ++k) Odpovez(k, false);  // 3 of 12 right... then check 1 of 12 elsewhere
  EXPECT_EQ(uspesnost(), QString::fromUtf8("Úspěšnost: 25 %"));
}

TEST_F(Vyuka, JednaZDvanactiMaCtyriMista) {
  TfrmMain& o = SpustKurz({{12, 5}});
  ZahajVyuku(0);
  Odpovez(0, true);
  for (int k = 1; k < 12; ++k) Odpovez(k, false);
  // One of twelve is 8.333…, shown with four significant digits as 8,333.
  EXPECT_EQ(o.Kurz().tbiOtazky->lblUspesnost->text(), QString::fromUtf8("Úspěšnost: 8,333 %"));
}

TEST_F(Vyuka, OpakovaniSeNabiziJenKdyzJeZapnuteAChyby) {
  ZapisSoubor(
      QStringLiteral("kt/otazky_err.xml"),
      "<chybneOdpovedi><skupina id=\"0\" pocet=\"2\"><otazka cislo=\"1\"/><otazka cislo=\"2\"/>"
      "</skupina><skupina id=\"1\" pocet=\"0\"/></chybneOdpovedi>");
  {
    TfrmMain& o = SpustKurz({{5, 1}, {5, 1}}, false);  // store off: never asked
    ZahajVyuku(0);
    // Group 0 has two stored wrong answers, yet with the store off the range choice stays hidden
    // and all five questions load.
    EXPECT_FALSE(o.Vyuka().rctRozsahVyuky->isVisible());
    EXPECT_EQ(o.Stav().NacteneOtazky.size(), 5u);
    o.ZpetnyKrok();
    CekejNaKlid();
    // The window is destroyed before the course is started again with the store switched on.
    okno.reset();
  }
  TfrmMain& o = SpustKurz({{5, 1}, {5, 1}}, true);
  ZahajVyuku(1);  // store on, no wrong answers: all questions without asking
  EXPECT_FALSE(o.Vyuka().rctRozsahVyuky->isVisible());
  EXPECT_EQ(o.Stav().NacteneOtazky.size(), 5u);
  // Every answer right over all questions: the entry stays, empty, with pocet 0.
  for (int k = 0; k < 5; ++k) Odpovez(k, true);
  // Going back ends the session, which writes the wrong answers file read below.
  o.ZpetnyKrok();
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_TRUE(
      CtiSoubor(QStringLiteral("kt/otazky_err.xml")).contains("<skupina id=\"1\" pocet=\"0\" />"));

  // Only the wrong ones, two of five answered right: those two are no longer wrong.
  ZapisSoubor(
      QStringLiteral("kt/otazky_err.xml"),
      "<chybneOdpovedi><skupina id=\"0\" pocet=\"5\"><otazka cislo=\"1\"/><otazka cislo=\"2\"/>"
      "<otazka cislo=\"3\"/><otazka cislo=\"4\"/><otazka cislo=\"5\"/></skupina></chybneOdpovedi>");
  // The file was rewritten after the course was loaded, so the in-memory count is set to five to
  // match it before group 0 is chosen again.
  o.Stav().SkupinyOtazek[0].PocetChyb = 5;
  o.Kurz().VyberSkupiny(0);
  o.Vyuka().btnZahajeniVyukyClick();
  ASSERT_TRUE(o.Vyuka().rctRozsahVyuky->isVisible());
  // Key 1 answers the range panel; after it the test expects exactly the five wrong questions to
  // be loaded.
  Klavesa(Qt::Key_1);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(o.Stav().NacteneOtazky.size(), 5u);
  Odpovez(0, true);
  Odpovez(3, true);
  const TNacteneOtazky& n = o.Stav().NacteneOtazky;
  // Questions 0 and 3 were answered right and lose their ChybnaOdpoved mark; the three unanswered
  // ones keep it.
  EXPECT_FALSE(n[0].ChybnaOdpoved);
  EXPECT_TRUE(n[1].ChybnaOdpoved);
  EXPECT_TRUE(n[2].ChybnaOdpoved);
  EXPECT_FALSE(n[3].ChybnaOdpoved);
  EXPECT_TRUE(n[4].ChybnaOdpoved);
}

TEST_F(Vyuka, PrazdnaSkupinaVediRovnouZpet) {
  TfrmMain& o = SpustKurz({{0, 0}, {2, 1}});
  ZahajVyuku(0);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  // An empty group still opens the question page, numbered as question 1 of 0.
  EXPECT_EQ(o.Kurz().tbiOtazky->lblPoradiOtazky->text(), QString::fromUtf8("Otázka 1 / 0"));
  o.ZpetnyKrok();
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
}

TEST_F(Vyuka, CelaVyukaKlavesnici) {
  TfrmMain& o = SpustKurz({{3, 1}, {4, 1}}, true);
  o.PrejdiNa(o.tbiMain);
  Klavesa(Qt::Key_V);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  Klavesa(Qt::Key_Down);  // the first Down selects the first group
  EXPECT_EQ(o.Kurz().VybranaSkupinaOtazek, 0);
  Klavesa(Qt::Key_Down);
  EXPECT_EQ(o.Kurz().VybranaSkupinaOtazek, 1);
  Klavesa(Qt::Key_I);
  EXPECT_TRUE(o.Kurz().rctInfoSkupina->isVisible());
  Klavesa(Qt::Key_Escape);
  EXPECT_FALSE(o.Kurz().rctInfoSkupina->isVisible());
  // Return starts learning on group 1, which has four questions.
  Klavesa(Qt::Key_Return);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  const TNacteneOtazky& n = o.Stav().NacteneOtazky;
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(o.Kurz().tbiOtazky->Pager->Index(), k);
    // Right on even pages by the number key, wrong on odd pages by the letter key.
    const int spravna = n[size_t(k)].SpravnaOdpoved;
    // Digit keys are one-based, so with SpravnaOdpoved 2 the right key is 3; letter keys start at
    // A for answer 0, so with SpravnaOdpoved 2 the wrong answer (2 + 1) % 3 = 0 is A.
    if (k % 2 == 0)
      Klavesa(Qt::Key_1 + spravna);
    else
      Klavesa(Qt::Key_A + (spravna + 1) % 3);
    Klavesa(Qt::Key_Right);
  }
  EXPECT_EQ(o.Kurz().tbiOtazky->lblOdpovedSpravne->text(), QStringLiteral("2"));
  EXPECT_EQ(o.Kurz().tbiOtazky->lblOdpovedSpatne->text(), QStringLiteral("2"));
  // Right on the last page leaves, as a swipe does; the wrong answers are stored.
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  // Pages 1 and 3 were answered wrong, so group 1 now counts two errors.
  EXPECT_EQ(o.Stav().SkupinyOtazek[1].PocetChyb, 2);
  Klavesa(Qt::Key_Escape);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
}

}  // namespace kvizel::test

namespace kvizel::test {

TEST_F(Vyuka, DlouhyDotykNaObrazkuOtevreProhlizec) {
  TfrmMain& o = SpustKurz({{2, 1, 1}});
  ZahajVyuku(0);
  // Gesto on the heading leaves the question page shown; the call on the picture opens the picture
  // viewer, and Escape returns to the questions.
  o.Gesto(264, o.Kurz().tbiOtazky->lblSkupinaNadpis);  // not on the picture: nothing
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  o.Gesto(265, Najdi(QStringLiteral("imgOtazka0")));
  EXPECT_EQ(Stranka(), QStringLiteral("tbiFotoOtazka"));
  Klavesa(Qt::Key_Escape);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
}

TEST_F(Vyuka, MezernikStiskneZaostrenyPrvek) {
  TfrmMain& o = SpustKurz({{2, 1}});
  // Learning is entered through the home tile, then group 0 is chosen and its info panel opened
  // directly.
  Klikni(o.tbiMain->layUvodVyuka);
  o.Kurz().VyberSkupiny(0);
  o.Kurz().btnInfoSkupinaClick();
  ASSERT_TRUE(o.Kurz().rctInfoSkupina->isVisible());
  o.Kurz().rctInfoSkupina->rctInfoSkupinaOK->setFocus();
  // Space goes to the focused OK button and closes the info panel as a click would.
  QTest::keyClick(o.Kurz().rctInfoSkupina->rctInfoSkupinaOK, Qt::Key_Space);
  EXPECT_FALSE(o.Kurz().rctInfoSkupina->isVisible());
  // The start button in focus starts learning with Space as with a click.
  o.Kurz().tbiVyberSkupiny->rctZahajeniVyuky->setFocus();
  QTest::keyClick(o.Kurz().tbiVyberSkupiny->rctZahajeniVyuky, Qt::Key_Space);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
}

}  // namespace kvizel::test
