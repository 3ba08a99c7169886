#include "study/gui/TFotoOtazka.h"

#include <QFile>
#include <QIcon>

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "study/Meritko.h"

namespace kvizel {

namespace {

constexpr int VyskaZahlavi = 50;
const QColor BarvaZahlavi(0x46, 0x82, 0xB4);  // steel blue
// Halving stops before a level gets this small: below it the reduction no longer shows.
constexpr int NejmensiUroven = 32;

// Half the size, each pixel the mean of a 2 x 2 block (an odd last row or column is left out).
// For 32-bit pixels only; several times faster than a general smooth scaling.
QImage Polovina(const QImage& zdroj) {
  const int sirka = zdroj.width() / 2, vyska = zdroj.height() / 2;
  QImage cil(sirka, vyska, zdroj.format());
  constexpr quint32 Maska = 0x00FF00FF;  // two channels at a time, each with room for the sum
  for (int y = 0; y < vyska; ++y) {
    const auto* horni = reinterpret_cast<const quint32*>(zdroj.constScanLine(2 * y));
    const auto* dolni = reinterpret_cast<const quint32*>(zdroj.constScanLine(2 * y + 1));
    auto* radek = reinterpret_cast<quint32*>(cil.scanLine(y));
    for (int x = 0; x < sirka; ++x) {
      const quint32 a = horni[2 * x], b = horni[2 * x + 1], c = dolni[2 * x], d = dolni[2 * x + 1];
      const quint32 sude =
          ((a & Maska) + (b & Maska) + (c & Maska) + (d & Maska) + 0x00020002) >> 2;
      const quint32 liche = (((a >> 8) & Maska) + ((b >> 8) & Maska) + ((c >> 8) & Maska) +
                             ((d >> 8) & Maska) + 0x00020002) >>
                            2;
      radek[x] = (sude & Maska) | ((liche & Maska) << 8);
    }
  }
  return cil;
}

}  // namespace

// The drawing surface: always the picture's natural size times the zoom, the picture stretched
// over all of it.
class TPlochaZoomu : public QWidget {
 public:
  explicit TPlochaZoomu(const std::vector<QImage>& urovne, QWidget* parent)
      : QWidget(parent), FUrovne(urovne) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (FUrovne.empty()) return;
    const QImage* zdroj = &FUrovne.front();
    for (auto it = FUrovne.rbegin(); it != FUrovne.rend(); ++it) {
      if (it->width() >= width() && it->height() >= height()) {
        zdroj = &*it;
        break;
      }
    }
    QPainter malir(this);
    malir.setRenderHint(QPainter::SmoothPixmapTransform);
    malir.drawImage(QRectF(rect()), *zdroj, QRectF(zdroj->rect()));
  }

 private:
  const std::vector<QImage>& FUrovne;
};

TFotoOtazka::TFotoOtazka(QWidget* parent) : QWidget(parent) {
  auto* sloupec = new QVBoxLayout(this);
  sloupec->setContentsMargins(0, 0, 0, 0);
  sloupec->setSpacing(0);

  auto* zahlavi = new QWidget(this);
  zahlavi->setObjectName(QStringLiteral("rctFotoOtazkaNadpis"));
  zahlavi->setFixedHeight(VyskaZahlavi);
  zahlavi->setAutoFillBackground(true);
  QPalette paleta = zahlavi->palette();
  paleta.setColor(QPalette::Window, BarvaZahlavi);
  paleta.setColor(QPalette::WindowText, Qt::white);
  paleta.setColor(QPalette::ButtonText, Qt::white);
  zahlavi->setPalette(paleta);
  auto* radek = new QHBoxLayout(zahlavi);
  radek->setContentsMargins(0, 0, 10, 0);

  auto* zpatky = new QToolButton(zahlavi);
  zpatky->setObjectName(QStringLiteral("btnFotoOtazkaZpet"));
  // The program's own arrow where its icons are linked in; the style's arrow otherwise.
  if (QFile::exists(QStringLiteral(":/ikony/zpet.svg"))) {
    zpatky->setIcon(QIcon(QStringLiteral(":/ikony/zpet.svg")));
    zpatky->setIconSize(QSize(VyskaZahlavi * 2 / 3, VyskaZahlavi * 2 / 3));
  } else {
    zpatky->setArrowType(Qt::LeftArrow);
  }
  zpatky->setCursor(Qt::PointingHandCursor);
  zpatky->setAutoRaise(true);
  zpatky->setFixedSize(VyskaZahlavi, VyskaZahlavi);
  zpatky->setFocusPolicy(Qt::NoFocus);
  connect(zpatky, &QToolButton::clicked, this, &TFotoOtazka::zpet);
  radek->addWidget(zpatky);

  auto* nadpis = new QLabel(QStringLiteral("Zpět na otázku"), zahlavi);
  nadpis->setObjectName(QStringLiteral("lblFotoOtazkaNadpis"));
  QFont tucne = nadpis->font();
  tucne.setBold(true);
  tucne.setPixelSize(20);
  nadpis->setFont(tucne);
  radek->addWidget(nadpis, 1);
  sloupec->addWidget(zahlavi);

  vsbFotoOtazka = new QScrollArea(this);
  vsbFotoOtazka->setObjectName(QStringLiteral("vsbFotoOtazka"));
  vsbFotoOtazka->setFrameShape(QFrame::NoFrame);
  vsbFotoOtazka->setAlignment(Qt::AlignCenter);
  vsbFotoOtazka->setWidgetResizable(false);
  layZoom = new TPlochaZoomu(FUrovne, vsbFotoOtazka);
  layZoom->setObjectName(QStringLiteral("layZoom"));
  layZoom->resize(0, 0);
  vsbFotoOtazka->setWidget(layZoom);
  vsbFotoOtazka->viewport()->installEventFilter(this);
  sloupec->addWidget(vsbFotoOtazka, 1);
}

bool TFotoOtazka::ZobrazObrazek(const QString& cesta) {
  if (!QFileInfo(cesta).isFile()) return false;
  QImageReader ctecka(cesta);
  QImage obrazek;
  if (!ctecka.read(&obrazek) || obrazek.isNull()) return false;
  // 32-bit pixels, as the halving needs and the raster painter scales fastest; a JPEG already
  // comes in one of them.
  obrazek.convertTo(obrazek.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                              : QImage::Format_RGB32);

  std::vector<QImage> urovne;
  urovne.push_back(std::move(obrazek));
  while (std::min(urovne.back().width(), urovne.back().height()) / 2 >= NejmensiUroven)
    urovne.push_back(Polovina(urovne.back()));
  FUrovne = std::move(urovne);
  layZoom->setAttribute(Qt::WA_OpaquePaintEvent, !FUrovne.front().hasAlphaChannel());
  SetBitmapNorm();
  return true;
}

void TFotoOtazka::SetBitmapNorm() {
  if (FUrovne.empty()) return;
  const QSize velikost = FUrovne.front().size();
  if (velikost.isEmpty()) return;
  FBitmapNorm = QPointF(velikost.width(), velikost.height());
  // The view as it is without scroll bars: a picture that fits needs none.
  const QSize pohled = vsbFotoOtazka->maximumViewportSize();
  SetScaleBitmap(PocatecniMeritko(float(velikost.width()), float(velikost.height()),
                                  float(pohled.width()), float(pohled.height())));
  FPrizpusobitPriZobrazeni = !isVisible();
  layZoom->update();
}

void TFotoOtazka::SetScaleBitmap(float x) {
  x = OmezMeritko(x);
  const float faktor = FScaleBitmap == 0 ? x : x / FScaleBitmap;
  FScaleBitmap = x;

  QWidget* pohled = vsbFotoOtazka->viewport();
  const QPointF kotva =
      FMousePos.isNull() ? QPointF(pohled->width() / 2.0, pohled->height() / 2.0) : FMousePos;
  // Measured from the surface's place rather than the scroll bars, so that a picture centred
  // in the view (no scrolling yet) keeps its point under the anchor too.
  const QPointF posun = -QPointF(layZoom->pos());

  vsbFotoOtazka->setUpdatesEnabled(false);
  layZoom->resize(std::max(1, qRound(FBitmapNorm.x() * x)),
                  std::max(1, qRound(FBitmapNorm.y() * x)));
  const QPointF novy = PosunPoZmene(posun, kotva, faktor);
  vsbFotoOtazka->horizontalScrollBar()->setValue(qRound(novy.x()));
  vsbFotoOtazka->verticalScrollBar()->setValue(qRound(novy.y()));
  vsbFotoOtazka->setUpdatesEnabled(true);
}

void TFotoOtazka::setUhloprickaOkna(std::function<float()> uhlopricka) {
  FUhloprickaOkna = std::move(uhlopricka);
}

float TFotoOtazka::UhloprickaOkna() const {
  if (FUhloprickaOkna) return FUhloprickaOkna();
  const QSize okno = window()->size();
  return std::hypot(float(okno.width()), float(okno.height()));
}

void TFotoOtazka::PriblizKrokem(float delta) {
  if (FUrovne.empty()) return;
  SetScaleBitmap(MeritkoPoKolecku(FScaleBitmap, delta, UhloprickaOkna()));
}

bool TFotoOtazka::eventFilter(QObject* objekt, QEvent* udalost) {
  if (objekt != vsbFotoOtazka->viewport()) return QWidget::eventFilter(objekt, udalost);
  switch (udalost->type()) {
    case QEvent::MouseButtonPress: {
      auto* mys = static_cast<QMouseEvent*>(udalost);
      vsbFotoOtazka->viewport()->setCursor(Qt::PointingHandCursor);
      if (mys->buttons() & Qt::LeftButton) FMousePos = mys->position();
      return true;
    }
    case QEvent::MouseButtonRelease: vsbFotoOtazka->viewport()->unsetCursor(); return true;
    case QEvent::Wheel: {
      // The wheel only zooms: scrolling as well would move the point the zoom keeps in place.
      const int delta = static_cast<QWheelEvent*>(udalost)->angleDelta().y();
      if (delta != 0) PriblizKrokem(float(delta));
      return true;
    }
    default: return false;
  }
}

void TFotoOtazka::keyPressEvent(QKeyEvent* udalost) {
  const QString text = udalost->text();
  if (text == u"+" || udalost->key() == Qt::Key_Plus) {
    PriblizKrokem(KrokKolecka);
  } else if (text == u"-" || text == u"\u2212" || udalost->key() == Qt::Key_Minus) {
    PriblizKrokem(-KrokKolecka);
  } else if (text == u"0" || udalost->key() == Qt::Key_0) {
    SetBitmapNorm();
  } else {
    QWidget::keyPressEvent(udalost);
  }
}

void TFotoOtazka::showEvent(QShowEvent* udalost) {
  QWidget::showEvent(udalost);
  if (FPrizpusobitPriZobrazeni) SetBitmapNorm();
  vsbFotoOtazka->setFocus();
}

}  // namespace kvizel
