#pragma once

#include <optional>
#include <string_view>

namespace kvizel {

// A 32-bit decimal integer with an optional sign, as the file formats store them; blanks
// around it are tolerated. Anything else (empty, letters, overflow, hex) is no integer.
std::optional<int> CeleCislo(std::string_view text);

}  // namespace kvizel
