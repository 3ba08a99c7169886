/*
 * Tests loading and saving the App.Config settings file in a fresh temporary directory.
 * NactiNastaveniZeSouboru fills TNastaveni and TRozmeryOkna and returns a TStavNacteni state,
 * optionally with a message for the user. UlozNastaveniDoSouboru writes both structures back. The
 * checks cover defaults, a byte-exact round trip against a stored sample, values at their limits,
 * moving damaged files aside under numbered names, paths that cannot be opened, foreign elements
 * and the service address.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Nastaveni.h"

using namespace kvizel;

namespace {

class Nastaveni : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // The settings path inside the test's own directory.
  QString soubor() const { return dir.filePath(QStringLiteral("App.Config")); }
  void zapis(const QByteArray& obsah) {
    QFile f(soubor());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  }
  // Returns an empty array when the file cannot be opened, so a comparison with the sample fails
  // instead of crashing.
  QByteArray cti() {
    QFile f(soubor());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A file with the given children of the root.
  void zapisKoren(const QByteArray& deti) {
    // Writes a minimal file with no BOM, no encoding and no line breaks around the given root
    // children.
    zapis("<?xml version=\"1.0\"?><Kvizel>" + deti + "</Kvizel>");
  }
  TNastaveni n;
  TRozmeryOkna o;
};

// The exact bytes a save must produce: a UTF-8 BOM, CRLF line ends, two-space indents, and the
// elements in the order kurz, ostatni, vyuka, prilohy, rozmeryWindows.
const QByteArray UlozenyVzor =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<Kvizel>\r\n"
    "  <kurz druh=\"kte\">\r\n"
    "    <nazev>KT-E - M\xC4\x9B\xC5\x99\x65n\xC3\xAD emis\xC3\xAD</nazev>\r\n"
    "    <verze>2611301200</verze>\r\n"
    "  </kurz>\r\n"
    "  <ostatni>\r\n"
    "    <androidToast>1</androidToast>\r\n"
    "    <potlesk>0</potlesk>\r\n"
    "  </ostatni>\r\n"
    "  <vyuka>\r\n"
    "    <vybranyKurz>1</vybranyKurz>\r\n"
    "    <opakovani>1</opakovani>\r\n"
    "  </vyuka>\r\n"
    "  <prilohy>\r\n"
    "    <verze>0001010000</verze>\r\n"
    "  </prilohy>\r\n"
    "  <rozmeryWindows>\r\n"
    "    <sirka>463</sirka>\r\n"
    "    <vyska>520</vyska>\r\n"
    "    <left>-1</left>\r\n"
    "    <top>10</top>\r\n"
    "    <fontSize>22</fontSize>\r\n"
    "  </rozmeryWindows>\r\n"
    "</Kvizel>\r\n";

}  // namespace

TEST_F(Nastaveni, ChybejiciSouborDavaVychoziHodnoty) {
  // A missing file returns Chybi and leaves every field at its default.
  EXPECT_EQ(NactiNastaveniZeSouboru(soubor(), n, o), TStavNacteni::Chybi);
  EXPECT_EQ(n.VybranyKurz, -1);
  EXPECT_EQ(n.VychoziKurz, -1);
  EXPECT_FALSE(n.Opakovani);
  EXPECT_TRUE(n.Potlesk);
  EXPECT_TRUE(n.AndroidToast);
  EXPECT_EQ(n.FontSize, 20);
  EXPECT_EQ(n.Komunikace, 10);
  EXPECT_EQ(n.Kurz[2].Nazev, QString::fromUtf8("KT-K - Technik \"K\""));
  EXPECT_EQ(n.Kurz[3].Verze, QStringLiteral("0001010000"));
  EXPECT_EQ(o.SirkaApp, -1);
}

TEST_F(Nastaveni, ZapisAOpetovneCteniBajtZaBajtem) {
  VychoziNastaveni(n);
  n.Kurz[1].Verze = n.Kurz[1].WebVerze = QStringLiteral("2611301200");  // downloaded in this run
  n.Kurz[0].Verze = QStringLiteral("2601010000");  // no catalogue reply: not stored
  // The attachments' web version equals the default, so the prilohy element carries the default
  // version.
  n.Prilohy.WebVerze = VychoziVerze;
  n.VybranyKurz = 1;
  n.Opakovani = true;
  n.Potlesk = false;
  n.FontSize = 22;
  // The fields are in the order width, height, left, top. Left -1 and top 10 match the sample.
  o = {463, 520, -1, 10};
  ASSERT_TRUE(UlozNastaveniDoSouboru(soubor(), n, o));
  EXPECT_EQ(cti(), UlozenyVzor);

  TNastaveni zpet;
  TRozmeryOkna oz;
  ASSERT_EQ(NactiNastaveniZeSouboru(soubor(), zpet, oz), TStavNacteni::Nacteno);
  EXPECT_EQ(zpet.Kurz[1].Verze, QStringLiteral("2611301200"));
  // Kurz[0] was not saved, so it reads back with the default version.
  EXPECT_EQ(zpet.Kurz[0].Verze, VychoziVerze);
  EXPECT_EQ(zpet.VybranyKurz, 1);
  // After a load, VychoziKurz takes the value of the selected course.
  EXPECT_EQ(zpet.VychoziKurz, 1);
  EXPECT_TRUE(zpet.Opakovani);
  EXPECT_FALSE(zpet.Potlesk);
  EXPECT_EQ(zpet.FontSize, 22);
  EXPECT_EQ(oz.SirkaApp, 463);
  EXPECT_EQ(oz.LeftApp, -1);
  EXPECT_EQ(oz.TopApp, 10);
  // Saved again unchanged, the file is the same to the byte.
  zpet.Kurz[1].WebVerze = zpet.Kurz[1].Verze;
  zpet.Prilohy.WebVerze = VychoziVerze;
  ASSERT_TRUE(UlozNastaveniDoSouboru(soubor(), zpet, oz));
  EXPECT_EQ(cti(), UlozenyVzor);
  // In a run without a catalogue reply the downloaded course is left out.
  zpet.Kurz[1].WebVerze.clear();
  ASSERT_TRUE(UlozNastaveniDoSouboru(soubor(), zpet, oz));
  EXPECT_FALSE(cti().contains("<kurz"));
}

TEST_F(Nastaveni, HodnotyNaHranach) {
  struct P {
    const char* xml;
    std::function<void(const TNastaveni&, const TRozmeryOkna&)> over;
  };
  // n and o carry over from one case to the next, so each case checks only the fields its XML
  // sets.
  const P pripady[] = {
      {"<rozmeryWindows><fontSize>abc</fontSize></rozmeryWindows>",
       [](auto& n, auto&) { EXPECT_EQ(n.FontSize, 10); }},
      {"<rozmeryWindows><fontSize>276</fontSize></rozmeryWindows>",
       [](auto& n, auto&) { EXPECT_EQ(n.FontSize, 20); }},
      {"<rozmeryWindows><fontSize>30</fontSize></rozmeryWindows>",
       [](auto& n, auto&) { EXPECT_EQ(n.FontSize, 30); }},  // the window's range rule makes it 20
      {"<rozmeryWindows><sirka>x</sirka><vyska></vyska><left>0</left><top>-20</top></"
       "rozmeryWindows>",
       [](auto&, auto& o) {
         EXPECT_EQ(o.SirkaApp, -1);
         EXPECT_EQ(o.VyskaApp, -1);
         EXPECT_EQ(o.LeftApp, 0);
         EXPECT_EQ(o.TopApp, -20);
       }},
      {"<vyuka><vybranyKurz>-1</vybranyKurz></vyuka>",
       [](auto& n, auto&) { EXPECT_EQ(n.VybranyKurz, -1); }},
      {"<vyuka><vybranyKurz>abc</vybranyKurz><opakovani>abc</opakovani></vyuka>",
       [](auto& n, auto&) {
         EXPECT_EQ(n.VybranyKurz, -1);
         EXPECT_TRUE(n.Opakovani);
       }},
      {"<vyuka><vybranyKurz>7</vybranyKurz></vyuka>",
       [](auto& n, auto&) { EXPECT_EQ(n.VybranyKurz, -1); }},
      {"<vyuka><vybranyKurz>3</vybranyKurz></vyuka>",
       [](auto& n, auto&) {
         // After a load, VychoziKurz takes the value of the selected course.
         EXPECT_EQ(n.VybranyKurz, 3);
         EXPECT_EQ(n.VychoziKurz, 3);
       }},
      // A value that is no integer keeps the default, and the rest is still read.
      {"<ostatni><androidToast>ano</androidToast><potlesk>0</potlesk></ostatni>"
       "<vyuka><vybranyKurz>2</vybranyKurz></vyuka>",
       [](auto& n, auto&) {
         EXPECT_TRUE(n.AndroidToast);
         EXPECT_FALSE(n.Potlesk);
         EXPECT_EQ(n.VybranyKurz, 2);
       }},
      {"<kurz><nazev>bez druhu</nazev></kurz><kurz druh=\"xx\"><nazev>jiny</nazev></kurz>"
       "<kurz druh=\"kt\"><verze>1</verze></kurz><kurz druh=\"kt\"><verze>2</verze></kurz>",
       [](auto& n, auto&) {
         // A course with no druh or an unknown one is ignored. Of the two "kt" courses the later
         // one wins, and a course with no name element keeps its built-in name.
         EXPECT_EQ(n.Kurz[0].Verze, QStringLiteral("2"));
         EXPECT_EQ(n.Kurz[0].Nazev, QStringLiteral("KT - Technik STK/SME"));
       }},
      {"<neznamy><a>1</a></neznamy><prilohy><verze>2612011200</verze></prilohy>",
       [](auto& n, auto&) { EXPECT_EQ(n.Prilohy.Verze, QStringLiteral("2612011200")); }},
  };
  for (const P& p : pripady) {
    // Puts the XML of the failing case into any failure message.
    SCOPED_TRACE(p.xml);
    zapisKoren(p.xml);
    ASSERT_EQ(NactiNastaveniZeSouboru(soubor(), n, o), TStavNacteni::Nacteno);
    p.over(n, o);
  }
}

// Each damaged file is kept under a name of its own: a second one used to replace the first.
TEST_F(Nastaveni, PoskozenySouborSeOdloziVedleStarsich) {
  // The damaged inputs are: empty, binary, unclosed, not XML, nested 10000 deep, and 5 << 20
  // (5,242,880) spaces, which is over the size cap.
  const QByteArray spatne[] = {
      QByteArray(), QByteArray("\x00\xFF\xFE garbage", 12), QByteArray("<Kvizel><vyuka>"),
      QByteArray("nic"),
      // nested too deep; writing it back used to grow with the square
      QByteArray("<a>").repeated(10000) + QByteArray("</a>").repeated(10000),
      // larger than a settings file may be
      "<Kvizel>" + QByteArray(5 << 20, ' ') + "</Kvizel>"};
  // The first damaged file gets ".poskozeny", and each later one the next number, from ".1" to
  // ".5".
  const QStringList odlozene = {
      QStringLiteral("App.Config.poskozeny"),   QStringLiteral("App.Config.poskozeny.1"),
      QStringLiteral("App.Config.poskozeny.2"), QStringLiteral("App.Config.poskozeny.3"),
      QStringLiteral("App.Config.poskozeny.4"), QStringLiteral("App.Config.poskozeny.5")};
  for (int i = 0; i < int(std::size(spatne)); ++i) {
    SCOPED_TRACE(i);
    zapis(spatne[i]);
    // Setting a non-default value shows that a damaged load resets the settings to their defaults.
    n.VybranyKurz = 2;
    QString zprava;
    EXPECT_EQ(NactiNastaveniZeSouboru(soubor(), n, o, &zprava), TStavNacteni::Poskozeny);
    EXPECT_EQ(n.VybranyKurz, -1);
    // The damaged file is moved aside, so the next save starts with a new file.
    EXPECT_FALSE(QFile::exists(soubor()));
    EXPECT_EQ(
        zprava,
        QString::fromUtf8("Soubor App.Config byl poškozen, uložen jako %1.").arg(odlozene[i]));
    QFile stranou(dir.filePath(odlozene[i]));
    ASSERT_TRUE(stranou.open(QIODevice::ReadOnly));
    // The moved-aside file keeps its exact bytes.
    EXPECT_EQ(stranou.readAll(), spatne[i]);
  }
  // Only the newest five stay.
  EXPECT_FALSE(QFile::exists(dir.filePath(odlozene[0])));
  // There are six damaged files in all, so only the first, the oldest, is gone.
  EXPECT_TRUE(QFile::exists(dir.filePath(odlozene[1])));
}

TEST_F(Nastaveni, NekonecnyOdkazSeNecteDonekonecna) {
  // A link to an endless stream: reading must stop at the size cap and report damage. The link
  // itself is what gets moved aside, not its target.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), soubor()));
  EXPECT_EQ(NactiNastaveniZeSouboru(soubor(), n, o), TStavNacteni::Poskozeny);
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("App.Config.poskozeny"))).isSymLink());
}

// A file that cannot be opened used to be taken for a damaged one, moved and reset.
TEST_F(Nastaveni, NecitelnySouborZustaneAUzivatelSeToDozvi) {
  // A directory in place of the file cannot be read. It gives NelzeCist and a message, and it is
  // neither moved nor reset.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("App.Config")));
  QString zprava;
  EXPECT_EQ(NactiNastaveniZeSouboru(soubor(), n, o, &zprava), TStavNacteni::NelzeCist);
  EXPECT_TRUE(zprava.startsWith(QString::fromUtf8("Soubor App.Config nelze přečíst")))
      << zprava.toStdString();
  EXPECT_TRUE(QFileInfo(soubor()).isDir());
  EXPECT_FALSE(QFile::exists(soubor() + QStringLiteral(".poskozeny")));

  // Permissions do not limit root, so the write-only part could not fail to open.
  if (geteuid() == 0) return;  // root reads every file
  ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("App.Config")));
  zapisKoren("<vyuka><vybranyKurz>2</vybranyKurz></vyuka>");
  const QByteArray puvodni = cti();
  // With the file write-only, loading fails and saving fails too, with an error message, and the
  // file's bytes stay as they were.
  ASSERT_TRUE(QFile::setPermissions(soubor(), QFileDevice::WriteOwner));
  EXPECT_EQ(NactiNastaveniZeSouboru(soubor(), n, o), TStavNacteni::NelzeCist);
  QString chyba;
  EXPECT_FALSE(UlozNastaveniDoSouboru(soubor(), n, o, &chyba));
  EXPECT_FALSE(chyba.isEmpty());
  // Read permission is restored so that cti can compare the bytes.
  ASSERT_TRUE(QFile::setPermissions(soubor(), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  EXPECT_EQ(cti(), puvodni);
}

TEST_F(Nastaveni, NecitelnySouborSeUlozenimNeprepise) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("App.Config")));
  QString chyba;
  EXPECT_FALSE(UlozNastaveniDoSouboru(soubor(), n, o, &chyba));
  // The error message begins with "Soubor " and the full path of the settings file.
  EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor ") + soubor())) << chyba.toStdString();
  EXPECT_TRUE(QFileInfo(soubor()).isDir());
}

TEST_F(Nastaveni, JinyKorenAVelkySouborSeCtouBezPadu) {
  // A root element with a different name is still read.
  zapis("<?xml version=\"1.0\"?><Jiny><vyuka><vybranyKurz>2</vybranyKurz></vyuka></Jiny>");
  EXPECT_EQ(NactiNastaveniZeSouboru(soubor(), n, o), TStavNacteni::Nacteno);
  EXPECT_EQ(n.VybranyKurz, 2);

  // 10 MB of nested elements: over the size cap, kept aside.
  QByteArray velky = "<Kvizel>";
  // 1,450,000 opening and closing pairs take 7 bytes each, so 10,150,000 bytes in all, over the
  // cap.
  for (int i = 0; i < 1450000; ++i) velky += "<a>";
  for (int i = 0; i < 1450000; ++i) velky += "</a>";
  ASSERT_GE(velky.size(), 10'000'000);
  velky += "<vyuka><vybranyKurz>1</vybranyKurz></vyuka></Kvizel>";
  zapis(velky);
  EXPECT_EQ(NactiNastaveniZeSouboru(soubor(), n, o), TStavNacteni::Poskozeny);
}

TEST_F(Nastaveni, UlozeniZachovaCiziPrvky) {
  zapis(
      "<?xml version=\"1.0\"?><Kvizel><CheckNewVersion><CheckDate>2026-12-11</CheckDate>"
      "</CheckNewVersion><vyuka><vybranyKurz>0</vybranyKurz></vyuka></Kvizel>");
  VychoziNastaveni(n);
  // A save keeps foreign elements, re-indented, after the program's own elements, and does not
  // write vyuka twice.
  ASSERT_TRUE(UlozNastaveniDoSouboru(soubor(), n, o));
  const QByteArray text = cti();
  EXPECT_TRUE(
      text.contains("  <CheckNewVersion>\r\n    <CheckDate>2026-12-11</CheckDate>\r\n  "
                    "</CheckNewVersion>\r\n</Kvizel>"));
  EXPECT_EQ(text.count("<vyuka>"), 1);
}

TEST_F(Nastaveni, NezapisovatelnySouborVratiZpravu) {
  VychoziNastaveni(n);
  QString chyba;
  EXPECT_FALSE(
      UlozNastaveniDoSouboru(dir.filePath(QStringLiteral("neni/App.Config")), n, o, &chyba));
  EXPECT_TRUE(chyba.contains(QStringLiteral("App.Config")));
}

TEST_F(Nastaveni, AdresaSluzby) {
  struct P {
    QByteArray deti;
    QString adresa;
  };
  // Surrounding whitespace is trimmed, and an empty or absent address gives the default.
  const P tabulka[] = {
      {"", ZakladniAdresaSluzby},
      {"<sluzba><adresa>https://127.0.0.1:8443</adresa></sluzba>",
       QStringLiteral("https://127.0.0.1:8443")},
      {"<sluzba><adresa>  https://skola.example:9000 \r\n</adresa></sluzba>",
       QStringLiteral("https://skola.example:9000")},
      {"<sluzba><adresa></adresa></sluzba>", ZakladniAdresaSluzby},
      {"<sluzba/>", ZakladniAdresaSluzby},
      // Not a usable address, but the user's: kept, so a save does not lose it.
      {"<sluzba><adresa>ftp:nic</adresa></sluzba>", QStringLiteral("ftp:nic")},
  };
  for (const P& p : tabulka) {
    SCOPED_TRACE(p.deti.toStdString());
    zapisKoren("<vyuka><vybranyKurz>1</vybranyKurz></vyuka>" + p.deti);
    ASSERT_EQ(NactiNastaveniZeSouboru(soubor(), n, o), TStavNacteni::Nacteno);
    EXPECT_EQ(n.AdresaSluzby, p.adresa);
    ASSERT_TRUE(UlozNastaveniDoSouboru(soubor(), n, o));
    const QByteArray text = cti();
    // The default is not written; any other address is, once, after the program's own elements.
    EXPECT_EQ(text.count("<sluzba>"), p.adresa == ZakladniAdresaSluzby ? 0 : 1);
    if (p.adresa != ZakladniAdresaSluzby) {
      EXPECT_TRUE(text.contains("  </rozmeryWindows>\r\n  <sluzba>\r\n    <adresa>" +
                                p.adresa.toUtf8() + "</adresa>\r\n  </sluzba>\r\n"));
    }
    // A fresh TNastaveni shows that the address really comes back from the saved file.
    TNastaveni znovu;
    ASSERT_EQ(NactiNastaveniZeSouboru(soubor(), znovu, o), TStavNacteni::Nacteno);
    EXPECT_EQ(znovu.AdresaSluzby, p.adresa);
  }
}
