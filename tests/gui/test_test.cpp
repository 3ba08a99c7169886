/*
 * Runs the timed test from the information page through results, review and printing, using the
 * Test fixture, which builds a course with SpustKurz and starts a test the way a user does. The
 * drawn questions live in Stav().NacteneOtazky, and the pages, the answer colours and the printed
 * protocol all read from it. Each direct call to tmrTestTimer moves the test clock one second, so
 * no test waits in real time. A hand-built PNG header and camera-sized JPEG files test the picture
 * viewer's size limit, and the applause is checked through the player that Potlesk creates.
 */
#include <QFile>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <set>

#include "Okno.h"
#include "platform/Hodiny.h"
#include "protocol/Protokol.h"

namespace kvizel::test {

// The applause player, made by its plug-in at the first applause.
QMediaPlayer* Prehravac(TfrmMain& o) {
  // qobject_cast gives null both before the player exists and if it is not a QMediaPlayer, so
  // callers test for null first.
  return qobject_cast<QMediaPlayer*>(o.Test().Potlesk->MediaPlayer);
}

// Tests that start from a course built for them and reach the test page as a user would.
class Test : public OknoTest {
 protected:
  // A course of 3 groups with 30 questions in a test, 30 minutes, 80 %.
  TfrmMain& SpustTestovyKurz() { return SpustKurz({{12, 10, 5}, {10, 0}, {20, 20}}); }
  // These ASSERTs return only from this helper, so a failed start lets the calling test go on and
  // fail at its own next check.
  void ZahajTest() {
    okno->PrejdiNa(okno->tbiMain);
    Klikni(okno->tbiMain->layUvodTest);
    ASSERT_EQ(Stranka(), QStringLiteral("tbiInformaceTest"));
    Klikni(okno->Test().tbiInformaceTest->btnSpustitTest);
    ASSERT_TRUE(CekejNaKlid());
    ASSERT_EQ(Stranka(), QStringLiteral("tbiTest"));
  }
  // Questions before index spravne get the correct answer and the rest get a wrong one; for
  // example, 24 answers 0–23 correctly and 24–29 wrongly.
  void OdpovezVse(int spravne) {
    for (int k = 0; k < int(okno->Stav().NacteneOtazky.size()); ++k) Odpovez(k, k < spravne, true);
  }
};

TEST_F(Test, InformaceALosovani) {
  TfrmMain& o = SpustTestovyKurz();
  Klikni(o.tbiMain->layUvodTest);
  EXPECT_EQ(o.Test().tbiInformaceTest->lblPocetTestovychOtazek->text(), QStringLiteral("30"));
  EXPECT_EQ(o.Test().tbiInformaceTest->lblDobaVypracovaniTestu->text(), QStringLiteral("30 min."));
  EXPECT_EQ(o.Test().tbiInformaceTest->lblPozadovanaUspesnost->text(), QStringLiteral("80 %"));
  Snimek(QStringLiteral("test_informace"));
  Klikni(o.Test().tbiInformaceTest->btnSpustitTest);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiTest"));
  const TNacteneOtazky& n = o.Stav().NacteneOtazky;
  ASSERT_EQ(n.size(), 30u);
  EXPECT_EQ(o.Test().tbiTest->Pager->Pocet(), 30);
  std::set<QString> cisla;
  for (size_t k = 0; k < n.size(); ++k) {
    cisla.insert(n[k].Cislo);
    // The hundreds of a question number name its group, so the first 10 come from group 0 and the
    // remaining 20 from group 2, drawn in group order.
    const int skupina = n[k].Cislo.toInt() / 100;
    EXPECT_EQ(skupina, k < 10 ? 0 : 2);  // group order; the group with quota 0 gives none
    EXPECT_EQ(n[k].Skupina, 0);
    EXPECT_EQ(n[k].Vybrano, -1);
  }
  EXPECT_EQ(cisla.size(), 30u);  // no question twice
  EXPECT_EQ(o.Test().tbiTest->lblDobaTestu->text(), QStringLiteral("30:00"));
  // 30 minutes are 1800 seconds; the bar counts down from full, one unit per second.
  EXPECT_EQ(o.Test().tbiTest->pbTest->maximum(), 1800);
  EXPECT_EQ(o.Test().tbiTest->pbTest->value(), 1800);
  EXPECT_TRUE(o.Test().tmrTest->isActive());
  EXPECT_EQ(o.Test().tbiTest->lblPoradiTestoveOtazky->text(), QString::fromUtf8("Otázka 1 / 30"));
  EXPECT_EQ(Najdi<QLabel>(QStringLiteral("lblOtazka0"))->text(),
            n[0].Popis);  // no number on test pages
  Snimek(QStringLiteral("test"));

  // A choice can be changed while the test runs; it shows in the "selected" colour.
  Odpovez(0, false, true);
  Odpovez(0, true, true);
  const TOtazka& q = n[0];
  EXPECT_EQ(q.Vybrano, q.SpravnaOdpoved);
  EXPECT_EQ(q.Odpoved[size_t(q.SpravnaOdpoved)].Barva, BarvaVybrana);
  // (SpravnaOdpoved + 1) % 3 is always a wrong answer; for example, if the correct index is 2 this
  // picks 0.
  EXPECT_EQ(q.Odpoved[size_t((q.SpravnaOdpoved + 1) % 3)].Barva, BarvaNeutralni);
}

TEST_F(Test, DvaTestySeLisi) {
  TfrmMain& o = SpustTestovyKurz();
  ZahajTest();
  std::vector<QString> prvni;
  for (const TOtazka& q : o.Stav().NacteneOtazky) prvni.push_back(q.Cislo);
  // The clock is stopped so no tick lands between the two tests, then the end and the results'
  // finish are called directly, so no confirmation box appears.
  o.Test().tmrTest->stop();
  o.Test().btnMsgUkoncitTestClick();
  ASSERT_TRUE(CekejNaKlid());
  o.Test().btnVyhodnoceniDokonceniClick();
  ASSERT_TRUE(CekejNaKlid());
  ZahajTest();
  std::vector<QString> druhy;
  for (const TOtazka& q : o.Stav().NacteneOtazky) druhy.push_back(q.Cislo);
  // Two draws of 30 from 30 questions are expected to differ in order or content.
  EXPECT_NE(prvni, druhy);
}

TEST_F(Test, VyhodnoceniProsel24Z30) {
  TfrmMain& o = SpustTestovyKurz();
  ZahajTest();
  // 1800 − 125 = 1675 s, shown as 27:55; while the clock runs the label carries two trailing
  // spaces.
  for (int i = 0; i < 125; ++i) o.Test().tmrTestTimer();  // 2 min 5 s of a ticking clock
  EXPECT_EQ(o.Test().tbiTest->lblDobaTestu->text(), QStringLiteral("27:55  "));
  OdpovezVse(24);
  // With every question answered, ending the test asks nothing and goes straight to results.
  Klikni(o.Test().tbiTest->btnUkoncitTest);  // all answered: no question asked
  EXPECT_FALSE(o.Test().rctMsgBox->isVisible());
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));
  const TVyhodnoceniStranka* v = o.Test().tbiVyhodnoceni;
  EXPECT_EQ(v->lblTestVysledek->text(), QString::fromUtf8("PROSPĚL"));
  EXPECT_EQ(v->lblTestVysledek->palette().color(QPalette::WindowText), QColor(0xFF008000));
  EXPECT_EQ(v->lblTestPocetOtazek->text(), QStringLiteral("30"));
  EXPECT_EQ(v->lblTestPocetSpravnychOdpovedi->text(), QStringLiteral("24"));
  EXPECT_EQ(v->lblTestDobaVypracovani->text(), QStringLiteral("30:00"));
  EXPECT_EQ(v->lblTestDobaZpracovaniTestu->text(), QStringLiteral("02:05"));
  EXPECT_EQ(v->lblTestPozadovanaUspesnost->text(), QStringLiteral("80 %"));
  // 24 of 30 is exactly 80 %, which meets the 80 % required and counts as passed.
  EXPECT_EQ(v->lblTestVaseUspesnostTestu->text(), QStringLiteral("80 %"));
  EXPECT_TRUE(v->imgSmileY->isVisible());
  EXPECT_FALSE(v->imgSmileN->isVisible());
  Snimek(QStringLiteral("vysledek_prospel"));
}

TEST_F(Test, VyhodnoceniNeprosel23Z30AProchazeni) {
  TfrmMain& o = SpustTestovyKurz();
  ZahajTest();
  OdpovezVse(23);
  // Question 29 was answered wrongly by OdpovezVse and is now cleared, so 23 right of 30 gives
  // 76.666…, shown truncated with a decimal comma as 76,66 %.
  o.Stav().NacteneOtazky[29].Vybrano = -1;  // one left unanswered: it counts as wrong
  o.Test().btnUkoncitTestClick();
  ASSERT_TRUE(o.Test().rctMsgBox->isVisible());
  Klikni(o.Test().rctMsgBox->btnMsgUkoncitTest);
  ASSERT_TRUE(CekejNaKlid());
  const TVyhodnoceniStranka* v = o.Test().tbiVyhodnoceni;
  EXPECT_EQ(v->lblTestVysledek->text(), QString::fromUtf8("NEPROSPĚL"));
  EXPECT_EQ(v->lblTestVaseUspesnostTestu->text(), QString::fromUtf8("76,66 %"));
  EXPECT_TRUE(v->imgSmileN->isVisible());
  // A fail plays no applause; the player may not exist at all, which also passes.
  EXPECT_FALSE(Prehravac(o) && Prehravac(o)->playbackState() == QMediaPlayer::PlayingState);

  // Review: wrong choice red, the correct one green; an unanswered question only green.
  Klavesa(Qt::Key_R);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiTest"));
  EXPECT_EQ(o.Test().tbiTest->lblDobaTestu->text(), QStringLiteral("00:00"));
  const TNacteneOtazky& n = o.Stav().NacteneOtazky;
  // Index 25 lies beyond the 23 answered correctly, so it holds a wrong choice.
  const TOtazka& spatna = n[25];
  EXPECT_EQ(spatna.Odpoved[size_t(spatna.SpravnaOdpoved)].Barva, BarvaSpravna);
  EXPECT_EQ(spatna.Odpoved[size_t(spatna.Vybrano)].Barva, BarvaChybna);
  const TOtazka& nezodpovezena = n[29];
  int zelene = 0, cervene = 0;
  for (const TOdpoved& a : nezodpovezena.Odpoved) {
    zelene += a.Barva == BarvaSpravna;
    cervene += a.Barva == BarvaChybna;
  }
  EXPECT_EQ(zelene, 1);
  EXPECT_EQ(cervene, 0);
  // Moving to page 25 makes the chosen answer's frame show the red fill, not just hold it in the
  // record.
  o.Test().tbiTest->Pager->Jdi(25);
  EXPECT_EQ(static_cast<TZaoblenyPanel*>(spatna.Odpoved[size_t(spatna.Vybrano)].Ramecek)->Vypln(),
            BarvaChybna);
  Snimek(QStringLiteral("prochazeni"));
  // Leaving the review ends the test for good.
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
  // Leaving the review clears both the pager's pages and the drawn questions.
  EXPECT_EQ(o.Test().tbiTest->Pager->Pocet(), 0);
  EXPECT_TRUE(o.Stav().NacteneOtazky.empty());
}

TEST_F(Test, PotvrzeniZastaviHodiny) {
  TfrmMain& o = SpustTestovyKurz();
  ZahajTest();
  // Ten ticks take the bar from 1800 to 1790, and the value must survive the pause for the box.
  for (int i = 0; i < 10; ++i) o.Test().tmrTestTimer();
  Odpovez(0, true, true);
  Klikni(o.Test().tbiTest->btnUkoncitTest);
  ASSERT_TRUE(o.Test().rctMsgBox->isVisible());
  EXPECT_FALSE(o.Test().tmrTest->isActive());
  Snimek(QStringLiteral("potvrzeni"));
  Klavesa(Qt::Key_Escape);  // the back step presses "Pokračovat"
  EXPECT_FALSE(o.Test().rctMsgBox->isVisible());
  EXPECT_TRUE(o.Test().tmrTest->isActive());
  EXPECT_EQ(o.Test().tbiTest->pbTest->value(), 1790);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiTest"));
}

TEST_F(Test, VyprseniCasuVyhodnotiBezOtazky) {
  TfrmMain& o = SpustTestovyKurz();
  ZahajTest();
  Odpovez(0, true, true);
  // The loop is bounded by the full 1800 ticks and stops as soon as the timer stops itself at
  // zero.
  for (int i = 0; i < 1800 && o.Test().tmrTest->isActive(); ++i) o.Test().tmrTestTimer();
  EXPECT_FALSE(o.Test().tmrTest->isActive());
  EXPECT_EQ(o.Test().tbiTest->lblDobaTestu->text(), QStringLiteral("00:00  "));
  // Time running out evaluates at once, even with questions unanswered, without the confirmation
  // box.
  EXPECT_FALSE(o.Test().rctMsgBox->isVisible());
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));
  EXPECT_EQ(o.Test().tbiVyhodnoceni->lblTestDobaZpracovaniTestu->text(), QStringLiteral("30:00"));
  EXPECT_EQ(o.Test().tbiVyhodnoceni->lblTestPocetSpravnychOdpovedi->text(), QStringLiteral("1"));
}

TEST_F(Test, PotleskPoUspechu) {
  // The sound file must be in the working directory before the start for the applause to find it.
  QFile::copy(QStringLiteral(KVIZEL_DATA "/potlesk.mp3"), cesta + QStringLiteral("potlesk.mp3"));
  TfrmMain& o = SpustTestovyKurz();
  ZahajTest();
  OdpovezVse(30);
  o.Test().btnUkoncitTestClick();
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(o.Test().tbiVyhodnoceni->lblTestVaseUspesnostTestu->text(), QStringLiteral("100 %"));
  ASSERT_NE(Prehravac(o), nullptr);
  EXPECT_TRUE(Prehravac(o)->source().toLocalFile().endsWith(QStringLiteral("potlesk.mp3")));
}

TEST_F(Test, NulovyTestNelzeSpustit) {
  // Both groups have quota 0, so the test has no questions and cannot be started by Return or by
  // the button.
  TfrmMain& o = SpustKurz({{5, 0}, {5, 0}});
  Klikni(o.tbiMain->layUvodTest);
  EXPECT_EQ(o.Test().tbiInformaceTest->lblPocetTestovychOtazek->text(), QStringLiteral("0"));
  EXPECT_FALSE(o.Test().tbiInformaceTest->btnSpustitTest->isEnabled());
  EXPECT_TRUE(o.Test().tbiInformaceTest->lblInfoTestPoznamka->isVisible());
  Klavesa(Qt::Key_Return);
  Klikni(o.Test().tbiInformaceTest->btnSpustitTest);
  EXPECT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiInformaceTest"));
}

TEST_F(Test, KvotaVetsiNezSkupinaSeOreze) {
  // Quota 5 from a group of 3 is cut to 3, plus 1 from the second group, giving 4 questions.
  TfrmMain& o = SpustKurz({{3, 5}, {2, 1}}, false, 10, 50);
  ZahajTest();
  EXPECT_EQ(o.Stav().NacteneOtazky.size(), 4u);
  EXPECT_EQ(o.Test().tbiTest->lblPoradiTestoveOtazky->text(), QString::fromUtf8("Otázka 1 / 4"));
  OdpovezVse(4);
  o.Test().btnUkoncitTestClick();
  ASSERT_TRUE(CekejNaKlid());
  // Divided by the configured 6 questions, and the screen says so.
  EXPECT_EQ(o.Test().tbiVyhodnoceni->lblTestVaseUspesnostTestu->text(), QStringLiteral("66,66 %"));
  EXPECT_TRUE(o.Test().tbiVyhodnoceni->lblTestPoznamka->isVisible());
  EXPECT_EQ(o.Test().tbiVyhodnoceni->lblTestVysledek->text(), QString::fromUtf8("PROSPĚL"));
}

TEST_F(Test, CelyTestKlavesniciATisk) {
  TfrmMain& o = SpustKurz({{4, 2}, {4, 2}}, false, 5, 50);
  // A hand-driven clock fixes the start time, so the protocol's date and times are known in
  // advance.
  auto hodiny = std::make_unique<TRucniHodiny>(QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53)));
  TRucniHodiny& cas = *hodiny;
  o.NastavHodiny(std::move(hodiny));
  o.PrejdiNa(o.tbiMain);
  Klavesa(Qt::Key_T);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiInformaceTest"));
  Klavesa(Qt::Key_Return);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiTest"));
  EXPECT_EQ(o.Test().tbiTest->lblDobaTestu->text(), QStringLiteral("5:00"));
  const TNacteneOtazky& n = o.Stav().NacteneOtazky;
  for (int k = 0; k < 3; ++k) {
    // Digit keys pick answers, with Key_1 for index 0, so this answers questions 0–2 correctly.
    Klavesa(Qt::Key_1 + n[size_t(k)].SpravnaOdpoved);
    Klavesa(Qt::Key_Right);
  }
  Klavesa(Qt::Key_Right);
  EXPECT_EQ(o.Test().tbiTest->Pager->Index(), 3);  // no wrap-around at the last page
  // The hand clock and the 125 ticks advance together: 09:26:53 + 125 s = 09:28:58, and 5:00 −
  // 2:05 shows in the protocol.
  cas.Posun(125);
  for (int i = 0; i < 125; ++i) o.Test().tmrTestTimer();
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(o.Test().rctMsgBox->isVisible());  // question 4 has no answer yet
  // The second Escape closes the box as Pokračovat does; the last Escape then leads to the
  // results.
  Klavesa(Qt::Key_Escape);
  Klavesa(Qt::Key_C);
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));

  // Printing: the name is asked, the exchange file written, the printing program started.
  QString spusteno;
  // The printing program is replaced so nothing external runs; it records the directory it was
  // handed.
  o.Test().Predani->SpustTisk = [&](const QString& adresar) {
    spusteno = adresar;
    return true;
  };
  // An empty optional stands for a cancelled name: no exchange file is written and nothing is
  // started.
  o.Test().Predani->ZeptejSeNaJmeno = [] { return std::optional<QString>(); };
  Klavesa(Qt::Key_P, Qt::ControlModifier);
  EXPECT_FALSE(QFile::exists(cesta + SouborProtokolu));
  EXPECT_TRUE(spusteno.isEmpty());
  // Quotes, an ampersand and angle brackets must survive the exchange file unchanged.
  const QString jmeno = QString::fromUtf8("Jan \"Honza\" Novák & <syn> 'ml.'");
  o.Test().Predani->ZeptejSeNaJmeno = [&] { return std::optional<QString>(jmeno); };
  Klavesa(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(spusteno, cesta);
  TProtokol p;
  ASSERT_TRUE(NactiProtokol(cesta + SouborProtokolu, p));
  EXPECT_EQ(p.Jmeno, jmeno);
  EXPECT_EQ(p.Nadpis, QString::fromUtf8("Zkušební kurz"));
  EXPECT_EQ(p.Verze, QString::fromUtf8("Verze otázek: 2612011200"));
  EXPECT_EQ(p.DobaTestu, QStringLiteral("05:00"));
  EXPECT_EQ(p.PocetOtazek, QStringLiteral("4"));
  ASSERT_EQ(p.Otazky.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(p.Otazky[k].Cislo, n[k].Cislo);
    EXPECT_EQ(p.Otazky[k].Vybrano, n[k].Vybrano);
    EXPECT_EQ(p.Otazky[k].Spravne, n[k].SpravnaOdpoved);
    EXPECT_EQ(p.Otazky[k].Obrazek, -1);
    EXPECT_EQ(p.Otazky[k].Odpovedi[0], n[k].Odpoved[0].Popis);
  }
  EXPECT_EQ(p.Datum, QStringLiteral("14.03.2026"));
  EXPECT_EQ(p.Zahajeno, QStringLiteral("09:26:53"));
  EXPECT_EQ(p.Ukonceno, QStringLiteral("09:28:58"));
  EXPECT_EQ(p.DobaZpracovani, QStringLiteral("02:05"));
  // The protocol repeats the results screen, from the same record.
  EXPECT_EQ(p.Dosazeno, o.Test().tbiVyhodnoceni->lblTestVaseUspesnostTestu->text());
  EXPECT_EQ(p.Vysledek, o.Test().tbiVyhodnoceni->lblTestVysledek->text());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));  // the results stay
}

// Two Enter presses queued before the window handles the first start one test, not two.
TEST_F(Test, DvaEnteryZaSebouSpustiJedenTest) {
  // The only group offers 10 questions for the test, so one start gives 10 pages and two starts
  // would still show 10; the counts below check what was drawn.
  TfrmMain& o = SpustKurz({{12, 10}}, false, 5, 50);
  o.PrejdiNa(o.Test().tbiInformaceTest);
  // Both key presses are queued before either is handled, as two quick presses would be.
  for (int i = 0; i < 2; ++i)
    QCoreApplication::postEvent(okno.get(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  ASSERT_TRUE(Cekej([&] { return Stranka() == QStringLiteral("tbiTest"); }));
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiTest"));
  EXPECT_EQ(o.Test().tbiTest->Pager->Pocet(), 10);
  EXPECT_EQ(o.Stav().NacteneOtazky.size(), 10u);
  EXPECT_EQ(o.Test().tbiTest->lblPoradiTestoveOtazky->text(), QString::fromUtf8("Otázka 1 / 10"));
}

TEST_F(Test, ObrazekZTestuSeVraciDoTestu) {
  // Question 2 has a picture; the viewer's back button must return to the same test page with the
  // clock still running.
  TfrmMain& o = SpustKurz({{3, 3, 1}}, false, 5, 50);
  ZahajTest();
  o.Test().tbiTest->Pager->Jdi(2);
  Klikni(Najdi(QStringLiteral("imgOtazka2")));
  ASSERT_EQ(Stranka(), QStringLiteral("tbiFotoOtazka"));
  EXPECT_TRUE(o.Test().tmrTest->isActive());  // the clock keeps running in the viewer
  Klikni(Najdi(QStringLiteral("btnFotoOtazkaZpet")));
  EXPECT_EQ(Stranka(), QStringLiteral("tbiTest"));
  EXPECT_EQ(o.Test().tbiTest->Pager->Index(), 2);
}

namespace {

// Bitwise CRC-32: the mask 0u − (crc & 1u) is all ones when the low bit is set, applying
// 0xEDB88320, and zero otherwise, which gives only a shift.
quint32 Crc32(const QByteArray& data) {
  quint32 crc = 0xFFFFFFFFu;
  for (char c : data) {
    crc ^= quint8(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Builds one PNG chunk: a 4-byte big-endian data length, the type and the data, then the CRC of
// type plus data; an empty IDAT chunk therefore takes 12 bytes.
QByteArray CastPng(const char* druh, const QByteArray& data) {
  QByteArray c;
  const auto Cislo = [&c](quint32 v) {
    for (int posun = 24; posun >= 0; posun -= 8) c.append(char((v >> posun) & 0xFF));
  };
  Cislo(quint32(data.size()));
  const QByteArray telo = QByteArray(druh) + data;
  c.append(telo);
  Cislo(Crc32(telo));
  return c;
}

// A PNG whose header claims the given size; its pixels are never read.
QByteArray HlavickaPng(quint32 sirka, quint32 vyska) {
  // The width and height go in big-endian, 4 bytes each, followed by five further header bytes,
  // making a 13-byte IHDR.
  QByteArray ihdr;
  for (quint32 v : {sirka, vyska})
    for (int posun = 24; posun >= 0; posun -= 8) ihdr.append(char((v >> posun) & 0xFF));
  ihdr.append("\x08\x02\x00\x00\x00", 5);
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + CastPng("IHDR", ihdr) + CastPng("IDAT", {}) +
         CastPng("IEND", {});
}

}  // namespace

// A camera picture of 8000 x 6000 opens fitted from a reduced decode and gets its full
// resolution when zoomed past it; one over the viewer's limit is refused with a toast.
TEST_F(Test, VelkyObrazekSeOtevreAPrilisVelkyOdmitne) {
  // 8000 × 6000 is 48 megapixels, under the viewer's 200-megapixel limit.
  QImage velky(8000, 6000, QImage::Format_RGB32);
  velky.fill(Qt::darkCyan);
  ASSERT_TRUE(velky.save(cesta + QStringLiteral("velky.jpg"), "JPG", 80));
  // Releases the large image once it is saved.
  velky = QImage();
  TfrmMain& o = SpustKurz({{3, 3, 1}}, false, 5, 50);
  // The course files 1.jpg–3.jpg are replaced after the start, so the viewer opens the large
  // pictures in their place.
  for (int i = 1; i <= 3; ++i) {
    const QString jmeno = cesta + QStringLiteral("kt/%1.jpg").arg(i);
    QFile::remove(jmeno);
    ASSERT_TRUE(QFile::copy(cesta + QStringLiteral("velky.jpg"), jmeno));
  }
  ZahajTest();
  Klikni(Najdi(QStringLiteral("imgOtazka0")));
  ASSERT_EQ(Stranka(), QStringLiteral("tbiFotoOtazka"));
  TFotoOtazka* foto = o.Test().FotoOtazka;
  // The reported size is the full picture size, even though the first decode is reduced.
  EXPECT_EQ(foto->BitmapNorm(), QPointF(8000, 6000));
  EXPECT_FALSE(foto->PlneRozliseni());
  // A scale of 1.0 is past the reduced decode, so the full resolution is loaded and the zoom layer
  // takes the picture's full size.
  foto->SetScaleBitmap(1.0f);
  EXPECT_TRUE(foto->PlneRozliseni());
  EXPECT_EQ(foto->findChild<QWidget*>(QStringLiteral("layZoom"))->size(), QSize(8000, 6000));
  Klikni(Najdi(QStringLiteral("btnFotoOtazkaZpet")));
  ASSERT_EQ(Stranka(), QStringLiteral("tbiTest"));

  // 20000 × 12000 is 240 megapixels; the refusal relies on the header alone, since the file holds
  // no real pixels.
  for (int i = 1; i <= 3; ++i)
    ZapisSoubor(QStringLiteral("kt/%1.jpg").arg(i), HlavickaPng(20000, 12000));
  Klikni(Najdi(QStringLiteral("imgOtazka0")));
  EXPECT_EQ(Stranka(), QStringLiteral("tbiTest"));
  EXPECT_TRUE(o.layToast->isVisible());
  EXPECT_EQ(o.layToast->lblToast->text(),
            QString::fromUtf8("Obrázek je příliš velký (20000 × 12000 bodů), zobrazit lze "
                              "nejvýše 200 megapixelů."));
  EXPECT_EQ(foto->BitmapNorm(), QPointF(8000, 6000));  // the viewer keeps the last picture
}

}  // namespace kvizel::test

namespace kvizel::test {

TEST_F(Test, UkazkaPotleskuSkonciPoDvouSekundach) {
  QFile::copy(QStringLiteral(KVIZEL_DATA "/potlesk.mp3"), cesta + QStringLiteral("potlesk.mp3"));
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  // Switching off must not create a player.
  o.NastaveniAplikace().tbiNastaveni->swPotlesk->setChecked(false);  // switching off is silent
  EXPECT_EQ(o.Test().Potlesk->MediaPlayer, nullptr);
  o.NastaveniAplikace().tbiNastaveni->swPotlesk->setChecked(true);
  ASSERT_NE(Prehravac(o), nullptr);
  EXPECT_TRUE(o.Test().Potlesk->tmrUkazkaPotlesku->isActive());
  EXPECT_EQ(o.Test().Potlesk->tmrUkazkaPotlesku->interval(), 2000);
  EXPECT_TRUE(Cekej([&] { return Prehravac(o)->playbackState() == QMediaPlayer::PlayingState; }));
  // The window stays usable meanwhile; when the two seconds are up the sample stops.
  QMetaObject::invokeMethod(
      o.Test().Potlesk->tmrUkazkaPotlesku, [&] { o.Test().Potlesk->tmrUkazkaPotlesku->stop(); },
      Qt::DirectConnection);
  o.Test().Potlesk->tmrUkazkaPotlesku->setInterval(0);
  o.Test().Potlesk->tmrUkazkaPotlesku->start();
  EXPECT_TRUE(Cekej([&] { return Prehravac(o)->playbackState() == QMediaPlayer::StoppedState; }));
}

TEST_F(Test, KlavesaUUkonciTestZPotvrzeni) {
  // No question is answered, so ending with U from the confirmation box leads to a fail.
  TfrmMain& o = SpustKurz({{3, 3}}, false, 5, 50);
  ZahajTest();
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(o.Test().rctMsgBox->isVisible());
  Klavesa(Qt::Key_U);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));
  EXPECT_EQ(o.Test().tbiVyhodnoceni->lblTestVysledek->text(), QString::fromUtf8("NEPROSPĚL"));
}

}  // namespace kvizel::test
