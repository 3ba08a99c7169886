#include <gtest/gtest.h>

#include <QMutex>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <thread>

#include "Pomocne.h"
#include "course/CteniKurzu.h"
#include "platform/XmlSoubor.h"

using namespace kvizel;

namespace {

// One group of `pocet` questions; every seventh has a picture. `vadne` are the places of
// questions whose spravne is no number.
QByteArray VelkaSkupina(int pocet, const std::vector<int>& vadne = {}) {
  QByteArray s =
      "<kurz><test dobaTestu=\"30\" prospelProcent=\"80\"/><skupinyOtazek><skupina id=\"0\">";
  for (int i = 0; i < pocet; ++i) {
    const QByteArray c = QByteArray::number(i);
    const bool vadna = std::find(vadne.begin(), vadne.end(), i) != vadne.end();
    s += "<otazka id=\"" + c + "\" cislo=\"q" + c + "\" popis=\"Otázka č. " + c + "\" spravne=\"" +
         (vadna ? "x" : "1") + "\" obrazek=\"" + (i % 7 == 0 ? "1" : "") +
         "\"><odpoved popis=\"Správně " + c + "\"/><odpoved popis=\"Špatně " + c +
         "a\"/><odpoved popis=\"Špatně " + c + "b\"/></otazka>";
  }
  return s + "</skupina></skupinyOtazek></kurz>";
}

// The record holds the file's question: same texts, the correct answer where it says.
void JakoVSouboru(const TOtazka& z, const TOtazkaVSouboru& o, int skupina, bool chybna) {
  EXPECT_EQ(z.Skupina, skupina);
  EXPECT_EQ(z.Cislo, o.Cislo);
  EXPECT_EQ(z.Popis.Text(), o.Popis.Text());
  EXPECT_EQ(z.Vybrano, -1);
  EXPECT_EQ(z.ChybnaOdpoved, chybna);
  ASSERT_TRUE(z.SpravnaOdpoved >= 0 && z.SpravnaOdpoved < 3);
  EXPECT_EQ(z.Odpoved[size_t(z.SpravnaOdpoved)].Popis.Text(), o.Odpovedi[0].Text());
  QStringList zobrazene, vSouboru;
  for (size_t i = 0; i < 3; ++i) {
    zobrazene << z.Odpoved[i].Popis.Text();
    vSouboru << o.Odpovedi[i].Text();
  }
  zobrazene.sort();
  vSouboru.sort();
  EXPECT_EQ(zobrazene, vSouboru) << o.Cislo.toStdString();
}

}  // namespace

// A group large enough to be read in two parts gives the records of the plain reader, in
// file order; bad pictures drop their strip and are named in order; the counter only grows,
// on the calling thread, and ends at the group's size.
TEST(NactiZaznamySkupiny, VelkaSkupinaVeDvouCastechJakoPostupne) {
  const int pocet = int(2 * MinimumCasti) + 11;
  TDocasnyKurz k;
  k.Zapis(QStringLiteral("otazky.xml"), VelkaSkupina(pocet));
  const TOtazkySkupiny postupne = NactiOtazkySkupiny(k.Adresar(), 0, false);
  ASSERT_TRUE(postupne.Uspech) << postupne.Chyba.toStdString();
  ASSERT_EQ(postupne.Otazky.size(), size_t(pocet));

  QMutex zamek;
  QStringList dotazy;
  std::vector<size_t> postup;
  const std::thread::id volajici = std::this_thread::get_id();
  TVolbyZaznamu volby;
  // Every fourteenth question's picture cannot be shown.
  volby.VadnyObrazek = [&](const QString& cislo) {
    QMutexLocker z(&zamek);
    dotazy << cislo;
    return cislo.mid(1).toInt() % 14 == 0 ? cislo + QStringLiteral(".jpg") : QString();
  };
  volby.Postup = [&](size_t hotovo) {
    EXPECT_EQ(std::this_thread::get_id(), volajici);
    postup.push_back(hotovo);
  };
  TZaznamySkupiny z = NactiZaznamySkupiny(k.Adresar(), 0, false, volby);
  ASSERT_TRUE(z.Uspech) << z.Chyba.toStdString();
  ASSERT_EQ(z.Otazky.size(), size_t(pocet));
  z.Zbytek.reset();  // the records keep their texts once the parsed file is freed
  QStringList vadne, sObrazkem;
  for (int i = 0; i < pocet; ++i) {
    JakoVSouboru(z.Otazky[size_t(i)], postupne.Otazky[size_t(i)], 0, false);
    const int obrazek = i % 7 != 0 ? -1 : i % 14 == 0 ? 0 : 1;
    EXPECT_EQ(z.Otazky[size_t(i)].CisloObrazku, obrazek) << i;
    if (i % 7 == 0) sObrazkem << QStringLiteral("q%1").arg(i);
    if (i % 14 == 0) vadne << QStringLiteral("q%1.jpg").arg(i);
  }
  EXPECT_EQ(z.VadneObrazky, vadne);
  dotazy.sort();
  sObrazkem.sort();
  EXPECT_EQ(dotazy, sObrazkem);  // each picture looked at once
  ASSERT_GE(postup.size(), 2u);
  EXPECT_TRUE(std::is_sorted(postup.begin(), postup.end()));
  EXPECT_EQ(postup.back(), size_t(pocet));
}

// Whichever part meets a malformed question, the group fails with the message of the first one
// in file order, as the plain reader gives it, and keeps no records.
TEST(NactiZaznamySkupiny, VadnaOtazkaVKterekoliCastiJakoPostupne) {
  const int pocet = int(2 * MinimumCasti) + 3;
  for (const std::vector<int>& vadne :
       {std::vector<int>{5}, std::vector<int>{pocet - 2}, std::vector<int>{pocet - 2, 17},
        std::vector<int>{pocet / 2}}) {
    TDocasnyKurz k;
    k.Zapis(QStringLiteral("otazky.xml"), VelkaSkupina(pocet, vadne));
    const TOtazkySkupiny postupne = NactiOtazkySkupiny(k.Adresar(), 0, false);
    ASSERT_FALSE(postupne.Uspech);
    const TZaznamySkupiny z = NactiZaznamySkupiny(k.Adresar(), 0, false, {});
    EXPECT_FALSE(z.Uspech);
    EXPECT_EQ(z.Chyba, postupne.Chyba);
    EXPECT_TRUE(z.Chyba.contains(
        QStringLiteral("otázka q%1 skupiny 0").arg(*std::min_element(vadne.begin(), vadne.end()))))
        << z.Chyba.toStdString();
    EXPECT_TRUE(z.Otazky.empty());
  }
}

// The header's count only lets the records be made early: a wrong or absurd one still gives
// exactly the file's questions with no room kept beside them; the caller's work meanwhile ends
// before the questions are read.
TEST(NactiZaznamySkupiny, OcekavanyPocetJenNapovida) {
  const size_t pocet = 50;
  TDocasnyKurz k;
  k.Zapis(QStringLiteral("otazky.xml"), VelkaSkupina(int(pocet)));
  for (const size_t ocekavano : {size_t(0), pocet, pocet + 5, pocet - 5, size_t(1) << 40}) {
    std::atomic<bool> skoncila = false;
    TVolbyZaznamu volby;
    volby.Ocekavano = ocekavano;
    volby.BehemCteni = [&](const std::atomic<bool>& dost) {
      while (!dost) std::this_thread::yield();
      skoncila = true;
    };
    volby.VadnyObrazek = [&](const QString&) {
      EXPECT_TRUE(skoncila);
      return QString();
    };
    const TZaznamySkupiny z = NactiZaznamySkupiny(k.Adresar(), 0, false, volby);
    ASSERT_TRUE(z.Uspech) << z.Chyba.toStdString();
    EXPECT_EQ(z.Otazky.size(), pocet) << ocekavano;
    EXPECT_EQ(z.Otazky.capacity(), pocet) << ocekavano;
    EXPECT_TRUE(skoncila);
  }
}

// Small groups, wrong answers only, missing files: the same questions and messages as the plain
// reader, the records marked as wrong answers where asked.
TEST(NactiZaznamySkupiny, VzorovyKurzJakoPostupne) {
  TDocasnyKurz k;
  k.KopirujVzor();
  TDocasnyKurz prazdny;
  struct P {
    const TDocasnyKurz* kurz;
    int skupina;
    bool jenChybne;
  };
  for (const P& p : {P{&k, 0, false}, P{&k, 1, false}, P{&k, 2, false}, P{&k, 0, true},
                     P{&k, 3, true}, P{&k, 99, false}, P{&prazdny, 0, false}}) {
    const TOtazkySkupiny postupne = NactiOtazkySkupiny(p.kurz->Adresar(), p.skupina, p.jenChybne);
    TZaznamySkupiny z = NactiZaznamySkupiny(p.kurz->Adresar(), p.skupina, p.jenChybne, {});
    z.Zbytek.reset();
    EXPECT_EQ(z.Uspech, postupne.Uspech) << p.skupina;
    EXPECT_EQ(z.Chyba, postupne.Chyba);
    ASSERT_EQ(z.Otazky.size(), postupne.Otazky.size()) << p.skupina;
    for (size_t i = 0; i < z.Otazky.size(); ++i) {
      JakoVSouboru(z.Otazky[i], postupne.Otazky[i], p.skupina, p.jenChybne);
      EXPECT_EQ(z.Otazky[i].CisloObrazku, postupne.Otazky[i].CisloObrazku);
    }
  }
}

// The file is read into the parser's own memory: a file that reports no size (or grows while
// it is read) is read to its end or refused past the cap, and every file gives the result and
// message of the same text parsed from memory.
TEST(CtiXml, SouborJakoTextVPameti) {
  TDocasnyKurz k;
  const QByteArray hluboky =
      QByteArray("<a>").repeated(NejvetsiHloubkaXml + 1) + QByteArray("</a>").repeated(3);
  for (const QByteArray& obsah :
       {QByteArray(), QByteArray("<r/>"), QByteArray("\xEF\xBB\xBF<r a=\"č\"/>"), QByteArray("<r>"),
        QByteArray("<!-- jen komentář -->"), hluboky}) {
    k.Zapis(QStringLiteral("t.xml"), obsah);
    pugi::xml_document zeSouboru, zPameti;
    QString chybaSouboru, chybaPameti;
    const bool zPametiNacteno = NactiXmlText(zPameti, obsah, &chybaPameti);
    EXPECT_EQ(CtiXml(zeSouboru, k.Cesta(QStringLiteral("t.xml")), 1 << 20, &chybaSouboru),
              zPametiNacteno ? TVysledekCteni::Nacteno : TVysledekCteni::Poskozeny)
        << obsah.constData();
    EXPECT_EQ(chybaSouboru, chybaPameti);
    EXPECT_EQ(QString::fromUtf8(zeSouboru.document_element().attribute("a").value()),
              QString::fromUtf8(zPameti.document_element().attribute("a").value()));
  }

  // Files under /proc report a size of 0 and are longer.
  pugi::xml_document doc;
  QString chyba;
  EXPECT_EQ(CtiXml(doc, QStringLiteral("/proc/self/maps"), 1 << 20, &chyba),
            TVysledekCteni::Poskozeny);
  EXPECT_TRUE(chyba.startsWith(Text("chybný formát XML"))) << chyba.toStdString();
  EXPECT_EQ(CtiXml(doc, QStringLiteral("/proc/self/maps"), 64, &chyba), TVysledekCteni::Poskozeny);
  EXPECT_TRUE(chyba.contains(Text("větší než"))) << chyba.toStdString();
}

// Kept apart from the document, the file's text outlives it: values read from the document stay
// valid (entities decoded) once the document is freed.
TEST(CtiXml, TextSouboruPrezijeDokument) {
  TDocasnyKurz k;
  const QByteArray obsah = "<r a=\"Příčná &amp; podélná\"><b>vůle</b></r>";
  k.Zapis(QStringLiteral("t.xml"), obsah);
  pugi::xml_document doc;
  TTextXml text;
  ASSERT_EQ(CtiXml(doc, text, k.Cesta(QStringLiteral("t.xml")), 1 << 20), TVysledekCteni::Nacteno);
  EXPECT_EQ(text.Bajtu, size_t(obsah.size()));
  const char* a = doc.document_element().attribute("a").value();
  const char* b = doc.document_element().child_value("b");
  doc.reset();
  EXPECT_STREQ(a, "Příčná & podélná");
  EXPECT_STREQ(b, "vůle");

  // A damaged file is refused as by the plain read.
  k.Zapis(QStringLiteral("t.xml"), "<r>");
  EXPECT_EQ(CtiXml(doc, text, k.Cesta(QStringLiteral("t.xml")), 1 << 20),
            TVysledekCteni::Poskozeny);
}
