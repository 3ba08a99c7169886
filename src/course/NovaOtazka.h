#pragma once

#include <array>
#include <random>

#include "course/Model.h"

namespace kvizel {

// The record of a question as a learning or test sheet shows it: its answers placed at random
// (the right one remembered), nothing chosen yet, all boxes neutral.
TOtazka VytvorOtazku(int skupina, QString cislo, TPopis popis, int cisloObrazku,
                     std::array<TPopis, 3> odpovediVSouboru, bool chybna, std::mt19937& nahoda);

}  // namespace kvizel
