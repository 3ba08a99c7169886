#pragma once

#include <QLocale>
#include <QString>
#include <array>

#include "course/Model.h"

namespace kvizel {

// Learning success rate right / answered * 100 as shown after "Úspěšnost: ": the shortest
// decimal form with at most 15 significant digits, the locale's decimal separator, cut (not
// rounded) to its first 5 characters. Empty when nothing has been answered.
QString TextUspesnostiVyuky(int spravne, int zodpovezeno, const QLocale& locale);

// Test percentage correct / celkem * 100, rounded to single precision; 0 for an empty test.
float ProcentoTestu(int spravne, int celkem);

// The percentage as shown on the results screen (15 significant digits, cut to 5 characters).
QString TextProcentaTestu(float procento, const QLocale& locale);

bool Prospel(float procento, int pozadovanaUspesnost);

// Remaining test time "mm:ss" followed by two blanks; a negative time shows as 00:00.
QString TextOdpoctu(int sekundy);

// Used test time "mm:ss".
QString TextDoby(int sekundy);

// Test duration on the results screen: minutes padded to two digits and ":00".
QString TextDobyVypracovani(int minuty);

// Fills of the three answer boxes of a question. A slot outside 0..2 (unanswered) colours none.
std::array<TBarva, 3> BarvyVyuky(int vybrano, int spravne);
std::array<TBarva, 3> BarvyVyhodnoceni(int vybrano, int spravne);
std::array<TBarva, 3> BarvyBehemTestu(int vybrano);

struct TPocty {
  int Spravne = 0;
  int Spatne = 0;
  int Zodpovezeno = 0;
};

// Learning counters over the loaded questions; marks every answered question right or wrong
// in ChybnaOdpoved and leaves the unanswered ones as the reader set them.
TPocty PrepocitejOdpovedi(TNacteneOtazky& otazky);
// The same counters, leaving the records as they are.
TPocty SpoctiOdpovedi(const TNacteneOtazky& otazky);

// Test evaluation: questions whose chosen slot is the correct one (unanswered count as wrong).
int SpoctiSpravneOdpovedi(const TNacteneOtazky& otazky);

bool VsechnyZodpovezeny(const TNacteneOtazky& otazky);

}  // namespace kvizel
