#pragma once

#include <QObject>
#include <functional>

#include "app/Stav.h"
#include "platform/gui/NaPozadani.h"
#include "platform/gui/SluzbyOkna.h"

class QKeyEvent;

namespace kvizel {

class TKurzOvladac;
class TRozsahVyukyPanel;

// Learning: starting a run (all questions or only the wrongly answered ones), judging each
// answer at once with the counters and the success rate, paging, and leaving the run.
class TVyukaOvladac : public QObject {
  Q_OBJECT
 public:
  TVyukaOvladac(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz);

  TNaPozadani<TRozsahVyukyPanel> rctRozsahVyuky;  // made when first used
  // Opens the picture of question k of the learning page in the viewer; the shell connects it.
  std::function<void(QWidget* odkud, int k)> OtevriObrazek;
  // Runs when a learning run is left, before its answers are stored; returns true when it has
  // taken over the ending (a run of our own that stores differently).
  std::function<bool()> PriUkonceni;

  TStrankaOkna StrankaVyuky();
  void RegistrujPanely();

  void btnZahajeniVyukyClick();
  void VyberRozsahuOtazek(int tag);
  void VyberOdpovedi(QWidget* box);
  void btnZpetNaSkupinyClick();

 private:
  bool KlavesaVyuky(QKeyEvent* e);
  void GestoVyuky(int kod, QWidget* zdroj);

  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TKurzOvladac& kurz_;
  TDialogKlavesy klavesyRozsahu_;
};

}  // namespace kvizel
