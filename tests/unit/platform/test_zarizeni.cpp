/*
 * Tests how the device is identified. SestavIdZarizeni picks the board serial, then the BIOS
 * serial, then an ID built from a time, then a fixed text. NactiZdrojeZarizeni reads DMI files and
 * os-release under a given root directory. VerzeSouboru cuts a dotted version to a given count of
 * parts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Zarizeni.h"

using namespace kvizel;

TEST(Zarizeni, IdentifikatorPodlePoradiZdroju) {
  const QDateTime vznik(QDate(2015, 3, 3), QTime(7, 5, 9));
  struct P {
    const char* deska;
    const char* bios;
    std::optional<QDateTime> cas;
    const char* id;
  };
  for (const P& p : {
           // The board serial wins when it is usable. A placeholder text, blanks or a short value
           // falls through to the BIOS serial. When both serials fail, the ID comes from the given
           // time. With no time at all, the result is "Unknown ID".
           P{"ABCDEFGH12", "BIOS12345", vznik, "ABCDEFGH12"},
           P{"Base Board Serial Number", "BIOS12345", vznik, "BIOS12345"},
           P{"   ", "BIOS12345", vznik, "BIOS12345"},
           P{"", "", vznik, "WN150903UI050705"},
           P{"short", "tiny", vznik, "WN150903UI050705"},
           P{"", "", std::nullopt, "Unknown ID"},
       }) {
    EXPECT_EQ(SestavIdZarizeni(QString::fromUtf8(p.deska), QString::fromUtf8(p.bios), p.cas),
              QString::fromUtf8(p.id));
  }
}

TEST(Zarizeni, CteDmiAOsRelease) {
  QTemporaryDir koren;
  QDir(koren.path()).mkpath(QStringLiteral("sys/class/dmi/id"));
  QDir(koren.path()).mkpath(QStringLiteral("etc"));
  auto zapis = [&](const char* cesta, const char* obsah) {
    QFile f(koren.filePath(QString::fromUtf8(cesta)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  };
  zapis("sys/class/dmi/id/sys_vendor", "Acme s.r.o.\n");
  zapis("sys/class/dmi/id/product_name", "Stroj 9\n");
  zapis("sys/class/dmi/id/board_serial", "Base Board Serial Number\n");
  zapis("etc/os-release",
        "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
  // The root is a prefix with a trailing slash, so the temporary directory stands in for "/".
  // Files that are not written, such as the BIOS serial, read as empty.
  const TZdrojeZarizeni z = NactiZdrojeZarizeni(koren.path() + QLatin1Char('/'));
  EXPECT_EQ(z.Vyrobce, QStringLiteral("Acme s.r.o."));
  EXPECT_EQ(z.Model, QStringLiteral("Stroj 9"));
  // The reader returns the placeholder serial as it stands; only SestavIdZarizeni rejects it.
  EXPECT_EQ(z.SerioveDesky, QStringLiteral("Base Board Serial Number"));
  EXPECT_TRUE(z.SerioveBios.isEmpty());
  // The Os value comes from PRETTY_NAME, not NAME.
  EXPECT_EQ(z.Os, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
}

TEST(Verze, CislaZeVerzeSouboru) {
  const QString v = QStringLiteral("2.24.0.55");
  EXPECT_EQ(VerzeSouboru(2, v), QStringLiteral("2.24"));
  EXPECT_EQ(VerzeSouboru(4, v), QStringLiteral("2.24.0.55"));
  // A count of 0 or 1 both give the first part. A count above the number of parts gives the whole
  // string, and text without numbers gives "0.0".
  EXPECT_EQ(VerzeSouboru(0, v), QStringLiteral("2"));
  EXPECT_EQ(VerzeSouboru(1, v), QStringLiteral("2"));
  EXPECT_EQ(VerzeSouboru(9, v), QStringLiteral("2.24.0.55"));
  EXPECT_EQ(VerzeSouboru(2, QStringLiteral("bez verze")), QStringLiteral("0.0"));
  EXPECT_EQ(VerzeSouboru(2), QStringLiteral("2.24"));  // the version compiled in
}
