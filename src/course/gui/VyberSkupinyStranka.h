#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

// The group screen tbiVyberSkupiny: the course's question groups, one row each.
class TVyberSkupinyStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TVyberSkupinyStranka(QWidget* rodic = nullptr);

  QToolButton* btnVyberSkupinyZpet = nullptr;
  QLabel* lblOblastNadpis = nullptr;
  QLabel* lblOblastText = nullptr;
  QScrollArea* vsbSkupiny = nullptr;
  QWidget* vsbSkupinyObsah = nullptr;
  QVBoxLayout* radky = nullptr;
  QToolButton* btnInfoSkupina = nullptr;
  TZaoblenyPanel* rctZahajeniVyuky = nullptr;
  QLabel* lblOblastZahajit = nullptr;

  // Builds the row of one group; the caller stores box and label in the group's record.
  TZaoblenyPanel* PridejRadek(int id, const QString& popis, int velikostPisma, qreal vyskaTextu,
                              QLabel** popisek);
  void VymazRadky();
  void OznacRadek(TZaoblenyPanel* radek, bool vybrano);
  void ZajistiViditelnost(QWidget* radek);
};

}  // namespace kvizel
