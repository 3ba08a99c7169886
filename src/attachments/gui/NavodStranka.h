#pragma once

#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

namespace kvizel {

// A guide picture: scaled to fit its box with its proportions kept, centred.
class TObrazekNavodu : public QWidget {
  Q_OBJECT
 public:
  TObrazekNavodu(QImage obrazek, QWidget* rodic = nullptr);
  const QImage& Obrazek() const { return obrazek_; }
  // Where the picture is drawn inside the box.
  QRect Kresba() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage obrazek_;
};

// tbiNavod: the guide's pages, one at a time, paged by the bottom bar.
class TNavodStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TNavodStranka(QWidget* rodic = nullptr);

  QToolButton* btnUkoncitNavod = nullptr;
  QLabel* lblNavodNadpis = nullptr;
  QStackedWidget* tbcNavod = nullptr;
  QToolButton* btnNavodPrev = nullptr;
  QLabel* lblNavodStranka = nullptr;
  QToolButton* btnNavodNext = nullptr;

  // Page fIdx: "vsbNavod<idx>" with the text and, given a picture, the picture 550 high.
  void PridejStranku(int idx, const QString& popis, int velikostPisma, bool sObrazkem,
                     const QImage& obrazek);
  void VymazStranky();
  int Pocet() const { return tbcNavod->count(); }
  int Index() const { return tbcNavod->currentIndex(); }
};

}  // namespace kvizel
