// Makes the guide's pictures: drives the real main window offscreen with the sample content
// and saves the screens each guide page explains, so the guide can be remade whenever the
// screens change.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

#include "app/gui/DomovskaStranka.h"
#include "app/gui/NastaveniOvladac.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/uMain.h"
#include "attachments/gui/NavodStranka.h"
#include "attachments/gui/PrilohyOvladac.h"
#include "course/gui/KurzOvladac.h"
#include "platform/TPracovniVlakno.h"
#include "study/gui/RozsahVyukyPanel.h"
#include "study/gui/TestOvladac.h"
#include "study/gui/TestStranka.h"
#include "study/gui/VyukaOvladac.h"

using namespace kvizel;

namespace {

// Pumps events for up to 20 ms and then sleeps 5 ms until the condition holds. It returns false
// once ms milliseconds have passed, 20 s by default.
bool Cekej(const std::function<bool()>& podminka, int ms = 20000) {
  QDeadlineTimer konec(ms);
  while (!podminka()) {
    if (konec.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(5);
  }
  return true;
}

// Copies only the files directly in zdroj, matching the optional name filters. QFile::copy does
// not overwrite a file that already exists in cil.
void Kopiruj(const QString& zdroj, const QString& cil, const QStringList& filtr = {}) {
  QDir().mkpath(cil);
  QDirIterator it(zdroj, filtr, QDir::Files);
  while (it.hasNext()) {
    it.next();
    QFile::copy(it.filePath(), cil + QLatin1Char('/') + it.fileName());
  }
}

// Drives the window: each click and each picture waits until the window is quiet, so screens are
// saved only after the work they started has finished.
class TGenerator {
 public:
  TGenerator(TfrmMain& okno, QString cil) : o_(okno), cil_(std::move(cil)) {}

  // Quiet means the window is not blocked and no worker thread is running. Most callers ignore the
  // result, so a timeout just carries on.
  bool Klid() {
    return Cekej([this] { return !o_.Blokovano() && TPracovniVlakno::Bezici() == 0; });
  }
  void Klikni(QWidget* w) {
    // A widget that was not found is skipped, but the wait still happens.
    if (w) QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    Klid();
  }
  QWidget* Najdi(const char* jmeno) { return o_.findChild<QWidget*>(QString::fromLatin1(jmeno)); }
  // Saves picture n of the guide, without a passing toast or the start-up warning over it.
  bool Snimek(int n) {
    Klid();
    o_.tmrToastTimer();
    o_.SkryjVarovani();
    // Several passes let the hidden toast and warning repaint before the grab.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // Names follow navod_N.png, the pattern copied back into the guide before picture 10.
    const QString soubor = cil_ + QStringLiteral("/navod_%1.png").arg(n);
    const bool ok = o_.grab().save(soubor);
    std::fprintf(stderr, "%s %s\n", ok ? "ulozeno" : "CHYBA", qPrintable(soubor));
    return ok;
  }

 private:
  TfrmMain& o_;
  QString cil_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  // The output folder is the first argument, or the sample data's guide folder.
  const QString cil =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KVIZEL_DATA "/navod");
  QDir().mkpath(cil);

  QTemporaryDir adresar;
  if (!adresar.isValid()) return 1;
  // The window runs on a temporary copy of the sample content, with only navod.xml taken from the
  // guide folder and a minimal App.Config. The run therefore does not write into the sample data.
  const QString program = adresar.path() + QLatin1Char('/');
  Kopiruj(QStringLiteral(KVIZEL_DATA "/kt"), program + QStringLiteral("kt"));
  Kopiruj(QStringLiteral(KVIZEL_DATA "/prilohy"), program + QStringLiteral("prilohy"));
  Kopiruj(QStringLiteral(KVIZEL_DATA "/navod"), program + QStringLiteral("navod"),
          {QStringLiteral("navod.xml")});
  {
    QFile f(program + QStringLiteral("App.Config"));
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Kvizel>\r\n  <vyuka>\r\n"
        "    <vybranyKurz>0</vybranyKurz>\r\n    <opakovani>1</opakovani>\r\n  </vyuka>\r\n"
        "</Kvizel>\r\n");
  }

  TfrmMain o(program);
  // Both hooks are no-ops, so the run neither ends the process nor opens an address.
  o.UkonceniProcesu = [](int) {};
  o.OtevriAdresu = [](const QString&) {};
  o.show();
  // The same designed size as the viewer tests, 463 x 520.
  o.resize(463, 520);
  TGenerator g(o, cil);
  g.Klid();
  bool ok = true;

  // 1 home, 2 settings, 3 course selection.
  o.PrejdiNa(o.tbiMain);
  ok &= g.Snimek(1);
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  ok &= g.Snimek(2);
  if (QWidget* vyber = g.Najdi("tbiVyberKurzu")) o.PrejdiNa(vyber);
  ok &= g.Snimek(3);

  // 4 learning with one answer given, 5 the choice of wrong answers.
  o.PrejdiNa(o.tbiMain);
  o.layVyukaClick();
  g.Klikni(g.Najdi("rctSkupina0"));
  o.Vyuka().btnZahajeniVyukyClick();
  g.Klid();
  // If the range panel shows up, it is hidden and the questions are read directly, so picture 4
  // shows the learning screen.
  if (o.Vyuka().rctRozsahVyuky->isVisible()) {
    o.Vyuka().rctRozsahVyuky->hide();
    o.Kurz().SpustCteniOtazek(false);
    g.Klid();
  }
  g.Klikni(g.Najdi("rctOdpoved0_1"));
  ok &= g.Snimek(4);
  o.Vyuka().rctRozsahVyuky->show();
  // Shown and raised over the learning screen for picture 5, then hidden again before going back.
  o.Vyuka().rctRozsahVyuky->raise();
  ok &= g.Snimek(5);
  o.Vyuka().rctRozsahVyuky->hide();
  o.Vyuka().btnZpetNaSkupinyClick();
  g.Klid();

  // 6 test information, 7 and 8 the results with the print button.
  o.PrejdiNa(o.tbiMain);
  o.layTestClick();
  ok &= g.Snimek(6);
  o.Test().btnSpustitTestClick();
  g.Klid();
  // Answers the first option of each of the first three questions, paging to each question first.
  for (int k = 0; k < 3; ++k) {
    o.Test().tbiTest->Pager->Jdi(k);
    g.Klikni(o.findChild<QWidget*>(QStringLiteral("rctOdpoved%1_0").arg(k)));
  }
  // The timer is stopped before the test is ended, so the countdown cannot end the test on its
  // own.
  o.Test().tmrTest->stop();
  o.Test().btnMsgUkoncitTestClick();
  g.Klid();
  ok &= g.Snimek(7);
  // Nothing changes between these two calls, so pictures 7 and 8 come from the same screen.
  ok &= g.Snimek(8);
  o.Test().btnVyhodnoceniDokonceniClick();
  g.Klid();

  // 9 an attachment table.
  o.PrejdiNa(o.tbiMain);
  o.layUvodPrilohyClick();
  o.Prilohy().VyberPrilohy(2);
  o.Prilohy().rctZobrazitPrilohyClick();
  ok &= g.Snimek(9);
  o.Prilohy().btnPriloha1ZpetClick();

  // 10 the guide itself, on the attachments' page, whose picture now exists.
  Kopiruj(cil, program + QStringLiteral("navod"), {QStringLiteral("navod_*.png")});
  o.PrejdiNa(o.tbiMain);
  o.layUvodNavodClick();
  g.Klid();
  o.Prilohy().tbiNavod->tbcNavod->setCurrentIndex(8);
  ok &= g.Snimek(10);
  o.Prilohy().btnUkoncitNavodClick();

  g.Klid();
  o.AllowCloseApp = true;
  // Returns 1 when any picture failed to save.
  return ok ? 0 : 1;
}
