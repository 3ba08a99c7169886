/*
 * Adds history, the learning summary, the exam overview with flags, and search around the course,
 * learning and test controllers. The constructor places extra buttons in their pages and hooks
 * their signals. The three overlay panels are built on first use through RegistrujPanely and wired
 * by the Propoj methods. History is read synchronously for the overview and written through
 * zapisovac_, whose Pockej is called before each read so that a test just saved is included.
 * MinulyTest marks that the test pages hold a stored test; answering and saving are blocked until
 * DomovZobrazen clears it.
 */
#include "study/gui/PrehledOvladac.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>

#include "course/gui/KurzOvladac.h"
#include "course/gui/ListOtazky.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "course/gui/VyukaStranka.h"
#include "platform/Hodiny.h"
#include "platform/gui/Vzhled.h"
#include "study/Hodnoceni.h"
#include "study/Prehled.h"
#include "study/gui/PanelyPrehledu.h"
#include "study/gui/PrehledStranka.h"
#include "study/gui/TestOvladac.h"
#include "study/gui/TestStranka.h"
#include "study/gui/UlohyPrehledu.h"
#include "study/gui/VyhodnoceniStranka.h"
#include "study/gui/VyukaOvladac.h"

namespace kvizel {

namespace {

// A header button of our own at the right edge of a page's top bar, in place of the spacer that
// keeps the heading centred (the button is as wide).
QToolButton* TlacitkoVHlavicce(QWidget* zpet, const QString& jmeno, const QString& text,
                               const QString& popis) {
  // The bar is the layout of the back button's parent. If that layout is not a horizontal box, the
  // button is still made but left unplaced.
  auto* lista = qobject_cast<QHBoxLayout*>(zpet->parentWidget()->layout());
  auto* b = new QToolButton(zpet->parentWidget());
  b->setObjectName(jmeno);
  b->setText(text);
  b->setToolTip(popis);
  b->setAutoRaise(true);
  // Matching the back button's size keeps the heading centred. Before layout the width is 0, so
  // 48×48 is used instead.
  b->setFixedSize(zpet->width() > 0 ? zpet->size() : QSize(48, 48));
  b->setFocusPolicy(Qt::NoFocus);
  NastavPismo(b, 20, true);
  NastavBarvuTextu(b, barvy::White);
  // Only a trailing spacer is removed; if the bar ends with something else, the button is simply
  // appended.
  if (lista && lista->count() > 0 && lista->itemAt(lista->count() - 1)->spacerItem())
    delete lista->takeAt(lista->count() - 1);
  if (lista) lista->addWidget(b);
  return b;
}

}  // namespace

// Both test_.tbiTest and kurz_.tbiVyberSkupiny are dereferenced here, so those pages must already
// exist.
TPrehledOvladac::TPrehledOvladac(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz,
                                 TVyukaOvladac& vyuka, TTestOvladac& test)
    : sluzby_(sluzby), stav_(stav), kurz_(kurz), vyuka_(vyuka), test_(test) {
  tbiPrehled = new TPrehledStranka;
  connect(tbiPrehled->btnPrehledZpet, &QToolButton::clicked, this,
          [this] { sluzby_.actMainTab(); });
  connect(tbiPrehled, &TPrehledStranka::otevritTest, this, &TPrehledOvladac::OtevriMinulyTest);

  // The test page: the overview in the header, the flag mark beside the clock, handing in at
  // the bottom.
  TTestStranka* t = test_.tbiTest;
  btnPrehledTestu =
      TlacitkoVHlavicce(t->btnUkoncitTest, QStringLiteral("btnPrehledTestu"),
                        QString::fromUtf8("▦"), QString::fromUtf8("Přehled otázek (G)"));
  connect(btnPrehledTestu, &QToolButton::clicked, this, &TPrehledOvladac::ZobrazPrehledOtazek);
  lblOznacenaOtazka = VytvorPopisek(t->pbTest->parentWidget(), QStringLiteral("lblOznacenaOtazka"),
                                    QString::fromUtf8("⚑ označená"), 14, true,
                                    Qt::AlignRight | Qt::AlignVCenter, false);
  NastavBarvuTextu(lblOznacenaOtazka, 0xFFDAA520);
  lblOznacenaOtazka->hide();
  // The flag mark goes after the clock bar only when that row is a horizontal box. Otherwise it
  // stays unplaced, but ObnovZnacku still toggles it.
  if (auto* l = qobject_cast<QHBoxLayout*>(t->pbTest->parentWidget()->layout())) {
    l->addSpacing(8);
    l->addWidget(lblOznacenaOtazka);
  }
  btnOdevzdatTest = VytvorTlacitkoBox(
      t->Pager->Lista, QStringLiteral("btnOdevzdatTest"), QStringLiteral("lblOdevzdatTest"),
      QString::fromUtf8("Odevzdat test"), barvy::White, barvy::Crimson);
  btnOdevzdatTest->setFixedHeight(34);
  btnOdevzdatTest->setMinimumWidth(120);
  if (auto* l = qobject_cast<QBoxLayout*>(t->Pager->Lista->layout())) {
    // Before the "next" button, away from the counter's centre.
    const int next = l->indexOf(t->btnTestNext);
    // indexOf gives -1 when the next button is not in this layout; the submit button then goes at
    // the end.
    l->insertWidget(next < 0 ? l->count() : next, btnOdevzdatTest);
  }
  connect(btnOdevzdatTest, &TZaoblenyPanel::klik, this, &TPrehledOvladac::btnOdevzdatTestClick);
  // Every page change re-evaluates both the flag mark for the new page and whether the submit
  // button shows.
  connect(t->Pager, &TPager::zmena, this, [this] { ObnovZnacku(); });
  // The clock shows on the bar: every tick of the test, however it is driven, passes here.
  connect(t->pbTest, &QProgressBar::valueChanged, this, &TPrehledOvladac::TikTestu);
  // An evaluated test is saved to history from here; ZapisTest itself skips stored tests.
  connect(&test_, &TTestOvladac::testVyhodnocen, this, &TPrehledOvladac::ZapisTest);

  // A stored test is only looked at: its answers stay as they were.
  auto klik = t->Sluzby.KlikOdpoved;
  // The original handler is captured by value and chained, so answering works as before whenever
  // MinulyTest is false. An empty original is simply skipped.
  t->Sluzby.KlikOdpoved = [this, klik](QWidget* box) {
    if (!MinulyTest && klik) klik(box);
  };

  // The group screen: the search in its header.
  TVyberSkupinyStranka* g = kurz_.tbiVyberSkupiny;
  btnHledat =
      TlacitkoVHlavicce(g->btnVyberSkupinyZpet, QStringLiteral("btnHledat"), QString::fromUtf8("⌕"),
                        QString::fromUtf8("Hledat otázku (Ctrl+F, /)"));
  connect(btnHledat, &QToolButton::clicked, this, &TPrehledOvladac::OtevriHledani);
  // New groups make the search index stale; the next OtevriHledani rebuilds it because IndexHotov
  // is false.
  connect(&kurz_, &TKurzOvladac::skupinyNacteny, this, [this] {
    IndexHotov = false;
    indexKurzu_ = -1;
  });

  // PriUkonceniVyuky only stores the figures for the summary and saves the run. It returns true
  // only for a run opened from the search, after starting that run's own clean-up.
  vyuka_.PriUkonceni = [this] { return PriUkonceniVyuky(); };
  // The stored figures are shown here, one signal after PriUkonceniVyuky, and only if that call
  // kept any.
  connect(&kurz_, &TKurzOvladac::vyukaUkoncena, this, &TPrehledOvladac::ZobrazSouhrn);
}

TStrankaOkna TPrehledOvladac::StrankaPrehledu() {
  TStrankaOkna s;
  s.Stranka = tbiPrehled;
  s.Zpet = [this] { sluzby_.actMainTab(); };
  // The test rows are walked with the arrows and opened with Enter, wherever the focus is.
  s.Klavesy = [this](QKeyEvent* e) {
    // Any modifier other than the keypad one leaves the key to others, so combinations such as
    // Ctrl+Up are not swallowed.
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (e->key()) {
      case Qt::Key_Up: tbiPrehled->PosunVyber(-1); return true;
      case Qt::Key_Down: tbiPrehled->PosunVyber(1); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // Enter with no row chosen is still consumed, so nothing beneath reacts to it.
        if (tbiPrehled->VybranyTest() >= 0) OtevriMinulyTest(tbiPrehled->VybranyTest());
        return true;
      default: return false;
    }
  };
  return s;
}

void TPrehledOvladac::RegistrujPanely() {
  // The three are made when first used.
  kurz_.tbiVyberSkupiny->installEventFilter(this);
  rctSouhrnVyuky.Nastav([this] { return new TSouhrnVyukyPanel(sluzby_.Okno()); },
                        [this](TSouhrnVyukyPanel* panel) { PropojSouhrn(panel); });
  rctPrehledOtazek.Nastav([this] { return new TPrehledOtazekPanel(sluzby_.Okno()); },
                          [this](TPrehledOtazekPanel* panel) { PropojPrehledOtazek(panel); });
  rctHledani.Nastav([this] { return new THledaniPanel(sluzby_.Okno()); },
                    [this](THledaniPanel* panel) { PropojHledani(panel); });
}

void TPrehledOvladac::PropojSouhrn(TSouhrnVyukyPanel* panel) {
  panel->hide();
  connect(panel->btnSouhrnOK, &TZaoblenyPanel::klik, this, &TPrehledOvladac::ZavriSouhrn);
  // The summary is a note over the group screen: it takes no back step of its own, so Escape
  // still leaves the screen as it always did, and the note goes with the screen.
  TPanelOkna souhrn;
  souhrn.Panel = panel;
  // Every key passed here is consumed. Only Enter, Return and Space close the note.
  souhrn.Klavesy = [this](QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) ZavriSouhrn();
    return true;
  };
  sluzby_.PridejPanel(souhrn);
}

void TPrehledOvladac::PropojPrehledOtazek(TPrehledOtazekPanel* panel) {
  panel->hide();
  connect(panel->btnPrehledOtazekZavrit, &QToolButton::clicked, panel, &QWidget::hide);
  connect(panel, &TPrehledOtazekPanel::skok, this, &TPrehledOvladac::SkocNaOtazku);
  connect(panel, &TPrehledOtazekPanel::zmenaFiltru, this, &TPrehledOvladac::ZobrazPrehledOtazek);
  TPanelOkna prehled;
  prehled.Panel = panel;
  prehled.Zpet = [panel] { panel->hide(); };
  prehled.Klavesy = [this, panel](QKeyEvent* e) {
    const int k = e->key();
    // G both opens the overview on the test page and closes it here.
    if (k == Qt::Key_G) {
      panel->hide();
      return true;
    }
    const auto& t = panel->Tlacitka;
    const int i = panel->Vybrane();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
      // The button's tag is the question index, not its grid position, because a filter can leave
      // gaps between the questions on show.
      if (i >= 0 && i < int(t.size())) SkocNaOtazku(t[size_t(i)]->property("tag").toInt());
      return true;
    }
    // Arrows walk the grid, five to a row.
    if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
      // The target is passed on unclamped. For example, Up from position 2 asks Vyber for -3.
      panel->Vyber(i + (k == Qt::Key_Left    ? -1
                        : k == Qt::Key_Right ? 1
                        : k == Qt::Key_Up    ? -5
                                             : 5));
      return true;
    }
    // Tab and Backtab are left unhandled. Every other key is consumed so it never reaches the test
    // page beneath.
    return k != Qt::Key_Tab && k != Qt::Key_Backtab;
  };
  sluzby_.PridejPanel(prehled);
}

void TPrehledOvladac::PropojHledani(THledaniPanel* panel) {
  panel->hide();
  connect(panel->btnHledaniZavrit, &QToolButton::clicked, panel, &QWidget::hide);
  // Every edit re-runs the whole search.
  connect(panel->edtHledani, &QLineEdit::textChanged, this, &TPrehledOvladac::Hledej);
  connect(panel, &THledaniPanel::otevrit, this, &TPrehledOvladac::OtevriVysledek);
  TPanelOkna hledani;
  hledani.Panel = panel;
  hledani.Zpet = [panel] { panel->hide(); };
  hledani.Klavesy = [this, panel](QKeyEvent* e) {
    QListWidget* l = panel->lstHledani;
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // UserRole holds the position in Index.Polozky, set by Hledej.
      if (QListWidgetItem* i = l->currentItem()) OtevriVysledek(i->data(Qt::UserRole).toInt());
      return true;
    }
    if (k == Qt::Key_Down || k == Qt::Key_Up || k == Qt::Key_PageDown || k == Qt::Key_PageUp) {
      const int krok = k == Qt::Key_Down       ? 1
                       : k == Qt::Key_Up       ? -1
                       : k == Qt::Key_PageDown ? 10
                                               : -10;
      // Moves are clamped at the ends. With 25 rows and row 20 current, PageDown lands on row 24.
      // With an empty list the key is just consumed.
      if (l->count() > 0) l->setCurrentRow(std::clamp(l->currentRow() + krok, 0, l->count() - 1));
      return true;
    }
    // Everything else is typing. The field gets it directly: the pages' own keys beneath (I for
    // the group's information, Enter to start learning) must not see the letters.
    static_cast<QObject*>(panel->edtHledani)->event(e);
    return true;
  };
  sluzby_.PridejPanel(hledani);
}

TStrankaOkna TPrehledOvladac::ObalStrankuTestu(TStrankaOkna s) {
  auto puvodni = s.Klavesy;
  // KlavesaTestu is tried first; the page's own handler, if any, sees only the keys it declines.
  s.Klavesy = [this, puvodni](QKeyEvent* e) { return KlavesaTestu(e) || (puvodni && puvodni(e)); };
  return s;
}

TStrankaOkna TPrehledOvladac::ObalStrankuSkupin(TStrankaOkna s) {
  auto puvodni = s.Klavesy;
  s.Klavesy = [this, puvodni](QKeyEvent* e) { return KlavesaSkupin(e) || (puvodni && puvodni(e)); };
  return s;
}

QString TPrehledOvladac::CestaHistorie() const {
  // The history file sits in the selected course's directory, so each course keeps its own.
  return AdresarVybranehoKurzu(stav_) + SouborHistorie;
}

// --- Overview -----------------------------------------------------------------------------------

void TPrehledOvladac::OtevriPrehled() {
  // A negative VybranyKurz means no course is chosen.
  if (stav_.Nastaveni.VybranyKurz < 0) {
    sluzby_.ZobrazToast(QString::fromUtf8("Není vybrán žádný kurz."));
    return;
  }
  zapisovac_.Pockej();  // a test just finished is in the file
  QString upozorneni;
  // Only an unreadable file replaces the warning; other outcomes keep whatever warning
  // NactiHistorii set.
  if (NactiHistorii(CestaHistorie(), Historie, &upozorneni) == TStavHistorie::NelzeCist)
    upozorneni = QString::fromUtf8("Soubor historie %1 nelze přečíst.").arg(CestaHistorie());
  // Group standings combine the current group list with the stored learning runs.
  tbiPrehled->Zobraz(Historie, StavSkupin(stav_.SkupinyOtazek, Historie.Vyuka));
  sluzby_.PrejdiNa(tbiPrehled);
  // The warning is shown after the page switch, so it appears over the overview.
  if (!upozorneni.isEmpty()) sluzby_.ZobrazToast(upozorneni, true);
}

void TPrehledOvladac::OtevriMinulyTest(int index) {
  // The index refers to Historie.Testy as last read by OtevriPrehled.
  if (index < 0 || index >= int(Historie.Testy.size())) return;
  // The stored test takes the test's pages: only when no test or learning run has them.
  if (!stav_.NacteneOtazky.empty()) {
    sluzby_.ZobrazToast(QString::fromUtf8("Nejprve ukončete rozpracovaný test nebo výuku."));
    return;
  }
  THistorickyTest& h = Historie.Testy[size_t(index)];
  zapisovac_.Pockej();
  QString chyba;
  // The stored test's questions are read into h only now, after pending writes have finished.
  if (!NactiOtazkyTestu(CestaHistorie(), h, &chyba)) {
    sluzby_.ZobrazToast(chyba, true);  // the other tests stay open to look at
    return;
  }
  std::vector<TOtazka> davka = OtazkyZHistorie(h);
  TTestStranka* t = test_.tbiTest;
  MinulyTest = true;
  // dvVyhodnoceni hides the submit button, blocks flag toggling and makes the exam overview show
  // right and wrong answers.
  stav_.DruhVyuky = TDruhVyuky::dvVyhodnoceni;
  PridejListy(t->Pager, stav_.NacteneOtazky, davka);
  t->Pager->Jdi(0);
  t->Pager->Obnov();
  t->lblDobaTestu->setText(QStringLiteral("00:00"));
  t->pbTest->setValue(0);
  test_.Vysledek = h.Vysledek;
  // Making this test the owner of the flags stops PripravOznaceni from clearing the stored flags
  // copied next.
  oznaceniTestu_ = h.Vysledek.Zacatek;
  Oznacene.assign(h.Otazky.size(), false);
  // Each stored question's flag is copied by position.
  for (size_t i = 0; i < h.Otazky.size(); ++i) Oznacene[i] = h.Otazky[i].Oznacena;
  ObnovZnacku();
  test_.tbiVyhodnoceni->Zobraz(h.Vysledek);
  sluzby_.PrejdiNa(test_.tbiVyhodnoceni);
}

void TPrehledOvladac::DomovZobrazen() {
  if (!MinulyTest) return;
  MinulyTest = false;
  // Back from a stored test: to the overview it was opened from, when its pages are gone.
  if (stav_.NacteneOtazky.empty()) OtevriPrehled();
}

void TPrehledOvladac::ZapisTest() {
  if (MinulyTest) return;
  // The flags are aligned to this test first, so the saved record carries them.
  PripravOznaceni();
  zapisovac_.ZapisTest(CestaHistorie(),
                       TestProHistorii(test_.Vysledek, stav_.NacteneOtazky, Oznacene),
                       HlaseniZapisu(QString::fromUtf8("Test nelze uložit do historie: ")));
}

TZapisovacHistorie::THotovo TPrehledOvladac::HlaseniZapisu(const QString& uvod) {
  // Called on the writer's thread: the toast is shown on the window's.
  return [this, uvod](bool ulozeno, const QString& chyba, const QString& upozorneni) {
    // A clean save shows nothing. A save with a warning shows only the warning. A failed save
    // shows the prefix followed by the error.
    if (ulozeno && upozorneni.isEmpty()) return;
    const QString text = ulozeno ? upozorneni : uvod + chyba;
    // The toast is queued onto this object's thread rather than shown from the writer's thread.
    QMetaObject::invokeMethod(
        this, [this, text] { sluzby_.ZobrazToast(text, true); }, Qt::QueuedConnection);
  };
}

// --- Learning summary ---------------------------------------------------------------------------

bool TPrehledOvladac::PriUkonceniVyuky() {
  // Counted without touching the records the wrong-answer writer reads next.
  const TNacteneOtazky& otazky = stav_.NacteneOtazky;
  const TPocty p = SpoctiOdpovedi(otazky);
  // The group comes from the first loaded question; with no questions loaded it is -1.
  const int skupina = otazky.empty() ? -1 : otazky.front().Skupina;
  souhrn_.reset();
  // A run with no answers is neither saved nor summarised; souhrn_ stays empty, so ZobrazSouhrn
  // shows nothing.
  if (p.Zodpovezeno > 0) {
    souhrn_ = TSouhrn{skupina, p.Zodpovezeno, p.Spravne, p.Spatne};
    zapisovac_.ZapisVyuku(CestaHistorie(), skupina, p.Zodpovezeno, p.Spravne,
                          sluzby_.Hodiny().Ted(),
                          HlaseniZapisu(QString::fromUtf8("Výuku nelze uložit do historie: ")));
  }
  // The rest applies only to a run opened from the search. The flag is cleared so the next run is
  // treated as ordinary.
  if (!JednaOtazka) return false;
  JednaOtazka = false;
  // Without the repetition setting the loaded questions are cleared. With it, a
  // TUlozeniJedneOdpovediThread job is started instead.
  if (!stav_.Nastaveni.Opakovani) {
    kurz_.SpustVymazOtazek();
    return true;
  }
  sluzby_.SpustUlohu(new TUlozeniJedneOdpovediThread(sluzby_, stav_, kurz_));
  return true;
}

void TPrehledOvladac::ZobrazSouhrn() {
  if (!souhrn_) return;
  // The figures are copied and cleared first, so a repeated vyukaUkoncena shows nothing.
  const TSouhrn s = *souhrn_;
  souhrn_.reset();
  TSouhrnVyukyPanel* p = rctSouhrnVyuky;
  p->lblSouhrnZodpovezeno->setText(QString::number(s.Zodpovezeno));
  p->lblSouhrnSpravne->setText(QString::number(s.Spravne));
  p->lblSouhrnSpatne->setText(QString::number(s.Spatne));
  p->lblSouhrnUspesnost->setText(TextUspesnostiVyuky(s.Spravne, s.Zodpovezeno, QLocale()) +
                                 QStringLiteral(" %"));
  const TSkupinyOtazek& sk = stav_.SkupinyOtazek;
  // This label shows a note when repetition is off, the group's PocetChyb when the group index is
  // valid, and 0 otherwise.
  p->lblSouhrnChybne->setText(!stav_.Nastaveni.Opakovani ? QString::fromUtf8("neukládají se")
                              : s.Skupina >= 0 && s.Skupina < int(sk.size())
                                  ? QString::number(sk[size_t(s.Skupina)].PocetChyb)
                                  : QStringLiteral("0"));
  p->show();
  p->raise();
  p->btnSouhrnOK->setFocus();
}

void TPrehledOvladac::ZavriSouhrn() {
  // JeLi may give null, and then there is nothing to hide.
  if (TSouhrnVyukyPanel* p = rctSouhrnVyuky.JeLi()) p->hide();
}

bool TPrehledOvladac::eventFilter(QObject* o, QEvent* e) {
  // The event is never consumed. The summary simply leaves together with the group screen.
  if (o == kurz_.tbiVyberSkupiny && e->type() == QEvent::Hide) ZavriSouhrn();
  return false;
}

// --- Exam overview and flags --------------------------------------------------------------------

void TPrehledOvladac::PripravOznaceni() {
  // The flags belong to one test: a new one starts without any.
  if (oznaceniTestu_ != test_.Vysledek.Zacatek) {
    Oznacene.clear();
    oznaceniTestu_ = test_.Vysledek.Zacatek;
  }
  // resize keeps existing flags and appends false ones, so every index below the question count is
  // valid. For a new test the vector starts empty, so all flags begin false.
  Oznacene.resize(stav_.NacteneOtazky.size(), false);
}

void TPrehledOvladac::ObnovZnacku() {
  PripravOznaceni();
  const int k = test_.tbiTest->Pager->Index();
  // The mark shows only for a page index in range whose flag is set.
  lblOznacenaOtazka->setVisible(k >= 0 && k < int(Oznacene.size()) && Oznacene[size_t(k)]);
  const bool bezi = stav_.DruhVyuky == TDruhVyuky::dvTest;
  // The submit button shows only while a test is running.
  btnOdevzdatTest->setVisible(bezi);
}

void TPrehledOvladac::PrepniOznaceni() {
  if (stav_.DruhVyuky != TDruhVyuky::dvTest) return;  // flags are set while the test runs
  PripravOznaceni();
  const int k = test_.tbiTest->Pager->Index();
  if (k < 0 || k >= int(Oznacene.size())) return;
  Oznacene[size_t(k)] = !Oznacene[size_t(k)];
  ObnovZnacku();
}

void TPrehledOvladac::ZobrazPrehledOtazek() {
  // With no questions loaded, the overview does not open.
  if (stav_.NacteneOtazky.empty()) return;
  PripravOznaceni();
  // During the test only answered or unanswered is shown. Afterwards each answer is marked right
  // or wrong.
  const bool revize = stav_.DruhVyuky != TDruhVyuky::dvTest;
  std::vector<TStavOtazky> stavy;
  stavy.reserve(stav_.NacteneOtazky.size());
  for (const TOtazka& q : stav_.NacteneOtazky) {
    // A negative Vybrano means the question has no answer.
    if (q.Vybrano < 0)
      stavy.push_back(TStavOtazky::Nezodpovezena);
    else if (!revize)
      stavy.push_back(TStavOtazky::Zodpovezena);
    else
      stavy.push_back(q.Vybrano == q.SpravnaOdpoved ? TStavOtazky::Spravne : TStavOtazky::Spatne);
  }
  // An overview already open keeps its filter when it is refreshed, for example after a filter
  // button. A newly opened one starts with all questions.
  const TFiltrPrehledu filtr =
      rctPrehledOtazek->isVisible() ? rctPrehledOtazek->Filtr() : TFiltrPrehledu::Vse;
  rctPrehledOtazek->show();
  rctPrehledOtazek->raise();
  rctPrehledOtazek->Zobraz(stavy, Oznacene, revize, filtr, test_.tbiTest->Pager->Index());
}

void TPrehledOvladac::SkocNaOtazku(int index) {
  // The overview closes even when the index is out of range.
  rctPrehledOtazek->hide();
  TPager* p = test_.tbiTest->Pager;
  if (index < 0 || index >= p->Pocet()) return;
  p->Jdi(index);
  p->Obnov();
}

void TPrehledOvladac::btnOdevzdatTestClick() {
  if (stav_.DruhVyuky != TDruhVyuky::dvTest) return;
  test_.btnUkoncitTestClick();  // the specified end: a confirmation when questions are open
}

void TPrehledOvladac::TikTestu() {
  if (stav_.DruhVyuky != TDruhVyuky::dvTest) return;
  // These are exact comparisons, so each warning fires on a tick where the remaining time equals
  // 300 or 60 seconds.
  if (test_.ZbyvaSekund == 5 * 60)
    sluzby_.ZobrazToast(QString::fromUtf8("Do konce testu zbývá 5 minut."));
  else if (test_.ZbyvaSekund == 60)
    sluzby_.ZobrazToast(QString::fromUtf8("Do konce testu zbývá 1 minuta."));
}

bool TPrehledOvladac::KlavesaTestu(QKeyEvent* e) {
  // Keys with real modifiers pass through to the page.
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  switch (e->key()) {
    case Qt::Key_G: ZobrazPrehledOtazek(); return true;
    case Qt::Key_F: PrepniOznaceni(); return true;
    default: break;
  }
  // A stored test's answers stay as they were.
  return MinulyTest && PoziceOdpovediKlavesy(e) >= 0;
}

// --- Search -------------------------------------------------------------------------------------

bool TPrehledOvladac::KlavesaSkupin(QKeyEvent* e) {
  const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
  // Shift is allowed with / because typing the slash may need Shift on some layouts.
  if ((e->key() == Qt::Key_F && mod == Qt::ControlModifier) ||
      (e->key() == Qt::Key_Slash && (mod & ~Qt::ShiftModifier) == Qt::NoModifier)) {
    OtevriHledani();
    return true;
  }
  return false;
}

void TPrehledOvladac::SpustIndexaci() {
  // indexuje_ stops a second build from starting while one is running.
  if (indexuje_ || stav_.Nastaveni.VybranyKurz < 0) return;
  indexuje_ = true;
  auto* uloha = new TIndexaceOtazekThread(*this);
  uloha->setAdresar(AdresarVybranehoKurzu(stav_));
  uloha->setKurz(stav_.Nastaveni.VybranyKurz);
  sluzby_.SpustUlohu(uloha, false);
}

void TPrehledOvladac::OtevriHledani() {
  // With no groups loaded, the search does not open.
  if (stav_.SkupinyOtazek.empty()) return;
  // An index built for another course counts as not ready and is rebuilt.
  if (!IndexHotov || indexKurzu_ != stav_.Nastaveni.VybranyKurz) {
    IndexHotov = false;
    SpustIndexaci();
  }
  // The clear button's icon is looked up in the icon themes: at the first search, not at start.
  rctHledani->edtHledani->setClearButtonEnabled(true);
  rctHledani->show();
  rctHledani->raise();
  rctHledani->edtHledani->setFocus();
  rctHledani->edtHledani->selectAll();
  // The search runs at once, so the list matches the text kept from last time or shows the
  // "preparing" note.
  Hledej();
}

void TPrehledOvladac::Hledej() {
  THledaniPanel* p = rctHledani;
  QListWidget* l = p->lstHledani;
  // Updates stay off while the list is rebuilt and are re-enabled on both exits.
  l->setUpdatesEnabled(false);
  l->clear();
  if (!IndexHotov) {
    p->lblHledaniStav->setText(QString::fromUtf8("Připravuji hledání..."));
    l->setUpdatesEnabled(true);
    return;
  }
  const QString dotaz = p->edtHledani->text();
  // At most 100 hits are listed, while v.Celkem still counts all of them. For example, 250 hits
  // shows "first 100".
  const TVysledekHledani v = Index.Hledej(dotaz, 100);
  for (int i : v.Nalezene) {
    const TPolozkaHledani& q = Index.Polozky()[size_t(i)];
    auto* polozka = new QListWidgetItem(
        QStringLiteral("%1  %2\n%3").arg(q.Cislo, q.Popis, Index.NazevSkupiny(q.Skupina)));
    polozka->setData(Qt::UserRole, i);
    l->addItem(polozka);
  }
  // Making the first row current lets Enter open it straight away.
  if (l->count() > 0) l->setCurrentRow(0);
  l->setUpdatesEnabled(true);
  if (dotaz.trimmed().isEmpty())
    p->lblHledaniStav->setText(
        QString::fromUtf8("Napište číslo otázky nebo slova z jejího textu."));
  else if (v.Celkem == 0)
    p->lblHledaniStav->setText(QString::fromUtf8("Nic nenalezeno."));
  else if (v.Celkem > int(v.Nalezene.size()))
    p->lblHledaniStav->setText(QString::fromUtf8("Nalezeno %1, zobrazeno prvních %2.")
                                   .arg(v.Celkem)
                                   .arg(v.Nalezene.size()));
  else
    p->lblHledaniStav->setText(QString::fromUtf8("Nalezeno: %1").arg(v.Celkem));
}

void TPrehledOvladac::OtevriVysledek(int polozka) {
  if (!IndexHotov || polozka < 0 || polozka >= int(Index.Polozky().size())) return;
  // Results are ignored while a test or learning run has the pages loaded.
  if (!stav_.NacteneOtazky.empty()) return;
  const TPolozkaHledani& q = Index.Polozky()[size_t(polozka)];
  rctHledani->hide();
  // The chosen question is read by a background job using its group and question number.
  auto* cteni = new TCteniJedneOtazkyThread(sluzby_, stav_, kurz_, *this);
  cteni->setAdresar(AdresarVybranehoKurzu(stav_));
  cteni->setSkupina(q.Skupina);
  cteni->setOtazka(q.Otazka);
  sluzby_.SpustUlohu(cteni);
}

}  // namespace kvizel
