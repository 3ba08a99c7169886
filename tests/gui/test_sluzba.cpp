// The course service in the real window against the real KvizelSluzba on 127.0.0.1 with its own
// authority: the catalogue, downloads, automatic updates, deletion, the attachments and the
// new-version check.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Okno.h"
#include "SpustenaSluzba.h"
#include "app/gui/DomovskaStranka.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"

namespace kvizel::test {

namespace {

const QString V1 = QStringLiteral("2611011200");
const QString V2 = QStringLiteral("2612011200");

// Counts how often a widget comes on show, however briefly.
class TPocitadloZobrazeni : public QObject {
 public:
  explicit TPocitadloZobrazeni(QWidget* w) { w->installEventFilter(this); }
  int Pocet = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++Pocet;
    return false;
  }
};

}  // namespace

class Sluzba : public OknoTest {
 protected:
  void SetUp() override {
    OknoTest::SetUp();
    ASSERT_TRUE(sklad.isValid());
    balicky = sklad.path() + QStringLiteral("/balicky");
    QDir().mkpath(balicky);
  }
  void TearDown() override {
    OknoTest::TearDown();
    if (sluzba) sluzba->Zastav();
  }

  // A generated course of `otazek` questions in the package directory, plus a marker file
  // whose content tells the versions apart.
  void Balicek(const QString& kurz, const QByteArray& znacka, int otazek = 3) {
    ZapisKurz(balicky + QLatin1Char('/') + kurz, {TSkupinaKurzu(otazek, 1)});
    zkouska::ZapisSoubor(balicky + QLatin1Char('/') + kurz + QStringLiteral("/znacka.txt"), znacka);
    zkouska::ZapisSoubor(balicky + QLatin1Char('/') + kurz + QStringLiteral("/poznamky.txt"),
                         "poznamky " + znacka);
  }
  // The same course installed in the program directory at version `verze` of App.Config.
  void Nainstaluj(const QString& kurz, const QByteArray& znacka) {
    ZapisKurz(cesta + kurz, {TSkupinaKurzu(3, 1)});
    ZapisSoubor(kurz + QStringLiteral("/znacka.txt"), znacka);
    ZapisSoubor(kurz + QStringLiteral("/otazky_err.xml"), "<chyby/>");
  }
  // sluzba.conf: one line per package "name verze dostupny"; the new-version reply last.
  void Nabidka(const std::vector<std::tuple<QString, QString, int>>& polozky,
               const QByteArray& novaVerze = "dostupna = 0\n") {
    QByteArray conf;
    for (const auto& [jmeno, verze, dostupny] : polozky)
      conf += "[" + jmeno.toUtf8() + "]\nverze = " + verze.toUtf8() +
              "\ndostupny = " + QByteArray::number(dostupny) + "\n";
    conf += "[informace]\nverze = 2601010000\ndostupny = 1\n";
    conf +=
        "[novaVerze]\nverze = 2.99.0.99\nurl = https://www.kvizel.cz\n"
        "coNoveho = Nové kurzy.\\nOpravy chyb.\nkod = 9999\n" +
        novaVerze;
    zkouska::ZapisSoubor(balicky + QStringLiteral("/sluzba.conf"), conf);
  }
  bool SpustSluzbu(const QStringList& volby = {}) {
    sluzba = std::make_unique<zkouska::TSpustenaSluzba>(balicky, volby);
    if (!sluzba->Spust()) return false;
    QFile::remove(cesta + QStringLiteral("sluzba-ca.pem"));
    if (!QFile::copy(sluzba->SouborCA(), cesta + QStringLiteral("sluzba-ca.pem"))) return false;
    adresaSluzby = sluzba->Adresa();
    return true;
  }
  // App.Config: the selected course, the installed courses with their versions and more.
  void Nastaveni(int vybrany, const std::vector<std::pair<QString, QString>>& kurzy,
                 const QByteArray& dalsi = {}) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Kvizel>\r\n";
    for (const auto& [druh, verze] : kurzy)
      xml += "<kurz druh=\"" + druh.toUtf8() + "\"><nazev>" + druh.toUtf8() +
             " kurz</nazev><verze>" + verze.toUtf8() + "</verze></kurz>\r\n";
    xml += "<vyuka><vybranyKurz>" + QByteArray::number(vybrany) + "</vybranyKurz></vyuka>\r\n";
    xml += dalsi + "</Kvizel>\r\n";
    ZapisSoubor(QStringLiteral("App.Config"), xml);
  }
  TSluzbaOvladac& S() { return okno->Sluzba(); }
  TRadekKurzu& Radek(int k) { return S().tbiVyberKurzu->Radky[size_t(k)]; }
  const TNastaveni& N() { return okno->Stav().Nastaveni; }
  bool IkonaVidet(int k) { return !Radek(k).img->isHidden(); }

  QTemporaryDir sklad;
  QString balicky;
  std::unique_ptr<zkouska::TSpustenaSluzba> sluzba;
};

TEST_F(Sluzba, StavyKatalogu) {
  Balicek(QStringLiteral("kt"), "kt");
  Balicek(QStringLiteral("kte"), "kte");
  Balicek(QStringLiteral("ktk"), "ktk");
  Nainstaluj(QStringLiteral("kte"), "kte");
  Nabidka({{QStringLiteral("kt"), V2, 1},
           {QStringLiteral("kte"), V2, 1},
           {QStringLiteral("ktk"), V2, 0},
           {QStringLiteral("ktadr"), QStringLiteral("abc"), 1},
           {QStringLiteral("prilohy"), V2, 0}});
  ASSERT_TRUE(SpustSluzbu());
  // This run takes the address from App.Config, as the program does.
  Nastaveni(-1, {{QStringLiteral("kte"), V2}},
            "<sluzba><adresa>" + sluzba->Adresa().toUtf8() + "</adresa></sluzba>\r\n");
  adresaSluzby.clear();
  TfrmMain& o = Spust();
  ASSERT_TRUE(CekejNaKlid(20000));
  EXPECT_EQ(N().AdresaSluzby, sluzba->Adresa());
  // No course selected: the warning over the course selection.
  EXPECT_TRUE(o.layWarning->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberKurzu"));
  Klikni(o.layWarning->btnWarningOK);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberKurzu"));

  struct P {
    int kurz;
    bool nabizen;
    bool ikona;
  };
  const P tabulka[] = {
      {0, true, true},    // offered, not on disk: download icon, nothing starts by itself
      {1, true, false},   // offered, on disk, current
      {2, false, false},  // not offered
      {3, true, false},   // offered with a version that is no number: never newer
  };
  for (const P& p : tabulka) {
    SCOPED_TRACE(p.kurz);
    EXPECT_EQ(Radek(p.kurz).layLbl->isEnabled(), p.nabizen);
    EXPECT_EQ(IkonaVidet(p.kurz), p.ikona);
  }
  EXPECT_FALSE(QFileInfo::exists(cesta + QStringLiteral("kt")));
  EXPECT_FALSE(S().rctDownload->isVisible());
  EXPECT_FALSE(S().ZjistovaniKurzu);
  // A course is on disk: the deletion row can be used.
  EXPECT_TRUE(S().tbiVyberKurzu->layLblOdstranitKurzy->isEnabled());
  Snimek(QStringLiteral("sluzba_vyber_kurzu"));

  // Clicking a current course's label selects it and returns to the settings.
  Klikni(Radek(1).lbl);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiNastaveni"));
  EXPECT_EQ(N().VybranyKurz, 1);
  EXPECT_EQ(o.NastaveniAplikace().tbiNastaveni->lblRozsahKurzu->text(), QStringLiteral("kte kurz"));
  // Leaving the settings loads the course: learning can start.
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnNastaveniZpet);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_TRUE(o.tbiMain->layUvodVyuka->isEnabled());
  // The address is kept in the file.
  EXPECT_TRUE(CtiSoubor(QStringLiteral("App.Config")).contains(sluzba->Adresa().toUtf8()));
}

TEST_F(Sluzba, BezSluzbyZustaneObrazovkaPouzitelna) {
  // The fixture's address is a closed port: no reply to anything.
  TfrmMain& o = Spust();
  ASSERT_TRUE(CekejNaKlid(20000));
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberKurzu"));
  o.layWarning->hide();
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(Radek(k).layLbl->isEnabled());
    EXPECT_FALSE(IkonaVidet(k));
  }
  EXPECT_FALSE(S().tbiVyberKurzu->layLblOdstranitKurzy->isEnabled());
  EXPECT_FALSE(S().ZjistovaniKurzu);
  // A version check the user asked for says that it failed and leaves no panel up.
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnNovaVerze);
  ASSERT_TRUE(CekejNaKlid(20000));
  EXPECT_FALSE(o.layInfoPanel->isVisible());
  EXPECT_EQ(o.layToast->lblToast->text(), QString::fromUtf8("Chyba při zjištění nové verze"));
}

TEST_F(Sluzba, StazeniVyberAVyuka) {
  Balicek(QStringLiteral("kt"), "kt", 5);
  Nabidka({{QStringLiteral("kt"), V2, 1}, {QStringLiteral("prilohy"), V2, 0}});
  ASSERT_TRUE(SpustSluzbu());
  TfrmMain& o = Spust();
  ASSERT_TRUE(CekejNaKlid(20000));
  o.layWarning->hide();
  ASSERT_TRUE(IkonaVidet(0));
  // The label of a course to download acts as its icon.
  Klikni(Radek(0).lbl);
  ASSERT_TRUE(Cekej([&] { return IkonaVidet(0) == false; }, 20000));
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(N().Kurz[0].Verze, V2);
  EXPECT_EQ(CtiSoubor(QStringLiteral("kt/znacka.txt")), "kt");
  EXPECT_TRUE(QFileInfo::exists(cesta + QStringLiteral("kt.ini")));
  EXPECT_FALSE(Radek(0).layPb->isVisible());
  EXPECT_FALSE(o.layInfoPanel->isVisible());
  EXPECT_TRUE(CtiSoubor(QStringLiteral("App.Config")).contains("<verze>" + V2.toUtf8()));
  EXPECT_TRUE(S().tbiVyberKurzu->layLblOdstranitKurzy->isEnabled());

  Klikni(Radek(0).lbl);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiNastaveni"));
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnNastaveniZpet);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_TRUE(o.tbiMain->layUvodVyuka->isEnabled());
  ZahajVyuku(0);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  EXPECT_EQ(o.Stav().NacteneOtazky.size(), 5u);
}

TEST_F(Sluzba, StazeniSeChybouDruhehoSouboru) {
  Balicek(QStringLiteral("kt"), "kt");
  Nabidka({{QStringLiteral("kt"), V2, 1}, {QStringLiteral("prilohy"), V2, 0}});
  ASSERT_TRUE(SpustSluzbu({QStringLiteral("--selhani"), QStringLiteral("404:2")}));
  TfrmMain& o = Spust();
  ASSERT_TRUE(CekejNaKlid(20000));
  o.layWarning->hide();
  Klikni(Radek(0).img);
  ASSERT_TRUE(Cekej([&] { return o.layWarning->isVisible(); }, 20000));
  ASSERT_TRUE(CekejNaKlid());
  const QStringList radky = QString::fromUtf8(CtiSoubor(QStringLiteral("kt.ini")))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_GE(radky.size(), 3);
  EXPECT_EQ(o.layWarning->lblWarningNadpis->text(), QString::fromUtf8("Chyba stažení"));
  EXPECT_EQ(o.layWarning->lblWarningText->text(),
            QString::fromUtf8("Chyba stažení souboru ") + radky[1] +
                QString::fromUtf8(" v kurzu KT.\nKontaktujte autora."));
  // The first file is there, the failed one left nothing, the third was not asked for.
  EXPECT_TRUE(QFileInfo::exists(cesta + QStringLiteral("kt/") + radky[0]));
  EXPECT_FALSE(QFileInfo::exists(cesta + QStringLiteral("kt/") + radky[1]));
  EXPECT_FALSE(QFileInfo::exists(cesta + QStringLiteral("kt/") + radky[2]));
  EXPECT_EQ(N().Kurz[0].Verze, VychoziVerze);
  Snimek(QStringLiteral("sluzba_chyba_stazeni"));
  // The row can be used again: the icon is back and enabled, the bar is gone.
  EXPECT_TRUE(IkonaVidet(0));
  EXPECT_TRUE(Radek(0).layImg->isEnabled());
  EXPECT_FALSE(Radek(0).layPb->isVisible());
  EXPECT_FALSE(o.layInfoPanel->isVisible());
  // The warning's OK leaves the user on the course selection.
  Klikni(o.layWarning->btnWarningOK);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberKurzu"));
}

TEST_F(Sluzba, AutomatickaAktualizaceDvouKurzu) {
  Balicek(QStringLiteral("kt"), "kt nova", 4);
  Balicek(QStringLiteral("kte"), "kte nova", 4);
  Nainstaluj(QStringLiteral("kt"), "kt stara");
  Nainstaluj(QStringLiteral("kte"), "kte stara");
  Nabidka({{QStringLiteral("kt"), V2, 1},
           {QStringLiteral("kte"), V2, 1},
           {QStringLiteral("prilohy"), V2, 0}});
  ASSERT_TRUE(SpustSluzbu());
  Nastaveni(0, {{QStringLiteral("kt"), V1}, {QStringLiteral("kte"), V1}});
  okno = std::make_unique<TfrmMain>(cesta);
  okno->UkonceniProcesu = [this](int kod) { ukonceno = kod; };
  okno->Sluzba().VnucenaAdresa = adresaSluzby;
  TPocitadloZobrazeni zobrazeni(okno->Sluzba().rctDownload);
  okno->show();
  ASSERT_TRUE(CekejNaKlid(30000));
  TfrmMain& o = *okno;
  EXPECT_EQ(zobrazeni.Pocet, 1);
  EXPECT_FALSE(S().rctDownload->isVisible());
  EXPECT_EQ(o.layToast->lblToast->text(), QString::fromUtf8("Stažené kurzy byly aktualizovány"));
  for (int k : {0, 1}) {
    const QString kurz = IdentifikatoryKurzu[size_t(k)];
    SCOPED_TRACE(kurz.toStdString());
    EXPECT_EQ(N().Kurz[size_t(k)].Verze, V2);
    EXPECT_EQ(CtiSoubor(kurz + QStringLiteral("/znacka.txt")), kurz.toUtf8() + " nova");
    // The wrong answers survive an automatic update.
    EXPECT_EQ(CtiSoubor(kurz + QStringLiteral("/otazky_err.xml")), "<chyby/>");
    EXPECT_FALSE(IkonaVidet(k));
  }
  // A refresh now finds both current and starts nothing.
  S().SpustKatalog();
  ASSERT_TRUE(CekejNaKlid(20000));
  EXPECT_EQ(zobrazeni.Pocet, 1);
}

TEST_F(Sluzba, OdstraneniKurzuSPotvrzenim) {
  Balicek(QStringLiteral("kt"), "kt");
  Nainstaluj(QStringLiteral("kt"), "kt");
  Nabidka({{QStringLiteral("kt"), V2, 1}, {QStringLiteral("prilohy"), V2, 0}});
  ASSERT_TRUE(SpustSluzbu());
  Nastaveni(0, {{QStringLiteral("kt"), V2}});
  TfrmMain& o = Spust();
  ASSERT_TRUE(CekejNaKlid(20000));
  ASSERT_TRUE(o.tbiMain->layUvodVyuka->isEnabled());
  S().btnVybratKurzClick();
  ASSERT_TRUE(CekejNaKlid(20000));
  EXPECT_FALSE(IkonaVidet(0));

  // Cancelled: nothing happens.
  Klikni(S().tbiVyberKurzu->imgOdstranitKurzy);
  ASSERT_TRUE(S().rctPotvrzeniMazani->isVisible());
  Snimek(QStringLiteral("sluzba_potvrzeni_mazani"));
  Klikni(S().rctPotvrzeniMazani->btnPotvrzeniZrusit);
  EXPECT_FALSE(S().rctPotvrzeniMazani->isVisible());
  EXPECT_TRUE(QFileInfo::exists(cesta + QStringLiteral("kt/otazky.xml")));
  // The back step closes the question as well.
  Klikni(S().tbiVyberKurzu->imgOdstranitKurzy);
  o.ZpetnyKrok();
  EXPECT_FALSE(S().rctPotvrzeniMazani->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberKurzu"));

  Klikni(S().tbiVyberKurzu->imgOdstranitKurzy);
  Klikni(S().rctPotvrzeniMazani->btnPotvrzeniOdstranit);
  ASSERT_TRUE(CekejNaKlid(20000));
  EXPECT_EQ(o.layToast->lblToast->text(), QString::fromUtf8("Soubory kurzů byly odstraněny"));
  EXPECT_FALSE(QFileInfo::exists(cesta + QStringLiteral("kt")));
  EXPECT_FALSE(QFileInfo::exists(cesta + QStringLiteral("kt.ini")));
  EXPECT_EQ(N().VybranyKurz, -1);
  EXPECT_EQ(N().Kurz[0].Verze, VychoziVerze);
  EXPECT_FALSE(o.tbiMain->layUvodVyuka->isEnabled());
  EXPECT_FALSE(o.tbiMain->layUvodTest->isEnabled());
  EXPECT_EQ(o.tbiMain->lblNazevAplikace->text(), QString::fromUtf8("Kvizel   STK / SME / K / ADR"));
  EXPECT_EQ(o.NastaveniAplikace().tbiNastaveni->lblRozsahKurzu->text(),
            QString::fromUtf8("Žádný vybraný kurz..."));
  EXPECT_FALSE(o.layInfoPanel->isVisible());
  // The catalogue asked again offers the course for download.
  EXPECT_TRUE(IkonaVidet(0));
  EXPECT_TRUE(CtiSoubor(QStringLiteral("App.Config")).contains("<vybranyKurz>-1</vybranyKurz>"));
}

TEST_F(Sluzba, PrilohySeStahnouSamy) {
  QDir().mkpath(balicky + QStringLiteral("/prilohy"));
  QFile::copy(QStringLiteral(KVIZEL_DATA "/prilohy/prilohy.xml"),
              balicky + QStringLiteral("/prilohy/prilohy.xml"));
  Nabidka({{QStringLiteral("prilohy"), V2, 1}});
  ASSERT_TRUE(SpustSluzbu());
  TfrmMain& o = Spust();
  o.layWarning->hide();
  // The timer waits a second after the refresh; then the download and the list follow.
  ASSERT_TRUE(Cekej([&] { return o.tbiMain->layUvodPrilohy->isEnabled(); }, 30000));
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(N().Prilohy.Verze, V2);
  EXPECT_EQ(CtiSoubor(QStringLiteral("prilohy/prilohy.xml")),
            zkouska::PrectiSoubor(QStringLiteral(KVIZEL_DATA "/prilohy/prilohy.xml")));
  EXPECT_TRUE(CtiSoubor(QStringLiteral("App.Config")).contains("<prilohy>"));
}

TEST_F(Sluzba, NovaVerzeJednouDenneNaZadostVzdy) {
  Nabidka({{QStringLiteral("prilohy"), V2, 0}}, "dostupna = 1\n");
  ASSERT_TRUE(SpustSluzbu());
  // The once-a-day rule works where App.Config holds CheckNewVersion.
  Nastaveni(-1, {}, "<CheckNewVersion/>\r\n");
  const QString dnes = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  {
    TfrmMain& o = Spust();
    ASSERT_TRUE(CekejNaKlid(20000));
    ASSERT_TRUE(S().layNovaVerze->isVisible());
    EXPECT_EQ(S().layNovaVerze->lblNovaVerzePopis->text(),
              QString::fromUtf8("K dispozici je nová verze aplikace Kvizel (ver. 2.99.0.99)"));
    EXPECT_EQ(S().layNovaVerze->lblNovaVerzeText->text(),
              QString::fromUtf8("Nové kurzy.\nOpravy chyb."));
    EXPECT_EQ(S().rctCoNoveho->memCoNoveho->toPlainText(),
              QString::fromUtf8("Nové kurzy.\nOpravy chyb."));
    EXPECT_TRUE(CtiSoubor(QStringLiteral("App.Config")).contains("<CheckDate>" + dnes.toUtf8()));
    Snimek(QStringLiteral("sluzba_nova_verze"));
    // The back step closes the announcement first.
    o.ZpetnyKrok();
    EXPECT_FALSE(S().layNovaVerze->isVisible());
    o.layWarning->hide();
    // Saving the settings keeps the date.
    ASSERT_TRUE(o.NastaveniAplikace().UlozNastaveni());
    EXPECT_TRUE(CtiSoubor(QStringLiteral("App.Config")).contains("<CheckDate>" + dnes.toUtf8()));
  }
  OknoTest::TearDown();
  // The same day again: no announcement by itself, but always when asked.
  TfrmMain& o = Spust();
  ASSERT_TRUE(CekejNaKlid(20000));
  EXPECT_FALSE(S().layNovaVerze->isVisible());
  o.layWarning->hide();
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnNovaVerze);
  ASSERT_TRUE(CekejNaKlid(20000));
  EXPECT_TRUE(S().layNovaVerze->isVisible());
  EXPECT_FALSE(o.layInfoPanel->isVisible());
  Klikni(S().layNovaVerze->btnNovaVerzeOK);
  EXPECT_FALSE(S().layNovaVerze->isVisible());
  // What's new shows the announced text; its OK stores the settings.
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnCoJeNoveho);
  EXPECT_TRUE(S().rctCoNoveho->isVisible());
  EXPECT_EQ(S().rctCoNoveho->memCoNoveho->toPlainText(),
            QString::fromUtf8("Nové kurzy.\nOpravy chyb."));
  Snimek(QStringLiteral("sluzba_co_noveho"));
  Klikni(S().rctCoNoveho->btnCoNovehoOK);
  EXPECT_FALSE(S().rctCoNoveho->isVisible());

  // No new version: the user hears that theirs is current.
  Nabidka({{QStringLiteral("prilohy"), V2, 0}}, "dostupna = 0\n");
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnNovaVerze);
  ASSERT_TRUE(CekejNaKlid(20000));
  EXPECT_FALSE(S().layNovaVerze->isVisible());
  EXPECT_EQ(o.layToast->lblToast->text(), QString::fromUtf8("Používáte aktuální verzi"));
}

TEST_F(Sluzba, ObrazovkySledujiPismo) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.NastaveniAplikace().tbiNastaveni->trbFontSize->setValue(14);
  ASSERT_EQ(N().FontSize, 28);
  // Panels made when first used, after the change, come in the size of the moment.
  S().rctCoNoveho.get();
  S().rctDownload.get();
  S().layNovaVerze.get();
  for (const char* jmeno :
       {"lblVyberKurzuNadpis", "lblSeznamKurzu", "lblKT", "lblKTADR", "lblOdstranitKurzy",
        "lblPrubehDwnl", "lblDwnlKTE", "lblCoNoveho", "memCoNoveho", "lblCoNovehoOK",
        "lblNovaVerzePopis", "lblNovaVerzeZavrit"}) {
    SCOPED_TRACE(jmeno);
    QWidget* w = Najdi(QString::fromLatin1(jmeno));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->font().pixelSize(), 28);
  }
  Snimek(QStringLiteral("sluzba_vyber_kurzu_28"));
  for (QProgressBar* b : S().rctDownload->pbDwnl) b->setRange(0, 4);
  S().rctDownload->pbDwnl[0]->setValue(4);
  S().rctDownload->pbDwnl[2]->setValue(1);
  S().rctDownload->show();
  S().rctDownload->raise();
  Snimek(QStringLiteral("sluzba_aktualizace_28"));
  S().rctDownload->hide();
  o.showMaximized();
  QCoreApplication::processEvents();
  Snimek(QStringLiteral("sluzba_vyber_kurzu_max"));
}

}  // namespace kvizel::test
