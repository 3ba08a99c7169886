/*
 * Formats success percentages and test times for display, picks the fills of a question's three
 * answer boxes, and counts answers. TextCisla gives the shared number form behind both percentage
 * texts. The counting functions treat Vybrano == -1 as unanswered.
 */
#include "study/Hodnoceni.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kvizel {

namespace {

constexpr int DelkaTextuProcent = 5;

// General format with 15 significant digits and never an exponent, trailing zeros dropped.
QString TextCisla(double x, const QLocale& locale) {
  // Also turns -0.0 into "0" instead of "-0".
  if (x == 0.0) return QStringLiteral("0");
  // The exponent after rounding to 15 digits decides how many decimals those digits reach.
  char vedecky[32];
  std::snprintf(vedecky, sizeof vedecky, "%.14e", x);
  const char* e = std::strchr(vedecky, 'e');
  // For 66.666…, "%.14e" gives "6.66666666666667e+01": the exponent is 1, so there are 13
  // decimals, "66.6666666666667". Rounding can raise the exponent, as 99.99999999999999 becomes
  // "1.00000000000000e+02".
  const int exponent = e ? std::atoi(e + 1) : 0;
  QLocale l = locale;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  // From exponent 14 up there are no decimals; small numbers get more decimals, so the digit count
  // stays at 15.
  QString text = l.toString(x, 'f', std::max(0, 14 - exponent));
  const QString oddelovac = l.decimalPoint();
  // Zeros are trimmed only after a separator, so "100" keeps its own.
  if (text.contains(oddelovac)) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(oddelovac)) text.chop(oddelovac.size());
  }
  return text;
}

QString DveCislice(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

bool JeSlot(int n) {
  return n >= 0 && n < 3;
}

}  // namespace

QString TextUspesnostiVyuky(int spravne, int zodpovezeno, const QLocale& locale) {
  if (zodpovezeno <= 0) return {};
  const double r = static_cast<double>(spravne) / zodpovezeno * 100;
  // Truncation, not rounding: 66.6666… shows as "66.66" and 100 as "100".
  return TextCisla(r, locale).left(DelkaTextuProcent);
}

float ProcentoTestu(int spravne, int celkem) {
  if (celkem <= 0) return 0.0f;
  return static_cast<float>(static_cast<long double>(spravne) / celkem * 100);
}

QString TextProcentaTestu(float procento, const QLocale& locale) {
  return TextCisla(static_cast<double>(procento), locale).left(DelkaTextuProcent);
}

bool Prospel(float procento, int pozadovanaUspesnost) {
  // 79.99 fails a requirement of 80, and exactly 80 passes.
  return static_cast<double>(procento) >= static_cast<double>(pozadovanaUspesnost);
}

QString TextDoby(int sekundy) {
  const int t = std::max(0, sekundy);
  // Minutes are not wrapped into hours: 3700 s gives "61:40".
  return DveCislice(t / 60) + u':' + DveCislice(t % 60);
}

QString TextOdpoctu(int sekundy) {
  return TextDoby(sekundy) + QStringLiteral("  ");
}

QString TextDobyVypracovani(int minuty) {
  return DveCislice(minuty) + QStringLiteral(":00");
}

std::array<TBarva, 3> BarvyVyuky(int vybrano, int spravne) {
  std::array<TBarva, 3> barvy{BarvaNeutralni, BarvaNeutralni, BarvaNeutralni};
  // The right slot is set last, so it is always green even when nothing was chosen.
  if (JeSlot(vybrano)) barvy[vybrano] = vybrano == spravne ? BarvaSpravna : BarvaChybna;
  if (JeSlot(spravne)) barvy[spravne] = BarvaSpravna;
  return barvy;
}

std::array<TBarva, 3> BarvyVyhodnoceni(int vybrano, int spravne) {
  std::array<TBarva, 3> barvy{BarvaNeutralni, BarvaNeutralni, BarvaNeutralni};
  for (int s = 0; s < 3; ++s) {
    if (s == spravne)
      barvy[s] = BarvaSpravna;
    else if (s == vybrano)
      barvy[s] = BarvaChybna;
  }
  return barvy;
}

std::array<TBarva, 3> BarvyBehemTestu(int vybrano) {
  std::array<TBarva, 3> barvy{BarvaNeutralni, BarvaNeutralni, BarvaNeutralni};
  if (JeSlot(vybrano)) barvy[vybrano] = BarvaVybrana;
  return barvy;
}

TPocty PrepocitejOdpovedi(TNacteneOtazky& otazky) {
  TPocty pocty;
  for (TOtazka& q : otazky) {
    // Any other value, even one outside 0..2, counts as answered.
    if (q.Vybrano == -1) continue;
    q.ChybnaOdpoved = q.Vybrano != q.SpravnaOdpoved;
    ++pocty.Zodpovezeno;
    ++(q.ChybnaOdpoved ? pocty.Spatne : pocty.Spravne);
  }
  return pocty;
}

TPocty SpoctiOdpovedi(const TNacteneOtazky& otazky) {
  TPocty pocty;
  for (const TOtazka& q : otazky) {
    if (q.Vybrano == -1) continue;
    ++pocty.Zodpovezeno;
    ++(q.Vybrano != q.SpravnaOdpoved ? pocty.Spatne : pocty.Spravne);
  }
  return pocty;
}

int SpoctiSpravneOdpovedi(const TNacteneOtazky& otazky) {
  return static_cast<int>(std::count_if(otazky.begin(), otazky.end(), [](const TOtazka& q) {
    return q.Vybrano == q.SpravnaOdpoved;
  }));
}

bool VsechnyZodpovezeny(const TNacteneOtazky& otazky) {
  return std::all_of(otazky.begin(), otazky.end(),
                     [](const TOtazka& q) { return q.Vybrano != -1; });
}

}  // namespace kvizel
