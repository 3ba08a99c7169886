#pragma once

#include <QString>
#include <functional>

#include "service/Pozadavky.h"

namespace kvizel {

// User's download and attachments: each file replaces its old one as soon as it has arrived.
// Automatic update: every file goes into a staging directory beside the package first; the
// package is swapped only when all have arrived, keeping old files the new list does not
// name (the wrong answers among them).
enum class TZpusobStazeni { Primo, Postupne };

struct TUdalostiStazeni {
  // The file list has arrived and been read; `celkem` lines (blank ones included).
  std::function<void(int celkem)> SeznamNacten;
  // After each line: `hotovo` of `celkem`.
  std::function<void(int hotovo, int celkem)> Prubeh;
};

struct TVysledekStazeni {
  bool Uspech = false;        // every listed file arrived and is in place
  bool SeznamStazen = false;  // the file list arrived (else the job ended before any file)
  int PocetRadku = 0;         // lines of the list
  int Zpracovano = 0;         // lines processed, the failed one included
  int Stazeno = 0;            // files fetched
  QString ChybnySoubor;       // the line that failed or was refused
  QString Chyba;              // Czech description of the failure
};

// Staging directory of an automatic update of `balicek`.
QString AdresarPripravy(const QString& adresarAplikace, const QString& balicek);

// Fetches <balicek>.ini into `adresarAplikace` and then every listed file into
// `adresarAplikace`/<balicek>/. Versions are the caller's: on Uspech it sets Verze to WebVerze.
TVysledekStazeni StahniBalicek(TSpojeni& spojeni, const QString& adresarAplikace,
                               const QString& balicek, TZpusobStazeni zpusob,
                               const TUdalostiStazeni& udalosti = {});

// Empties a directory tree of its files (links included, never followed); files that cannot
// be deleted are skipped, directories stay. Returns the number of files deleted.
int SmazSoubory(const QString& adresar);

struct TVysledekMazani {
  bool Uspech = true;
  int Smazano = 0;      // files deleted
  int ChybnyKurz = -1;  // course number where the deletion stopped
  QString Chyba;        // Czech description
};

// Deletes the data of all four courses (their directories, file lists and any staging
// directory) in course order; stops at a course directory that cannot be removed.
// Attachments and the guide are not touched.
TVysledekMazani VymazKurzy(const QString& adresarAplikace);

}  // namespace kvizel
