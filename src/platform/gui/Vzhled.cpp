#include "platform/gui/Vzhled.h"

#include "platform/gui/TZaoblenyPanel.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace kvizel {

void NastavPismo(QWidget* w, int velikost, bool tucne) {
  QFont f = w->font();
  f.setPixelSize(velikost);
  f.setBold(tucne);
  w->setFont(f);
}

void NastavBarvuTextu(QWidget* w, QRgb argb) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, QColor::fromRgba(argb));
  pal.setColor(QPalette::Text, QColor::fromRgba(argb));
  pal.setColor(QPalette::ButtonText, QColor::fromRgba(argb));
  w->setPalette(pal);
}

namespace {
const char* const VlastnostPisma = "kvizelPismo";
void NastavVelikost(QWidget* w, int velikost) {
  QFont f = w->font();
  f.setPixelSize(velikost);
  w->setFont(f);
}
}  // namespace

void SledujPismo(QWidget* w) {
  if (w) w->setProperty(VlastnostPisma, true);
}

void SledujPismo(QWidget* koren, std::initializer_list<const char*> jmena) {
  for (const char* jmeno : jmena) {
    const QString j = QString::fromLatin1(jmeno);
    if (koren->objectName() == j) SledujPismo(koren);
    for (QWidget* w : koren->findChildren<QWidget*>(j)) SledujPismo(w);
  }
}

void ZmenPismoSledovanych(QWidget* koren, int velikost) {
  if (koren->property(VlastnostPisma).toBool()) NastavVelikost(koren, velikost);
  for (QWidget* w : koren->findChildren<QWidget*>())
    if (w->property(VlastnostPisma).toBool()) NastavVelikost(w, velikost);
}

QLabel* VytvorPopisek(QWidget* rodic, const QString& jmeno, const QString& text, int velikost,
                      bool tucne, Qt::Alignment zarovnani, bool zalomit) {
  auto* l = new QLabel(text, rodic);
  l->setObjectName(jmeno);
  l->setWordWrap(zalomit);
  l->setAlignment(zarovnani);
  l->setTextFormat(Qt::PlainText);
  NastavPismo(l, velikost, tucne);
  return l;
}

namespace {
QStringList& Chybejici() {
  static QStringList jmena;
  return jmena;
}

QString CestaIkony(const QString& jmeno) {
  const QString cesta = QStringLiteral(":/ikony/") + jmeno + QStringLiteral(".svg");
  if (!QFile::exists(cesta) && !Chybejici().contains(jmeno)) {
    Chybejici().append(jmeno);
    qWarning("Chybi ikona %s", qUtf8Printable(jmeno));
  }
  return cesta;
}

// Drawn by itself rather than by the style: the styles repaint an auto-raise button's hover
// panel over a white icon, draw a focus ring that vanishes on a blue bar, and grey a white
// icon to near white when disabled.
class TTlacitkoIkona : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (isEnabled() && (isDown() || underMouse())) {
      p.setPen(Qt::NoPen);
      p.setBrush(isDown() ? QColor(0, 0, 0, 50) : QColor(255, 255, 255, 60));
      p.drawRoundedRect(r, 6, 6);
    }
    const QPixmap pix = icon().pixmap(iconSize(), devicePixelRatio());
    const QSize s = pix.deviceIndependentSize().toSize();
    const QPoint kde((width() - s.width()) / 2, (height() - s.height()) / 2);
    if (!isEnabled()) p.setOpacity(0.35);
    p.drawPixmap(kde, pix);
    p.setOpacity(1);
    if (hasFocus()) {
      // dark outside, white inside: seen on blue, yellow, red and white alike
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(0x1A, 0x23, 0x7E), 2));
      p.drawRoundedRect(r.adjusted(-1, -1, 1, 1), 7, 7);
      p.setPen(QPen(Qt::white, 2));
      p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
    }
  }
  void enterEvent(QEnterEvent* e) override {
    QToolButton::enterEvent(e);
    update();
  }
  void leaveEvent(QEvent* e) override {
    QToolButton::leaveEvent(e);
    update();
  }
};
}  // namespace

QStringList ChybejiciIkony() {
  return Chybejici();
}

QIcon Ikona(const QString& jmeno) {
  const QString cesta = CestaIkony(jmeno);
  if (!QFile::exists(cesta)) return {};
  return QIcon(cesta);
}

QPixmap Obrazek(const QString& jmeno, QSize velikost) {
  QSvgRenderer svg(CestaIkony(jmeno));
  QPixmap pix(velikost * 2);
  pix.fill(Qt::transparent);
  if (svg.isValid()) {
    QPainter p(&pix);
    svg.render(&p);
  }
  pix.setDevicePixelRatio(2);
  return pix;
}

QWidget* VeSloupci(QWidget* obsah, int sirka) {
  auto* obal = new QWidget(obsah->parentWidget());
  obal->setObjectName(QStringLiteral("laySloupec"));
  auto* l = new QHBoxLayout(obal);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  obsah->setMaximumWidth(sirka);
  l->addStretch(0);
  l->addWidget(obsah, 1);
  l->addStretch(0);
  obal->setSizePolicy(obsah->sizePolicy());
  return obal;
}

QToolButton* VytvorTlacitkoIkona(QWidget* rodic, const QString& jmeno, const QString& ikona,
                                 int velikost, const QString& popis) {
  auto* b = new TTlacitkoIkona(rodic);
  b->setObjectName(jmeno);
  b->setIcon(Ikona(ikona));
  b->setIconSize(QSize(velikost * 2 / 3, velikost * 2 / 3));
  b->setFixedSize(velikost, velikost);
  b->setAutoRaise(true);
  b->setAttribute(Qt::WA_Hover);
  b->setCursor(Qt::PointingHandCursor);
  b->setToolTip(popis);
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

TZaoblenyPanel* VytvorTlacitkoBox(QWidget* rodic, const QString& jmeno, const QString& jmenoPopisku,
                                  const QString& text, QRgb vypln, QRgb barvaTextu,
                                  QLabel** popisek) {
  auto* b = new TZaoblenyPanel(rodic, vypln, 6);
  b->setObjectName(jmeno);
  b->setKlikaci(true);
  auto* l = new QHBoxLayout(b);
  l->setContentsMargins(10, 0, 10, 0);
  QLabel* p = VytvorPopisek(b, jmenoPopisku, text, 20, true, Qt::AlignCenter, false);
  p->setAttribute(Qt::WA_TransparentForMouseEvents);
  NastavBarvuTextu(p, barvaTextu);
  l->addWidget(p);
  if (popisek) *popisek = p;
  return b;
}

QWidget* VytvorSpodniPruh(QWidget* rodic, QRgb barva, QWidget* tlacitko) {
  auto* pruh = new TZaoblenyPanel(rodic, barva);
  pruh->setFixedHeight(64);
  auto* l = new QHBoxLayout(pruh);
  l->setContentsMargins(40, 8, 40, 8);
  tlacitko->setParent(pruh);
  l->addWidget(tlacitko);
  return pruh;
}

}  // namespace kvizel
