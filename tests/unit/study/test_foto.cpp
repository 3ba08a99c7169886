/*
 * GUI tests for the TFotoOtazka picture viewer, run on the offscreen platform set up in main. The
 * fixture writes JPEG pictures into a temporary folder and shows the widget at the designed window
 * size. It then looks up the scroll view "vsbFotoOtazka" and the zoomed surface "layZoom" by
 * object name. The tests send wheel, mouse and key events and check ScaleBitmap, BitmapNorm,
 * MousePos, the surface size and the scroll bars. Every expected number assumes the viewport is
 * exactly 463 x 470, which SetUp asserts.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>
#include <memory>

#include "study/gui/TFotoOtazka.h"

using namespace kvizel;

namespace {

// The window's designed client area: a 50 high header over a 463 x 470 view.
constexpr int SirkaOkna = 463;
// The height includes the header, so the default wheel step uses the diagonal of 463 x 520, not of
// the view.
constexpr int VyskaOkna = 520;

// A dark blue picture with a red square marking the detail to zoom on.
const QRect Detail(1000, 700, 60, 60);

class FotoOtazka : public ::testing::Test {
 protected:
  // The widget must be exposed before the checks, so that the layout has given the viewport its
  // size. Without that the fit scale would be computed against a zero-sized view.
  void SetUp() override {
    ASSERT_TRUE(slozka.isValid());
    // The large picture is wider than the view and gets shrunk. The small one is narrower and gets
    // enlarged.
    velky = Obrazek(QStringLiteral("velky.jpg"), QSize(1600, 1200));
    maly = Obrazek(QStringLiteral("maly.jpg"), QSize(200, 100));
    foto = std::make_unique<TFotoOtazka>();
    foto->resize(SirkaOkna, VyskaOkna);
    foto->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(foto.get()));
    pohled = foto->findChild<QScrollArea*>(QStringLiteral("vsbFotoOtazka"));
    plocha = foto->findChild<QWidget*>(QStringLiteral("layZoom"));
    ASSERT_TRUE(pohled && plocha);
    ASSERT_EQ(pohled->viewport()->size(), QSize(463, 470));
  }

  // The red Detail lies outside 200 x 100, so only the large picture shows it. A failed save is an
  // EXPECT and does not stop the test.
  QString Obrazek(const QString& jmeno, QSize velikost) {
    QImage obrazek(velikost, QImage::Format_RGB32);
    obrazek.fill(QColor(0, 0, 120));
    QPainter(&obrazek).fillRect(Detail, Qt::red);
    const QString cesta = slozka.filePath(jmeno);
    EXPECT_TRUE(obrazek.save(cesta, "JPG", 90));
    return cesta;
  }

  // Each event is one wheel notch when delta is ±120, aimed at the viewport centre. The event is
  // sent straight to the viewport, not posted.
  void Kolecko(int delta, int kolikrat = 1) {
    const QPointF misto(pohled->viewport()->width() / 2.0, pohled->viewport()->height() / 2.0);
    for (int i = 0; i < kolikrat; ++i) {
      QWheelEvent kolecko(misto, pohled->viewport()->mapToGlobal(misto), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(pohled->viewport(), &kolecko);
      // Scroll bars come and go through posted events, as between real wheel notches.
      QCoreApplication::processEvents();
    }
  }

  void Klavesa(const QString& text) {
    // The key code is 0 and only the text is set, so the widget must react to the typed character.
    QKeyEvent stisk(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(pohled, &stisk);  // the view has the focus
  }

  // Where a picture point is shown, in view coordinates.
  QPointF VPohledu(QPointF bodObrazku) const {
    // Maps a picture point to viewport coordinates: the surface offset plus the point scaled by
    // the current zoom.
    return QPointF(plocha->pos()) + bodObrazku * qreal(foto->ScaleBitmap());
  }

  // The folder is destroyed after the viewer, so the viewer goes before its picture files are
  // removed. pohled and plocha point into the viewer's children and own nothing.
  QTemporaryDir slozka;
  QString velky, maly;
  std::unique_ptr<TFotoOtazka> foto;
  QScrollArea* pohled = nullptr;
  QWidget* plocha = nullptr;
};

}  // namespace

// Width decides for both pictures. For the large one, 463/1600 = 0.289 against 470/1200 = 0.39,
// and 1200 × 0.289 ≈ 347 high. For the small one, 463/200 = 2.315, and 100 × 2.315 = 231.5, which
// shows as 232.
TEST_F(FotoOtazka, OtevreniPrizpusobiPohledu) {
  ASSERT_TRUE(foto->ZobrazObrazek(velky));
  EXPECT_EQ(foto->BitmapNorm(), QPointF(1600, 1200));
  EXPECT_NEAR(foto->ScaleBitmap(), 0.289, 0.0005);
  EXPECT_EQ(plocha->size(), QSize(463, 347));
  EXPECT_EQ(pohled->horizontalScrollBar()->maximum(), 0);  // all of it visible
  EXPECT_EQ(pohled->verticalScrollBar()->maximum(), 0);

  ASSERT_TRUE(foto->ZobrazObrazek(maly));
  EXPECT_EQ(foto->BitmapNorm(), QPointF(200, 100));
  EXPECT_NEAR(foto->ScaleBitmap(), 2.315, 0.0005);
  EXPECT_EQ(plocha->size(), QSize(463, 232));
}

// PNG is used because it is lossless, so the one-pixel stripes survive the save.
TEST_F(FotoOtazka, ZmensenyObrazekJeHladky) {
  // One-pixel black and white stripes must blend to grey when shrunk, not flicker or alias.
  QImage prouzky(1600, 1200, QImage::Format_RGB32);
  for (int x = 0; x < prouzky.width(); ++x) {
    for (int y = 0; y < prouzky.height(); ++y)
      prouzky.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
  }
  const QString cesta = slozka.filePath(QStringLiteral("prouzky.png"));
  ASSERT_TRUE(prouzky.save(cesta));
  ASSERT_TRUE(foto->ZobrazObrazek(cesta));
  // Forces a paint before grabbing, so the grab shows the new picture.
  pohled->viewport()->repaint();
  const QImage obraz = plocha->grab().toImage();
  // Samples every 37th row and 13th column, keeping 10 pixels from the edges. A grey between 90
  // and 165 means neighbouring stripes were averaged.
  for (int y = 10; y < obraz.height() - 10; y += 37) {
    for (int x = 10; x < obraz.width() - 10; x += 13) {
      const int seda = qGray(obraz.pixel(x, y));
      ASSERT_GT(seda, 90) << x << "," << y;
      ASSERT_LT(seda, 165) << x << "," << y;
    }
  }
}

// A missing file, a broken JPEG, a folder and an empty path each return false and keep the earlier
// picture and scale.
TEST_F(FotoOtazka, ChybejiciNeboVadnySouborNicNemeni) {
  ASSERT_TRUE(foto->ZobrazObrazek(maly));
  const float meritko = foto->ScaleBitmap();

  QFile vadny(slozka.filePath(QStringLiteral("vadny.jpg")));
  ASSERT_TRUE(vadny.open(QIODevice::WriteOnly));
  vadny.write("\xFF\xD8 not a picture");
  vadny.close();
  for (const QString& cesta :
       {slozka.filePath(QStringLiteral("neni.jpg")), vadny.fileName(), slozka.path(), QString()}) {
    EXPECT_FALSE(foto->ZobrazObrazek(cesta)) << cesta.toStdString();
    EXPECT_EQ(foto->BitmapNorm(), QPointF(200, 100));
    EXPECT_EQ(foto->ScaleBitmap(), meritko);
  }
}

// The zoom is clamped to 0.01–20. At 20 the 200 x 100 picture is 4000 x 2000, and at 0.01 it is 2
// x 1. SetScaleBitmap clamps as well.
TEST_F(FotoOtazka, KolecekSeZastaviNaMezich) {
  ASSERT_TRUE(foto->ZobrazObrazek(maly));
  Kolecko(120, 100);
  EXPECT_FLOAT_EQ(foto->ScaleBitmap(), 20);
  EXPECT_EQ(plocha->size(), QSize(4000, 2000));
  Kolecko(-120, 300);
  EXPECT_FLOAT_EQ(foto->ScaleBitmap(), 0.01f);
  EXPECT_EQ(plocha->size(), QSize(2, 1));
  foto->SetScaleBitmap(50);
  EXPECT_FLOAT_EQ(foto->ScaleBitmap(), 20);
}

// One notch multiplies the scale by 1 + delta / diagonal. The default diagonal is hypot(463, 520)
// ≈ 696, about a sixth per notch. With a diagonal of 600, −120 gives 1 − 0.2 = 0.8.
TEST_F(FotoOtazka, KrokKoleckaPodleUhloprickyOkna) {
  ASSERT_TRUE(foto->ZobrazObrazek(velky));
  const float fit = foto->ScaleBitmap();
  Kolecko(120);  // by default the diagonal of the widget's own window
  EXPECT_NEAR(foto->ScaleBitmap(), fit * (1 + 120 / std::hypot(463.0f, 520.0f)), 1e-5);

  // setUhloprickaOkna replaces the source of the diagonal with the given function.
  foto->setUhloprickaOkna([] { return 600.0f; });
  foto->SetScaleBitmap(1);
  Kolecko(-120);
  EXPECT_NEAR(foto->ScaleBitmap(), 0.8f, 1e-6);
}

TEST_F(FotoOtazka, DetailZustavaPodKliknutymBodem) {
  ASSERT_TRUE(foto->ZobrazObrazek(velky));
  EXPECT_EQ(foto->MousePos(), QPointF(0, 0));  // centre until the first click

  // Click the red detail while the picture is still centred in the view, then zoom in.
  const QPointF stredDetailu = QRectF(Detail).center();
  // The click lands where the centre of the red detail (1030, 730) is shown at the fit scale.
  const QPoint klik = VPohledu(stredDetailu).toPoint();
  QTest::mouseClick(pohled->viewport(), Qt::LeftButton, {}, klik);
  EXPECT_EQ(foto->MousePos(), QPointF(klik));

  for (int krok = 0; krok < 6; ++krok) {
    // The picture point under the click before this notch, in picture units.
    const QPointF pod = (QPointF(klik) - QPointF(plocha->pos())) / foto->ScaleBitmap();
    Kolecko(120);
    // Kept exactly wherever the view can scroll, also on the notch that ends the centring.
    const QPointF posun = VPohledu(pod) - QPointF(klik);
    // The point can only be held on an axis where the surface is larger than the view; on a
    // smaller axis the picture stays centred.
    if (plocha->width() > pohled->viewport()->width()) {
      EXPECT_LE(std::abs(posun.x()), 1.0) << "after notch " << krok + 1;
    }
    if (plocha->height() > pohled->viewport()->height()) {
      EXPECT_LE(std::abs(posun.y()), 1.0) << "after notch " << krok + 1;
    }
    pohled->viewport()->repaint();
    const QImage obraz = pohled->viewport()->grab().toImage();
    // Even where the view cannot scroll, the clicked pixel must still be red after each notch.
    EXPECT_GT(QColor(obraz.pixel(klik)).red(), 200) << "after notch " << krok + 1;
  }

  // Once the view scrolls both ways the point is kept to within a pixel.
  for (int delta : {120, 120, -120, -120, -120}) {
    const QPointF pod = (QPointF(klik) - QPointF(plocha->pos())) / foto->ScaleBitmap();
    Kolecko(delta);
    const QPointF posun = VPohledu(pod) - QPointF(klik);
    EXPECT_LE(std::abs(posun.x()), 1.0) << delta;
    EXPECT_LE(std::abs(posun.y()), 1.0) << delta;
  }
}

// The right button changes the cursor while pressed but does not move the anchor, and the release
// removes the widget's own cursor. Only the left button sets MousePos.
TEST_F(FotoOtazka, KurzorAKotvaJenLevymTlacitkem) {
  ASSERT_TRUE(foto->ZobrazObrazek(velky));
  QWidget* viewport = pohled->viewport();
  QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(30, 40));
  EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(foto->MousePos(), QPointF(0, 0));
  QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(30, 40));
  EXPECT_FALSE(viewport->testAttribute(Qt::WA_SetCursor));

  QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(30, 40));
  EXPECT_EQ(foto->MousePos(), QPointF(30, 40));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(30, 40));
  // The anchor stays after the release and over the next opening.
  ASSERT_TRUE(foto->ZobrazObrazek(maly));
  EXPECT_EQ(foto->MousePos(), QPointF(30, 40));
}

// With a diagonal of 600, "+" multiplies by 1.2. Both "-" and the minus sign U+2212 multiply by
// 0.8, "0" returns to the fit, and other text is ignored.
TEST_F(FotoOtazka, KlavesyPriblizujiOddalujiAVraceji) {
  ASSERT_TRUE(foto->ZobrazObrazek(velky));
  const float fit = foto->ScaleBitmap();
  foto->setUhloprickaOkna([] { return 600.0f; });
  Klavesa(QStringLiteral("+"));
  EXPECT_NEAR(foto->ScaleBitmap(), fit * 1.2f, 1e-5);
  Klavesa(QStringLiteral("+"));
  Klavesa(QStringLiteral("-"));
  EXPECT_NEAR(foto->ScaleBitmap(), fit * 1.2f * 1.2f * 0.8f, 1e-5);
  Klavesa(QStringLiteral("\u2212"));
  EXPECT_NEAR(foto->ScaleBitmap(), fit * 1.2f * 1.2f * 0.8f * 0.8f, 1e-5);
  // Back to the fit while the scroll bars of the zoomed picture are shown.
  for (int i = 0; i < 3; ++i) Klavesa(QStringLiteral("+"));
  // Scroll bars appear through posted events, so the test waits for them before pressing "0".
  ASSERT_TRUE(QTest::qWaitFor([&] { return pohled->horizontalScrollBar()->isVisible(); }));
  Klavesa(QStringLiteral("0"));
  EXPECT_FLOAT_EQ(foto->ScaleBitmap(), fit);
  EXPECT_EQ(plocha->size(), QSize(463, 347));
  Klavesa(QStringLiteral("x"));
  EXPECT_FLOAT_EQ(foto->ScaleBitmap(), fit);
}

TEST_F(FotoOtazka, TlacitkoZpet) {
  // The spy counts emissions of zpet from the click.
  QSignalSpy zpet(foto.get(), &TFotoOtazka::zpet);
  auto* tlacitko = foto->findChild<QToolButton*>(QStringLiteral("btnFotoOtazkaZpet"));
  ASSERT_TRUE(tlacitko);
  QTest::mouseClick(tlacitko, Qt::LeftButton);
  EXPECT_EQ(zpet.count(), 1);
}

TEST_F(FotoOtazka, OtevreniNaSkryteStrance) {
  // As in the main window: loaded while another page is shown, then switched to.
  QStackedWidget stranky;
  // Both pages are children of stranky, which deletes them.
  auto* otazka = new QWidget(&stranky);
  auto* prohlizec = new TFotoOtazka(&stranky);
  stranky.addWidget(otazka);
  stranky.addWidget(prohlizec);
  stranky.resize(SirkaOkna, VyskaOkna);
  stranky.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&stranky));

  ASSERT_TRUE(prohlizec->ZobrazObrazek(velky));
  stranky.setCurrentWidget(prohlizec);
  // The fit must match the visible view once the page is switched to, even though the picture was
  // opened while the page was hidden.
  EXPECT_NEAR(prohlizec->ScaleBitmap(), 0.289, 0.0005);
  EXPECT_EQ(prohlizec->findChild<QWidget*>(QStringLiteral("layZoom"))->size(), QSize(463, 347));
}

int main(int argc, char** argv) {
  // Uses the offscreen platform unless one is already chosen. The QApplication must exist before
  // any widget is made.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
