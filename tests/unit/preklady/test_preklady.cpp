// Czech whatever the system's language: numbers and Qt's own printer dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <map>

#include "platform/Preklady.h"

namespace kvizel::test {
namespace {

// Every text of the dialog as the program builds it, by the element's path of names.
std::map<QString, QString> TextyDialogu() {
  QPrinter tiskarna;
  QPrintDialog dialog(&tiskarna);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCollateCopies |
                    QAbstractPrintDialog::PrintShowPageSize);
  dialog.setMinMax(1, 9999);
  std::map<QString, QString> texty;
  int poradi = 0;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    QStringList t;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) t << b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) t << l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) t << g->title();
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) t << c->itemText(i);
    if (auto* k = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < k->count(); ++i) t << k->tabText(i);
    for (int i = 0; i < t.size(); ++i)
      texty[QStringLiteral("%1#%2/%3").arg(w->objectName()).arg(poradi).arg(i)] = t[i];
    ++poradi;
  }
  return texty;
}

// Before the translations: the system's language is English. After: numbers and every text of
// the printer dialog that has words are Czech. Runs once, as the program starts once.
TEST(Preklady, CeskaCislaATiskovyDialog) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const std::map<QString, QString> anglicky = TextyDialogu();
  ASSERT_FALSE(anglicky.empty());

  NactiCeskePreklady(*QCoreApplication::instance());
  EXPECT_EQ(QLocale().toString(33.33, 'f', 2), QStringLiteral("33,33"));
  EXPECT_EQ(QLocale().toString(1234), QString::fromUtf8("1\u00a0234"));

  const std::map<QString, QString> cesky = TextyDialogu();
  ASSERT_EQ(cesky.size(), anglicky.size());
  int prelozeno = 0;
  for (const auto& [kde, text] : anglicky) {
    const QString& preklad = cesky.at(kde);
    // Names of printers and files, "...", "do" and the like are the same in both.
    const bool maSlova = text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")));
    if (!maSlova || text == QStringLiteral("PDF")) continue;
    EXPECT_NE(preklad, text) << kde.toStdString() << ": " << text.toStdString();
    prelozeno += preklad != text;
  }
  EXPECT_GT(prelozeno, 20);
}

}  // namespace
}  // namespace kvizel::test

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
