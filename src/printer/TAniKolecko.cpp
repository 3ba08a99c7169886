/*
 * Draws a busy ring of PocetVysecu sectors; once Spust starts the timer, every 80 ms krok_
 * advances and the widget repaints, so the brightest sector moves one place clockwise per tick.
 */
#include "printer/TAniKolecko.h"

#include <QPainter>
#include <QPainterPath>

namespace kvizel {

TAniKolecko::TAniKolecko(QWidget* rodic) : QWidget(rodic) {
  casovac_.setInterval(80);
  connect(&casovac_, &QTimer::timeout, this, [this] {
    krok_ = (krok_ + 1) % PocetVysecu;
    update();
  });
}

void TAniKolecko::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal strana = std::min(width(), height());
  const QRectF vnejsi((width() - strana) / 2 + 1, (height() - strana) / 2 + 1, strana - 2,
                      strana - 2);
  const QRectF vnitrni =
      vnejsi.adjusted(strana * 0.22, strana * 0.22, -strana * 0.22, -strana * 0.22);
  const qreal uhel = 360.0 / PocetVysecu;
  const qreal mezera = 6.0;
  for (int i = 0; i < PocetVysecu; ++i) {
    // The sector at krok_ is brightest; those behind it fade out.
    const int stari = (krok_ - i + PocetVysecu) % PocetVysecu;
    QColor barva(0x46, 0x82, 0xB4);
    barva.setAlphaF(1.0 - 0.8 * stari / (PocetVysecu - 1));
    // Sector 0 starts at twelve o'clock and each next one lies 30° further clockwise; each spans
    // 24°, leaving 3° of gap at either end.
    const qreal zacatek = 90.0 - i * uhel - mezera / 2;
    QPainterPath vysec;
    vysec.arcMoveTo(vnejsi, zacatek);
    vysec.arcTo(vnejsi, zacatek, -(uhel - mezera));
    vysec.arcTo(vnitrni, zacatek - (uhel - mezera), uhel - mezera);
    vysec.closeSubpath();
    p.fillPath(vysec, barva);
  }
}

}  // namespace kvizel
