#pragma once

#include <QString>

namespace kvizel {

// Text as a wrapped label should get it: a run of more than NejdelsiSlovo letters without a
// blank (a serial number, a web address, a pasted string) gets invisible break opportunities
// (zero-width spaces) every DelkaUseku letters, so it wraps inside the page instead of widening
// it. Ordinary words, Czech ones included, stay whole.
inline constexpr int NejdelsiSlovo = 30;
inline constexpr int DelkaUseku = 12;
QString ZalomitelnyText(const QString& text);

}  // namespace kvizel
