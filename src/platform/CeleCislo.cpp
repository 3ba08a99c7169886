/*
 * Parses a trimmed decimal int with std::from_chars and returns nullopt on any leftover text or
 * overflow.
 */
#include "platform/CeleCislo.h"

#include <charconv>

namespace kvizel {

std::optional<int> CeleCislo(std::string_view text) {
  auto mezera = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && mezera(text.front())) text.remove_prefix(1);
  while (!text.empty() && mezera(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars rejects a leading '+' but accepts '-', so "+-5" would otherwise parse.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int hodnota = 0;
  const auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), hodnota);
  // For "12a", konec stops before 'a'; overflow reports result_out_of_range.
  if (chyba != std::errc() || konec != text.data() + text.size()) return std::nullopt;
  return hodnota;
}

}  // namespace kvizel
