/*
 * Installs a course package from the service. It fetches the package's .ini file list, then each
 * listed file, writing either straight into the package directory or into a ".novy" staging
 * directory. A staged run adds the old package's other files and swaps the staging directory in
 * only after everything arrived. It also removes installed courses, deleting files without
 * following links.
 */
#include "service/Stahovani.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "app/Nastaveni.h"
#include "service/SeznamSouboru.h"

namespace kvizel {

namespace {

QString T(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Adds the separator only when the directory lacks one.
QString Spoj(const QString& adresar, const QString& jmeno) {
  return adresar.endsWith(QLatin1Char('/')) ? adresar + jmeno : adresar + QLatin1Char('/') + jmeno;
}

// Removes what SmazSoubory leaves: empty subdirectories, deepest first.
void SmazPrazdneAdresare(const QString& adresar) {
  QDir dir(adresar);
  const QStringList podadresare =
      dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
  for (const QString& jmeno : podadresare) {
    const QString cesta = dir.filePath(jmeno);
    SmazPrazdneAdresare(cesta);
    dir.rmdir(jmeno);
  }
}

// Copies the old package's files that the new one lacks into the staging directory.
bool PrevezmiStareSoubory(const QString& stary, const QString& novy, QString* chyba) {
  if (!QFileInfo(stary).isDir()) return true;
  QDirIterator it(stary, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                  QDirIterator::Subdirectories);
  const QDir koren(stary);
  while (it.hasNext()) {
    const QString cesta = it.next();
    const QString relativni = koren.relativeFilePath(cesta);
    const QString cil = Spoj(novy, relativni);
    if (QFileInfo::exists(cil)) continue;
    if (!QDir().mkpath(QFileInfo(cil).absolutePath()) || !QFile::copy(cesta, cil)) {
      *chyba = T("Soubor %1 nelze převzít do nové verze.").arg(cesta);
      return false;
    }
  }
  return true;
}

}  // namespace

QString AdresarPripravy(const QString& adresarAplikace, const QString& balicek) {
  return Spoj(adresarAplikace, balicek + QStringLiteral(".novy"));
}

TVysledekStazeni StahniBalicek(TSpojeni& spojeni, const QString& adresarAplikace,
                               const QString& balicek, TZpusobStazeni zpusob,
                               const TUdalostiStazeni& udalosti) {
  TVysledekStazeni v;
  const QString seznamCesta = Spoj(adresarAplikace, balicek + QStringLiteral(".ini"));
  // The list replaces <balicek>.ini in the application directory through the temporary-file
  // rename.
  const TVysledekSouboru seznamStazeni =
      spojeni.Stahni(balicek + QStringLiteral(".ini"), seznamCesta);
  if (!seznamStazeni.Uspech) {
    v.Chyba = T("Seznam souborů balíčku %1 nelze stáhnout: %2")
                  .arg(balicek.toUpper(), seznamStazeni.Chyba);
    return v;
  }
  v.SeznamStazen = true;
  const TSeznamSouboru seznam = NactiSeznamSouboru(seznamCesta);
  v.PocetRadku = int(seznam.Radky.size());
  // SeznamNacten is called before the success check; a refused list reports 0 because its lines
  // were cleared.
  if (udalosti.SeznamNacten) udalosti.SeznamNacten(v.PocetRadku);
  if (!seznam.Uspech) {
    v.ChybnySoubor = seznam.Radek;
    v.Chyba = seznam.Chyba;
    return v;
  }

  const QString balicekCesta = Spoj(adresarAplikace, balicek);
  const QString priprava = AdresarPripravy(adresarAplikace, balicek);
  // Staging is emptied first so that leftovers of a failed run do not mix in.
  const QString cil = zpusob == TZpusobStazeni::Postupne ? priprava : balicekCesta;
  if (zpusob == TZpusobStazeni::Postupne) QDir(priprava).removeRecursively();
  if (!QDir().mkpath(cil)) {
    v.Chyba = T("Adresář %1 nelze vytvořit.").arg(cil);
    return v;
  }

  // Blank lines also advance Prubeh. A failing line counts as processed: with 10 lines and a
  // failure on the fourth, Prubeh gets (4, 10). A direct download keeps the files already fetched.
  for (const QString& radek : seznam.Radky) {
    if (!JePrazdnyRadek(radek)) {
      const TVysledekSouboru s =
          spojeni.Stahni(balicek + QLatin1Char('/') + radek, Spoj(cil, radek));
      if (!s.Uspech) {
        ++v.Zpracovano;
        if (udalosti.Prubeh) udalosti.Prubeh(v.Zpracovano, v.PocetRadku);
        v.ChybnySoubor = radek;
        v.Chyba = s.Chyba;
        if (zpusob == TZpusobStazeni::Postupne) QDir(priprava).removeRecursively();
        return v;
      }
      ++v.Stazeno;
    }
    ++v.Zpracovano;
    if (udalosti.Prubeh) udalosti.Prubeh(v.Zpracovano, v.PocetRadku);
  }

  // The old package is renamed to ".stary", staging takes its name, and ".stary" is deleted. If
  // the second rename fails, the old package is renamed back. Between the two renames the package
  // directory briefly does not exist.
  if (zpusob == TZpusobStazeni::Postupne) {
    QString chyba;
    if (!PrevezmiStareSoubory(balicekCesta, priprava, &chyba)) {
      QDir(priprava).removeRecursively();
      v.Chyba = chyba;
      return v;
    }
    const QString stary = Spoj(adresarAplikace, balicek + QStringLiteral(".stary"));
    QDir(stary).removeRecursively();
    const bool bylStary = QFileInfo(balicekCesta).isDir();
    if (bylStary && !QDir().rename(balicekCesta, stary)) {
      QDir(priprava).removeRecursively();
      v.Chyba = T("Adresář %1 nelze nahradit novou verzí.").arg(balicekCesta);
      return v;
    }
    if (!QDir().rename(priprava, balicekCesta)) {
      if (bylStary) QDir().rename(stary, balicekCesta);
      QDir(priprava).removeRecursively();
      v.Chyba = T("Adresář %1 nelze nahradit novou verzí.").arg(balicekCesta);
      return v;
    }
    QDir(stary).removeRecursively();
  }
  v.Uspech = true;
  return v;
}

// Counts removed non-directory entries. Links are removed as entries and never followed. Trailing
// slashes are trimmed so that isSymLink tests the link itself; "/" is kept. Directories stay for
// SmazPrazdneAdresare.
int SmazSoubory(const QString& adresar) {
  int smazano = 0;
  QString koren = adresar;
  while (koren.size() > 1 && koren.endsWith(QLatin1Char('/'))) koren.chop(1);
  if (QFileInfo(koren).isSymLink()) return 0;  // a link leads out of the program's data
  QDir dir(adresar);
  const QFileInfoList polozky =
      dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QFileInfo& polozka : polozky) {
    if (polozka.isDir() && !polozka.isSymLink()) {
      smazano += SmazSoubory(polozka.filePath());
    } else if (QFile::remove(polozka.filePath())) {
      ++smazano;
    }
  }
  return smazano;
}

TVysledekMazani VymazKurzy(const QString& adresarAplikace) {
  TVysledekMazani v;
  for (size_t k = 0; k < IdentifikatoryKurzu.size(); ++k) {
    const QString& balicek = IdentifikatoryKurzu[k];
    const QString adresar = Spoj(adresarAplikace, balicek);
    for (const QString& d : {adresar, AdresarPripravy(adresarAplikace, balicek)}) {
      if (QFileInfo(d).isSymLink()) {
        QFile::remove(d);  // the link goes, never what it points to
        continue;
      }
      if (!QFileInfo(d).isDir()) continue;
      v.Smazano += SmazSoubory(d);
      SmazPrazdneAdresare(d);
      if (!QDir().rmdir(d)) {
        v.Uspech = false;
        v.ChybnyKurz = int(k);
        v.Chyba = T("Adresář kurzu %1 nelze odstranit (%2). Zavřete programy, které s jeho "
                    "soubory pracují, a zkuste to znovu.")
                      .arg(balicek.toUpper(), d);
        return v;
      }
    }
    QFile::remove(Spoj(adresarAplikace, balicek + QStringLiteral(".ini")));
  }
  return v;
}

}  // namespace kvizel
