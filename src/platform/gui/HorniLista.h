#pragma once

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// The bar at the top of every page: back button at the left, centred heading.
struct THorniLista {
  TZaoblenyPanel* Lista = nullptr;
  QToolButton* Zpet = nullptr;
  QLabel* Nadpis = nullptr;
  QHBoxLayout* Rozlozeni = nullptr;  // for a button at the right
};

THorniLista VytvorHorniListu(QWidget* stranka, QVBoxLayout* rozlozeni, QRgb barva,
                             const QString& jmenoZpet, const QString& jmenoNadpisu,
                             const QString& nadpis, QRgb barvaTextu = 0xFFFFFFFF, int vyska = 50);

// A page of the page control: objectName and a plain vertical layout without margins.
QWidget* VytvorStranku(const QString& jmeno, QVBoxLayout** rozlozeni);

}  // namespace kvizel
