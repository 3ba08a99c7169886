/*
 * Turns a course's file list into lines and refuses the whole list when it is too long or when any
 * line names a path outside the package directory; blank lines are kept but never checked.
 */
#include "service/SeznamSouboru.h"

#include <QFile>
#include <QStringDecoder>

namespace kvizel {

bool JePrazdnyRadek(const QString& radek) {
  return radek.trimmed().isEmpty();
}

// Parts are compared whole: "a/../b" is refused, while "a..b" and "./x" pass.
bool JeBezpecnyRadek(const QString& radek) {
  if (radek.contains(QChar(0)) || radek.contains(QLatin1Char('\\'))) return false;
  if (radek.startsWith(QLatin1Char('/'))) return false;
  const QStringList casti = radek.split(QLatin1Char('/'));
  for (const QString& cast : casti) {
    if (cast == QStringLiteral("..")) return false;
  }
  return true;
}

TSeznamSouboru CtiSeznamSouboru(const QByteArray& obsah) {
  TSeznamSouboru seznam;
  QString text;
  // A UTF-8 mark is cut off before decoding; the UTF-16 decoder gets the whole data so that the
  // mark selects the byte order.
  if (obsah.startsWith("\xEF\xBB\xBF")) {
    text = QString::fromUtf8(obsah.mid(3));
  } else if (obsah.startsWith("\xFF\xFE") || obsah.startsWith("\xFE\xFF")) {
    QStringDecoder dekoder(QStringConverter::Utf16);  // reads the mark itself
    text = dekoder.decode(obsah);
  } else {
    text = QString::fromUtf8(obsah);
  }
  // CR LF is replaced first so that it does not become two breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Examples: "a\nb\n" gives "a" and "b"; "" gives no lines; "\n" gives one empty line.
  const bool zlomNaKonci = text.endsWith(QLatin1Char('\n'));
  if (zlomNaKonci) text.chop(1);
  if (!text.isEmpty() || zlomNaKonci) seznam.Radky = text.split(QLatin1Char('\n'));
  if (seznam.Radky.size() > MaxRadkuSeznamu) {
    seznam.Radky.clear();
    seznam.Chyba = QString::fromUtf8("Seznam souborů má více než %1 řádků.").arg(MaxRadkuSeznamu);
    return seznam;
  }
  for (qsizetype i = 0; i < seznam.Radky.size(); ++i) {
    const QString& radek = seznam.Radky[i];
    if (JePrazdnyRadek(radek) || JeBezpecnyRadek(radek)) continue;
    seznam.ChybnyRadek = int(i + 1);
    seznam.Radek = radek;
    QString ukazka = radek;
    // A NUL is shown as \0 so the message stays readable.
    ukazka.replace(QChar(0), QStringLiteral("\\0"));
    seznam.Chyba = QString::fromUtf8("Řádek %1 seznamu souborů (%2) míří mimo adresář balíčku.")
                       .arg(seznam.ChybnyRadek)
                       .arg(ukazka);
    seznam.Radky.clear();
    return seznam;
  }
  seznam.Uspech = true;
  return seznam;
}

TSeznamSouboru NactiSeznamSouboru(const QString& cesta) {
  QFile soubor(cesta);
  // A missing or unreadable file counts as success with no lines, so StahniBalicek then fetches
  // nothing.
  if (!soubor.open(QIODevice::ReadOnly)) {
    TSeznamSouboru prazdny;
    prazdny.Uspech = true;
    return prazdny;
  }
  return CtiSeznamSouboru(soubor.readAll());
}

}  // namespace kvizel
