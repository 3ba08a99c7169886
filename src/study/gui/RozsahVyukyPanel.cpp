/*
 * Builds the overlay that asks which questions to practise: a column with a gold heading, two
 * white text lines and two buttons, centred vertically by equal stretches above and below. The
 * buttons differ only in colour, text and the "tag" property (1 for wrongly answered questions, 0
 * for all), which is how a handler can tell them apart. paintEvent lays a dark, nearly opaque fill
 * over the whole panel.
 */
#include "study/gui/RozsahVyukyPanel.h"

#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

// Every choice button gets white text, a fixed 50 px height and its `tag` as a dynamic property,
// so callers can read it back with property("tag").
TZaoblenyPanel* Tlacitko(QWidget* rodic, const QString& jmeno, const QString& jmenoPopisku,
                         const QString& text, QRgb barva, int tag) {
  TZaoblenyPanel* b = VytvorTlacitkoBox(rodic, jmeno, jmenoPopisku, text, barva, barvy::White);
  b->setProperty("tag", tag);
  b->setFixedHeight(50);
  return b;
}

}  // namespace

TRozsahVyukyPanel::TRozsahVyukyPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctRozsahVyuky"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(30, 20, 30, 20);
  l->setSpacing(14);
  l->addStretch(1);
  lblOpakovaniNadpis =
      VytvorPopisek(this, QStringLiteral("lblOpakovaniNadpis"),
                    QString::fromUtf8("Nesprávné odpovědi"), 20, true, Qt::AlignCenter);
  NastavBarvuTextu(lblOpakovaniNadpis, barvy::Gold);
  // Created with empty text.
  lblOpakovaniText1 = VytvorPopisek(this, QStringLiteral("lblOpakovaniText1"), QString(), 20, false,
                                    Qt::AlignCenter);
  NastavBarvuTextu(lblOpakovaniText1, barvy::White);
  lblOpakovaniText2 = VytvorPopisek(this, QStringLiteral("lblOpakovaniText2"),
                                    QString::fromUtf8("Jaké otázky chcete procvičovat ?"), 20,
                                    false, Qt::AlignCenter);
  NastavBarvuTextu(lblOpakovaniText2, barvy::White);
  btnOpakovaniChybneOtazky = Tlacitko(
      this, QStringLiteral("btnOpakovaniChybneOtazky"), QStringLiteral("lblOpakovaniChybneOtazky"),
      QString::fromUtf8("Jen s chybnou odpovědí"), barvy::Crimson, 1);
  btnOpakovaniVsechnyOtazky = Tlacitko(this, QStringLiteral("btnOpakovaniVsechnyOtazky"),
                                       QStringLiteral("lblOpakovaniVsechnyOtazky"),
                                       QString::fromUtf8("Všechny otázky"), barvy::SteelBlue, 0);
  l->addWidget(lblOpakovaniNadpis);
  l->addWidget(lblOpakovaniText1);
  l->addWidget(lblOpakovaniText2);
  l->addSpacing(10);
  l->addWidget(btnOpakovaniChybneOtazky);
  l->addWidget(btnOpakovaniVsechnyOtazky);
  l->addStretch(1);
  // These names must stay equal to the object names set above, the buttons' label names included,
  // or a label drops out of the list.
  SledujPismo(this, {"lblOpakovaniChybneOtazky", "lblOpakovaniNadpis", "lblOpakovaniText1",
                     "lblOpakovaniText2", "lblOpakovaniVsechnyOtazky"});
}

void TRozsahVyukyPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Alpha 242 of 255 leaves what lies beneath faintly visible.
  p.fillRect(rect(), QColor(0x26, 0x32, 0x38, 242));
}

}  // namespace kvizel
