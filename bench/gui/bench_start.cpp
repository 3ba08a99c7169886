// Start-up time of the main window against a bare Qt window built the same way.
// Run without arguments: starts itself 21 times in each mode and prints the medians.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/gui/uMain.h"

namespace {

// Milliseconds since this process was started, from the kernel's own record of it.
double OdStartuProcesu() {
  QFile stat(QStringLiteral("/proc/self/stat"));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray radek = stat.readAll();
  const QList<QByteArray> pole = radek.mid(radek.lastIndexOf(')') + 2).split(' ');
  const double start = pole.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return (double(ts.tv_sec) + double(ts.tv_nsec) / 1e9 - start) * 1000.0;
}

long RezidentniKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& r : f.readAll().split('\n'))
    if (r.startsWith("VmRSS:")) return r.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

int Dite(int argc, char** argv, bool holy, const QString& adresar) {
  QElapsedTimer hodiny;
  hodiny.start();
  const double predMain = OdStartuProcesu();  // coarse (clock ticks); the parent measures finely
  QApplication app(argc, argv);
  QWidget* okno = nullptr;
  double formShow = 0;
  if (holy) {
    okno = new QWidget;
    okno->resize(463, 520);
  } else {
    auto* hlavni = new kvizel::TfrmMain(adresar);
    QObject::connect(hlavni, &kvizel::TfrmMain::zobrazeno,
                     [&] { formShow = double(hodiny.nsecsElapsed()) / 1e6; });
    okno = hlavni;
  }
  okno->show();
  while (!okno->windowHandle() || !okno->windowHandle()->isExposed())
    QCoreApplication::processEvents();
  okno->grab();  // the first frame drawn
  const double zobrazeno = double(hodiny.nsecsElapsed()) / 1e6;
  std::printf("%.3f %.3f %.3f %ld\n", predMain, formShow, zobrazeno, RezidentniKiB());
  std::fflush(stdout);
  std::_Exit(0);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc >= 3 && QByteArray(argv[1]) == "--dite") {
    return Dite(argc, argv, QByteArray(argv[2]) == "holy",
                argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());
  }
  QCoreApplication app(argc, argv);
  QTemporaryDir adresar;
  // A selected course is not needed here: the start-up itself is measured.
  const int behu = 21;
  for (const char* rezim : {"holy", "kvizel"}) {
    std::vector<double> celkem, show, rss;
    for (int i = 0; i < behu; ++i) {
      QProcess p;
      QElapsedTimer t;
      t.start();
      p.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--dite"), QString::fromLatin1(rezim),
               adresar.path() + QLatin1Char('/')});
      // The spawn to the first frame, measured outside: the line comes right after the frame.
      p.waitForReadyRead(30000);
      const double venku = double(t.nsecsElapsed()) / 1e6;
      p.waitForFinished(30000);
      const QList<QByteArray> c = p.readAllStandardOutput().trimmed().split(' ');
      if (c.size() < 4) continue;
      celkem.push_back(venku);
      show.push_back(venku - (c[2].toDouble() - c[1].toDouble()));
      rss.push_back(c[3].toDouble() / 1024.0);
    }
    if (QByteArray(rezim) == "holy")
      std::printf("bare Qt window  start->first frame median %6.1f ms | RSS %5.1f MiB\n",
                  Median(celkem), Median(rss));
    else
      std::printf(
          "Kvizel          start->first frame median %6.1f ms | start->FormShow done %6.1f ms"
          " | RSS %5.1f MiB\n",
          Median(celkem), Median(show), Median(rss));
  }
  return 0;
}
