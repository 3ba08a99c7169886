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
      : QWidget(parent), urovne_(urovne) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (urovne_.empty()) return;
    const QImage* zdroj = &urovne_.front();
    for (auto it = urovne_.rbegin(); it != urovne_.rend(); ++it) {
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
  const std::vector<QImage>& urovne_;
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
    // The icon itself comes when the viewer is first shown (showEvent): making it loads Qt's
    // SVG icon plug-in, which the program's start need not wait for.
    zpatky->setIconSize(QSize(VyskaZahlavi * 2 / 3, VyskaZahlavi * 2 / 3));
    zpatkyBezIkony_ = zpatky;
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
  layZoom = new TPlochaZoomu(urovne_, vsbFotoOtazka);
  layZoom->setObjectName(QStringLiteral("layZoom"));
  layZoom->resize(0, 0);
  vsbFotoOtazka->setWidget(layZoom);
  vsbFotoOtazka->viewport()->installEventFilter(this);
  sloupec->addWidget(vsbFotoOtazka, 1);
}

bool TFotoOtazka::ZobrazObrazek(const QString& cesta, QString* chyba) {
  const auto Chyba = [chyba](const QString& text) {
    if (chyba) *chyba = text;
    return false;
  };
  if (!QFileInfo(cesta).isFile()) return Chyba(QString::fromUtf8("Obrázek nebyl nalezen."));
  QImageReader ctecka(cesta);
  ctecka.setAutoTransform(true);
  QSize plna = ctecka.size();
  if (!plna.isValid()) return Chyba(QString::fromUtf8("Obrázek nelze načíst."));
  if (ctecka.transformation() & QImageIOHandler::TransformationRotate90) plna.transpose();
  if (qint64(plna.width()) * plna.height() > NejvicePixelu)
    return Chyba(QString::fromUtf8("Obrázek je příliš velký (%1 × %2 bodů), zobrazit lze "
                                   "nejvýše 200 megapixelů.")
                     .arg(plna.width())
                     .arg(plna.height()));

  // The fitted view needs no more pixels than it shows.
  const QSize pohled = vsbFotoOtazka->maximumViewportSize() * devicePixelRatioF();
  const float meritko = PocatecniMeritko(float(plna.width()), float(plna.height()),
                                         float(pohled.width()), float(pohled.height()));
  QSize zmensena(std::max(1, int(std::ceil(plna.width() * meritko))),
                 std::max(1, int(std::ceil(plna.height() * meritko))));
  if (zmensena.width() >= plna.width()) zmensena = plna;

  const QString predchozi = cesta_;
  const bool predchoziPlne = plne_;
  cesta_ = cesta;
  plne_ = zmensena == plna;
  if (!NactiUrovne(zmensena)) {
    cesta_ = predchozi;
    plne_ = predchoziPlne;
    return Chyba(QString::fromUtf8("Obrázek nelze načíst."));
  }
  FBitmapNorm = QPointF(plna.width(), plna.height());
  FScaleBitmap = 0;
  SetBitmapNorm();
  return true;
}

bool TFotoOtazka::NactiUrovne(const QSize& velikost) {
  QImageReader ctecka(cesta_);
  ctecka.setAutoTransform(true);
  // Qt refuses pictures over 128 MB by default; the pixel limit above is the bound here.
  ctecka.setAllocationLimit(int(NejvicePixelu * 4 / (1024 * 1024)) + 64);
  QSize cil = velikost;
  if (ctecka.transformation() & QImageIOHandler::TransformationRotate90) cil.transpose();
  if (cil != ctecka.size()) ctecka.setScaledSize(cil);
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
  urovne_ = std::move(urovne);
  layZoom->setAttribute(Qt::WA_OpaquePaintEvent, !urovne_.front().hasAlphaChannel());
  return true;
}

void TFotoOtazka::SetBitmapNorm() {
  if (urovne_.empty()) return;
  const QSize velikost(qRound(FBitmapNorm.x()), qRound(FBitmapNorm.y()));
  if (velikost.isEmpty()) return;
  // The view as it is without scroll bars: a picture that fits needs none.
  const QSize pohled = vsbFotoOtazka->maximumViewportSize();
  SetScaleBitmap(PocatecniMeritko(float(velikost.width()), float(velikost.height()),
                                  float(pohled.width()), float(pohled.height())));
  prizpusobitPriZobrazeni_ = !isVisible();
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

  // Zoomed past the decoded pixels: the full picture now. Should it fail (memory), the view
  // goes on enlarging the reduced one.
  if (!plne_ && !urovne_.empty() &&
      FBitmapNorm.x() * x * devicePixelRatioF() > urovne_.front().width() + 1) {
    plne_ = true;
    NactiUrovne(QSize(qRound(FBitmapNorm.x()), qRound(FBitmapNorm.y())));
  }

  vsbFotoOtazka->setUpdatesEnabled(false);
  layZoom->resize(std::max(1, qRound(FBitmapNorm.x() * x)),
                  std::max(1, qRound(FBitmapNorm.y() * x)));
  const QPointF novy = PosunPoZmene(posun, kotva, faktor);
  vsbFotoOtazka->horizontalScrollBar()->setValue(qRound(novy.x()));
  vsbFotoOtazka->verticalScrollBar()->setValue(qRound(novy.y()));
  vsbFotoOtazka->setUpdatesEnabled(true);
}

void TFotoOtazka::setUhloprickaOkna(std::function<float()> uhlopricka) {
  uhloprickaOkna_ = std::move(uhlopricka);
}

float TFotoOtazka::UhloprickaOkna() const {
  if (uhloprickaOkna_) return uhloprickaOkna_();
  const QSize okno = window()->size();
  return std::hypot(float(okno.width()), float(okno.height()));
}

void TFotoOtazka::PriblizKrokem(float delta) {
  if (urovne_.empty()) return;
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
  if (zpatkyBezIkony_) {
    zpatkyBezIkony_->setIcon(QIcon(QStringLiteral(":/ikony/zpet.svg")));
    zpatkyBezIkony_ = nullptr;
  }
  if (prizpusobitPriZobrazeni_) SetBitmapNorm();
  vsbFotoOtazka->setFocus();
}

}  // namespace kvizel
