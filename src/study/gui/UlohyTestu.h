#pragma once

#include "app/Stav.h"
#include "platform/TPracovniVlakno.h"

namespace kvizel {

class TSluzbyOkna;
class TTestOvladac;

// Draws a test by the groups' quotas and builds its sheets, then starts the clock.
class TGenerovaniTestuThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TGenerovaniTestuThread(TSluzbyOkna& sluzby, TStav& stav, TTestOvladac& test);
  void setAdresar(const QString& a) { fAdresar = a; }
  void setCelkemOtazek(int c) { fCelkemOtazekTestu = c; }

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TTestOvladac& test_;
  QString fAdresarAplikace;
  QString fAdresar;
  int fCelkemOtazekTestu = 0;
};

// Counts the right answers, colours every answer and shows the results.
class TVyhodnoceniTestuThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TVyhodnoceniTestuThread(TSluzbyOkna& sluzby, TStav& stav, TTestOvladac& test);

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TTestOvladac& test_;
  int fPocetSpravnychOdpovedi = 0;
};

}  // namespace kvizel
