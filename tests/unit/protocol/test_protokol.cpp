/*
 * Tests the protocol exchange file. UlozProtokol writes a TProtokol as a fixed XML byte layout
 * (UTF-8 BOM, CR LF, two-space indentation, escaped attributes), replacing the old file without
 * leaving temporaries. NactiProtokol reads it back, tolerating missing or odd values. It fails
 * with a Czech message on unreadable XML, a missing test section, invalid numbers or an oversized
 * input, and leaves its target unchanged. SpustTiskProtokolu starts the printing program only from
 * the program directory, working in the data directory.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/XmlSoubor.h"
#include "protocol/Protokol.h"

using namespace kvizel;

namespace {

// A 30-minute test ended by time-out, with an unanswered question and one without a picture.
TProtokol ZnamyTest() {
  TProtokol p;
  p.Nadpis = Text("Technik STK");
  p.Verze = Text("Verze otázek: 2401151030");
  // Mixes double quotes, an apostrophe, an ampersand and angle brackets to exercise escaping. In
  // ZnamyText, " becomes &quot;, & becomes &amp; and < becomes &lt;, while > and ' are written as
  // they are.
  p.Jmeno = Text("Jan \"Honza\" O'Brien & <syn>");
  p.Datum = Text("05.03.2024");
  p.Zahajeno = Text("09:00:00");
  p.Ukonceno = Text("09:30:00");
  p.DobaTestu = Text("30:00");
  p.DobaZpracovani = Text("30:00");
  p.PocetOtazek = Text("2");
  p.SpravnychOdpovedi = Text("1");
  p.Pozadovano = Text("80 %");
  p.Dosazeno = Text("50 %");
  p.Vysledek = Text("NEPROSPĚL");
  // Fields go in the order cislo, popis, vybrano, spravne, obrazek, then the three answers, as in
  // ZnamyText.
  p.Otazky.push_back({Text("101"), Text("Kdy?"), 1, 1, 1, {Text("a"), Text("b"), Text("c")}});
  // Vybrano -1 is unanswered and Obrazek -1 has no picture. The newline is written as &#10;, and
  // the empty answer is still written as popis="".
  p.Otazky.push_back(
      {Text("7"), Text("Co\nje <x>?"), -1, 2, -1, {Text("ano"), Text(""), Text("ne")}});
  return p;
}

// The exact bytes UlozProtokol must produce for ZnamyTest, including the BOM, the CR LF after
// every line and the space before each "/>".
const char* const ZnamyText =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Kvizel>\r\n"
    "  <test nadpis=\"Technik STK\" verze=\"Verze otázek: 2401151030\">\r\n"
    "    <zpracovani jmeno=\"Jan &quot;Honza&quot; O'Brien &amp; &lt;syn>\" datum=\"05.03.2024\" "
    "zahajeno=\"09:00:00\" ukonceno=\"09:30:00\" dobaTestu=\"30:00\" dobaZpracovani=\"30:00\" "
    "/>\r\n"
    "    <pocet otazek=\"2\" spravnychOdpovedi=\"1\" />\r\n"
    "    <uspesnost pozadovano=\"80 %\" dosazeno=\"50 %\" vysledek=\"NEPROSPĚL\" />\r\n"
    "  </test>\r\n"
    "  <testoveOtazky>\r\n"
    "    <otazka cislo=\"101\" popis=\"Kdy?\" vybrano=\"1\" spravne=\"1\" obrazek=\"1\">\r\n"
    "      <odpoved id=\"0\" popis=\"a\" />\r\n"
    "      <odpoved id=\"1\" popis=\"b\" />\r\n"
    "      <odpoved id=\"2\" popis=\"c\" />\r\n"
    "    </otazka>\r\n"
    "    <otazka cislo=\"7\" popis=\"Co&#10;je &lt;x>?\" vybrano=\"-1\" spravne=\"2\" "
    "obrazek=\"-1\">\r\n"
    "      <odpoved id=\"0\" popis=\"ano\" />\r\n"
    "      <odpoved id=\"1\" popis=\"\" />\r\n"
    "      <odpoved id=\"2\" popis=\"ne\" />\r\n"
    "    </otazka>\r\n"
    "  </testoveOtazky>\r\n"
    "</Kvizel>\r\n";

// A file that cannot be opened reads as an empty array, so a missing file compares unequal to any
// content.
QByteArray Obsah(const QString& cesta) {
  QFile f(cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE inside a helper ends only the helper, not the calling test.
void Zapis(const QString& cesta, const QByteArray& obsah) {
  QFile f(cesta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(obsah);
}

// Compares field by field so that a failure names the field. The question count is asserted first,
// so indexing both vectors with i stays within range.
void OcekavejStejne(const TProtokol& a, const TProtokol& b) {
  EXPECT_EQ(a.Nadpis, b.Nadpis);
  EXPECT_EQ(a.Verze, b.Verze);
  EXPECT_EQ(a.MaZpracovani, b.MaZpracovani);
  EXPECT_EQ(a.Jmeno, b.Jmeno);
  EXPECT_EQ(a.Datum, b.Datum);
  EXPECT_EQ(a.Zahajeno, b.Zahajeno);
  EXPECT_EQ(a.Ukonceno, b.Ukonceno);
  EXPECT_EQ(a.DobaTestu, b.DobaTestu);
  EXPECT_EQ(a.DobaZpracovani, b.DobaZpracovani);
  EXPECT_EQ(a.MaPocet, b.MaPocet);
  EXPECT_EQ(a.PocetOtazek, b.PocetOtazek);
  EXPECT_EQ(a.SpravnychOdpovedi, b.SpravnychOdpovedi);
  EXPECT_EQ(a.MaUspesnost, b.MaUspesnost);
  EXPECT_EQ(a.Pozadovano, b.Pozadovano);
  EXPECT_EQ(a.Dosazeno, b.Dosazeno);
  EXPECT_EQ(a.Vysledek, b.Vysledek);
  EXPECT_EQ(a.MaOtazky, b.MaOtazky);
  ASSERT_EQ(a.Otazky.size(), b.Otazky.size());
  for (size_t i = 0; i < a.Otazky.size(); ++i) {
    EXPECT_EQ(a.Otazky[i].Cislo, b.Otazky[i].Cislo) << i;
    EXPECT_EQ(a.Otazky[i].Popis, b.Otazky[i].Popis) << i;
    EXPECT_EQ(a.Otazky[i].Vybrano, b.Otazky[i].Vybrano) << i;
    EXPECT_EQ(a.Otazky[i].Spravne, b.Otazky[i].Spravne) << i;
    EXPECT_EQ(a.Otazky[i].Obrazek, b.Otazky[i].Obrazek) << i;
    EXPECT_EQ(a.Otazky[i].Odpovedi, b.Otazky[i].Odpovedi) << i;
  }
}

}  // namespace

TEST(Protokol, ZapisujeZnamyTestBajtPoBajtu) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(SouborProtokolu);
  // The old content must be replaced entirely, not kept or merged.
  Zapis(cesta, "stary obsah, ktery se prepise");
  QString chyba;
  ASSERT_TRUE(UlozProtokol(cesta, ZnamyTest(), &chyba)) << chyba.toStdString();
  EXPECT_EQ(Obsah(cesta), QByteArray(ZnamyText));
  // Nothing but the file itself is left behind by the atomic save.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{SouborProtokolu});
}

TEST(Protokol, ZpetneCteniVratiStejnyProtokol) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(SouborProtokolu);
  TProtokol bezCasti = ZnamyTest();
  // Keeps only heading and version: every section flag is false and every section field is empty.
  // Reading back must reproduce exactly that.
  bezCasti.MaZpracovani = bezCasti.MaPocet = bezCasti.MaUspesnost = bezCasti.MaOtazky = false;
  bezCasti.Jmeno = bezCasti.Datum = bezCasti.Zahajeno = bezCasti.Ukonceno = QString();
  bezCasti.DobaTestu = bezCasti.DobaZpracovani = bezCasti.PocetOtazek = QString();
  bezCasti.SpravnychOdpovedi = bezCasti.Pozadovano = bezCasti.Dosazeno = QString();
  bezCasti.Vysledek = QString();
  bezCasti.Otazky.clear();
  TProtokol divnyText = ZnamyTest();
  // Tab, typographic quotes, a literal "&amp;" that must come back as text, the CDATA end
  // sequence, CR LF and a surrogate pair all have to survive the round trip.
  divnyText.Jmeno = Text("\t„Žluťoučký kůň“ &amp; ]]> \r\n🙂");
  // Leading and trailing spaces must not be trimmed.
  divnyText.Otazky[0].Odpovedi[2] = Text("  mezery okolo  ");

  // Each case overwrites the same path, including a default-constructed TProtokol.
  for (const TProtokol& puvodni : {ZnamyTest(), bezCasti, divnyText, TProtokol{}}) {
    ASSERT_TRUE(UlozProtokol(cesta, puvodni));
    TProtokol precteny;
    precteny.Otazky.resize(5);  // the reader replaces what was there
    QString chyba;
    ASSERT_TRUE(NactiProtokol(cesta, precteny, &chyba)) << chyba.toStdString();
    OcekavejStejne(precteny, puvodni);
  }
}

TEST(Protokol, CteniJeShovivaveKChybejicimHodnotam) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(SouborProtokolu);
  // Lenient input: single quotes, no declaration or BOM, missing attributes, padded numbers, a
  // non-numeric obrazek, text between answers, four answers in one question and only one answer in
  // the other.
  Zapis(cesta,
        "<Kvizel><test nadpis='N'><pocet otazek='3'/></test><testoveOtazky>"
        "<otazka vybrano=' 2 ' spravne='0' obrazek='ano'>"
        "<odpoved popis='A'/>text<odpoved popis='B'/><odpoved popis='C'/><odpoved popis='D'/>"
        "</otazka><otazka vybrano='-1' spravne='1'><odpoved popis='jen jedna'/></otazka>"
        "</testoveOtazky></Kvizel>");
  TProtokol p;
  QString chyba;
  ASSERT_TRUE(NactiProtokol(cesta, p, &chyba)) << chyba.toStdString();
  EXPECT_EQ(p.Nadpis, Text("N"));
  EXPECT_TRUE(p.Verze.isEmpty());
  EXPECT_FALSE(p.MaZpracovani);
  EXPECT_TRUE(p.MaPocet);
  EXPECT_EQ(p.PocetOtazek, Text("3"));
  EXPECT_TRUE(p.SpravnychOdpovedi.isEmpty());
  EXPECT_FALSE(p.MaUspesnost);
  ASSERT_EQ(p.Otazky.size(), 2u);
  // ' 2 ' is read as 2, so whitespace around a number is allowed.
  EXPECT_EQ(p.Otazky[0].Vybrano, 2);
  // An unreadable obrazek becomes -1 instead of failing the read, unlike vybrano and spravne.
  EXPECT_EQ(p.Otazky[0].Obrazek, -1);
  // Only the first three answers are kept, and the stray text between them is ignored.
  EXPECT_EQ(p.Otazky[0].Odpovedi, (std::array<QString, 3>{Text("A"), Text("B"), Text("C")}));
  // Missing answers come back as empty strings.
  EXPECT_EQ(p.Otazky[1].Odpovedi, (std::array<QString, 3>{Text("jen jedna"), {}, {}}));
}

TEST(Protokol, CteniSelzeSCeskouZpravou) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(SouborProtokolu);
  struct P {
    const char* obsah;  // nullptr: no file at all
    const char* zprava;
  };
  // In order: no file, not XML, unbalanced tags, no test element, non-numeric vybrano, empty
  // spravne, missing spravne, fractional vybrano. Each message is matched as a substring.
  const P pripady[] = {
      {nullptr, "neexistuje"},
      {"\x01\x02 nic", "nelze načíst"},
      {"<Kvizel><test></Kvizel>", "nelze načíst"},
      {"<Kvizel><testoveOtazky/></Kvizel>", "neobsahuje údaje o testu"},
      {"<Kvizel><test/><testoveOtazky><otazka cislo='5' vybrano='x' spravne='1'/>"
       "</testoveOtazky></Kvizel>",
       "Otázka 5 má neplatnou hodnotu vybrano: „x“."},
      {"<Kvizel><test/><testoveOtazky><otazka cislo='6' vybrano='1' spravne=''/>"
       "</testoveOtazky></Kvizel>",
       "Otázka 6 má neplatnou hodnotu spravne: „“."},
      {"<Kvizel><test/><testoveOtazky><otazka cislo='7' vybrano='1'/>"
       "</testoveOtazky></Kvizel>",
       "hodnotu spravne"},
      {"<Kvizel><test/><testoveOtazky><otazka cislo='8' vybrano='1.5' spravne='1'/>"
       "</testoveOtazky></Kvizel>",
       "hodnotu vybrano"},
  };
  for (const P& p : pripady) {
    // Removing first makes the nullptr case really have no file, whatever the previous case wrote.
    QFile::remove(cesta);
    if (p.obsah) Zapis(cesta, p.obsah);
    TProtokol protokol;
    protokol.Nadpis = Text("beze změny");
    QString chyba;
    EXPECT_FALSE(NactiProtokol(cesta, protokol, &chyba)) << p.zprava;
    EXPECT_TRUE(chyba.contains(Text(p.zprava))) << chyba.toStdString();
    // A failed read leaves the target as it was, so the preset heading survives.
    EXPECT_EQ(protokol.Nadpis, Text("beze změny"));
  }

  // Larger than an exchange file can be, or a link to an endless device: refused, read bounded.
  Zapis(cesta, "<Kvizel><test nadpis='" + QByteArray(NejvetsiProtokol, 'x') + "'/></Kvizel>");
  QString chyba;
  TProtokol protokol;
  EXPECT_FALSE(NactiProtokol(cesta, protokol, &chyba));
  // The file is larger than NejvetsiProtokol by its wrapper, and the message names the limit.
  EXPECT_TRUE(chyba.contains(Text("větší než 4 MB"))) << chyba.toStdString();
  QFile::remove(cesta);
  // The link target has no end, so the read can only return because it is bounded.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), cesta));
  EXPECT_FALSE(NactiProtokol(cesta, protokol, &chyba));
}

TEST(Protokol, ZapisDoNezapisovatelnehoAdresareSelze) {
  QString chyba;
  // /proc does not allow creating entries, so the save fails and must still give a message.
  EXPECT_FALSE(UlozProtokol(QStringLiteral("/proc/nelze/") + SouborProtokolu, ZnamyTest(), &chyba));
  EXPECT_FALSE(chyba.isEmpty());
}

// The started program records its working directory and arguments, so the test sees how it
// was started: from the program directory, working in the data directory (the two are one in
// the portable layout).
TEST(Protokol, SpousteProgramTiskuZAdresareProgramuVDatovemAdresari) {
  QTemporaryDir dir;
  const QString program = dir.path() + QStringLiteral("/s mezerou/");
  const QString data = dir.path() + QStringLiteral("/data/");
  ASSERT_TRUE(QDir().mkpath(program));
  ASSERT_TRUE(QDir().mkpath(data));
  // Neither directory holds the program yet.
  EXPECT_FALSE(SpustTiskProtokolu(data, program));  // not installed
  // Never started from the data directory, whatever lies there.
  const QByteArray skript =
      "#!/bin/sh\npwd > spusteno.tmp\necho \"$#\" >> spusteno.tmp\n"
      "mv spusteno.tmp spusteno.txt\n";
  // A script that records its working directory and argument count. It writes to a temporary name
  // and renames at the end, so the record appears only complete.
  Zapis(data + ProgramTiskuProtokolu, skript);
  QFile(data + ProgramTiskuProtokolu)
      .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // A program lying only in the data directory is not started.
  EXPECT_FALSE(SpustTiskProtokolu(data, program));
  EXPECT_FALSE(SpustTiskProtokolu(data));  // beside the test binary there is none

  // The program directory's name contains a space, so the launch must handle that path.
  Zapis(program + ProgramTiskuProtokolu, skript);
  QFile(program + ProgramTiskuProtokolu)
      .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(SpustTiskProtokolu(data, program));

  const QString zaznam = data + QStringLiteral("spusteno.txt");
  // The program runs asynchronously; this waits up to 10 seconds for its record to appear.
  QDeadlineTimer limit(10000);
  while (!QFile::exists(zaznam) && !limit.hasExpired()) QThread::msleep(10);
  const QStringList radky = QString::fromUtf8(Obsah(zaznam)).split(QLatin1Char('\n'));
  ASSERT_GE(radky.size(), 2);
  // Paths are compared canonically because the temporary directory may sit behind a symbolic link.
  EXPECT_EQ(QDir(radky[0]).canonicalPath(), QDir(data).canonicalPath());
  // $# is 0, so the program was started with no arguments.
  EXPECT_EQ(radky[1], QStringLiteral("0"));
}
