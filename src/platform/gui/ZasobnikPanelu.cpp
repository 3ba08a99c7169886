#include "platform/gui/ZasobnikPanelu.h"

#include <QKeyEvent>
#include <algorithm>

namespace kvizel {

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

bool TZasobnikPanelu::KlavesaPredem(QKeyEvent* e) const {
  for (const TPanelOkna& p : panely_) {
    if (!p.PrvniNaKlavesy || !p.Panel->isVisible()) continue;
    if (p.Klavesy) p.Klavesy(e);
    return true;
  }
  return false;
}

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
    const qsizetype poradi =
        p.Panel->parentWidget() ? p.Panel->parentWidget()->children().indexOf(p.Panel) : 0;
    if (poradi > poradiHorniho) {
      horni = p.Panel;
      poradiHorniho = poradi;
    }
  }
  return horni;
}

}  // namespace kvizel
