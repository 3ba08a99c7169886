#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

#include "study/Historie.h"
#include "study/Prehled.h"

namespace kvizel {

class TZaoblenyPanel;

// The percentages of the last tests as a small line chart against the pass mark.
class TGrafTestu : public QWidget {
  Q_OBJECT
 public:
  explicit TGrafTestu(QWidget* rodic = nullptr);
  void Nastav(std::vector<float> procenta, int hranice);
  const std::vector<float>& Procenta() const { return procenta_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::vector<float> procenta_;
  int hranice_ = 0;
};

// One group's bar: the answered share, and within it the right share.
class TPruhSkupiny : public QWidget {
  Q_OBJECT
 public:
  TPruhSkupiny(QWidget* rodic, double zodpovezeno, double spravne);
  double Zodpovezeno() const { return zodpovezeno_; }
  double Spravne() const { return spravne_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  double zodpovezeno_;
  double spravne_;
};

// tbiPrehled: readiness, the last tests with their chart, the groups' progress.
class TPrehledStranka : public QWidget {
  Q_OBJECT
 public:
  explicit TPrehledStranka(QWidget* rodic = nullptr);

  QToolButton* btnPrehledZpet = nullptr;
  QLabel* lblPripravenost = nullptr;      // "4 / 5"
  QLabel* lblPripravenostVeta = nullptr;  // the sentence
  QLabel* lblPrumer = nullptr;
  TGrafTestu* imgGrafTestu = nullptr;
  QLabel* lblTestyPrazdne = nullptr;
  QWidget* layTesty = nullptr;  // rows "btnTest<n>", tag n = index in the history, newest first
  QWidget* laySkupiny = nullptr;
  QScrollArea* vsbPrehled = nullptr;

  void Zobraz(const THistorie& historie, const std::vector<TStavSkupiny>& skupiny);

  // The chosen test row (by the arrows, the focus or a click), marked with a frame: its index
  // in the history, -1 when none. Enter opens it wherever the keyboard focus is.
  int VybranyTest() const { return vybrany_; }
  // Moves the choice by `krok` rows (newest first); with none chosen, the newest.
  void PosunVyber(int krok);

 Q_SIGNALS:
  void otevritTest(int index);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Vyber(int index);

  int vybrany_ = -1;
  std::vector<TZaoblenyPanel*> radky_;  // the test rows, newest first
  QVBoxLayout* radkyTestu_ = nullptr;
  QVBoxLayout* radkySkupin_ = nullptr;
};

}  // namespace kvizel
