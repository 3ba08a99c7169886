#include "platform/gui/Vzhled.h"

#include <QFile>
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

}  // namespace kvizel
