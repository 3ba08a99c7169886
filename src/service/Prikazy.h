#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "app/Nastaveni.h"
#include "service/Odpovedi.h"
#include "service/Stahovani.h"

namespace kvizel {

// The exchanges with the service as the jobs make them, each over a connection of its own.

// Asks for the catalogue and reads a reply with code 200 into `n`; false when none came or it
// lacked the kurzy tags.
bool StahniKatalog(const QString& adresa, const QString& adresarAplikace, int appVer,
                   TNastaveni& n);

// Downloads a package straight into place (a user's download) or staged (`postupne`, an
// automatic update).
TVysledekStazeni StahniBalicekSluzby(const QString& adresa, const QString& adresarAplikace,
                                     const QString& balicek, bool postupne,
                                     std::function<void(int celkem)> seznamNacten = {},
                                     std::function<void(int hotovo, int celkem)> prubeh = {});

// Asks whether a new version exists; false when no reply with code 200 came.
bool ZjistiNovouVerzi(const QString& adresa, const QString& adresarAplikace, int komunikace,
                      const TAppVersion& verze, const TZarizeni& zarizeni, TNovaVerze& v);

}  // namespace kvizel
