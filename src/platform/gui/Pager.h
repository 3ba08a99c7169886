#pragma once

#include <QObject>

class QLabel;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace kvizel {

// A page control paged by a crimson bottom bar: previous, the counter "Otázka n / N", next.
// The learning and the test screens each hold one.
class TPager : public QObject {
  Q_OBJECT
 public:
  TPager(QWidget* stranka, const QString& jmenoStranek, const QString& jmenoPrev,
         const QString& jmenoPoradi, const QString& jmenoNext);

  QStackedWidget* Stranky = nullptr;  // goes into the page's layout above the bar
  QWidget* Lista = nullptr;           // the bottom bar
  QToolButton* Prev = nullptr;
  QLabel* Poradi = nullptr;
  QToolButton* Next = nullptr;

  int Index() const;
  int Pocet() const;
  bool JePrvni() const { return Index() <= 0; }
  bool JePosledni() const { return Index() >= Pocet() - 1; }
  // One page back or on; false at the end.
  bool Predchozi();
  bool Dalsi();
  void Jdi(int index);
  // The counter and the buttons after the pages changed.
  void Obnov();
  // Deletes all pages at once.
  void Vymaz();

 Q_SIGNALS:
  void zmena(int index);  // another page came on show (the counter is already updated)
};

}  // namespace kvizel
