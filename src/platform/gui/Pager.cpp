#include "platform/gui/Pager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>

#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

TPager::TPager(QWidget* stranka, const QString& jmenoStranek, const QString& jmenoPrev,
               const QString& jmenoPoradi, const QString& jmenoNext)
    : QObject(stranka) {
  Stranky = new QStackedWidget(stranka);
  Stranky->setObjectName(jmenoStranek);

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
  connect(Stranky, &QStackedWidget::currentChanged, this, [this](int index) {
    Obnov();
    Q_EMIT zmena(index);
  });
}

int TPager::Index() const {
  return Stranky->currentIndex();
}

int TPager::Pocet() const {
  return Stranky->count();
}

bool TPager::Predchozi() {
  if (JePrvni()) return false;
  Stranky->setCurrentIndex(Index() - 1);
  return true;
}

bool TPager::Dalsi() {
  if (JePosledni()) return false;
  Stranky->setCurrentIndex(Index() + 1);
  return true;
}

void TPager::Jdi(int index) {
  Stranky->setCurrentIndex(index);
}

void TPager::Obnov() {
  // An empty pager still counts from 1: "Otázka 1 / 0".
  Poradi->setText(QStringLiteral("Otázka ") + QString::number(std::max(Index(), 0) + 1) +
                  QStringLiteral(" / ") + QString::number(Pocet()));
  Prev->setEnabled(!JePrvni());
  Next->setEnabled(!JePosledni());
}

void TPager::Vymaz() {
  Stranky->setUpdatesEnabled(false);
  while (Stranky->count() > 0) {
    QWidget* s = Stranky->widget(Stranky->count() - 1);
    Stranky->removeWidget(s);
    delete s;
  }
  Stranky->setUpdatesEnabled(true);
}

}  // namespace kvizel
