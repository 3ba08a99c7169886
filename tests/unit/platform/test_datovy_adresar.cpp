#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "platform/DatovyAdresar.h"

using namespace kvizel;

namespace {

// A temporary prefix with an installed program (bin/) and, when asked, its sample content
// (share/kvizel/), plus a home for the per-user directory.
class DatovyAdresarTest : public ::testing::Test {
 protected:
  QTemporaryDir koren;
  QString Program() const { return koren.filePath(QStringLiteral("usr/bin")) + QLatin1Char('/'); }
  QString Obsah() const { return AdresarInstalovanehoObsahu(Program()); }
  QString Uzivatel() const { return koren.filePath(QStringLiteral("home/.local/share/Kvizel/")); }

  static void Zapis(const QString& cesta, const QByteArray& obsah) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta).path()));
    QFile::remove(cesta);  // an installed file is read-only
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  }
  static QByteArray Precti(const QString& cesta) {
    QFile f(cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(chybí)");
  }
  // Every file below `adresar` with its content.
  static std::map<QString, QByteArray> Strom(const QString& adresar) {
    std::map<QString, QByteArray> strom;
    QDirIterator it(adresar, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString cesta = it.next();
      strom[QDir(adresar).relativeFilePath(cesta)] = Precti(cesta);
    }
    return strom;
  }
  void Instaluj() {
    ASSERT_TRUE(QDir().mkpath(Program()));
    Zapis(Obsah() + QStringLiteral("App.Config"), "nastaveni");
    Zapis(Obsah() + QStringLiteral("potlesk.mp3"), "zvuk");
    Zapis(Obsah() + QStringLiteral("kt/otazky.xml"), "otazky kt");
    Zapis(Obsah() + QStringLiteral("kt/101.jpg"), QByteArray(200000, 'j'));
    Zapis(Obsah() + QStringLiteral("navod/navod.xml"), "navod");
    Zapis(Obsah() + QStringLiteral("prilohy/prilohy.xml"), "prilohy");
    Zapis(Obsah() + QStringLiteral("cizi.txt"), "nepatri k obsahu");
    // Installed files are read-only, as a package leaves them.
    QFile::setPermissions(Obsah() + QStringLiteral("kt/otazky.xml"),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  }
};

}  // namespace

TEST_F(DatovyAdresarTest, InstalovanyObsahLeziVeShareVedleBin) {
  EXPECT_EQ(AdresarInstalovanehoObsahu(QStringLiteral("/usr/bin")),
            QStringLiteral("/usr/share/kvizel/"));
  EXPECT_EQ(AdresarInstalovanehoObsahu(QStringLiteral("/opt/x/bin/")),
            QStringLiteral("/opt/x/share/kvizel/"));
}

// Both programs ask with their own application names; the directory must be one.
TEST_F(DatovyAdresarTest, UzivatelskyAdresarPodleXdg) {
  const QByteArray puvodni = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", koren.filePath(QStringLiteral("data")).toUtf8());
  EXPECT_EQ(UzivatelskyDatovyAdresar(), koren.filePath(QStringLiteral("data/Kvizel/")));
  if (puvodni.isEmpty())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", puvodni);
}

TEST_F(DatovyAdresarTest, ZapisovatelnyPrenosnyAdresarJeDatovym) {
  ASSERT_TRUE(QDir().mkpath(Program()));
  Zapis(Program() + QStringLiteral("App.Config"), "prenosne");
  const TDatovyAdresar d = UrciDatovyAdresar(Program(), Obsah(), Uzivatel());
  EXPECT_EQ(d.Adresar, Program());
  EXPECT_TRUE(d.Prenosny);
  EXPECT_TRUE(d.Chyba.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Uzivatel()));
}

// Also when the installed tree is writable (root, or an install into the user's own prefix):
// nothing is ever written into it.
TEST_F(DatovyAdresarTest, InstalovanyProgramPouzijeUzivatelskyAdresarANaplniJej) {
  Instaluj();
  const auto instalace = Strom(koren.filePath(QStringLiteral("usr")));

  const TDatovyAdresar d = UrciDatovyAdresar(Program(), Obsah(), Uzivatel());
  EXPECT_EQ(d.Adresar, Uzivatel());
  EXPECT_FALSE(d.Prenosny);
  EXPECT_TRUE(d.Chyba.isEmpty()) << d.Chyba.toStdString();

  auto ocekavano = instalace;
  std::map<QString, QByteArray> nasazeno;
  for (const auto& [cesta, obsah] : instalace) {
    if (!cesta.startsWith(QStringLiteral("share/kvizel/"))) continue;
    const QString relativne = cesta.mid(QStringLiteral("share/kvizel/").size());
    if (relativne != QStringLiteral("cizi.txt")) nasazeno[relativne] = obsah;
  }
  auto uzivatel = Strom(Uzivatel());
  ASSERT_EQ(uzivatel.erase(ZnackaNasazeni), 1u);
  EXPECT_EQ(uzivatel, nasazeno);
  EXPECT_EQ(Strom(koren.filePath(QStringLiteral("usr"))), instalace);
  EXPECT_TRUE(QFileInfo(Uzivatel() + QStringLiteral("kt/otazky.xml")).isWritable());
}

TEST_F(DatovyAdresarTest, NaplneniNeprepiseSouboryUzivatele) {
  Instaluj();
  Zapis(Uzivatel() + QStringLiteral("App.Config"), "moje nastaveni");
  Zapis(Uzivatel() + QStringLiteral("kt/otazky.xml"), "muj kurz");
  ASSERT_TRUE(
      QFile::link(QStringLiteral("/neexistuje"), Uzivatel() + QStringLiteral("potlesk.mp3")));

  ASSERT_TRUE(UrciDatovyAdresar(Program(), Obsah(), Uzivatel()).Chyba.isEmpty());
  EXPECT_EQ(Precti(Uzivatel() + QStringLiteral("App.Config")), "moje nastaveni");
  EXPECT_EQ(Precti(Uzivatel() + QStringLiteral("kt/otazky.xml")), "muj kurz");
  EXPECT_TRUE(QFileInfo(Uzivatel() + QStringLiteral("potlesk.mp3")).isSymLink());
  EXPECT_EQ(Precti(Uzivatel() + QStringLiteral("navod/navod.xml")), "navod");
}

// What the user deleted (a course removed in the course service) does not come back.
TEST_F(DatovyAdresarTest, NaplniSeJenJednou) {
  Instaluj();
  ASSERT_TRUE(UrciDatovyAdresar(Program(), Obsah(), Uzivatel()).Chyba.isEmpty());
  ASSERT_TRUE(QDir(Uzivatel() + QStringLiteral("kt")).removeRecursively());
  Zapis(Uzivatel() + QStringLiteral("App.Config"), "zmeneno");

  const TDatovyAdresar d = UrciDatovyAdresar(Program(), Obsah(), Uzivatel());
  EXPECT_TRUE(d.Chyba.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Uzivatel() + QStringLiteral("kt")));
  EXPECT_EQ(Precti(Uzivatel() + QStringLiteral("App.Config")), "zmeneno");
}

// A first start cut short leaves no mark; the next one copies the rest.
TEST_F(DatovyAdresarTest, PrerusenePlneniDokonciDalsiStart) {
  Instaluj();
  Zapis(Uzivatel() + QStringLiteral("kt/otazky.xml"), "otazky kt");
  ASSERT_FALSE(QFileInfo::exists(Uzivatel() + ZnackaNasazeni));

  ASSERT_TRUE(UrciDatovyAdresar(Program(), Obsah(), Uzivatel()).Chyba.isEmpty());
  EXPECT_EQ(Precti(Uzivatel() + QStringLiteral("kt/101.jpg")), QByteArray(200000, 'j'));
  EXPECT_TRUE(QFileInfo::exists(Uzivatel() + ZnackaNasazeni));
}

TEST_F(DatovyAdresarTest, NelzeLiUzivatelskyAdresarVytvoritRekneProc) {
  Instaluj();
  Zapis(koren.filePath(QStringLiteral("soubor")), "neni adresar");
  const QString nelze = koren.filePath(QStringLiteral("soubor/Kvizel/"));

  const TDatovyAdresar d = UrciDatovyAdresar(Program(), Obsah(), nelze);
  EXPECT_EQ(d.Adresar, nelze);
  EXPECT_TRUE(d.Chyba.contains(QStringLiteral("nelze vytvořit"))) << d.Chyba.toStdString();
  EXPECT_FALSE(QFileInfo::exists(nelze + ZnackaNasazeni));
}

// A portable copy on a read-only medium: its own content moves to the per-user directory,
// the programs themselves do not.
TEST_F(DatovyAdresarTest, PrenosnyAdresarJenKeCteniSeNaplniZeSebe) {
  ASSERT_TRUE(QDir().mkpath(Program()));
  Zapis(Program() + QStringLiteral("Kvizel"), "program");
  Zapis(Program() + QStringLiteral("App.Config"), "prenosne nastaveni");
  Zapis(Program() + QStringLiteral("ktk/otazky.xml"), "otazky ktk");
  QFile::setPermissions(Program(), QFile::ReadOwner | QFile::ExeOwner);
  const bool zapisovatelny = QFileInfo(Program()).isWritable();
  if (zapisovatelny) {
    QFile::setPermissions(Program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "root writes into a read-only directory";
  }

  const TDatovyAdresar d = UrciDatovyAdresar(Program(), Obsah(), Uzivatel());
  QFile::setPermissions(Program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(d.Adresar, Uzivatel());
  EXPECT_FALSE(d.Prenosny);
  EXPECT_EQ(Precti(Uzivatel() + QStringLiteral("App.Config")), "prenosne nastaveni");
  EXPECT_EQ(Precti(Uzivatel() + QStringLiteral("ktk/otazky.xml")), "otazky ktk");
  EXPECT_FALSE(QFileInfo::exists(Uzivatel() + QStringLiteral("Kvizel")));
}

namespace {

// The installed content of a newer package: every sample file changed, and new ones.
struct TSoubor {
  const char* Cesta;
  QByteArray Obsah;
};

}  // namespace

// A newer package refreshes what the user left as it was copied, adds its new files, and
// leaves alone whatever the user changed, deleted or made, whole directories included.
TEST_F(DatovyAdresarTest, NovejsiBalicekObnoviNedotcenyObsah) {
  Instaluj();
  Zapis(Obsah() + QStringLiteral("navod/1.jpg"), "obrazek navodu");
  ASSERT_TRUE(
      UrciDatovyAdresar(Program(), Obsah(), Uzivatel(), QStringLiteral("1.0")).Chyba.isEmpty());
  // What the user did since.
  Zapis(Uzivatel() + QStringLiteral("App.Config"), "moje nastaveni");
  Zapis(Uzivatel() + QStringLiteral("kt/otazky_err.xml"), "moje chyby");
  Zapis(Uzivatel() + QStringLiteral("navod/navod.xml"), "muj navod");
  ASSERT_TRUE(QFile::remove(Uzivatel() + QStringLiteral("prilohy/prilohy.xml")));
  Zapis(Uzivatel() + QStringLiteral("ktadr/otazky.xml"), "stazeny kurz");

  const std::vector<TSoubor> novy = {
      {"App.Config", "nova nastaveni"},  {"potlesk.mp3", "novy zvuk"},
      {"kt/otazky.xml", "otazky kt 2"},  {"kt/101.jpg", "obrazek 2"},
      {"kt/102.jpg", "novy obrazek"},    {"kt/otazky_err.xml", "chyby z balicku"},
      {"navod/navod.xml", "navod 2"},    {"navod/1.jpg", "obrazek navodu 2"},
      {"navod/2.jpg", "dalsi obrazek"},  {"prilohy/prilohy.xml", "prilohy 2"},
      {"prilohy/a.xml", "nova priloha"}, {"ktadr/otazky.xml", "otazky adr"},
      {"ktadr/5.jpg", "obrazek adr"},    {"kte/otazky.xml", "otazky kte"},
  };
  for (const TSoubor& f : novy) Zapis(Obsah() + QString::fromUtf8(f.Cesta), f.Obsah);
  const auto instalace = Strom(koren.filePath(QStringLiteral("usr")));

  // The same or an older program changes nothing.
  const auto pred = Strom(Uzivatel());
  for (const char* verze : {"1.0", "0.9"}) {
    ASSERT_TRUE(UrciDatovyAdresar(Program(), Obsah(), Uzivatel(), QString::fromLatin1(verze))
                    .Chyba.isEmpty());
    EXPECT_EQ(Strom(Uzivatel()), pred) << verze;
  }

  const TDatovyAdresar d = UrciDatovyAdresar(Program(), Obsah(), Uzivatel(), QStringLiteral("1.1"));
  EXPECT_TRUE(d.Chyba.isEmpty()) << d.Chyba.toStdString();
  const std::vector<TSoubor> ocekavano = {
      {"App.Config", "moje nastaveni"},      // the settings: copied once only
      {"potlesk.mp3", "novy zvuk"},          // untouched file: refreshed
      {"kt/otazky.xml", "otazky kt 2"},      // untouched directory: refreshed,
      {"kt/101.jpg", "obrazek 2"},           //
      {"kt/102.jpg", "novy obrazek"},        // new files added,
      {"kt/otazky_err.xml", "moje chyby"},   // the user's own file kept
      {"navod/navod.xml", "muj navod"},      // changed by the user: the whole directory
      {"navod/1.jpg", "obrazek navodu"},     // stays as it is
      {"navod/2.jpg", "(chybí)"},            //
      {"prilohy/prilohy.xml", "(chybí)"},    // deleted by the user: stays deleted,
      {"prilohy/a.xml", "(chybí)"},          // nothing added beside it
      {"ktadr/otazky.xml", "stazeny kurz"},  // new in the package, but the user's own
      {"ktadr/5.jpg", "(chybí)"},            //
      {"kte/otazky.xml", "otazky kte"},      // new in the package: added
  };
  for (const TSoubor& f : ocekavano)
    EXPECT_EQ(Precti(Uzivatel() + QString::fromUtf8(f.Cesta)).toStdString(), f.Obsah.toStdString())
        << f.Cesta;
  EXPECT_TRUE(QFileInfo(Uzivatel() + QStringLiteral("kt/102.jpg")).isWritable());
  EXPECT_EQ(Strom(koren.filePath(QStringLiteral("usr"))), instalace);
  EXPECT_TRUE(Precti(Uzivatel() + ZnackaNasazeni).startsWith("1.1\n"));

  // Refreshed files count as copied again: a later package refreshes them once more, and
  // the user's deletion of a refreshed one is remembered.
  ASSERT_TRUE(QFile::remove(Uzivatel() + QStringLiteral("potlesk.mp3")));
  Zapis(Obsah() + QStringLiteral("potlesk.mp3"), "treti zvuk");
  Zapis(Obsah() + QStringLiteral("kt/101.jpg"), "obrazek 3");
  ASSERT_TRUE(
      UrciDatovyAdresar(Program(), Obsah(), Uzivatel(), QStringLiteral("1.2")).Chyba.isEmpty());
  EXPECT_EQ(Precti(Uzivatel() + QStringLiteral("kt/101.jpg")), "obrazek 3");
  EXPECT_FALSE(QFileInfo::exists(Uzivatel() + QStringLiteral("potlesk.mp3")));
}

// A record without its list of files (from an older program) or with lines that are not
// ours: nothing the user may have deleted returns, no line leads outside the directory.
TEST_F(DatovyAdresarTest, ZaznamBezSeznamuNicNevrati) {
  Instaluj();
  ASSERT_TRUE(QDir().mkpath(Uzivatel()));
  Zapis(Uzivatel() + ZnackaNasazeni,
        "1.0\n"
        "0000000000000000000000000000000000000000000000000000000000000000  ../../venku\n"
        "nesmysl\n");
  Zapis(Uzivatel() + QStringLiteral("kt/otazky.xml"), "otazky kt");

  ASSERT_TRUE(
      UrciDatovyAdresar(Program(), Obsah(), Uzivatel(), QStringLiteral("2.0")).Chyba.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Uzivatel() + QStringLiteral("navod")));
  EXPECT_FALSE(QFileInfo::exists(Uzivatel() + QStringLiteral("kt/101.jpg")));
  const QByteArray znacka = Precti(Uzivatel() + ZnackaNasazeni);
  EXPECT_TRUE(znacka.startsWith("2.0\n")) << znacka.toStdString();
  EXPECT_TRUE(znacka.contains("  kt/otazky.xml\n")) << znacka.toStdString();
  EXPECT_FALSE(znacka.contains("venku")) << znacka.toStdString();
}
