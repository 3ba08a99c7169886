#include "study/Hledani.h"

#include <QStringList>
#include <array>

#include "platform/XmlSoubor.h"

namespace kvizel {

namespace {

// Folded forms of U+0000..U+017F (ASCII, Latin-1 and Latin Extended-A: all of Czech and its
// neighbours), worked out once.
const std::array<char16_t, 0x180>& Tabulka() {
  // Built once, on first use, by a thread-safe static initialiser; each slot holds the first
  // character of the canonical decomposition, lower-cased, so 'Ř' gives 'r'.
  static const std::array<char16_t, 0x180> t = [] {
    std::array<char16_t, 0x180> a{};
    for (char16_t c = 0; c < 0x180; ++c) {
      QChar z(c);
      // Characters with other decomposition tags keep their own form and are only lower-cased.
      if (z.decompositionTag() == QChar::Canonical) z = z.decomposition().at(0);
      a[c] = z.toLower().unicode();
    }
    return a;
  }();
  return t;
}

QChar SlozZnak(QChar z) {
  const char16_t c = z.unicode();
  if (c < 0x180) return QChar(Tabulka()[c]);
  if (z.decompositionTag() == QChar::Canonical) z = z.decomposition().at(0);
  return z.toLower();
}

}  // namespace

QString SlozText(const QString& text) {
  // Each character maps to exactly one character, so the length is unchanged; every whitespace
  // becomes its own space, and Hledej drops the empty parts.
  QString v(text.size(), Qt::Uninitialized);
  QChar* cil = v.data();
  for (QChar z : text) *cil++ = z.isSpace() ? QLatin1Char(' ') : SlozZnak(z);
  return v;
}

void TIndexHledani::Postav(std::vector<TPolozkaHledani> polozky) {
  polozky_ = std::move(polozky);
  cisla_.clear();
  cisla_.reserve(polozky_.size());
  for (TPolozkaHledani& p : polozky_) {
    cisla_.push_back(SlozText(p.Cislo));
    // Query words contain no spaces, so the joining space keeps a word from matching across the
    // end of the number and the start of the text.
    p.Slozeno = cisla_.back() + QLatin1Char(' ') + SlozText(p.Popis);
  }
}

const QString& TIndexHledani::NazevSkupiny(int id) const {
  // A static empty string, so a reference to an unknown group's name stays valid.
  static const QString zadny;
  for (const auto& [sid, nazev] : skupiny_)
    if (sid == id) return nazev;
  return zadny;
}

TVysledekHledani TIndexHledani::Hledej(const QString& dotaz, int limit) const {
  TVysledekHledani v;
  const QStringList slova = SlozText(dotaz).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (slova.isEmpty()) return v;
  // Only a one-word query ranks by number; "12 brzda" puts its matches in the last tier.
  const QString& cele = slova.size() == 1 ? slova.front() : QString();
  std::vector<int> presne, zacatek, ostatni;
  for (size_t i = 0; i < polozky_.size(); ++i) {
    const QString& text = polozky_[i].Slozeno;
    bool vse = true;
    for (const QString& s : slova)
      if (!text.contains(s)) {
        vse = false;
        break;
      }
    if (!vse) continue;
    ++v.Celkem;
    if (!cele.isEmpty() && cisla_[i] == cele)
      presne.push_back(int(i));
    else if (!cele.isEmpty() && cisla_[i].startsWith(cele))
      zacatek.push_back(int(i));
    else if (int(ostatni.size()) < limit)
      ostatni.push_back(int(i));
  }
  // With limit 200, 3 exact matches and 5 prefix matches leave room for 192 of the rest.
  for (const auto* skupina : {&presne, &zacatek, &ostatni})
    for (int i : *skupina) {
      if (int(v.Nalezene.size()) >= limit) return v;
      v.Nalezene.push_back(i);
    }
  return v;
}

TNacteniIndexu NactiIndexHledani(const QString& adresarKurzu, TIndexHledani& index,
                                 const QString& soubor) {
  TNacteniIndexu r;
  // The directory is joined without a separator, so it must already end in one.
  const QString cesta = adresarKurzu + soubor + QStringLiteral(".xml");
  pugi::xml_document doc;
  QString duvod;
  if (!NactiXml(doc, cesta, NejvetsiSouborKurzu, &duvod)) {
    r.Chyba = Text("Soubor %1: %2.").arg(cesta, duvod);
    return r;
  }
  const pugi::xml_node skupiny = doc.document_element().child("skupinyOtazek");
  if (!skupiny) {
    r.Chyba = Text("Soubor %1: chybí prvek skupinyOtazek.").arg(cesta);
    return r;
  }
  std::vector<TPolozkaHledani> polozky;
  std::vector<std::pair<int, QString>> nazvy;
  for (pugi::xml_node s : skupiny.children("skupina")) {
    const std::optional<int> sid = CisloAtributu(s, "id");
    // A group without an id is skipped with all of its questions.
    if (!sid) continue;
    nazvy.emplace_back(*sid, TextAtributu(s, "popis"));
    for (pugi::xml_node q : s.children("otazka")) {
      const std::optional<int> qid = CisloAtributu(q, "id");
      if (!qid) continue;
      polozky.push_back({*sid, *qid, TextAtributu(q, "cislo"), TextAtributu(q, "popis"), {}});
    }
  }
  // The index is replaced only after a successful read; on any error it is left unchanged.
  index.Postav(std::move(polozky));
  index.NastavSkupiny(std::move(nazvy));
  r.Uspech = true;
  return r;
}

}  // namespace kvizel
