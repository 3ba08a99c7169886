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
  auto* popisek = new QLabel(QStringLiteral("Kvizel"), &okno);
  l->addWidget(popisek);
  okno.resize(463, 520);
  // The first frame: the label painted by the window's own repaint, as bench_start waits for.
  struct TPrvniSnimek : QObject {
    bool Namalovano = false;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) Namalovano = true;
      return false;
    }
  } snimek;
  popisek->installEventFilter(&snimek);
  okno.show();
  while (!snimek.Namalovano) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Let the paint event that set the flag finish and the frame be flushed.
  QCoreApplication::processEvents();
  long rss = -1;
  QFile f(QStringLiteral("/proc/self/status"));
  if (f.open(QIODevice::ReadOnly))
    for (const QByteArray& r : f.readAll().split('\n'))
      if (r.startsWith("VmRSS:")) rss = r.mid(6).trimmed().split(' ').value(0).toLong();
  std::printf("%ld\n", rss);
  std::fflush(stdout);
  std::_Exit(0);
}
