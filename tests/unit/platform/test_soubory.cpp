/*
 * Tests the file helpers for damaged and temporary files: setting a damaged file aside under a
 * numbered name, removing leftover temporary files of interrupted saves, and deciding whether a
 * path lies inside a directory once links are followed. The fixture gives each test its own
 * temporary directory, with helpers that write and read files by name relative to it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/SpravaSouboru.h"

using namespace kvizel;

namespace {

class Soubory : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Cesta(const QString& jmeno) const { return dir.filePath(jmeno); }
  void Zapis(const QString& jmeno, const QByteArray& obsah) const {
    QFile f(Cesta(jmeno));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  }
  QByteArray Precti(const QString& jmeno) const {
    QFile f(Cesta(jmeno));
    // A missing file reads as "(chybí)" instead of as empty bytes, so an absent file can never
    // equal expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
  }
};

}  // namespace

// A second damaged file used to replace the first one's copy.
TEST_F(Soubory, OdlozeneKopieSeNepresepisujiAZbyvaPetNejnovejsich) {
  // Each name is set aside seven times with new content each round; the returned path must be copy
  // number i, which proves no earlier copy was overwritten.
  for (const QString& jmeno : {QStringLiteral("App.Config"), QStringLiteral("otazky_err.xml")}) {
    SCOPED_TRACE(jmeno.toStdString());
    for (int i = 0; i < 7; ++i) {
      const QByteArray obsah = "poskozeny " + QByteArray::number(i);
      Zapis(jmeno, obsah);
      QString chyba;
      const QString odlozeny = OdlozPoskozenySoubor(Cesta(jmeno), &chyba);
      ASSERT_EQ(odlozeny, CestaOdlozeneho(Cesta(jmeno), i)) << chyba.toStdString();
      // The damaged file is moved, not copied: nothing is left at the original path.
      EXPECT_FALSE(QFile::exists(Cesta(jmeno)));
      EXPECT_EQ(Precti(QFileInfo(odlozeny).fileName()), obsah);
    }
    // After copies 0 to 6 only the five newest, 2 to 6, remain.
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(QFile::exists(CestaOdlozeneho(Cesta(jmeno), i)), i >= 2) << i;
  }
  // Copy 0 appends .poskozeny to the whole name, while a numbered copy of a .xml file puts
  // .poskozeny.N before the extension, as in otazky_err.poskozeny.3.xml.
  EXPECT_EQ(QFileInfo(CestaOdlozeneho(Cesta(QStringLiteral("App.Config")), 0)).fileName(),
            QStringLiteral("App.Config.poskozeny"));
  EXPECT_EQ(QFileInfo(CestaOdlozeneho(Cesta(QStringLiteral("otazky_err.xml")), 3)).fileName(),
            QStringLiteral("otazky_err.poskozeny.3.xml"));
}

TEST_F(Soubory, UklidMazeJenDocasneSouboryPrerusenychUlozeni) {
  struct P {
    QString jmeno;
    bool smazat;
  };
  // Names ending in a dot and six letters are the leftovers here; Ab1dEf (with a digit) and
  // AbCdEfG (seven letters) do not qualify, and Config.AbCdEf and the .poskozeny copies must also
  // stay.
  const std::vector<P> pripady = {
      {QStringLiteral("App.Config.AbCdEf"), true},
      {QStringLiteral("otazky_err.xml.qwErty"), true},
      {QStringLiteral("101.jpg.ZZZZZZ"), true},
      {QStringLiteral("App.Config"), false},
      {QStringLiteral("otazky.xml"), false},
      {QStringLiteral("App.Config.poskozeny"), false},
      {QStringLiteral("otazky_err.poskozeny.1.xml"), false},
      {QStringLiteral("App.Config.Ab1dEf"), false},
      {QStringLiteral("App.Config.AbCdEfG"), false},
      {QStringLiteral("Config.AbCdEf"), false},
  };
  for (const P& p : pripady) Zapis(p.jmeno, "x");
  // A link and a directory that look like temporary files stay.
  ASSERT_TRUE(
      QFile::link(Cesta(QStringLiteral("App.Config")), Cesta(QStringLiteral("a.xml.Odkaz"))));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("b.xml.Adresa")));
  // A matching file in another directory must survive, because only the directories passed in are
  // cleaned.
  QTemporaryDir jiny;
  QFile(jiny.filePath(QStringLiteral("App.Config.AbCdEf"))).open(QIODevice::WriteOnly);

  // Just written: a save in progress, left alone.
  EXPECT_EQ(UklidDocasneSoubory({dir.path()}), 0);
  // A call right after writing removes nothing; a time 61 seconds later makes the three matching
  // files old enough, and the call returns the count it removed.
  const QDateTime pozdeji = QDateTime::currentDateTimeUtc().addSecs(61);
  EXPECT_EQ(UklidDocasneSoubory({dir.path()}, pozdeji), 3);
  for (const P& p : pripady)
    EXPECT_EQ(!QFile::exists(Cesta(p.jmeno)), p.smazat) << p.jmeno.toStdString();
  // Links and directories are kept even when their names match.
  EXPECT_TRUE(QFileInfo(Cesta(QStringLiteral("a.xml.Odkaz"))).isSymLink());
  EXPECT_TRUE(QFileInfo(Cesta(QStringLiteral("b.xml.Adresa"))).isDir());
  EXPECT_TRUE(QFile::exists(jiny.filePath(QStringLiteral("App.Config.AbCdEf"))));
}

TEST_F(Soubory, OdkazyVenNejsouUvnitr) {
  QTemporaryDir venku;
  QFile(venku.filePath(QStringLiteral("cizi.jpg"))).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kt")));
  const QString kt = Cesta(QStringLiteral("kt"));
  Zapis(QStringLiteral("kt/1.jpg"), "x");
  Zapis(QStringLiteral("jinde.jpg"), "x");
  ASSERT_TRUE(QFile::link(kt + QStringLiteral("/1.jpg"), kt + QStringLiteral("/uvnitr.jpg")));
  ASSERT_TRUE(
      QFile::link(venku.filePath(QStringLiteral("cizi.jpg")), kt + QStringLiteral("/ven.jpg")));
  ASSERT_TRUE(QFile::link(Cesta(QStringLiteral("jinde.jpg")), kt + QStringLiteral("/vedle.jpg")));
  ASSERT_TRUE(
      QFile::link(venku.filePath(QStringLiteral("nove.xml")), kt + QStringLiteral("/visi.xml")));
  // The course directory reached through a link of its own still holds its files.
  ASSERT_TRUE(QFile::link(kt, Cesta(QStringLiteral("odkazNaKt"))));
  struct P {
    QString cesta;
    bool uvnitr;
  };
  // A link counts as inside only if its target is inside kt: uvnitr.jpg is, while ven.jpg and
  // vedle.jpg point out and visi.xml dangles outside. A missing file directly in kt is inside, one
  // in a missing subdirectory is not, and a path that leaves kt through .. is not.
  for (const P& p :
       {P{kt + QStringLiteral("/1.jpg"), true}, P{kt + QStringLiteral("/uvnitr.jpg"), true},
        P{kt + QStringLiteral("/neni.xml"), true}, P{kt + QStringLiteral("/ven.jpg"), false},
        P{kt + QStringLiteral("/vedle.jpg"), false}, P{kt + QStringLiteral("/visi.xml"), false},
        P{kt + QStringLiteral("/../jinde.jpg"), false}, P{kt + QStringLiteral("/x/y.jpg"), false},
        P{Cesta(QStringLiteral("odkazNaKt/1.jpg")), true}}) {
    EXPECT_EQ(LeziUvnitr(p.cesta, kt), p.uvnitr) << p.cesta.toStdString();
  }
  // The directory argument may itself be a link, and the file still counts as inside it.
  EXPECT_TRUE(LeziUvnitr(kt + QStringLiteral("/1.jpg"), Cesta(QStringLiteral("odkazNaKt"))));
}
