// Start-up as a whole process: from exec to the first frame of the home page with the sample
// course selected and read, against holy_start (one window, one label, same build flags),
// alternating, 21 runs each. The platform is the caller's (offscreen unless set).
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/gui/DomovskaStranka.h"
#include "app/gui/uMain.h"

namespace {

long RezidentniKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& r : f.readAll().split('\n'))
    if (r.startsWith("VmRSS:")) return r.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Notes when the watched widget has been painted by the window's own repaint (the frame the
// user sees), not by a forced render: grab() would also lay out every hidden page.
class TPrvniSnimek : public QObject {
 public:
  explicit TPrvniSnimek(QWidget* w, std::function<bool()> podminka)
      : podminka_(std::move(podminka)) {
    w->installEventFilter(this);
  }
  bool Namalovano = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && podminka_()) Namalovano = true;
    return false;
  }

 private:
  std::function<bool()> podminka_;
};

int Dite(int argc, char** argv, const QString& adresar) {
  QApplication app(argc, argv);
  auto* okno = new kvizel::TfrmMain(adresar);
  // The home page on show and the course header and groups read (the learning tile is enabled
  // then), painted in a frame of the exposed window. The service's catalogue and version check
  // go on in their workers: they wait on the network, not on the program.
  const auto Hotovo = [&] {
    return okno->windowHandle() && okno->windowHandle()->isExposed() &&
           okno->tbcMain->currentWidget() == okno->tbiMain &&
           okno->tbiMain->layUvodVyuka->isEnabled();
  };
  TPrvniSnimek snimek(okno->tbiMain->layUvodVyuka, Hotovo);
  okno->show();
  // As in holy_start: the event that painted the frame returns (and flushes it) first.
  while (!snimek.Namalovano) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
  std::printf("%ld\n", RezidentniKiB());
  std::fflush(stdout);
  std::_Exit(0);
}

bool KopirujStrom(const QString& z, const QString& kam) {
  QDirIterator it(z, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString soubor = it.next();
    const QString cil = kam + soubor.mid(z.size());
    QDir().mkpath(QFileInfo(cil).path());
    if (!QFile::copy(soubor, cil)) return false;
  }
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc >= 3 && QByteArray(argv[1]) == "--dite")
    return Dite(argc, argv, QString::fromLocal8Bit(argv[2]));
  QCoreApplication app(argc, argv);
  QTemporaryDir adresar;
  const QString program = adresar.path() + QLatin1Char('/');
  if (!KopirujStrom(QStringLiteral(KVIZEL_DATA "/kt"), program + QStringLiteral("kt"))) {
    std::fprintf(stderr, "cannot copy the sample course\n");
    return 1;
  }
  QFile nastaveni(program + QStringLiteral("App.Config"));
  nastaveni.open(QIODevice::WriteOnly);
  nastaveni.write("<Kvizel><vyuka><vybranyKurz>0</vybranyKurz></vyuka></Kvizel>");
  nastaveni.close();
  const QString holy =
      QFileInfo(QCoreApplication::applicationFilePath()).path() + QStringLiteral("/holy_start");

  const auto Beh = [](const QString& prikaz, const QStringList& argumenty, double* ms,
                      double* rss) {
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(prikaz, argumenty);
    // The line comes right after the first frame.
    if (!p.waitForReadyRead(30000)) return false;
    *ms = double(t.nsecsElapsed()) / 1e6;
    p.waitForFinished(30000);
    *rss = p.readAllStandardOutput().trimmed().toDouble() / 1024.0;
    return true;
  };
  const int behu = 21;
  std::vector<double> holyMs, holyRss, kvizelMs, kvizelRss;
  for (int i = 0; i < behu; ++i) {
    // Alternating, and each goes first every other round.
    for (int k = 0; k < 2; ++k) {
      const bool kvizelNaRade = (k == 0) == (i % 2 == 0);
      double ms = 0, rss = 0;
      if (kvizelNaRade) {
        if (Beh(QCoreApplication::applicationFilePath(), {QStringLiteral("--dite"), program}, &ms,
                &rss)) {
          kvizelMs.push_back(ms);
          kvizelRss.push_back(rss);
        }
      } else if (Beh(holy, {}, &ms, &rss)) {
        holyMs.push_back(ms);
        holyRss.push_back(rss);
      }
    }
  }
  const double h = Median(holyMs), k = Median(kvizelMs);
  std::printf("start-up (%s): bare Qt window with a label  %7.1f ms | RSS %5.1f MiB (%zu runs)\n",
              qgetenv("QT_QPA_PLATFORM").constData(), h, Median(holyRss), holyMs.size());
  std::printf(
      "start-up (%s): Kvizel home page, course read %6.1f ms | RSS %5.1f MiB (%zu runs) "
      "| %.2f x bare (goal <= 2.0)\n",
      qgetenv("QT_QPA_PLATFORM").constData(), k, Median(kvizelRss), kvizelMs.size(),
      h > 0 ? k / h : 0);
  return 0;
}
