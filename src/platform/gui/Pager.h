#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class QToolButton;
class QWidget;

namespace kvizel {

// A page control paged by a crimson bottom bar: previous, the counter "Otázka n / N", next.
// The learning and the test screens each hold one. The pages are only counted: one sheet in
// `Stranky` is bound to the page on show, so a group of any size opens, pages and closes at
// the cost of one page.
class TPager : public QObject {
  Q_OBJECT
 public:
  TPager(QWidget* stranka, const QString& jmenoStranek, const QString& jmenoPrev,
         const QString& jmenoPoradi, const QString& jmenoNext);

  QWidget* Stranky = nullptr;  // goes into the page's layout above the bar
  QWidget* Lista = nullptr;    // the bottom bar
  QToolButton* Prev = nullptr;
  QLabel* Poradi = nullptr;
  QToolButton* Next = nullptr;

  // -1 while there are no pages.
  int Index() const { return index_; }
  int Pocet() const { return pocet_; }
  bool JePrvni() const { return Index() <= 0; }
  bool JePosledni() const { return Index() >= Pocet() - 1; }
  // One page back or on; false at the end.
  bool Predchozi();
  bool Dalsi();
  // Shows page `index` (clamped); the first page count makes page 0 current.
  void Jdi(int index);
  // More pages after the last one.
  void Pridej(int pocet);
  // The counter and the buttons after the pages changed.
  void Obnov();
  // Deletes all pages at once.
  void Vymaz();

  // The sheet that shows the current page; the screen that owns the pager sets it.
  void setStranka(QWidget* s);
  QWidget* Stranka() const { return stranka_; }

 Q_SIGNALS:
  void zmena(int index);  // another page came on show (the counter is already updated)

 private:
  void Nastav(int index);

  int pocet_ = 0;
  int index_ = -1;
  QPointer<QWidget> stranka_;
};

}  // namespace kvizel
