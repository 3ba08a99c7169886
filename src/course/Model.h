#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

#include "course/Popis.h"

class QWidget;

namespace kvizel {

// Answer colours (ARGB).
using TBarva = quint32;
inline constexpr TBarva BarvaNeutralni = 0xFFF5FFFA;  // mint cream
inline constexpr TBarva BarvaVybrana = 0xFFB0E0E6;    // chosen during a test
inline constexpr TBarva BarvaSpravna = 0xFF98FB98;    // pale green
inline constexpr TBarva BarvaChybna = 0xFFDC143C;     // crimson

// One question group of the course on screen.
struct TSkupinaOtazek {
  int ID = 0;
  QString Popis;
  int PocetOtazek = 0;
  int PocetChyb = 0;
  int OtazekTestu = 0;
  QWidget* Ramecek = nullptr;  // the row box; owned by the group list
  QWidget* Popisek = nullptr;  // the row label
  bool Vybrano = false;
};

// One answer on screen.
struct TOdpoved {
  TPopis Popis;
  QWidget* Ramecek = nullptr;  // the answer box; owned by its page, null until the page is built
  QWidget* Popisek = nullptr;
  TBarva Barva = BarvaNeutralni;  // the box's fill, kept here so a page built later shows it
};

// One question on a learning or test page.
struct TOtazka {
  int Skupina = 0;
  QString Cislo;
  TPopis Popis;
  int Vybrano = -1;
  int SpravnaOdpoved = 0;
  bool ChybnaOdpoved = false;
  int CisloObrazku = -1;
  std::array<TOdpoved, 3> Odpoved;
};

// One question drawn for a test.
struct TVybranaOtazka {
  int Skupina = 0;
  int Otazka = 0;
};

enum class TDruhVyuky { dvVyuka, dvTest, dvVyhodnoceni, dvNapoveda };

using TSkupinyOtazek = std::vector<TSkupinaOtazek>;
using TNacteneOtazky = std::vector<TOtazka>;

// Course number 0..3 to its directory name with a trailing "/"; empty for anything else.
QString AdresarKurzu(int kurz);

inline const QString SouborOtazekVychozi = QStringLiteral("otazky");

}  // namespace kvizel
