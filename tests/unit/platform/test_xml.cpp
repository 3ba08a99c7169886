#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/CeleCislo.h"
#include "platform/XmlSoubor.h"

using namespace kvizel;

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
  ASSERT_TRUE(NactiXmlText(zpet, text));
  EXPECT_STREQ(zpet.document_element().child("a").attribute("jmeno").value(),
               "Tom & \"Jerry\" <x>\n");
}

TEST(XmlSoubor, CteVzdyJakoUtf8) {
  pugi::xml_document doc;
  const QByteArray latin = "<?xml version=\"1.0\" encoding=\"windows-1250\"?><r a=\"\xC5\x99\"/>";
  ASSERT_TRUE(NactiXmlText(doc, latin));
  EXPECT_EQ(QString::fromUtf8(doc.document_element().attribute("a").value()),
            QString(QChar(0x159)));
}

TEST(XmlSoubor, ChybyMajiCeskyPopis) {
  QTemporaryDir dir;
  pugi::xml_document doc;
  QString chyba;
  EXPECT_FALSE(NactiXml(doc, dir.filePath(QStringLiteral("nic.xml")), &chyba));
  EXPECT_EQ(chyba, Text("soubor neexistuje"));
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
  EXPECT_FALSE(UlozXml(doc, QStringLiteral("/proc/nelze/soubor.xml"), &chyba));
  EXPECT_TRUE(chyba.startsWith(Text("Soubor /proc/nelze/soubor.xml nelze zapsat")));
}

TEST(CeleCislo, Pripady) {
  struct P {
    const char* text;
    std::optional<int> cislo;
  };
  for (const P& p : {P{"12", 12}, P{" -1 ", -1}, P{"+7", 7}, P{"0", 0}, P{"", std::nullopt},
                     P{"abc", std::nullopt}, P{"1a", std::nullopt}, P{"+-1", std::nullopt},
                     P{"99999999999", std::nullopt}, P{"0x10", std::nullopt},
                     P{"2147483647", 2147483647}, P{"-", std::nullopt}}) {
    EXPECT_EQ(CeleCislo(p.text), p.cislo) << p.text;
  }
}
