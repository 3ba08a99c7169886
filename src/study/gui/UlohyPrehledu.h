#pragma once

#include "app/Stav.h"
#include "platform/TPracovniVlakno.h"
#include "study/Hledani.h"

namespace kvizel {

class TKurzOvladac;
class TPrehledOvladac;
class TSluzbyOkna;

// Reads every question of the course into the search index, off the window's thread.
class TIndexaceOtazekThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  explicit TIndexaceOtazekThread(TPrehledOvladac& prehled);
  void setAdresar(const QString& a) { fAdresar = a; }
  void setKurz(int k) { fKurz = k; }

 protected:
  void Execute() override;

 private:
  TPrehledOvladac& prehled_;
  QString fAdresar;  // the course directory, ending with "/"
  int fKurz = -1;
};

// Reads one question and opens learning on it alone.
class TCteniJedneOtazkyThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TCteniJedneOtazkyThread(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz,
                          TPrehledOvladac& prehled);
  void setAdresar(const QString& a) { fAdresar = a; }
  void setSkupina(int s) { fSkupina = s; }
  void setOtazka(int o) { fOtazka = o; }

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TKurzOvladac& kurz_;
  TPrehledOvladac& prehled_;
  QString fAdresar;
  int fSkupina = -1;
  int fOtazka = -1;
};

// Ends a one-question learning run: the wrong-answer store gets this question's outcome while
// the group's other stored wrong answers stay, then the pages go.
class TUlozeniJedneOdpovediThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TUlozeniJedneOdpovediThread(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz);

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TKurzOvladac& kurz_;
};

}  // namespace kvizel
