/*
 * Drives the main window through the course screens. It covers reading a course and its
 * wrong-answer record at start, the group list and its info panel, question pages with pictures
 * and the picture viewer, learning only the wrong questions and rewriting that record, and a
 * course or picture that cannot be read. Tests write their files into the fixture's folder through
 * ZapisSoubor, ZapisKurz or KopirujKurz, mostly before Spust or SpustKurz opens the window.
 * Clicks, keys and ZpetnyKrok stand in for the user, and CekejNaKlid is asserted after actions
 * that load or save, before the state is checked.
 */
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScrollArea>

#include "Okno.h"

namespace kvizel::test {

using Kurz = OknoTest;

TEST_F(Kurz, SkupinyPoStartu) {
  ZapisSoubor(QStringLiteral("kt/otazky_err.xml"),
              "<chybneOdpovedi><skupina id=\"1\" pocet=\"3\"><otazka cislo=\"101\"/></skupina>"
              "<skupina id=\"2\" pocet=\"x\"/></chybneOdpovedi>");
  const QString dlouhy = QString::fromUtf8(
      "Dlouhý název skupiny, který se na jeden řádek nevejde, protože popisuje kontrolu brzd, "
      "světel, řízení i emisí najednou");
  // Three groups. The test total of 15 checked below is 5 + 0 + 10, the second value of each
  // group, and group 1's info panel shows its 0 as questions in the test.
  TfrmMain& o = SpustKurz({{12, 5, 0, QStringLiteral("Brzdy")}, {5, 0, 0, dlouhy}, {4, 10}});
  EXPECT_EQ(o.tbiMain->lblNazevAplikace->text(), QString::fromUtf8("Zkušební kurz"));
  EXPECT_EQ(o.tbiMain->lblVerzeDokumentu->text(), QString::fromUtf8("Verze otázek: 2612011200"));
  EXPECT_TRUE(o.tbiMain->layUvodVyuka->isEnabled());
  EXPECT_TRUE(o.tbiMain->layUvodTest->isEnabled());
  EXPECT_EQ(o.Stav().Nastaveni.Test.CelkemOtazekTestu, 15);
  EXPECT_EQ(o.Stav().Nastaveni.Test.DobaTestu, 30);
  EXPECT_EQ(o.Stav().Nastaveni.Test.PozadovanaUspesnost, 80);
  ASSERT_EQ(o.Stav().SkupinyOtazek.size(), 3u);
  EXPECT_EQ(o.Stav().SkupinyOtazek[1].PocetChyb, 3);  // pocet counts, not the listed records
  EXPECT_EQ(o.Stav().SkupinyOtazek[2].PocetChyb, 0);  // pocet that is no number
  // The short name fits a row of 50; the long name wraps, so its row must grow taller.
  EXPECT_EQ(Najdi(QStringLiteral("rctSkupina0"))->height(), 50);
  EXPECT_GT(Najdi(QStringLiteral("rctSkupina1"))->height(), 50);
  // -1 means no group is selected, which is why the start attempt below leaves the page unchanged.
  EXPECT_EQ(o.Kurz().VybranaSkupinaOtazek, -1);

  // No group selected: "Zahájit výuku" does nothing.
  Klikni(o.tbiMain->layUvodVyuka);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  o.Vyuka().btnZahajeniVyukyClick();
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  Snimek(QStringLiteral("skupiny"));

  // Selecting a row sets the index and the group's flag, and gives its frame a fill different from
  // an unselected row's.
  Klikni(Najdi(QStringLiteral("rctSkupina1")));
  EXPECT_EQ(o.Kurz().VybranaSkupinaOtazek, 1);
  EXPECT_TRUE(o.Stav().SkupinyOtazek[1].Vybrano);
  EXPECT_EQ(static_cast<TZaoblenyPanel*>(o.Stav().SkupinyOtazek[1].Ramecek)->Vypln(), 0xFFFFD700u);
  EXPECT_EQ(static_cast<TZaoblenyPanel*>(o.Stav().SkupinyOtazek[0].Ramecek)->Vypln(), 0xFFFFFFE0u);
  Klikni(o.Kurz().tbiVyberSkupiny->btnInfoSkupina);
  EXPECT_TRUE(o.Kurz().rctInfoSkupina->isVisible());
  EXPECT_EQ(o.Kurz().rctInfoSkupina->lblNazevSkupiny->text(), dlouhy);
  EXPECT_EQ(o.Kurz().rctInfoSkupina->lblSkupina_PocetOtazek->text(), QStringLiteral("5"));
  EXPECT_EQ(o.Kurz().rctInfoSkupina->lblSkupina_PocetChyb->text(), QStringLiteral("3"));
  EXPECT_EQ(o.Kurz().rctInfoSkupina->lblSkupina_OtazekVTestu->text(), QStringLiteral("0"));
  Snimek(QStringLiteral("skupina_info"));
  // The back step closes the info panel first and stays on the group page rather than going home.
  o.ZpetnyKrok();
  EXPECT_FALSE(o.Kurz().rctInfoSkupina->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
}

TEST_F(Kurz, StrankyOtazekSkupiny) {
  // Twelve questions in file order, so page k shows question k+1. The picture checks on pages 0, 4
  // and 8 are therefore questions 1, 5 and 9.
  TfrmMain& o = SpustKurz({{12, 5, 4}});
  ZahajVyuku(0);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  EXPECT_EQ(o.Kurz().tbiOtazky->Pager->Pocet(), 12);
  EXPECT_EQ(o.Stav().NacteneOtazky.size(), 12u);
  EXPECT_EQ(o.Kurz().tbiOtazky->lblPoradiOtazky->text(), QString::fromUtf8("Otázka 1 / 12"));
  EXPECT_EQ(o.Kurz().tbiOtazky->lblOdpovedSpravne->text(), QStringLiteral("0"));
  EXPECT_EQ(o.Kurz().tbiOtazky->lblOdpovedSpatne->text(), QStringLiteral("0"));
  EXPECT_EQ(o.Kurz().tbiOtazky->lblSkupinaNadpis->text(), QStringLiteral("Skupina 0"));
  // The counter shows loaded questions over the group's size, here all 12 of 12.
  EXPECT_EQ(o.rctNacitaniOtazek->lblPocetNactenychOtazek->text(), QStringLiteral("12 / 12"));
  EXPECT_EQ(Najdi<QLabel>(QStringLiteral("lblOtazka0"))->text(),
            QString::fromUtf8("1: Otázka číslo 1"));
  // The page on show carries its number in its name and tag.
  o.Kurz().tbiOtazky->Pager->Jdi(11);
  EXPECT_EQ(Najdi(QStringLiteral("tbiOtazka11"))->property("tag").toInt(), 11);
  o.Kurz().tbiOtazky->Pager->Jdi(0);
  // Questions keep file order; the correct answer sits where the shuffle put it.
  for (size_t k = 0; k < 12; ++k) {
    const TOtazka& q = o.Stav().NacteneOtazky[k];
    EXPECT_EQ(q.Cislo, QString::number(k + 1));
    // SpravnaOdpoved indexes Odpoved after the shuffle, so it must point at the answer whose text
    // carries this question's number.
    EXPECT_EQ(q.Odpoved[size_t(q.SpravnaOdpoved)].Popis, QStringLiteral("Správně ") + q.Cislo);
    EXPECT_FALSE(q.ChybnaOdpoved);
  }
  // Every fourth question has its picture strip of 150.
  auto* obr = Najdi(QStringLiteral("imgOtazka0"));
  ASSERT_NE(obr, nullptr);
  EXPECT_EQ(obr->height(), 150);
  Snimek(QStringLiteral("otazka"));
  o.Kurz().tbiOtazky->Pager->Jdi(1);
  EXPECT_EQ(o.findChild<QWidget*>(QStringLiteral("imgOtazka1")), nullptr);
  EXPECT_EQ(o.Kurz().tbiOtazky->lblPoradiOtazky->text(), QString::fromUtf8("Otázka 2 / 12"));
  // The picture opens the viewer, whose back button returns to the same question.
  o.Kurz().tbiOtazky->Pager->Jdi(4);
  Klikni(Najdi(QStringLiteral("imgOtazka4")));
  EXPECT_EQ(Stranka(), QStringLiteral("tbiFotoOtazka"));
  Snimek(QStringLiteral("foto"));
  // The keys zoom in, out and back to fit.
  const float prizpusobeno = o.Test().FotoOtazka->ScaleBitmap();
  Klavesa(Qt::Key_Plus);
  EXPECT_GT(o.Test().FotoOtazka->ScaleBitmap(), prizpusobeno);
  Klavesa(Qt::Key_0);
  EXPECT_FLOAT_EQ(o.Test().FotoOtazka->ScaleBitmap(), prizpusobeno);
  Klavesa(Qt::Key_Minus);
  EXPECT_LT(o.Test().FotoOtazka->ScaleBitmap(), prizpusobeno);
  o.ZpetnyKrok();
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  // The viewer returns to the page it came from, index 4, not to the first question.
  EXPECT_EQ(o.Kurz().tbiOtazky->Pager->Index(), 4);
  // Without the file there is no strip, and the viewer does not open.
  QFile::remove(cesta + QStringLiteral("kt/9.jpg"));
  o.Kurz().tbiOtazky->Pager->Jdi(8);
  EXPECT_EQ(o.findChild<QWidget*>(QStringLiteral("imgOtazka8")), nullptr);
  o.Test().ZobrazFotoOtazky(o.Kurz().tbiOtazky, 8);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));

  // Leaving removes the pages and returns to the group, still selected.
  o.ZpetnyKrok();
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  // Leaving clears the pages and the loaded questions but keeps the selection at 0, so the group
  // can be started again at once.
  EXPECT_EQ(o.Kurz().tbiOtazky->Pager->Pocet(), 0);
  EXPECT_TRUE(o.Stav().NacteneOtazky.empty());
  EXPECT_EQ(o.Kurz().VybranaSkupinaOtazek, 0);
  EXPECT_TRUE(o.Kurz().tbiOtazky->btnZpetNaSkupiny->isEnabled());
}

TEST_F(Kurz, VyskaBoxuOdpovedi) {
  // One question with four answers. The first text is 256 characters and the second 255, on either
  // side of the point where the padding grows.
  ZapisSoubor(
      QStringLiteral("kt/otazky.xml"),
      "<kurz><test dobaTestu=\"1\" prospelProcent=\"1\"/><skupinyOtazek>"
      "<skupina id=\"0\" popis=\"S\" pocetOtazek=\"1\" otazekProTest=\"1\">"
      "<otazka id=\"0\" cislo=\"1\" popis=\"Q\" spravne=\"1\">"
      "<odpoved popis=\"" +
          QByteArray(256, 'x') + "\"/><odpoved popis=\"" + QByteArray(255, 'y') +
          "\"/><odpoved popis=\"a\"/><odpoved popis=\"čtvrtá se nezobrazí\"/></otazka></skupina>"
          "</skupinyOtazek></kurz>");
  VyberKurz(0);
  TfrmMain& o = Spust();
  ZahajVyuku(0);
  ASSERT_EQ(o.Stav().NacteneOtazky.size(), 1u);
  const TOtazka& q = o.Stav().NacteneOtazky[0];
  for (const TOdpoved& a : q.Odpoved) {
    ASSERT_NE(a.Ramecek, nullptr);
    const QString popis = a.Popis.Text();
    const qreal v = o.VyskaTextu(popis);
    // Height rule: text height plus 32, or plus 52 past 255 characters, never under 50. The 256
    // x's take the 52 and the 255 y's the 32.
    const int cekano = std::max(50, qRound(v + (popis.size() > 255 ? 52 : 32)));
    EXPECT_EQ(a.Ramecek->height(), cekano) << popis.size();
    // Only the first three answers are kept, so the fourth text must never reach a box.
    EXPECT_NE(popis, QString::fromUtf8("čtvrtá se nezobrazí"));
  }
}

TEST_F(Kurz, JenChybneOtazkyAZapisChyb) {
  // The record has a byte-order mark, CRLF line ends and indentation. Its pocet of 3 sits beside
  // four question records, one of them "9 " with a blank.
  ZapisSoubor(QStringLiteral("kt/otazky_err.xml"),
              "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<chybneOdpovedi>\r\n"
              "  <skupina id=\"0\" pocet=\"3\">\r\n    <otazka cislo=\"2\" />\r\n    <otazka "
              "cislo=\"9 \" />\r\n"
              "    <otazka cislo=\"7\" />\r\n    <otazka cislo=\"11\" />\r\n  "
              "</skupina>\r\n</chybneOdpovedi>\r\n");
  TfrmMain& o = SpustKurz({{12, 5}}, true);
  o.PrejdiNa(o.tbiMain);
  Klikni(o.tbiMain->layUvodVyuka);
  Klikni(Najdi(QStringLiteral("rctSkupina0")));
  Klikni(o.Kurz().tbiVyberSkupiny->rctZahajeniVyuky);
  ASSERT_TRUE(o.Vyuka().rctRozsahVyuky->isVisible());
  // The dialog quotes the group's count from pocet, not the number of records.
  EXPECT_EQ(o.Vyuka().rctRozsahVyuky->lblOpakovaniText1->text(),
            QString::fromUtf8("Při výuce byly zjištěny nesprávné odpovědi (celkem 3)."));
  Snimek(QStringLiteral("rozsah"));
  Klikni(o.Vyuka().rctRozsahVyuky->btnOpakovaniChybneOtazky);
  ASSERT_TRUE(CekejNaKlid());
  // "9 " with its trailing blank matches nothing; the rest in file order.
  ASSERT_EQ(o.Stav().NacteneOtazky.size(), 3u);
  EXPECT_EQ(o.Stav().NacteneOtazky[0].Cislo, QStringLiteral("2"));
  EXPECT_EQ(o.Stav().NacteneOtazky[1].Cislo, QStringLiteral("7"));
  EXPECT_EQ(o.Stav().NacteneOtazky[2].Cislo, QStringLiteral("11"));
  for (const TOtazka& q : o.Stav().NacteneOtazky) EXPECT_TRUE(q.ChybnaOdpoved);
  // 3 questions loaded out of the group's 12.
  EXPECT_EQ(o.rctNacitaniOtazek->lblPocetNactenychOtazek->text(), QStringLiteral("3 / 12"));

  Odpovez(0, true);  // answered right: dropped from the record
  Odpovez(1, false);
  o.ZpetnyKrok();
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  // Questions 7 and 11 remain. Question 2 was answered right, and the unmatched "9 " record is not
  // written back. The file must keep its mark, declaration, CRLF and indentation byte for byte.
  EXPECT_EQ(o.Stav().SkupinyOtazek[0].PocetChyb, 2);
  EXPECT_EQ(
      CtiSoubor(QStringLiteral("kt/otazky_err.xml")),
      QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<chybneOdpovedi>\r\n"
                 "  <skupina id=\"0\" pocet=\"2\">\r\n    <otazka cislo=\"7\" />\r\n"
                 "    <otazka cislo=\"11\" />\r\n  </skupina>\r\n</chybneOdpovedi>\r\n"));
}

TEST_F(Kurz, BezUkladaniChybSeSouborNezapise) {
  // With the second argument false, a wrong answer leaves no trace: no save message while leaving,
  // and no error file afterwards.
  TfrmMain& o = SpustKurz({{6, 2}}, false);
  ZahajVyuku(0);
  Odpovez(0, false);
  o.Vyuka().btnZpetNaSkupinyClick();
  EXPECT_NE(o.rctNacitaniOtazek->lblNacitaniOtazek->text(),
            QString::fromUtf8("Ukládám odpovědi, čekejte..."));
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  EXPECT_FALSE(QFile::exists(cesta + QStringLiteral("kt/otazky_err.xml")));
}

// Two Enter presses queued before the window handles the first read the group once.
TEST_F(Kurz, DvaEnteryZaSebouNactouSkupinuJednou) {
  // Both Return presses are posted before the window handles either. After the page appears and
  // all settles, 12 pages and 12 questions show the group was read once.
  TfrmMain& o = SpustKurz({{12}});
  o.PrejdiNa(o.Kurz().tbiVyberSkupiny);
  o.Kurz().VyberSkupiny(0);
  for (int i = 0; i < 2; ++i)
    QCoreApplication::postEvent(okno.get(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  ASSERT_TRUE(Cekej([&] { return Stranka() == QStringLiteral("tbiOtazky"); }));
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  EXPECT_EQ(o.Kurz().tbiOtazky->Pager->Pocet(), 12);
  EXPECT_EQ(o.Stav().NacteneOtazky.size(), 12u);
}

TEST_F(Kurz, ChybnyKurzVarujeAOkenNeblokuje) {
  // Group 1's pocetOtazek is the word "deset". Start must end with a warning naming the file and
  // the attribute, no wait overlay left showing, and learning disabled.
  ZapisSoubor(
      QStringLiteral("kt/otazky.xml"),
      "<kurz nadpis=\"Rozbitý\"><test dobaTestu=\"30\" prospelProcent=\"80\"/><skupinyOtazek>"
      "<skupina id=\"0\" popis=\"Dobrá\" pocetOtazek=\"1\" otazekProTest=\"1\"/>"
      "<skupina id=\"1\" popis=\"Špatná\" pocetOtazek=\"deset\" otazekProTest=\"1\"/>"
      "</skupinyOtazek></kurz>");
  VyberKurz(0);
  TfrmMain& o = Spust();
  EXPECT_FALSE(o.rctNacitaniOtazek->isVisible());
  EXPECT_TRUE(o.layWarning->isVisible());
  EXPECT_TRUE(o.layWarning->lblWarningText->text().contains(QStringLiteral("otazky.xml")));
  EXPECT_TRUE(o.layWarning->lblWarningText->text().contains(QStringLiteral("pocetOtazek")));
  EXPECT_FALSE(o.tbiMain->layUvodVyuka->isEnabled());
  Snimek(QStringLiteral("chybny_kurz"));
}

TEST_F(Kurz, ChybnaOtazkaIObrazekVratiNaSkupiny) {
  TfrmMain& o = SpustKurz({{4, 1, 2}, {3, 1}});
  // A question that cannot be read after the groups were listed.
  QByteArray obsah = SestavKurz({{4, 1, 2}, {3, 1}});
  // Question 102 is in group 1. Its spravne becomes "jedna" only after the group list was read, so
  // only starting that group meets it.
  obsah.replace("cislo=\"102\" popis=\"Otázka číslo 102\" spravne=\"1\"",
                "cislo=\"102\" popis=\"x\" spravne=\"jedna\"");
  ZapisSoubor(QStringLiteral("kt/otazky.xml"), obsah);
  ZahajVyuku(1);
  // The failed start stays on the group page, names the attribute in the warning and leaves no
  // pages or questions behind.
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  EXPECT_TRUE(o.layWarning->isVisible());
  EXPECT_TRUE(o.layWarning->lblWarningText->text().contains(QStringLiteral("spravne")));
  EXPECT_EQ(o.Kurz().tbiOtazky->Pager->Pocet(), 0);
  EXPECT_TRUE(o.Stav().NacteneOtazky.empty());
  // The warning is hidden so that the next start's check of layWarning sees only what that start
  // shows.
  o.SkryjVarovani();

  // A picture file that is no picture: the question shows without it and a toast names it.
  ZapisSoubor(QStringLiteral("kt/3.jpg"), "to není obrázek");
  // Group 0 still opens with its bad picture: no warning, only a toast.
  ZahajVyuku(0);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  EXPECT_FALSE(o.layWarning->isVisible());
  EXPECT_TRUE(o.layToast->lblToast->text().contains(QStringLiteral("3.jpg")))
      << o.layToast->lblToast->text().toStdString();
}

TEST_F(Kurz, JinyKurzNahradiRadky) {
  // A second course, kte, with four groups is written beside kt. Choosing it and leaving settings
  // must replace the two rows, not add to them.
  ZapisKurz(cesta + QStringLiteral("kte"), {{2, 1}, {2, 1}, {2, 1}, {2, 1}});
  TfrmMain& o = SpustKurz({{3, 1}, {3, 1}});
  o.Kurz().VyberSkupiny(1);
  o.Stav().Nastaveni.VybranyKurz = 1;
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  o.NastaveniAplikace().btnNastaveniZpetClick();
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(o.Stav().SkupinyOtazek.size(), 4u);
  // Switching course drops the selection, and with it the start button's enabled state.
  EXPECT_EQ(o.Kurz().VybranaSkupinaOtazek, -1);
  // One widget named rctSkupina1, with the group's Ramecek pointing at it, shows the old row was
  // removed rather than left beside the new one.
  EXPECT_EQ(o.findChildren<QWidget*>(QStringLiteral("rctSkupina1")).size(), 1);
  EXPECT_EQ(o.Stav().SkupinyOtazek[1].Ramecek,
            o.findChild<QWidget*>(QStringLiteral("rctSkupina1")));
  EXPECT_FALSE(o.Kurz().tbiVyberSkupiny->rctZahajeniVyuky->isEnabled());
}

}  // namespace kvizel::test

namespace kvizel::test {

// The bundled sample course reads without a warning; with KVIZEL_SNIMKY set this also saves
// the screens of the README.
TEST_F(Kurz, VzorovyKurzKt) {
  // The bundled course is copied in place of a generated one; five groups and a 25-question test
  // are what it holds.
  KopirujKurz(QStringLiteral("kt"));
  VyberKurz(0);
  TfrmMain& o = Spust();
  EXPECT_FALSE(o.layWarning->isVisible());
  ASSERT_EQ(o.Stav().SkupinyOtazek.size(), 5u);
  EXPECT_EQ(o.Stav().Nastaveni.Test.CelkemOtazekTestu, 25);
  o.PrejdiNa(o.tbiMain);
  Snimek(QStringLiteral("vzor_domov"));
  Klikni(o.tbiMain->layUvodVyuka);
  Klikni(Najdi(QStringLiteral("rctSkupina0")));
  Snimek(QStringLiteral("vzor_skupiny"));
  Klikni(o.Kurz().tbiVyberSkupiny->rctZahajeniVyuky);
  ASSERT_TRUE(CekejNaKlid());
  Odpovez(0, false);
  Snimek(QStringLiteral("vzor_otazka"));
  o.ZpetnyKrok();
  ASSERT_TRUE(CekejNaKlid());
}

}  // namespace kvizel::test
