#include "platform/DatovyAdresar.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#ifndef KVIZEL_OBSAH_RELATIVNE
#define KVIZEL_OBSAH_RELATIVNE "../share/kvizel"
#endif

namespace kvizel {

namespace {

QString SLomitkem(const QString& adresar) {
  return adresar.endsWith(QLatin1Char('/')) ? adresar : adresar + QLatin1Char('/');
}

// Copies through a temporary file, so an interrupted first start leaves no half file that a
// later start would take for the user's own and keep.
bool KopirujSoubor(const QString& zdroj, const QString& cil, QString& chyba) {
  QFile vstup(zdroj);
  if (!vstup.open(QIODevice::ReadOnly)) {
    chyba = QString::fromUtf8("Soubor %1 nelze přečíst: %2.").arg(zdroj, vstup.errorString());
    return false;
  }
  QSaveFile vystup(cil);
  if (!vystup.open(QIODevice::WriteOnly)) {
    chyba = QString::fromUtf8("Soubor %1 nelze vytvořit: %2.").arg(cil, vystup.errorString());
    return false;
  }
  QByteArray kus;
  while (!(kus = vstup.read(1 << 16)).isEmpty()) {
    if (vystup.write(kus) != kus.size()) break;
  }
  if (vstup.error() != QFileDevice::NoError || !vystup.commit()) {
    chyba = QString::fromUtf8("Soubor %1 nelze zapsat: %2.").arg(cil, vystup.errorString());
    return false;
  }
  // The installed copies are read-only; the user's must not be.
  QFile::setPermissions(cil,
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  return true;
}

// Copies what is missing of `relativne` below `zdroj` into `cil`; keeps the first failure.
void NasadPolozku(const QString& zdroj, const QString& cil, const QString& relativne,
                  QString& chyba) {
  const QFileInfo polozka(zdroj + relativne);
  if (!polozka.exists()) return;
  QStringList soubory;
  if (polozka.isDir()) {
    QDirIterator it(polozka.filePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir koren(zdroj);
    while (it.hasNext()) soubory << koren.relativeFilePath(it.next());
  } else {
    soubory << relativne;
  }
  for (const QString& soubor : soubory) {
    const QString cesta = cil + soubor;
    // A link of the user's, even a dangling one, is theirs too.
    if (QFileInfo(cesta).exists() || QFileInfo(cesta).isSymLink()) continue;
    if (!QDir().mkpath(QFileInfo(cesta).path())) {
      if (chyba.isEmpty())
        chyba = QString::fromUtf8("Adresář %1 nelze vytvořit.").arg(QFileInfo(cesta).path());
      continue;
    }
    QString proc;
    if (!KopirujSoubor(zdroj + soubor, cesta, proc) && chyba.isEmpty()) chyba = proc;
  }
}

QString Nasad(const QString& zdroj, const QString& cil) {
  if (QFile::exists(cil + ZnackaNasazeni)) return QString();
  if (!QDir().mkpath(cil)) return QString::fromUtf8("Datový adresář %1 nelze vytvořit.").arg(cil);
  QString chyba;
  if (!zdroj.isEmpty()) {
    for (const QString& polozka : ObsahKNasazeni) NasadPolozku(zdroj, cil, polozka, chyba);
  }
  // Without the mark a failed filling is completed by the next start.
  if (!chyba.isEmpty()) return chyba;
  QSaveFile znacka(cil + ZnackaNasazeni);
  if (!znacka.open(QIODevice::WriteOnly) ||
      znacka.write(QByteArrayLiteral(KVIZEL_VERZE "\n")) < 0 || !znacka.commit())
    return QString::fromUtf8("Soubor %1 nelze zapsat: %2.")
        .arg(cil + ZnackaNasazeni, znacka.errorString());
  return QString();
}

}  // namespace

QString AdresarInstalovanehoObsahu(const QString& adresarProgramu) {
  return SLomitkem(
      QDir::cleanPath(SLomitkem(adresarProgramu) + QStringLiteral(KVIZEL_OBSAH_RELATIVNE)));
}

QString UzivatelskyDatovyAdresar() {
  return SLomitkem(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) +
         QStringLiteral("Kvizel/");
}

TDatovyAdresar UrciDatovyAdresar(const QString& adresarProgramu, const QString& adresarObsahu,
                                 const QString& uzivatelskyAdresar) {
  TDatovyAdresar v;
  const QString program = SLomitkem(adresarProgramu);
  const bool instalovano = !adresarObsahu.isEmpty() && QFileInfo(adresarObsahu).isDir();
  // A program run by root sees every directory as writable; the installed tree decides first.
  if (!instalovano && QFileInfo(program).isWritable()) {
    v.Adresar = program;
    v.Prenosny = true;
    return v;
  }
  v.Adresar = SLomitkem(uzivatelskyAdresar);
  v.Chyba = Nasad(instalovano ? SLomitkem(adresarObsahu) : program, v.Adresar);
  return v;
}

TDatovyAdresar DatovyAdresar(const QString& adresarProgramu) {
  return UrciDatovyAdresar(adresarProgramu, AdresarInstalovanehoObsahu(adresarProgramu),
                           UzivatelskyDatovyAdresar());
}

}  // namespace kvizel
