#include "platform/DatovyAdresar.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVersionNumber>
#include <algorithm>
#include <map>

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

// Files of one item of the content below `zdroj`, as paths relative to it. Names that could
// not be recorded one per line are left out.
QStringList SouboryPolozky(const QString& zdroj, const QString& polozka) {
  const QFileInfo info(zdroj + polozka);
  QStringList soubory;
  if (info.isDir()) {
    QDirIterator it(info.filePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir koren(zdroj);
    while (it.hasNext()) soubory << koren.relativeFilePath(it.next());
  } else if (info.isFile()) {
    soubory << polozka;
  }
  soubory.removeIf([](const QString& s) {
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
  });
  soubory.sort();
  return soubory;
}

// SHA-256 in hex; empty when the file cannot be read.
QByteArray Otisk(const QString& cesta) {
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash h(QCryptographicHash::Sha256);
  if (!h.addData(&f) || f.error() != QFileDevice::NoError) return {};
  return h.result().toHex();
}

// A file of the user's, even a dangling link; links are theirs whatever they point at.
bool Existuje(const QString& cesta) {
  const QFileInfo i(cesta);
  return i.exists() || i.isSymLink();
}

struct TZnacka {
  bool Existuje = false;
  QString Verze;
  std::map<QString, QByteArray> Soubory;  // path -> SHA-256 of the copy
};

TZnacka NactiZnacku(const QString& cesta) {
  TZnacka z;
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly)) return z;
  z.Existuje = true;
  z.Verze = QString::fromUtf8(f.readLine().trimmed());
  // The per-user directory is the user's to edit: a line that is not ours is skipped.
  while (!f.atEnd()) {
    const QByteArray radek = f.readLine(64 * 1024).trimmed();
    const qsizetype mezera = radek.indexOf("  ");
    if (mezera != 64) continue;
    const QByteArray otisk = radek.left(64).toLower();
    const QString soubor = QString::fromUtf8(radek.mid(66));
    const bool hex = std::all_of(otisk.begin(), otisk.end(), [](char c) {
      return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
    if (!hex || soubor.isEmpty() || QDir::isAbsolutePath(soubor) ||
        QDir::cleanPath(soubor) != soubor || soubor.startsWith(QStringLiteral("..")))
      continue;
    z.Soubory[soubor] = otisk;
  }
  return z;
}

QString ZapisZnacku(const QString& cesta, const QString& verze,
                    const std::map<QString, QByteArray>& soubory) {
  QByteArray text = verze.toUtf8() + '\n';
  for (const auto& [soubor, otisk] : soubory) text += otisk + "  " + soubor.toUtf8() + '\n';
  QSaveFile znacka(cesta);
  if (!znacka.open(QIODevice::WriteOnly) || znacka.write(text) != text.size() || !znacka.commit())
    return QString::fromUtf8("Soubor %1 nelze zapsat: %2.").arg(cesta, znacka.errorString());
  return QString();
}

bool Novejsi(const QString& verze, const QString& nez) {
  return QVersionNumber::fromString(verze) > QVersionNumber::fromString(nez);
}

// Fills `cil` from `zdroj` on the first start and refreshes it after an upgrade; see the header.
// Keeps the first failure and then writes no record, so the next start tries again; files
// already equal to the content are taken as copied then.
QString Nasad(const QString& zdroj, const QString& cil, const QString& verze) {
  const TZnacka znacka = NactiZnacku(cil + ZnackaNasazeni);
  if (znacka.Existuje && !Novejsi(verze, znacka.Verze)) return QString();
  if (!QDir().mkpath(cil)) return QString::fromUtf8("Datový adresář %1 nelze vytvořit.").arg(cil);
  // A record from before the files were listed in it knows nothing the user deleted: such a
  // directory only takes note of the files equal to the content, and gets none.
  const bool bezSeznamu = znacka.Existuje && znacka.Soubory.empty();
  std::map<QString, QByteArray> zapsano = znacka.Soubory;
  QString chyba;
  auto zaznamenej = [&](const QString& proc) {
    if (chyba.isEmpty()) chyba = proc;
  };
  for (const QString& polozka : ObsahKNasazeni) {
    if (zdroj.isEmpty()) break;
    // The settings are the user's from the first start on.
    if (znacka.Existuje && polozka == QStringLiteral("App.Config")) continue;
    const QStringList soubory = SouboryPolozky(zdroj, polozka);
    std::map<QString, QByteArray> nove;
    for (const QString& soubor : soubory) {
      const QByteArray otisk = Otisk(zdroj + soubor);
      if (otisk.isEmpty())
        zaznamenej(QString::fromUtf8("Soubor %1 nelze přečíst.").arg(zdroj + soubor));
      else
        nove[soubor] = otisk;
    }
    // A directory the user has had a hand in (a course downloaded over the sample or deleted)
    // stays as it is: new sample files beside a downloaded course would not belong to it.
    if (znacka.Existuje && QFileInfo(zdroj + polozka).isDir()) {
      const QString predpona = polozka + QLatin1Char('/');
      const auto prvni = znacka.Soubory.lower_bound(predpona);
      const bool zaznamenany = prvni != znacka.Soubory.end() && prvni->first.startsWith(predpona);
      // New in this package, and the user already has one of their own.
      if (!zaznamenany && !bezSeznamu && Existuje(cil + polozka)) continue;
      bool nedotceny = true;
      for (auto it = prvni;
           nedotceny && it != znacka.Soubory.end() && it->first.startsWith(predpona); ++it) {
        const QString cesta = cil + it->first;
        const QByteArray ted = QFileInfo(cesta).isSymLink() ? QByteArray() : Otisk(cesta);
        const auto novy = nove.find(it->first);
        nedotceny =
            !ted.isEmpty() && (ted == it->second || (novy != nove.end() && ted == novy->second));
      }
      if (!nedotceny) continue;
    }
    for (const auto& [soubor, otisk] : nove) {
      const QString cesta = cil + soubor;
      const auto predtim = znacka.Soubory.find(soubor);
      bool kopirovat = false;
      if (!Existuje(cesta)) {
        // Missing: copied unless the user deleted what was copied before.
        kopirovat = predtim == znacka.Soubory.end() && !bezSeznamu;
      } else if (QFileInfo(cesta).isSymLink()) {
        continue;
      } else {
        const QByteArray ted = Otisk(cesta);
        if (ted == otisk) {
          zapsano[soubor] = otisk;  // already the content (an earlier start cut short)
          continue;
        }
        // Replaced only while it is still what was copied.
        kopirovat = !ted.isEmpty() && predtim != znacka.Soubory.end() && ted == predtim->second;
      }
      if (!kopirovat) continue;
      if (!QDir().mkpath(QFileInfo(cesta).path())) {
        zaznamenej(QString::fromUtf8("Adresář %1 nelze vytvořit.").arg(QFileInfo(cesta).path()));
        continue;
      }
      QString proc;
      if (KopirujSoubor(zdroj + soubor, cesta, proc))
        zapsano[soubor] = otisk;
      else
        zaznamenej(proc);
    }
  }
  if (!chyba.isEmpty()) return chyba;
  return ZapisZnacku(cil + ZnackaNasazeni, verze, zapsano);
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
                                 const QString& uzivatelskyAdresar, const QString& verzeProgramu) {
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
  v.Chyba = Nasad(instalovano ? SLomitkem(adresarObsahu) : program, v.Adresar, verzeProgramu);
  return v;
}

TDatovyAdresar DatovyAdresar(const QString& adresarProgramu) {
  return UrciDatovyAdresar(adresarProgramu, AdresarInstalovanehoObsahu(adresarProgramu),
                           UzivatelskyDatovyAdresar());
}

}  // namespace kvizel
