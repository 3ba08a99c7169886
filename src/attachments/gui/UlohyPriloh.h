#pragma once

#include <QString>

#include "platform/TPracovniVlakno.h"

namespace kvizel {

class TPrilohyOvladac;
class TSluzbyOkna;

// Reads the attachment list and builds its boxes.
class TCteniSeznamuPrilohThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TCteniSeznamuPrilohThread(TSluzbyOkna& sluzby, TPrilohyOvladac& prilohy, QString adresar);

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TPrilohyOvladac& prilohy_;
  QString fAdresar;
};

// Reads one attachment's table and shows it at the given size on the table screen.
class TCteniPrilohyThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TCteniPrilohyThread(TSluzbyOkna& sluzby, TPrilohyOvladac& prilohy, QString adresar);
  void setID(int id) { fID = id; }
  void setFontSize(int velikost) { fFontSize = velikost; }

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TPrilohyOvladac& prilohy_;
  QString fAdresar;
  int fID = -1;
  int fFontSize = 18;
};

// Reads the guide and builds its pages; the first page is made current in every case.
class TCteniNapovedyThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TCteniNapovedyThread(TSluzbyOkna& sluzby, TPrilohyOvladac& prilohy, QString adresar);

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TPrilohyOvladac& prilohy_;
  QString fAdresar;
};

}  // namespace kvizel
