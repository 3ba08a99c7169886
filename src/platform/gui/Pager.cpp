/*
 * Builds a page container and a crimson bottom bar with previous and next buttons around a
 * counter. The pager keeps only a page count and a current index. Every change of page goes
 * through Nastav, which updates the bound sheet's visibility, the counter and the buttons, and
 * then emits zmena so the owner can fill the sheet for the new index.
 */
#include "platform/gui/Pager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

TPager::TPager(QWidget* stranka, const QString& jmenoStranek, const QString& jmenoPrev,
               const QString& jmenoPoradi, const QString& jmenoNext)
    : QObject(stranka) {
  Stranky = new QWidget(stranka);
  Stranky->setObjectName(jmenoStranek);
  auto* ls = new QVBoxLayout(Stranky);
  ls->setContentsMargins(0, 0, 0, 0);

  auto* lista = new TZaoblenyPanel(stranka, barvy::Crimson);
  lista->setFixedHeight(50);
  auto* l = new QHBoxLayout(lista);
  l->setContentsMargins(0, 0, 0, 0);
  Prev = VytvorTlacitkoIkona(lista, jmenoPrev, QStringLiteral("zpet"), 50,
                             QString::fromUtf8("Předchozí otázka"));
  Next = VytvorTlacitkoIkona(lista, jmenoNext, QStringLiteral("vpred"), 50,
                             QString::fromUtf8("Další otázka"));
  Poradi = VytvorPopisek(lista, jmenoPoradi, QString(), 20, true, Qt::AlignCenter, false);
  NastavBarvuTextu(Poradi, barvy::White);
  SledujPismo(Poradi);
  l->addWidget(Prev);
  l->addWidget(Poradi, 1);
  l->addWidget(Next);
  Lista = lista;

  connect(Prev, &QToolButton::clicked, this, &TPager::Predchozi);
  connect(Next, &QToolButton::clicked, this, &TPager::Dalsi);
}

void TPager::setStranka(QWidget* s) {
  stranka_ = s;
  Stranky->layout()->addWidget(s);
  // The sheet stays hidden until some page is current, that is while the index is -1.
  s->setVisible(index_ >= 0);
}

bool TPager::Predchozi() {
  if (JePrvni()) return false;
  Nastav(Index() - 1);
  return true;
}

bool TPager::Dalsi() {
  if (JePosledni()) return false;
  Nastav(Index() + 1);
  return true;
}

void TPager::Jdi(int index) {
  if (pocet_ == 0) return;
  Nastav(std::clamp(index, 0, pocet_ - 1));
}

void TPager::Pridej(int pocet) {
  if (pocet <= 0) return;
  pocet_ += pocet;
  // Adding pages to an empty pager makes page 0 current and emits zmena; otherwise only the
  // counter and the Next button change.
  if (index_ < 0)
    Nastav(0);
  else
    Obnov();
}

void TPager::Nastav(int index) {
  // Going to the current index again does nothing and emits no signal; the range is left to the
  // callers.
  if (index == index_) return;
  index_ = index;
  // stranka_ is a QPointer, so a sheet deleted elsewhere is simply skipped.
  if (stranka_) stranka_->setVisible(index_ >= 0);
  Obnov();
  Q_EMIT zmena(index_);
}

void TPager::Obnov() {
  // An empty pager still counts from 1: "Otázka 1 / 0".
  Poradi->setText(QStringLiteral("Otázka ") + QString::number(std::max(Index(), 0) + 1) +
                  QStringLiteral(" / ") + QString::number(Pocet()));
  Prev->setEnabled(!JePrvni());
  Next->setEnabled(!JePosledni());
}

void TPager::Vymaz() {
  pocet_ = 0;
  Nastav(-1);
  // This call is needed because Nastav(-1) returns early when the pager was already empty.
  Obnov();
}

}  // namespace kvizel
