#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cstdio>

#include "study/gui/TFotoOtazka.h"

using namespace kvizel;

namespace {

QString VelkyObrazek;

// A 4000 x 3000 photo-like JPEG: gradients, lines and grain, so that it compresses and decodes
// like a camera picture rather than a flat test card.
bool VytvorVelkyObrazek(const QString& cesta) {
  QImage obrazek(4000, 3000, QImage::Format_RGB32);
  QPainter malir(&obrazek);
  QLinearGradient prechod(0, 0, 4000, 3000);
  prechod.setColorAt(0, QColor(30, 90, 160));
  prechod.setColorAt(1, QColor(200, 160, 60));
  malir.fillRect(obrazek.rect(), prechod);
  for (int i = 0; i < 600; ++i) {
    malir.setPen(QPen(QColor::fromHsv(i % 360, 180, 200), 1 + i % 7));
    malir.drawLine(i * 7, 0, 4000 - i * 5, 3000);
  }
  malir.end();
  QRandomGenerator zrno(42);
  for (int y = 0; y < obrazek.height(); ++y) {
    auto* radek = reinterpret_cast<QRgb*>(obrazek.scanLine(y));
    for (int x = 0; x < obrazek.width(); ++x) {
      const int sum = int(zrno.bounded(24)) - 12;
      const QRgb p = radek[x];
      radek[x] = qRgb(qBound(0, qRed(p) + sum, 255), qBound(0, qGreen(p) + sum, 255),
                      qBound(0, qBlue(p) + sum, 255));
    }
  }
  return obrazek.save(cesta, "JPG", 90);
}

// The viewer at the window's designed size, shown, as the main window has it.
struct TProhlizec {
  TFotoOtazka foto;
  QScrollArea* pohled;
  TProhlizec() {
    foto.resize(463, 520);
    foto.show();
    QCoreApplication::processEvents();
    pohled = foto.findChild<QScrollArea*>(QStringLiteral("vsbFotoOtazka"));
  }
};

// Opening: reading the file, preparing the picture, fitting, and the first frame on screen.
void BM_OtevreniObrazku4000x3000(benchmark::State& stav) {
  TProhlizec p;
  for (auto _ : stav) {
    if (!p.foto.ZobrazObrazek(VelkyObrazek)) stav.SkipWithError("picture not loaded");
    p.foto.repaint();
  }
}
BENCHMARK(BM_OtevreniObrazku4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peers of opening: the same file decoded at the fitted view's size and at full size.
void BM_DekodovaniZmensene(benchmark::State& stav) {
  TProhlizec p;
  const QSize pohled = p.pohled->maximumViewportSize();
  for (auto _ : stav) {
    QImageReader ctecka(VelkyObrazek);
    ctecka.setScaledSize(ctecka.size().scaled(pohled, Qt::KeepAspectRatio));
    benchmark::DoNotOptimize(ctecka.read());
  }
}
BENCHMARK(BM_DekodovaniZmensene)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DekodovaniPlne(benchmark::State& stav) {
  for (auto _ : stav) {
    QImageReader ctecka(VelkyObrazek);
    benchmark::DoNotOptimize(ctecka.read());
  }
}
BENCHMARK(BM_DekodovaniPlne)->Unit(benchmark::kMillisecond)->UseRealTime();

// One wheel notch from the given zoom (in thousandths), including the repaint of the view.
void BM_KrokKolecka(benchmark::State& stav) {
  TProhlizec p;
  p.foto.ZobrazObrazek(VelkyObrazek);
  const float meritko = float(stav.range(0)) / 1000;
  QWidget* viewport = p.pohled->viewport();
  const QPointF stred(viewport->width() / 2.0, viewport->height() / 2.0);
  for (auto _ : stav) {
    stav.PauseTiming();
    p.foto.SetScaleBitmap(meritko);
    QCoreApplication::processEvents();
    viewport->repaint();
    stav.ResumeTiming();
    QWheelEvent kolecko(stred, viewport->mapToGlobal(stred), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &kolecko);
    QCoreApplication::processEvents();
    viewport->repaint();
  }
}
BENCHMARK(BM_KrokKolecka)
    ->Arg(289)  // fitted
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(19000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  QTemporaryDir slozka;
  VelkyObrazek = slozka.filePath(QStringLiteral("velky.jpg"));
  if (!slozka.isValid() || !VytvorVelkyObrazek(VelkyObrazek)) {
    std::fprintf(stderr, "cannot write the test picture\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
