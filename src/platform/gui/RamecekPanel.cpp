/*
 * A full-window layer painted in the page colour, with a steel-blue top bar and a heading. The
 * constructor ends the layout with a stretch, and PridejTextAOk can later put a text and an OK
 * button in front of it.
 */
#include "platform/gui/RamecekPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/Vzhled.h"

namespace kvizel {

TRamecekPanel::TRamecekPanel(QWidget* okno, const QString& jmeno, const QString& nadpis)
    : TVrstva(okno) {
  setObjectName(jmeno);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* lista = new TZaoblenyPanel(this, barvy::SteelBlue);
  lista->setFixedHeight(50);
  auto* ll = new QHBoxLayout(lista);
  QLabel* n =
      VytvorPopisek(lista, jmeno + QStringLiteral("Nadpis"), nadpis, 20, true, Qt::AlignCenter);
  NastavBarvuTextu(n, barvy::White);
  ll->addWidget(n);
  l->addWidget(lista);
  l->addStretch(1);
}

void TRamecekPanel::PridejTextAOk(const QString& jmenoTextu, const QString& text,
                                  const QString& jmenoOk) {
  auto* l = static_cast<QVBoxLayout*>(layout());
  delete l->takeAt(l->count() - 1);  // the stretch goes below the new content
  Text = VytvorPopisek(this, jmenoTextu, text, 20, false, Qt::AlignCenter);
  Text->setContentsMargins(20, 24, 20, 12);
  l->addWidget(Text);
  Ok = VytvorTlacitkoBox(this, jmenoOk, jmenoOk + QStringLiteral("Popisek"), QStringLiteral("OK"),
                         barvy::SteelBlue, barvy::White);
  Ok->setFixedSize(120, 44);
  // The OK button only hides the panel; the panel is not deleted.
  connect(Ok, &TZaoblenyPanel::klik, this, &QWidget::hide);
  l->addWidget(Ok, 0, Qt::AlignHCenter);
  l->addStretch(1);
}

void TRamecekPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The whole panel is filled with the colour BarvaVyplne returns for the page colour.
  p.fillRect(rect(), QColor::fromRgba(BarvaVyplne(barvy::Pozadi)));
}

}  // namespace kvizel
