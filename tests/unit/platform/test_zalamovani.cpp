/*
 * Checks that ZalomitelnyText puts a zero-width space (Z) between chunks of long runs of letters,
 * and leaves ordinary words and shorter runs unchanged. The first test compares outputs with an
 * expected table. The second test checks three things: removing the marks gives the input back, no
 * mark follows a high surrogate, and a second pass changes nothing.
 */
#include <gtest/gtest.h>

#include "platform/Zalamovani.h"

namespace kvizel {
namespace {

const QChar Z{0x200B};

TEST(Zalamovani, DlouhyBehDostaneMistaZlomuObycejnaSlovaNe) {
  struct P {
    QString vstup;
    QString cekam;
  };
  const QString a80 = QString(80, QLatin1Char('a'));
  QString a80Zlom;
  // Builds the expected 80-letter run as chunks of DelkaUseku letters, with the last chunk taking
  // whatever remains. Z goes only between chunks, never before the first.
  for (int i = 0; i < 80; i += DelkaUseku) {
    if (i > 0) a80Zlom += Z;
    a80Zlom += QString(std::min(DelkaUseku, 80 - i), QLatin1Char('a'));
  }
  const P tabulka[] = {
      {QString(), QString()},
      {QString::fromUtf8("nejpravděpodobnějšího řešení"),
       QString::fromUtf8("nejpravděpodobnějšího řešení")},
      {QString(30, QLatin1Char('x')), QString(30, QLatin1Char('x'))},
      {a80, a80Zlom},
      {QStringLiteral("Číslo ") + a80 + QStringLiteral(" konec."),
       QStringLiteral("Číslo ") + a80Zlom + QStringLiteral(" konec.")},
      {a80 + QStringLiteral("\n") + a80, a80Zlom + QStringLiteral("\n") + a80Zlom},
  };
  for (const P& p : tabulka) EXPECT_EQ(ZalomitelnyText(p.vstup), p.cekam) << p.vstup.toStdString();
}

TEST(Zalamovani, ViditelnyTextZustane) {
  const QString emoji = QString::fromUtf8("😀");
  QString vstup;
  for (int i = 0; i < 40; ++i) vstup += emoji;  // 80 UTF-16 units, surrogate pairs
  const QString vystup = ZalomitelnyText(vstup);
  QString bezZlomu = vystup;
  bezZlomu.remove(Z);
  EXPECT_EQ(bezZlomu, vstup);
  for (qsizetype i = 0; i < vystup.size(); ++i) {
    if (vystup[i] == Z) {
      // A mark straight after a high surrogate would split the emoji's surrogate pair.
      EXPECT_FALSE(vystup[i - 1].isHighSurrogate()) << i;
    }
  }
  EXPECT_EQ(ZalomitelnyText(vystup), vystup);  // applying it twice changes nothing
}

}  // namespace
}  // namespace kvizel
