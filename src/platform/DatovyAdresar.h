#pragma once

#include <QString>
#include <QStringList>

// Where both programs keep App.Config, courses, wrong answers and the exchange file. A portable
// program directory that the user may write to keeps them itself; an installed program never
// writes into its own tree and uses the per-user directory instead, filled once from the
// sample content installed with it.
namespace kvizel {

struct TDatovyAdresar {
  QString Adresar;        // ends with "/"
  bool Prenosny = false;  // the program directory itself
  QString Chyba;          // Czech message when the per-user directory could not be prepared
};

// What the sample content consists of; only these names are ever copied into the per-user
// directory, whatever else lies beside them.
inline const QStringList ObsahKNasazeni = {
    QStringLiteral("App.Config"), QStringLiteral("potlesk.mp3"), QStringLiteral("kt"),
    QStringLiteral("kte"),        QStringLiteral("ktk"),         QStringLiteral("ktadr"),
    QStringLiteral("navod"),      QStringLiteral("prilohy")};

// The record of what was copied into the per-user directory: the program version on its first
// line, then one line per copied file, "<sha256>  <path>" as sha256sum writes them. It is written
// last, so a filling cut short is finished by the next start.
inline const QString ZnackaNasazeni = QStringLiteral(".nasazeno");

// The installed sample content for a program in `adresarProgramu` (<prefix>/bin ->
// <prefix>/share/kvizel), ending with "/".
QString AdresarInstalovanehoObsahu(const QString& adresarProgramu);

// ~/.local/share/Kvizel/ by the XDG rules (XDG_DATA_HOME is honoured). The same for both
// programs whatever their application names.
QString UzivatelskyDatovyAdresar();

// The rule itself, every place given:
// - an installed tree (`adresarObsahu` exists) is never written to: per-user directory;
// - otherwise a writable program directory is the data directory (portable layout);
// - otherwise the per-user directory.
// The per-user directory is filled from `adresarObsahu` (or, for a read-only portable copy,
// from the program directory) on first use: missing files are copied and the user's files are
// never replaced. A newer `verzeProgramu` than the recorded one refreshes the sample content:
// a file still as it was copied gets the new one, new files are added, and nothing the user
// changed, deleted or made is touched. App.Config is copied only once; a directory where the
// user changed or deleted anything that was copied (a downloaded or deleted course) is left
// as it is, so its files never mix.
TDatovyAdresar UrciDatovyAdresar(const QString& adresarProgramu, const QString& adresarObsahu,
                                 const QString& uzivatelskyAdresar,
                                 const QString& verzeProgramu = QStringLiteral(KVIZEL_VERZE));

// The rule as both programs use it, for the program in `adresarProgramu`.
TDatovyAdresar DatovyAdresar(const QString& adresarProgramu);

}  // namespace kvizel
