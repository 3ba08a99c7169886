// The peer of bench_start: a bare Qt Widgets program, one window with one label, built with
// the same flags. Prints its RSS in KiB right after its first frame is drawn.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget okno;
  auto* l = new QVBoxLayout(&okno);
  l->addWidget(new QLabel(QStringLiteral("Kvizel"), &okno));
  okno.resize(463, 520);
  okno.show();
  while (!okno.windowHandle() || !okno.windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  okno.grab();
  long rss = -1;
  QFile f(QStringLiteral("/proc/self/status"));
  if (f.open(QIODevice::ReadOnly))
    for (const QByteArray& r : f.readAll().split('\n'))
      if (r.startsWith("VmRSS:")) rss = r.mid(6).trimmed().split(' ').value(0).toLong();
  std::printf("%ld\n", rss);
  std::fflush(stdout);
  std::_Exit(0);
}
