#include <QApplication>
#include <QDir>

#include "platform/DatovyAdresar.h"
#include "platform/Preklady.h"
#include "printer/SluzbyTisku.h"
#include "printer/uVyhodnoceni.h"

int main(int argc, char* argv[]) {
  QApplication aplikace(argc, argv);
  aplikace.setApplicationName(QStringLiteral("KvizelProtokol"));
  QGuiApplication::setDesktopFileName(QStringLiteral("cz.kvizel.Kvizel"));
  kvizel::NactiCeskePreklady(aplikace);
  kvizel::TTiskarna tiskarna;
  kvizel::TDialogTisku dialog;
  kvizel::TZpravy zpravy;
  // The exchange file lies where the main program keeps its data, found by the same rule.
  kvizel::TfrmTiskProtokolu frmTiskProtokolu(
      kvizel::DatovyAdresar(QDir(QCoreApplication::applicationDirPath()).absolutePath() +
                            QLatin1Char('/'))
          .Adresar,
      tiskarna, dialog, zpravy);
  frmTiskProtokolu.show();
  return aplikace.exec();
}
