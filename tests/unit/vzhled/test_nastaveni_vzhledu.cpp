#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/Nastaveni.h"

namespace kvizel {

// The dark look's choice in App.Config: kept when made, none when absent or unreadable, and a
// file of an older program without it keeps working.
TEST(NastaveniVzhledu, VolbaZeSouboruAZpet) {
  struct {
    const char* Prvek;
    std::optional<bool> Ocekavano;
  } const pripady[] = {
      {"", std::nullopt},
      {"<vzhled><tmavy>1</tmavy></vzhled>", true},
      {"<vzhled><tmavy>0</tmavy></vzhled>", false},
      {"<vzhled><tmavy>ano</tmavy></vzhled>", std::nullopt},
      {"<vzhled><tmavy>2</tmavy></vzhled>", std::nullopt},
      {"<vzhled/>", std::nullopt},
  };
  QTemporaryDir adresar;
  ASSERT_TRUE(adresar.isValid());
  const QString cesta = adresar.filePath(QStringLiteral("App.Config"));
  for (const auto& p : pripady) {
    SCOPED_TRACE(p.Prvek);
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("<Kvizel><ostatni><potlesk>0</potlesk></ostatni>") + p.Prvek + "</Kvizel>");
    f.close();
    TNastaveni n;
    TRozmeryOkna okno;
    ASSERT_EQ(NactiNastaveniZeSouboru(cesta, n, okno), TStavNacteni::Nacteno);
    EXPECT_EQ(n.TmavyRezim, p.Ocekavano);
    EXPECT_FALSE(n.Potlesk);  // the rest of the file is read all the same

    // Written back and read again: the same choice, and no element while none is made.
    ASSERT_TRUE(UlozNastaveniDoSouboru(cesta, n, okno));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray obsah = f.readAll();
    f.close();
    EXPECT_EQ(obsah.count("<vzhled"), p.Ocekavano ? 1 : 0);
    TNastaveni znovu;
    ASSERT_EQ(NactiNastaveniZeSouboru(cesta, znovu, okno), TStavNacteni::Nacteno);
    EXPECT_EQ(znovu.TmavyRezim, p.Ocekavano);
  }
}

}  // namespace kvizel
