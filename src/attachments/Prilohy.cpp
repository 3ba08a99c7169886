/*
 * Reads the attachment XML in two ways: as the list of entries (id and text), or as the table of
 * one id. The file and in-memory entry points share the size limit and then CtiSeznam or
 * CtiTabulku. A table is read by finding the first entry with that id and checking cols and rows
 * against the limits. It then allocates cols × rows default cells and lets each child element fill
 * the cell named by its point. Malformed values fall back to defaults or are clamped, instead of
 * failing the whole table.
 */
#include "attachments/Prilohy.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_set>

#include "attachments/OmezeneCteni.h"
#include "platform/CeleCislo.h"
#include "platform/XmlSoubor.h"

namespace kvizel {

namespace {

QString ChybaSouboruPriloh(const QString& duvod) {
  return Text("Přílohu nelze načíst: %1.").arg(duvod);
}

TCteniSeznamuPriloh CtiSeznam(const pugi::xml_document& doc) {
  TCteniSeznamuPriloh r;
  const pugi::xml_node prilohy = doc.document_element().child("prilohy");
  if (!prilohy) {
    r.Chyba = ChybaSouboruPriloh(Text("soubor nemá prvek prilohy"));
    return r;
  }
  r.Uspech = true;
  // An entry is skipped and counted when its id is no integer, when the limit is full, or when its
  // id repeats. Ids 1, 1 and "x" give one item and Preskoceno 2. Because of the short-circuit, ids
  // of entries skipped by the limit are never recorded.
  std::unordered_set<int> videna;
  for (pugi::xml_node n = PrvniPrvek(prilohy); n; n = DalsiPrvek(n)) {
    const std::optional<int> id = CeleCislo(n.attribute("id").value());
    if (!id || static_cast<int>(r.Polozky.size()) >= NejvicePriloh || !videna.insert(*id).second) {
      ++r.Preskoceno;
      continue;
    }
    r.Polozky.push_back({*id, QString::fromUtf8(n.attribute("text").value()), false});
  }
  return r;
}

// The first entry whose id is this integer; an id that is no integer matches nothing, as the
// list leaves such entries out.
pugi::xml_node NajdiPrvekTabulky(pugi::xml_node prilohy, int id) {
  // Comparing an optional with id never matches nullopt.
  for (pugi::xml_node n = PrvniPrvek(prilohy); n; n = DalsiPrvek(n))
    if (CeleCislo(n.attribute("id").value()) == id) return n;
  return {};
}

int CeleNebo0(pugi::xml_node n, const char* jmeno) {
  return CeleCislo(n.attribute(jmeno).value()).value_or(0);
}

int Omez(int hodnota) {
  // Clamps to 0..NejvetsiRozmerBunky, so -5 becomes 0.
  return std::clamp(hodnota, 0, NejvetsiRozmerBunky);
}

void NactiBunku(pugi::xml_node n, TPopisTabulky& t) {
  const TBod bod = RozdelBod(QString::fromUtf8(n.attribute("point").value()));
  // The grid has no room for a cell outside it.
  if (bod.Sloupec < 0 || bod.Sloupec >= t.PocetSloupcu || bod.Radek < 0 ||
      bod.Radek >= t.PocetRadku)
    return;
  TTabulka& b = t.Bunka(bod.Sloupec, bod.Radek);
  b.Text = PrevedTextBunky(QString::fromUtf8(n.attribute("text").value()));

  const auto priznak = [&](const char* jmeno, bool& cil) {
    // A present attribute sets the flag: "1" gives true and any other value false. An absent
    // attribute keeps the current value.
    if (const pugi::xml_attribute a = n.attribute(jmeno)) cil = std::strcmp(a.value(), "1") == 0;
  };
  priznak("bold", b.Bold);
  priznak("wrap", b.Wrap);
  priznak("centerW", b.CenterW);
  priznak("centerH", b.CenterH);
  priznak("noFrame", b.noFrame);

  // A value that is no integer keeps the default, so the table is still drawn.
  const auto cislo = [&](const char* jmeno) -> std::optional<std::int32_t> {
    const pugi::xml_attribute a = n.attribute(jmeno);
    return a ? CisloBunky(a.value()) : std::nullopt;
  };
  if (const auto v = cislo("minW")) b.MinWidth = Omez(*v);
  if (const auto v = cislo("minH")) b.MinHeight = Omez(*v);
  // A span reaching past the last column or row is cut at the edge.
  if (const auto v = cislo("splitW")) b.SplitW = std::clamp(*v, 0, t.PocetSloupcu - bod.Sloupec);
  if (const auto v = cislo("splitH")) b.SplitH = std::clamp(*v, 0, t.PocetRadku - bod.Radek);
  // A "$" hex colour keeps its 32 bits when turned back to unsigned.
  if (const auto v = cislo("bColor")) b.BColor = static_cast<std::uint32_t>(*v);
  if (const auto v = cislo("fColor")) b.FColor = static_cast<std::uint32_t>(*v);
}

TCteniTabulky CtiTabulku(const pugi::xml_document& doc, int id) {
  TCteniTabulky r;
  const pugi::xml_node prilohy = doc.document_element().child("prilohy");
  if (!prilohy) {
    r.Chyba = ChybaSouboruPriloh(Text("soubor nemá prvek prilohy"));
    return r;
  }
  const pugi::xml_node prvek = NajdiPrvekTabulky(prilohy, id);
  if (!prvek) {
    r.Chyba = ChybaSouboruPriloh(Text("příloha %1 v souboru není").arg(id));
    return r;
  }
  // A missing or non-integer cols or rows becomes 0, which gives a successful, empty table.
  const int sloupcu = CeleNebo0(prvek, "cols");
  const int radku = CeleNebo0(prvek, "rows");
  r.Uspech = true;
  TPopisTabulky& t = r.Popis;
  if (sloupcu <= 0 || radku <= 0) return r;  // nothing to draw
  if (sloupcu > NejviceSloupcu || radku > NejviceRadku ||
      static_cast<qint64>(sloupcu) * radku > NejviceBunek) {
    r.Uspech = false;
    r.Chyba = Text(
                  "Příloha je příliš velká (%1 × %2 buněk); zobrazit lze nejvýše %3 sloupců, "
                  "%4 řádků a %5 buněk.")
                  .arg(sloupcu)
                  .arg(radku)
                  .arg(NejviceSloupcu)
                  .arg(NejviceRadku)
                  .arg(NejviceBunek);
    return r;
  }
  t.PocetSloupcu = sloupcu;
  t.PocetRadku = radku;
  // A table left or above the scroll area could not be scrolled to.
  t.Left = Omez(CeleNebo0(prvek, "left"));
  t.Top = Omez(CeleNebo0(prvek, "top"));
  // Every cell starts from its default; the table's Left and Top are also stored on cell 0,0.
  t.Tabulka.assign(static_cast<size_t>(sloupcu) * static_cast<size_t>(radku), TTabulka{});
  t.Bunka(0, 0).Left = t.Left;
  t.Bunka(0, 0).Top = t.Top;
  // Several elements with the same point write the same cell, and the last text wins.
  for (pugi::xml_node n = PrvniPrvek(prvek); n; n = DalsiPrvek(n)) NactiBunku(n, t);
  return r;
}

}  // namespace

TCteniSeznamuPriloh NactiSeznamPriloh(const QString& cesta) {
  pugi::xml_document doc;
  QString duvod;
  if (!NactiOmezeneXml(doc, cesta, NejvetsiSouborPriloh, &duvod)) {
    TCteniSeznamuPriloh r;
    r.Chyba = ChybaSouboruPriloh(duvod);
    return r;
  }
  return CtiSeznam(doc);
}

TCteniSeznamuPriloh NactiSeznamPrilohText(const QByteArray& obsah) {
  pugi::xml_document doc;
  QString duvod;
  if (obsah.size() > NejvetsiSouborPriloh || !NactiXmlText(doc, obsah, &duvod)) {
    TCteniSeznamuPriloh r;
    r.Chyba = ChybaSouboruPriloh(duvod.isEmpty() ? Text("soubor je příliš velký") : duvod);
    return r;
  }
  return CtiSeznam(doc);
}

const TSeznamPriloh* NajdiPrilohu(const std::vector<TSeznamPriloh>& seznam, int id) {
  const auto it = std::find_if(seznam.begin(), seznam.end(),
                               [id](const TSeznamPriloh& p) { return p.ID == id; });
  // The pointer refers into the vector, so it stays valid only while the vector is unchanged.
  return it == seznam.end() ? nullptr : &*it;
}

TCteniTabulky NactiTabulku(const QString& cesta, int id) {
  pugi::xml_document doc;
  QString duvod;
  if (!NactiOmezeneXml(doc, cesta, NejvetsiSouborPriloh, &duvod)) {
    TCteniTabulky r;
    r.Chyba = ChybaSouboruPriloh(duvod);
    return r;
  }
  return CtiTabulku(doc, id);
}

TCteniTabulky NactiTabulkuText(const QByteArray& obsah, int id) {
  pugi::xml_document doc;
  QString duvod;
  if (obsah.size() > NejvetsiSouborPriloh || !NactiXmlText(doc, obsah, &duvod)) {
    TCteniTabulky r;
    r.Chyba = ChybaSouboruPriloh(duvod.isEmpty() ? Text("soubor je příliš velký") : duvod);
    return r;
  }
  return CtiTabulku(doc, id);
}

TBod RozdelBod(const QString& bod) {
  // Any part that is no integer becomes 0. "3,2" gives 3 and 2; "7" without a comma gives 0 and 7.
  const auto cislo = [](const QString& cast) {
    return CeleCislo(cast.toUtf8().toStdString()).value_or(0);
  };
  const qsizetype carka = bod.indexOf(QLatin1Char(','));
  if (carka < 0) return {0, cislo(bod)};
  return {cislo(bod.left(carka)), cislo(bod.mid(carka + 1))};
}

QString PrevedTextBunky(const QString& text) {
  QString vysledek = text;
  // Each broken bar U+00A6 becomes a CR.
  vysledek.replace(QChar(0x00A6), QLatin1Char('\r'));
  return vysledek;
}

std::optional<std::int32_t> CisloBunky(std::string_view text) {
  // Text without "$" is read as a decimal integer by CeleCislo.
  if (text.empty() || text.front() != '$') return CeleCislo(text);
  text.remove_prefix(1);
  // "$" must be followed by 1 to 8 hex digits. "$" alone, 9 digits, or trailing text such as "$1G"
  // gives nullopt.
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint32_t hodnota = 0;
  const auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), hodnota, 16);
  if (chyba != std::errc() || konec != text.data() + text.size()) return std::nullopt;
  // The 32 bits are reinterpreted as signed: "$FF" gives 255 and "$FFFFFFFF" gives -1.
  return static_cast<std::int32_t>(hodnota);
}

}  // namespace kvizel
