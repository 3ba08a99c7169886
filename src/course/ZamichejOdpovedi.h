#pragma once

#include <QString>
#include <array>
#include <random>

namespace kvizel {

// The three answers of a question in screen order (positions 0..2 shown as A, B, C).
struct TZamichaneOdpovedi {
  std::array<QString, 3> Popis;
  int SpravnaOdpoved = 0;  // screen position of the correct answer
};

// Places a question's answers at random. The first answer in the file is the correct one;
// all six orders are equally likely.
TZamichaneOdpovedi ZamichejOdpovedi(const std::array<QString, 3>& vSouboru, std::mt19937& nahoda);

}  // namespace kvizel
