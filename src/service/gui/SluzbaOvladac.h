#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

#include "app/Stav.h"
#include "platform/gui/NaPozadani.h"
#include "platform/gui/SluzbyOkna.h"
#include "service/Prikazy.h"

namespace kvizel {

class TCoNovehoPanel;
class TDownloadPanel;
class TNovaVerzePanel;
class TPotvrzeniMazaniPanel;
class TVyberKurzuStranka;

// The course service: the catalogue and the course selection, downloads of courses and
// attachments, the deletion of all courses, and the new-version check with its two panels.
class TSluzbaOvladac : public QObject {
  Q_OBJECT
 public:
  TSluzbaOvladac(TSluzbyOkna& sluzby, TStav& stav);

  TVyberKurzuStranka* tbiVyberKurzu = nullptr;
  TNaPozadani<TDownloadPanel> rctDownload;
  // Made when first used.
  TNaPozadani<TCoNovehoPanel> rctCoNoveho;
  TNaPozadani<TNovaVerzePanel> layNovaVerze;
  TNaPozadani<TPotvrzeniMazaniPanel> rctPotvrzeniMazani;
  QTimer* tmrDwnlPrilohy = nullptr;

  // A catalogue job is at work; a second one ends at once.
  bool ZjistovaniKurzu = false;
  // The last new-version reply of this run.
  TNovaVerze NovaVerze;
  // The program's version and platform letter; the shell fills them before start-up step 10.
  TAppVersion AppVersion;
  // Tests point every exchange at a service of their own; empty: the settings' address.
  QString VnucenaAdresa;

  // What the screens lead to; the shell connects them.
  std::function<void()> actNastaveni;   // the settings page
  std::function<bool()> UlozNastaveni;  // the settings writer
  std::function<void(const QString&)> OtevriAdresu;
  QString AdresaWebu;  // the product's web page ("Otevřít web")

  TStrankaOkna StrankaVyberuKurzu();
  // Created in steps, so the shell can stack them among the other subsystems' panels.
  void VytvorPanelAktualizace();
  void VytvorPanelyNovinek();
  void VytvorPanelNoveVerze();

  // The address every exchange of this run goes to.
  QString Adresa() const;

  // The catalogue: start-up, "Vybrat", the end of a deletion.
  void SpustKatalog();
  void btnVybratKurzClick();
  void ObnovVyberKurzu();
  void VyberKurzu(int kurz);
  void StazeniKurzu(int kurz);
  // "Odstranit kurzy": asks first; the confirmation starts the deletion.
  void VymazKurzu();
  void SpustVymazKurzu();
  void tmrDwnlPrilohyTimer();
  // The new-version check; `uzivatel`: asked for by the user, not the start-up.
  void SpustKontroluVerze(bool uzivatel);
  void OznamNovouVerzi(bool uzivatel);
  void CoJeNoveho();
  void btnCoNovehoOKClick();
  void btnNovaVerzeNeClick();
  void lblGoToWebClick();

  // Book-keeping of the running downloads, kept by the jobs' GUI steps.
  std::array<bool, 4> AutoAktualizaceBezi{};
  std::array<bool, 4> StazeniBezi{};  // a download the user started from this screen
  bool StazeniPrilohBezi = false;
  bool ChybaAutoAktualizace = false;  // one of the current round's automatic updates failed
  // An automatic update has ended: closes rctDownload when it was the last one.
  void AutoAktualizaceSkoncila(int kurz, bool uspech);

 Q_SIGNALS:
  // A course was chosen on the selection screen: the settings page shows its name.
  void kurzVybran(int kurz, const QString& nazev);
  // All course data was deleted: the title goes back, learning and the test are disabled.
  void kurzyVymazany();
  // The attachment download has ended (either way): the attachment list is read again.
  void prilohyStazeny();

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
};

}  // namespace kvizel
