/*
 * Tests the XML helpers built on pugixml: writing a document in the program's own format, reading
 * text always as UTF-8, Czech messages for missing, damaged and unwritable files, a limit on
 * nesting depth, output whose size grows linearly with depth, and size and file-type checks when
 * reading from disk. The last test covers CeleCislo, which parses a whole int or gives nothing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/CeleCislo.h"
#include "platform/XmlSoubor.h"

using namespace kvizel;

// The expected bytes show the format: a UTF-8 BOM, CRLF line ends, a two-space indent, a space
// before />, and &, " and < escaped in attributes, while > is kept and the newline becomes &#10;.
TEST(XmlSoubor, ZapisujeDomaciFormat) {
  pugi::xml_document doc;
  PridejDeklaraci(doc);
  pugi::xml_node koren = doc.append_child("Kvizel");
  pugi::xml_node a = koren.append_child("a");
  a.append_attribute("jmeno") = "Tom & \"Jerry\" <x>\n";
  koren.append_child("b").text() = "1";

  const QByteArray text = XmlNaText(doc);
  EXPECT_EQ(text, QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                             "<Kvizel>\r\n"
                             "  <a jmeno=\"Tom &amp; &quot;Jerry&quot; &lt;x>&#10;\" />\r\n"
                             "  <b>1</b>\r\n"
                             "</Kvizel>\r\n"));

  pugi::xml_document zpet;
  // Reading the written text back restores the attribute exactly, the newline included.
  ASSERT_TRUE(NactiXmlText(zpet, text));
  EXPECT_STREQ(zpet.document_element().child("a").attribute("jmeno").value(),
               "Tom & \"Jerry\" <x>\n");
}

TEST(XmlSoubor, CteVzdyJakoUtf8) {
  pugi::xml_document doc;
  // The declaration names windows-1250, but the bytes C5 99 are still read as UTF-8 and give the
  // single character U+0159.
  const QByteArray latin = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><r a=\"\xC5\x99\"/>";
  ASSERT_TRUE(NactiXmlText(doc, latin));
  EXPECT_EQ(QString::fromUtf8(doc.document_element().attribute("a").value()),
            QString(QChar(0x159)));
}

TEST(XmlSoubor, ChybyMajiCeskyPopis) {
  QTemporaryDir dir;
  pugi::xml_document doc;
  QString chyba;
  EXPECT_FALSE(NactiXml(doc, dir.filePath(QStringLiteral("nic.xml")), NejvetsiNastaveni, &chyba));
  EXPECT_EQ(chyba, Text("soubor neexistuje"));
  // Empty input, binary bytes with embedded zeros (the length 10 keeps the zero bytes) and
  // mismatched tags must each fail with some message.
  for (const QByteArray& obsah :
       {QByteArray(""), QByteArray("\x00\x01\x02garbage", 10), QByteArray("<a><b></a>")}) {
    EXPECT_FALSE(NactiXmlText(doc, obsah, &chyba));
    EXPECT_FALSE(chyba.isEmpty());
  }
}

TEST(XmlSoubor, ZapisDoNezapisovatelnehoMistaSelzeSeZpravou) {
  pugi::xml_document doc;
  doc.append_child("r");
  QString chyba;
  // The directory under /proc cannot be created, so the save fails and the message begins with the
  // path.
  EXPECT_FALSE(UlozXml(doc, QStringLiteral("/proc/nelze/soubor.xml"), &chyba));
  EXPECT_TRUE(chyba.startsWith(Text("Soubor /proc/nelze/soubor.xml nelze zapsat")));
}

namespace {

// Builds hloubka nested a elements; for example, 2 gives <a><a></a></a>.
QByteArray Vnoreni(int hloubka) {
  return QByteArray("<a>").repeated(hloubka) + QByteArray("</a>").repeated(hloubka);
}

}  // namespace

TEST(XmlSoubor, HloubkaVnoreniMaMez) {
  struct P {
    int hloubka;
    bool nacte;
  };
  // NejvetsiHloubkaXml levels still load, while one level more fails with a message about nesting
  // and leaves the document empty; 100000 levels shows that the limit holds far beyond it.
  for (const P& p : {P{1, true}, P{NejvetsiHloubkaXml, true}, P{NejvetsiHloubkaXml + 1, false},
                     P{100000, false}}) {
    pugi::xml_document doc;
    QString chyba;
    EXPECT_EQ(NactiXmlText(doc, Vnoreni(p.hloubka), &chyba), p.nacte) << p.hloubka;
    EXPECT_EQ(chyba.contains(Text("vnořeny")), !p.nacte) << chyba.toStdString();
    if (!p.nacte) {
      EXPECT_FALSE(doc.first_child());
    }
  }
}

// Deep nesting used to cost two blanks per level on every line: 10,000 levels gave 200 MB.
TEST(XmlSoubor, ZapisJeLinearniIProHlubokeVnoreni) {
  struct P {
    int hloubka;
    int sourozencu;  // empty elements in the deepest element
  };
  // The cases are very deep with no siblings, the depth limit with many siblings at the bottom,
  // and shallow with very many siblings. The element count is hloubka (Kvizel plus hloubka - 1 a
  // elements) plus sourozencu.
  for (const P& p : {P{100000, 0}, P{NejvetsiHloubkaXml, 20000}, P{40, 200000}}) {
    pugi::xml_document doc;
    PridejDeklaraci(doc);
    pugi::xml_node n = doc.append_child("Kvizel");
    for (int i = 1; i < p.hloubka; ++i) n = n.append_child("a");
    for (int i = 0; i < p.sourozencu; ++i) n.append_child("b");
    const qint64 uzlu = p.hloubka + p.sourozencu;
    const QByteArray text = XmlNaText(doc);
    // At most 80 bytes per element plus 100 is allowed; output that indents by two spaces per
    // level would exceed that at these depths.
    EXPECT_LT(text.size(), 100 + 80 * uzlu) << p.hloubka << " " << p.sourozencu;
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"));

    // Nothing is lost: the same elements come back.
    pugi::xml_document zpet;
    // The plain pugixml loader is used because NactiXmlText rejects depths beyond
    // NejvetsiHloubkaXml, as the previous test shows.
    ASSERT_EQ(zpet.load_buffer(text.constData(), size_t(text.size())).status, pugi::status_ok);
    qint64 zpetUzlu = 0;
    // Counts elements by walking depth-first without recursion, so 100000 levels do not deepen the
    // call stack.
    for (pugi::xml_node m = zpet.document_element(); m;) {
      ++zpetUzlu;
      if (m.first_child()) {
        m = m.first_child();
        continue;
      }
      while (m && !m.next_sibling()) m = m.parent();
      if (m) m = m.next_sibling();
    }
    EXPECT_EQ(zpetUzlu, uzlu);
  }
}

class XmlCteni : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString Cesta(const char* jmeno) const { return dir.filePath(QString::fromUtf8(jmeno)); }
  void Zapis(const char* jmeno, const QByteArray& obsah) const {
    QFile f(Cesta(jmeno));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
  }
};

TEST_F(XmlCteni, VelikostMaMezAZariceniSeNecte) {
  Zapis("male.xml", "<r/>");
  Zapis("velke.xml", "<r>" + QByteArray(2000, 'x') + "</r>");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Cesta("nuly.xml")));
  ASSERT_EQ(mkfifo(Cesta("roura.xml").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("adresar.xml")));
  struct P {
    const char* jmeno;
    TVysledekCteni vysledek;
    const char* duvod;
  };
  // With a 1000-byte limit the 2007-byte file counts as damaged, the link to /dev/zero and the
  // FIFO count as damaged because they are not regular files, a directory cannot be read, and a
  // missing file is Chybi.
  for (const P& p : {P{"male.xml", TVysledekCteni::Nacteno, ""},
                     P{"velke.xml", TVysledekCteni::Poskozeny, "větší než"},
                     P{"nuly.xml", TVysledekCteni::Poskozeny, "běžný soubor"},
                     P{"roura.xml", TVysledekCteni::Poskozeny, "běžný soubor"},
                     P{"adresar.xml", TVysledekCteni::NelzeCist, "adresář"},
                     P{"neni.xml", TVysledekCteni::Chybi, "neexistuje"}}) {
    pugi::xml_document doc;
    QString chyba;
    EXPECT_EQ(CtiXml(doc, Cesta(p.jmeno), 1000, &chyba), p.vysledek) << p.jmeno;
    EXPECT_TRUE(chyba.contains(Text(p.duvod))) << p.jmeno << ": " << chyba.toStdString();
  }
}

TEST_F(XmlCteni, BezPravaCteniNeniPoskozeny) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  Zapis("zamceny.xml", "<r/>");
  ASSERT_EQ(chmod(Cesta("zamceny.xml").toLocal8Bit().constData(), 0), 0);
  pugi::xml_document doc;
  // A file without read permission is NelzeCist, so it is not reported as damaged.
  EXPECT_EQ(CtiXml(doc, Cesta("zamceny.xml"), 1000), TVysledekCteni::NelzeCist);
}

TEST(CeleCislo, Pripady) {
  struct P {
    const char* text;
    std::optional<int> cislo;
  };
  // Surrounding spaces and one sign are accepted; trailing letters, two signs, hex, a bare sign
  // and values beyond int range give nullopt, while 2147483647 still parses.
  for (const P& p : {P{"12", 12}, P{" -1 ", -1}, P{"+7", 7}, P{"0", 0}, P{"", std::nullopt},
                     P{"abc", std::nullopt}, P{"1a", std::nullopt}, P{"+-1", std::nullopt},
                     P{"99999999999", std::nullopt}, P{"0x10", std::nullopt},
                     P{"2147483647", 2147483647}, P{"-", std::nullopt}}) {
    EXPECT_EQ(CeleCislo(p.text), p.cislo) << p.text;
  }
}
