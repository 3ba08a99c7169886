#pragma once

#include <array>
#include <random>

#include "course/Popis.h"

namespace kvizel {

// The three answers of a question in screen order (positions 0..2 shown as A, B, C).
struct TZamichaneOdpovedi {
  std::array<TPopis, 3> Popis;
  int SpravnaOdpoved = 0;  // screen position of the correct answer
};

// Places a question's answers at random. The first answer in the file is the correct one;
// all six orders are equally likely.
TZamichaneOdpovedi ZamichejOdpovedi(std::array<TPopis, 3> vSouboru, std::mt19937& nahoda);

}  // namespace kvizel
