/*
 * Builds the top bar of a page and adds it to the page's vertical layout. The bar is a rounded
 * panel holding a back icon button, a stretching centred heading and a trailing space as wide as
 * the bar is high. The widgets are returned so the caller can connect the button or add more to
 * the bar.
 */
#include "platform/gui/HorniLista.h"

#include "platform/gui/TZkracenyPopisek.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

THorniLista VytvorHorniListu(QWidget* stranka, QVBoxLayout* rozlozeni, QRgb barva,
                             const QString& jmenoZpet, const QString& jmenoNadpisu,
                             const QString& nadpis, QRgb barvaTextu, int vyska) {
  THorniLista l;
  l.Lista = new TZaoblenyPanel(stranka, barva);
  l.Lista->setFixedHeight(vyska);
  l.Rozlozeni = new QHBoxLayout(l.Lista);
  l.Rozlozeni->setContentsMargins(0, 0, 0, 0);
  l.Rozlozeni->setSpacing(0);
  // Only text that is exactly opaque white selects the light back icon; any other colour gets the
  // dark one.
  const bool tmava = barvaTextu == 0xFFFFFFFF;
  l.Zpet = VytvorTlacitkoIkona(l.Lista, jmenoZpet,
                               tmava ? QStringLiteral("zpet") : QStringLiteral("zpet_tmava"), vyska,
                               QString::fromUtf8("Zpět"));
  // In the dark look every bar is dark and its text light.
  NastavIkonuVzhledu(l.Zpet, tmava ? QStringLiteral("zpet") : QStringLiteral("zpet_tmava"),
                     QStringLiteral("zpet"));
  l.Nadpis = new TZkracenyPopisek(nadpis, l.Lista);
  l.Nadpis->setObjectName(jmenoNadpisu);
  l.Nadpis->setAlignment(Qt::AlignCenter);
  NastavPismo(l.Nadpis, 20, true);
  NastavBarvuTextu(l.Nadpis, barvaTextu);
  l.Rozlozeni->addWidget(l.Zpet);
  l.Rozlozeni->addWidget(l.Nadpis, 1);
  l.Rozlozeni->addSpacing(vyska);  // keeps the heading centred against the back button
  rozlozeni->addWidget(l.Lista);
  return l;
}

// The page is created without a parent; whoever adds it to the page control takes ownership.
QWidget* VytvorStranku(const QString& jmeno, QVBoxLayout** rozlozeni) {
  auto* s = new QWidget;
  s->setObjectName(jmeno);
  auto* l = new QVBoxLayout(s);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  *rozlozeni = l;
  return s;
}

}  // namespace kvizel
