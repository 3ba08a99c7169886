#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/Stav.h"
#include "course/Model.h"
#include "platform/gui/Pager.h"

class QKeyEvent;
class QLabel;
class QVBoxLayout;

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

// The question sheet of a pager, bound to the question on show and named after it:
// "tbiOtazka" + index. One sheet serves every page, so its cost does not grow with the group.
class TListOtazky : public QWidget {
  Q_OBJECT
 public:
  explicit TListOtazky(const TSluzbyListu* sluzby, QWidget* rodic = nullptr);
  ~TListOtazky() override;
  // Shows question `index` (-1: none); the content is rebuilt at once.
  void Navaz(int index);
  void Postav();
  // Frees the content; the answers' colours stay in the questions for the next build.
  void Zbor();
  bool Postaveno() const { return obsah_ != nullptr; }
  int Index() const { return index_; }
  // Shows the colours kept in the question's answers.
  void Obarvi();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  int index_ = -1;
  const TSluzbyListu* sluzby_;
  QVBoxLayout* rozvrzeni_;
  QWidget* obsah_ = nullptr;
  // Content of earlier pages, deleted by the event loop: paging may start inside an event
  // that one of its widgets is still handling.
  std::vector<QPointer<QWidget>> odlozene_;
};

// Gives the pager its sheet and binds it to the page on show.
TListOtazky* VytvorList(TPager* pager, const TSluzbyListu* sluzby);
// The pager's sheet when question k is on show; null otherwise.
TListOtazky* ListOtazky(const TPager* pager, int k);

// The picture of a question when its file exists; empty otherwise.
QString CestaObrazkuOtazky(const TStav& stav, const TOtazka& q);

// The answer slot 0..2 that a key picks (1/A, 2/B, 3/C without modifiers); -1 for other keys.
int PoziceOdpovediKlavesy(const QKeyEvent* e);

// Appends a batch of questions to the loaded ones and a page for each to the pager; the
// learning reader and the test generator fill their pagers with it.
void PridejListy(TPager* pager, TNacteneOtazky& nactene, std::vector<TOtazka>& davka);

}  // namespace kvizel
