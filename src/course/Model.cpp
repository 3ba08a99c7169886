/*
 * Maps course numbers 0..3 to their directory names with a trailing slash; any other number gives
 * an empty string.
 */
#include "course/Model.h"

namespace kvizel {

QString AdresarKurzu(int kurz) {
  switch (kurz) {
    case 0: return QStringLiteral("kt/");
    case 1: return QStringLiteral("kte/");
    case 2: return QStringLiteral("ktk/");
    case 3: return QStringLiteral("ktadr/");
    default: return {};
  }
}

}  // namespace kvizel
