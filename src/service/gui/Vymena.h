#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <functional>

#include "app/Nastaveni.h"

namespace kvizel {

// The exchanges with the service as the screens' jobs use them. The service library's reply
// record is named like the course model's answer record, so a file that sees the course model
// (through the shared state) cannot include the service's headers; this one does it for them.

struct TObnovaVyberu {
  std::array<bool, 4> Nabizen{};          // name area enabled
  std::array<bool, 4> IkonaStazeni{};     // download icon shown and enabled
  std::array<bool, 4> AutoAktualizace{};  // start an automatic update now
  bool StahnoutPrilohy = false;           // start the attachments timer
  bool OdstranitKurzy = false;            // enable the "Odstranit kurzy" row
};
// Fills Aktualizovat of the offered courses; `probiha[k]`: course k is being downloaded.
TObnovaVyberu NaplanujObnovuVyberu(TNastaveni& n, const std::array<bool, 4>& probiha);

// Asks for the catalogue and reads a reply with code 200 into `n`; false when none came or it
// lacked the kurzy tags.
bool StahniKatalog(const QString& adresa, const QString& adresarAplikace, int appVer,
                   TNastaveni& n);

struct TStazeniBalicku {
  bool Uspech = false;
  bool SeznamStazen = false;  // else the job ended before any file
  int Zpracovano = 0;
  QString ChybnySoubor;  // the line that failed or was refused
  QString Chyba;
};
// A package over one connection: straight into place, or staged (`postupne`).
TStazeniBalicku StahniBalicekSluzby(const QString& adresa, const QString& adresarAplikace,
                                    const QString& balicek, bool postupne,
                                    std::function<void(int celkem)> seznamNacten = {},
                                    std::function<void(int hotovo, int celkem)> prubeh = {});

struct TMazaniKurzu {
  bool Uspech = true;
  int ChybnyKurz = -1;
  QString Chyba;
};
TMazaniKurzu VymazVsechnyKurzy(const QString& adresarAplikace);

// The last new-version reply; a field changes only when its tag was in a reply.
struct TUdajeNoveVerze {
  QString Verze;
  QString URL;
  QString CoNoveho;
  bool Dostupna = false;
};
// Asks whether a new version exists; false when no reply with code 200 came.
bool ZjistiNovouVerzi(const QString& adresa, const QString& adresarAplikace, int komunikace,
                      const TAppVersion& verze, const TZarizeni& zarizeni, TUdajeNoveVerze& v);

// The once-a-day rule of the automatic announcement over the settings file.
bool OznameniDnesNaRade(const QString& cestaNastaveni, const QDate& dnes);

}  // namespace kvizel
