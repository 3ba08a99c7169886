#include <QApplication>
#include <QDir>

#include "app/gui/uMain.h"
#include "platform/DatovyAdresar.h"
#include "platform/Preklady.h"
#include "platform/gui/TDialogVstupu.h"
#include "platform/gui/Vzhled.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kvizel"));
  // The desktop file's name, so the window finds its launcher and icon on Wayland.
  QGuiApplication::setDesktopFileName(QStringLiteral("cz.kvizel.Kvizel"));
  kvizel::NactiCeskePreklady(app);
  QApplication::setWindowIcon(kvizel::Ikona(QStringLiteral("logo")));
  const kvizel::TDatovyAdresar data =
      kvizel::DatovyAdresar(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
  if (!data.Chyba.isEmpty()) {
    // The program still runs; what it cannot keep, each save tells in its own message.
    kvizel::TDialogVstupu::Oznam(nullptr, QStringLiteral("Kvizel"),
                                 QString::fromUtf8("Datový adresář %1 nelze připravit.\n%2")
                                     .arg(QDir::toNativeSeparators(data.Adresar), data.Chyba));
  }
  kvizel::TfrmMain okno(data.Adresar);
  okno.show();
  return app.exec();
}
