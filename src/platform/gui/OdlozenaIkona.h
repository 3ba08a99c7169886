#pragma once

#include <QIcon>
#include <QString>

namespace kvizel {

// An icon from an SVG file that parses the file only when it is first drawn or measured: the
// hidden pages' buttons cost nothing at start.
QIcon OdlozenaIkona(const QString& cesta);

}  // namespace kvizel
