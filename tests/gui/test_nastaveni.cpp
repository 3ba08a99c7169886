/*
 * Checks the settings page: its switches and font slider at start, its creation on first use, one
 * font setting resizing the texts of every screen, and the font size read from App.Config. It also
 * covers what leaving the page saves and reloads, a save that fails, and the about screen. Tests
 * that need other settings write App.Config into the fixture's folder before Spust. The slider
 * holds half the pixel size kept in Nastaveni.FontSize, as the pairs 11 and 22, 10 and 20 below
 * show.
 */
#include <QFile>
#include <QSlider>

#include "Okno.h"
#include "app/gui/DomovskaStranka.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"
#include "platform/gui/TPrepinac.h"

namespace kvizel::test {

using NastaveniOkno = OknoTest;

// Defaults with no App.Config written here: repetition off, applause on, and the slider at 10, a
// font size of 20.
TEST_F(NastaveniOkno, VychoziStavPrepinacu) {
  TfrmMain& o = Spust();
  EXPECT_FALSE(o.NastaveniAplikace().tbiNastaveni->swOpakovani->isChecked());
  EXPECT_TRUE(o.NastaveniAplikace().tbiNastaveni->swPotlesk->isChecked());
  EXPECT_EQ(o.NastaveniAplikace().tbiNastaveni->trbFontSize->value(), 10);
  EXPECT_FALSE(o.NastaveniAplikace().tbiNastaveni->layNastaveniToast->isVisible());
}

// The settings page is made when first used. Reached by the page order (the next-page action)
// rather than by name, it takes its placeholder's place, with the settings of the moment.
TEST_F(NastaveniOkno, StrankaVzniklaAzPriPrvnimPouziti) {
  ZapisSoubor(QStringLiteral("App.Config"),
              "<Kvizel><vyuka><opakovani>1</opakovani></vyuka>"
              "<rozmeryWindows><fontSize>24</fontSize></rozmeryWindows></Kvizel>");
  TfrmMain& o = Spust();
  o.layWarning->hide();
  // JeLi gives the page only if it exists; null proves that starting the window did not build it.
  ASSERT_EQ(o.NastaveniAplikace().tbiNastaveni.JeLi(), nullptr);
  const int stranek = o.tbcMain->count();
  const int misto = 7;  // after the guide, before the attachments
  o.tbcMain->setCurrentIndex(misto - 1);
  // Moving on from index 6 reaches the placeholder at 7, which is swapped for the real page, so
  // the tab count stays the same.
  o.actNextTab();
  TNastaveniStranka* s = o.NastaveniAplikace().tbiNastaveni.JeLi();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(o.tbcMain->currentWidget(), s);
  EXPECT_EQ(o.tbcMain->indexOf(s), misto);
  EXPECT_EQ(o.tbcMain->count(), stranek);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiNastaveni"));
  EXPECT_TRUE(s->swOpakovani->isChecked());
  // 12 is half of the configured 24, while the heading's pixel size is the 24 itself; opakovani 1
  // turned the switch on.
  EXPECT_EQ(s->trbFontSize->value(), 12);
  EXPECT_EQ(s->findChild<QWidget*>(QStringLiteral("lblNastaveniNadpis"))->font().pixelSize(), 24);
  // Its back step is the page's own: saved, and home.
  Klavesa(Qt::Key_Escape);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
}

TEST_F(NastaveniOkno, VelikostPismaProVsechnyTextyNaraz) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  const char* texty[] = {"lblNazevAplikace", "lblUvodVyuka",    "lblNastaveniNadpis",
                         "lblToast",         "lblWarningText",  "lblOblastNadpis",
                         "lblPoradiOtazky",  "lblTestVysledek", "lblInfoApp"};
  o.NastaveniAplikace().tbiNastaveni->trbFontSize->setValue(11);
  // Slider 11 gives FontSize 22.
  EXPECT_EQ(o.Stav().Nastaveni.FontSize, 22);
  // Screens made when first used, after the change, come in the size of the moment.
  o.NastaveniAplikace().rctAppInfo.get();
  o.Test().tbiVyhodnoceni.get();
  for (const char* t : texty) EXPECT_EQ(Najdi(QString::fromLatin1(t))->font().pixelSize(), 22) << t;
  // The default button puts the slider back to 10, and every listed text, old or newly built, goes
  // to 20.
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnFontSizeDefault);
  EXPECT_EQ(o.NastaveniAplikace().tbiNastaveni->trbFontSize->value(), 10);
  for (const char* t : texty) EXPECT_EQ(Najdi(QString::fromLatin1(t))->font().pixelSize(), 20) << t;
  // Bold stays bold when the size changes.
  EXPECT_TRUE(o.tbiMain->lblNazevAplikace->font().bold());
}

TEST_F(NastaveniOkno, RozsahVelikostiPriStartu) {
  // Each pair is the text in App.Config and the FontSize expected after start. The slider must
  // show half of it, so 8 gives 4.
  for (const auto& [v, cekano] :
       {std::pair{"30", 20}, std::pair{"abc", 10}, std::pair{"7", 20}, std::pair{"8", 8}}) {
    ZapisSoubor(QStringLiteral("App.Config"), QByteArray("<Kvizel><rozmeryWindows><fontSize>") + v +
                                                  "</fontSize></rozmeryWindows></Kvizel>");
    TfrmMain& o = Spust();
    EXPECT_EQ(o.Stav().Nastaveni.FontSize, cekano) << v;
    EXPECT_EQ(o.NastaveniAplikace().tbiNastaveni->trbFontSize->value(), cekano / 2) << v;
    CekejNaKlid();
    // The window is dropped so the next pair starts a fresh one that reads the rewritten file.
    okno.reset();
  }
}

TEST_F(NastaveniOkno, OdchodUlozIPrepinaceANacteNovyKurzJednou) {
  KopirujKurz(QStringLiteral("kt"));
  KopirujKurz(QStringLiteral("kte"));
  VyberKurz(0);
  TfrmMain& o = Spust();
  ASSERT_GT(o.Stav().SkupinyOtazek.size(), 0u);
  const QString nadpisKt = o.tbiMain->lblNazevAplikace->text();

  // Leaving without another course does not read the groups again.
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  Klikni(o.NastaveniAplikace().tbiNastaveni->swOpakovani);
  // Changing a group's text in memory shows whether the groups are read again: if it survives
  // leaving, they were not.
  o.Stav().SkupinyOtazek.front().Popis = QStringLiteral("beze změny");
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnNastaveniZpet);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
  EXPECT_TRUE(o.Stav().Nastaveni.Opakovani);
  EXPECT_EQ(o.Stav().SkupinyOtazek.front().Popis, QStringLiteral("beze změny"));
  // The switch is saved to App.Config as 1.
  EXPECT_TRUE(CtiSoubor(QStringLiteral("App.Config")).contains("<opakovani>1</opakovani>"));

  // Another course is read when the page is left.
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  // Choosing course 1 and leaving reads it: the heading changes and VychoziKurz follows the
  // choice.
  o.Stav().Nastaveni.VybranyKurz = 1;
  o.ZpetnyKrok();
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_NE(o.tbiMain->lblNazevAplikace->text(), nadpisKt);
  EXPECT_EQ(o.Stav().Nastaveni.VychoziKurz, 1);
}

TEST_F(NastaveniOkno, NeukladatelnyPodbornikVaruje) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  // A folder named App.Config stands where the file must be written, so saving fails and the
  // warning must say the settings cannot be saved.
  QDir(cesta).mkdir(QStringLiteral("App.Config"));
  o.NastaveniAplikace().btnNastaveniZpetClick();
  EXPECT_TRUE(o.layWarning->isVisible());
  EXPECT_EQ(o.layWarning->lblWarningNadpis->text(), QString::fromUtf8("Nastavení nelze uložit"));
}

TEST_F(NastaveniOkno, VerzeAZarizeniNaObrazovceOAplikaci) {
  TfrmMain& o = Spust();
  EXPECT_EQ(o.NastaveniAplikace().AppVersion.VersionName, QStringLiteral("2.24"));
  EXPECT_EQ(o.NastaveniAplikace().AppVersion.VersionCode, 24);
  EXPECT_EQ(o.NastaveniAplikace().AppVersion.Platforma, QStringLiteral("L"));
  EXPECT_EQ(o.NastaveniAplikace().rctAppInfo->lblVerzeApp->text(), QStringLiteral("verze: 2.24"));
  EXPECT_TRUE(
      o.NastaveniAplikace().rctAppInfo->lblOS->text().startsWith(QString::fromUtf8("Systém: ")));
  EXPECT_TRUE(o.NastaveniAplikace().rctAppInfo->lblID->text().startsWith(QStringLiteral("ID: ")));
  // Longer than the four characters of "ID: ", so some ID follows the caption.
  EXPECT_GT(o.NastaveniAplikace().rctAppInfo->lblID->text().size(), 4);
  QString otevreno;
  // OtevriAdresu is replaced so that clicking the link records the address instead of opening it.
  o.OtevriAdresu = [&](const QString& a) { otevreno = a; };
  o.layWarning->hide();
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnAboutApp);
  EXPECT_TRUE(o.NastaveniAplikace().rctAppInfo->isVisible());
  Klikni(o.NastaveniAplikace().rctAppInfo->lblGoToWeb);
  EXPECT_EQ(otevreno, TNastaveniOvladac::AdresaWebu());
  Klikni(o.NastaveniAplikace().rctAppInfo->btnInfoAppOK);
  EXPECT_FALSE(o.NastaveniAplikace().rctAppInfo->isVisible());
}

}  // namespace kvizel::test
