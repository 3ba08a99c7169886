#pragma once

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace kvizel {

// Records group `skupina`'s wrongly answered questions in the wrong-answer file at `cesta`
// (course directory + "otazky_err.xml"). The group's entry is rewritten in place or appended
// after the others; other groups and the file's declaration stay as they were. A file that
// cannot be parsed is moved aside (see CestaPoskozenehoSouboru) and a fresh one is written.
// Returns false with a Czech message naming the file when it cannot be read or written.
bool UlozChybneOdpovedi(const QString& cesta, int skupina, const std::vector<QString>& chybneCisla,
                        QString* chyba = nullptr);

enum class TStavSouboruChyb {
  Chybi,      // no such file: nothing recorded yet
  NelzeCist,  // exists but cannot be opened
  Poskozeny,  // was not well-formed XML; it has been moved aside
  Nacteno,
};

// Loads a wrong-answer file for the readers and the writer. A file that cannot be parsed is
// moved aside, replacing an older copy, so that it is kept for a look but no longer used.
// `duvod` gets a short Czech reason for NelzeCist and Poskozeny.
TStavSouboruChyb NactiSouborChyb(pugi::xml_document& doc, const QString& cesta,
                                 QString* duvod = nullptr);

// Where a broken wrong-answer file goes: "otazky_err.xml" -> "otazky_err.poskozeny.xml".
QString CestaPoskozenehoSouboru(const QString& cesta);

}  // namespace kvizel
