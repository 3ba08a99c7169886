// The keyboard: every action the mouse reaches, the keys reach too.
#include <QApplication>
#include <QKeyEvent>

#include "app/gui/Stranky.h"
#include "app/gui/uMain.h"

namespace kvizel {

bool TfrmMain::ZpracujKlavesu(QKeyEvent* e) {
  const int klavesa = e->key();
  const bool escape = klavesa == Qt::Key_Escape;
  const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
  if (escape && e->isAutoRepeat()) return true;  // a held key must not walk through the exit rule
  const Qt::KeyboardModifiers mod0 = e->modifiers() & ~Qt::KeypadModifier;

  // Space presses the focused control, as long as it is on the panel on top (or on the page
  // when no panel is up): a control beneath a panel must not be reached through it.
  if (klavesa == Qt::Key_Space && !e->isAutoRepeat()) {
    QWidget* fokus = QApplication::focusWidget();
    QWidget* panel = nullptr;
    for (QWidget* p : {static_cast<QWidget*>(layNovaVerze), static_cast<QWidget*>(layInfoPanel),
                       static_cast<QWidget*>(rctRozsahVyuky), static_cast<QWidget*>(layWarning),
                       static_cast<QWidget*>(rctNacitaniOtazek), static_cast<QWidget*>(rctCoNoveho),
                       static_cast<QWidget*>(rctDownload), static_cast<QWidget*>(rctAppInfo),
                       static_cast<QWidget*>(rctMsgBox), static_cast<QWidget*>(rctInfoSkupina)}) {
      if (p->isVisible()) {
        panel = p;
        break;
      }
    }
    const bool dosazitelny = fokus && fokus->isVisible() &&
                             (panel ? panel->isAncestorOf(fokus) : tbcMain->isAncestorOf(fokus));
    return !dosazitelny;  // the focused control takes it, or nobody does
  }

  if (layWarning->isVisible()) {
    if (escape || enter) btnWarningOKClick();
    return true;
  }
  if (BlokujiciPanelZobrazen()) return true;
  if (escape) {
    ZpetnyKrok();
    return true;
  }
  if (rctRozsahVyuky->isVisible()) {
    if (klavesa == Qt::Key_1) VyberRozsahuOtazek(1);
    if (klavesa == Qt::Key_2) VyberRozsahuOtazek(0);
    return true;
  }
  if (rctMsgBox->isVisible()) {
    if (klavesa == Qt::Key_U) btnMsgUkoncitTestClick();
    if (klavesa == Qt::Key_P || enter) btnMsgPokracovatTestClick();
    return true;
  }
  if (rctInfoSkupina->isVisible()) {
    if (enter) lblSkupinaOKClick();
    return true;
  }
  if (rctAppInfo->isVisible()) {
    if (enter) rctAppInfo->hide();
    if (klavesa == Qt::Key_W && mod0 == Qt::NoModifier) OtevriAdresu(AdresaWebu());
    return true;
  }
  // Panels that later parts fill: nothing beneath them answers keys.
  if (rctCoNoveho->isVisible() || layNovaVerze->isVisible() || rctDownload->isVisible())
    return true;

  QWidget* s = tbcMain->currentWidget();
  const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
  if (s == tbiMain && mod == Qt::NoModifier) {
    TDlazdice* d = nullptr;
    if (klavesa == Qt::Key_V) d = tbiMain->layUvodVyuka;
    if (klavesa == Qt::Key_T) d = tbiMain->layUvodTest;
    if (klavesa == Qt::Key_P) d = tbiMain->layUvodPrilohy;
    if (klavesa == Qt::Key_N) d = tbiMain->layUvodNavod;
    if (!d) return false;
    if (d->isEnabled()) Q_EMIT d->klik();
    return true;
  }
  if (s == tbiVyberSkupiny) {
    const int pocet = int(stav_.SkupinyOtazek.size());
    if ((klavesa == Qt::Key_Down || klavesa == Qt::Key_Up) && pocet > 0) {
      int id = VybranaSkupinaOtazek;
      if (id < 0)
        id = 0;
      else
        id = std::clamp(id + (klavesa == Qt::Key_Down ? 1 : -1), 0, pocet - 1);
      VyberSkupiny(id);
      return true;
    }
    if (enter) {
      btnZahajeniVyukyClick();
      return true;
    }
    if (klavesa == Qt::Key_I && mod == Qt::NoModifier) {
      btnInfoSkupinaClick();
      return true;
    }
    return false;
  }
  if (s == tbiOtazky || s == tbiTest) {
    if (klavesa == Qt::Key_Left) Gesto(2);
    if (klavesa == Qt::Key_Right) Gesto(1);
    if (klavesa == Qt::Key_Left || klavesa == Qt::Key_Right) return true;
    int pozice = -1;
    if (klavesa == Qt::Key_1 || klavesa == Qt::Key_A) pozice = 0;
    if (klavesa == Qt::Key_2 || klavesa == Qt::Key_B) pozice = 1;
    if (klavesa == Qt::Key_3 || klavesa == Qt::Key_C) pozice = 2;
    if (pozice < 0 || mod != Qt::NoModifier) return false;
    QStackedWidget* pager = s == tbiOtazky ? tbiOtazky->tbcOtazky : tbiTest->tbcTest;
    if (auto* str = qobject_cast<TStrankaOtazky*>(pager->currentWidget())) {
      str->Postav();
      const int k = pager->currentIndex();
      if (k >= 0 && k < int(stav_.NacteneOtazky.size()))
        VyberOdpovediWindows(stav_.NacteneOtazky[size_t(k)].Odpoved[size_t(pozice)].Ramecek);
    }
    return true;
  }
  if (s == tbiInformaceTest && enter) {
    btnSpustitTestClick();
    return true;
  }
  if (s == tbiVyhodnoceni) {
    if (klavesa == Qt::Key_R && mod == Qt::NoModifier) {
      btnProjitOtazkyClick();
      return true;
    }
    if (klavesa == Qt::Key_P && mod == Qt::ControlModifier) {
      btnTiskTestuClick();
      return true;
    }
  }
  return false;
}

}  // namespace kvizel
