#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "course/Model.h"

class QLabel;
class QStackedWidget;

namespace kvizel {

// The question picture strip: the picture fitted into the strip with its proportions kept.
class TObrazekOtazky : public QWidget {
  Q_OBJECT
 public:
  TObrazekOtazky(QWidget* rodic, QImage obrazek);

 Q_SIGNALS:
  void klik();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QImage obrazek_;
};

// What a question page needs from the window that shows it.
struct TSluzbyStranky {
  std::function<TOtazka*(int)> Otazka;  // the question of page k
  std::function<qreal(const QString&)> VyskaTextu;
  std::function<int()> VelikostPisma;
  std::function<QString(const TOtazka&)> CestaObrazku;  // empty: no picture
  std::function<void(QWidget*)> KlikOdpoved;            // the answer box clicked
  std::function<void()> KlikObrazek;
  bool SCislem = true;  // learning pages show the number before the text
};

// One page of a question pager: "tbiOtazka" + index. Its content is built when the page is
// first needed, so a group of a thousand questions opens at once.
class TStrankaOtazky : public QWidget {
  Q_OBJECT
 public:
  TStrankaOtazky(int index, const TSluzbyStranky* sluzby, QWidget* rodic = nullptr);
  void Postav();
  // Frees the content again; the answers' colours stay in the questions for the next build.
  void Zbor();
  bool Postaveno() const { return postaveno_; }
  int Index() const { return index_; }
  // Shows the colours kept in the question's answers.
  void Obarvi();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  int index_;
  const TSluzbyStranky* sluzby_;
  bool postaveno_ = false;
};

// Pages of a pager: deletes them all at once.
void VymazStranky(QStackedWidget* pager);

// Keeps the content of the pages near the current one and frees the rest, so paging through
// a thousand questions holds a few dozen pages' widgets, not all of them.
void UdrzujOkoliStranky(QStackedWidget* pager, int okoli = 15);

}  // namespace kvizel
