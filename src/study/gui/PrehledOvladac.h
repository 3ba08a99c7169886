#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "app/Stav.h"
#include "platform/gui/NaPozadani.h"
#include "platform/gui/SluzbyOkna.h"
#include "study/Historie.h"
#include "study/Hledani.h"

class QKeyEvent;
class QLabel;
class QToolButton;

namespace kvizel {

class THledaniPanel;
class TKurzOvladac;
class TPrehledOtazekPanel;
class TPrehledStranka;
class TSouhrnVyukyPanel;
class TTestOvladac;
class TVyukaOvladac;
class TZaoblenyPanel;

// Our own additions around learning and the test: the course's history and the overview
// screen, the summary after a learning run, the exam overview with flags during a test, and
// finding a question from the group screen. The specified screens stay as they are: this
// controller only adds controls beside theirs and listens to their controllers.
class TPrehledOvladac : public QObject {
  Q_OBJECT
 public:
  TPrehledOvladac(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz, TVyukaOvladac& vyuka,
                  TTestOvladac& test);

  TPrehledStranka* tbiPrehled = nullptr;
  // Made when first used.
  TNaPozadani<TSouhrnVyukyPanel> rctSouhrnVyuky;
  TNaPozadani<TPrehledOtazekPanel> rctPrehledOtazek;
  TNaPozadani<THledaniPanel> rctHledani;
  QToolButton* btnPrehledTestu = nullptr;     // in the test page's header
  TZaoblenyPanel* btnOdevzdatTest = nullptr;  // in the test page's bottom bar
  QLabel* lblOznacenaOtazka = nullptr;        // the flag mark on the test page
  QToolButton* btnHledat = nullptr;           // in the group screen's header

  THistorie Historie;          // as the overview last read it
  std::vector<bool> Oznacene;  // flags of the test on show, by page
  TIndexHledani Index;         // the open course's questions
  bool IndexHotov = false;
  bool JednaOtazka = false;  // the learning run opened from the search
  bool MinulyTest = false;   // a stored test is on the results or review screen

  TStrankaOkna StrankaPrehledu();
  void RegistrujPanely();
  // The test page and the group screen get our keys before their own.
  TStrankaOkna ObalStrankuTestu(TStrankaOkna s);
  TStrankaOkna ObalStrankuSkupin(TStrankaOkna s);
  // The home page came on show (a stored test's screens lead back to the overview).
  void DomovZobrazen();

  void OtevriPrehled();
  void OtevriMinulyTest(int index);

  void PrepniOznaceni();
  void ZobrazPrehledOtazek();
  void SkocNaOtazku(int index);
  void btnOdevzdatTestClick();

  void OtevriHledani();
  void Hledej();
  void OtevriVysledek(int polozka);

  QString CestaHistorie() const;
  // Returns once the saves handed to the history's writer are on disk.
  void DokonciZapisyHistorie() { zapisovac_.Pockej(); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  friend class TIndexaceOtazekThread;
  friend class TCteniJedneOtazkyThread;
  void PropojSouhrn(TSouhrnVyukyPanel* panel);
  void PropojPrehledOtazek(TPrehledOtazekPanel* panel);
  void PropojHledani(THledaniPanel* panel);
  bool KlavesaTestu(QKeyEvent* e);
  bool KlavesaSkupin(QKeyEvent* e);
  void ZapisTest();
  bool PriUkonceniVyuky();
  void ZobrazSouhrn();
  void ZavriSouhrn();
  void PripravOznaceni();
  void ObnovZnacku();
  void TikTestu();
  void SpustIndexaci();
  TZapisovacHistorie::THotovo HlaseniZapisu(const QString& uvod);

  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TKurzOvladac& kurz_;
  TVyukaOvladac& vyuka_;
  TTestOvladac& test_;
  QDateTime oznaceniTestu_;  // the start of the test the flags belong to
  int indexKurzu_ = -1;      // the course the index was built for (-1: none)
  bool indexuje_ = false;
  struct TSouhrn {
    int Skupina = -1;
    int Zodpovezeno = 0;
    int Spravne = 0;
    int Spatne = 0;
  };
  std::optional<TSouhrn> souhrn_;  // a learning run ended; shown once its pages are gone
  // The history is saved off the window's thread: a save waits for the disk. Last, so that it
  // finishes its saves while the rest is still there.
  TZapisovacHistorie zapisovac_;
};

}  // namespace kvizel
