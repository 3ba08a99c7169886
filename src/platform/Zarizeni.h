#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

namespace kvizel {

// Facts about this computer from Linux sources: /sys/class/dmi/id and /etc/os-release.
// The root directory is a parameter so tests can lay out their own.
struct TZdrojeZarizeni {
  QString Vyrobce;                       // sys_vendor
  QString Model;                         // product_name
  QString SerioveDesky;                  // board_serial
  QString SerioveBios;                   // product_serial
  QString Os;                            // PRETTY_NAME of os-release
  std::optional<QDateTime> VznikKorene;  // creation time of the root directory
};

TZdrojeZarizeni NactiZdrojeZarizeni(const QString& koren = QStringLiteral("/"));

// The device identifier: board serial, else product serial; shorter than 8 characters falls
// back to "WN" + yyssdd + "UI" + nnhhmm of the root's creation time, else "Unknown ID".
QString SestavIdZarizeni(const QString& serioveDesky, const QString& serioveBios,
                         const std::optional<QDateTime>& vznikKorene);

// The running program's version as four numbers (major, minor, release, build), compiled in.
std::array<int, 4> NactiVerziSouboru(const QString& verze = QStringLiteral(KVIZEL_VERZE));

// The first `pocet` numbers joined by "."; 0 counts as 1, above 4 as 4.
QString VerzeSouboru(int pocet, const QString& verze = QStringLiteral(KVIZEL_VERZE));

}  // namespace kvizel
