#include "platform/gui/Vzhled.h"

#include "platform/gui/TZaoblenyPanel.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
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

QIcon Ikona(const QString& jmeno) {
  const QString cesta = QStringLiteral(":/ikony/") + jmeno + QStringLiteral(".svg");
  if (!QFile::exists(cesta)) return {};
  return QIcon(cesta);
}

QPixmap Obrazek(const QString& jmeno, QSize velikost) {
  QSvgRenderer svg(QStringLiteral(":/ikony/") + jmeno + QStringLiteral(".svg"));
  QPixmap pix(velikost * 2);
  pix.fill(Qt::transparent);
  if (svg.isValid()) {
    QPainter p(&pix);
    svg.render(&p);
  }
  pix.setDevicePixelRatio(2);
  return pix;
}

QToolButton* VytvorTlacitkoIkona(QWidget* rodic, const QString& jmeno, const QString& ikona,
                                 int velikost, const QString& popis) {
  auto* b = new QToolButton(rodic);
  b->setObjectName(jmeno);
  b->setIcon(Ikona(ikona));
  b->setIconSize(QSize(velikost * 2 / 3, velikost * 2 / 3));
  b->setFixedSize(velikost, velikost);
  b->setAutoRaise(true);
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
