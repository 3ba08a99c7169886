#include "attachments/gui/TabulkaPrilohy.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

QRect Zaokrouhli(const QRectF& r) {
  return r.toAlignedRect();
}

// Cell texts keep "\r" as their line break; the painter breaks lines at "\n".
QString TextKresleni(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace

TTabulkaPrilohy::TTabulkaPrilohy(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("scbTabulkaObsah"));
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  // Black lines and the file's own colours: readable on white only, whatever the look.
  SvetlePozadi(this);
  resize(0, 0);
}

void TTabulkaPrilohy::Nastav(TRozlozeniTabulky rozlozeni, const QFont& pismo) {
  Zrus();
  rozlozeni_ = std::move(rozlozeni);
  pismo_ = pismo;
  tucne_ = pismo;
  tucne_.setBold(true);
  jmena_ = new QObject(this);
  jmena_->setObjectName(QStringLiteral("jmenaBunek"));
  for (TKresbaBunky& b : rozlozeni_.Bunky) {
    b.Text = TextKresleni(b.Text);
    auto* r = new QObject(jmena_);
    r->setObjectName(b.JmenoRamecku);
    r->setProperty("geometrie", b.Ramecek);
    r->setProperty("tag", b.Sloupec);
    auto* l = new QObject(r);
    l->setObjectName(b.JmenoPopisku);
    l->setProperty("geometrie", b.Popis);
    l->setProperty("text", b.Text);
  }
  if (rozlozeni_.MaMezery) {
    auto* m = new QObject(jmena_);
    m->setObjectName(QStringLiteral("rctTab_0X"));
    m->setProperty("geometrie", rozlozeni_.Mezera0X);
    m = new QObject(jmena_);
    m->setObjectName(QStringLiteral("rctTab_X0"));
    m->setProperty("geometrie", rozlozeni_.MezeraX0);
  }
  resize(Zaokrouhli(QRectF(QPointF(0, 0), rozlozeni_.Rozsah)).size());
  update();
}

void TTabulkaPrilohy::Zrus() {
  delete jmena_;
  jmena_ = nullptr;
  rozlozeni_ = TRozlozeniTabulky{};
  resize(0, 0);
  update();
}

void TTabulkaPrilohy::paintEvent(QPaintEvent* e) {
  if (rozlozeni_.Bunky.empty()) return;
  QPainter p(this);
  const QRectF oblast = QRectF(e->rect()).adjusted(-1, -1, 1, 1);
  QPen cara(Qt::black);
  cara.setWidth(1);
  cara.setCosmetic(true);
  for (const TKresbaBunky& b : rozlozeni_.Bunky) {
    if (!b.Ramecek.intersects(oblast)) continue;
    const QRectF& r = b.Ramecek;
    if (qAlpha(b.BColor) != 0) p.fillRect(r, QColor::fromRgba(b.BColor));
    // Lines on the cell's own edges; neighbours share them, so a line is drawn once.
    p.setPen(cara);
    const qreal x0 = r.left(), y0 = r.top(), x1 = r.right() - 0.5, y1 = r.bottom() - 0.5;
    if (b.Hrany.Leva) p.drawLine(QPointF(x0 + 0.5, y0), QPointF(x0 + 0.5, r.bottom()));
    if (b.Hrany.Horni) p.drawLine(QPointF(x0, y0 + 0.5), QPointF(r.right(), y0 + 0.5));
    if (b.Hrany.Prava) p.drawLine(QPointF(x1, y0), QPointF(x1, r.bottom()));
    if (b.Hrany.Dolni) p.drawLine(QPointF(x0, y1), QPointF(r.right(), y1));

    const QRectF popis = b.Popis.translated(r.topLeft());
    int zarovnani = Qt::TextWordWrap;
    zarovnani |= b.CenterW ? Qt::AlignHCenter : Qt::AlignLeft;
    zarovnani |= b.CenterH ? Qt::AlignVCenter : Qt::AlignTop;
    p.setFont(b.Bold ? tucne_ : pismo_);
    p.setPen(QColor::fromRgba(b.FColor));
    // Each cell's lines stay inside its own rectangle: a later cell's fill starts on the
    // earlier one's bottom line and must not be painted over by its text.
    p.save();
    p.setClipRect(r);
    p.drawText(popis, zarovnani, b.Text);
    p.restore();
  }
}

}  // namespace kvizel
