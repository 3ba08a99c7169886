// Test and protocol handlers of the main window.
#include <QDateTime>

#include "app/gui/Stranky.h"
#include "app/gui/uMain.h"
#include "protocol/Protokol.h"
#include "study/Hodnoceni.h"
#include "study/gui/UlohyTestu.h"

namespace kvizel {

// Refreshes the test information page only when that page has just become current; any other page
// returns at once. It shows the question count, the time in minutes and the required success. The
// start button is enabled only when both the count and the time are above zero. The note text is
// always set, but it is visible only when the test cannot start.
void TfrmMain::tbcMainChange() {
  if (tbcMain->currentWidget() != tbiInformaceTest) return;
  const TTest& t = stav_.Nastaveni.Test;
  tbiInformaceTest->lblPocetTestovychOtazek->setText(QString::number(t.CelkemOtazekTestu));
  tbiInformaceTest->lblDobaVypracovaniTestu->setText(QString::number(t.DobaTestu) +
                                                     QStringLiteral(" min."));
  tbiInformaceTest->lblPozadovanaUspesnost->setText(QString::number(t.PozadovanaUspesnost) +
                                                    QStringLiteral(" %"));
  // A course whose quotas add up to nothing has no test to start.
  const bool lzeSpustit = t.CelkemOtazekTestu > 0 && t.DobaTestu > 0;
  tbiInformaceTest->btnSpustitTest->setEnabled(lzeSpustit);
  tbiInformaceTest->lblInfoTestPoznamka->setVisible(!lzeSpustit);
  tbiInformaceTest->lblInfoTestPoznamka->setText(QString::fromUtf8(
      "Tento kurz nemá nastavené otázky nebo dobu pro test, test proto nelze spustit."));
}

void TfrmMain::btnSpustitTestClick() {
  // This guard matters because the handler is connected to the panel's klik signal. Without it, a
  // click on a disabled start button (for example with zero questions) would still start
  // generating a test.
  if (!tbiInformaceTest->btnSpustitTest->isEnabled()) return;
  // The question file name is set before the generating thread starts. The thread gets the course
  // directory and the question count, and nothing here keeps the pointer.
  stav_.SouborOtazek = QStringLiteral("otazky");
  auto* generovani = new TGenerovaniTestuThread(*this);
  generovani->setAdresar(AdresarKurzu(stav_.Nastaveni.VybranyKurz));
  generovani->setCelkemOtazek(stav_.Nastaveni.Test.CelkemOtazekTestu);
  generovani->start();
}

void TfrmMain::PoradiOtazkyTestu() {
  // Runs on every currentChanged of the test pager. The label is 1-based: index 2 of 10 pages
  // shows "Otázka 3 / 10". An empty pager gives index -1, so the label shows "0 / 0" and both
  // buttons are disabled.
  QStackedWidget* t = tbiTest->tbcTest;
  tbiTest->lblPoradiTestoveOtazky->setText(QStringLiteral("Otázka ") +
                                           QString::number(t->currentIndex() + 1) +
                                           QStringLiteral(" / ") + QString::number(t->count()));
  // Only the current page is built here; UdrzujOkoliStranky then looks after the pages around it.
  if (auto* s = qobject_cast<TStrankaOtazky*>(t->currentWidget())) s->Postav();
  UdrzujOkoliStranky(t);
  tbiTest->btnTestPrev->setEnabled(t->currentIndex() > 0);
  tbiTest->btnTestNext->setEnabled(t->currentIndex() < t->count() - 1);
}

void TfrmMain::tmrTestTimer() {
  QProgressBar* pb = tbiTest->pbTest;
  // The progress bar value is the remaining countdown, and each tick lowers it by one.
  pb->setValue(pb->value() - 1);
  if (pb->value() <= 0) {
    // The timer is stopped before evaluation starts, so a later tick cannot start a second
    // evaluation.
    tmrTest->stop();
    SpustVyhodnoceni();
  }
  tbiTest->lblDobaTestu->setText(TextOdpoctu(pb->value()));
}

void TfrmMain::btnUkoncitTestClick() {
  // During review the same button finishes the review instead of ending a test.
  if (DruhVyuky == TDruhVyuky::dvVyhodnoceni) return btnVyhodnoceniDokonceniClick();
  // The countdown is stopped first, so it stays paused while the message box asks about unanswered
  // questions.
  tmrTest->stop();
  for (const TOtazka& q : stav_.NacteneOtazky) {
    // Vybrano -1 marks an unanswered question. One such question is enough to show the box and
    // return; the box's buttons then resume the test or evaluate it.
    if (q.Vybrano == -1) {
      rctMsgBox->show();
      rctMsgBox->raise();
      return;
    }
  }
  SpustVyhodnoceni();
}

void TfrmMain::btnMsgPokracovatTestClick() {
  rctMsgBox->hide();
  // Resumes the countdown that btnUkoncitTestClick stopped.
  tmrTest->start();
}

void TfrmMain::btnMsgUkoncitTestClick() {
  rctMsgBox->hide();
  // Evaluates with the unanswered questions included, and the timer stays stopped.
  SpustVyhodnoceni();
}

// The common entry point for evaluation: timer run-out, the end button and the message box all
// start it here.
void TfrmMain::SpustVyhodnoceni() {
  (new TVyhodnoceniTestuThread(*this))->start();
}

void TfrmMain::btnProjitOtazkyClick() {
  // Switching to review mode changes how answer clicks and the end button behave from now on.
  DruhVyuky = TDruhVyuky::dvVyhodnoceni;
  tbiTest->lblDobaTestu->setText(QStringLiteral("00:00"));
  tbiTest->pbTest->setValue(0);
  tbiTest->tbcTest->setCurrentIndex(0);
  // Called explicitly because setCurrentIndex(0) emits currentChanged only when the index actually
  // changes. Without it, a pager already on the first page would keep a stale label and stale
  // buttons.
  PoradiOtazkyTestu();
  actPrevTab();
}

void TfrmMain::btnVyhodnoceniDokonceniClick() {
  // Finishing a review starts deleting the loaded test questions.
  SpustVymazOtazek(TDruhVyuky::dvTest);
}

void TfrmMain::btnTiskTestuClick() {
  const std::optional<QString> jmeno = ZeptejSeNaJmeno();
  // Both a cancelled dialog (nullopt) and an empty name abort printing.
  if (!jmeno || jmeno->isEmpty()) return;
  TProtokol p;
  // The protocol copies the texts as the labels currently show them, so it matches the evaluation
  // page exactly.
  p.Nadpis = tbiMain->lblNazevAplikace->text();
  p.Verze = tbiMain->lblVerzeDokumentu->text();
  p.Jmeno = *jmeno;
  p.Datum = ZacatekTestu.toString(QStringLiteral("dd.MM.yyyy"));
  p.Zahajeno = ZacatekTestu.toString(QStringLiteral("HH:mm:ss"));
  p.Ukonceno = KonecTestu.toString(QStringLiteral("HH:mm:ss"));
  p.DobaTestu = tbiVyhodnoceni->lblTestDobaVypracovani->text();
  p.DobaZpracovani = tbiVyhodnoceni->lblTestDobaZpracovaniTestu->text();
  p.PocetOtazek = tbiVyhodnoceni->lblTestPocetOtazek->text();
  p.SpravnychOdpovedi = tbiVyhodnoceni->lblTestPocetSpravnychOdpovedi->text();
  p.Pozadovano = tbiVyhodnoceni->lblTestPozadovanaUspesnost->text();
  p.Dosazeno = tbiVyhodnoceni->lblTestVaseUspesnostTestu->text();
  p.Vysledek = tbiVyhodnoceni->lblTestVysledek->text();
  for (const TOtazka& q : stav_.NacteneOtazky) {
    TProtokolOtazka o;
    o.Cislo = q.Cislo;
    o.Popis = q.Popis;
    o.Vybrano = q.Vybrano;
    o.Spravne = q.SpravnaOdpoved;
    o.Obrazek = q.CisloObrazku;
    // Exactly three answer texts are copied for each question.
    for (size_t i = 0; i < 3; ++i) o.Odpovedi[i] = q.Odpoved[i].Popis;
    p.Otazky.push_back(o);
  }
  QString chyba;
  // Printing starts only after the save succeeds. A failed save shows its reason and stops there.
  if (!UlozProtokol(stav_.AdresarAplikace + SouborProtokolu, p, &chyba)) {
    ZobrazVarovani(QString::fromUtf8("Protokol nelze uložit"), chyba);
    return;
  }
  // A program that fails to start only produces a toast; the saved protocol stays.
  if (!SpustTisk(stav_.AdresarAplikace))
    ZobrazToast(QString::fromUtf8("Tiskový program KvizelProtokol nelze spustit."));
}

}  // namespace kvizel
