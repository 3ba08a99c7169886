/*
 * Gathers facts about the computer from files under a given root: the DMI vendor, model and serial
 * files, the os-release name, and the root directory's birth time read through statx.
 * SestavIdZarizeni turns the serials or that time into a device identifier. NactiVerziSouboru and
 * VerziSouboru parse and format a dotted four-part version. A missing or unreadable source gives
 * an empty string or an empty optional rather than an error.
 */
#include "platform/Zarizeni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <QFile>
#include <QStringList>

#include "platform/CeleCislo.h"

namespace kvizel {

namespace {

QString PrvniRadek(const QString& cesta) {
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Only the first line is read, with a bounded length; trimming drops the trailing newline.
  return QString::fromUtf8(f.readLine(4096)).trimmed();
}

QString NazevSystemu(const QString& cesta) {
  QFile f(cesta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString nazev;
  while (!f.atEnd()) {
    const QString radek = QString::fromUtf8(f.readLine(4096)).trimmed();
    const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
    // Lines without '=', such as blanks and comments, are skipped.
    if (rovnitko < 0) continue;
    const QString klic = radek.left(rovnitko);
    QString hodnota = radek.mid(rovnitko + 1);
    // A value that starts with a quote loses its first and last characters, so NAME="Foo" gives
    // Foo.
    if (hodnota.size() >= 2 &&
        (hodnota.front() == QLatin1Char('"') || hodnota.front() == QLatin1Char('\'')))
      hodnota = hodnota.mid(1, hodnota.size() - 2);
    // PRETTY_NAME wins as soon as it is seen; otherwise the first NAME found is returned, or an
    // empty string when there is neither.
    if (klic == QLatin1String("PRETTY_NAME")) return hodnota;
    if (klic == QLatin1String("NAME") && nazev.isEmpty()) nazev = hodnota;
  }
  return nazev;
}

std::optional<QDateTime> VznikAdresare(const QString& cesta) {
  struct statx st {};
  const QByteArray c = QFile::encodeName(cesta);
  if (statx(AT_FDCWD, c.constData(), 0, STATX_BTIME, &st) != 0) return std::nullopt;
  // Some file systems report no birth time, or zero for it.
  if (!(st.stx_mask & STATX_BTIME) || st.stx_btime.tv_sec <= 0) return std::nullopt;
  // Only whole seconds are kept; the nanosecond part is dropped.
  return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(st.stx_btime.tv_sec));
}

}  // namespace

TZdrojeZarizeni NactiZdrojeZarizeni(const QString& koren) {
  const QString dmi = koren + QStringLiteral("sys/class/dmi/id/");
  TZdrojeZarizeni z;
  z.Vyrobce = PrvniRadek(dmi + QStringLiteral("sys_vendor"));
  z.Model = PrvniRadek(dmi + QStringLiteral("product_name"));
  z.SerioveDesky = PrvniRadek(dmi + QStringLiteral("board_serial"));
  z.SerioveBios = PrvniRadek(dmi + QStringLiteral("product_serial"));
  z.Os = NazevSystemu(koren + QStringLiteral("etc/os-release"));
  z.VznikKorene = VznikAdresare(koren);
  return z;
}

QString SestavIdZarizeni(const QString& serioveDesky, const QString& serioveBios,
                         const std::optional<QDateTime>& vznikKorene) {
  QString id = serioveDesky;
  // The board serial is replaced by the product serial when it is blank or is the placeholder text
  // "Base Board Serial Number".
  if (id == QLatin1String("Base Board Serial Number") || id.trimmed().isEmpty()) id = serioveBios;
  // Any result under 8 characters, even a non-blank 5-character board serial, skips the product
  // serial and goes straight to the time-based fallback.
  if (id.size() < 8) {
    if (!vznikKorene || !vznikKorene->isValid()) return QStringLiteral("Unknown ID");
    const QDateTime& t = *vznikKorene;
    // The fallback is built from the root's creation time with the two format patterns shown.
    id = QStringLiteral("WN") + t.toString(QStringLiteral("yyssdd")) + QStringLiteral("UI") +
         t.toString(QStringLiteral("mmhhmm"));
  }
  return id;
}

std::array<int, 4> NactiVerziSouboru(const QString& verze) {
  std::array<int, 4> cisla{0, 0, 0, 0};
  const QStringList casti = verze.split(QLatin1Char('.'));
  // Anything other than exactly four dot-separated parts gives all zeros, so "1.2.3" yields 0, 0,
  // 0, 0.
  if (casti.size() != 4) return cisla;
  for (int i = 0; i < 4; ++i) {
    const auto n = CeleCislo(casti[i].toStdString());
    // A part that is not a number, or lies outside 0..65535, discards the whole version, so
    // "1.2.3.70000" also gives zeros.
    if (!n || *n < 0 || *n > 65535) return {0, 0, 0, 0};
    cisla[static_cast<size_t>(i)] = *n;
  }
  return cisla;
}

QString VerzeSouboru(int pocet, const QString& verze) {
  pocet = std::clamp(pocet, 1, 4);
  const auto cisla = NactiVerziSouboru(verze);
  QString text = QString::number(cisla[0]);
  for (int i = 1; i < pocet; ++i)
    text += QLatin1Char('.') + QString::number(cisla[static_cast<size_t>(i)]);
  return text;
}

}  // namespace kvizel
