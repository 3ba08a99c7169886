/*
 * Controls the three attachment screens: the attachment list, one attachment's table and the
 * guide. The constructor creates the pages and wires their buttons. StrankaPriloh, StrankaPrilohy
 * and StrankaNavodu hand each page to the window together with its back action and key handler,
 * plus a gesture handler for the guide. Reading runs in jobs started through sluzby_: the list at
 * Start, a table on each opening or zoom step, and the guide when it is opened. VybranaPriloha,
 * VelikostPismaPrilohy and the scroll fractions posunX_ and posunY_ are the state kept between the
 * list, zoom steps and each reopening of the table.
 */
#include "attachments/gui/PrilohyOvladac.h"

#include <QFile>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "attachments/gui/NavodStranka.h"
#include "attachments/gui/PrilohyStranky.h"
#include "attachments/gui/TabulkaPrilohy.h"
#include "attachments/gui/UlohyPriloh.h"
#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

TPrilohyOvladac::TPrilohyOvladac(TSluzbyOkna& sluzby, TStav& stav) : sluzby_(sluzby), stav_(stav) {
  tbiPrilohy = new TPrilohyStranka;
  tbiPriloha = new TPrilohaStranka;
  tbiNavod = new TNavodStranka;

  connect(tbiPrilohy->btnPrilohyZpet, &QToolButton::clicked, this,
          [this] { sluzby_.actMainTab(); });
  connect(tbiPrilohy->rctZobrazitPrilohy, &TZaoblenyPanel::klik, this,
          &TPrilohyOvladac::rctZobrazitPrilohyClick);

  connect(tbiPriloha->btnPriloha1Zpet, &QToolButton::clicked, this,
          &TPrilohyOvladac::btnPriloha1ZpetClick);
  connect(tbiPriloha->imgZoomPlus, &QToolButton::clicked, this, &TPrilohyOvladac::PrilohaZvetsit);
  connect(tbiPriloha->imgZoomMinus, &QToolButton::clicked, this, &TPrilohyOvladac::PrilohaZmensit);
  connect(tbiPriloha->imgZoom1, &QToolButton::clicked, this, &TPrilohyOvladac::PrilohaVelikost1);
  // A positive wheel direction zooms in; anything else, zero included, zooms out.
  connect(tbiPriloha, &TPrilohaStranka::kolecko, this, [this](int smer) {
    if (smer > 0)
      PrilohaZvetsit();
    else
      PrilohaZmensit();
  });

  connect(tbiNavod->btnUkoncitNavod, &QToolButton::clicked, this,
          &TPrilohyOvladac::btnUkoncitNavodClick);
  connect(tbiNavod->btnNavodPrev, &QToolButton::clicked, this, &TPrilohyOvladac::actNavodPrevTab);
  connect(tbiNavod->btnNavodNext, &QToolButton::clicked, this, &TPrilohyOvladac::actNavodNextTab);
  connect(tbiNavod->tbcNavod, &QStackedWidget::currentChanged, this,
          &TPrilohyOvladac::tbcNavodChange);
}

TStrankaOkna TPrilohyOvladac::StrankaPriloh() {
  TStrankaOkna s;
  s.Stranka = tbiPrilohy;
  s.Zpet = [this] { sluzby_.actMainTab(); };
  s.Klavesy = [this](QKeyEvent* e) { return KlavesaPriloh(e); };
  return s;
}

TStrankaOkna TPrilohyOvladac::StrankaPrilohy() {
  TStrankaOkna s;
  s.Stranka = tbiPriloha;
  s.Zpet = [this] { btnPriloha1ZpetClick(); };
  s.Klavesy = [this](QKeyEvent* e) { return KlavesaPrilohy(e); };
  return s;
}

TStrankaOkna TPrilohyOvladac::StrankaNavodu() {
  TStrankaOkna s;
  s.Stranka = tbiNavod;
  s.Zpet = [this] { btnUkoncitNavodClick(); };
  s.Klavesy = [this](QKeyEvent* e) { return KlavesaNavodu(e); };
  s.Gesto = [this](int kod, QWidget*) { GestoNavodu(kod); };
  return s;
}

void TPrilohyOvladac::Start() {
  // Each file is only checked for existence here. The guide itself is read later, when it is
  // opened.
  if (QFile::exists(stav_.AdresarPriloh + QStringLiteral("prilohy.xml"))) NactiSeznamPriloh();
  if (QFile::exists(stav_.AdresarNavodu + QStringLiteral("navod.xml"))) Q_EMIT navodDostupny(true);
}

void TPrilohyOvladac::NactiSeznamPriloh() {
  // Not blocking: the list fills in beside the other start-up jobs.
  sluzby_.SpustUlohu(new TCteniSeznamuPrilohThread(sluzby_, *this, stav_.AdresarPriloh), false);
}

// --- Attachment list -----------------------------------------------------------------------

void TPrilohyOvladac::VyberPrilohy(int id) {
  // Every entry is marked again, so the previous selection is cleared in the same pass; entries
  // without a box only change their flag.
  VybranaPriloha = id;
  for (TPolozkaPriloh& p : SeznamPriloh) {
    p.Vybrano = p.ID == id;
    if (p.Ramecek) {
      tbiPrilohy->OznacPolozku(p.Ramecek, p.Vybrano);
      if (p.Vybrano) tbiPrilohy->ZajistiViditelnost(p.Ramecek);
    }
  }
  // The show button becomes usable once anything has been selected.
  tbiPrilohy->rctZobrazitPrilohy->setEnabled(true);
}

void TPrilohyOvladac::rctZobrazitPrilohyClick() {
  // A negative id means nothing has been selected yet.
  if (VybranaPriloha < 0) return;
  // The title is found by id, so it belongs to the table that opens, whatever the file's order.
  QString nadpis;
  for (const TPolozkaPriloh& p : SeznamPriloh)
    if (p.ID == VybranaPriloha) nadpis = p.Popis;
  tbiPriloha->lblPrilohyNadpis->setText(nadpis);
  // A newly opened table starts at the top left; only zoom steps carry a scroll position over.
  posunX_ = posunY_ = 0;
  OtevriPrilohu(VybranaPriloha, VelikostPismaPrilohy);
}

// --- Attachment table ----------------------------------------------------------------------

void TPrilohyOvladac::OtevriPrilohu(int id, int velikost) {
  auto* cteni = new TCteniPrilohyThread(sluzby_, *this, stav_.AdresarPriloh);
  cteni->setID(id);
  cteni->setFontSize(velikost);
  sluzby_.SpustUlohu(cteni);
}

void TPrilohyOvladac::ZrusTabulku() {
  tbiPriloha->Tabulka->Zrus();
}

void TPrilohyOvladac::btnPriloha1ZpetClick() {
  ZrusTabulku();
  sluzby_.PrejdiNa(tbiPrilohy);
}

void TPrilohyOvladac::ZmenVelikost(int velikost) {
  VelikostPismaPrilohy = velikost;
  // The scroll position is saved as a fraction of the range so it can be applied to the table at
  // its new size. Example: value 150 of maximum 600 saves 0.25, and a range with maximum 0 saves
  // 0.
  auto podil = [](const QScrollBar* b) {
    return b->maximum() > 0 ? double(b->value()) / b->maximum() : 0.0;
  };
  posunX_ = podil(tbiPriloha->scbTabulka->horizontalScrollBar());
  posunY_ = podil(tbiPriloha->scbTabulka->verticalScrollBar());
  // The overlay is shown before the old table is removed and the new reading starts.
  sluzby_.ZobrazStin(true, QString::fromUtf8("Mazání přílohy"));
  ZrusTabulku();
  OtevriPrilohu(VybranaPriloha, velikost);
}

void TPrilohyOvladac::PrilohaZvetsit() {
  // At the size limit nothing happens: no overlay and no rebuild.
  if (const std::optional<int> v = VelikostPoZvetseni(VelikostPismaPrilohy)) ZmenVelikost(*v);
}

void TPrilohyOvladac::PrilohaZmensit() {
  if (const std::optional<int> v = VelikostPoZmenseni(VelikostPismaPrilohy)) ZmenVelikost(*v);
}

void TPrilohyOvladac::PrilohaVelikost1() {
  // 1:1 always rebuilds, even when the size is already 18.
  ZmenVelikost(VelikostPrilohy1());
}

// --- Guide ---------------------------------------------------------------------------------

void TPrilohyOvladac::layUvodNavodClick() {
  // The reading job is started before the switch to the guide page.
  sluzby_.SpustUlohu(new TCteniNapovedyThread(sluzby_, *this, stav_.AdresarNavodu));
  sluzby_.PrejdiNa(tbiNavod);
}

void TPrilohyOvladac::btnUkoncitNavodClick() {
  // Pages are removed on leaving, so each visit reads the guide again.
  tbiNavod->VymazStranky();
  sluzby_.actMainTab();
}

void TPrilohyOvladac::actNavodNextTab() {
  if (tbiNavod->Index() + 1 < tbiNavod->Pocet())
    tbiNavod->tbcNavod->setCurrentIndex(tbiNavod->Index() + 1);
}

void TPrilohyOvladac::actNavodPrevTab() {
  if (tbiNavod->Index() > 0) tbiNavod->tbcNavod->setCurrentIndex(tbiNavod->Index() - 1);
}

void TPrilohyOvladac::tbcNavodChange() {
  const int i = tbiNavod->Index();
  // The title changes only when NadpisyNavodu has an entry for the page; otherwise the previous
  // title stays.
  if (i >= 0 && i < NadpisyNavodu.size()) tbiNavod->lblNavodNadpis->setText(NadpisyNavodu[i]);
  tbiNavod->btnNavodPrev->setEnabled(i > 0);
  // On an empty stack the index is -1, so both buttons are disabled.
  tbiNavod->btnNavodNext->setEnabled(i + 1 < tbiNavod->Pocet());
}

void TPrilohyOvladac::GestoNavodu(int kod) {
  const int i = tbiNavod->Index();
  // A swipe past either end leaves the guide. Right on the first page and left on the last page
  // both close it, and so does any swipe when no page exists (index -1).
  if (kod == gesta::SwipeVpravo) {
    if (i <= 0)
      btnUkoncitNavodClick();
    else
      actNavodPrevTab();
  } else if (kod == gesta::SwipeVlevo) {
    if (i + 1 < tbiNavod->Pocet())
      actNavodNextTab();
    else
      btnUkoncitNavodClick();
  }
}

// --- Keys ----------------------------------------------------------------------------------

bool TPrilohyOvladac::KlavesaPriloh(QKeyEvent* e) {
  const int klavesa = e->key();
  const int pocet = int(SeznamPriloh.size());
  if ((klavesa == Qt::Key_Down || klavesa == Qt::Key_Up) && pocet > 0) {
    int pozice = -1;
    // If more than one entry is marked, the last one counts.
    for (int i = 0; i < pocet; ++i)
      if (SeznamPriloh[size_t(i)].Vybrano) pozice = i;
    // With nothing marked, Down picks the first entry and Up the last. Otherwise the move stops at
    // either end: with 5 entries, Down at position 4 stays at 4.
    if (pozice < 0)
      pozice = klavesa == Qt::Key_Down ? 0 : pocet - 1;
    else
      pozice = std::clamp(pozice + (klavesa == Qt::Key_Down ? 1 : -1), 0, pocet - 1);
    VyberPrilohy(SeznamPriloh[size_t(pozice)].ID);
    return true;
  }
  if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
    // Enter opens the selected table and does nothing while nothing is selected.
    rctZobrazitPrilohyClick();
    return true;
  }
  return false;
}

bool TPrilohyOvladac::KlavesaPrilohy(QKeyEvent* e) {
  QScrollBar* h = tbiPriloha->scbTabulka->horizontalScrollBar();
  QScrollBar* v = tbiPriloha->scbTabulka->verticalScrollBar();
  switch (e->key()) {
    case Qt::Key_Plus:
    // Plus and Equal both zoom in.
    case Qt::Key_Equal: PrilohaZvetsit(); return true;
    case Qt::Key_Minus: PrilohaZmensit(); return true;
    case Qt::Key_0: PrilohaVelikost1(); return true;
    case Qt::Key_Up: v->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: v->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Left: h->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Right: h->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_PageUp: v->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_PageDown: v->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    // Home and End move only vertically.
    case Qt::Key_Home: v->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: v->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    default: return false;
  }
}

bool TPrilohyOvladac::KlavesaNavodu(QKeyEvent* e) {
  // The arrows act as the swipes: Right goes on (a swipe to the left), Left goes back.
  if (e->key() == Qt::Key_Right) {
    GestoNavodu(gesta::SwipeVlevo);
    return true;
  }
  if (e->key() == Qt::Key_Left) {
    GestoNavodu(gesta::SwipeVpravo);
    return true;
  }
  // Up, Down and the page keys scroll the page on show.
  auto* vsb = tbiNavod->tbcNavod->currentWidget()
                  ? tbiNavod->tbcNavod->currentWidget()->findChild<QScrollArea*>()
                  : nullptr;
  // With no page shown, or a page without a scroll area, the key is left to the window.
  if (!vsb) return false;
  QScrollBar* v = vsb->verticalScrollBar();
  switch (e->key()) {
    case Qt::Key_Up: v->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: v->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_PageUp: v->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_PageDown: v->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    default: return false;
  }
}

}  // namespace kvizel
