/*
 * Drives the main window through start-up, saving and restoring its size and position, back-step
 * navigation and the exit rule, each test through the OknoTest fixture under the name Start. Spust
 * builds the window held in okno from the files under cesta, so whatever ZapisSoubor writes
 * beforehand is what that start reads. Calling CekejNaKlid and then resetting okno ends one start,
 * so the next Spust reads what was saved. ukonceno stays -1 while the process keeps running and
 * holds 0 once the window ends it.
 */
#include <QDir>
#include <QFile>

#include <QGuiApplication>

#include "Okno.h"
#include "app/gui/DomovskaStranka.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"
#include "attachments/gui/NavodStranka.h"
#include "attachments/gui/PrilohyOvladac.h"
#include "attachments/gui/PrilohyStranky.h"
#include "course/gui/InfoSkupinaPanel.h"

namespace kvizel::test {

using Start = OknoTest;

// With no App.Config there is no course chosen yet, so the start lands on the course selection
// with a warning over it, and every home tile is disabled.
TEST_F(Start, PrvniStartBezNastaveniVarujeNadVyberemKurzu) {
  TfrmMain& o = Spust();
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberKurzu"));
  EXPECT_TRUE(o.layWarning->isVisible());
  EXPECT_EQ(o.layWarning->lblWarningNadpis->text(), QString::fromUtf8("Výběr kurzu"));
  EXPECT_EQ(o.layWarning->lblWarningText->text(), QString::fromUtf8("Stáhněte si vybraný kurz"));
  // The size a start uses when no stored size exists.
  EXPECT_EQ(o.size(), QSize(463, 520));
  for (const char* dlazdice : {"layUvodVyuka", "layUvodTest", "layUvodPrilohy", "layUvodNavod"})
    EXPECT_FALSE(Najdi(QString::fromLatin1(dlazdice))->isEnabled()) << dlazdice;
  Snimek(QStringLiteral("varovani"));
  // Over the course selection the OK only hides the warning.
  Klikni(o.layWarning->btnWarningOK);
  EXPECT_FALSE(o.layWarning->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberKurzu"));
  EXPECT_EQ(ukonceno, -1);
}

TEST_F(Start, UklidANavodPriStartu) {
  // A stale Aktualizace.exe is deleted at start, and a guide file that exists before start enables
  // the guide tile.
  ZapisSoubor(QStringLiteral("Aktualizace.exe"), "stary");
  ZapisSoubor(QStringLiteral("navod/navod.xml"), "<navod/>");
  TfrmMain& o = Spust();
  EXPECT_FALSE(QFile::exists(cesta + QStringLiteral("Aktualizace.exe")));
  EXPECT_TRUE(o.tbiMain->layUvodNavod->isEnabled());
}

TEST_F(Start, NavodBezSouboruZustaneVypnuty) {
  // Whether the guide exists is read once, at start.
  TfrmMain& o = Spust();
  ZapisSoubor(QStringLiteral("navod/navod.xml"), "<navod/>");  // too late for this run
  EXPECT_FALSE(o.tbiMain->layUvodNavod->isEnabled());
}

TEST_F(Start, PolohaOknaSeObnovujeJenKladna) {
  // The stored size is taken, but a negative left edge is not, so the window is placed in the
  // centre.
  ZapisSoubor(QStringLiteral("App.Config"),
              "<Kvizel><rozmeryWindows><sirka>600</sirka><vyska>700</vyska><left>-1200</left>"
              "<top>0</top><fontSize>20</fontSize></rozmeryWindows></Kvizel>");
  TfrmMain& o = Spust();
  EXPECT_EQ(o.width(), 600);
  EXPECT_EQ(o.height(), 700);
  EXPECT_GE(o.x(), 0);  // centred, not placed on a monitor that may be gone
}

// Leaving settings through their back button writes the current size and position, and the next
// start restores both exactly.
TEST_F(Start, PolohaAVelikostSeUloziAObnovi) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.resize(520, 610);
  o.move(70, 80);
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  o.NastaveniAplikace().btnNastaveniZpetClick();
  const QByteArray ulozeno = CtiSoubor(QStringLiteral("App.Config"));
  EXPECT_TRUE(ulozeno.contains("<sirka>520</sirka>"));
  EXPECT_TRUE(ulozeno.contains("<vyska>610</vyska>"));
  // Pending events finish before the window is destroyed, so the next Spust builds a fresh window
  // that reads the saved file.
  CekejNaKlid();
  okno.reset();
  TfrmMain& znovu = Spust();
  EXPECT_EQ(znovu.size(), QSize(520, 610));
  EXPECT_EQ(znovu.pos(), QPoint(70, 80));
}

// Under a window manager the frame lies around the content: what is stored must be restored
// to the same place, start after start (run by spravce_oken.sh with openbox on Xvfb).
TEST_F(Start, PolohaOknaPodSpravcemOkenNeputuje) {
  // Only the X11 platform runs under a real window manager; offscreen runs have no frame to test.
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    GTEST_SKIP() << "jen se správcem oken na X11";
  ZapisSoubor(QStringLiteral("App.Config"),
              "<Kvizel><rozmeryWindows><sirka>500</sirka><vyska>560</vyska><left>200</left>"
              "<top>150</top><fontSize>20</fontSize></rozmeryWindows></Kvizel>");
  // Three starts in a row, because if the frame offset crept into the stored position the window
  // would move by one title bar on each start.
  for (int start = 0; start < 3; ++start) {
    TfrmMain& o = Spust();
    o.layWarning->hide();
    // Placement by the window manager arrives asynchronously, so the position is polled rather
    // than read once.
    EXPECT_TRUE(Cekej([&] { return o.geometry().topLeft() == QPoint(200, 150); }))
        << "start " << start << ": " << o.geometry().x() << ", " << o.geometry().y();
    EXPECT_EQ(o.size(), QSize(500, 560));
    // The window manager's frame is known by now: its title bar lies above the content. A
    // manager that never frames the window (a busy machine) leaves nothing to test.
    if (!Cekej([&] { return o.frameGeometry().top() < o.geometry().top(); }))
      GTEST_SKIP() << "správce oken okno neorámoval";
    o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
    o.NastaveniAplikace().btnNastaveniZpetClick();
    const QByteArray ulozeno = CtiSoubor(QStringLiteral("App.Config"));
    // The stored position must be the content's top-left, not the frame's top-left, or the next
    // start would shift.
    EXPECT_TRUE(ulozeno.contains("<left>200</left>")) << ulozeno.toStdString();
    EXPECT_TRUE(ulozeno.contains("<top>150</top>")) << ulozeno.toStdString();
    CekejNaKlid();
    okno.reset();
  }
}

// Each row pairs a page with the page a single back step must lead to, for example a single
// attachment returns to the attachment list, and the course selection returns to settings.
TEST_F(Start, ZpetnyKrokPodleStranky) {
  KopirujKurz(QStringLiteral("kt"));
  VyberKurz(0);
  TfrmMain& o = Spust();
  o.layWarning->hide();
  struct P {
    QWidget* stranka;
    QWidget* cil;
  };
  const P tabulka[] = {
      {o.NastaveniAplikace().tbiNastaveni, o.tbiMain},
      {o.Kurz().tbiVyberSkupiny, o.tbiMain},
      {o.Test().tbiInformaceTest, o.tbiMain},
      {o.Prilohy().tbiPrilohy, o.tbiMain},
      {o.Prilohy().tbiPriloha, o.Prilohy().tbiPrilohy},
      {o.Sluzba().tbiVyberKurzu, o.NastaveniAplikace().tbiNastaveni},
      {o.Prilohy().tbiNavod, o.tbiMain},
      {o.Kurz().tbiOtazky, o.Kurz().tbiVyberSkupiny},
  };
  for (const P& p : tabulka) {
    o.PrejdiNa(p.stranka);
    o.ZpetnyKrok();
    // Asserting here stops the loop at the first page whose transition never settles, so later
    // rows do not report false failures.
    ASSERT_TRUE(CekejNaKlid());
    EXPECT_EQ(Stranka(), p.cil->objectName()) << p.stranka->objectName().toStdString();
  }
}

// Overlay panels take the back step first: each one is hidden and the page under it stays the
// same.
TEST_F(Start, PanelyMajiPrednostPredStrankou) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  for (QWidget* panel :
       std::initializer_list<QWidget*>{o.NastaveniAplikace().rctAppInfo, o.Sluzba().rctCoNoveho,
                                       o.Sluzba().layNovaVerze, o.Kurz().rctInfoSkupina}) {
    panel->show();
    o.ZpetnyKrok();
    EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
    EXPECT_EQ(Stranka(), QStringLiteral("tbiNastaveni"));
  }
  // While courses update, closing is refused.
  o.Sluzba().rctDownload->show();
  o.close();
  o.ZpetnyKrok();
  EXPECT_TRUE(o.Sluzba().rctDownload->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiNastaveni"));
  o.Sluzba().rctDownload->hide();
  // The window's close request is the back step: settings are stored and home returns.
  QFile::remove(cesta + QStringLiteral("App.Config"));
  o.close();
  EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
  EXPECT_TRUE(QFile::exists(cesta + QStringLiteral("App.Config")));
  // The close request was turned into a back step, so the window is still shown.
  EXPECT_TRUE(o.isVisible());
}

TEST_F(Start, PravidloUkonceni) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.PrejdiNa(o.tbiMain);
  QFile::remove(cesta + QStringLiteral("App.Config"));

  // On the home page the first close only shows the exit toast, with a 2000 ms timer.
  o.close();
  EXPECT_TRUE(o.layToast->isVisible());
  EXPECT_EQ(o.layToast->lblToast->text(),
            QString::fromUtf8("Pro ukončení stiskněte znovu \"křížek\""));
  EXPECT_EQ(o.tmrToast->interval(), 2000);
  EXPECT_TRUE(o.Stav().ToastZobrazen);
  EXPECT_EQ(ukonceno, -1);

  // The two seconds pass: the next close only shows the toast again.
  o.tmrToastTimer();
  EXPECT_FALSE(o.Stav().ToastZobrazen);
  o.close();
  EXPECT_EQ(ukonceno, -1);
  EXPECT_TRUE(o.Stav().ToastZobrazen);

  // Within the two seconds: settings written, process ends with 0.
  Klavesa(Qt::Key_Escape);
  EXPECT_EQ(ukonceno, 0);
  EXPECT_TRUE(o.AllowCloseApp);
  EXPECT_TRUE(QFile::exists(cesta + QStringLiteral("App.Config")));
}

// On the home page, a back step while some other toast is up ends the process at once.
TEST_F(Start, JinyToastNaDomovskeStranceUkonciHned) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.PrejdiNa(o.tbiMain);
  o.ZobrazToast(QString::fromUtf8("Stažené kurzy byly aktualizovány"));
  o.ZpetnyKrok();
  EXPECT_EQ(ukonceno, 0);
}

TEST_F(Start, VarovaniOkNaDomovskeStranceProvedeZpetnyKrok) {
  TfrmMain& o = Spust();
  o.PrejdiNa(o.tbiMain);
  // On the home page the warning's OK acts as a back step, and a back step there shows the exit
  // toast.
  o.ZobrazVarovani(QStringLiteral("Test"), QStringLiteral("Text"));
  Klikni(o.layWarning->btnWarningOK);
  EXPECT_FALSE(o.layWarning->isVisible());
  EXPECT_TRUE(o.Stav().ToastZobrazen);  // the exit toast of the home page
  EXPECT_EQ(ukonceno, -1);
}

TEST_F(Start, NeukladatelneNastaveniNebraniUkonceni) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.PrejdiNa(o.tbiMain);
  // Saving fails because a directory occupies the file's path; the failure must not stop the
  // second back step from ending the process.
  QDir(cesta).mkdir(QStringLiteral("App.Config"));  // a directory in the file's place
  o.ZpetnyKrok();
  o.ZpetnyKrok();
  EXPECT_EQ(ukonceno, 0);
}

TEST_F(Start, SnimkyObrazovek) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.PrejdiNa(o.tbiMain);
  Snimek(QStringLiteral("domov"));
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  Snimek(QStringLiteral("nastaveni"));
  o.NastaveniAplikace().rctAppInfo->show();
  Snimek(QStringLiteral("o_aplikaci"));
  o.NastaveniAplikace().rctAppInfo->hide();
  o.showMaximized();
  o.PrejdiNa(o.tbiMain);
  // Gives the maximised layout time to settle before the picture is taken.
  QTest::qWait(50);
  Snimek(QStringLiteral("domov_maximalni"));
  SUCCEED();
}

}  // namespace kvizel::test

namespace kvizel::test {

TEST_F(Start, TlacitkoZpetMysiJeZpetnyKrok) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.PrejdiNa(o.Prilohy().tbiPriloha);
  // The mouse's back button on a single attachment acts like a back step, and Escape on the list
  // then returns home.
  QTest::mouseClick(o.Prilohy().tbiPriloha, Qt::BackButton);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiPrilohy"));
  Klavesa(Qt::Key_Escape);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
}

}  // namespace kvizel::test
