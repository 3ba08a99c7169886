#pragma once

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace kvizel {

// Records group `skupina`'s wrongly answered questions in the wrong-answer file at `cesta`
// (course directory + "otazky_err.xml"). The group's entry is rewritten in place or appended
// after the others; other groups and the file's declaration stay as they were. A damaged file
// is moved aside (see NactiSouborChyb) and a fresh one is written; `upozorneni` then gets the
// Czech text for a toast ("Soubor otazky_err.xml byl poškozen, uložen jako ..."), else stays
// empty. Returns false with a Czech message naming the file when it cannot be read or written,
// or when it is a link leading out of its directory (nothing is written then).
bool UlozChybneOdpovedi(const QString& cesta, int skupina, const std::vector<QString>& chybneCisla,
                        QString* chyba = nullptr, QString* upozorneni = nullptr);

enum class TStavSouboruChyb {
  Chybi,      // no such file: nothing recorded yet
  NelzeCist,  // exists but cannot be opened, or is a link out of its directory: left alone
  Poskozeny,  // no well-formed XML, too large or too deep; it has been moved aside
  Nacteno,
};

// Loads a wrong-answer file for the readers and the writer. A damaged file is moved aside under
// a name that replaces no older copy ("otazky_err.poskozeny.xml", "otazky_err.poskozeny.1.xml",
// ...; the newest five are kept), so that it is kept for a look but no longer used. `duvod` gets
// a short Czech reason for NelzeCist and Poskozeny; `upozorneni` the toast text for Poskozeny.
TStavSouboruChyb NactiSouborChyb(pugi::xml_document& doc, const QString& cesta,
                                 QString* duvod = nullptr, QString* upozorneni = nullptr);

// Where the first broken wrong-answer file goes: "otazky_err.xml" -> "otazky_err.poskozeny.xml".
QString CestaPoskozenehoSouboru(const QString& cesta);

}  // namespace kvizel
