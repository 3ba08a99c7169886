/*
 * Builds the overlay that shows one group's details: a centred title, a grid of three caption and
 * value rows, and an OK button, kept between two equal stretches so the block sits in the vertical
 * middle. The values start as "0" and the title as a waiting text; the caller fills them through
 * the public label pointers.
 */
#include "course/gui/InfoSkupinaPanel.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/Vzhled.h"

namespace kvizel {

TInfoSkupinaPanel::TInfoSkupinaPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctInfoSkupina"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(24, 30, 24, 30);
  l->setSpacing(14);
  l->addStretch(1);
  lblNazevSkupiny = VytvorPopisek(this, QStringLiteral("lblNazevSkupiny"),
                                  QString::fromUtf8("Zjišťuji podrobnosti o skupině..."), 20, true,
                                  Qt::AlignCenter);
  NastavBarvuTextu(lblNazevSkupiny, barvy::Yellow);
  l->addWidget(lblNazevSkupiny);
  auto* g = new QGridLayout;
  g->setVerticalSpacing(10);
  // Makes one row, with the caption in column 0 and a right-aligned value in column 1, and returns
  // the value label so it can be updated later.
  auto radek = [&](int r, const char* jmenoPopisu, const char* popis, const char* jmenoHodnoty) {
    QLabel* p = VytvorPopisek(this, QString::fromLatin1(jmenoPopisu), QString::fromUtf8(popis), 20);
    NastavBarvuTextu(p, barvy::White);
    QLabel* h = VytvorPopisek(this, QString::fromLatin1(jmenoHodnoty), QStringLiteral("0"), 20,
                              true, Qt::AlignRight | Qt::AlignVCenter, false);
    NastavBarvuTextu(h, barvy::White);
    g->addWidget(p, r, 0);
    g->addWidget(h, r, 1);
    return h;
  };
  lblSkupina_PocetOtazek =
      radek(0, "lblSkupinaPocetOtazek", "Počet otázek ve skupině:", "lblSkupina_PocetOtazek");
  lblSkupina_PocetChyb =
      radek(1, "lblSkupinaPocetChyb", "Počet chybných odpovědí:", "lblSkupina_PocetChyb");
  lblSkupina_OtazekVTestu =
      radek(2, "lblSkupinaOtazekVTestu", "Počet otázek v testu:", "lblSkupina_OtazekVTestu");
  // Column 0 takes all the spare width, which pushes the values to the right edge.
  g->setColumnStretch(0, 1);
  l->addLayout(g);
  l->addSpacing(10);
  rctInfoSkupinaOK =
      VytvorTlacitkoBox(this, QStringLiteral("rctInfoSkupinaOK"), QStringLiteral("lblSkupinaOK"),
                        QStringLiteral("OK"), barvy::White, barvy::Black, &lblSkupinaOK);
  rctInfoSkupinaOK->setFixedSize(120, 44);
  l->addWidget(rctInfoSkupinaOK, 0, Qt::AlignHCenter);
  l->addStretch(1);
  // These strings repeat the object names set above, so renaming a label means changing it in both
  // places.
  SledujPismo(this, {"lblNazevSkupiny", "lblSkupinaOK", "lblSkupinaOtazekVTestu",
                     "lblSkupinaPocetChyb", "lblSkupinaPocetOtazek", "lblSkupina_OtazekVTestu",
                     "lblSkupina_PocetChyb", "lblSkupina_PocetOtazek"});
}

void TInfoSkupinaPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Fills the whole panel with a dark slate at alpha 242 of 255, so the window beneath shows
  // through faintly.
  p.fillRect(rect(), QColor(0x26, 0x32, 0x38, 242));
}

}  // namespace kvizel
