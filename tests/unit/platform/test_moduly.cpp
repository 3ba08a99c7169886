#include <gtest/gtest.h>

#include "platform/Moduly.h"

using namespace kvizel;

// A plug-in that is not there, or lacks the function, gives no function and a Czech message:
// the caller goes on without it (the applause stays silent).
TEST(Moduly, ChybejiciModulAFunkce) {
  QString chyba;
  EXPECT_EQ(FunkceModulu(QStringLiteral("kvizel_neexistuje"), "cokoli", &chyba), nullptr);
  EXPECT_TRUE(chyba.startsWith(QString::fromUtf8("Modul kvizel_neexistuje nelze načíst")))
      << chyba.toStdString();
  // A library that is there but has no such function.
  chyba.clear();
  EXPECT_EQ(FunkceModulu(QStringLiteral("libz.so.1"), "kvizel_neexistuje", &chyba), nullptr);
  EXPECT_TRUE(chyba.contains(QStringLiteral("kvizel_neexistuje"))) << chyba.toStdString();
}
