/*
 * Picks test questions by rejection sampling: within each group it draws uniform numbers and
 * redraws any already taken, recording each pick as a group index and question index pair. The
 * second overload seeds a fresh Mersenne Twister on every call.
 */
#include "study/Losovani.h"

#include <algorithm>

namespace kvizel {

std::vector<TVybranaOtazka> LosujTest(const TSkupinyOtazek& skupiny, std::mt19937& nahoda) {
  std::vector<TVybranaOtazka> vybrane;
  std::vector<bool> vylosovano;  // per question of the current group; groups never repeat
  for (std::size_t i = 0; i < skupiny.size(); ++i) {
    const TSkupinaOtazek& skupina = skupiny[i];
    const int n = std::min(skupina.OtazekTestu, skupina.PocetOtazek);
    // Capping n at PocetOtazek means the redraw loop always finds a free number. The skip also
    // keeps an empty group from building a distribution over 0..-1.
    if (n <= 0) continue;
    std::uniform_int_distribution<int> rozsah(0, skupina.PocetOtazek - 1);
    vylosovano.assign(static_cast<std::size_t>(skupina.PocetOtazek), false);
    for (int k = 0; k < n; ++k) {
      int a = 0;
      do {
        a = rozsah(nahoda);
      } while (vylosovano[static_cast<std::size_t>(a)]);
      vylosovano[static_cast<std::size_t>(a)] = true;
      vybrane.push_back({static_cast<int>(i), a});
    }
  }
  return vybrane;
}

std::vector<TVybranaOtazka> LosujTest(const TSkupinyOtazek& skupiny) {
  std::random_device zdroj;
  std::seed_seq semeno{zdroj(), zdroj(), zdroj(), zdroj()};
  std::mt19937 nahoda(semeno);
  return LosujTest(skupiny, nahoda);
}

}  // namespace kvizel
