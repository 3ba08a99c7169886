#include <QApplication>
#include <QDir>

#include "app/gui/uMain.h"
#include "platform/Preklady.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kvizel"));
  kvizel::NactiCeskePreklady(app);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/ikony/logo.svg")));
  kvizel::TfrmMain okno(QCoreApplication::applicationDirPath() + QLatin1Char('/'));
  okno.show();
  return app.exec();
}
