#include <QApplication>
#include <QDir>

#include "platform/Preklady.h"
#include "printer/SluzbyTisku.h"
#include "printer/uVyhodnoceni.h"

int main(int argc, char* argv[]) {
  QApplication aplikace(argc, argv);
  aplikace.setApplicationName(QStringLiteral("KvizelProtokol"));
  kvizel::NactiCeskePreklady(aplikace);
  kvizel::TTiskarna tiskarna;
  kvizel::TDialogTisku dialog;
  kvizel::TZpravy zpravy;
  kvizel::TfrmTiskProtokolu frmTiskProtokolu(
      QDir(QCoreApplication::applicationDirPath()).absolutePath() + QLatin1Char('/'), tiskarna,
      dialog, zpravy);
  frmTiskProtokolu.show();
  return aplikace.exec();
}
