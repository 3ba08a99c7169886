#pragma once

#include <QObject>

#include "platform/gui/SluzbyOkna.h"

namespace kvizel {

class TRamecekPanel;

// Pages and panels of the course service, as frames with their top bar and back step until
// that subsystem brings its own screens.
class TRamecky : public QObject {
  Q_OBJECT
 public:
  explicit TRamecky(TSluzbyOkna& sluzby);

  QWidget* tbiTestovaciZalozka = nullptr;
  QWidget* tbiVyberKurzu = nullptr;
  TRamecekPanel* rctDownload = nullptr;
  TRamecekPanel* rctCoNoveho = nullptr;
  TRamecekPanel* layNovaVerze = nullptr;

  // Where the pages' back steps lead; the shell sets them.
  QWidget* Domov = nullptr;
  QWidget* Nastaveni = nullptr;

  TStrankaOkna Stranka(QWidget* stranka);
  // Created in two steps, so the shell can stack them among the other subsystems' panels.
  void VytvorPanelAktualizace();
  void VytvorPanelyNovinek();
  void VytvorPanelNoveVerze();

 private:
  TSluzbyOkna& sluzby_;
};

}  // namespace kvizel
