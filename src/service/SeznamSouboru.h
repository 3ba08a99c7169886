#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvizel {

// More lines than this is no file list of a course; the list is refused.
inline constexpr int MaxRadkuSeznamu = 100000;

struct TSeznamSouboru {
  bool Uspech = false;
  // Every line as it stands, blank ones too: they count in the progress but fetch nothing.
  QStringList Radky;
  int ChybnyRadek = 0;  // 1-based number of the line that was refused
  QString Radek;        // that line
  QString Chyba;        // Czech description naming the line
};

// A blank line (white space only) names no file.
bool JePrazdnyRadek(const QString& radek);

// Whether a line stays inside its package directory: not absolute, no ".." part, no
// backslash, no NUL.
bool JeBezpecnyRadek(const QString& radek);

// Splits a file list: a byte-order mark (UTF-8, UTF-16) selects the encoding, UTF-8
// otherwise; CR LF, CR and LF end lines; a line break at the end adds no line. Lines are kept
// untrimmed. A line that would leave the package directory refuses the whole list.
TSeznamSouboru CtiSeznamSouboru(const QByteArray& obsah);

// The same from a file; a file that cannot be read is an empty list.
TSeznamSouboru NactiSeznamSouboru(const QString& cesta);

}  // namespace kvizel
