/*
 * Keeps the window's full-window panels in one list sorted by back-step order and answers from it
 * which panel takes the back step, whether a job blocks input, who gets keys and which visible
 * panel lies on top. Visibility is checked at each call, so panels register once and stay
 * registered; stacking is read from the order of siblings among their parent's children.
 */
#include "platform/gui/ZasobnikPanelu.h"

#include <QKeyEvent>
#include <algorithm>

namespace kvizel {

// upper_bound puts the new panel after every panel of equal order, so panels of one order (all the
// Ostatni ones) keep their registration order; rctMsgBox added to [rctDownload, Ostatni] lands
// before Ostatni.
void TZasobnikPanelu::Pridej(TPanelOkna panel) {
  const auto za =
      std::upper_bound(panely_.begin(), panely_.end(), panel.Poradi,
                       [](TPoradiPanelu poradi, const TPanelOkna& p) { return poradi < p.Poradi; });
  panely_.insert(za, std::move(panel));
}

bool TZasobnikPanelu::ZpetnyKrok() const {
  for (const TPanelOkna& p : panely_) {
    if (!p.Zpet || !p.Panel->isVisible()) continue;
    p.Zpet();
    return true;
  }
  return false;
}

bool TZasobnikPanelu::Blokuje() const {
  for (const TPanelOkna& p : panely_)
    if (p.Blokuje && p.Panel->isVisible()) return true;
  return false;
}

namespace {

qsizetype PoradiVrstvy(const QWidget* w) {
  return w->parentWidget() ? w->parentWidget()->children().indexOf(w) : 0;
}

}  // namespace

bool TZasobnikPanelu::KlavesaPredem(QKeyEvent* e) const {
  // The dialog on top answers; a job's panel above it keeps the keys from everyone.
  const TPanelOkna* horni = nullptr;
  for (const TPanelOkna& p : panely_) {
    if (!(p.PrvniNaKlavesy || p.Blokuje) || !p.Panel->isVisible()) continue;
    if (!horni || PoradiVrstvy(p.Panel) > PoradiVrstvy(horni->Panel)) horni = &p;
  }
  if (!horni || !horni->PrvniNaKlavesy) return false;
  // The key counts as taken even when the topmost panel has no Klavesy, so it reaches nothing
  // beneath.
  if (horni->Klavesy) horni->Klavesy(e);
  return true;
}

bool TDialogKlavesy::operator()(QKeyEvent* e) const {
  const int n = int(Tlacitka.size());
  int fokus = -1;
  for (int i = 0; i < n; ++i)
    if (Tlacitka[size_t(i)]->hasFocus()) fokus = i;
  switch (e->key()) {
    case Qt::Key_Escape:
      if (!e->isAutoRepeat() && Zrusit) Zrusit();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!e->isAutoRepeat() && Stisk && n > 0) Stisk(fokus >= 0 ? fokus : Vychozi);
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
      if (n == 0) break;
      const bool zpet = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
      const int od = fokus >= 0 ? fokus : Vychozi;
      // With no focused button the first Tab lands on the default one instead of moving; otherwise
      // it steps and wraps: n = 3, focus 2, Tab gives (2 + 1) % 3 = 0, Backtab from 0 gives (0 +
      // 2) % 3 = 2.
      const int kam = fokus < 0 ? od : (od + (zpet ? n - 1 : 1)) % n;
      Tlacitka[size_t(kam)]->setFocus(zpet ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      break;
    }
    default: break;
  }
  return true;
}

void TDialogKlavesy::Zamer() const {
  if (Vychozi >= 0 && Vychozi < int(Tlacitka.size()))
    Tlacitka[size_t(Vychozi)]->setFocus(Qt::OtherFocusReason);
}

// Unlike KlavesaPredem, every visible panel with a handler is tried in list order until one
// returns true.
bool TZasobnikPanelu::Klavesa(QKeyEvent* e) const {
  for (const TPanelOkna& p : panely_)
    if (p.Klavesy && p.Panel->isVisible() && p.Klavesy(e)) return true;
  return false;
}

QWidget* TZasobnikPanelu::HorniPanel() const {
  // Siblings are painted in the order of their parent's children: the last one is on top.
  QWidget* horni = nullptr;
  qsizetype poradiHorniho = -1;
  for (const TPanelOkna& p : panely_) {
    if (!p.Panel->isVisible() || (!p.Klavesy && !p.Blokuje)) continue;
    const qsizetype poradi = PoradiVrstvy(p.Panel);
    if (poradi > poradiHorniho) {
      horni = p.Panel;
      poradiHorniho = poradi;
    }
  }
  return horni;
}

}  // namespace kvizel
