#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "app/Stav.h"
#include "attachments/Navod.h"
#include "attachments/Prilohy.h"
#include "attachments/RozlozeniTabulky.h"
#include "platform/gui/SluzbyOkna.h"

class QKeyEvent;
class QLabel;

namespace kvizel {

class TNavodStranka;
class TPrilohaStranka;
class TPrilohyStranka;
class TZaoblenyPanel;

// One entry of the attachment list with its box and label on the screen.
struct TPolozkaPriloh : TSeznamPriloh {
  QPointer<TZaoblenyPanel> Ramecek;
  QPointer<QLabel> Popisek;
};

// The attachments and the guide: the list of attachments, one attachment's table with its zoom,
// the guide's pages, and the jobs that read them.
class TPrilohyOvladac : public QObject {
  Q_OBJECT
 public:
  TPrilohyOvladac(TSluzbyOkna& sluzby, TStav& stav);

  TPrilohyStranka* tbiPrilohy = nullptr;
  TPrilohaStranka* tbiPriloha = nullptr;
  TNavodStranka* tbiNavod = nullptr;

  // The attachment list and the selection (survives a new reading of the list).
  std::vector<TPolozkaPriloh> SeznamPriloh;
  int VybranaPriloha = 0;
  // Font size of every table; 18 at start, kept when another attachment is opened.
  int VelikostPismaPrilohy = VychoziVelikostPrilohy;
  // Headings "title (n/N)" of the guide's pages.
  QStringList NadpisyNavodu;

  TStrankaOkna StrankaPriloh();
  TStrankaOkna StrankaPrilohy();
  TStrankaOkna StrankaNavodu();

  // Start-up: reads the list when prilohy.xml exists and tells whether the guide is there.
  void Start();
  // Reads the attachment list again (start-up, the end of an attachment download).
  void NactiSeznamPriloh();

  // Attachment list.
  void VyberPrilohy(int id);
  void rctZobrazitPrilohyClick();
  // Attachment table.
  void OtevriPrilohu(int id, int velikost);
  void ZrusTabulku();
  void btnPriloha1ZpetClick();
  void PrilohaZvetsit();
  void PrilohaZmensit();
  void PrilohaVelikost1();
  // Guide.
  void layUvodNavodClick();
  void btnUkoncitNavodClick();
  void actNavodNextTab();
  void actNavodPrevTab();
  void tbcNavodChange();
  void GestoNavodu(int kod);

 Q_SIGNALS:
  // The list was read: the home tile "Přílohy" may be enabled.
  void seznamNacten(bool uspech);
  // navod.xml exists at start-up: the home tile "Návod" may be enabled.
  void navodDostupny(bool ano);

 private:
  friend class TCteniSeznamuPrilohThread;
  friend class TCteniPrilohyThread;
  friend class TCteniNapovedyThread;

  bool KlavesaPriloh(QKeyEvent* e);
  bool KlavesaPrilohy(QKeyEvent* e);
  bool KlavesaNavodu(QKeyEvent* e);
  void ZmenVelikost(int velikost);

  TSluzbyOkna& sluzby_;
  TStav& stav_;
  // The table's scroll position as parts of its range, kept over a zoom step.
  double posunX_ = 0, posunY_ = 0;
};

}  // namespace kvizel
