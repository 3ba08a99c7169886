// Renders the program's SVG logo to the PNG sizes of the hicolor icon theme at build time:
//   VykresliIkonu <logo.svg> <target directory> <icon name> <size>...
// writes <target directory>/<size>x<size>/apps/<icon name>.png for every size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  // Runs in the build, where there is no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikace(argc, argv);
  const QStringList argumenty = QCoreApplication::arguments();
  if (argumenty.size() < 5) {
    std::fprintf(stderr, "Použití: VykresliIkonu <logo.svg> <adresář> <jméno> <velikost>...\n");
    return 2;
  }
  QSvgRenderer logo(argumenty[1]);
  if (!logo.isValid()) {
    std::fprintf(stderr, "Logo %s nelze načíst.\n", qUtf8Printable(argumenty[1]));
    return 1;
  }
  for (const QString& text : argumenty.mid(4)) {
    bool ok = false;
    const int velikost = text.toInt(&ok);
    if (!ok || velikost < 8 || velikost > 1024) {
      std::fprintf(stderr, "Neplatná velikost %s.\n", qUtf8Printable(text));
      return 2;
    }
    QImage obrazek(velikost, velikost, QImage::Format_ARGB32_Premultiplied);
    obrazek.fill(Qt::transparent);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    logo.render(&malir, QRectF(0, 0, velikost, velikost));
    malir.end();
    const QString adresar = QStringLiteral("%1/%2x%2/apps").arg(argumenty[2]).arg(velikost);
    const QString cesta = adresar + QLatin1Char('/') + argumenty[3] + QStringLiteral(".png");
    if (!QDir().mkpath(adresar) || !obrazek.save(cesta, "PNG")) {
      std::fprintf(stderr, "Ikonu %s nelze zapsat.\n", qUtf8Printable(cesta));
      return 1;
    }
  }
  return 0;
}
