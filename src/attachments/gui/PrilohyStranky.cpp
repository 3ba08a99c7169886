/*
 * Builds the two attachment screens: a scrolled column of clickable boxes with a "Zobrazit
 * přílohu" bar below it, and one table in a scroll box with zoom buttons under it. The list screen
 * gets its boxes one by one through PridejPolozku, each wrapped in a holder placed just above the
 * column's closing stretch, and VymazPolozky takes all of them away again but that stretch. The
 * table screen watches its viewport's wheel events and turns Ctrl + wheel into the kolecko signal;
 * the zoom itself is left to whoever listens to it.
 */
#include "attachments/gui/PrilohyStranky.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include "attachments/gui/TabulkaPrilohy.h"
#include "platform/gui/HorniLista.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

// --- tbiPrilohy --------------------------------------------------------------------------------

TPrilohyStranka::TPrilohyStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiPrilohy"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const THorniLista lista = VytvorHorniListu(
      this, l, barvy::SteelBlue, QStringLiteral("btnPrilohyZpet"),
      QStringLiteral("lblSeznamPrilohNadpis"), QString::fromUtf8("Přílohy k výuce"));
  btnPrilohyZpet = lista.Zpet;
  lblSeznamPrilohNadpis = lista.Nadpis;

  vsbPrilohy = new QScrollArea(this);
  vsbPrilohy->setObjectName(QStringLiteral("vsbPrilohy"));
  vsbPrilohy->setWidgetResizable(true);
  vsbPrilohy->setFrameShape(QFrame::NoFrame);
  vsbPrilohy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vsbPrilohyObsah = new QWidget;
  vsbPrilohyObsah->setObjectName(QStringLiteral("vsbPrilohyObsah"));
  polozky_ = new QVBoxLayout(vsbPrilohyObsah);
  polozky_->setContentsMargins(10, 0, 10, 10);
  polozky_->setSpacing(0);
  // The stretch must stay the column's last item: new boxes go in before it so the list stays
  // packed at the top, and VymazPolozky stops once only the stretch is left.
  polozky_->addStretch(1);
  VlozDoPosuvu(vsbPrilohy, VeSloupci(vsbPrilohyObsah));
  l->addWidget(vsbPrilohy, 1);

  rctZobrazitPrilohy = VytvorTlacitkoBox(
      nullptr, QStringLiteral("rctZobrazitPrilohy"), QStringLiteral("lblZobrazitPrilohy"),
      QString::fromUtf8("Zobrazit přílohu"), barvy::Yellow, barvy::Black, &lblZobrazitPrilohy);
  rctZobrazitPrilohy->setMinimumHeight(44);
  QWidget* spodni = VytvorSpodniPruh(this, barvy::SteelBlue, rctZobrazitPrilohy);
  spodni->setObjectName(QStringLiteral("rctPrilohyDole"));
  l->addWidget(spodni);
  SledujPismo(this, {"lblSeznamPrilohNadpis", "lblZobrazitPrilohy"});
}

TZaoblenyPanel* TPrilohyStranka::PridejPolozku(int id, const QString& popis, int velikostPisma,
                                               QLabel** popisek) {
  auto* box = new TZaoblenyPanel(vsbPrilohyObsah, barvy::LightYellow, 6);
  box->setObjectName(QStringLiteral("rctPriloha") + QString::number(id));
  // The id travels in the "tag" property; the click handler reads it back to know which attachment
  // was picked.
  box->setProperty("tag", id);
  box->setKlikaci(true);
  box->setOkraj(0xFFE0D890, 1);
  box->setMinimumHeight(50);
  auto* l = new QHBoxLayout(box);
  l->setContentsMargins(10, 5, 10, 5);
  QLabel* t = VytvorPopisek(box, QStringLiteral("lblPriloha") + QString::number(id), popis,
                            velikostPisma, true);
  t->setTextFormat(Qt::PlainText);
  NastavBarvuTextu(t, barvy::Black);
  SledujPismo(t);
  // Clicks pass through the label to the box, so the whole box reacts and not only the space
  // around the text.
  t->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->addWidget(t);
  // Boxes keep 10 between each other and from the list's edges.
  auto* obal = new QWidget(vsbPrilohyObsah);
  obal->setObjectName(QStringLiteral("layPolozkaPrilohy"));
  auto* lo = new QVBoxLayout(obal);
  lo->setContentsMargins(0, 10, 0, 0);
  lo->addWidget(box);
  // count() - 1 is the stretch's index, so the new holder lands right before it; with two boxes
  // already in, count is 3 and the third holder goes to index 2.
  polozky_->insertWidget(polozky_->count() - 1, obal);
  if (popisek) *popisek = t;
  return box;
}

void TPrilohyStranka::VymazPolozky() {
  // Index 0 is taken again and again until only the stretch remains; on an empty list the loop
  // does nothing.
  while (polozky_->count() > 1) {
    QLayoutItem* polozka = polozky_->takeAt(0);
    if (QWidget* w = polozka->widget()) {
      // Cleared names let the new boxes take the same ones at once.
      for (QObject* o : w->findChildren<QObject*>()) o->setObjectName(QString());
      // deleteLater removes the widget only once the event loop runs again, so it is hidden now to
      // keep the old box off the screen meanwhile.
      w->hide();
      w->deleteLater();
    }
    // takeAt hands over the layout item itself; it is freed here, while its widget goes later
    // through deleteLater.
    delete polozka;
  }
}

void TPrilohyStranka::OznacPolozku(TZaoblenyPanel* box, bool vybrano) {
  box->setVypln(vybrano ? barvy::Gold : barvy::LightYellow);
}

void TPrilohyStranka::ZajistiViditelnost(QWidget* box) {
  // A margin of 10 above and below keeps the box's gap to its neighbours in view as well.
  vsbPrilohy->ensureWidgetVisible(box, 0, 10);
}

// --- tbiPriloha --------------------------------------------------------------------------------

TPrilohaStranka::TPrilohaStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiPriloha"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::SteelBlue, QStringLiteral("btnPriloha1Zpet"),
                       QStringLiteral("lblPrilohyNadpis"), QString());
  btnPriloha1Zpet = lista.Zpet;
  lblPrilohyNadpis = lista.Nadpis;

  scbTabulka = new QScrollArea(this);
  scbTabulka->setObjectName(QStringLiteral("scbTabulka"));
  // Not resizable: the table keeps the size Nastav gives it, so the box scrolls both ways instead
  // of squeezing the table.
  scbTabulka->setWidgetResizable(false);
  scbTabulka->setFrameShape(QFrame::NoFrame);
  scbTabulka->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scbTabulka->setBackgroundRole(QPalette::Base);
  Tabulka = new TTabulkaPrilohy;
  scbTabulka->setWidget(Tabulka);
  // The filter sees wheel events on the viewport before the scroll box scrolls with them.
  scbTabulka->viewport()->installEventFilter(this);
  l->addWidget(scbTabulka, 1);

  auto* spodni = new TZaoblenyPanel(this, barvy::SteelBlue);
  spodni->setObjectName(QStringLiteral("rctPrilohaDole"));
  spodni->setFixedHeight(56);
  auto* ls = new QHBoxLayout(spodni);
  ls->setContentsMargins(10, 4, 10, 4);
  auto tlacitko = [spodni](const char* jmeno, const QString& text, const QString& popis) {
    auto* b = new QToolButton(spodni);
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setText(text);
    b->setToolTip(popis);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // A click does not take keyboard focus from the page; Tab still reaches the buttons.
    b->setFocusPolicy(Qt::TabFocus);
    b->setFixedSize(64, 48);
    NastavPismo(b, 24, true);
    NastavBarvuTextu(b, barvy::White);
    return b;
  };
  imgZoomMinus = tlacitko("imgZoomMinus", QString::fromUtf8("−"), QString::fromUtf8("Zmenšit (−)"));
  imgZoom1 = tlacitko("imgZoom1", QStringLiteral("1:1"), QString::fromUtf8("Výchozí velikost (0)"));
  imgZoomPlus = tlacitko("imgZoomPlus", QStringLiteral("+"), QString::fromUtf8("Zvětšit (+)"));
  lblVelikostPrilohy = VytvorPopisek(spodni, QStringLiteral("lblVelikostPrilohy"), QString(), 14,
                                     false, Qt::AlignRight | Qt::AlignVCenter, false);
  NastavBarvuTextu(lblVelikostPrilohy, barvy::White);
  lblVelikostPrilohy->setMinimumWidth(40);
  // An empty 40-wide widget on the left balances the label's minimum width of 40 on the right, so
  // the three buttons stay centred between the two stretches.
  auto* levy = new QWidget(spodni);
  levy->setFixedWidth(40);
  ls->addWidget(levy);
  ls->addStretch(1);
  ls->addWidget(imgZoomMinus);
  ls->addSpacing(12);
  ls->addWidget(imgZoom1);
  ls->addSpacing(12);
  ls->addWidget(imgZoomPlus);
  ls->addStretch(1);
  ls->addWidget(lblVelikostPrilohy);
  l->addWidget(spodni);
  SledujPismo(this, {"lblPrilohyNadpis"});
}

bool TPrilohaStranka::eventFilter(QObject* o, QEvent* e) {
  if (o == scbTabulka->viewport() && e->type() == QEvent::Wheel) {
    auto* k = static_cast<QWheelEvent*>(e);
    if (k->modifiers() & Qt::ControlModifier) {
      const int dy = k->angleDelta().y();
      // Only the sign counts: a delta of 120 or of 360 both give a single step of +1; a zero
      // vertical delta sends nothing but is still swallowed.
      if (dy != 0) Q_EMIT kolecko(dy > 0 ? 1 : -1);
      // Returning true keeps the scroll box from also scrolling on Ctrl + wheel.
      return true;
    }
  }
  // Every other event, a plain wheel included, keeps its normal handling, so the table still
  // scrolls.
  return QWidget::eventFilter(o, e);
}

}  // namespace kvizel
