/*
 * Tests UlozChybneOdpovedi, which records the numbers for one group in a course's otazky_err.xml.
 * Each test seeds a temporary course, saves, and compares the file byte for byte with text built
 * by Soubor. Some tests then write a minimal otazky.xml and check that NactiHlavickuKurzu and
 * NactiOtazkySkupiny read back what was saved. The rest cover damaged files moved aside, links
 * leading out of the course, and paths that cannot be read or written, which come back as a false
 * result with a message.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "Pomocne.h"
#include "course/ChybneOdpovedi.h"
#include "course/CteniKurzu.h"

using namespace kvizel;

namespace {

// The name the readers look for in the course directory; the save itself is given the full path
// built by Cesta.
const QString kSoubor = QStringLiteral("otazky_err.xml");

// Turns UTF-8 literals into QString in the given order, so non-ASCII numbers such as "Č1" reach
// the save intact.
std::vector<QString> Cisla(std::initializer_list<const char*> cisla) {
  std::vector<QString> v;
  for (const char* c : cisla) v.push_back(QString::fromUtf8(c));
  return v;
}

// Lines joined with CR LF after the byte-order mark, as the house format writes them.
QByteArray Soubor(std::initializer_list<const char*> radky) {
  QByteArray s("\xEF\xBB\xBF");
  // Every line, the last one included, ends in CR LF, so an expected file ends with "\r\n" after
  // the closing root tag.
  for (const char* r : radky) s += QByteArray(r) + "\r\n";
  return s;
}

// Starting file with groups 0 and 2 only, so that a save of a group not present has to append, and
// a save of group 2 has to replace entries.
const QByteArray kSkupiny0a2 = Soubor({
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
    "<chybneOdpovedi>",
    "  <skupina id=\"0\" pocet=\"1\">",
    "    <otazka cislo=\"3\" />",
    "  </skupina>",
    "  <skupina id=\"2\" pocet=\"2\">",
    "    <otazka cislo=\"20\" />",
    "    <otazka cislo=\"21\" />",
    "  </skupina>",
    "</chybneOdpovedi>",
});

}  // namespace

// With no file present, the save builds the whole document: BOM, declaration, default root and one
// group whose pocet is the count of numbers given (2 here).
TEST(UlozChybneOdpovedi, PrvniUlozeni) {
  TDocasnyKurz k;
  QString chyba;
  ASSERT_TRUE(UlozChybneOdpovedi(k.Cesta(kSoubor), 0, Cisla({"3", "7"}), &chyba))
      << chyba.toStdString();
  EXPECT_EQ(k.Precti(kSoubor), Soubor({
                                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                                   "<chybneOdpovedi>",
                                   "  <skupina id=\"0\" pocet=\"2\">",
                                   "    <otazka cislo=\"3\" />",
                                   "    <otazka cislo=\"7\" />",
                                   "  </skupina>",
                                   "</chybneOdpovedi>",
                               }));
  // Nothing but the file itself is left in the directory (the save is atomic).
  EXPECT_EQ(QDir(k.Adresar()).entryList(QDir::Files), QStringList{kSoubor});
}

// Group 4 is absent, so it is appended after group 2 while groups 0 and 2 stay byte-identical. In
// the number, &, < and " are escaped and > stays literal.
TEST(UlozChybneOdpovedi, NovaSkupinaNaKonecStavajiciNaMiste) {
  TDocasnyKurz k;
  k.Zapis(kSoubor, kSkupiny0a2);
  ASSERT_TRUE(UlozChybneOdpovedi(k.Cesta(kSoubor), 4, Cisla({"41", "4 & <5>\""})));
  const QByteArray sCtyrkou = Soubor({
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
      "<chybneOdpovedi>",
      "  <skupina id=\"0\" pocet=\"1\">",
      "    <otazka cislo=\"3\" />",
      "  </skupina>",
      "  <skupina id=\"2\" pocet=\"2\">",
      "    <otazka cislo=\"20\" />",
      "    <otazka cislo=\"21\" />",
      "  </skupina>",
      "  <skupina id=\"4\" pocet=\"2\">",
      "    <otazka cislo=\"41\" />",
      "    <otazka cislo=\"4 &amp; &lt;5>&quot;\" />",
      "  </skupina>",
      "</chybneOdpovedi>",
  });
  EXPECT_EQ(k.Precti(kSoubor), sCtyrkou);

  // A second save of group 2 replaces its entries rather than merging them: 20 and 21 go, 22
  // remains, and pocet becomes 1.
  ASSERT_TRUE(UlozChybneOdpovedi(k.Cesta(kSoubor), 2, Cisla({"22"})));
  EXPECT_EQ(k.Precti(kSoubor), Soubor({
                                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                                   "<chybneOdpovedi>",
                                   "  <skupina id=\"0\" pocet=\"1\">",
                                   "    <otazka cislo=\"3\" />",
                                   "  </skupina>",
                                   "  <skupina id=\"2\" pocet=\"1\">",
                                   "    <otazka cislo=\"22\" />",
                                   "  </skupina>",
                                   "  <skupina id=\"4\" pocet=\"2\">",
                                   "    <otazka cislo=\"41\" />",
                                   "    <otazka cislo=\"4 &amp; &lt;5>&quot;\" />",
                                   "  </skupina>",
                                   "</chybneOdpovedi>",
                               }));

  // The readers see what was written.
  k.Zapis(
      QStringLiteral("otazky.xml"),
      "<k><test dobaTestu=\"1\" prospelProcent=\"1\"/><skupinyOtazek>"
      "<skupina id=\"4\" pocetOtazek=\"3\" otazekProTest=\"0\">"
      "<otazka cislo=\"40\" spravne=\"1\"/><otazka cislo=\"4 &amp; &lt;5>&quot;\" spravne=\"1\"/>"
      "<otazka cislo=\"41\" spravne=\"1\"/></skupina></skupinyOtazek></k>");
  // PocetChyb comes from the two saved entries of group 4, not from the three questions that
  // otazky.xml lists for it.
  const THlavickaKurzu h = NactiHlavickuKurzu(k.Adresar());
  ASSERT_EQ(h.Skupiny.size(), 1u);
  EXPECT_EQ(h.Skupiny[0].PocetChyb, 2);
  // The filtered list follows the order of otazky.xml, where "4 & <5>\"" comes before 41, even
  // though the saved file has 41 first.
  const TOtazkySkupiny v = NactiOtazkySkupiny(k.Adresar(), 4, true);
  ASSERT_EQ(v.Otazky.size(), 2u);
  EXPECT_EQ(v.Otazky[0].Cislo, QStringLiteral("4 & <5>\""));
  EXPECT_EQ(v.Otazky[1].Cislo, QStringLiteral("41"));
}

// An empty list still writes the group as a self-closing element with pocet 0. Group 2 loses its
// old entries and group 5, being absent, is appended.
TEST(UlozChybneOdpovedi, BehBezChybZanechaPrazdnouSkupinu) {
  TDocasnyKurz k;
  k.Zapis(kSoubor, kSkupiny0a2);
  ASSERT_TRUE(UlozChybneOdpovedi(k.Cesta(kSoubor), 2, {}));
  ASSERT_TRUE(UlozChybneOdpovedi(k.Cesta(kSoubor), 5, {}));
  EXPECT_EQ(k.Precti(kSoubor), Soubor({
                                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                                   "<chybneOdpovedi>",
                                   "  <skupina id=\"0\" pocet=\"1\">",
                                   "    <otazka cislo=\"3\" />",
                                   "  </skupina>",
                                   "  <skupina id=\"2\" pocet=\"0\" />",
                                   "  <skupina id=\"5\" pocet=\"0\" />",
                                   "</chybneOdpovedi>",
                               }));
}

TEST(UlozChybneOdpovedi, CiziKorenDeklaraceAVadnyPocetSePouziji) {
  // Another root name, another declaration, no byte-order mark, LF line ends, attributes in
  // another order and a malformed pocet: the file is kept as it is, only group 1 changes.
  TDocasnyKurz k;
  // No BOM, LF line ends, a foreign root, a malformed pocet, an extra attribute, a text child, an
  // id "01" and a non-skupina element with id 3.
  k.Zapis(kSoubor,
          "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
          "<jiny>\n"
          "  <skupina pocet=\"x\" id=\"1\" dalsi=\"y\"><otazka cislo=\"1\"/>text</skupina>\n"
          "  <skupina id=\"01\" pocet=\"5\"/>\n"
          "  <jina id=\"3\"/>\n"
          "</jiny>\n");
  // Only the first skupina matches group 1; its attribute order and dalsi are kept, pocet becomes
  // 1, and its old children, including the text, are replaced. "01" is not taken as 1 and stays
  // untouched.
  ASSERT_TRUE(UlozChybneOdpovedi(k.Cesta(kSoubor), 1, Cisla({"Č1"})));
  // <jina id="3"> is not a group, so a new skupina 3 is appended after it. The output gets a BOM
  // and CR LF, and keeps the windows-1250 declaration text.
  ASSERT_TRUE(UlozChybneOdpovedi(k.Cesta(kSoubor), 3, {}));
  EXPECT_EQ(k.Precti(kSoubor), Soubor({
                                   "<?xml version=\"1.0\" encoding=\"windows-1250\"?>",
                                   "<jiny>",
                                   "  <skupina pocet=\"1\" id=\"1\" dalsi=\"y\">",
                                   "    <otazka cislo=\"Č1\" />",
                                   "  </skupina>",
                                   "  <skupina id=\"01\" pocet=\"5\" />",
                                   "  <jina id=\"3\" />",
                                   "  <skupina id=\"3\" pocet=\"0\" />",
                                   "</jiny>",
                               }));

  // The readers use that root too.
  k.Zapis(QStringLiteral("otazky.xml"),
          "<k><test dobaTestu=\"1\" prospelProcent=\"1\"/><skupinyOtazek>"
          "<skupina id=\"0\" pocetOtazek=\"0\" otazekProTest=\"0\"/>"
          "<skupina id=\"1\" pocetOtazek=\"2\" otazekProTest=\"0\">"
          "<otazka cislo=\"1\" spravne=\"1\"/><otazka cislo=\"Č1\" spravne=\"1\"/>"
          "</skupina></skupinyOtazek></k>");
  // The header has two groups from otazky.xml; only group 1 has an entry in the file with the
  // foreign root, giving PocetChyb 1.
  const THlavickaKurzu h = NactiHlavickuKurzu(k.Adresar());
  ASSERT_EQ(h.Skupiny.size(), 2u);
  EXPECT_EQ(h.Skupiny[1].PocetChyb, 1);
  const TOtazkySkupiny v = NactiOtazkySkupiny(k.Adresar(), 1, true);
  ASSERT_EQ(v.Otazky.size(), 1u);
  EXPECT_EQ(v.Otazky[0].Cislo, QStringLiteral("Č1"));
}

// An older copy of a damaged file used to be replaced by the next one.
TEST(UlozChybneOdpovedi, PoskozenySouborJdeStranouVedleStarsiKopieANapiseSeNovy) {
  TDocasnyKurz k;
  // A copy already set aside, which no later save may overwrite.
  k.Zapis(QStringLiteral("otazky_err.poskozeny.xml"), "starý");
  struct P {
    QByteArray obsah;
    const char* odlozen;
  };
  // A truncated document, then one nested 20000 levels deep; each must be moved to the next free
  // numbered name, .1 and then .2.
  const P pripady[] = {
      {"<chybneOdpovedi><skupina id=\"0\">", "otazky_err.poskozeny.1.xml"},
      // generated, not stored: nested too deep to be read or written back in linear time
      {QByteArray("<chybneOdpovedi>") + QByteArray("<a>").repeated(20000) +
           QByteArray("</a>").repeated(20000) + "</chybneOdpovedi>",
       "otazky_err.poskozeny.2.xml"},
  };
  // Each pass overwrites the file with new damage, so each save sees a damaged file, moves it
  // aside and writes a fresh document holding only group 1.
  for (const P& p : pripady) {
    k.Zapis(kSoubor, p.obsah);
    QString upozorneni;
    // The error pointer may be null; the warning names the file the damaged content was moved to.
    ASSERT_TRUE(UlozChybneOdpovedi(k.Cesta(kSoubor), 1, Cisla({"9"}), nullptr, &upozorneni));
    EXPECT_EQ(upozorneni, QString::fromUtf8("Soubor otazky_err.xml byl poškozen, uložen jako %1.")
                              .arg(QString::fromUtf8(p.odlozen)));
    EXPECT_EQ(k.Precti(QString::fromUtf8(p.odlozen)), p.obsah);
    EXPECT_EQ(k.Precti(kSoubor), Soubor({
                                     "<?xml version=\"1.0\" encoding=\"utf-8\"?>",
                                     "<chybneOdpovedi>",
                                     "  <skupina id=\"1\" pocet=\"1\">",
                                     "    <otazka cislo=\"9\" />",
                                     "  </skupina>",
                                     "</chybneOdpovedi>",
                                 }));
  }
  // After both passes the older copy still holds its original bytes.
  EXPECT_EQ(k.Precti(QStringLiteral("otazky_err.poskozeny.xml")), QByteArray("starý"));
}

// A wrong-answer file that is a link out of the course used to make the program rewrite the
// target.
TEST(UlozChybneOdpovedi, OdkazMimoKurzSeOdmitneANicNezapise) {
  TDocasnyKurz k;
  // A directory outside the course, holding the link targets.
  QTemporaryDir venku;
  const QString cil = venku.filePath(QStringLiteral("cizi.xml"));
  {
    QFile f(cil);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kSkupiny0a2);
  }
  const QString visici = venku.filePath(QStringLiteral("nove.xml"));
  // Both an existing target and a dangling one (nove.xml does not exist) must be refused.
  for (const QString& kam : {cil, visici}) {
    SCOPED_TRACE(kam.toStdString());
    QFile::remove(k.Cesta(kSoubor));
    // The link replaces otazky_err.xml in the course, so the save is pointed at a path that
    // resolves outside it.
    ASSERT_TRUE(QFile::link(kam, k.Cesta(kSoubor)));
    QString chyba;
    // The save fails with a message naming the link's own path, not its target.
    EXPECT_FALSE(UlozChybneOdpovedi(k.Cesta(kSoubor), 0, Cisla({"1"}), &chyba));
    EXPECT_EQ(chyba, QString::fromUtf8(
                         "Soubor %1 je odkaz mimo adresář kurzu, chybné odpovědi se neuloží.")
                         .arg(k.Cesta(kSoubor)));
    pugi::xml_document doc;
    // Reading through the same link is refused too, with NelzeCist.
    EXPECT_EQ(NactiSouborChyb(doc, k.Cesta(kSoubor)), TStavSouboruChyb::NelzeCist);
    // The link is left in place rather than replaced by a regular file.
    EXPECT_TRUE(QFileInfo(k.Cesta(kSoubor)).isSymLink());
  }
  QFile f(cil);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The outside target keeps its bytes, and the dangling target is not created.
  EXPECT_EQ(f.readAll(), kSkupiny0a2);
  EXPECT_FALSE(QFile::exists(visici));

  // A link to a file inside the course is used.
  QFile::remove(k.Cesta(kSoubor));
  k.Zapis(QStringLiteral("jinak.xml"), kSkupiny0a2);
  // A link whose target, jinak.xml, is inside the course directory is accepted and saved through.
  ASSERT_TRUE(QFile::link(k.Cesta(QStringLiteral("jinak.xml")), k.Cesta(kSoubor)));
  EXPECT_TRUE(UlozChybneOdpovedi(k.Cesta(kSoubor), 4, Cisla({"1"})));
}

TEST(UlozChybneOdpovedi, NelzeCistNeboZapsatVraciZpravu) {
  // A directory in the file's place cannot be read; a missing course directory cannot be
  // written. Neither is overwritten or created.
  TDocasnyKurz k;
  // A directory named otazky_err.xml stands where the file should be.
  ASSERT_TRUE(QDir(k.Adresar()).mkdir(kSoubor));
  QString chyba;
  EXPECT_FALSE(UlozChybneOdpovedi(k.Cesta(kSoubor), 0, Cisla({"1"}), &chyba));
  // The message starts with "Soubor " and the path, and the directory is not replaced.
  EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor ") + k.Cesta(kSoubor)))
      << chyba.toStdString();
  EXPECT_TRUE(QFileInfo(k.Cesta(kSoubor)).isDir());

  // The subdirectory neni does not exist; the save fails and must not create it.
  const QString jinam = k.Cesta(QStringLiteral("neni/otazky_err.xml"));
  chyba.clear();
  EXPECT_FALSE(UlozChybneOdpovedi(jinam, 0, Cisla({"1"}), &chyba));
  EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor ") + jinam)) << chyba.toStdString();
  EXPECT_FALSE(QFileInfo::exists(k.Cesta(QStringLiteral("neni"))));
}
