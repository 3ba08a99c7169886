/*
 * Exercises the main window's presentation helpers: measuring text height against the font size,
 * the toast with its own timer, the loading shadow with its animation, and the info panel that
 * holds back a close request. Each test starts the window with Spust and calls the helpers
 * directly, then checks widget visibility, animation state and the flags in Stav.
 */
#include <QLabel>

#include "Okno.h"
#include "app/gui/DomovskaStranka.h"
#include "app/gui/Panely.h"

namespace kvizel::test {

using Prezentace = OknoTest;

TEST_F(Prezentace, VyskaTextuMeriSirkouMericihoPopisku) {
  TfrmMain& o = Spust();
  const QString kratky = QStringLiteral("Brzdy");
  const QString dlouhy = QString::fromUtf8(
      "Kontrola účinnosti provozní brzdy na válcové zkušebně, "
      "měření ovládací síly a porovnání brzdných sil levého a pravého kola");
  const qreal jedenRadek = o.VyskaTextu(kratky);
  // A text that wraps onto three or more lines must measure more than two single lines, and the
  // measuring leaves the visible lblTest empty.
  EXPECT_GT(o.VyskaTextu(dlouhy), 2 * jedenRadek);
  EXPECT_TRUE(o.tbiMain->lblTest->text().isEmpty());
  // The same text gives the same height, whatever label it comes from.
  EXPECT_EQ(o.VyskaTextu(dlouhy), o.VyskaTextu(dlouhy));
  // After the font size in the settings is raised, the next measurement of the same short text is
  // expected to grow.
  o.Stav().Nastaveni.FontSize = 28;
  EXPECT_GT(o.VyskaTextu(kratky), jedenRadek);
}

TEST_F(Prezentace, ToastMaVlastniCasAPrekryvaNic) {
  TfrmMain& o = Spust();
  o.ZobrazToast(QStringLiteral("první"));
  EXPECT_TRUE(o.Stav().ToastZobrazen);
  // The second toast, passed true, replaces the first one's text, and the timer checked next runs
  // at 4000 ms.
  o.ZobrazToast(QStringLiteral("druhý"), true);
  EXPECT_EQ(o.layToast->lblToast->text(), QStringLiteral("druhý"));
  EXPECT_EQ(o.tmrToast->interval(), 4000);
  EXPECT_TRUE(o.tmrToast->isActive());
  // Firing the timer slot directly hides the toast and clears ToastZobrazen without waiting four
  // seconds.
  o.tmrToastTimer();
  EXPECT_FALSE(o.layToast->isVisible());
  EXPECT_FALSE(o.Stav().ToastZobrazen);
}

TEST_F(Prezentace, StinAInfoPanel) {
  TfrmMain& o = Spust();
  o.ZobrazStin(true, QStringLiteral("Načítám..."));
  EXPECT_TRUE(o.rctNacitaniOtazek->isVisible());
  EXPECT_TRUE(o.rctNacitaniOtazek->aniNacitaniOtazek->Aktivni());
  EXPECT_EQ(o.rctNacitaniOtazek->lblPocetNactenychOtazek->text(),
            QString::fromUtf8("Načítám, čekejte..."));
  o.ZobrazStin(false, QString());
  EXPECT_FALSE(o.rctNacitaniOtazek->isVisible());
  EXPECT_FALSE(o.rctNacitaniOtazek->aniNacitaniOtazek->Aktivni());
  EXPECT_TRUE(o.rctNacitaniOtazek->lblNacitaniOtazek->text().isEmpty());

  o.ZobrazInfoPanel(QStringLiteral("Stahování"), QStringLiteral("Čekejte"));
  EXPECT_TRUE(o.layInfoPanel->isVisible());
  EXPECT_TRUE(o.layInfoPanel->aniInfoPanel->Aktivni());
  // While the panel is up, the close request does nothing beneath it.
  o.layWarning->hide();
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  o.close();
  EXPECT_EQ(Stranka(), QStringLiteral("tbiNastaveni"));
  o.SkryjInfoPanel();
  EXPECT_FALSE(o.layInfoPanel->isVisible());
  EXPECT_FALSE(o.layInfoPanel->aniInfoPanel->Aktivni());
}

}  // namespace kvizel::test
