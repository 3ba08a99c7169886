/*
 * Inserts zero-width spaces into runs of text that are too long to wrap. A first pass returns the
 * text unchanged unless some run exceeds NejdelsiSlovo characters; a second pass copies it word by
 * word and cuts only the long words into pieces of DelkaUseku characters.
 */
#include "platform/Zalamovani.h"

#include <algorithm>

namespace kvizel {

namespace {

constexpr QChar MezeraNulove{0x200B};

bool JeMezera(QChar c) {
  // A zero-width space counts as a blank, so text that has already been through here is found to
  // have no long run.
  return c.isSpace() || c == MezeraNulove;
}

}  // namespace

QString ZalomitelnyText(const QString& text) {
  // Most texts have no long run at all: hand them back untouched.
  int beh = 0;
  bool dlouhy = false;
  for (QChar c : text) {
    beh = JeMezera(c) ? 0 : beh + 1;
    if (beh > NejdelsiSlovo) {
      dlouhy = true;
      break;
    }
  }
  if (!dlouhy) return text;

  QString vysledek;
  // Room for the text plus one break character for every DelkaUseku characters.
  vysledek.reserve(text.size() + text.size() / DelkaUseku);
  qsizetype zacatek = 0;
  while (zacatek < text.size()) {
    qsizetype konec = zacatek;
    while (konec < text.size() && !JeMezera(text[konec])) ++konec;
    const QStringView slovo = QStringView(text).mid(zacatek, konec - zacatek);
    if (slovo.size() > NejdelsiSlovo) {
      qsizetype i = 0;
      while (i < slovo.size()) {
        // Example: a 40-character run becomes pieces of 12, 12, 12 and 4 characters, with three
        // zero-width spaces between them.
        if (i > 0) vysledek += MezeraNulove;
        qsizetype delka = std::min<qsizetype>(DelkaUseku, slovo.size() - i);
        // A surrogate pair stays together.
        if (i + delka < slovo.size() && slovo[i + delka - 1].isHighSurrogate()) ++delka;
        vysledek += slovo.mid(i, delka);
        i += delka;
      }
    } else {
      vysledek += slovo;
    }
    // The blank that ended the word is copied as it was, and the scan resumes just after it.
    if (konec < text.size()) vysledek += text[konec];
    zacatek = konec + 1;
  }
  return vysledek;
}

}  // namespace kvizel
