// Our own additions around learning and the test: the history and its overview, the learning
// summary, the exam overview with flags, and the search on the group screen.
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>

#include "Okno.h"
#include "course/ChybneOdpovedi.h"
#include "platform/Hodiny.h"
#include "printer/SluzbyTisku.h"
#include "printer/uVyhodnoceni.h"
#include "protocol/Protokol.h"
#include "study/Historie.h"
#include "study/gui/PanelyPrehledu.h"
#include "study/gui/PrehledOvladac.h"
#include "study/gui/PrehledStranka.h"

namespace kvizel::test {

namespace {

// The printer dialog answered with a PDF file, the messages collected.
class TDialogDoPdf : public IDialogTisku {
 public:
  explicit TDialogDoPdf(QString pdf) : pdf_(std::move(pdf)) {}
  bool VyberTiskarnu(QPrinter& tiskarna, QWidget*) override {
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(pdf_);
    return true;
  }

 private:
  QString pdf_;
};

class TZpravyTestu : public IZpravy {
 public:
  QStringList zpravy;
  void ZobrazZpravu(const QString& text, QWidget*) override { zpravy << text; }
};

}  // namespace

class Prehled : public OknoTest {
 protected:
  // 3 groups, 6 questions in a test, 10 minutes, 50 % to pass.
  TfrmMain& SpustMalyKurz(bool opakovani = false) {
    TfrmMain& o = SpustKurz({{5, 2}, {5, 2}, {5, 2}}, opakovani, 10, 50);
    auto h = std::make_unique<TRucniHodiny>(QDateTime(QDate(2026, 4, 1), QTime(8, 0, 0)));
    hodiny = h.get();
    o.NastavHodiny(std::move(h));
    return o;
  }
  void ZahajTest() {
    okno->PrejdiNa(okno->tbiMain);
    Klavesa(Qt::Key_T);
    Klavesa(Qt::Key_Return);
    ASSERT_TRUE(CekejNaKlid());
    ASSERT_EQ(Stranka(), QStringLiteral("tbiTest"));
  }
  // Answers `spravne` questions right and the rest wrong, ends and leaves the test.
  void CelyTest(int spravne) {
    ZahajTest();
    for (int k = 0; k < 6; ++k) Odpovez(k, k < spravne, true);
    hodiny->Posun(90);
    for (int i = 0; i < 90; ++i) okno->Test().tmrTestTimer();
    Klikni(okno->Prehled().btnOdevzdatTest);
    ASSERT_TRUE(CekejNaKlid());
    ASSERT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));
    hodiny->Posun(3600);
    okno->Test().btnVyhodnoceniDokonceniClick();
    ASSERT_TRUE(CekejNaKlid());
  }
  QString Toast() const {
    return okno->layToast->isVisible() ? okno->layToast->lblToast->text() : QString();
  }
  THistorie Historie() {
    okno->Prehled().DokonciZapisyHistorie();
    THistorie h;
    EXPECT_EQ(NactiHistorii(cesta + QStringLiteral("kt/historie.xml"), h), TStavHistorie::Nacteno);
    return h;
  }
  // The printing program's window run here on the exchange file, printing to a PDF; its text.
  QString VytiskniDoPdf() {
    const QString pdf = cesta + QStringLiteral("protokol.pdf");
    TTiskarna tiskarna;
    TDialogDoPdf dialog(pdf);
    TZpravyTestu zpravy;
    TfrmTiskProtokolu tisk(cesta, tiskarna, dialog, zpravy);
    bool hotovo = false;
    QObject::connect(&tisk, &TfrmTiskProtokolu::Dokonceno, [&] { hotovo = true; });
    tisk.show();
    EXPECT_TRUE(Cekej([&] { return hotovo; }, 60000));
    EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.zpravy.join(QLatin1Char('|')).toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000));
    return QString::fromUtf8(text.readAllStandardOutput());
  }
  TRucniHodiny* hodiny = nullptr;
};

TEST_F(Prehled, TriTestyVPrehleduAOpakovanyTiskPrvniho) {
  TfrmMain& o = SpustMalyKurz();
  CelyTest(6);
  CelyTest(1);
  CelyTest(4);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiMain"));
  Klavesa(Qt::Key_H);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrehled"));
  TPrehledStranka* p = o.Prehled().tbiPrehled;
  EXPECT_EQ(p->lblPripravenostVeta->text(),
            QString::fromUtf8("Poslední 2 z 3 testů jste složili."));
  EXPECT_EQ(p->lblPripravenost->text(), QStringLiteral("2 / 3"));
  EXPECT_EQ(p->imgGrafTestu->Procenta(),
            (std::vector<float>{100.0f, float(100.0 / 6), float(400.0 / 6)}));
  EXPECT_EQ(Najdi<QLabel>(QStringLiteral("lblTestVysledek1"))->text(),
            QString::fromUtf8("NEPROSPĚL"));
  EXPECT_EQ(Najdi<QLabel>(QStringLiteral("lblTestProcento0"))->text(), QStringLiteral("100 %"));
  EXPECT_EQ(Najdi<QLabel>(QStringLiteral("lblTestDatum0"))->text(),
            QStringLiteral("01.04.2026 08:00"));
  Snimek(QStringLiteral("prehled"));

  // The first test again: its results, its review, its protocol.
  QWidget* prvni = Najdi(QStringLiteral("btnTest0"));
  ASSERT_TRUE(Cekej([&] { return !prvni->rect().isEmpty(); }));  // laid out
  p->vsbPrehled->ensureWidgetVisible(prvni);
  Klikni(prvni);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));
  EXPECT_EQ(o.Test().tbiVyhodnoceni->lblTestVysledek->text(), QString::fromUtf8("PROSPĚL"));
  EXPECT_EQ(o.Test().tbiVyhodnoceni->lblTestDobaZpracovaniTestu->text(), QStringLiteral("01:30"));
  QString spusteno;
  o.Test().Predani->SpustTisk = [&](const QString& adresar) {
    spusteno = adresar;
    return true;
  };
  o.Test().Predani->ZeptejSeNaJmeno = [] { return std::optional<QString>(QStringLiteral("Eva")); };
  Klikni(o.Test().tbiVyhodnoceni->btnTiskTestu);
  EXPECT_EQ(spusteno, cesta);
  TProtokol protokol;
  ASSERT_TRUE(NactiProtokol(cesta + SouborProtokolu, protokol));
  EXPECT_EQ(protokol.Datum, QStringLiteral("01.04.2026"));
  EXPECT_EQ(protokol.Zahajeno, QStringLiteral("08:00:00"));
  EXPECT_EQ(protokol.Vysledek, QString::fromUtf8("PROSPĚL"));
  ASSERT_EQ(protokol.Otazky.size(), 6u);
  for (const TProtokolOtazka& q : protokol.Otazky) EXPECT_EQ(q.Vybrano, q.Spravne);
  // And on paper: the printing program prints the first test's questions and result.
  const QString pdf = VytiskniDoPdf();
  EXPECT_TRUE(pdf.contains(QStringLiteral("01.04.2026"))) << pdf.toStdString();
  EXPECT_TRUE(pdf.contains(QStringLiteral("100 %")));
  EXPECT_TRUE(pdf.contains(QString::fromUtf8("PROSPĚL")));
  for (const TProtokolOtazka& q : protokol.Otazky)
    EXPECT_TRUE(pdf.contains(q.Popis)) << q.Popis.toStdString();

  // The review is read-only: a click on another answer changes nothing.
  Klikni(o.Test().tbiVyhodnoceni->btnProjitOtazky);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiTest"));
  const TOtazka& q0 = o.Stav().NacteneOtazky.at(0);
  const int vybrano = q0.Vybrano;
  Odpovez(0, false, true);
  Klavesa(Qt::Key_1 + (vybrano + 1) % 3);
  EXPECT_EQ(o.Stav().NacteneOtazky.at(0).Vybrano, vybrano);
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiPrehled"));  // back where it was opened
  EXPECT_TRUE(o.Stav().NacteneOtazky.empty());
}

// The arrows choose a test row and Enter opens it, wherever the keyboard focus is; a test whose
// questions file is gone says so and leaves the others to open.
TEST_F(Prehled, SipkyAEnterOtevrouVybranyTest) {
  TfrmMain& o = SpustMalyKurz();
  CelyTest(6);
  CelyTest(1);
  CelyTest(4);
  Klavesa(Qt::Key_H);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrehled"));
  TPrehledStranka* p = o.Prehled().tbiPrehled;
  EXPECT_EQ(p->VybranyTest(), -1);
  Klavesa(Qt::Key_Down);  // the newest
  EXPECT_EQ(p->VybranyTest(), 2);
  Klavesa(Qt::Key_Down);
  Klavesa(Qt::Key_Down);
  Klavesa(Qt::Key_Down);  // stays on the oldest
  EXPECT_EQ(p->VybranyTest(), 0);
  Klavesa(Qt::Key_Up);
  EXPECT_EQ(p->VybranyTest(), 1);
  p->vsbPrehled->setFocus();
  Klavesa(Qt::Key_Return);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));
  EXPECT_EQ(o.Test().tbiVyhodnoceni->lblTestVysledek->text(), QString::fromUtf8("NEPROSPĚL"));
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrehled"));
  EXPECT_EQ(p->VybranyTest(), 1);  // still chosen on the way back

  const QString adresar = cesta + QStringLiteral("kt/historie/");
  const QStringList soubory = QDir(adresar).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(soubory.size(), 3);
  ASSERT_TRUE(QFile::remove(adresar + soubory[0]));
  Klavesa(Qt::Key_Down);
  p->btnPrehledZpet->setFocus();
  Klavesa(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiPrehled"));
  EXPECT_TRUE(Toast().startsWith(QString::fromUtf8("Otázky testu z 01.04.2026 08:00 nelze")))
      << Toast().toStdString();
  Klavesa(Qt::Key_Up);
  Klavesa(Qt::Key_Return);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));
}

TEST_F(Prehled, OznaceneOtazkyVPrehleduTestuAOdevzdani) {
  TfrmMain& o = SpustMalyKurz();
  ZahajTest();
  TPrehledOvladac& p = o.Prehled();
  EXPECT_TRUE(p.btnOdevzdatTest->isVisible());
  o.Test().tbiTest->Pager->Jdi(1);
  Klavesa(Qt::Key_F);
  EXPECT_TRUE(p.lblOznacenaOtazka->isVisible());
  o.Test().tbiTest->Pager->Jdi(4);
  Klavesa(Qt::Key_F);
  o.Test().tbiTest->Pager->Jdi(2);
  EXPECT_FALSE(p.lblOznacenaOtazka->isVisible());
  Odpovez(2, true, true);
  Klavesa(Qt::Key_G);
  ASSERT_TRUE(p.rctPrehledOtazek->isVisible());
  EXPECT_TRUE(Najdi<QToolButton>(QStringLiteral("btnPrehledOtazka1"))
                  ->text()
                  .contains(QString::fromUtf8("⚑")));
  EXPECT_TRUE(Najdi<QToolButton>(QStringLiteral("btnPrehledOtazka4"))
                  ->text()
                  .contains(QString::fromUtf8("⚑")));
  EXPECT_FALSE(Najdi<QToolButton>(QStringLiteral("btnPrehledOtazka2"))
                   ->text()
                   .contains(QString::fromUtf8("⚑")));
  EXPECT_EQ(p.rctPrehledOtazek->lblPrehledOtazekStav->text(),
            QString::fromUtf8("Zodpovězeno 1 z 6 · označeno 2"));
  EXPECT_FALSE(p.rctPrehledOtazek->layFiltr->isVisible());  // filters belong to the review
  Snimek(QStringLiteral("prehled_otazek"));
  // Arrows and Enter jump: from question 3 two to the right is question 5.
  Klavesa(Qt::Key_Right);
  Klavesa(Qt::Key_Right);
  Klavesa(Qt::Key_Return);
  EXPECT_FALSE(p.rctPrehledOtazek->isVisible());
  EXPECT_EQ(o.Test().tbiTest->Pager->Index(), 4);
  EXPECT_TRUE(p.lblOznacenaOtazka->isVisible());

  // Handing in with open questions asks first, as the back button does.
  Klikni(p.btnOdevzdatTest);
  ASSERT_TRUE(o.Test().rctMsgBox->isVisible());
  o.Test().btnMsgUkoncitTestClick();
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));

  // In the review the grid filters; the flags came along.
  Klikni(o.Test().tbiVyhodnoceni->btnProjitOtazky);
  EXPECT_FALSE(p.btnOdevzdatTest->isVisible());
  Klikni(p.btnPrehledTestu);
  ASSERT_TRUE(p.rctPrehledOtazek->isVisible());
  EXPECT_TRUE(p.rctPrehledOtazek->layFiltr->isVisible());
  const auto Zobrazene = [&] {
    std::vector<int> v;
    for (QToolButton* b : p.rctPrehledOtazek->Tlacitka) v.push_back(b->property("tag").toInt());
    return v;
  };
  Klikni(Najdi(QStringLiteral("btnFiltrOznacene")));
  EXPECT_EQ(Zobrazene(), (std::vector<int>{1, 4}));
  Snimek(QStringLiteral("prehled_otazek_revize"));
  Klikni(Najdi(QStringLiteral("btnFiltrNezodpovezene")));
  EXPECT_EQ(Zobrazene(), (std::vector<int>{0, 1, 3, 4, 5}));
  Klikni(Najdi(QStringLiteral("btnFiltrChybne")));
  EXPECT_EQ(Zobrazene(), std::vector<int>{});  // the one answer was right; unanswered are apart
  Klavesa(Qt::Key_Escape);
  EXPECT_FALSE(p.rctPrehledOtazek->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiTest"));

  // The flags are stored with the test.
  THistorie h = Historie();
  ASSERT_EQ(h.Testy.size(), 1u);
  ASSERT_TRUE(NactiOtazkyTestu(cesta + QStringLiteral("kt/historie.xml"), h.Testy[0]));
  EXPECT_TRUE(h.Testy[0].Otazky[1].Oznacena);
  EXPECT_FALSE(h.Testy[0].Otazky[2].Oznacena);
}

TEST_F(Prehled, UpozorneniPetAJednuMinutuPredKoncem) {
  TfrmMain& o = SpustMalyKurz();
  ZahajTest();
  o.Test().ZbyvaSekund = 302;
  o.Test().tmrTestTimer();
  EXPECT_TRUE(Toast().isEmpty());
  o.Test().tmrTestTimer();
  EXPECT_EQ(Toast(), QString::fromUtf8("Do konce testu zbývá 5 minut."));
  o.Test().ZbyvaSekund = 61;
  o.Test().tmrTestTimer();
  EXPECT_EQ(Toast(), QString::fromUtf8("Do konce testu zbývá 1 minuta."));
  Snimek(QStringLiteral("test_minuta"));
}

TEST_F(Prehled, SouhrnVyukyPredNavratemASouctyVHistorii) {
  TfrmMain& o = SpustMalyKurz(true);
  ZahajVyuku(1);
  Odpovez(0, true);
  Odpovez(1, false);
  Odpovez(2, true);
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  TSouhrnVyukyPanel* s = o.Prehled().rctSouhrnVyuky;
  ASSERT_TRUE(s->isVisible());
  EXPECT_EQ(s->lblSouhrnZodpovezeno->text(), QStringLiteral("3"));
  EXPECT_EQ(s->lblSouhrnSpravne->text(), QStringLiteral("2"));
  EXPECT_EQ(s->lblSouhrnSpatne->text(), QStringLiteral("1"));
  EXPECT_EQ(s->lblSouhrnUspesnost->text(), QStringLiteral("66,66 %"));
  EXPECT_EQ(s->lblSouhrnChybne->text(), QStringLiteral("1"));
  Snimek(QStringLiteral("souhrn_vyuky"));
  Klavesa(Qt::Key_Return);  // OK
  EXPECT_FALSE(s->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  // Escape is the group screen's back step as always; the note goes with the screen.
  ZahajVyuku(1);
  Klavesa(Qt::Key_2);  // all questions, not only the stored wrong one
  ASSERT_TRUE(CekejNaKlid());
  Odpovez(0, true);
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_TRUE(s->isVisible());
  Klavesa(Qt::Key_Escape);
  EXPECT_FALSE(s->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));

  // Leaving without an answer shows nothing (no wrong answer stored now: no choice first).
  ZahajVyuku(1);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_FALSE(s->isVisible());

  const THistorie h = Historie();
  ASSERT_EQ(h.Vyuka.size(), 1u);
  EXPECT_EQ(h.Vyuka[0].Skupina, 1);
  EXPECT_EQ(h.Vyuka[0].Zodpovezeno, 4);
  EXPECT_EQ(h.Vyuka[0].Spravne, 3);
  // The overview's bar of the group.
  okno->PrejdiNa(okno->tbiMain);
  Klikni(o.tbiMain->btnPrehled);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrehled"));
  auto* pruh = Najdi<TPruhSkupiny>(QStringLiteral("pbSkupina1"));
  EXPECT_DOUBLE_EQ(pruh->Zodpovezeno(), 0.8);
  EXPECT_DOUBLE_EQ(pruh->Spravne(), 0.6);
  Snimek(QStringLiteral("prehled_skupiny"));
}

TEST_F(Prehled, HledaniBezDiakritikyOtevreJednuOtazku) {
  TfrmMain& o = SpustMalyKurz(true);
  // Group 2 has two stored wrong answers already; one question learned alone keeps them.
  ASSERT_TRUE(UlozChybneOdpovedi(cesta + QStringLiteral("kt/otazky_err.xml"), 2,
                                 {QStringLiteral("201"), QStringLiteral("202")}));
  okno->PrejdiNa(okno->tbiMain);
  Klavesa(Qt::Key_V);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  Klavesa(Qt::Key_Slash);
  THledaniPanel* h = o.Prehled().rctHledani;
  ASSERT_TRUE(h->isVisible());
  ASSERT_TRUE(Cekej([&] { return o.Prehled().IndexHotov; }));
  // Typed as a user types it: letters go to the field, not to the group screen (I is its info).
  for (QChar z : QStringLiteral("otazka cislo 203")) {
    QKeyEvent e(QEvent::KeyPress, z == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier,
                QString(z));
    QApplication::sendEvent(h->edtHledani, &e);
  }
  EXPECT_EQ(h->edtHledani->text(), QStringLiteral("otazka cislo 203"));
  EXPECT_FALSE(o.Kurz().rctInfoSkupina->isVisible());
  ASSERT_GE(h->lstHledani->count(), 1);
  EXPECT_TRUE(h->lstHledani->item(0)->text().startsWith(QStringLiteral("203")));
  EXPECT_EQ(h->lblHledaniStav->text(), QStringLiteral("Nalezeno: 1"));
  Snimek(QStringLiteral("hledani"));
  Klavesa(Qt::Key_Return);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  ASSERT_EQ(o.Stav().NacteneOtazky.size(), 1u);
  EXPECT_EQ(o.Stav().NacteneOtazky[0].Cislo, QStringLiteral("203"));
  Odpovez(0, false);
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  EXPECT_TRUE(o.Prehled().rctSouhrnVyuky->isVisible());
  EXPECT_EQ(o.Stav().SkupinyOtazek[2].PocetChyb, 3);
  const QByteArray chyby = CtiSoubor(QStringLiteral("kt/otazky_err.xml"));
  for (const char* c : {"201", "202", "203"}) EXPECT_TRUE(chyby.contains(c)) << c;

  // Answered right now, it leaves the store; the others stay.
  Klavesa(Qt::Key_Return);
  Klavesa(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(h->isVisible());
  h->edtHledani->setText(QStringLiteral("203"));
  Klavesa(Qt::Key_Return);
  ASSERT_TRUE(CekejNaKlid());
  Odpovez(0, true);
  Klavesa(Qt::Key_Escape);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(o.Stav().SkupinyOtazek[2].PocetChyb, 2);
  EXPECT_FALSE(CtiSoubor(QStringLiteral("kt/otazky_err.xml")).contains("203"));
}

TEST_F(Prehled, PoskozenaHistorieSeOdlozi) {
  VyberKurz(0);
  ZapisKurz(cesta + QStringLiteral("kt"), {{5, 2}}, 10, 50);
  ZapisSoubor(QStringLiteral("kt/historie.xml"), "<historie><test");
  TfrmMain& o = Spust();
  o.PrejdiNa(o.tbiMain);
  Klavesa(Qt::Key_H);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrehled"));
  EXPECT_TRUE(Toast().contains(QStringLiteral("historie.poskozeny.xml")));
  EXPECT_EQ(CtiSoubor(QStringLiteral("kt/historie.poskozeny.xml")), QByteArray("<historie><test"));
  EXPECT_EQ(o.Prehled().tbiPrehled->lblPripravenostVeta->text(),
            QString::fromUtf8("Zatím jste nevyplnili žádný test."));
}

}  // namespace kvizel::test
