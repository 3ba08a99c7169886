/*
 * Fixture helpers for the real main window: each test gets a temporary program directory, writes
 * course and settings files into it, starts the window and drives it by clicks and keys, waiting
 * for quiet between steps. Cekej spins the event loop until a condition holds or the time runs
 * out, and CekejNaKlid uses it to wait until no panel blocks the window and no worker thread runs.
 * TearDown waits for that quiet before it destroys the window.
 */
#include "Okno.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStackedWidget>

#include "app/gui/Panely.h"
#include "platform/TPracovniVlakno.h"

namespace kvizel::test {

bool Cekej(const std::function<bool()>& podminka, int ms) {
  QDeadlineTimer konec(ms);
  // The condition is checked first, so one already true returns at once.
  while (!podminka()) {
    if (konec.hasExpired()) return false;
    // Each round handles events for up to 20 ms and waits 5 ms; the deadline is checked only
    // between rounds, so it can be overrun by one round.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QTest::qWait(5);
  }
  return true;
}

void OknoTest::SetUp() {
  adresar = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(adresar->isValid());
  cesta = adresar->path() + QLatin1Char('/');
}

void OknoTest::TearDown() {
  if (okno) {
    CekejNaKlid();
    okno->AllowCloseApp = true;
    okno.reset();
  }
  // Handles events queued while the window was destroyed.
  QCoreApplication::processEvents();
}

void OknoTest::KopirujKurz(const QString& kurz, const QString& zdroj) {
  // An empty zdroj takes data/<kurz> under KVIZEL_DATA; only files at its top level are copied.
  const QString z = zdroj.isEmpty() ? QStringLiteral(KVIZEL_DATA "/") + kurz : zdroj;
  QDir().mkpath(cesta + kurz);
  QDirIterator it(z, QDir::Files);
  while (it.hasNext()) {
    it.next();
    // QFile::copy leaves an already existing target as it is.
    QFile::copy(it.filePath(), cesta + kurz + QLatin1Char('/') + it.fileName());
  }
}

void OknoTest::ZapisSoubor(const QString& jmeno, const QByteArray& obsah) {
  const QString plna = cesta + jmeno;
  QDir().mkpath(QFileInfo(plna).path());
  QFile f(plna);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(obsah);
}

QByteArray OknoTest::CtiSoubor(const QString& jmeno) const {
  QFile f(cesta + jmeno);
  // A missing or unreadable file reads as an empty array.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void OknoTest::VyberKurz(int kurz, bool opakovani) {
  // Only the learning section is written: the course index and repetition as 1 or 0, with CRLF
  // line ends.
  ZapisSoubor(QStringLiteral("App.Config"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Kvizel>\r\n"
                             "  <vyuka>\r\n    <vybranyKurz>%1</vybranyKurz>\r\n"
                             "    <opakovani>%2</opakovani>\r\n  </vyuka>\r\n</Kvizel>\r\n")
                  .arg(kurz)
                  .arg(opakovani ? 1 : 0)
                  .toUtf8());
}

TfrmMain& OknoTest::Spust() {
  okno = std::make_unique<TfrmMain>(cesta);
  // The exit request is recorded in ukonceno rather than ending the process, and addresses are not
  // opened.
  okno->UkonceniProcesu = [this](int kod) { ukonceno = kod; };
  okno->OtevriAdresu = [](const QString&) {};
  okno->Sluzba().VnucenaAdresa = adresaSluzby;
  okno->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
  EXPECT_TRUE(CekejNaKlid());
  return *okno;
}

bool OknoTest::CekejNaKlid(int ms) {
  return Cekej(
      [this] {
        if (!okno) return true;
        // With no window it counts as quiet at once.
        return !okno->Blokovano() && TPracovniVlakno::Bezici() == 0;
      },
      ms);
}

void OknoTest::Klikni(QWidget* w) {
  ASSERT_NE(w, nullptr);
  // Clicks the centre of the widget.
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void OknoTest::Klavesa(int klavesa, Qt::KeyboardModifiers mod) {
  QWidget* cil = QApplication::focusWidget();
  // Keys go to the focused widget of this window, else to the window itself.
  if (!cil || cil->window() != okno.get()) cil = okno.get();
  QTest::keyClick(cil, static_cast<Qt::Key>(klavesa), mod);
}

QString OknoTest::Stranka() const {
  return okno->tbcMain->currentWidget()->objectName();
}

void OknoTest::Snimek(const QString& jmeno) {
  const QByteArray kam = qgetenv("KVIZEL_SNIMKY");
  if (kam.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(kam));
  // Let pending layouts and shows happen, as they would before the next paint.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  okno->grab().save(QString::fromLocal8Bit(kam) + QLatin1Char('/') + jmeno +
                    QStringLiteral(".png"));
}

TfrmMain& OknoTest::SpustKurz(const std::vector<TSkupinaKurzu>& skupiny, bool opakovani,
                              int dobaTestu, int prospelProcent) {
  ZapisKurz(cesta + QStringLiteral("kt"), skupiny, dobaTestu, prospelProcent);
  // The course is written under kt and course 0 is selected before the window starts.
  VyberKurz(0, opakovani);
  return Spust();
}

void OknoTest::ZahajVyuku(int skupina) {
  okno->PrejdiNa(okno->tbiMain);
  Klikni(okno->tbiMain->layUvodVyuka);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  QWidget* radek = Najdi(QStringLiteral("rctSkupina") + QString::number(skupina));
  ASSERT_NE(radek, nullptr);
  // The row is made visible before it is clicked.
  okno->Kurz().tbiVyberSkupiny->ZajistiViditelnost(radek);
  Klikni(radek);
  Klikni(okno->Kurz().tbiVyberSkupiny->rctZahajeniVyuky);
  ASSERT_TRUE(CekejNaKlid());
}

void OknoTest::Odpovez(int k, bool spravne, bool test) {
  TPager* pager = test ? okno->Test().tbiTest->Pager : okno->Kurz().tbiOtazky->Pager;
  pager->Jdi(k);
  const TOtazka& q = okno->Stav().NacteneOtazky.at(size_t(k));
  // A wrong answer is the position after the correct one, modulo 3: correct 2 clicks 0.
  const int pozice = spravne ? q.SpravnaOdpoved : (q.SpravnaOdpoved + 1) % 3;
  // Answer frames are named rctOdpoved<page>_<position>.
  QWidget* box = Najdi(QStringLiteral("rctOdpoved%1_%2").arg(k).arg(pozice));
  Klikni(box);
}

}  // namespace kvizel::test
