#pragma once

#include <QStackedWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/Stav.h"
#include "platform/gui/SluzbyOkna.h"
#include "platform/gui/ZasobnikPanelu.h"

namespace kvizel {

class TDomovskaStranka;
class TInfoPanel;
class TKurzOvladac;
class TNacitaniPanel;
class TNastaveniOvladac;
class TPrehledOvladac;
class TPrilohyOvladac;
class TRamecky;
class TSluzbaOvladac;
class TTestOvladac;
class TToastPanel;
class TVyukaOvladac;
class TVarovaniPanel;

// The main window is a shell: it owns the page control, the panel stack with the back step and
// the exit rule, the presentation services and start-up, and routes the home page to the
// subsystems' controllers, which own everything else. The program directory is a constructor
// argument so tests run on their own.
class TfrmMain : public QWidget, public TSluzbyOkna {
  Q_OBJECT
 public:
  explicit TfrmMain(const QString& adresarAplikace, QWidget* parent = nullptr);
  ~TfrmMain() override;

  TStav& Stav() { return stav_; }
  TKurzOvladac& Kurz() { return *kurz_; }
  TVyukaOvladac& Vyuka() { return *vyuka_; }
  TTestOvladac& Test() { return *test_; }
  TNastaveniOvladac& NastaveniAplikace() { return *nastaveni_; }
  TPrilohyOvladac& Prilohy() { return *prilohy_; }
  TRamecky& Ramecky() { return *ramecky_; }
  TSluzbaOvladac& Sluzba() { return *sluzba_; }
  TPrehledOvladac& Prehled() { return *prehled_; }

  // Start-up, navigation, exit.
  void FormShow();
  void ZpetnyKrok();                              // the platform back key (137)
  void Gesto(int kod, QWidget* zdroj = nullptr);  // swipes, long and double taps
  void layVyukaClick();
  void layTestClick();
  void layUvodPrilohyClick();
  void layUvodNavodClick();
  bool AllowCloseApp = false;
  // Ends the process at the exit rule; tests replace it.
  std::function<void(int)> UkonceniProcesu;
  // Opens a web address; tests replace it.
  std::function<void(const QString&)> OtevriAdresu;
  // The clock of the test and of the protocol's dates; tests set their own.
  void NastavHodiny(std::unique_ptr<THodiny> hodiny);
  // A job's panel is up or a blocking job runs: input does not reach the window.
  bool Blokovano() const;

  // Window services.
  void ZobrazStin(bool zobrazit, const QString& text) override;
  void UkazPostup(const QString& text, int celkem) override;
  void PosunPostup(int hotovo, int celkem) override;
  void SkryjPostup() override;
  void ZobrazInfoPanel(const QString& nadpis, const QString& text) override;
  void SkryjInfoPanel() override;
  void ZobrazVarovani(const QString& nadpis, const QString& text) override;
  void ZobrazToast(const QString& text, bool dlouhy = false) override;
  void PrejdiNa(QWidget* stranka) override;
  QWidget* AktualniStranka() const override;
  void actNextTab() override;
  void actPrevTab() override;
  void actMainTab() override;
  int VelikostPisma() const override;
  qreal VyskaTextu(const QString& text, bool tucne = false) override;
  void ZmenaVelikostiPisma() override;
  QWidget* Okno() override { return this; }
  const THodiny& Hodiny() const override { return *hodiny_; }
  void NahradStranku(QWidget* zastupce, QWidget* stranka) override;
  void PridejPanel(TPanelOkna panel) override;
  void SpustUlohu(TPracovniVlakno* uloha, bool blokuje = true) override;

  void SkryjVarovani();
  void btnWarningOKClick();
  void tmrToastTimer();

  QStackedWidget* tbcMain = nullptr;
  TDomovskaStranka* tbiMain = nullptr;
  TToastPanel* layToast = nullptr;
  TNacitaniPanel* rctNacitaniOtazek = nullptr;
  TVarovaniPanel* layWarning = nullptr;
  TInfoPanel* layInfoPanel = nullptr;
  QTimer* tmrToast = nullptr;

 Q_SIGNALS:
  void zobrazeno();  // FormShow has run

 protected:
  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormCreate();
  void VytvorStranky();
  void VytvorPanely();
  void PropojDomovskouStranku();
  void ObnovMistoOkna();
  void PravidloUkonceni();
  bool ZpracujKlavesu(QKeyEvent* e);
  bool KlavesaDomovskeStranky(QKeyEvent* e);
  const TStrankaOkna* StrankaNaObrazovce() const;
  void SrovnejVrstvy();

  TStav stav_;
  std::unique_ptr<THodiny> hodiny_;
  std::unique_ptr<TNastaveniOvladac> nastaveni_;
  std::unique_ptr<TKurzOvladac> kurz_;
  std::unique_ptr<TVyukaOvladac> vyuka_;
  std::unique_ptr<TTestOvladac> test_;
  std::unique_ptr<TPrilohyOvladac> prilohy_;
  std::unique_ptr<TRamecky> ramecky_;
  std::unique_ptr<TSluzbaOvladac> sluzba_;
  std::unique_ptr<TPrehledOvladac> prehled_;
  std::vector<TStrankaOkna> stranky_;
  TZasobnikPanelu panely_;
  int blokujiciUlohy_ = 0;
  // The full-window layers from bottom to top; whoever raises one, the order is put back.
  // Each gives its layer, or null while it has not been made.
  std::vector<std::function<QWidget*()>> vrstvy_;
  bool srovnavamVrstvy_ = false;
  bool formShowProbehl_ = false;
  bool prvniSnimek_ = false;
};

}  // namespace kvizel
