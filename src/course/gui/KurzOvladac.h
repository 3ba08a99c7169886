#pragma once

#include <QObject>
#include <functional>

#include "app/Stav.h"
#include "platform/gui/NaPozadani.h"
#include "platform/gui/SluzbyOkna.h"

class QKeyEvent;

namespace kvizel {

class TInfoSkupinaPanel;
class TVyberSkupinyStranka;
class TVyukaStranka;

// The course's question groups and the learning screen's content: the group screen, the
// question sheets, and the jobs that read them and that store the wrong answers and clear the
// sheets again. How the answers are judged is learning's, one floor up.
class TKurzOvladac : public QObject {
  Q_OBJECT
 public:
  TKurzOvladac(TSluzbyOkna& sluzby, TStav& stav);

  TVyberSkupinyStranka* tbiVyberSkupiny = nullptr;
  TVyukaStranka* tbiOtazky = nullptr;
  TNaPozadani<TInfoSkupinaPanel> rctInfoSkupina;  // made when first used
  int VybranaSkupinaOtazek = -1;

  // Learning's handlers that the group screen leads to; learning sets them.
  std::function<void()> ZahajVyuku;  // "Zahájit výuku", Enter, a double tap
  std::function<void()> ZpetZVyuky;  // a swipe right on the group screen

  TStrankaOkna StrankaSkupin();
  void RegistrujPanely();

  // Reads the selected course's header and groups.
  void NactiSkupinyOtazek();
  void VyberSkupiny(int id);
  void btnInfoSkupinaClick();
  void lblSkupinaOKClick();
  // Reads the selected group's questions (all, or only the wrongly answered ones) into sheets.
  void SpustCteniOtazek(bool jenChybne);
  // Ends a learning run: stores the wrong answers when the store is on, then clears the sheets
  // and returns to the group screen.
  void UkonciVyuku();
  void SpustVymazOtazek();

 Q_SIGNALS:
  // The course header was read: its title and the version of its questions.
  void hlavickaNactena(const QString& nadpis, const QString& verze);
  // The group list is ready (or could not be read): learning and the test may start.
  void skupinyNacteny(bool uspech);
  // A learning run has ended: its pages are gone and the group screen is on show.
  void vyukaUkoncena();

 private:
  bool KlavesaSkupin(QKeyEvent* e);
  void GestoSkupin(int kod);

  TSluzbyOkna& sluzby_;
  TStav& stav_;
};

}  // namespace kvizel
