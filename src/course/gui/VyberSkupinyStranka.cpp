/*
 * Builds the group-choice page: a top bar with a back button and title, a prompt, a scrolling list
 * of group rows and a bottom panel with the info button and the box that starts learning. The rows
 * live in `radky`, a vertical layout that always ends with a stretch. PridejRadek inserts each new
 * row just before that stretch, and VymazRadky removes every item except it, so the rows stay
 * packed at the top. OznacRadek recolours a row when it is chosen, and ZajistiViditelnost scrolls
 * a row into view.
 */
#include "course/gui/VyberSkupinyStranka.h"

#include <QScrollBar>

#include "platform/Zalamovani.h"
#include "platform/gui/HorniLista.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

TVyberSkupinyStranka::TVyberSkupinyStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiVyberSkupiny"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::SteelBlue, QStringLiteral("btnVyberSkupinyZpet"),
                       QStringLiteral("lblOblastNadpis"), QString::fromUtf8("Výuková část"));
  btnVyberSkupinyZpet = lista.Zpet;
  lblOblastNadpis = lista.Nadpis;

  lblOblastText =
      VytvorPopisek(this, QStringLiteral("lblOblastText"),
                    QString::fromUtf8("Vyberte oblast výuky"), 20, false, Qt::AlignCenter);
  lblOblastText->setContentsMargins(10, 8, 10, 4);
  NastavBarvuTextu(lblOblastText, 0xFF37474F);
  l->addWidget(lblOblastText);

  vsbSkupiny = new QScrollArea(this);
  vsbSkupiny->setObjectName(QStringLiteral("vsbSkupiny"));
  vsbSkupiny->setWidgetResizable(true);
  vsbSkupiny->setFrameShape(QFrame::NoFrame);
  vsbSkupiny->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vsbSkupinyObsah = new QWidget;
  vsbSkupinyObsah->setObjectName(QStringLiteral("vsbSkupinyObsah"));
  radky = new QVBoxLayout(vsbSkupinyObsah);
  radky->setContentsMargins(10, 0, 10, 10);
  radky->setSpacing(0);
  // This stretch must stay the last item of `radky`: PridejRadek inserts before it and VymazRadky
  // stops when only it is left.
  radky->addStretch(1);
  VlozDoPosuvu(vsbSkupiny, VeSloupci(vsbSkupinyObsah));
  l->addWidget(vsbSkupiny, 1);

  auto* spodni = new TZaoblenyPanel(this, barvy::SteelBlue);
  spodni->setObjectName(QStringLiteral("rctSkupinyDole"));
  spodni->setFixedHeight(60);
  auto* ls = new QHBoxLayout(spodni);
  ls->setContentsMargins(6, 6, 10, 6);
  btnInfoSkupina =
      VytvorTlacitkoIkona(spodni, QStringLiteral("btnInfoSkupina"), QStringLiteral("info_bila"), 48,
                          QString::fromUtf8("Podrobnosti o skupině"));
  btnInfoSkupina->setEnabled(false);
  rctZahajeniVyuky = VytvorTlacitkoBox(
      spodni, QStringLiteral("rctZahajeniVyuky"), QStringLiteral("lblOblastZahajit"),
      QString::fromUtf8("Zahájit výuku"), barvy::Yellow, barvy::Black, &lblOblastZahajit);
  rctZahajeniVyuky->setFixedHeight(44);
  ls->addWidget(btnInfoSkupina);
  ls->addStretch(1);
  ls->addWidget(rctZahajeniVyuky);
  l->addWidget(spodni);
  SledujPismo(this, {"lblOblastNadpis", "lblOblastText", "lblOblastZahajit"});
}

TZaoblenyPanel* TVyberSkupinyStranka::PridejRadek(int id, const QString& popis, int velikostPisma,
                                                  qreal vyskaTextu, QLabel** popisek) {
  auto* box = new TZaoblenyPanel(vsbSkupinyObsah, barvy::LightYellow, 6);
  box->setObjectName(QStringLiteral("rctSkupina") + QString::number(id));
  // The group id travels on the row twice: in its object name and in the dynamic property "tag".
  box->setProperty("tag", id);
  box->setKlikaci(true);
  box->setOkraj(0xFFE0D890, 1);
  // At least the measured text, and the layout grows the row with its wrapped name when the
  // font size changes later.
  box->setMinimumHeight(std::max(50, qRound(vyskaTextu + 5 + 5)));
  auto* l = new QHBoxLayout(box);
  l->setContentsMargins(10, 5, 10, 5);
  QLabel* t = VytvorPopisek(box, QStringLiteral("lblSkupina") + QString::number(id),
                            ZalomitelnyText(popis), velikostPisma, true);
  NastavBarvuTextu(t, barvy::Black);
  SledujPismo(t);
  // Clicks pass through the label to the clickable panel underneath.
  t->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->addWidget(t);
  // Rows keep 10 between each other and from the list's edges.
  auto* obal = new QWidget(vsbSkupinyObsah);
  obal->setObjectName(QStringLiteral("layRadekSkupiny"));
  auto* lo = new QVBoxLayout(obal);
  lo->setContentsMargins(0, 10, 0, 0);
  lo->addWidget(box);
  // count() - 1 is the index of the stretch. With two rows, count is 3, so the new row goes in at
  // index 2, ahead of the stretch.
  radky->insertWidget(radky->count() - 1, obal);
  *popisek = t;
  return box;
}

void TVyberSkupinyStranka::VymazRadky() {
  // The loop takes from the front until only the trailing stretch remains.
  while (radky->count() > 1) {
    QLayoutItem* polozka = radky->takeAt(0);
    if (QWidget* w = polozka->widget()) {
      // Cleared names let the new rows take the same ones at once.
      for (QObject* o : w->findChildren<QObject*>()) o->setObjectName(QString());
      // deleteLater frees the widget only once the event loop runs, so it is hidden now to keep it
      // from showing in the meantime. The following delete frees only the layout item.
      w->hide();
      w->deleteLater();
    }
    delete polozka;
  }
}

void TVyberSkupinyStranka::OznacRadek(TZaoblenyPanel* radek, bool vybrano) {
  // LightYellow is the fill the row was created with, so unchoosing a row restores its first look.
  radek->setVypln(vybrano ? barvy::Gold : barvy::LightYellow);
}

void TVyberSkupinyStranka::ZajistiViditelnost(QWidget* radek) {
  // The vertical margin of 10 matches the gap between rows, so a row scrolled into view keeps that
  // gap above or below it.
  vsbSkupiny->ensureWidgetVisible(radek, 0, 10);
}

}  // namespace kvizel
