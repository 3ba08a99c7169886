/*
 * Tests the course readers. NactiHlavickuKurzu reads the header and per-group counts, and
 * NactiOtazkySkupiny reads one group, either all of it or only the numbers recorded in
 * otazky_err.xml. NactiVybraneOtazky picks questions by group and index, and CestaObrazku builds
 * picture paths. Most tests copy the fixture course "kt" into a temporary directory; others write
 * otazky.xml made by Kurz. Failure cases check Uspech, a Chyba that starts with "Soubor " and the
 * path, and what partial result remains.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "Pomocne.h"
#include "course/CteniKurzu.h"

using namespace kvizel;

namespace {

// Question numbers in result order, for comparison with a list made by Seznam.
QStringList Cisla(const std::vector<TOtazkaVSouboru>& otazky) {
  QStringList c;
  for (const TOtazkaVSouboru& o : otazky) c << o.Cislo;
  return c;
}

QStringList Seznam(const char* mezerami) {
  // Split on spaces with empty parts dropped, so "1 2" gives {"1", "2"}; a number with a space in
  // it cannot be written this way.
  return QString::fromUtf8(mezerami).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A course file with one group whose header is `test` and whose group element is `skupina`.
QByteArray Kurz(const char* test, const char* skupiny) {
  // The root carries nadpis="N", which the check at the end of the malformed-file test relies on.
  return QByteArray("<kurz nadpis=\"N\" verze=\"V\">") + test + "<skupinyOtazek>" + skupiny +
         "</skupinyOtazek></kurz>";
}

// A valid test header with dobaTestu 30 and prospelProcent 80, used where only the groups vary.
constexpr const char* kTest = "<test dobaTestu=\"30\" prospelProcent=\"80\"/>";

}  // namespace

TEST(NactiHlavickuKurzu, VzorovyKurzSChybnymiOdpovedmi) {
  TDocasnyKurz k;
  k.KopirujVzor();
  const THlavickaKurzu h = NactiHlavickuKurzu(k.Adresar());
  ASSERT_TRUE(h.Uspech) << h.Chyba.toStdString();
  EXPECT_TRUE(h.Chyba.isEmpty());
  EXPECT_TRUE(h.Nacteno);
  EXPECT_EQ(h.Nadpis, QStringLiteral("Kontrolní technik STK"));
  EXPECT_EQ(h.Verze, QStringLiteral("2403151200"));
  EXPECT_EQ(h.DobaTestu, 30);
  EXPECT_EQ(h.ProspelProcent, 80);
  // The sum of otazekProTest over all groups, in file order.
  EXPECT_EQ(h.CelkemOtazekTestu, 15);  // 5 + 0 + 10 + 0

  struct S {
    int id;
    const char* popis;
    int pocet, testu, chyb;
  };
  // Group 0: pocet 3 is taken as written (4 records); group 1: 3 with a single record;
  // group 2: malformed pocet reads as 0; "03" in the content file is 3 and finds entry "3".
  const std::vector<S> ocekavane{{0, "Právní předpisy", 12, 5, 3},
                                 {1, "Brzdy & kola", 5, 0, 3},
                                 {2, "Osvětlení", 2, 10, 0},
                                 {3, "Id s nulou na začátku", 1, 0, 9}};
  // Skupiny follow the order of the groups in otazky.xml.
  ASSERT_EQ(h.Skupiny.size(), ocekavane.size());
  for (size_t i = 0; i < ocekavane.size(); ++i) {
    const TSkupinaVSouboru& g = h.Skupiny[i];
    EXPECT_EQ(g.ID, ocekavane[i].id);
    EXPECT_EQ(g.Popis, QString::fromUtf8(ocekavane[i].popis));
    EXPECT_EQ(g.PocetOtazek, ocekavane[i].pocet);
    EXPECT_EQ(g.OtazekTestu, ocekavane[i].testu);
    EXPECT_EQ(g.PocetChyb, ocekavane[i].chyb) << "skupina " << i;
  }
}

TEST(NactiHlavickuKurzu, BezSouboruChybNebosPoskozenymMajiVsechnySkupinyNulu) {
  // Two cases: no otazky_err.xml, and a truncated one with an older copy already set aside. Both
  // must give every group PocetChyb 0.
  for (const bool poskozeny : {false, true}) {
    TDocasnyKurz k;
    k.KopirujVzor();
    QFile::remove(k.Cesta(QStringLiteral("otazky_err.xml")));
    if (poskozeny) {
      k.Zapis(QStringLiteral("otazky_err.poskozeny.xml"), "starší");
      k.Zapis(QStringLiteral("otazky_err.xml"), "<chybneOdpovedi><skupina id=\"0\" pocet=\"3\">");
    }
    const THlavickaKurzu h = NactiHlavickuKurzu(k.Adresar());
    ASSERT_TRUE(h.Uspech) << h.Chyba.toStdString();
    ASSERT_EQ(h.Skupiny.size(), 4u);
    for (const TSkupinaVSouboru& g : h.Skupiny) EXPECT_EQ(g.PocetChyb, 0);
    // A broken file is put aside, beside an older copy, so that the next save starts afresh.
    EXPECT_FALSE(k.Existuje(QStringLiteral("otazky_err.xml")));
    EXPECT_EQ(
        k.Precti(QStringLiteral("otazky_err.poskozeny.1.xml")),
        poskozeny ? QByteArray("<chybneOdpovedi><skupina id=\"0\" pocet=\"3\">") : QByteArray());
    EXPECT_EQ(k.Precti(QStringLiteral("otazky_err.poskozeny.xml")),
              poskozeny ? QByteArray("starší") : QByteArray());
    EXPECT_EQ(h.Upozorneni,
              poskozeny ? QString::fromUtf8("Soubor otazky_err.xml byl poškozen, uložen jako "
                                            "otazky_err.poskozeny.1.xml.")
                        : QString());
  }
}

TEST(NactiHlavickuKurzu, VadnySouborSeZastaviSeZpravouASkupinamiDoChyby) {
  struct P {
    const char* nazev;
    QByteArray obsah;  // empty: no file at all
    bool nacteno;
    size_t skupin;
    const char* zprava;  // part of the message after the file name
  };
  // Nacteno is true once the XML parses. skupin counts the groups accepted before the bad one,
  // e.g. 1 for the "id skupiny" case. A group with an unreadable id is named by position ("2.
  // skupina"), otherwise by its id.
  const std::vector<P> pripady{
      {"chybí soubor", QByteArray(), false, 0, "soubor neexistuje"},
      {"není XML", "<kurz><test></kurz>", false, 0, "chybný formát XML"},
      {"prázdný soubor", " ", false, 0, "chybný formát XML"},
      {"bez test", "<kurz><skupinyOtazek/></kurz>", true, 0, "chybí prvek test"},
      {"bez dobaTestu", Kurz("<test prospelProcent=\"80\"/>", ""), true, 0,
       "prvek test nemá platný atribut dobaTestu"},
      {"prospelProcent není číslo", Kurz("<test dobaTestu=\"30\" prospelProcent=\"8O\"/>", ""),
       true, 0, "prvek test nemá platný atribut prospelProcent"},
      {"bez skupinyOtazek", "<kurz><test dobaTestu=\"1\" prospelProcent=\"1\"/></kurz>", true, 0,
       "chybí prvek skupinyOtazek"},
      {"id skupiny",
       Kurz(kTest,
            "<skupina id=\"0\" pocetOtazek=\"1\" otazekProTest=\"1\"/>"
            "<skupina id=\"jedna\" pocetOtazek=\"1\" otazekProTest=\"1\"/>"),
       true, 1, "2. skupina nemá platný atribut id"},
      {"pocetOtazek skupiny",
       Kurz(kTest,
            "<skupina id=\"0\" pocetOtazek=\"1\" otazekProTest=\"1\"/>"
            "<skupina id=\"1\" pocetOtazek=\"1\" otazekProTest=\"1\"/>"
            "<skupina id=\"2\" pocetOtazek=\"\" otazekProTest=\"1\"/>"),
       true, 2, "skupina 2 nemá platný atribut pocetOtazek"},
      {"chybí otazekProTest", Kurz(kTest, "<skupina id=\"0\" pocetOtazek=\"1\"/>"), true, 0,
       "skupina 0 nemá platný atribut otazekProTest"},
  };
  for (const P& p : pripady) {
    SCOPED_TRACE(p.nazev);
    TDocasnyKurz k;
    // Empty content writes no file, which gives the missing-file case.
    if (!p.obsah.isEmpty()) k.Zapis(QStringLiteral("otazky.xml"), p.obsah);
    const THlavickaKurzu h = NactiHlavickuKurzu(k.Adresar());
    EXPECT_FALSE(h.Uspech);
    EXPECT_EQ(h.Nacteno, p.nacteno);
    EXPECT_EQ(h.Skupiny.size(), p.skupin);
    EXPECT_TRUE(
        h.Chyba.startsWith(QStringLiteral("Soubor ") + k.Cesta(QStringLiteral("otazky.xml"))))
        << h.Chyba.toStdString();
    EXPECT_TRUE(h.Chyba.contains(QString::fromUtf8(p.zprava))) << h.Chyba.toStdString();
    // Nadpis is filled even when validation later fails, but only where the content carries a
    // nadpis attribute.
    EXPECT_EQ(h.Nadpis, p.obsah.contains("nadpis") ? QStringLiteral("N") : QString());
  }
}

TEST(NactiHlavickuKurzu, PodivnyAleCitelnyObsah) {
  // Text, comments and processing instructions between groups are not groups; a group nested
  // deeply and invalid UTF-8 do no harm; a hostile total of quotas does not overflow. Nesting
  // beyond the limit makes the file damaged.
  for (const int hloubka : {200, 100000}) {
    const QByteArray hluboko =
        QByteArray("<a>").repeated(hloubka) + QByteArray("</a>").repeated(hloubka);
    // As the check on Nadpis shows, the bytes are read as UTF-8 despite the windows-1250
    // declaration, and the invalid byte becomes U+FFFD.
    const QByteArray obsah =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?>"
        "<jiny nadpis=\"\xC5\xA0patn\xFF\" verze=\"1\">" +
        QByteArray(kTest) +
        "<skupinyOtazek> volný text <!-- komentář --><?pi x?>"
        "<skupina id=\"0\" popis=\"P\" pocetOtazek=\"1\" otazekProTest=\"2147483647\">" +
        hluboko +
        "</skupina> další text <skupina id=\"1\" pocetOtazek=\"1\" otazekProTest=\"1\"/>"
        "</skupinyOtazek></jiny>";
    TDocasnyKurz k;
    k.Zapis(QStringLiteral("otazky.xml"), obsah);
    const THlavickaKurzu h = NactiHlavickuKurzu(k.Adresar());
    if (hloubka > 256) {
      EXPECT_FALSE(h.Uspech);
      EXPECT_TRUE(h.Chyba.contains(QString::fromUtf8("vnořeny"))) << h.Chyba.toStdString();
      continue;
    }
    ASSERT_TRUE(h.Uspech) << h.Chyba.toStdString();
    EXPECT_EQ(h.Nadpis, QStringLiteral("Špatn") + QChar(QChar::ReplacementCharacter));
    ASSERT_EQ(h.Skupiny.size(), 2u);
    EXPECT_EQ(h.Skupiny[1].ID, 1);
    // A group without popis gets an empty Popis.
    EXPECT_EQ(h.Skupiny[1].Popis, QString());
    EXPECT_EQ(h.CelkemOtazekTestu, 2147483647);
  }
}

TEST(NactiOtazkySkupiny, VsechnyOtazkySkupinyVPoradiSouboru) {
  TDocasnyKurz k;
  k.KopirujVzor();
  // With false, every question of group 0 is returned in file order.
  const TOtazkySkupiny v = NactiOtazkySkupiny(k.Adresar(), 0, false);
  ASSERT_TRUE(v.Uspech) << v.Chyba.toStdString();
  EXPECT_EQ(Cisla(v.Otazky), Seznam("1 2 3 4 5 6 7 8 9 10 11 12"));
  const TOtazkaVSouboru& o = v.Otazky[6];
  EXPECT_EQ(o.Popis.Text(), QStringLiteral("Otázka 7"));
  // -1 means the question has no picture.
  EXPECT_EQ(o.CisloObrazku, -1);
  EXPECT_EQ((std::array{o.Odpovedi[0].Text(), o.Odpovedi[1].Text(), o.Odpovedi[2].Text()}),
            (std::array{QStringLiteral("Správně 7"), QStringLiteral("Špatně 7a"),
                        QStringLiteral("Špatně 7b")}));
}

TEST(NactiOtazkySkupiny, ObrazkyAPocetOdpovedi) {
  TDocasnyKurz k;
  k.KopirujVzor();
  const TOtazkySkupiny v = NactiOtazkySkupiny(k.Adresar(), 1, false);
  ASSERT_TRUE(v.Uspech) << v.Chyba.toStdString();
  ASSERT_EQ(v.Otazky.size(), 5u);
  // obrazek "1", "2", "0", absent, empty.
  const int obrazky[] = {1, 2, 0, -1, -1};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(v.Otazky[i].CisloObrazku, obrazky[i]) << i;
  // A fourth answer is ignored, a missing third one is empty.
  EXPECT_EQ(v.Otazky[3].Odpovedi[2].Text(), QStringLiteral("Odpověď 104/2"));
  EXPECT_EQ(v.Otazky[4].Odpovedi[1].Text(), QStringLiteral("Odpověď 105/1"));
  EXPECT_TRUE(v.Otazky[4].Odpovedi[2].isEmpty());
}

TEST(NactiOtazkySkupiny, TextAKomentareMeziPrvkyNejsouOtazkyAniOdpovedi) {
  TDocasnyKurz k;
  k.KopirujVzor();
  const TOtazkySkupiny v = NactiOtazkySkupiny(k.Adresar(), 2, false);
  ASSERT_TRUE(v.Uspech) << v.Chyba.toStdString();
  EXPECT_EQ(Cisla(v.Otazky), Seznam("201 202"));
  EXPECT_EQ(v.Otazky[0].Odpovedi[1], QStringLiteral("Odpověď 201/1"));
  EXPECT_EQ(v.Otazky[0].Odpovedi[2], QStringLiteral("Odpověď 201/2"));
}

// With true, only numbers recorded for the group are returned, matched exactly, so "5 " does not
// match 5. Order follows otazky.xml, not the recorded order.
TEST(NactiOtazkySkupiny, JenChybne) {
  TDocasnyKurz k;
  k.KopirujVzor();
  // Records 2, "5 " (trailing blank: no match), 7 and 11; file order is kept.
  TOtazkySkupiny v = NactiOtazkySkupiny(k.Adresar(), 0, true);
  ASSERT_TRUE(v.Uspech) << v.Chyba.toStdString();
  EXPECT_EQ(Cisla(v.Otazky), Seznam("2 7 11"));

  // An empty entry, no entry, or a group the content file lacks: no questions, no failure.
  for (const int skupina : {3, 7}) {
    v = NactiOtazkySkupiny(k.Adresar(), skupina, true);
    EXPECT_TRUE(v.Uspech);
    EXPECT_TRUE(v.Otazky.empty());
  }
}

// Unlike the header reader, the filtered read fails without a usable otazky_err.xml. An empty file
// counts as damaged and is moved to the plain aside name, since no earlier copy exists.
TEST(NactiOtazkySkupiny, JenChybneBezPouzitelnehoSouboruSelze) {
  for (const bool poskozeny : {false, true}) {
    TDocasnyKurz k;
    k.KopirujVzor();
    const QString cestaChyb = k.Cesta(QStringLiteral("otazky_err.xml"));
    if (poskozeny)
      k.Zapis(QStringLiteral("otazky_err.xml"), QByteArray());
    else
      QFile::remove(cestaChyb);
    const TOtazkySkupiny v = NactiOtazkySkupiny(k.Adresar(), 0, true);
    EXPECT_FALSE(v.Uspech);
    EXPECT_TRUE(v.Otazky.empty());
    EXPECT_TRUE(v.Chyba.startsWith(QStringLiteral("Soubor ") + cestaChyb)) << v.Chyba.toStdString();
    EXPECT_EQ(k.Existuje(QStringLiteral("otazky_err.poskozeny.xml")), poskozeny);
  }
}

TEST(NactiOtazkySkupiny, SkupinaNenalezenaNeboVadnaOtazka) {
  TDocasnyKurz k;
  k.KopirujVzor();
  // "03" is never found as 3; an unknown group gives an empty list.
  for (const int skupina : {3, 99, -1}) {
    const TOtazkySkupiny v = NactiOtazkySkupiny(k.Adresar(), skupina, false);
    EXPECT_TRUE(v.Uspech);
    EXPECT_TRUE(v.Otazky.empty());
  }

  struct P {
    const char* otazka;
    const char* zprava;
  };
  // Reading stops at the bad question. The error names it by cislo if present, otherwise by
  // position ("2."). Question A is kept and B is never read.
  for (const P& p :
       {P{"<otazka cislo=\"C\"/>", "otázka C skupiny 0 nemá platný atribut spravne"},
        P{"<otazka spravne=\"x\"/>", "2. otázka skupiny 0 nemá platný atribut spravne"},
        P{"<otazka cislo=\"C\" spravne=\"1\" obrazek=\"ano\"/>",
          "otázka C skupiny 0 nemá platný atribut obrazek"}}) {
    TDocasnyKurz vadny;
    vadny.Zapis(QStringLiteral("otazky.xml"),
                Kurz(kTest, (QByteArray("<skupina id=\"0\"><otazka cislo=\"A\" spravne=\"1\"/>") +
                             p.otazka + "<otazka cislo=\"B\" spravne=\"1\"/></skupina>")
                                .constData()));
    const TOtazkySkupiny v = NactiOtazkySkupiny(vadny.Adresar(), 0, false);
    EXPECT_FALSE(v.Uspech);
    EXPECT_EQ(Cisla(v.Otazky), Seznam("A"));  // what was read before stays
    EXPECT_EQ(v.Chyba,
              QStringLiteral("Soubor %1: %2.")
                  .arg(vadny.Cesta(QStringLiteral("otazky.xml")), QString::fromUtf8(p.zprava)));
  }

  // An empty course directory fails with a message saying the file does not exist.
  TDocasnyKurz prazdny;
  const TOtazkySkupiny v = NactiOtazkySkupiny(prazdny.Adresar(), 0, false);
  EXPECT_FALSE(v.Uspech);
  EXPECT_TRUE(v.Chyba.contains(QStringLiteral("neexistuje")));
}

TEST(NactiOtazkySkupiny, VelkySouborPadesatMegabajtu) {
  // Generated here, not committed: 50 MB in one group.
  QByteArray obsah = QByteArray("<kurz>") + kTest +
                     "<skupinyOtazek><skupina id=\"0\" pocetOtazek=\"0\" otazekProTest=\"0\">";
  const QByteArray vypln(400, 'x');
  int pocet = 0;
  while (obsah.size() < 50 * 1024 * 1024) {
    obsah += "<otazka cislo=\"" + QByteArray::number(pocet++) + "\" popis=\"" + vypln +
             "\" spravne=\"1\"><o popis=\"a\"/><o popis=\"b\"/><o popis=\"c\"/></otazka>\n";
  }
  obsah += "</skupina></skupinyOtazek></kurz>";
  TDocasnyKurz k;
  k.Zapis(QStringLiteral("otazky.xml"), obsah);
  // Freed before reading, so the test does not hold a second 50 MB copy during the reads.
  obsah.clear();

  const THlavickaKurzu h = NactiHlavickuKurzu(k.Adresar());
  ASSERT_TRUE(h.Uspech) << h.Chyba.toStdString();
  const TOtazkySkupiny v = NactiOtazkySkupiny(k.Adresar(), 0, false);
  ASSERT_TRUE(v.Uspech) << v.Chyba.toStdString();
  // pocet was post-incremented for each question, so it equals the number written, and the last
  // number is pocet - 1.
  ASSERT_EQ(v.Otazky.size(), static_cast<size_t>(pocet));
  EXPECT_EQ(v.Otazky.back().Cislo, QString::number(pocet - 1));
  EXPECT_EQ(v.Otazky.back().Odpovedi[2], QStringLiteral("c"));
}

TEST(NactiVybraneOtazky, VPoradiLosovaniNenalezeneAVadneVynecha) {
  TDocasnyKurz k;
  k.KopirujVzor();
  // Question 4 of group 0 gets spravne="ne", which is not a number.
  k.Zapis(QStringLiteral("otazky.xml"),
          k.Precti(QStringLiteral("otazky.xml"))
              .replace("cislo=\"4\" popis=\"Otázka 4\" spravne=\"1\"",
                       "cislo=\"4\" popis=\"Otázka 4\" spravne=\"ne\""));
  // Indices start at 0 and the result follows this order. {0,11} gives 12, {0,0} gives 1, {2,1}
  // gives 202, {1,0} gives 101 and {2,0} gives 201. The other pairs are skipped quietly, and the
  // call still succeeds.
  const std::vector<TVybranaOtazka> vybrane{{0, 11},  {0, 0}, {2, 1},
                                            {1, 0},   {0, 3},  // spravne is no number
                                            {0, 12},           // no such question
                                            {3, 0},            // the group is written "03"
                                            {9, 0},            // no such group
                                            {-1, -1}, {2, 0}};
  const TOtazkyTestu t = NactiVybraneOtazky(k.Adresar(), vybrane);
  ASSERT_TRUE(t.Uspech) << t.Chyba.toStdString();
  EXPECT_EQ(Cisla(t.Otazky), Seznam("12 1 202 101 201"));
  // The fourth result, 101, has picture 1.
  EXPECT_EQ(t.Otazky[3].CisloObrazku, 1);
  EXPECT_EQ(t.Otazky[0].Odpovedi[0], QStringLiteral("Správně 12"));

  // A missing file, an unclosed root and a root with no content each fail, with no questions at
  // all.
  for (const QByteArray& vadny : {QByteArray(), QByteArray("<kurz>"), QByteArray("<kurz/>")}) {
    TDocasnyKurz v;
    if (!vadny.isEmpty()) v.Zapis(QStringLiteral("otazky.xml"), vadny);
    const TOtazkyTestu t2 = NactiVybraneOtazky(v.Adresar(), vybrane);
    EXPECT_FALSE(t2.Uspech);
    EXPECT_TRUE(t2.Otazky.empty());
    EXPECT_TRUE(
        t2.Chyba.startsWith(QStringLiteral("Soubor ") + v.Cesta(QStringLiteral("otazky.xml"))));
  }
}

TEST(CestaObrazku, JenUvnitrAdresareKurzu) {
  // The result is the directory followed by cislo and ".jpg". Dots and spaces are allowed. An
  // empty number, "..", a slash or backslash, an absolute path or an embedded NUL gives an empty
  // string.
  const QString a = QStringLiteral("/prg/kt/");
  struct P {
    QString cislo;
    QString cesta;
  };
  for (const P& p :
       {P{QStringLiteral("101"), QStringLiteral("/prg/kt/101.jpg")},
        P{QStringLiteral("1.2 a"), QStringLiteral("/prg/kt/1.2 a.jpg")}, P{QString(), QString()},
        P{QStringLiteral("../x"), QString()}, P{QStringLiteral(".."), QString()},
        P{QStringLiteral("a/b"), QString()}, P{QStringLiteral("/etc/passwd"), QString()},
        P{QStringLiteral("a\\b"), QString()},
        P{QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), QString()}}) {
    EXPECT_EQ(CestaObrazku(a, p.cislo), p.cesta) << p.cislo.toStdString();
  }
}

// A picture that is a link used to show a file from anywhere.
TEST(CestaObrazku, OdkazMimoKurzJakoBySouborChybel) {
  TDocasnyKurz k;
  QTemporaryDir venku;
  const QString cizi = venku.filePath(QStringLiteral("cizi.jpg"));
  // Creates an empty target file; the open result is not checked.
  QFile(cizi).open(QIODevice::WriteOnly);
  k.Zapis(QStringLiteral("1.jpg"), "jpeg");
  // 2 links to an existing file outside, 3 links to 1.jpg inside, and 4 links to a missing file
  // outside.
  ASSERT_TRUE(QFile::link(cizi, k.Cesta(QStringLiteral("2.jpg"))));
  ASSERT_TRUE(QFile::link(k.Cesta(QStringLiteral("1.jpg")), k.Cesta(QStringLiteral("3.jpg"))));
  ASSERT_TRUE(
      QFile::link(venku.filePath(QStringLiteral("neni.jpg")), k.Cesta(QStringLiteral("4.jpg"))));
  struct P {
    const char* cislo;
    bool cesta;
  };
  // Links that resolve outside the course give an empty path. A link inside, and 5, which has no
  // file at all, still get their path.
  for (const P& p : {P{"1", true}, P{"2", false}, P{"3", true}, P{"4", false}, P{"5", true}}) {
    const QString c = CestaObrazku(k.Adresar(), QString::fromUtf8(p.cislo));
    EXPECT_EQ(c, p.cesta ? k.Cesta(QString::fromUtf8(p.cislo) + QStringLiteral(".jpg")) : QString())
        << p.cislo;
  }
}
