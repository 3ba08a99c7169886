#pragma once

#include <QString>

#include "app/Nastaveni.h"
#include "course/Model.h"

namespace kvizel {

// The shared records and lists of the main program. One instance, owned by the main window,
// touched only on the GUI thread (worker jobs reach it inside their Synchronize steps).
struct TStav {
  QString AdresarAplikace;  // ends with "/"
  QString AdresarNavodu;
  QString AdresarPriloh;

  TNastaveni Nastaveni;
  TRozmeryOkna Okno;  // window geometry as read from the settings file

  TSkupinyOtazek SkupinyOtazek;
  TNacteneOtazky NacteneOtazky;
  QString SouborOtazek = QStringLiteral("otazky");
  QString SouborChybnychOdpovedi = QStringLiteral("otazky_err");

  bool ToastZobrazen = false;

  // What the user is doing: learning, a test, its review.
  TDruhVyuky DruhVyuky = TDruhVyuky::dvVyuka;
  // The open course's title and the version of its questions, from its header.
  QString NazevKurzu;
  QString VerzeOtazek;
};

// The selected course's directory, ending with "/".
inline QString AdresarVybranehoKurzu(const TStav& s) {
  return s.AdresarAplikace + AdresarKurzu(s.Nastaveni.VybranyKurz);
}

}  // namespace kvizel
