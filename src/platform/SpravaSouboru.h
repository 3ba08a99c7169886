#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Keeping damaged files, clearing what interrupted saves leave behind, and keeping file access
// inside the directory a file belongs to.
namespace kvizel {

// How many kept copies of a damaged file stay beside it.
inline constexpr int PocetOdlozenychSouboru = 5;

// Moves a damaged file aside under a name that is not taken yet, so no older copy is ever
// replaced: "App.Config" -> "App.Config.poskozeny", ".poskozeny.1", ...; a name ending in
// ".xml" keeps it last ("otazky_err.xml" -> "otazky_err.poskozeny.xml", "...poskozeny.1.xml").
// Only the newest PocetOdlozenychSouboru copies are kept. Returns the new path, or empty with a
// Czech reason in `chyba` when the file could not be moved.
QString OdlozPoskozenySoubor(const QString& cesta, QString* chyba = nullptr);

// The name the n-th kept copy gets (0 = the first one, without a number).
QString CestaOdlozeneho(const QString& cesta, int poradi);

// Removes, directly in each of `adresare` (not below), the temporary files that an interrupted
// atomic save leaves: "<name>.<ext>.XXXXXX" with six letters, as QSaveFile names them, last
// changed before `ted` minus a minute (a save running in another instance is left alone).
// Only regular files are removed, never links. Returns how many were removed.
int UklidDocasneSoubory(const QStringList& adresare,
                        const QDateTime& ted = QDateTime::currentDateTimeUtc());

// True when `cesta` names a temporary file of an interrupted save.
bool JeDocasnySoubor(const QString& jmeno);

// True when `cesta`, with every link resolved, lies inside `adresar` (also resolved). A path
// that does not exist counts as inside when its directory does and it is no dangling link, so
// that a file about to be created passes. A link out, or a dangling link, is outside.
bool LeziUvnitr(const QString& cesta, const QString& adresar);

}  // namespace kvizel
