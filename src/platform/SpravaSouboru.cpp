#include "platform/SpravaSouboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "platform/XmlSoubor.h"

namespace kvizel {

namespace {

// Splits "otazky_err.xml" into "otazky_err" and ".xml"; other names keep everything in front.
std::pair<QString, QString> ZakladAPripona(const QString& cesta) {
  const QString xml = QStringLiteral(".xml");
  if (cesta.endsWith(xml, Qt::CaseInsensitive))
    return {cesta.chopped(xml.size()), cesta.right(xml.size())};
  return {cesta, QString()};
}

// Numbers of the copies that exist now (0 for the one without a number).
std::vector<int> OdlozeneKopie(const QString& cesta) {
  const auto [zaklad, pripona] = ZakladAPripona(cesta);
  const QFileInfo vzor(zaklad + QStringLiteral(".poskozeny"));
  const QRegularExpression jmeno(QStringLiteral("^") + QRegularExpression::escape(vzor.fileName()) +
                                 QStringLiteral("(?:\\.([1-9][0-9]{0,8}))?") +
                                 QRegularExpression::escape(pripona) + QStringLiteral("$"));
  std::vector<int> cisla;
  const QStringList jmena = QDir(vzor.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& j : jmena) {
    const QRegularExpressionMatch m = jmeno.match(j);
    if (m.hasMatch()) cisla.push_back(m.captured(1).isEmpty() ? 0 : m.captured(1).toInt());
  }
  std::sort(cisla.begin(), cisla.end());
  return cisla;
}

}  // namespace

QString CestaOdlozeneho(const QString& cesta, int poradi) {
  const auto [zaklad, pripona] = ZakladAPripona(cesta);
  QString j = zaklad + QStringLiteral(".poskozeny");
  if (poradi > 0) j += QLatin1Char('.') + QString::number(poradi);
  return j + pripona;
}

QString OdlozPoskozenySoubor(const QString& cesta, QString* chyba) {
  const std::vector<int> stare = OdlozeneKopie(cesta);
  // The next number after the newest copy: numbers only grow, so the order of age is plain.
  int poradi = stare.empty() ? 0 : stare.back() + 1;
  QString cil = CestaOdlozeneho(cesta, poradi);
  while (QFileInfo::exists(cil) || QFileInfo(cil).isSymLink())
    cil = CestaOdlozeneho(cesta, ++poradi);
  if (!QFile::rename(cesta, cil)) {
    if (chyba) *chyba = Text("soubor %1 nelze přejmenovat na %2").arg(cesta, cil);
    return {};
  }
  const size_t nechat = PocetOdlozenychSouboru - 1;  // beside the new one
  for (size_t i = 0; i + nechat < stare.size(); ++i)
    QFile::remove(CestaOdlozeneho(cesta, stare[i]));
  return cil;
}

bool JeDocasnySoubor(const QString& jmeno) {
  // QSaveFile appends "." and six letters to the target's name; the target itself always has an
  // extension of its own, which keeps "App.Config" itself out of the pattern.
  static const QRegularExpression vzor(QStringLiteral("^[^/]+\\.[^./]+\\.[A-Za-z]{6}$"));
  return vzor.match(jmeno).hasMatch();
}

int UklidDocasneSoubory(const QStringList& adresare, const QDateTime& ted) {
  const QDateTime hranice = ted.addSecs(-60);
  int smazano = 0;
  for (const QString& adresar : adresare) {
    const QFileInfoList soubory =
        QDir(adresar).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : soubory) {
      if (f.isSymLink() || !f.isFile() || !JeDocasnySoubor(f.fileName())) continue;
      if (f.lastModified() >= hranice) continue;
      if (QFile::remove(f.filePath())) ++smazano;
    }
  }
  return smazano;
}

bool LeziUvnitr(const QString& cesta, const QString& adresar) {
  const QString koren = QFileInfo(adresar).canonicalFilePath();
  if (koren.isEmpty()) return false;
  const QFileInfo info(cesta);
  QString skutecna = info.canonicalFilePath();
  if (skutecna.isEmpty()) {
    if (info.isSymLink()) return false;  // dangling: where it leads may not exist yet
    const QString rodic = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (rodic.isEmpty()) return false;
    skutecna = rodic + QLatin1Char('/') + info.fileName();
  }
  const QString predpona = koren.endsWith(QLatin1Char('/')) ? koren : koren + QLatin1Char('/');
  return skutecna.startsWith(predpona);
}

}  // namespace kvizel
