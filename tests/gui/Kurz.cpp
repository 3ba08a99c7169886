/*
 * Generates course files for tests: SestavKurz builds the course XML as text, one element per
 * group and per question with three answers, and ZapisKurz writes it with a JPEG for each question
 * MaObrazek marks. Both derive cislo = group * 100 + position + 1, so picture file names match
 * their questions.
 */
#include "Kurz.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace kvizel::test {

namespace {

// Only &, < and " are escaped, enough for names placed in double-quoted attributes.
QString Escapuj(QString s) {
  return s.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
      .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
      .replace(QLatin1Char('"'), QStringLiteral("&quot;"));
}

bool MaObrazek(const TSkupinaKurzu& s, int i) {
  // With ObrazekKazda 3, positions 0, 3, 6 and so on get a picture; 0 or less gives none and never
  // reaches the modulo.
  return s.ObrazekKazda > 0 && i % s.ObrazekKazda == 0;
}

}  // namespace

QByteArray SestavKurz(const std::vector<TSkupinaKurzu>& skupiny, int dobaTestu,
                      int prospelProcent) {
  QString x = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<kurz nadpis=\"Zkušební kurz\" "
      "verze=\"2612011200\">\n");
  x += QStringLiteral("  <test dobaTestu=\"%1\" prospelProcent=\"%2\" />\n  <skupinyOtazek>\n")
           .arg(dobaTestu)
           .arg(prospelProcent);
  for (size_t g = 0; g < skupiny.size(); ++g) {
    const TSkupinaKurzu& s = skupiny[g];
    // Unnamed groups are called "Skupina <index>".
    const QString nazev = s.Nazev.isEmpty() ? QStringLiteral("Skupina %1").arg(g) : s.Nazev;
    x += QStringLiteral(
             "    <skupina id=\"%1\" popis=\"%2\" pocetOtazek=\"%3\" otazekProTest=\"%4\">\n")
             .arg(g)
             .arg(Escapuj(nazev))
             .arg(s.Otazek)
             .arg(s.ProTest);
    for (int i = 0; i < s.Otazek; ++i) {
      // Example: group 1, position 4 gives cislo 105.
      const int cislo = int(g) * 100 + i + 1;
      x += QStringLiteral(
               "      <otazka id=\"%1\" cislo=\"%2\" popis=\"Otázka číslo %2\" spravne=\"1\" "
               "obrazek=\"%3\">\n")
               .arg(i)
               .arg(cislo)
               .arg(MaObrazek(s, i) ? QStringLiteral("1") : QString());
      x += QStringLiteral(
               "        <odpoved popis=\"Správně %1\" />\n        <odpoved popis=\"Špatně A %1\" "
               "/>\n"
               "        <odpoved popis=\"Špatně B %1\" />\n      </otazka>\n")
               .arg(cislo);
    }
    x += QStringLiteral("    </skupina>\n");
  }
  x += QStringLiteral("  </skupinyOtazek>\n</kurz>\n");
  return x.toUtf8();
}

void ZapisKurz(const QString& adresar, const std::vector<TSkupinaKurzu>& skupiny, int dobaTestu,
               int prospelProcent) {
  QDir().mkpath(adresar);
  QFile f(adresar + QStringLiteral("/otazky.xml"));
  if (f.open(QIODevice::WriteOnly)) f.write(SestavKurz(skupiny, dobaTestu, prospelProcent));
  for (size_t g = 0; g < skupiny.size(); ++g) {
    for (int i = 0; i < skupiny[g].Otazek; ++i) {
      if (!MaObrazek(skupiny[g], i)) continue;
      // Every picture is the same 800×600 image, a yellow square on a blue ground, saved at JPEG
      // quality 85 as <cislo>.jpg.
      QImage obr(800, 600, QImage::Format_RGB32);
      obr.fill(QColor(0x46, 0x82, 0xB4));
      QPainter p(&obr);
      p.fillRect(300, 200, 200, 200, Qt::yellow);
      p.end();
      obr.save(adresar + QStringLiteral("/%1.jpg").arg(int(g) * 100 + i + 1), "JPG", 85);
    }
  }
}

}  // namespace kvizel::test
