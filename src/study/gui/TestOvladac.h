#pragma once

#include <QObject>
#include <functional>

#include "app/Stav.h"
#include "platform/gui/NaPozadani.h"
#include "platform/gui/OdlozenaStranka.h"
#include "platform/gui/SluzbyOkna.h"
#include "study/VysledekTestu.h"

class QKeyEvent;
class QTimer;

namespace kvizel {

class TFotoOtazka;
class TInformaceTestStranka;
class TMsgBoxPanel;
class TPotlesk;
class TPredaniProtokolu;
class TTestStranka;
class TVyhodnoceniStranka;

// The test: its information page, the run with its clock, the evaluation, the results and
// their review, the protocol hand-over, and the picture viewer of learning and test sheets.
class TTestOvladac : public QObject {
  Q_OBJECT
 public:
  TTestOvladac(TSluzbyOkna& sluzby, TStav& stav);

  // Made when first used.
  TOdlozenaStranka<TInformaceTestStranka> tbiInformaceTest;
  TTestStranka* tbiTest = nullptr;
  TOdlozenaStranka<TVyhodnoceniStranka> tbiVyhodnoceni;
  TFotoOtazka* FotoOtazka = nullptr;    // the page tbiFotoOtazka
  TNaPozadani<TMsgBoxPanel> rctMsgBox;  // made when first used
  QTimer* tmrTest = nullptr;
  TPotlesk* Potlesk = nullptr;
  TPredaniProtokolu* Predani = nullptr;
  TVysledekTestu Vysledek;       // the last evaluated test
  int ZbyvaSekund = 0;           // on the test clock
  QWidget* OdkazFoto = nullptr;  // the page the viewer returns to

  TStrankaOkna StrankaInformaci();
  TStrankaOkna StrankaTestu();
  TStrankaOkna StrankaVyhodnoceni();
  TStrankaOkna StrankaFoto();
  void RegistrujPanely();

  // The information page shows the open course's test rules.
  void ZobrazInformace();
  void btnSpustitTestClick();
  void tmrTestTimer();
  void btnUkoncitTestClick();
  void btnMsgPokracovatTestClick();
  void btnMsgUkoncitTestClick();
  void SpustVyhodnoceni();
  void btnProjitOtazkyClick();
  void btnVyhodnoceniDokonceniClick();
  void btnTiskTestuClick();
  void VyberOdpovedi(QWidget* box);
  // Opens the picture of question k from `odkud` (the learning or the test page on show).
  void ZobrazFotoOtazky(QWidget* odkud, int k);
  void btnFotoOtazkaZpetClick();
  void PrehrajPotlesk(bool ukazka);

 Q_SIGNALS:
  void testSkoncil();     // the test's pages are removed; the shell goes home
  void testVyhodnocen();  // a finished test's results are on show (Vysledek holds them)

 private:
  friend class TGenerovaniTestuThread;
  friend class TVyhodnoceniTestuThread;
  void ZacniOdpocet(int minut);
  bool KlavesaTestu(QKeyEvent* e);
  bool KlavesaVyhodnoceni(QKeyEvent* e);
  void GestoTestu(int kod, QWidget* zdroj);

  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TDialogKlavesy klavesyMsgBox_;
};

}  // namespace kvizel
