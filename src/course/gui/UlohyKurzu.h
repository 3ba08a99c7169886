#pragma once

#include <functional>

#include "app/Stav.h"
#include "platform/TPracovniVlakno.h"

namespace kvizel {

class TKurzOvladac;
class TPager;
class TSluzbyOkna;

// Reads the course header and its question groups, builds the group list.
class TCteniSkupinOtazekThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TCteniSkupinOtazekThread(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz);
  void setAdresar(const QString& a) { fAdresar = a; }
  void setSoubor(const QString& s) { fSoubor = s; }

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TKurzOvladac& kurz_;
  QString fAdresarAplikace;
  QString fAdresar;
  QString fSoubor;
};

// Reads the questions of one group and builds one sheet per question.
class TCteniOtazekThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TCteniOtazekThread(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz);
  void setVybranaSkupina(int s) { fVybranaSkupina = s; }
  void setAdresar(const QString& a) { fAdresar = a; }
  void setJenChybneOtazky(bool j) { fNacistChybneOtazky = j; }

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TKurzOvladac& kurz_;
  QString fAdresarAplikace;
  int fVybranaSkupina = -1;
  QString fAdresar;
  bool fNacistChybneOtazky = false;
};

// Writes the wrong answers of the learning run, then starts the page remover.
class TUlozeniChybnychOdpovediThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TUlozeniChybnychOdpovediThread(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz);

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TKurzOvladac& kurz_;
};

// Removes the sheets of a pager and empties the loaded questions, then runs `Hotovo` on the GUI
// thread; learning and the test both end with it.
class TVymazOtazekThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TVymazOtazekThread(TSluzbyOkna& sluzby, TStav& stav);
  void setPager(TPager* p) { fPager = p; }
  void setHotovo(std::function<void()> h) { fHotovo = std::move(h); }

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TPager* fPager = nullptr;
  std::function<void()> fHotovo;
};

}  // namespace kvizel
