/*
 * Builds the overlay that dims the window and centres a white rounded box. The box holds a
 * heading, a question, a steel-blue rule and two equal buttons, Ukončit in crimson and Pokračovat
 * in green. Only layout happens here; the owner connects the public button pointers.
 */
#include "study/gui/MsgBoxPanel.h"

#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/Vzhled.h"

namespace kvizel {

TMsgBoxPanel::TMsgBoxPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctMsgBox"));
  auto* l = new QVBoxLayout(this);
  // Side margins of 24 keep the box off the window edges, and the stretches before and after it
  // centre it vertically.
  l->setContentsMargins(24, 0, 24, 0);
  l->addStretch(1);
  auto* box = new TZaoblenyPanel(this, barvy::White, 10);
  box->setObjectName(QStringLiteral("rctMsgBoxOkno"));
  auto* lb = new QVBoxLayout(box);
  lb->setContentsMargins(16, 16, 16, 16);
  lb->setSpacing(10);
  lblMsgBoxNadpis = VytvorPopisek(box, QStringLiteral("lblMsgBoxNadpis"),
                                  QString::fromUtf8("Nejsou vyplněny všechny otázky."), 20, true,
                                  Qt::AlignCenter);
  lblMsgBoxText =
      VytvorPopisek(box, QStringLiteral("lblMsgBoxText"),
                    QString::fromUtf8("Ukončit zkušební test ?"), 20, false, Qt::AlignCenter);
  auto* cara = new QFrame(box);
  cara->setFixedHeight(2);
  NastavStyl(cara, QStringLiteral("background: #4682B4; border: none;"));
  auto tlacitko = [&](const QString& jmeno, const QString& jmenoPopisku, const QString& text,
                      QRgb barva) {
    TZaoblenyPanel* b = VytvorTlacitkoBox(box, jmeno, jmenoPopisku, text, barva, barvy::White);
    b->setFixedHeight(46);
    return b;
  };
  btnMsgUkoncitTest =
      tlacitko(QStringLiteral("btnMsgUkoncitTest"), QStringLiteral("lblMsgUkoncitTest"),
               QString::fromUtf8("Ukončit"), barvy::Crimson);
  btnMsgPokracovatTest =
      tlacitko(QStringLiteral("btnMsgPokracovatTest"), QStringLiteral("lblMsgPokracovatTest"),
               QString::fromUtf8("Pokračovat"), barvy::LimeGreen);
  auto* h = new QHBoxLayout;
  h->setSpacing(12);
  // Equal stretch factors split the row's width evenly between the two buttons.
  h->addWidget(btnMsgUkoncitTest, 1);
  h->addWidget(btnMsgPokracovatTest, 1);
  lb->addWidget(lblMsgBoxNadpis);
  lb->addWidget(lblMsgBoxText);
  lb->addWidget(cara);
  lb->addLayout(h);
  l->addWidget(box);
  l->addStretch(1);
  SledujPismo(this,
              {"lblMsgBoxNadpis", "lblMsgBoxText", "lblMsgPokracovatTest", "lblMsgUkoncitTest"});
}

void TMsgBoxPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Black at alpha 200 of 255 over the whole layer dims the page beneath; the white box paints
  // itself on top.
  p.fillRect(rect(), QColor(0, 0, 0, 200));
}

}  // namespace kvizel
