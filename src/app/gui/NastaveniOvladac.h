#pragma once

#include <QObject>
#include <functional>

#include "app/Stav.h"
#include "platform/gui/NaPozadani.h"
#include "platform/gui/OdlozenaStranka.h"
#include "platform/gui/SluzbyOkna.h"

namespace kvizel {

class TNastaveniStranka;
class TOAplikaciPanel;

// The settings: the file App.Config, the settings page and the about screen.
class TNastaveniOvladac : public QObject {
  Q_OBJECT
 public:
  TNastaveniOvladac(TSluzbyOkna& sluzby, TStav& stav);

  // Both made when first used.
  TOdlozenaStranka<TNastaveniStranka> tbiNastaveni;
  TNaPozadani<TOAplikaciPanel> rctAppInfo;
  TAppVersion AppVersion;

  // What the settings page leads to; the shell connects them.
  std::function<void()> VyberKurzu;     // "Vybrat": the course selection
  std::function<void()> NactiSkupiny;   // another course was selected
  std::function<void()> PrehrajUkazku;  // the applause switch turned on
  std::function<void()> CoJeNoveho;
  std::function<void()> ZjistitNovouVerzi;
  std::function<void(const QString&)> OtevriAdresu;

  TStrankaOkna StrankaNastaveni();
  void RegistrujPanely();

  void NactiNastaveni();
  bool UlozNastaveni();
  void btnNastaveniZpetClick();
  void trbFontSizeChange();
  void btnFontSizeDefaultClick();
  void swPotleskSwitch();
  void swToastSwitch();
  // The dark look: on or off at once on every page and panel.
  void swTmavyVzhledSwitch();
  // The font-size slider follows the stored size (half of it).
  void NastavPosuvnikPisma();
  void ZjistiVerziAplikace();
  void ZjistiZarizeni();

  // The product's web page and contact (placeholders of ours).
  static QString AdresaWebu();
  static QString KontaktniEmail();

 private:
  void PropojStranku(TNastaveniStranka* s);
  void ObnovPrepinace(TNastaveniStranka* s);
  void PropojOAplikaci(TOAplikaciPanel* p);
  void VyplnOAplikaci(TOAplikaciPanel* p);

  TSluzbyOkna& sluzby_;
  TStav& stav_;
};

}  // namespace kvizel
