#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace kvizel::test {

// One group of a generated course: number of questions, quota for a test, every n-th question
// with a picture (0: none), an optional name.
struct TSkupinaKurzu {
  TSkupinaKurzu(int otazek, int proTest = 0, int obrazekKazda = 0, QString nazev = {})
      : Otazek(otazek), ProTest(proTest), ObrazekKazda(obrazekKazda), Nazev(std::move(nazev)) {}
  int Otazek;
  int ProTest;
  int ObrazekKazda;
  QString Nazev;
};

// A course file in the real format: question cislo = group * 100 + position + 1, the first
// answer "Správně <cislo>" is the correct one.
QByteArray SestavKurz(const std::vector<TSkupinaKurzu>& skupiny, int dobaTestu = 30,
                      int prospelProcent = 80);

// Writes the course and a JPEG for every question with a picture into `adresar`.
void ZapisKurz(const QString& adresar, const std::vector<TSkupinaKurzu>& skupiny,
               int dobaTestu = 30, int prospelProcent = 80);

}  // namespace kvizel::test
