#pragma once

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/Stav.h"

class QMediaPlayer;
class QAudioOutput;

namespace kvizel {

class TDomovskaStranka;
class TNastaveniStranka;
class TToastPanel;
class TNacitaniPanel;
class TInfoPanel;
class TVarovaniPanel;
class TOAplikaciPanel;
class TRamecekPanel;
class TVyberSkupinyStranka;
class TInfoSkupinaPanel;
class TOtazkyStranka;
class TRozsahVyukyPanel;
class TInformaceTestStranka;
class TTestStranka;
class TMsgBoxPanel;
class TVyhodnoceniStranka;
class TFotoOtazka;

// The main window: every page and panel, the back step, the exit rule and the presentation
// services. The program directory is a constructor argument so tests run on their own.
class TfrmMain : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmMain(const QString& adresarAplikace, QWidget* parent = nullptr);
  ~TfrmMain() override;

  TStav& Stav() { return stav_; }

  // --- Start-up, navigation, exit -------------------------------------------------------
  void FormShow();
  void ZpetnyKrok();                              // the platform back key (137)
  void Gesto(int kod, QWidget* zdroj = nullptr);  // 1 swipe left, 2 swipe right, 264, 265
  void PrejdiNa(QWidget* stranka);                // page-change actions
  void actNextTab();
  void actPrevTab();
  void layVyukaClick();
  void layTestClick();
  void layUvodPrilohyClick();
  void layUvodNavodClick();
  bool AllowCloseApp = false;
  // Ends the process at the exit rule; tests replace it.
  std::function<void(int)> UkonceniProcesu;
  // Opens a web address; tests replace it.
  std::function<void(const QString&)> OtevriAdresu;
  // The examinee's name for the protocol; nullopt when cancelled. Tests replace it.
  std::function<std::optional<QString>()> ZeptejSeNaJmeno;
  // Starts the printing program; tests replace it.
  std::function<bool(const QString&)> SpustTisk;

  // --- Presentation services -------------------------------------------------------------
  void ZmenaVelikostiPisma();
  void ZvetsiFont(QWidget* w);
  qreal VyskaTextu(const QString& text, bool tucne = false);
  void ZobrazToast(const QString& text, bool dlouhy = false);
  void tmrToastTimer();
  void ZobrazStin(bool zobrazit, const QString& text);
  // The loading panel as the reading, saving, drawing and evaluating jobs use it.
  void UkazPostup(const QString& text, int celkem);
  void PosunPostup(int hotovo, int celkem);
  void SkryjPostup();
  void ZobrazInfoPanel(const QString& nadpis, const QString& text);
  void SkryjInfoPanel();
  void ZobrazVarovani(const QString& nadpis, const QString& text);
  void SkryjVarovani();
  void btnWarningOKClick();

  // --- Settings ---------------------------------------------------------------------------
  void NactiNastaveni();
  bool UlozNastaveni();
  void btnNastaveniZpetClick();
  void trbFontSizeChange();
  void btnFontSizeDefaultClick();
  void swPotleskSwitch();
  void swToastSwitch();

  // --- About ------------------------------------------------------------------------------
  void ZjistiVerziAplikace();
  void ZjistiZarizeni();
  TAppVersion AppVersion;

  // --- Course: groups, questions, wrong answers, page remover -------------------------------
  void NactiSkupinyOtazek();
  void VyberSkupiny(int id);
  void btnInfoSkupinaClick();
  void lblSkupinaOKClick();
  void btnVyberSkupinyZpetClick();
  void PoradiOtazky();
  void ZobrazFotoOtazky();
  void SpustVymazOtazek(TDruhVyuky typ);
  int VybranaSkupinaOtazek = -1;
  TDruhVyuky DruhVyuky = TDruhVyuky::dvVyuka;
  QWidget* OdkazFoto = nullptr;

  // --- Learning ---------------------------------------------------------------------------
  void btnZahajeniVyukyClick();
  void VyberRozsahuOtazek(int tag);
  void VyberOdpovediWindows(QWidget* box);
  void btnZpetNaSkupinyClick();
  void SpustCteniOtazek(bool jenChybne);

  // --- Test -------------------------------------------------------------------------------
  void tbcMainChange();
  void btnSpustitTestClick();
  void PoradiOtazkyTestu();
  void tmrTestTimer();
  void btnUkoncitTestClick();
  void btnMsgPokracovatTestClick();
  void btnMsgUkoncitTestClick();
  void SpustVyhodnoceni();
  void btnProjitOtazkyClick();
  void btnVyhodnoceniDokonceniClick();
  void btnTiskTestuClick();
  void btnFotoOtazkaZpetClick();
  void PrehrajPotlesk(bool ukazka);
  QDateTime ZacatekTestu;
  QDateTime KonecTestu;

  // Pages and panels, by their names.
  QStackedWidget* tbcMain = nullptr;
  TDomovskaStranka* tbiMain = nullptr;
  TVyberSkupinyStranka* tbiVyberSkupiny = nullptr;
  TOtazkyStranka* tbiOtazky = nullptr;
  TInformaceTestStranka* tbiInformaceTest = nullptr;
  TTestStranka* tbiTest = nullptr;
  TVyhodnoceniStranka* tbiVyhodnoceni = nullptr;
  QWidget* tbiNavod = nullptr;
  TNastaveniStranka* tbiNastaveni = nullptr;
  QWidget* tbiPrilohy = nullptr;
  QWidget* tbiPriloha = nullptr;
  QWidget* tbiTestovaciZalozka = nullptr;
  QWidget* tbiVyberKurzu = nullptr;
  QWidget* tbiFotoOtazka = nullptr;
  TFotoOtazka* FotoOtazka = nullptr;

  TInfoSkupinaPanel* rctInfoSkupina = nullptr;
  TMsgBoxPanel* rctMsgBox = nullptr;
  TOAplikaciPanel* rctAppInfo = nullptr;
  TRamecekPanel* rctDownload = nullptr;
  TRamecekPanel* rctCoNoveho = nullptr;
  TToastPanel* layToast = nullptr;
  TNacitaniPanel* rctNacitaniOtazek = nullptr;
  TVarovaniPanel* layWarning = nullptr;
  TRozsahVyukyPanel* rctRozsahVyuky = nullptr;
  TInfoPanel* layInfoPanel = nullptr;
  TRamecekPanel* layNovaVerze = nullptr;

  QTimer* tmrToast = nullptr;
  QTimer* tmrTest = nullptr;
  QMediaPlayer* MediaPlayer = nullptr;
  QTimer* tmrUkazkaPotlesku = nullptr;  // ends the two-second sample

  // The product's web page and contact (placeholders of ours).
  static QString AdresaWebu();
  static QString KontaktniEmail();

 Q_SIGNALS:
  void zobrazeno();  // FormShow has run

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormCreate();
  void VytvorStranky();
  void VytvorPanely();
  void PropojOvladani();
  void PropojKurzAStudium();
  bool ZpracujKlavesu(QKeyEvent* e);
  bool BlokujiciPanelZobrazen() const;
  void ZobrazAktualniStrankuOtazek();

  TStav stav_;
  bool formShowProbehl_ = false;
  QAudioOutput* audio_ = nullptr;
};

}  // namespace kvizel
