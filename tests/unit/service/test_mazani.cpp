/*
 * Tests removing course data. SmazSoubory deletes the files under a directory tree, keeps its
 * directories and returns the count. VymazKurzy removes course directories and course ini files
 * from the data directory but leaves prilohy and navod. Neither follows symbolic links. VymazKurzy
 * stops at the first course it cannot remove and reports which one.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "service/Stahovani.h"

using namespace kvizel;

namespace {

class Mazani : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString cesta(const QString& c) const { return dir.filePath(c); }
  // Creates the parent directories first, then a one-byte file; a failed open ends only this
  // helper.
  void soubor(const QString& c) {
    QDir().mkpath(QFileInfo(cesta(c)).absolutePath());
    QFile f(cesta(c));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
};

TEST_F(Mazani, SmazSouboryNechaAdresare) {
  soubor(QStringLiteral("kt/otazky.xml"));
  soubor(QStringLiteral("kt/.skryty"));
  soubor(QStringLiteral("kt/obr/1.jpg"));
  // The hidden file and the one in the subdirectory count too: 3 files.
  EXPECT_EQ(SmazSoubory(cesta(QStringLiteral("kt"))), 3);
  EXPECT_TRUE(QDir(cesta(QStringLiteral("kt/obr"))).exists());
  EXPECT_TRUE(QDir(cesta(QStringLiteral("kt/obr"))).isEmpty());
  // A directory that does not exist gives 0, not an error.
  EXPECT_EQ(SmazSoubory(cesta(QStringLiteral("nic"))), 0);
}

TEST_F(Mazani, OdkazSeNesleduje) {
  QTemporaryDir venku;
  QFile f(venku.filePath(QStringLiteral("cizi.txt")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  soubor(QStringLiteral("kt/a.jpg"));
  // A link inside a course that points outside the data directory.
  ASSERT_TRUE(QFile::link(venku.path(), cesta(QStringLiteral("kt/odkaz"))));
  // The trailing slash on the data path is accepted here.
  const TVysledekMazani v = VymazKurzy(dir.path() + QLatin1Char('/'));
  EXPECT_TRUE(v.Uspech) << v.Chyba.toStdString();
  EXPECT_TRUE(QFile::exists(venku.filePath(QStringLiteral("cizi.txt"))));
  EXPECT_FALSE(QDir(cesta(QStringLiteral("kt"))).exists());

  // A course directory that is itself a link: the link goes, its target stays.
  ASSERT_TRUE(QFile::link(venku.path(), cesta(QStringLiteral("kte"))));
  // Deleting through a linked course directory removes nothing from its target.
  EXPECT_EQ(SmazSoubory(cesta(QStringLiteral("kte/"))), 0);
  EXPECT_TRUE(VymazKurzy(dir.path()).Uspech);
  EXPECT_FALSE(QFileInfo(cesta(QStringLiteral("kte"))).isSymLink());
  EXPECT_TRUE(QFile::exists(venku.filePath(QStringLiteral("cizi.txt"))));
}

TEST_F(Mazani, VymazKurzy) {
  soubor(QStringLiteral("kt/otazky.xml"));
  soubor(QStringLiteral("kt/otazky_err.xml"));
  soubor(QStringLiteral("kt.ini"));
  soubor(QStringLiteral("ktadr/obr/1.jpg"));
  soubor(QStringLiteral("ktk.novy/x.jpg"));
  soubor(QStringLiteral("prilohy/prilohy.xml"));
  soubor(QStringLiteral("navod/navod.xml"));
  const TVysledekMazani v = VymazKurzy(dir.path());
  EXPECT_TRUE(v.Uspech) << v.Chyba.toStdString();
  // The count is of removed top-level entries, namely the three course items and the ktk.novy
  // directory, not of files.
  EXPECT_EQ(v.Smazano, 4);
  for (const char* pryc : {"kt", "kt.ini", "ktadr", "ktk.novy"}) {
    EXPECT_FALSE(QFileInfo::exists(cesta(QString::fromUtf8(pryc)))) << pryc;
  }
  EXPECT_TRUE(QFile::exists(cesta(QStringLiteral("prilohy/prilohy.xml"))));
  EXPECT_TRUE(QFile::exists(cesta(QStringLiteral("navod/navod.xml"))));
  EXPECT_TRUE(VymazKurzy(dir.path()).Uspech) << "nothing on disk is no failure";
}

TEST_F(Mazani, ZastaviSeUAdresareKteryNejdeOdstranit) {
  // Permission bits do not stop root, so the locked directory would be removed anyway.
  if (geteuid() == 0) GTEST_SKIP() << "root removes anything";
  soubor(QStringLiteral("kt/a.jpg"));
  soubor(QStringLiteral("kte/zamceno/b.jpg"));
  soubor(QStringLiteral("ktk/c.jpg"));
  // Mode 0500 takes away write permission, so b.jpg cannot be removed from kte/zamceno.
  ASSERT_EQ(chmod(QFile::encodeName(cesta(QStringLiteral("kte/zamceno"))).constData(), 0500), 0);
  const TVysledekMazani v = VymazKurzy(dir.path());
  // Write permission is restored so QTemporaryDir can clean up.
  chmod(QFile::encodeName(cesta(QStringLiteral("kte/zamceno"))).constData(), 0700);
  EXPECT_FALSE(v.Uspech);
  // The failing course is kte, index 1, and the message names it in upper case.
  EXPECT_EQ(v.ChybnyKurz, 1);
  EXPECT_TRUE(v.Chyba.contains(QStringLiteral("KTE")));
  // kt comes before kte and is already gone.
  EXPECT_FALSE(QDir(cesta(QStringLiteral("kt"))).exists());
  EXPECT_TRUE(QFile::exists(cesta(QStringLiteral("ktk/c.jpg")))) << "stops at that course";
}

}  // namespace
