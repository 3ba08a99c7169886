#pragma once

#include <QLocale>
#include <QString>
#include <vector>

#include "course/Model.h"
#include "study/Historie.h"

// What the overview screen shows, computed from the history and the course's groups.
namespace kvizel {

// How many of the newest tests the readiness figure looks at.
inline constexpr int TestuProPripravenost = 5;

struct TPripravenost {
  int Testu = 0;      // tests looked at (at most five)
  int Slozeno = 0;    // of them passed
  double Prumer = 0;  // mean percentage
};

TPripravenost SpoctiPripravenost(const std::vector<THistorickyTest>& testy);

// "Poslední 4 z 5 testů jste složili." and its forms for no test, one test and none passed.
QString VetaPripravenosti(const TPripravenost& p);
// "Průměrná úspěšnost: 78,4 %" (one decimal, the locale's separator); empty without tests.
QString TextPrumeru(const TPripravenost& p, const QLocale& locale);

// One group's bar: shares of its questions answered and answered right while learning.
struct TStavSkupiny {
  int Skupina = 0;
  QString Popis;
  int PocetOtazek = 0;
  qint64 Zodpovezeno = 0;
  qint64 Spravne = 0;
  int Chybnych = 0;               // stored wrong answers
  double PodilZodpovezenych = 0;  // 0..1; answers beyond the group's size count as all
  double PodilSpravnych = 0;      // 0..1 of the group's size
};

// The course's groups in their order, each with its totals from the history (a group the
// history does not know has none; history entries of groups no longer in the course are left
// out).
std::vector<TStavSkupiny> StavSkupin(const TSkupinyOtazek& skupiny,
                                     const std::vector<TVyukaSkupiny>& vyuka);

}  // namespace kvizel
