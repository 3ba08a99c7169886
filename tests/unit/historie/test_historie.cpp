/*
 * Exercises the history store. Tests and study sessions are written to an index file, and each
 * test's questions go to a file of its own in a "historie" directory beside it. Loading the index
 * leaves questions empty until NactiOtazkyTestu fetches them. The older inline layout is read and
 * split into the new layout on the next write, and only NejvicTestuVHistorii tests are kept.
 * Damaged or foreign index files are moved aside before any write. Entries with impossible values
 * are skipped on load yet kept on write, and TZapisovacHistorie writes queued work in order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <mutex>

#include "platform/XmlSoubor.h"
#include "study/Historie.h"

using namespace kvizel;

namespace {

const QDateTime Kdy(QDate(2026, 5, 4), QTime(9, 30, 0));

// Builds a test of `otazek` questions in which the first `spravne` are answered right. The course
// name and question texts carry &, <, > and quotes, so the records also test XML escaping. `posun`
// shifts the start in seconds so that tests written together stay distinct.
THistorickyTest Zaznam(int spravne, int otazek = 30, int pozadovano = 80, int posun = 0) {
  THistorickyTest t;
  TVysledekTestu& v = t.Vysledek;
  v.NazevKurzu = QString::fromUtf8("Technik STK & <spol.>");
  v.VerzeOtazek = QStringLiteral("2601010000");
  v.PocetOtazek = otazek;
  v.PocetStranek = otazek;
  v.SpravnychOdpovedi = spravne;
  v.PozadovanaUspesnost = pozadovano;
  v.DobaTestu = 30;
  v.PouzitoSekund = 605;
  v.Zacatek = Kdy.addSecs(posun);
  v.Konec = v.Zacatek.addSecs(605);
  for (int i = 0; i < otazek; ++i) {
    THistorickaOtazka o;
    o.Skupina = i % 3;
    o.Cislo = QString::number(100 + i);
    o.Popis = QString::fromUtf8("Otázka \"%1\"").arg(i);
    o.Spravne = i % 3;
    // Past the right ones, odd questions stay unanswered (-1) and even ones take the next slot as
    // a wrong choice. For Zaznam(1, 3): question 0 is right, question 1 is -1, and question 2 has
    // Spravne 2, so it picks (2+1)%3 = 0.
    o.Vybrano = i < spravne ? o.Spravne : (i % 2 ? -1 : (o.Spravne + 1) % 3);
    // Only question 0 has a picture and only question 1 is marked, so a round trip that drops
    // either flag shows up.
    o.Obrazek = i == 0 ? 1 : -1;
    o.Oznacena = i == 1;
    o.Odpovedi = {QStringLiteral("A%1").arg(i), QStringLiteral("B%1").arg(i),
                  QStringLiteral("C%1").arg(i)};
    t.Otazky.push_back(o);
  }
  return t;
}

// Each test gets a fresh temporary directory with the index at historie.xml. `dir` must be
// declared before `cesta`, because members are initialised in declaration order and `cesta` reads
// dir.path().
class Historie : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString cesta = dir.path() + QStringLiteral("/historie.xml");

  // Overwrites the index with raw bytes. A failed open ends only this helper, through the ASSERT,
  // and the test carries on.
  void Zapis(const QByteArray& obsah) {
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  }
  // A file that cannot be opened reads as empty, so a missing file and an empty one look alike
  // here.
  QByteArray Obsah(const QString& soubor) const {
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The status is checked as a non-fatal expectation, and whatever NactiHistorii filled in is
  // returned either way.
  THistorie Nacti(TStavHistorie ocekavany = TStavHistorie::Nacteno) {
    THistorie h;
    EXPECT_EQ(NactiHistorii(cesta, h), ocekavany);
    return h;
  }
  // Lists the question files, which are all regular files in the "historie" subdirectory, whatever
  // their names.
  QStringList SouboryOtazek() const {
    return QDir(dir.path() + QStringLiteral("/historie")).entryList(QDir::Files);
  }
};

// The layout of older versions: every test's questions inline in the one file.
QByteArray StaraHistorie(const std::vector<THistorickyTest>& testy) {
  QByteArray x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<historie>\n";
  for (const THistorickyTest& t : testy) {
    const TVysledekTestu& v = t.Vysledek;
    x += QStringLiteral(
             "<test zacatek=\"%1\" doba=\"30\" pouzito=\"%2\" otazek=\"%3\" spravne=\"%4\" "
             "pozadovano=\"%5\">")
             .arg(v.Zacatek.toString(Qt::ISODate))
             .arg(v.PouzitoSekund)
             .arg(v.PocetOtazek)
             .arg(v.SpravnychOdpovedi)
             .arg(v.PozadovanaUspesnost)
             .toUtf8();
    for (const THistorickaOtazka& o : t.Otazky) {
      x += QStringLiteral("<otazka skupina=\"%1\" cislo=\"%2\" vybrano=\"%3\" spravne=\"%4\">")
               .arg(o.Skupina)
               .arg(o.Cislo)
               .arg(o.Vybrano)
               .arg(o.Spravne)
               .toUtf8();
      for (int i = 0; i < 3; ++i)
        x += QStringLiteral("<odpoved id=\"%1\" popis=\"%2\"/>")
                 .arg(i)
                 .arg(o.Odpovedi[size_t(i)])
                 .toUtf8();
      x += "</otazka>";
    }
    x += "</test>\n";
  }
  return x + "</historie>\n";
}

// Two tests and three study writes. Group 2 sums to 10+5 answered and 7+5 right, with the later
// time as Naposledy. Group 4, with nothing answered, adds no entry.
TEST_F(Historie, TestyAVyukaProjdouZapisemACtenimBezZtraty) {
  const THistorickyTest prvni = Zaznam(24);
  ASSERT_TRUE(ZapisTestDoHistorie(cesta, prvni));
  ASSERT_TRUE(ZapisTestDoHistorie(cesta, Zaznam(23, 30, 80, 3600)));
  ASSERT_TRUE(ZapisVyukuDoHistorie(cesta, 2, 10, 7, Kdy));
  ASSERT_TRUE(ZapisVyukuDoHistorie(cesta, 2, 5, 5, Kdy.addDays(1)));
  ASSERT_TRUE(ZapisVyukuDoHistorie(cesta, 4, 0, 0, Kdy));  // nothing answered: no entry

  const THistorie h = Nacti();
  ASSERT_EQ(h.Testy.size(), 2u);
  // The index carries the figures; each test's questions lie in a file of their own.
  EXPECT_FALSE(Obsah(cesta).contains("<otazka"));
  EXPECT_EQ(SouboryOtazek().size(), 2);
  // A copy is taken because NactiOtazkyTestu fills the record it is given, while h stays as
  // loaded.
  THistorickyTest prvniZpet = h.Testy[0];
  EXPECT_TRUE(prvniZpet.Otazky.empty());
  EXPECT_EQ(prvniZpet.Vysledek.PocetStranek, 30);
  QString chyba;
  ASSERT_TRUE(NactiOtazkyTestu(cesta, prvniZpet, &chyba)) << chyba.toStdString();
  const TVysledekTestu& v = h.Testy[0].Vysledek;
  EXPECT_EQ(v.NazevKurzu, prvni.Vysledek.NazevKurzu);
  EXPECT_EQ(v.Zacatek, prvni.Vysledek.Zacatek);
  EXPECT_EQ(v.PouzitoSekund, 605);
  // 24 of 30 is exactly 80 %, which meets the required 80. The second test's 23 of 30 is about
  // 76.7 % and fails.
  EXPECT_FLOAT_EQ(v.Procento, 80.0f);
  EXPECT_TRUE(v.Prospel);
  EXPECT_FALSE(h.Testy[1].Vysledek.Prospel);  // 23 of 30
  ASSERT_EQ(prvniZpet.Otazky.size(), 30u);
  for (size_t i = 0; i < 30; ++i) {
    const THistorickaOtazka& a = prvniZpet.Otazky[i];
    const THistorickaOtazka& b = prvni.Otazky[i];
    EXPECT_EQ(a.Cislo, b.Cislo);
    EXPECT_EQ(a.Popis, b.Popis);
    EXPECT_EQ(a.Vybrano, b.Vybrano);
    EXPECT_EQ(a.Spravne, b.Spravne);
    EXPECT_EQ(a.Obrazek, b.Obrazek);
    EXPECT_EQ(a.Oznacena, b.Oznacena);
    EXPECT_EQ(a.Odpovedi, b.Odpovedi);
  }
  ASSERT_EQ(h.Vyuka.size(), 1u);
  EXPECT_EQ(h.Vyuka[0].Skupina, 2);
  EXPECT_EQ(h.Vyuka[0].Zodpovezeno, 15);
  EXPECT_EQ(h.Vyuka[0].Spravne, 12);
  EXPECT_EQ(h.Vyuka[0].Naposledy, Kdy.addDays(1));
  // The house format: byte-order mark, declaration, CR LF.
  EXPECT_TRUE(
      Obsah(cesta).startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
}

TEST_F(Historie, UlozenyTestDavaOtazkyJakoPoVyhodnoceni) {
  const TNacteneOtazky n = OtazkyZHistorie(Zaznam(1, 3));
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0].Odpoved[size_t(n[0].SpravnaOdpoved)].Barva, BarvaSpravna);
  // Question 2 was answered wrong: its choice is crimson, the right slot green.
  EXPECT_NE(n[2].Vybrano, n[2].SpravnaOdpoved);
  EXPECT_EQ(n[2].Odpoved[size_t(n[2].Vybrano)].Barva, BarvaChybna);
  // The marks vector gives each question's Oznacena in order when the questions are turned back
  // into a history record.
  const THistorickyTest zpet = TestProHistorii(Zaznam(1, 3).Vysledek, n, {false, true});
  EXPECT_EQ(zpet.Otazky[1].Oznacena, true);
  EXPECT_EQ(zpet.Otazky[2].Vybrano, n[2].Vybrano);
}

TEST_F(Historie, DrziJenPosledniDveStePoslednichTestu) {
  // Each test starts a minute after the previous one, so the five oldest dropped leave the front
  // starting at 5 * 60 s.
  for (int i = 0; i < NejvicTestuVHistorii + 5; ++i)
    ASSERT_TRUE(ZapisTestDoHistorie(cesta, Zaznam(i % 31, 30, 80, i * 60)));
  const THistorie h = Nacti();
  ASSERT_EQ(h.Testy.size(), size_t(NejvicTestuVHistorii));
  EXPECT_EQ(h.Testy.front().Vysledek.Zacatek, Kdy.addSecs(5 * 60));
  EXPECT_EQ(h.Testy.back().Vysledek.Zacatek, Kdy.addSecs((NejvicTestuVHistorii + 4) * 60));
  EXPECT_EQ(Obsah(cesta).count("<test "), NejvicTestuVHistorii);
  // The dropped tests' questions went with them.
  EXPECT_EQ(SouboryOtazek().size(), NejvicTestuVHistorii);
}

// Loading the old layout marks each test's questions as already loaded. Any later write, even one
// for study only, moves them out into one file per test.
TEST_F(Historie, StaraPodobaSeCteAPriZapisuRozdeli) {
  const std::vector<THistorickyTest> stare{Zaznam(5, 6), Zaznam(6, 6, 80, 60)};
  Zapis(StaraHistorie(stare));
  THistorie h = Nacti();
  ASSERT_EQ(h.Testy.size(), 2u);
  EXPECT_TRUE(h.Testy[1].OtazkyNacteny);
  ASSERT_EQ(h.Testy[1].Otazky.size(), 6u);

  ASSERT_TRUE(ZapisVyukuDoHistorie(cesta, 1, 4, 3, Kdy));
  EXPECT_FALSE(Obsah(cesta).contains("<otazka"));
  EXPECT_EQ(SouboryOtazek().size(), 2);
  h = Nacti();
  ASSERT_EQ(h.Testy.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(NactiOtazkyTestu(cesta, h.Testy[i]));
    ASSERT_EQ(h.Testy[i].Otazky.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
      EXPECT_EQ(h.Testy[i].Otazky[k].Cislo, stare[i].Otazky[k].Cislo);
      EXPECT_EQ(h.Testy[i].Otazky[k].Vybrano, stare[i].Otazky[k].Vybrano);
      EXPECT_EQ(h.Testy[i].Otazky[k].Odpovedi, stare[i].Otazky[k].Odpovedi);
    }
  }
  EXPECT_EQ(h.Vyuka.size(), 1u);
}

// A question file that is gone, damaged or not the test's own costs only that test's review.
TEST_F(Historie, ChybnySouborOtazekBereJenSvujTest) {
  ASSERT_TRUE(ZapisTestDoHistorie(cesta, Zaznam(2, 3)));
  ASSERT_TRUE(ZapisTestDoHistorie(cesta, Zaznam(3, 3, 80, 60)));
  const QByteArray index = Obsah(cesta);
  // The name of the first test's question file, taken from its start time.
  const QString soubor = dir.path() + QStringLiteral("/historie/20260504-093000.xml");
  const QByteArray dobry = Obsah(soubor);
  ASSERT_FALSE(dobry.isEmpty());
  struct TPripad {
    const char* popis;
    QByteArray obsah;  // of the first test's file; empty: removed
    QByteArray zIndexu, doIndexu;
  };
  // The question file records its test's start, so shifting the time inside it makes the file
  // belong to another test.
  QByteArray cizi = dobry;
  cizi.replace("09:30:00", "10:30:00");
  // Prefixing every vybrano with 9 turns "1" into "91" and "-1" into "9-1", which are answers no
  // question can have.
  QByteArray spatnaOdpoved = dobry;
  spatnaOdpoved.replace("vybrano=\"", "vybrano=\"9");
  const TPripad pripady[] = {
      {"chybí", {}, {}, {}},
      {"není XML", "<test", {}, {}},
      {"jiného testu", cizi, {}, {}},
      {"nemožná odpověď", spatnaOdpoved, {}, {}},
      {"cesta místo jména", dobry, "soubor=\"20260504-093000\"", "soubor=\"../historie\""},
  };
  for (const TPripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    // Every case starts from the original index and rewrites or removes the first test's file, so
    // no case inherits another's damage.
    Zapis(p.zIndexu.isEmpty() ? index : QByteArray(index).replace(p.zIndexu, p.doIndexu));
    QFile::remove(soubor);
    if (!p.obsah.isEmpty()) {
      QFile f(soubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(p.obsah);
    }
    THistorie h = Nacti();
    ASSERT_EQ(h.Testy.size(), 2u);
    QString chyba;
    EXPECT_FALSE(NactiOtazkyTestu(cesta, h.Testy[0], &chyba));
    EXPECT_TRUE(chyba.startsWith(QString::fromUtf8("Otázky testu z 04.05.2026 09:30 nelze")))
        << chyba.toStdString();
    EXPECT_TRUE(h.Testy[0].Otazky.empty());
    EXPECT_TRUE(NactiOtazkyTestu(cesta, h.Testy[1]));
    EXPECT_EQ(h.Testy[1].Otazky.size(), 3u);
  }
  // A bad question file never causes the index to be moved aside.
  EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/historie.poskozeny.xml")));
}

// A save that a crash interrupted leaves a question file the index never named, newer than the
// index; a later save removes it once it cannot belong to a save still running. Older unnamed
// files may belong to a damaged index kept aside: they stay.
TEST_F(Historie, OsiraleSouboryOtazekUklidiDalsiZapis) {
  // The real test's file was just written and is named by the index, so it stays although it is
  // newer than the aged index.
  ASSERT_TRUE(ZapisTestDoHistorie(cesta, Zaznam(2, 3)));
  const QString adresar = dir.path() + QStringLiteral("/historie/");
  const QDateTime ted = QDateTime::currentDateTime();
  // Creates the file if it is missing, then backdates its modification time by `sekund`. The file
  // is opened ReadWrite because setFileTime works only on an open file.
  const auto Stari = [&](const QString& soubor, int sekund) {
    QFile f(soubor);
    if (!f.exists()) {
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("<test/>");
      f.close();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(ted.addSecs(-sekund), QFileDevice::FileModificationTime));
  };
  // The index is aged two hours, so the three-hour file predates it and the one-hour files
  // postdate it.
  Stari(cesta, 7200);
  Stari(adresar + QStringLiteral("20260101-070000.xml"), 3 * 3600);  // before the index
  Stari(adresar + QStringLiteral("20260101-080000.xml"), 3600);      // after it: interrupted
  Stari(adresar + QStringLiteral("20260101-090000.xml"), 0);         // a save still running
  // A temporary-looking name that ends past ".xml" is removed as interrupted; the .txt file is
  // left alone.
  Stari(adresar + QStringLiteral("20260101-100000.xml.AbCdEf"), 3600);
  Stari(adresar + QStringLiteral("poznamka.txt"), 3600);
  // The study write triggers the cleanup. The expected list shows the one-hour .xml and the
  // suffixed file gone, and the rest kept.
  ASSERT_TRUE(ZapisVyukuDoHistorie(cesta, 0, 1, 1, Kdy));
  QStringList zbyva = SouboryOtazek();
  zbyva.sort();
  EXPECT_EQ(zbyva, (QStringList{
                       QStringLiteral("20260101-070000.xml"), QStringLiteral("20260101-090000.xml"),
                       QStringLiteral("20260504-093000.xml"), QStringLiteral("poznamka.txt")}));
}

// Callbacks are guarded by a mutex because the writer may report from another thread.
TEST_F(Historie, ZapisovacZapiseVsePredaneVPoradiIPriZavreni) {
  std::mutex zamek;
  std::vector<std::pair<bool, QString>> hlaseni;
  const auto Hotovo = [&](bool ulozeno, const QString& chyba, const QString&) {
    std::lock_guard<std::mutex> z(zamek);
    hlaseni.emplace_back(ulozeno, chyba);
  };
  {
    TZapisovacHistorie zapisovac;
    for (int i = 0; i < 3; ++i) zapisovac.ZapisTest(cesta, Zaznam(i, 3, 80, i * 60), Hotovo);
    zapisovac.ZapisVyuku(cesta, 2, 3, 1, Kdy, Hotovo);
    // Pockej waits for the four queued writes, so the three tests are on disk before they are
    // counted.
    zapisovac.Pockej();
    EXPECT_EQ(Nacti().Testy.size(), 3u);
    // The directory does not exist, so this fifth write fails. The sixth, to the real index, must
    // still run.
    zapisovac.ZapisTest(dir.path() + QStringLiteral("/neni/historie.xml"), Zaznam(1, 1), Hotovo);
    zapisovac.ZapisTest(cesta, Zaznam(3, 3, 80, 180), Hotovo);
  }  // closing finishes what was handed over
  // The four tests, with 0 to 3 right answers, are found in the order they were handed over.
  const THistorie h = Nacti();
  ASSERT_EQ(h.Testy.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h.Testy[size_t(i)].Vysledek.SpravnychOdpovedi, i);
  // One report per write in submission order: index 4 is the failed write and carries a message,
  // index 5 succeeded.
  ASSERT_EQ(hlaseni.size(), 6u);
  EXPECT_FALSE(hlaseni[4].first);
  EXPECT_FALSE(hlaseni[4].second.isEmpty());
  EXPECT_TRUE(hlaseni[5].first);
}

// Garbage is moved to historie.poskozeny.xml on load, and the warning names that file.
TEST_F(Historie, SouborKteryNeniXmlJeOdlozenANovaHistorieZacina) {
  const QByteArray smeti = "tohle není XML <test";
  Zapis(smeti);
  THistorie h;
  QString upozorneni;
  EXPECT_EQ(NactiHistorii(cesta, h, &upozorneni), TStavHistorie::Poskozeny);
  EXPECT_TRUE(upozorneni.contains(QStringLiteral("historie.poskozeny.xml")));
  EXPECT_EQ(Obsah(dir.path() + QStringLiteral("/historie.poskozeny.xml")), smeti);

  // A write after a damaged file that was not read first: moved aside too, never overwritten.
  Zapis(smeti + "2");
  upozorneni.clear();
  ASSERT_TRUE(ZapisTestDoHistorie(cesta, Zaznam(30), nullptr, &upozorneni));
  EXPECT_FALSE(upozorneni.isEmpty());
  // That name is taken, so the next garbage is moved to a numbered name. The new history then
  // holds only the one test just written.
  EXPECT_EQ(Obsah(dir.path() + QStringLiteral("/historie.poskozeny.1.xml")), smeti + "2");
  EXPECT_EQ(Nacti().Testy.size(), 1u);
}

// Entries with impossible values are not shown; the others are; the file keeps them all.
TEST_F(Historie, SpatnaCislaVynechajiJenSvujZaznam) {
  ASSERT_TRUE(ZapisTestDoHistorie(cesta, Zaznam(2, 3)));
  const QByteArray dobry = Obsah(cesta);
  struct TPripad {
    const char* popis;
    const char* zaznam;
  };
  // The cases are a negative count, a number too large for int, more right answers than questions,
  // an unreadable date, a choice of 7 among three answers, and study totals below zero.
  const TPripad pripady[] = {
      {"záporný počet",
       "<test zacatek=\"2026-01-01T10:00:00\" doba=\"30\" pouzito=\"10\" "
       "otazek=\"-5\" spravne=\"0\" pozadovano=\"80\"/>"},
      {"obří číslo",
       "<test zacatek=\"2026-01-01T10:00:00\" doba=\"30\" pouzito=\"10\" "
       "otazek=\"99999999999999\" spravne=\"0\" pozadovano=\"80\"/>"},
      {"víc správných než otázek",
       "<test zacatek=\"2026-01-01T10:00:00\" doba=\"30\" "
       "pouzito=\"10\" otazek=\"3\" spravne=\"4\" pozadovano=\"80\"/>"},
      {"špatné datum",
       "<test zacatek=\"včera\" doba=\"30\" pouzito=\"10\" otazek=\"3\" "
       "spravne=\"1\" pozadovano=\"80\"/>"},
      {"špatná odpověď",
       "<test zacatek=\"2026-01-01T10:00:00\" doba=\"30\" pouzito=\"10\" "
       "otazek=\"1\" spravne=\"0\" pozadovano=\"80\"><otazka skupina=\"0\" "
       "vybrano=\"7\" spravne=\"0\"/></test>"},
      {"skupina se zápornými součty", "<skupina id=\"1\" zodpovezeno=\"-3\" spravne=\"0\"/>"},
  };
  for (const TPripad& p : pripady) {
    SCOPED_TRACE(p.popis);
    QByteArray obsah = dobry;
    // Each case adds an unknown element and one bad entry before the good test.
    obsah.replace("<historie>",
                  QByteArray("<historie>\r\n  <neznamy a=\"1\"><b/></neznamy>\r\n  ") + p.zaznam);
    Zapis(obsah);
    THistorie h = Nacti();
    EXPECT_EQ(h.Testy.size(), 1u);
    EXPECT_EQ(h.Vynechano, 1);
    // Writing keeps what it could not read and what it does not know.
    ASSERT_TRUE(ZapisTestDoHistorie(cesta, Zaznam(3, 3)));
    // Only the opening tag up to its attributes is sought, with any trailing '/' dropped, because
    // the writer may close the element differently.
    QByteArray zacatek(p.zaznam);
    zacatek = zacatek.left(zacatek.indexOf('>'));
    if (zacatek.endsWith('/')) zacatek.chop(1);
    EXPECT_TRUE(Obsah(cesta).contains(zacatek)) << Obsah(cesta).constData();
    EXPECT_TRUE(Obsah(cesta).contains("<neznamy a=\"1\">"));
    EXPECT_EQ(Nacti().Testy.size(), 2u);
  }
}

// Ten thousand old-layout tests a second apart, each with two questions in group 9; the second
// question has no cislo.
TEST_F(Historie, DesetTisicTestuSeNacteJakoPoslednichDveSte) {
  QByteArray obsah = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<historie>\n";
  for (int i = 0; i < 10000; ++i)
    obsah += QStringLiteral(
                 "<test zacatek=\"%1\" doba=\"30\" pouzito=\"60\" otazek=\"2\" "
                 "spravne=\"%2\" pozadovano=\"50\"><otazka skupina=\"9\" cislo=\"X\" "
                 "vybrano=\"0\" spravne=\"0\"/><otazka skupina=\"9\" vybrano=\"-1\" "
                 "spravne=\"1\"/></test>\n")
                 .arg(Kdy.addSecs(i).toString(Qt::ISODate))
                 .arg(i % 3)
                 .toUtf8();
  obsah += "</historie>\n";
  Zapis(obsah);
  THistorie h = Nacti();
  ASSERT_EQ(h.Testy.size(), size_t(NejvicTestuVHistorii));
  EXPECT_EQ(h.Testy.back().Vysledek.Zacatek, Kdy.addSecs(9999));
  // The write keeps the newest NejvicTestuVHistorii tests and moves each one's questions to its
  // own file.
  ASSERT_TRUE(ZapisTestDoHistorie(cesta, Zaznam(1, 2)));
  EXPECT_EQ(Obsah(cesta).count("<test "), NejvicTestuVHistorii);
  // The kept ones moved to files of their own; the oldest kept still has its questions.
  EXPECT_FALSE(Obsah(cesta).contains("<otazka"));
  EXPECT_EQ(SouboryOtazek().size(), NejvicTestuVHistorii);
  h = Nacti();
  ASSERT_TRUE(NactiOtazkyTestu(cesta, h.Testy.front()));
  EXPECT_EQ(h.Testy.front().Otazky.at(0).Cislo, QStringLiteral("X"));
}

// A well-formed file with another root element cannot be read, and loading leaves it byte for byte
// as it was.
TEST_F(Historie, CiziXmlSeNecteAniNeprepise) {
  const QByteArray cizi = "<?xml version=\"1.0\"?><jiny/>";
  Zapis(cizi);
  Nacti(TStavHistorie::NelzeCist);
  EXPECT_EQ(Obsah(cesta), cizi);
  ASSERT_TRUE(ZapisVyukuDoHistorie(cesta, 0, 3, 2, Kdy));  // moved aside first, then written
  EXPECT_EQ(Obsah(dir.path() + QStringLiteral("/historie.poskozeny.xml")), cizi);
}

// A missing index is its own status, not an error. Writing into a directory that does not exist
// fails with a message instead of creating it.
TEST_F(Historie, ChybiSouborAneboAdresarNeniChyba) {
  Nacti(TStavHistorie::Chybi);
  QString chyba;
  EXPECT_FALSE(
      ZapisTestDoHistorie(dir.path() + QStringLiteral("/neni/historie.xml"), Zaznam(1, 1), &chyba));
  EXPECT_FALSE(chyba.isEmpty());
}

}  // namespace
