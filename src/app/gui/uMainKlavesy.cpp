// The keyboard and the mouse's Back button: the panel stack first, then the page on show.
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "app/gui/DomovskaStranka.h"
#include "app/gui/uMain.h"
#include "study/gui/PrehledOvladac.h"

namespace kvizel {

bool TfrmMain::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w->window() != this) return false;
  switch (e->type()) {
    case QEvent::KeyPress: return ZpracujKlavesu(static_cast<QKeyEvent*>(e));
    case QEvent::ZOrderChange:
      // A panel raised by its owner must not climb over a layer that belongs above it.
      if (std::any_of(vrstvy_.begin(), vrstvy_.end(), [w](const auto& v) { return v() == w; }))
        SrovnejVrstvy();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A click queued behind the one that started a job must not start it again.
      return blokujiciUlohy_ > 0;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::BackButton) {
        if (!Blokovano()) ZpetnyKrok();
        return true;
      }
      return blokujiciUlohy_ > 0;
    default: return false;
  }
}

bool TfrmMain::ZpracujKlavesu(QKeyEvent* e) {
  const int klavesa = e->key();
  if (klavesa == Qt::Key_Escape && e->isAutoRepeat())
    return true;  // a held key must not walk through the exit rule

  // Space presses the focused control, as long as it is on the panel on top (or on the page
  // when no panel is up): a control beneath a panel must not be reached through it.
  if (klavesa == Qt::Key_Space && !e->isAutoRepeat()) {
    QWidget* fokus = QApplication::focusWidget();
    QWidget* panel = panely_.HorniPanel();
    const bool dosazitelny = fokus && fokus->isVisible() &&
                             (panel ? panel->isAncestorOf(fokus) : tbcMain->isAncestorOf(fokus));
    return !dosazitelny || blokujiciUlohy_ > 0;  // the focused control takes it, or nobody does
  }

  if (panely_.KlavesaPredem(e)) return true;
  if (Blokovano()) return true;
  if (klavesa == Qt::Key_Escape) {
    ZpetnyKrok();
    return true;
  }
  if (panely_.Klavesa(e)) return true;
  if (const TStrankaOkna* s = StrankaNaObrazovce(); s && s->Klavesy) return s->Klavesy(e);
  return false;
}

bool TfrmMain::KlavesaDomovskeStranky(QKeyEvent* e) {
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  if (e->key() == Qt::Key_H) {
    prehled_->OtevriPrehled();
    return true;
  }
  TDlazdice* d = nullptr;
  switch (e->key()) {
    case Qt::Key_V: d = tbiMain->layUvodVyuka; break;
    case Qt::Key_T: d = tbiMain->layUvodTest; break;
    case Qt::Key_P: d = tbiMain->layUvodPrilohy; break;
    case Qt::Key_N: d = tbiMain->layUvodNavod; break;
    default: return false;
  }
  if (d->isEnabled()) Q_EMIT d->klik();
  return true;
}

}  // namespace kvizel
