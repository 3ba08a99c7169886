#pragma once

#include <random>
#include <vector>

#include "course/Model.h"

namespace kvizel {

// Draws a test: groups in list order, per group min(OtazekTestu, PocetOtazek) distinct
// questions in the order drawn (a quota of 0 or less draws none). A drawn number that is
// already in the test is drawn again. The generator is seeded once per test by the caller.
std::vector<TVybranaOtazka> LosujTest(const TSkupinyOtazek& skupiny, std::mt19937& nahoda);

// The same with a generator seeded from std::random_device.
std::vector<TVybranaOtazka> LosujTest(const TSkupinyOtazek& skupiny);

}  // namespace kvizel
