#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QKeyEvent;

namespace kvizel {

// The order in which the back step tries the panels of the window; panels that take no part
// in it come after these, in the order they were registered.
enum class TPoradiPanelu {
  rctDownload,  // closing is refused while automatic updates run
  rctAppInfo,
  rctCoNoveho,
  layNovaVerze,
  rctInfoSkupina,
  rctMsgBox,
  Ostatni,
};

// One full-window panel as the window's back step and keyboard see it.
struct TPanelOkna {
  QWidget* Panel = nullptr;
  TPoradiPanelu Poradi = TPoradiPanelu::Ostatni;
  // What the back step does while the panel is on show. Empty: the panel takes no part and the
  // back step acts on what lies beneath it.
  std::function<void()> Zpet;
  // A job runs behind the panel: no key, click or back step may reach the window.
  bool Blokuje = false;
  // The panel owns every key, Escape included, before anything else sees it (the dialogs).
  bool PrvniNaKlavesy = false;
  // Keys while the panel is on show; returns whether the key was taken. Empty: the panel lets
  // keys through to the page (the toast).
  std::function<bool(QKeyEvent*)> Klavesy;
};

// The window's panels, registered once each in the order in which the back step tries them.
// The back step, the keyboard and the blocking test all read this one list.
// The keyboard of a dialog panel: Escape cancels, Enter presses the focused button (the default
// one when focus is elsewhere), Tab and Backtab move between the buttons. Every key is taken,
// so none reaches the page behind the dialog.
struct TDialogKlavesy {
  std::vector<QWidget*> Tlacitka;  // in Tab order
  int Vychozi = 0;
  std::function<void(int)> Stisk;  // index into Tlacitka
  std::function<void()> Zrusit;

  bool operator()(QKeyEvent* e) const;
  // Puts focus on the default button; called when the dialog comes on show.
  void Zamer() const;
};

class TZasobnikPanelu {
 public:
  void Pridej(TPanelOkna panel);

  // Performs the back-step rule of the first panel on show that has one; false when none.
  bool ZpetnyKrok() const;
  // A job's panel is on show.
  bool Blokuje() const;
  // Keys of the topmost panel that owns the keyboard before everything else; false when none
  // is on show or a job's panel lies above it.
  bool KlavesaPredem(QKeyEvent* e) const;
  // Keys of the panels on show, in the list's order.
  bool Klavesa(QKeyEvent* e) const;
  // The panel on show that lies on top of the others (the one that owns focus), or null.
  QWidget* HorniPanel() const;

 private:
  std::vector<TPanelOkna> panely_;
};

}  // namespace kvizel
