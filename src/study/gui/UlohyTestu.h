#pragma once

#include "platform/TPracovniVlakno.h"

namespace kvizel {

class TfrmMain;

// Draws a test by the groups' quotas and builds its pages, then starts the clock.
class TGenerovaniTestuThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  explicit TGenerovaniTestuThread(TfrmMain& okno);
  void setAdresar(const QString& a) { fAdresar = a; }
  void setCelkemOtazek(int c) { fCelkemOtazekTestu = c; }

 protected:
  void Execute() override;

 private:
  TfrmMain& okno_;
  QString fAdresarAplikace;
  QString fAdresar;
  int fCelkemOtazekTestu = 0;
};

// Counts the right answers, colours every answer and shows the results.
class TVyhodnoceniTestuThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  explicit TVyhodnoceniTestuThread(TfrmMain& okno);

 protected:
  void Execute() override;

 private:
  TfrmMain& okno_;
  int fPocetSpravnychOdpovedi = 0;
};

// Plays the applause: after a passed test, or the two-second sample from the settings.
class TPotleskThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  explicit TPotleskThread(TfrmMain& okno);
  void setUkazka(bool u) { fUkazka = u; }

 protected:
  void Execute() override;

 private:
  TfrmMain& okno_;
  bool fUkazka = false;
};

}  // namespace kvizel
