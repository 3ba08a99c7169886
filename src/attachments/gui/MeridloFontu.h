#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <utility>

#include "attachments/RozlozeniTabulky.h"

namespace kvizel {

// Real font metrics of the table font (the given family; only size and weight vary). Metrics
// are kept per size and weight, so a table of thousands of cells builds them only once.
class TMeridloFontu : public TMeridloTextu {
 public:
  explicit TMeridloFontu(QFont zaklad);

  double SirkaBezZalomeni(const QString& text, bool tucne, int velikost) const override;
  double VyskaBezZalomeni(const QString& text, bool tucne, int velikost) const override;
  double VyskaZalomena(const QString& text, bool tucne, int velikost, double sirka) const override;

  QFont Pismo(bool tucne, int velikost) const;

 private:
  const QFontMetricsF& Metrika(bool tucne, int velikost) const;

  QFont zaklad_;
  mutable std::map<std::pair<bool, int>, QFontMetricsF> metriky_;
};

}  // namespace kvizel
