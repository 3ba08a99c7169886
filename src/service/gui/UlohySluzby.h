#pragma once

#include "app/Stav.h"
#include "platform/TPracovniVlakno.h"

namespace kvizel {

class TSluzbaOvladac;
class TSluzbyOkna;

// Asks the service for its catalogue and refreshes the course selection, reply or not.
class TDostupneKurzyThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TDostupneKurzyThread(TSluzbyOkna& sluzby, TStav& stav, TSluzbaOvladac& ovladac);

 protected:
  void Execute() override;
  void Selhani(const QString& zprava) override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TSluzbaOvladac& ovladac_;
  bool fZacal = false;  // this job set ZjistovaniKurzu
};

// Downloads one course: at the user's request from the selection screen, or as an automatic
// update of a course whose older version is on disk.
class TStazeniKurzuThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TStazeniKurzuThread(TSluzbyOkna& sluzby, TStav& stav, TSluzbaOvladac& ovladac);
  // Also sets Kurz to the package name; values outside 0..3 leave it as it is.
  void setKurzID(int id);
  void setKurz(const QString& kurz);
  void setAutoStart(bool a) { fAutoStart = a; }
  int KurzID() const { return fKurzId; }
  const QString& Kurz() const { return fKurz; }

 protected:
  void Execute() override;
  void Selhani(const QString& zprava) override;

 private:
  void Konec(bool uspech, bool seznamStazen, const QString& chyba);

  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TSluzbaOvladac& ovladac_;
  QString fKurz;
  int fKurzId = -1;
  bool fAutoStart = false;
  int fFilesCount = 0;
  int fDownloadCount = 0;
  QString fFName;
  bool fUspechStazeni = false;
  bool fUkonceno = false;  // the end step has run
};

// Downloads the attachments; the catalogue refresh starts it through tmrDwnlPrilohy.
class TStazeniPrilohThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TStazeniPrilohThread(TSluzbyOkna& sluzby, TStav& stav, TSluzbaOvladac& ovladac);
  void setSoubor(const QString& s) { fSoubor = s; }

 protected:
  void Execute() override;
  void Selhani(const QString& zprava) override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TSluzbaOvladac& ovladac_;
  QString fSoubor;
  QString fFName;
  bool fUspechStazeni = false;
};

// Deletes the data of all four courses.
class TVymazKurzuThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TVymazKurzuThread(TSluzbyOkna& sluzby, TStav& stav, TSluzbaOvladac& ovladac);

 protected:
  void Execute() override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TSluzbaOvladac& ovladac_;
};

// Asks the service whether a newer program exists and announces it.
class TKontrolaNoveVerzeThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TKontrolaNoveVerzeThread(TSluzbyOkna& sluzby, TStav& stav, TSluzbaOvladac& ovladac);
  void setAppVersion(int v) { fAppVersion = v; }
  void setUserRequest(bool u) { fUserRequest = u; }
  void setVyrobce(const QString& s) { fMobilVyrobce = s; }
  void setOznaceni(const QString& s) { fMobilOznaceni = s; }
  void setModel(const QString& s) { fMobilModel = s; }
  void setID(const QString& s) { fZarizeniID = s; }
  void setPlatforma(const QString& s) { fPlatform = s; }
  void setAndroidSDK(int s) { fAndroidSDK = s; }

 protected:
  void Execute() override;
  void Selhani(const QString& zprava) override;

 private:
  TSluzbyOkna& sluzby_;
  TStav& stav_;
  TSluzbaOvladac& ovladac_;
  int fAppVersion = 0;
  bool fUserRequest = false;
  QString fMobilVyrobce;
  QString fMobilOznaceni;
  QString fMobilModel;
  QString fZarizeniID;
  QString fPlatform;
  int fAndroidSDK = 0;
};

}  // namespace kvizel
