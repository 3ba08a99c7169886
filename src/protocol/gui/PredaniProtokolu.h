#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "protocol/Protokol.h"

namespace kvizel {

class TSluzbyOkna;

// Hands a finished test to the printing program: asks for the examinee's name, writes the
// exchange file into the program directory and starts KvizelProtokol from there.
class TPredaniProtokolu : public QObject {
  Q_OBJECT
 public:
  TPredaniProtokolu(TSluzbyOkna& sluzby, QString adresarAplikace, QObject* rodic = nullptr);

  // Returns whether the printing program was started. A cancelled or empty name does nothing.
  bool Predej(TProtokol protokol);

  // The examinee's name; nullopt when cancelled. Tests answer in its place.
  std::function<std::optional<QString>()> ZeptejSeNaJmeno;
  // Starts the printing program from the program directory; tests replace it.
  std::function<bool(const QString& adresar)> SpustTisk;

 private:
  TSluzbyOkna& sluzby_;
  QString adresarAplikace_;
};

}  // namespace kvizel
