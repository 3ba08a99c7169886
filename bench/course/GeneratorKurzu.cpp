// kvizel_generator_kurzu <dir> [groups] [questions] [picture-every-n]
// Writes a synthetic course for measuring and for trying the program on large courses.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "SyntetickyKurz.h"
#include "platform/CeleCislo.h"

using namespace kvizel;

namespace {

// Background hue (poradi × 37) % 360 and shape hue 180 degrees on: poradi 10 gives 10 and 190, so
// neighbouring pictures differ. The caption carries the question number; false when the JPEG at
// quality 80 cannot be saved.
bool ZapisObrazek(const QString& cesta, const QString& cislo, int poradi) {
  QImage obraz(320, 200, QImage::Format_RGB32);
  obraz.fill(QColor::fromHsv((poradi * 37) % 360, 60, 230));
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::darkGray, 4));
  p.setBrush(QColor::fromHsv((poradi * 37 + 180) % 360, 120, 200));
  p.drawEllipse(QRect(20, 40, 120, 120));
  p.drawRect(QRect(170, 60, 120, 80));
  QFont pismo = p.font();
  pismo.setPixelSize(28);
  pismo.setBold(true);
  p.setFont(pismo);
  p.setPen(Qt::black);
  p.drawText(obraz.rect().adjusted(0, 0, 0, -10), Qt::AlignHCenter | Qt::AlignBottom,
             QStringLiteral("Otázka ") + cislo);
  p.end();
  return obraz.save(cesta, "JPG", 80);
}

// An absent argument gives the default; anything that is not a non-negative integer gives -1,
// which main rejects: "abc" → -1, "0" → 0.
int Argument(int argc, char** argv, int i, int vychozi) {
  if (i >= argc) return vychozi;
  const std::optional<int> c = CeleCislo(argv[i]);
  return c && *c >= 0 ? *c : -1;
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing text needs the font database; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  TSyntetickyKurz kurz;
  // Arguments 2 to 4 are optional and filled from TSyntetickyKurz's defaults.
  kurz.Skupin = Argument(argc, argv, 2, kurz.Skupin);
  kurz.OtazekVeSkupine = Argument(argc, argv, 3, kurz.OtazekVeSkupine);
  kurz.ObrazekKazda = Argument(argc, argv, 4, kurz.ObrazekKazda);
  // Checked after parsing, since Argument returns -1 for bad input and the default for missing
  // input.
  if (argc < 2 || argc > 5 || kurz.Skupin < 0 || kurz.OtazekVeSkupine < 0 ||
      kurz.ObrazekKazda < 0) {
    std::fprintf(stderr,
                 "použití: kvizel_generator_kurzu <adresář> [skupin=50] [otázek=200] "
                 "[obrázek-každá-n=10, 0 = žádné]\n");
    return 2;
  }

  // Absolute path with a trailing slash, as ZapisSyntetickyKurz expects for `adresar`.
  const QString adresar =
      QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QStringLiteral("/");
  if (!QDir().mkpath(adresar)) {
    std::fprintf(stderr, "adresář %s nelze vytvořit\n", qPrintable(adresar));
    return 1;
  }
  std::vector<QString> obrazky;
  QString chyba;
  if (!ZapisSyntetickyKurz(adresar, kurz, &obrazky, &chyba)) {
    std::fprintf(stderr, "%s\n", qPrintable(chyba));
    return 1;
  }
  // Pictures are written only after the XML succeeds; poradi starts at 1 so each picture gets its
  // own hue.
  int poradi = 0;
  for (const QString& cislo : obrazky) {
    if (!ZapisObrazek(adresar + cislo + QStringLiteral(".jpg"), cislo, ++poradi)) {
      std::fprintf(stderr, "obrázek %s nelze zapsat\n", qPrintable(cislo));
      return 1;
    }
  }
  std::printf("%s: %d skupin × %d otázek, %zu obrázků\n", qPrintable(adresar), kurz.Skupin,
              kurz.OtazekVeSkupine, obrazky.size());
  return 0;
}
