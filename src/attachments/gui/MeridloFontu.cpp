/*
 * Measures table texts with Qt font metrics, turning "\r\n" and a lone "\r" into "\n" so every
 * break style counts as one line. Metrika caches a QFontMetricsF per weight and size in a mutable
 * map, so each is built once even though the measuring methods are const. Widths and heights are
 * rounded up to whole pixels.
 */
#include "attachments/gui/MeridloFontu.h"

#include <QStringList>

namespace kvizel {

namespace {

QStringList Radky(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text.split(QLatin1Char('\n'));
}

}  // namespace

TMeridloFontu::TMeridloFontu(QFont zaklad) : zaklad_(std::move(zaklad)) {}

QFont TMeridloFontu::Pismo(bool tucne, int velikost) const {
  QFont f = zaklad_;
  // Sizes below 1 are raised to 1, since a pixel size must be positive.
  f.setPixelSize(std::max(1, velikost));
  f.setBold(tucne);
  return f;
}

const QFontMetricsF& TMeridloFontu::Metrika(bool tucne, int velikost) const {
  auto it = metriky_.find({tucne, velikost});
  if (it == metriky_.end())
    it = metriky_.emplace(std::pair{tucne, velikost}, QFontMetricsF(Pismo(tucne, velikost))).first;
  return it->second;
}

double TMeridloFontu::SirkaBezZalomeni(const QString& text, bool tucne, int velikost) const {
  const QFontMetricsF& fm = Metrika(tucne, velikost);
  double nejsirsi = 0;
  for (const QString& radek : Radky(text))
    nejsirsi = std::max(nejsirsi, fm.horizontalAdvance(radek));
  return std::ceil(nejsirsi);
}

double TMeridloFontu::VyskaBezZalomeni(const QString& text, bool tucne, int velikost) const {
  // Height is the number of lines × the line spacing; an empty text still splits into one line.
  return std::ceil(double(Radky(text).size()) * Metrika(tucne, velikost).lineSpacing());
}

double TMeridloFontu::VyskaZalomena(const QString& text, bool tucne, int velikost,
                                    double sirka) const {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QRectF r = Metrika(tucne, velikost)
                       .boundingRect(QRectF(0, 0, std::max(1.0, sirka), 1e6), Qt::TextWordWrap, t);
  return std::ceil(r.height());
}

}  // namespace kvizel
