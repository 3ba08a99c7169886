/*
 * Builds the learning page from top to bottom: a yellow bar with a back button and the group
 * title, a white rating bar, the pager's page area and its navigation bar. The page's fields point
 * at widgets that VytvorHorniListu and TPager create, so the code that uses the page reaches them
 * by name. The question sheet is made last, on top of the pager, and is given access to the page's
 * Sluzby.
 */
#include "course/gui/VyukaStranka.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/gui/HorniLista.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

// Makes a round marker. A radius of 7 is half the 14-pixel size, which turns the square into a
// circle.
QLabel* Tecka(QWidget* rodic, QRgb barva) {
  auto* t = new QLabel(rodic);
  t->setFixedSize(14, 14);
  t->setStyleSheet(
      QStringLiteral("background: %1; border-radius: 7px;").arg(QColor::fromRgba(barva).name()));
  return t;
}

}  // namespace

TVyukaStranka::TVyukaStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiOtazky"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::Yellow, QStringLiteral("btnZpetNaSkupiny"),
                       QStringLiteral("lblSkupinaNadpis"), QString(), barvy::Black);
  btnZpetNaSkupiny = lista.Zpet;
  lblSkupinaNadpis = lista.Nadpis;

  // From left to right the bar holds a green dot, the count of right answers, the success label
  // stretched over the rest, the count of wrong answers and a red dot.
  auto* hodnoceni = new TZaoblenyPanel(this, barvy::White);
  hodnoceni->setObjectName(QStringLiteral("rctHodnoceni"));
  hodnoceni->setFixedHeight(40);
  rctHodnoceni = hodnoceni;
  auto* lh = new QHBoxLayout(hodnoceni);
  lh->setContentsMargins(12, 0, 12, 0);
  lh->setSpacing(6);
  lblOdpovedSpravne =
      VytvorPopisek(hodnoceni, QStringLiteral("lblOdpovedSpravne"), QStringLiteral("0"), 20, true,
                    Qt::AlignLeft | Qt::AlignVCenter, false);
  NastavBarvuTextu(lblOdpovedSpravne, 0xFF008000);
  lblUspesnost = VytvorPopisek(hodnoceni, QStringLiteral("lblUspesnost"),
                               QString::fromUtf8("Úspěšnost: "), 20, false, Qt::AlignCenter, false);
  lblOdpovedSpatne =
      VytvorPopisek(hodnoceni, QStringLiteral("lblOdpovedSpatne"), QStringLiteral("0"), 20, true,
                    Qt::AlignRight | Qt::AlignVCenter, false);
  NastavBarvuTextu(lblOdpovedSpatne, 0xFFFF0000);
  lh->addWidget(Tecka(hodnoceni, 0xFF2E9D3A));
  lh->addWidget(lblOdpovedSpravne);
  lh->addWidget(lblUspesnost, 1);
  lh->addWidget(lblOdpovedSpatne);
  lh->addWidget(Tecka(hodnoceni, 0xFFFF0000));
  l->addWidget(hodnoceni);

  // The pager creates its page area, the previous and next buttons and the position label; the
  // fields below only alias these parts.
  Pager = new TPager(this, QStringLiteral("tbcOtazky"), QStringLiteral("btnVyukaPrev"),
                     QStringLiteral("lblPoradiOtazky"), QStringLiteral("btnVyukaNext"));
  tbcOtazky = Pager->Stranky;
  btnVyukaPrev = Pager->Prev;
  lblPoradiOtazky = Pager->Poradi;
  btnVyukaNext = Pager->Next;
  l->addWidget(tbcOtazky, 1);
  l->addWidget(Pager->Lista);
  // The sheet receives the address of Sluzby, not a copy of its present contents.
  List = VytvorList(Pager, &Sluzby);
  // These are object names, so they must match the names given to the labels above.
  SledujPismo(this, {"lblOdpovedSpatne", "lblOdpovedSpravne", "lblSkupinaNadpis", "lblUspesnost"});
}

}  // namespace kvizel
