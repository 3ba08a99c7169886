#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "app/Stav.h"
#include "course/Model.h"

class QKeyEvent;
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

// What a question sheet needs from the screen that shows it.
struct TSluzbyListu {
  std::function<TOtazka*(int)> Otazka;  // the question of page k
  std::function<qreal(const QString&)> VyskaTextu;
  std::function<int()> VelikostPisma;
  std::function<QString(const TOtazka&)> CestaObrazku;  // empty: no picture
  std::function<void(QWidget*)> KlikOdpoved;            // the answer box clicked
  std::function<void()> KlikObrazek;
  bool SCislem = true;  // learning pages show the number before the text
};

// One question's sheet in a pager: "tbiOtazka" + index. Its content is built when the page is
// first needed, so a group of a thousand questions opens at once.
class TListOtazky : public QWidget {
  Q_OBJECT
 public:
  TListOtazky(int index, const TSluzbyListu* sluzby, QWidget* rodic = nullptr);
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
  const TSluzbyListu* sluzby_;
  bool postaveno_ = false;
};

// Keeps the content of the sheets near the current one and frees the rest, so paging through
// a thousand questions holds a few dozen sheets' widgets, not all of them.
void UdrzujOkoliListu(QStackedWidget* pager, int okoli = 15);

// The picture of a question when its file exists; empty otherwise.
QString CestaObrazkuOtazky(const TStav& stav, const TOtazka& q);

// The answer slot 0..2 that a key picks (1/A, 2/B, 3/C without modifiers); -1 for other keys.
int PoziceOdpovediKlavesy(const QKeyEvent* e);

// Appends a batch of questions to the loaded ones and a sheet for each to the pager; the
// learning reader and the test generator build their pages with it.
void PridejListy(QStackedWidget* pager, TNacteneOtazky& nactene, std::vector<TOtazka>& davka,
                 const TSluzbyListu* sluzby);

}  // namespace kvizel
