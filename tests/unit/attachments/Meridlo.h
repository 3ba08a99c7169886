#pragma once

#include <QStringList>
#include <cmath>
#include <vector>

#include "attachments/RozlozeniTabulky.h"

namespace kvizel {

// Exact metrics for the tests: every character is `velikost` wide, every line 2 x `velikost`
// high; wrapping breaks a line after as many characters as fit. Records the wrap widths asked.
class TPevneMeridlo : public TMeridloTextu {
 public:
  static QStringList Radky(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
  }
  double SirkaBezZalomeni(const QString& text, bool, int velikost) const override {
    qsizetype nejdelsi = 0;
    for (const QString& r : Radky(text)) nejdelsi = std::max(nejdelsi, r.size());
    return double(nejdelsi) * velikost;
  }
  double VyskaBezZalomeni(const QString& text, bool, int velikost) const override {
    return double(Radky(text).size()) * 2 * velikost;
  }
  double VyskaZalomena(const QString& text, bool, int velikost, double sirka) const override {
    SirkyZalomeni.push_back(sirka);
    const qsizetype naRadek = std::max<qsizetype>(1, qsizetype(sirka / velikost));
    qsizetype radku = 0;
    for (const QString& r : Radky(text))
      radku += std::max<qsizetype>(1, (r.size() + naRadek - 1) / naRadek);
    return double(radku) * 2 * velikost;
  }
  mutable std::vector<double> SirkyZalomeni;
};

}  // namespace kvizel
