/*
 * Drives the test from start to finish. The information page starts a generation task, which fills
 * the test pages and calls ZacniOdpocet. A one-second timer then counts down. When it reaches
 * zero, or when the test is ended, an evaluation task colours the answers, fills Vysledek and
 * shows the results page. From the results, the review reuses the test page with DruhVyuky set to
 * dvVyhodnoceni, and finishing runs a task that clears the questions and goes back to the main
 * tab. State shared with the tasks lives in stav_ (NacteneOtazky, DruhVyuky) and in ZbyvaSekund
 * and Vysledek here.
 */
#include "study/gui/TestOvladac.h"

#include <QKeyEvent>
#include <QLocale>
#include <QTimer>
#include <cmath>

#include "course/gui/ListOtazky.h"
#include "course/gui/UlohyKurzu.h"
#include "platform/Hodiny.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "protocol/gui/PredaniProtokolu.h"
#include "study/Hodnoceni.h"
#include "study/gui/InformaceTestStranka.h"
#include "study/gui/MsgBoxPanel.h"
#include "study/gui/Potlesk.h"
#include "study/gui/TFotoOtazka.h"
#include "study/gui/TestStranka.h"
#include "study/gui/UlohyTestu.h"
#include "study/gui/VyhodnoceniStranka.h"

namespace kvizel {

TTestOvladac::TTestOvladac(TSluzbyOkna& sluzby, TStav& stav) : sluzby_(sluzby), stav_(stav) {
  // The lambda receives the information page when it is made and wires its buttons; its back
  // button returns to the main tab.
  tbiInformaceTest.Nastav(sluzby_, [this](TInformaceTestStranka* s) {
    connect(s->btnInfoTestZpet, &QToolButton::clicked, this, [this] { sluzby_.actMainTab(); });
    connect(s->btnSpustitTest, &TZaoblenyPanel::klik, this, &TTestOvladac::btnSpustitTestClick);
  });
  // The test page is made here, at construction, unlike the deferred pages; the generation task
  // adds sheets to its pager through tbiTest.
  tbiTest = new TTestStranka;
  tbiVyhodnoceni.Nastav(sluzby_, [this](TVyhodnoceniStranka* s) {
    connect(s->btnVyhodnoceniDokonceni, &QToolButton::clicked, this,
            &TTestOvladac::btnVyhodnoceniDokonceniClick);
    connect(s->btnProjitOtazky, &TZaoblenyPanel::klik, this, &TTestOvladac::btnProjitOtazkyClick);
    connect(s->btnTiskTestu, &QToolButton::clicked, this, &TTestOvladac::btnTiskTestuClick);
  });
  FotoOtazka = new TFotoOtazka;
  FotoOtazka->setObjectName(QStringLiteral("tbiFotoOtazka"));
  // The viewer asks for the window's diagonal in pixels each time it needs it, computed in double;
  // for an 800 x 600 window, sqrt(640000 + 360000) = 1000.
  FotoOtazka->setUhloprickaOkna([this] {
    const QWidget* o = sluzby_.Okno();
    return static_cast<float>(
        std::sqrt(double(o->width()) * o->width() + double(o->height()) * o->height()));
  });
  tmrTest = new QTimer(this);
  tmrTest->setObjectName(QStringLiteral("tmrTest"));
  // One tick per second: on each timeout tmrTestTimer takes one second off ZbyvaSekund.
  tmrTest->setInterval(1000);
  connect(tmrTest, &QTimer::timeout, this, &TTestOvladac::tmrTestTimer);
  Potlesk = new TPotlesk(this);
  Predani = new TPredaniProtokolu(sluzby_, stav_.AdresarAplikace, this);

  TSluzbyListu& s = tbiTest->Sluzby;
  // The sheets ask for question k through this; an index outside NacteneOtazky gives nullptr
  // rather than reading past the vector.
  s.Otazka = [this](int k) -> TOtazka* {
    TNacteneOtazky& n = stav_.NacteneOtazky;
    return k >= 0 && k < int(n.size()) ? &n[size_t(k)] : nullptr;
  };
  s.VyskaTextu = [this](const QString& text) { return sluzby_.VyskaTextu(text); };
  s.VelikostPisma = [this] { return sluzby_.VelikostPisma(); };
  s.CestaObrazku = [this](const TOtazka& q) { return CestaObrazkuOtazky(stav_, q); };
  // A click on an answer frame goes through VyberOdpovedi, which reads the answer position from
  // the frame's tag property.
  s.KlikOdpoved = [this](QWidget* box) { VyberOdpovedi(box); };
  // A picture click opens the question currently shown by the pager.
  s.KlikObrazek = [this] { ZobrazFotoOtazky(tbiTest, tbiTest->Pager->Index()); };

  connect(tbiTest->btnUkoncitTest, &QToolButton::clicked, this, &TTestOvladac::btnUkoncitTestClick);
  connect(FotoOtazka, &TFotoOtazka::zpet, this, &TTestOvladac::btnFotoOtazkaZpetClick);
}

void TTestOvladac::RegistrujPanely() {
  // The first lambda makes the message box; the second wires its two buttons and registers it as a
  // window panel.
  rctMsgBox.Nastav(
      [this] { return new TMsgBoxPanel(sluzby_.Okno()); },
      [this](TMsgBoxPanel* panel) {
        connect(panel->btnMsgPokracovatTest, &TZaoblenyPanel::klik, this,
                &TTestOvladac::btnMsgPokracovatTestClick);
        connect(panel->btnMsgUkoncitTest, &TZaoblenyPanel::klik, this,
                &TTestOvladac::btnMsgUkoncitTestClick);

        TPanelOkna p;
        p.Panel = panel;
        p.Poradi = TPoradiPanelu::rctMsgBox;
        p.Zpet = [this] { btnMsgPokracovatTestClick(); };  // the test goes on
        // A dialog: it owns the keyboard. Going on is the default and the cancel,
        // so that no stray key ends the test.
        p.PrvniNaKlavesy = true;
        // Positions in Tlacitka match the Stisk mapping below: 0 ends the test and 1 goes on.
        klavesyMsgBox_.Tlacitka = {panel->btnMsgUkoncitTest, panel->btnMsgPokracovatTest};
        klavesyMsgBox_.Vychozi = 1;
        klavesyMsgBox_.Stisk = [this](int i) {
          if (i == 0) return btnMsgUkoncitTestClick();
          btnMsgPokracovatTestClick();
        };
        klavesyMsgBox_.Zrusit = [this] { btnMsgPokracovatTestClick(); };
        // U and P act directly as shortcuts for ending and going on; any other key goes to
        // klavesyMsgBox_, which handles the default and cancel buttons.
        p.Klavesy = [this](QKeyEvent* e) {
          if (e->key() == Qt::Key_U) return btnMsgUkoncitTestClick(), true;
          if (e->key() == Qt::Key_P) return btnMsgPokracovatTestClick(), true;
          return klavesyMsgBox_(e);
        };
        sluzby_.PridejPanel(p);
      });
}

TStrankaOkna TTestOvladac::StrankaInformaci() {
  TStrankaOkna s = tbiInformaceTest.Zaznam();
  s.Zpet = [this] { sluzby_.actMainTab(); };
  s.Klavesy = [this](QKeyEvent* e) {
    // Only Return or the keypad Enter starts the test; any other key returns false and is left
    // unhandled.
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    btnSpustitTestClick();
    return true;
  };
  // The labels are refilled from the settings each time the page comes on show.
  s.PriZobrazeni = [this] { ZobrazInformace(); };
  return s;
}

TStrankaOkna TTestOvladac::StrankaTestu() {
  TStrankaOkna s;
  s.Stranka = tbiTest;
  // Back on the test page acts like the end button: it asks before ending a test with unanswered
  // questions, and it leaves the review.
  s.Zpet = [this] { btnUkoncitTestClick(); };
  s.Klavesy = [this](QKeyEvent* e) { return KlavesaTestu(e); };
  s.Gesto = [this](int kod, QWidget* zdroj) { GestoTestu(kod, zdroj); };
  return s;
}

TStrankaOkna TTestOvladac::StrankaVyhodnoceni() {
  TStrankaOkna s = tbiVyhodnoceni.Zaznam();
  // Back from the results finishes the test the same way as the finish button does, which also
  // clears the questions.
  s.Zpet = [this] { btnVyhodnoceniDokonceniClick(); };
  s.Klavesy = [this](QKeyEvent* e) { return KlavesaVyhodnoceni(e); };
  return s;
}

TStrankaOkna TTestOvladac::StrankaFoto() {
  TStrankaOkna s;
  s.Stranka = FotoOtazka;
  s.Zpet = [this] { btnFotoOtazkaZpetClick(); };
  return s;
}

// --- Before the test --------------------------------------------------------------------------

void TTestOvladac::ZobrazInformace() {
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
  // The note text is set every time, but it is visible only when the start button is disabled.
  tbiInformaceTest->lblInfoTestPoznamka->setText(QString::fromUtf8(
      "Tento kurz nemá nastavené otázky nebo dobu pro test, test proto nelze spustit."));
}

void TTestOvladac::btnSpustitTestClick() {
  // Enter on the information page also calls this, so the disabled state set by ZobrazInformace is
  // checked here as well.
  if (!tbiInformaceTest->btnSpustitTest->isEnabled()) return;
  stav_.SouborOtazek = QStringLiteral("otazky");
  // The task draws and loads the questions off the window's thread. It then fills the test page
  // and starts the clock through ZacniOdpocet.
  auto* generovani = new TGenerovaniTestuThread(sluzby_, stav_, *this);
  generovani->setAdresar(AdresarKurzu(stav_.Nastaveni.VybranyKurz));
  generovani->setCelkemOtazek(stav_.Nastaveni.Test.CelkemOtazekTestu);
  sluzby_.SpustUlohu(generovani);
}

// --- The run ------------------------------------------------------------------------------------

void TTestOvladac::ZacniOdpocet(int minut) {
  // Negative minutes give a zero clock. For example, 30 minutes makes 1800 seconds, which is both
  // the bar's maximum and its start value, so the bar empties as time runs.
  ZbyvaSekund = std::max(0, minut * 60);
  tbiTest->pbTest->setRange(0, ZbyvaSekund);
  tbiTest->pbTest->setValue(ZbyvaSekund);
  // The label starts as the minutes followed by :00, for example 30:00; later ticks format it with
  // TextOdpoctu.
  tbiTest->lblDobaTestu->setText(QString::number(minut) + QStringLiteral(":00"));
  // The previous result is dropped. Only the start time is set here, and evaluation later reads it
  // back from Vysledek.Zacatek.
  Vysledek = TVysledekTestu();
  Vysledek.Zacatek = sluzby_.Hodiny().Ted();
  tmrTest->start();
}

void TTestOvladac::tmrTestTimer() {
  // The value is clamped at zero so that a tick after the end cannot make it negative.
  ZbyvaSekund = std::max(0, ZbyvaSekund - 1);
  tbiTest->pbTest->setValue(ZbyvaSekund);
  // The timer stops before evaluation starts, so reaching zero starts evaluation only once from
  // here.
  if (ZbyvaSekund <= 0) {
    tmrTest->stop();
    SpustVyhodnoceni();
  }
  tbiTest->lblDobaTestu->setText(TextOdpoctu(ZbyvaSekund));
}

void TTestOvladac::VyberOdpovedi(QWidget* box) {
  if (!box) return;
  // The answer goes to the question on show; a pager index outside NacteneOtazky is ignored.
  const int k = tbiTest->Pager->Index();
  TNacteneOtazky& n = stav_.NacteneOtazky;
  if (k < 0 || k >= int(n.size())) return;
  TOtazka& q = n[size_t(k)];
  // The frame's tag property holds the answer position; only 0, 1 and 2 are accepted, one for each
  // of the three answers.
  const int p = box->property("tag").toInt();
  if (p < 0 || p > 2) return;
  q.Vybrano = p;
  // While the test runs the choice may change freely; in the review it is judged at once.
  const auto barvy =
      stav_.DruhVyuky == TDruhVyuky::dvTest ? BarvyBehemTestu(p) : BarvyVyuky(p, q.SpravnaOdpoved);
  // All three answer colours are replaced, so a changed choice also clears the previous highlight;
  // the sheet is then repainted through Obarvi.
  for (size_t i = 0; i < 3; ++i) q.Odpoved[i].Barva = barvy[i];
  if (TListOtazky* s = ListOtazky(tbiTest->Pager, k)) s->Obarvi();
}

bool TTestOvladac::KlavesaTestu(QKeyEvent* e) {
  const int klavesa = e->key();
  // Arrow keys act as swipes: Left is a right swipe (previous question) and Right is a left swipe
  // (next question). Both are consumed.
  if (klavesa == Qt::Key_Left) GestoTestu(gesta::SwipeVpravo, nullptr);
  if (klavesa == Qt::Key_Right) GestoTestu(gesta::SwipeVlevo, nullptr);
  if (klavesa == Qt::Key_Left || klavesa == Qt::Key_Right) return true;
  // A key that is not an answer key gives a negative position and is left to other handlers.
  const int pozice = PoziceOdpovediKlavesy(e);
  if (pozice < 0) return false;
  if (TListOtazky* list = ListOtazky(tbiTest->Pager, tbiTest->Pager->Index())) {
    // Postav runs before the answer's Ramecek is read, so the frame pointer is taken from the
    // sheet after it has been set up.
    list->Postav();
    const int k = tbiTest->Pager->Index();
    if (k >= 0 && k < int(stav_.NacteneOtazky.size()))
      VyberOdpovedi(stav_.NacteneOtazky[size_t(k)].Odpoved[size_t(pozice)].Ramecek);
  }
  return true;
}

void TTestOvladac::GestoTestu(int kod, QWidget* zdroj) {
  if (kod == gesta::SwipeVpravo) {
    tbiTest->Pager->Predchozi();
    return;
  }
  if (kod == gesta::SwipeVlevo) {
    tbiTest->Pager->Dalsi();
    return;
  }
  // Only a long or double touch on a widget whose name starts with imgOtazka opens the viewer; a
  // null source does nothing.
  if ((kod == gesta::DlouhyDotyk || kod == gesta::DvojityDotyk) && zdroj &&
      zdroj->objectName().startsWith(QStringLiteral("imgOtazka")))
    ZobrazFotoOtazky(tbiTest, tbiTest->Pager->Index());
}

void TTestOvladac::btnUkoncitTestClick() {
  // In the review the end button leaves the review instead of asking.
  if (stav_.DruhVyuky == TDruhVyuky::dvVyhodnoceni) return btnVyhodnoceniDokonceniClick();
  // The clock stops while the question is on screen. Going on restarts it, and ending starts the
  // evaluation.
  tmrTest->stop();
  if (!VsechnyZodpovezeny(stav_.NacteneOtazky)) {
    rctMsgBox->show();
    rctMsgBox->raise();
    klavesyMsgBox_.Zamer();
    return;
  }
  SpustVyhodnoceni();
}

void TTestOvladac::btnMsgPokracovatTestClick() {
  // JeLi yields null if the box was never made; the hide is skipped then.
  if (TMsgBoxPanel* p = rctMsgBox.JeLi()) p->hide();
  // The countdown resumes from the remaining ZbyvaSekund, because this object holds the count, not
  // the timer.
  tmrTest->start();
}

void TTestOvladac::btnMsgUkoncitTestClick() {
  if (TMsgBoxPanel* p = rctMsgBox.JeLi()) p->hide();
  SpustVyhodnoceni();
}

void TTestOvladac::SpustVyhodnoceni() {
  // The task reads the choices, and ZbyvaSekund for the time used, on the window's thread.
  sluzby_.SpustUlohu(new TVyhodnoceniTestuThread(sluzby_, stav_, *this));
}

// --- After the test -----------------------------------------------------------------------------

bool TTestOvladac::KlavesaVyhodnoceni(QKeyEvent* e) {
  // The keypad modifier is masked out so that keys from the keypad still match the plain and Ctrl
  // checks below.
  const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
  if (e->key() == Qt::Key_R && mod == Qt::NoModifier) {
    btnProjitOtazkyClick();
    return true;
  }
  if (e->key() == Qt::Key_P && mod == Qt::ControlModifier) {
    btnTiskTestuClick();
    return true;
  }
  return false;
}

void TTestOvladac::btnProjitOtazkyClick() {
  // Setting dvVyhodnoceni turns the test page into a review: VyberOdpovedi then colours by the
  // right answer, and the end button finishes instead of asking.
  stav_.DruhVyuky = TDruhVyuky::dvVyhodnoceni;
  // During the review the clock shows zero and the bar is empty.
  tbiTest->lblDobaTestu->setText(QStringLiteral("00:00"));
  tbiTest->pbTest->setValue(0);
  // The review starts at the first question, and the sheet on show is repainted with its stored
  // colours.
  tbiTest->Pager->Jdi(0);
  tbiTest->Pager->Obnov();
  if (TListOtazky* list = ListOtazky(tbiTest->Pager, tbiTest->Pager->Index())) list->Obarvi();
  sluzby_.actPrevTab();
}

void TTestOvladac::btnVyhodnoceniDokonceniClick() {
  // The clearing task gets the pager to empty. When it is done, Hotovo returns to the main tab.
  auto* vymaz = new TVymazOtazekThread(sluzby_, stav_);
  vymaz->setPager(tbiTest->Pager);
  vymaz->setHotovo([this] { sluzby_.actMainTab(); });
  sluzby_.SpustUlohu(vymaz);
}

void TTestOvladac::btnTiskTestuClick() {
  // The protocol is built from the last evaluated Vysledek and the questions with their choices,
  // using an empty string and the default locale.
  Predani->Predej(SestavProtokol(Vysledek, stav_.NacteneOtazky, QString(), QLocale()));
}

void TTestOvladac::PrehrajPotlesk(bool ukazka) {
  Potlesk->Prehraj(stav_.AdresarAplikace + QStringLiteral("potlesk.mp3"), ukazka);
}

// --- Picture viewer -----------------------------------------------------------------------------

void TTestOvladac::ZobrazFotoOtazky(QWidget* odkud, int k) {
  // The viewer opens only from the page that is on show, so a gesture from a page that is not
  // shown is ignored. A question without a picture path does nothing.
  if (sluzby_.AktualniStranka() != odkud) return;
  if (k < 0 || k >= int(stav_.NacteneOtazky.size())) return;
  const QString cesta = CestaObrazkuOtazky(stav_, stav_.NacteneOtazky[size_t(k)]);
  if (cesta.isEmpty()) return;
  // OdkazFoto is set before switching, so the back button returns to the page that opened the
  // viewer.
  OdkazFoto = odkud;
  sluzby_.PrejdiNa(FotoOtazka);
  QString chyba;
  // If the picture cannot be shown, the window goes back to the page it came from and the error
  // appears as a toast.
  if (!FotoOtazka->ZobrazObrazek(cesta, &chyba)) {
    sluzby_.PrejdiNa(odkud);
    sluzby_.ZobrazToast(chyba, true);
  }
}

void TTestOvladac::btnFotoOtazkaZpetClick() {
  // With no page remembered, back goes to the test page.
  sluzby_.PrejdiNa(OdkazFoto ? OdkazFoto : tbiTest);
}

}  // namespace kvizel
