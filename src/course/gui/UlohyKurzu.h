#pragma once

#include <random>

#include "course/Model.h"
#include "platform/TPracovniVlakno.h"

namespace kvizel {

class TfrmMain;

// Reads the course header and its question groups, builds the group list.
class TCteniSkupinOtazekThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  explicit TCteniSkupinOtazekThread(TfrmMain& okno);
  void setAdresar(const QString& a) { fAdresar = a; }
  void setSoubor(const QString& s) { fSoubor = s; }

 protected:
  void Execute() override;

 private:
  TfrmMain& okno_;
  QString fAdresarAplikace;
  QString fAdresar;
  QString fSoubor;
};

// Reads the questions of one group and builds one page per question.
class TCteniOtazekThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  explicit TCteniOtazekThread(TfrmMain& okno);
  void setVybranaSkupina(int s) { fVybranaSkupina = s; }
  void setAdresar(const QString& a) { fAdresar = a; }
  void setJenChybneOtazky(bool j) { fNacistChybneOtazky = j; }

 protected:
  void Execute() override;

 private:
  TfrmMain& okno_;
  QString fAdresarAplikace;
  int fVybranaSkupina = -1;
  QString fAdresar;
  bool fNacistChybneOtazky = false;
};

// Writes the wrong answers of the learning run, then starts the page remover. Starts at once.
class TUlozeniChybnychOdpovediThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  explicit TUlozeniChybnychOdpovediThread(TfrmMain& okno);

 protected:
  void Execute() override;

 private:
  TfrmMain& okno_;
};

// Removes the pages built at run time and empties the loaded questions.
class TVymazOtazekThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  explicit TVymazOtazekThread(TfrmMain& okno);
  void setTypOtazek(TDruhVyuky t) { fDruhVyuky = t; }

 protected:
  void Execute() override;

 private:
  TfrmMain& okno_;
  TDruhVyuky fDruhVyuky = TDruhVyuky::dvVyuka;
};

// Hands a batch of answers to the page of question k; the same for learning and test pages.
TOtazka VytvorOtazku(int skupina, const QString& cislo, const QString& popis, int cisloObrazku,
                     const std::array<QString, 3>& odpovediVSouboru, bool chybna,
                     std::mt19937& nahoda);

}  // namespace kvizel
