#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

class TTabulkaPrilohy;

// tbiPrilohy: the attachments as a column of boxes and "Zobrazit přílohu".
class TPrilohyStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TPrilohyStranka(QWidget* rodic = nullptr);

  QToolButton* btnPrilohyZpet = nullptr;
  QLabel* lblSeznamPrilohNadpis = nullptr;
  QScrollArea* vsbPrilohy = nullptr;
  QWidget* vsbPrilohyObsah = nullptr;
  TZaoblenyPanel* rctZobrazitPrilohy = nullptr;
  QLabel* lblZobrazitPrilohy = nullptr;

  // The box "rctPriloha<id>" with its bold title; its height follows the wrapped title (at
  // least 50), also when the font size or the window's width changes later.
  TZaoblenyPanel* PridejPolozku(int id, const QString& popis, int velikostPisma, QLabel** popisek);
  void VymazPolozky();
  void OznacPolozku(TZaoblenyPanel* box, bool vybrano);
  void ZajistiViditelnost(QWidget* box);

 private:
  QVBoxLayout* polozky_ = nullptr;
};

// tbiPriloha: one table in a scroll box that scrolls both ways, zoom buttons at the bottom.
class TPrilohaStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TPrilohaStranka(QWidget* rodic = nullptr);

  QToolButton* btnPriloha1Zpet = nullptr;
  QLabel* lblPrilohyNadpis = nullptr;
  QScrollArea* scbTabulka = nullptr;
  TTabulkaPrilohy* Tabulka = nullptr;
  QToolButton* imgZoomMinus = nullptr;
  QToolButton* imgZoom1 = nullptr;
  QToolButton* imgZoomPlus = nullptr;
  QLabel* lblVelikostPrilohy = nullptr;  // the table's size beside the buttons

 Q_SIGNALS:
  // Ctrl + wheel over the table: +1 a step up, -1 a step down.
  void kolecko(int smer);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace kvizel
