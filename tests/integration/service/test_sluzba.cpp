/*
 * Starts KvizelSluzba over a temporary packages directory and exercises it through the client
 * connection code. The tests cover the catalog and unknown commands, the new version check and
 * package downloads. They also cover failures injected with --selhani, two downloads at once,
 * certificate checks, a refused connection and a read timeout. The Sluzba fixture writes
 * sluzba.conf and the package files in SetUp. Each test calls Spust, which starts the service with
 * its options and copies its CA file into the program directory before any TSpojeni is made.
 * Downloads are judged by the files they leave behind, compared with Data and listed with Obsah.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <thread>

#include "SpustenaSluzba.h"
#include "service/Odpovedi.h"
#include "service/Pozadavky.h"
#include "service/Stahovani.h"

using namespace kvizel;
using namespace kvizel::zkouska;

namespace {

// Distinct content, large enough that half a body is more than one TLS record.
QByteArray Data(char znak, int velikost = 64 * 1024) {
  // Every 97th byte is set to its index modulo 251, so bytes vary by position: index 97 holds 97,
  // index 291 holds 40. A body cut short or shifted no longer compares equal.
  QByteArray b(velikost, znak);
  for (int i = 0; i < velikost; i += 97) b[i] = char(i % 251);
  return b;
}

class Sluzba : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(koren.isValid());
    balicky = koren.filePath(QStringLiteral("balicky"));
    aplikace = koren.filePath(QStringLiteral("app")) + QLatin1Char('/');
    QDir().mkpath(aplikace);
    // kt, kte and prilohy are offered with their versions, and ktk is listed with dostupny = 0.
    // novaVerze carries version 2.30 with kod = 60. The \\n in the source becomes a literal
    // backslash and n inside coNoveho in the file.
    ZapisSoubor(balicky + QStringLiteral("/sluzba.conf"),
                "[kt]\nverze = 2612011200\n[kte]\nverze = 2612021200\n"
                "[ktk]\ndostupny = 0\nverze = 2612011200\n"
                "[prilohy]\nverze = 2612031200\n[informace]\nverze = 2601010000\n"
                "[novaVerze]\nverze = 2.30\nurl = https://www.kvizel.cz\n"
                "coNoveho = Nové kurzy.\\nOpravy.\ndostupna = auto\nkod = 60\n");
    // kt's list: a.jpg, b.jpg, c.xml — the second line is b.jpg.
    ZapisSoubor(balicky + QStringLiteral("/kt/a.jpg"), Data('a'));
    ZapisSoubor(balicky + QStringLiteral("/kt/b.jpg"), Data('b'));
    ZapisSoubor(balicky + QStringLiteral("/kt/c.xml"), Data('c', 1000));
    ZapisSoubor(balicky + QStringLiteral("/kte/obr/x.jpg"), Data('x'));
    // kte holds one file in a subdirectory and one at top level, the case StazeniKurzu checks.
    ZapisSoubor(balicky + QStringLiteral("/kte/otazky.xml"), Data('o', 2000));
  }

  // Starts the service and puts its authority into the program directory.
  void Spust(QStringList volby = {}) {
    // A new TSpustenaSluzba replaces any earlier one, whose destructor stops its process through
    // Zastav.
    sluzba = std::make_unique<TSpustenaSluzba>(balicky, volby);
    ASSERT_TRUE(sluzba->Spust()) << "KvizelSluzba did not start";
    // QFile::copy does not overwrite an existing file, so the earlier copy is removed to make the
    // program directory hold the running service's CA file.
    QFile::remove(aplikace + QStringLiteral("sluzba-ca.pem"));
    ASSERT_TRUE(QFile::copy(sluzba->SouborCA(), aplikace + QStringLiteral("sluzba-ca.pem")));
  }

  TParametrySpojeni Parametry(int readMs = 15000) const {
    TParametrySpojeni p = ParametryStahovani(sluzba->Adresa(), aplikace);
    // Tests that provoke a stall pass 1000 ms so the read timeout ends them quickly instead of
    // after 15 s.
    p.ReadMs = readMs;
    return p;
  }

  // Every entry below the directory, relative; shows leftovers such as temporary files.
  QStringList Obsah(const QString& adresar) const {
    QStringList vse;
    QDir d(adresar);
    // Hidden entries are included and names sorted, so a dot-prefixed temporary file left by a
    // download shows up at a stable place. Subdirectory entries follow their directory, prefixed
    // with its name, as in obr then obr/x.jpg.
    for (const QFileInfo& i :
         d.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
      vse << i.fileName();
      if (i.isDir()) {
        for (const QString& pod : Obsah(i.filePath())) vse << i.fileName() + QLatin1Char('/') + pod;
      }
    }
    return vse;
  }

  QTemporaryDir koren;
  QString balicky;
  QString aplikace;
  std::unique_ptr<TSpustenaSluzba> sluzba;
};

TEST_F(Sluzba, KatalogANeznamyPrikaz) {
  Spust();
  TSpojeni spojeni(Parametry());
  const TOdpovedSluzby odpoved = spojeni.Prikaz(PrikazKatalogu, HlavickyKatalogu(55));
  ASSERT_TRUE(odpoved.Uspech) << odpoved.Chyba.toStdString();
  TNastaveni n;
  VychoziNastaveni(n);
  ASSERT_TRUE(NactiKatalog(odpoved.Text, n));
  EXPECT_TRUE(n.Kurz[0].Dostupny);
  EXPECT_EQ(n.Kurz[0].WebVerze, QStringLiteral("2612011200"));
  EXPECT_EQ(n.Kurz[1].WebVerze, QStringLiteral("2612021200"));
  // Only the first two courses in the catalog are reported available here.
  EXPECT_FALSE(n.Kurz[2].Dostupny);
  EXPECT_FALSE(n.Kurz[3].Dostupny);
  EXPECT_EQ(n.Prilohy.WebVerze, QStringLiteral("2612031200"));
  EXPECT_EQ(n.Informace.WebVerze, QStringLiteral("2601010000"));

  const TOdpovedSluzby neznamy = spojeni.Prikaz("Nic", {});
  EXPECT_FALSE(neznamy.Uspech);
  // An unknown command is answered with HTTP 400, while the log shows the catalog request as a
  // POST to /index.php with status 200.
  EXPECT_EQ(neznamy.Kod, 400);
  EXPECT_TRUE(sluzba->Log().contains("POST /index.php 200"));
}

TEST_F(Sluzba, KontrolaNoveVerze) {
  Spust();
  TSpojeni spojeni(ParametryKontrolyVerze(sluzba->Adresa(), aplikace, 10));
  // A program with code 55, below kod = 60, is offered version 2.30.
  const TOdpovedSluzby stara = spojeni.Prikaz(
      PrikazKontrolyVerze, HlavickyKontrolyVerze({55, {}, QStringLiteral("L")}, {}), true);
  ASSERT_TRUE(stara.Uspech) << stara.Chyba.toStdString();
  TNovaVerze v;
  NactiNovouVerzi(stara.Text, v);
  EXPECT_TRUE(v.Dostupna);
  EXPECT_EQ(v.Verze, QStringLiteral("2.30"));
  // The literal backslash-n in coNoveho arrives as a carriage return in CoNoveho.
  EXPECT_EQ(v.CoNoveho, QString::fromUtf8("Nové kurzy.\rOpravy."));

  const TOdpovedSluzby nova = spojeni.Prikaz(
      PrikazKontrolyVerze, HlavickyKontrolyVerze({60, {}, QStringLiteral("L")}, {}), true);
  ASSERT_TRUE(nova.Uspech);
  NactiNovouVerzi(nova.Text, v);
  // At code 60 the same version is no longer offered.
  EXPECT_FALSE(v.Dostupna);
}

TEST_F(Sluzba, StazeniKurzu) {
  Spust();
  TSpojeni spojeni(Parametry());
  std::vector<std::pair<int, int>> prubeh;
  int celkem = -1;
  // The first callback receives the file count, the second (done, total) as files complete, giving
  // (1, 2) then (2, 2) for kte's two files.
  const TVysledekStazeni v =
      StahniBalicek(spojeni, aplikace, QStringLiteral("kte"), TZpusobStazeni::Primo,
                    {[&](int c) { celkem = c; }, [&](int h, int c) { prubeh.emplace_back(h, c); }});
  ASSERT_TRUE(v.Uspech) << v.Chyba.toStdString();
  EXPECT_EQ(celkem, 2);
  EXPECT_EQ(prubeh, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kte/obr/x.jpg")), Data('x'));
  EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kte/otazky.xml")), Data('o', 2000));
  EXPECT_EQ(Obsah(aplikace + QStringLiteral("kte")),
            (QStringList{QStringLiteral("obr"), QStringLiteral("obr/x.jpg"),
                         QStringLiteral("otazky.xml")}));
  // The file list is kept beside the course directory as kte.ini.
  EXPECT_TRUE(QFile::exists(aplikace + QStringLiteral("kte.ini")));
  EXPECT_EQ(spojeni.PocetSpojeni(), 1) << "one connection for the list and every file";
}

TEST_F(Sluzba, DruhySouborChybi) {
  // The service answers 404 at the second file, b.jpg.
  Spust({QStringLiteral("--selhani"), QStringLiteral("404:2")});
  // An older b.jpg already present must survive the failed download untouched.
  ZapisSoubor(aplikace + QStringLiteral("kt/b.jpg"), "stary");
  TSpojeni spojeni(Parametry());
  std::pair<int, int> posledni;
  const TVysledekStazeni v = StahniBalicek(spojeni, aplikace, QStringLiteral("kt"),
                                           TZpusobStazeni::Primo, {nullptr, [&](int h, int c) {
                                                                     posledni = {h, c};
                                                                   }});
  EXPECT_FALSE(v.Uspech);
  EXPECT_TRUE(v.SeznamStazen);
  EXPECT_EQ(v.ChybnySoubor, QStringLiteral("b.jpg"));
  EXPECT_EQ(v.Zpracovano, 2);
  // Progress stops at two of three handled: a.jpg and the failed b.jpg.
  EXPECT_EQ(posledni, std::make_pair(2, 3));
  EXPECT_TRUE(v.Chyba.contains(QStringLiteral("404"))) << v.Chyba.toStdString();
  EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kt/a.jpg")), Data('a'));
  EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kt/b.jpg")), QByteArray("stary"));
  // Neither c.xml nor any temporary file is left, only the fresh a.jpg and the old b.jpg.
  EXPECT_EQ(Obsah(aplikace + QStringLiteral("kt")),
            (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
  EXPECT_FALSE(sluzba->Log().contains("/kt/c.xml")) << "the third file is not requested";
}

TEST_F(Sluzba, SelhaniSiteNenechaCastecnySoubor) {
  // Each failure mode with the text its error must contain. The zastaveni case is expected to time
  // out, which the 1000 ms read limit below keeps short.
  const struct {
    const char* volba;
    const char* chyba;
  } pripady[] = {
      {"zkraceni:1", "přerušeno"},
      {"preruseni:1", "přerušeno"},
      {"zastaveni:1", "Vypršel"},
      {"404:1", "404"},
  };
  for (const auto& p : pripady) {
    for (const TZpusobStazeni zpusob : {TZpusobStazeni::Primo, TZpusobStazeni::Postupne}) {
      SCOPED_TRACE(std::string(p.volba) +
                   (zpusob == TZpusobStazeni::Primo ? " přímo" : " postupně"));
      // Each case starts from the same kt directory: an old a.jpg and the wrong answers file,
      // which is not in the package list.
      QDir(aplikace + QStringLiteral("kt")).removeRecursively();
      ZapisSoubor(aplikace + QStringLiteral("kt/a.jpg"), "stary");
      ZapisSoubor(aplikace + QStringLiteral("kt/otazky_err.xml"), "chyby");
      Spust({QStringLiteral("--selhani"), QString::fromUtf8(p.volba)});
      TSpojeni spojeni(Parametry(1000));
      const TVysledekStazeni v = StahniBalicek(spojeni, aplikace, QStringLiteral("kt"), zpusob);
      EXPECT_FALSE(v.Uspech);
      EXPECT_EQ(v.ChybnySoubor, QStringLiteral("a.jpg"));
      EXPECT_TRUE(v.Chyba.contains(QString::fromUtf8(p.chyba))) << v.Chyba.toStdString();
      // Whatever the failure and mode, the old a.jpg stays, no partial or temporary file is added,
      // and the preparation directory from AdresarPripravy is gone.
      EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kt/a.jpg")), QByteArray("stary"));
      EXPECT_EQ(Obsah(aplikace + QStringLiteral("kt")),
                (QStringList{QStringLiteral("a.jpg"), QStringLiteral("otazky_err.xml")}));
      EXPECT_FALSE(QFileInfo::exists(AdresarPripravy(aplikace, QStringLiteral("kt"))));
      // The service is stopped so the next case starts it with its own failure option.
      sluzba->Zastav();
    }
  }
}

TEST_F(Sluzba, PostupnaAktualizaceDvouKurzu) {
  // Both courses start with an old a.jpg, the wrong answers file and a file outside the package.
  for (const char* kurz : {"kt", "kte"}) {
    const QString k = aplikace + QString::fromUtf8(kurz);
    ZapisSoubor(k + QStringLiteral("/a.jpg"), "stary");
    ZapisSoubor(k + QStringLiteral("/otazky_err.xml"), "chyby");
    ZapisSoubor(k + QStringLiteral("/zbytek.jpg"), "zbytek");
  }
  Spust();
  // Two jobs at once, each with its own connection, as two automatic updates run.
  TVysledekStazeni vysledky[2];
  std::thread ulohy[2];
  const QString kurzy[2] = {QStringLiteral("kt"), QStringLiteral("kte")};
  for (int i = 0; i < 2; ++i) {
    // i is captured by value so each thread writes only its own slot of vysledky; both arrays
    // outlive the threads because of the joins below.
    ulohy[i] = std::thread([&, i] {
      TSpojeni spojeni(Parametry());
      vysledky[i] = StahniBalicek(spojeni, aplikace, kurzy[i], TZpusobStazeni::Postupne);
    });
  }
  for (auto& u : ulohy) u.join();
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(vysledky[i].Uspech) << vysledky[i].Chyba.toStdString();
    const QString k = aplikace + kurzy[i] + QLatin1Char('/');
    // Files outside the package survive the update, and neither the preparation directory nor a
    // path with the .stary suffix is left.
    EXPECT_EQ(PrectiSoubor(k + QStringLiteral("otazky_err.xml")), QByteArray("chyby"));
    EXPECT_EQ(PrectiSoubor(k + QStringLiteral("zbytek.jpg")), QByteArray("zbytek"));
    EXPECT_FALSE(QFileInfo::exists(AdresarPripravy(aplikace, kurzy[i])));
    EXPECT_FALSE(QFileInfo::exists(aplikace + kurzy[i] + QStringLiteral(".stary")));
  }
  EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kt/a.jpg")), Data('a'));
  EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kte/obr/x.jpg")), Data('x'));

  // A later update that fails on its last file leaves the course whole as it was.
  sluzba->Zastav();
  // The service now has a newer a.jpg, but the update fails at its third file, c.xml.
  ZapisSoubor(balicky + QStringLiteral("/kt/a.jpg"), "novejsi");
  Spust({QStringLiteral("--selhani"), QStringLiteral("404:3")});
  TSpojeni spojeni(Parametry());
  const QStringList pred = Obsah(aplikace + QStringLiteral("kt"));
  const TVysledekStazeni v =
      StahniBalicek(spojeni, aplikace, QStringLiteral("kt"), TZpusobStazeni::Postupne);
  EXPECT_FALSE(v.Uspech);
  EXPECT_EQ(v.ChybnySoubor, QStringLiteral("c.xml"));
  // a.jpg still holds the content from the first update, not novejsi, and the directory listing is
  // unchanged.
  EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kt/a.jpg")), Data('a'));
  EXPECT_EQ(Obsah(aplikace + QStringLiteral("kt")), pred);
  EXPECT_FALSE(QFileInfo::exists(AdresarPripravy(aplikace, QStringLiteral("kt"))));
}

TEST_F(Sluzba, NeovereneSpojeniSelze) {
  // The service presents a certificate not issued by the authority copied into the program
  // directory.
  Spust({QStringLiteral("--cizi-certifikat")});
  TSpojeni cizi(Parametry());
  const TOdpovedSluzby o = cizi.Prikaz(PrikazKatalogu, HlavickyKatalogu(55));
  EXPECT_FALSE(o.Uspech);
  EXPECT_TRUE(o.Chyba.contains(QStringLiteral("Certifikát")) ||
              o.Chyba.contains(QStringLiteral("Zabezpečené")))
      << o.Chyba.toStdString();
  // A failed download creates no target file.
  const TVysledekSouboru s =
      cizi.Stahni(QStringLiteral("kt/a.jpg"), aplikace + QStringLiteral("kt/a.jpg"));
  EXPECT_FALSE(s.Uspech);
  EXPECT_FALSE(QFileInfo::exists(aplikace + QStringLiteral("kt/a.jpg")));
  sluzba->Zastav();

  // A certificate of our authority, but not for the host name asked for.
  Spust({QStringLiteral("--adresa"), QStringLiteral("127.0.0.2")});
  TSpojeni jinyNazev(Parametry());
  const TOdpovedSluzby o3 = jinyNazev.Prikaz(PrikazKatalogu, HlavickyKatalogu(55));
  EXPECT_FALSE(o3.Uspech);
  EXPECT_TRUE(o3.Chyba.contains(QStringLiteral("Certifikát"))) << o3.Chyba.toStdString();
  sluzba->Zastav();

  // Our own authority is not in the system's store: without the CA file nothing is trusted.
  Spust();
  TParametrySpojeni bezCA = Parametry();
  bezCA.SouborCA.clear();
  TSpojeni spojeni(bezCA);
  EXPECT_FALSE(spojeni.Prikaz(PrikazKatalogu, HlavickyKatalogu(55)).Uspech);
  // Plain HTTP is refused before anything is sent.
  TParametrySpojeni http = Parametry();
  http.Adresa.replace(QStringLiteral("https://"), QStringLiteral("http://"));
  TSpojeni nesifrovane(http);
  const TOdpovedSluzby o2 = nesifrovane.Prikaz(PrikazKatalogu, HlavickyKatalogu(55));
  EXPECT_FALSE(o2.Uspech);
  EXPECT_TRUE(o2.Chyba.contains(QStringLiteral("https://"))) << o2.Chyba.toStdString();
}

TEST_F(Sluzba, OdmitnuteSpojeniACasovyLimit) {
  Spust();
  // The parameters are taken while the service runs, so after it stops they still point at its
  // address and the connection is refused.
  const TParametrySpojeni p = Parametry();
  sluzba->Zastav();
  TSpojeni odmitnute(p);
  const TOdpovedSluzby o = odmitnute.Prikaz(PrikazKatalogu, HlavickyKatalogu(55));
  EXPECT_FALSE(o.Uspech);
  // Kod 0 means no HTTP status was received.
  EXPECT_EQ(o.Kod, 0);
  EXPECT_TRUE(o.Chyba.contains(QStringLiteral("odmítnuto"))) << o.Chyba.toStdString();
  const TVysledekStazeni v =
      StahniBalicek(odmitnute, aplikace, QStringLiteral("kt"), TZpusobStazeni::Primo);
  // Without the list nothing is written, not even kt.ini.
  EXPECT_FALSE(v.SeznamStazen);
  EXPECT_FALSE(QFileInfo::exists(aplikace + QStringLiteral("kt.ini")));

  // The service stalls commands, so the 1000 ms read limit ends the request with a timeout.
  Spust({QStringLiteral("--zastavit-prikazy")});
  TSpojeni pomale(Parametry(1000));
  const TOdpovedSluzby t = pomale.Prikaz(PrikazKatalogu, HlavickyKatalogu(55));
  EXPECT_FALSE(t.Uspech);
  EXPECT_TRUE(t.Chyba.contains(QStringLiteral("Vypršel"))) << t.Chyba.toStdString();
}

}  // namespace
