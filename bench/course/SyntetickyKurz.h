#pragma once

#include <QString>
#include <vector>

namespace kvizel {

struct TSyntetickyKurz {
  int Skupin = 50;
  int OtazekVeSkupine = 200;
  int ObrazekKazda = 10;  // every n-th question of the course has a picture; 0 = none
};

// Writes otazky.xml of a made-up course into `adresar` (ending with "/") in the real format:
// same elements and attributes, Czech texts of realistic lengths, the same every time.
// `obrazky` gets the cislo of every question that has a picture.
bool ZapisSyntetickyKurz(const QString& adresar, const TSyntetickyKurz& kurz,
                         std::vector<QString>* obrazky = nullptr, QString* chyba = nullptr);

}  // namespace kvizel
