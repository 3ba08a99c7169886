#include "course/gui/OtazkyStranka.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/gui/HorniLista.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

QLabel* Tecka(QWidget* rodic, QRgb barva) {
  auto* t = new QLabel(rodic);
  t->setFixedSize(14, 14);
  t->setStyleSheet(
      QStringLiteral("background: %1; border-radius: 7px;").arg(QColor::fromRgba(barva).name()));
  return t;
}

}  // namespace

QWidget* VytvorSpodniListu(QWidget* rodic, const QString& jmenoPrev, const QString& jmenoPoradi,
                           const QString& jmenoNext, QToolButton** prev, QLabel** poradi,
                           QToolButton** next) {
  auto* lista = new TZaoblenyPanel(rodic, barvy::Crimson);
  lista->setFixedHeight(50);
  auto* l = new QHBoxLayout(lista);
  l->setContentsMargins(0, 0, 0, 0);
  *prev = VytvorTlacitkoIkona(lista, jmenoPrev, QStringLiteral("zpet"), 50,
                              QString::fromUtf8("Předchozí otázka"));
  *next = VytvorTlacitkoIkona(lista, jmenoNext, QStringLiteral("vpred"), 50,
                              QString::fromUtf8("Další otázka"));
  *poradi = VytvorPopisek(lista, jmenoPoradi, QString(), 20, true, Qt::AlignCenter, false);
  NastavBarvuTextu(*poradi, barvy::White);
  l->addWidget(*prev);
  l->addWidget(*poradi, 1);
  l->addWidget(*next);
  return lista;
}

TOtazkyStranka::TOtazkyStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiOtazky"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::Yellow, QStringLiteral("btnZpetNaSkupiny"),
                       QStringLiteral("lblSkupinaNadpis"), QString(), barvy::Black);
  btnZpetNaSkupiny = lista.Zpet;
  lblSkupinaNadpis = lista.Nadpis;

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

  tbcOtazky = new QStackedWidget(this);
  tbcOtazky->setObjectName(QStringLiteral("tbcOtazky"));
  l->addWidget(tbcOtazky, 1);

  l->addWidget(VytvorSpodniListu(this, QStringLiteral("btnVyukaPrev"),
                                 QStringLiteral("lblPoradiOtazky"), QStringLiteral("btnVyukaNext"),
                                 &btnVyukaPrev, &lblPoradiOtazky, &btnVyukaNext));
}

}  // namespace kvizel
