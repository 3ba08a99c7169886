/*
 * Keeps the test history in an XML index, with each test's questions in a file of their own inside
 * a directory named after the index file. Reading checks every number against its range,
 * recomputes the score, and reads a test's questions only when they are asked for. Every save
 * opens the index (making a fresh one when it is missing or damaged), changes it and ends in
 * DokonciZapis, which trims the index to the newest tests, moves questions still inline into their
 * own files, writes the index and removes question files it no longer names. TZapisovacHistorie
 * runs the saves one by one, in order, on a single background thread.
 */
#include "study/Historie.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <optional>
#include <set>

#include "platform/SpravaSouboru.h"
#include "platform/XmlSoubor.h"
#include "study/Hodnoceni.h"

namespace kvizel {

namespace {

// Upper bounds for numbers read from the file, so values a hand-edited file holds stay in a range
// the reading code can use.
constexpr int NejvicOtazekTestu = 100000;
constexpr int NejvicMinut = 100000;

// ISO form, which DatumAtributu reads back.
QString TextData(const QDateTime& d) {
  return d.toString(Qt::ISODate);
}

QDateTime DatumAtributu(pugi::xml_node n, const char* jmeno) {
  return QDateTime::fromString(TextAtributu(n, jmeno), Qt::ISODate);
}

// append_attribute adds a new attribute even when one of that name exists, so callers remove the
// old attributes first.
void NastavText(pugi::xml_node n, const char* jmeno, const QString& hodnota) {
  n.append_attribute(jmeno).set_value(Utf8(hodnota).constData());
}

void NastavCislo(pugi::xml_node n, const char* jmeno, qint64 hodnota) {
  n.append_attribute(jmeno).set_value(std::to_string(hodnota).c_str());
}

// A missing, unreadable or out-of-range value gives nullopt; for example vybrano="3" against the
// range -1..2 is rejected.
std::optional<int> CisloVRozsahu(pugi::xml_node n, const char* jmeno, int od, int po) {
  const std::optional<int> c = CisloAtributu(n, jmeno);
  if (!c || *c < od || *c > po) return std::nullopt;
  return c;
}

// skupina, vybrano and spravne are required; obrazek defaults to -1, and oznaceno marks the
// question only when it is exactly 1. Answers with an id outside 0..2 are ignored, and missing
// ones leave their text empty.
std::optional<THistorickaOtazka> CtiOtazku(pugi::xml_node q) {
  THistorickaOtazka o;
  const auto skupina = CisloVRozsahu(q, "skupina", -1, INT_MAX);
  const auto vybrano = CisloVRozsahu(q, "vybrano", -1, 2);
  const auto spravne = CisloVRozsahu(q, "spravne", 0, 2);
  if (!skupina || !vybrano || !spravne) return std::nullopt;
  o.Skupina = *skupina;
  o.Vybrano = *vybrano;
  o.Spravne = *spravne;
  o.Obrazek = CisloAtributu(q, "obrazek").value_or(-1);
  o.Oznacena = CisloAtributu(q, "oznaceno").value_or(0) == 1;
  o.Cislo = TextAtributu(q, "cislo");
  o.Popis = TextAtributu(q, "popis");
  for (pugi::xml_node a : q.children("odpoved")) {
    const auto id = CisloVRozsahu(a, "id", 0, 2);
    if (id) o.Odpovedi[size_t(*id)] = TextAtributu(a, "popis");
  }
  return o;
}

// The questions of a test, inline in an older index or in their own file.
bool CtiOtazky(pugi::xml_node t, std::vector<THistorickaOtazka>& otazky) {
  otazky.clear();
  for (pugi::xml_node q : t.children("otazka")) {
    // One question beyond NejvicOtazekTestu rejects the whole test, as does one bad question.
    if (int(otazky.size()) >= NejvicOtazekTestu) return false;
    std::optional<THistorickaOtazka> o = CtiOtazku(q);
    if (!o) return false;
    otazky.push_back(std::move(*o));
  }
  return true;
}

std::optional<THistorickyTest> CtiTest(pugi::xml_node t) {
  THistorickyTest h;
  TVysledekTestu& v = h.Vysledek;
  // otazek and doba are read first because they bound spravne and pouzito; for example doba 30
  // allows pouzito up to 1800 seconds.
  const auto otazek = CisloVRozsahu(t, "otazek", 0, NejvicOtazekTestu);
  const auto doba = CisloVRozsahu(t, "doba", 0, NejvicMinut);
  const auto pozadovano = CisloVRozsahu(t, "pozadovano", 0, 100);
  if (!otazek || !doba || !pozadovano) return std::nullopt;
  const auto spravne = CisloVRozsahu(t, "spravne", 0, *otazek);
  const auto pouzito = CisloVRozsahu(t, "pouzito", 0, *doba * 60);
  if (!spravne || !pouzito) return std::nullopt;
  v.Zacatek = DatumAtributu(t, "zacatek");
  v.Konec = DatumAtributu(t, "konec");
  if (!v.Zacatek.isValid()) return std::nullopt;
  // A missing or unreadable end time falls back to the start time.
  if (!v.Konec.isValid()) v.Konec = v.Zacatek;
  // Questions are read inline when the entry has any or names no file; otherwise only the file
  // name is kept, and the page count comes from stranek or else from otazek.
  if (t.child("otazka") || !t.attribute("soubor")) {
    if (!CtiOtazky(t, h.Otazky)) return std::nullopt;
    v.PocetStranek = int(h.Otazky.size());
  } else {
    h.Soubor = TextAtributu(t, "soubor");
    h.OtazkyNacteny = false;
    v.PocetStranek = CisloVRozsahu(t, "stranek", 0, NejvicOtazekTestu).value_or(*otazek);
  }
  v.NazevKurzu = TextAtributu(t, "nazev");
  v.VerzeOtazek = TextAtributu(t, "verze");
  v.PocetOtazek = *otazek;
  v.SpravnychOdpovedi = *spravne;
  v.PozadovanaUspesnost = *pozadovano;
  v.DobaTestu = *doba;
  v.PouzitoSekund = *pouzito;
  // Figures are derived again rather than trusted, so a file cannot show a pass at 10 %.
  v.Procento = ProcentoTestu(v.SpravnychOdpovedi, v.PocetOtazek);
  v.Prospel = Prospel(v.Procento, v.PozadovanaUspesnost);
  return h;
}

// A question file's id comes from the index, which anyone can edit: only a plain name is a
// file of ours, never a path.
bool PlatneId(const QString& id) {
  // Letters, digits, underscore and hyphen only, up to 64 characters: a slash or a dot never
  // matches, so for example "../x" is rejected.
  static const QRegularExpression vzor(QStringLiteral("^[0-9A-Za-z_-]{1,64}$"));
  return vzor.match(id).hasMatch();
}

QString CestaOtazek(const QString& cesta, const QString& id) {
  return AdresarOtazekHistorie(cesta) + id + QStringLiteral(".xml");
}

void PridejOtazky(pugi::xml_node t, const std::vector<THistorickaOtazka>& otazky) {
  for (const THistorickaOtazka& o : otazky) {
    pugi::xml_node q = t.append_child("otazka");
    NastavCislo(q, "skupina", o.Skupina);
    NastavText(q, "cislo", o.Cislo);
    NastavText(q, "popis", o.Popis);
    NastavCislo(q, "vybrano", o.Vybrano);
    NastavCislo(q, "spravne", o.Spravne);
    NastavCislo(q, "obrazek", o.Obrazek);
    NastavCislo(q, "oznaceno", o.Oznacena ? 1 : 0);
    // Three answers are always written, empty ones too, so every id 0..2 is present when read
    // back.
    for (size_t i = 0; i < 3; ++i) {
      pugi::xml_node a = q.append_child("odpoved");
      NastavCislo(a, "id", qint64(i));
      NastavText(a, "popis", o.Odpovedi[i]);
    }
  }
}

// Writes one test's questions to their own file; the start time inside ties the file to its
// entry in the index.
bool ZapisOtazky(const QString& cesta, const QString& id, const QDateTime& zacatek,
                 const std::vector<THistorickaOtazka>& otazky, QString* chyba) {
  // Only the last level: a course directory that is gone is not made again.
  const QFileInfo index(cesta);
  // The course directory is the index's directory; for "a/historie.xml" the questions' directory
  // is "a/historie/", and only "historie" may be created here.
  QDir kurz(index.path());
  if (!kurz.exists() ||
      (!kurz.exists(index.completeBaseName()) && !kurz.mkdir(index.completeBaseName()))) {
    if (chyba) *chyba = Text("Adresář %1 nelze vytvořit.").arg(AdresarOtazekHistorie(cesta));
    return false;
  }
  pugi::xml_document doc;
  PridejDeklaraci(doc);
  pugi::xml_node t = doc.append_child("test");
  NastavText(t, "zacatek", TextData(zacatek));
  PridejOtazky(t, otazky);
  return UlozXml(doc, CestaOtazek(cesta, id), chyba);
}

// A new test's file is named by its start, made unique among the files the index names.
QString NoveId(const QDateTime& zacatek, const std::set<QString>& pouzita) {
  // For example two tests started in the same second get the plain start-time name and the same
  // name with "-2"; an invalid start gives "test", "test-2" and so on.
  const QString zaklad = zacatek.isValid() ? zacatek.toString(QStringLiteral("yyyyMMdd-HHmmss"))
                                           : QStringLiteral("test");
  QString id = zaklad;
  for (int n = 2; pouzita.count(id); ++n) id = zaklad + QLatin1Char('-') + QString::number(n);
  return id;
}

std::set<QString> PouzitaId(pugi::xml_node koren) {
  std::set<QString> id;
  for (pugi::xml_node t : koren.children("test"))
    if (pugi::xml_attribute a = t.attribute("soubor")) id.insert(QString::fromUtf8(a.value()));
  return id;
}

enum class TOtevreni { Nove, Nacteno, NelzeCist };

// The document to change: the file as it is, a fresh one when it is missing, or a fresh one
// after moving a damaged file aside.
TOtevreni OtevriKZapisu(pugi::xml_document& doc, const QString& cesta, QString* chyba,
                        QString* upozorneni) {
  QString duvod;
  // An index that parses but has another root element is handled like a damaged one: it falls
  // through to be moved aside.
  switch (CtiXml(doc, cesta, NejvetsiHistorie, &duvod)) {
    case TVysledekCteni::Nacteno:
      if (std::string_view(doc.document_element().name()) == "historie") return TOtevreni::Nacteno;
      duvod = Text("neznámý kořenový prvek");
      [[fallthrough]];
    case TVysledekCteni::Poskozeny: {
      QString proc;
      const QString kam = OdlozPoskozenySoubor(cesta, &proc);
      // When the damaged file cannot be moved aside, nothing is written, so it is not replaced.
      if (kam.isEmpty()) {
        if (chyba)
          *chyba =
              Text("Soubor %1 je poškozen (%2) a nelze jej odložit: %3").arg(cesta, duvod, proc);
        return TOtevreni::NelzeCist;
      }
      if (upozorneni)
        *upozorneni =
            Text("Soubor historie byl poškozen, uložen jako %1").arg(QFileInfo(kam).fileName());
      break;
    }
    case TVysledekCteni::NelzeCist:
      if (chyba) *chyba = Text("Soubor %1 nelze přečíst: %2").arg(cesta, duvod);
      return TOtevreni::NelzeCist;
    // A missing file gets a fresh document without any message.
    case TVysledekCteni::Chybi: break;
  }
  // Clears whatever the failed read left in the document before the fresh root is added.
  doc.reset();
  PridejDeklaraci(doc);
  doc.append_child("historie");
  return TOtevreni::Nove;
}

// Files in the questions' directory that the index no longer names: those of dropped tests at
// once; others when a save that a crash interrupted left them, that is when they are newer than
// the index this save started from (older ones may belong to a damaged index kept aside) and a
// minute old (a save of another running instance may be about to name them).
void UklidOtazky(const QString& cesta, const std::set<QString>& pouzita,
                 const std::set<QString>& zahozena, const QDateTime& predchoziIndex) {
  const QString adresar = AdresarOtazekHistorie(cesta);
  // Files changed within the last minute are never treated as leftovers.
  const QDateTime hranice = QDateTime::currentDateTimeUtc().addSecs(-60);
  QDirIterator it(adresar, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    const QString jmeno = QFileInfo(it.next()).fileName();
    // Only .xml files with a valid id and temporary files are considered; any other file is left
    // alone.
    const bool otazky = jmeno.endsWith(QStringLiteral(".xml")) && PlatneId(jmeno.chopped(4));
    if (!otazky && !JeDocasnySoubor(jmeno)) continue;  // not ours
    const QString id = otazky ? jmeno.chopped(4) : QString();
    if (otazky && pouzita.count(id)) continue;
    const QFileInfo f(adresar + jmeno);
    // A symbolic link is neither followed nor removed.
    if (f.isSymLink() || !f.isFile()) continue;
    const QDateTime zmena = f.lastModified();
    // A temporary file older than a minute is removed; an unnamed question file is removed only
    // when it is also newer than the previous index, so with no previous index (invalid time) only
    // dropped tests' files go.
    const bool osirely =
        zmena < hranice && (!otazky || (predchoziIndex.isValid() && zmena > predchoziIndex));
    if ((otazky && zahozena.count(id)) || osirely) QFile::remove(f.filePath());
  }
}

// Shared end of every save: keeps the newest 200 tests, moves questions still inline in an
// older index to files of their own, writes the index, then removes what it no longer names.
// `novy` is a question file written for this save, removed again when the index fails.
bool DokonciZapis(pugi::xml_document& doc, const QString& cesta, const QString& novy,
                  QString* chyba) {
  pugi::xml_node koren = doc.document_element();
  int pocet = 0;
  // Tests are appended at the end, so the first ones are the oldest: with 203 entries and a limit
  // of 200 the first three are removed and their files noted for deletion.
  for (pugi::xml_node n = koren.child("test"); n; n = n.next_sibling("test")) ++pocet;
  std::set<QString> zahozena;
  for (; pocet > NejvicTestuVHistorii; --pocet) {
    pugi::xml_node t = koren.child("test");
    if (pugi::xml_attribute a = t.attribute("soubor"))
      zahozena.insert(QString::fromUtf8(a.value()));
    koren.remove_child(t);
  }
  // Taken after the trimming, so ids of dropped tests can be reused by NoveId.
  std::set<QString> pouzita = PouzitaId(koren);
  for (pugi::xml_node t : koren.children("test")) {
    if (!t.child("otazka")) continue;
    // Entries this version cannot read stay as they are.
    const std::optional<THistorickyTest> h = CtiTest(t);
    if (!h) continue;
    const QString id = NoveId(h->Vysledek.Zacatek, pouzita);
    // Errors are not reported here: a test whose file cannot be written keeps its inline questions
    // and is tried again at the next save.
    if (!ZapisOtazky(cesta, id, h->Vysledek.Zacatek, h->Otazky, nullptr)) continue;  // stays inline
    pouzita.insert(id);
    while (pugi::xml_node q = t.child("otazka")) t.remove_child(q);
    // Old attributes go first because NastavText and NastavCislo append.
    t.remove_attribute("soubor");
    t.remove_attribute("stranek");
    NastavText(t, "soubor", id);
    NastavCislo(t, "stranek", qint64(h->Otazky.size()));
  }
  // Read before the index is replaced, so UklidOtazky can tell which files appeared after it.
  const QDateTime predchoziIndex = QFileInfo(cesta).lastModified();  // invalid: none before
  if (!UlozXml(doc, cesta, chyba)) {
    // The question file of this save is removed so it does not remain without an index entry.
    if (!novy.isEmpty()) QFile::remove(CestaOtazek(cesta, novy));
    return false;
  }
  // A file that is both dropped and still named is kept.
  for (const QString& id : pouzita) zahozena.erase(id);
  UklidOtazky(cesta, pouzita, zahozena, predchoziIndex);
  return true;
}

}  // namespace

// For example "a/historie.xml" gives "a/historie/".
QString AdresarOtazekHistorie(const QString& cesta) {
  const QFileInfo f(cesta);
  return f.path() + QLatin1Char('/') + f.completeBaseName() + QLatin1Char('/');
}

bool NactiOtazkyTestu(const QString& cesta, THistorickyTest& test, QString* chyba) {
  // Already loaded questions are not read again.
  if (test.OtazkyNacteny) return true;
  const QString kdy = test.Vysledek.Zacatek.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  const auto Chyba = [&](const QString& duvod) {
    if (chyba) *chyba = Text("Otázky testu z %1 nelze zobrazit: %2").arg(kdy, duvod);
    return false;
  };
  // The id is checked before it becomes part of a path.
  if (!PlatneId(test.Soubor)) return Chyba(Text("neplatný název souboru v historii"));
  const QString soubor = CestaOtazek(cesta, test.Soubor);
  pugi::xml_document doc;
  QString duvod;
  switch (CtiXml(doc, soubor, NejvetsiHistorie, &duvod)) {
    case TVysledekCteni::Chybi: return Chyba(Text("soubor %1 chybí").arg(soubor));
    case TVysledekCteni::NelzeCist:
      return Chyba(Text("soubor %1 nelze přečíst (%2)").arg(soubor, duvod));
    case TVysledekCteni::Poskozeny:
      return Chyba(Text("soubor %1 je poškozen (%2)").arg(soubor, duvod));
    case TVysledekCteni::Nacteno: break;
  }
  const pugi::xml_node t = doc.document_element();
  // The root must be a test whose start matches the index entry, so a file of another test under
  // this name is refused.
  if (std::string_view(t.name()) != "test" || DatumAtributu(t, "zacatek") != test.Vysledek.Zacatek)
    return Chyba(Text("soubor %1 patří jinému testu").arg(soubor));
  std::vector<THistorickaOtazka> otazky;
  if (!CtiOtazky(t, otazky)) return Chyba(Text("soubor %1 je poškozen").arg(soubor));
  test.Otazky = std::move(otazky);
  test.OtazkyNacteny = true;
  return true;
}

TStavHistorie NactiHistorii(const QString& cesta, THistorie& historie, QString* upozorneni) {
  // Reset first, so every early return leaves an empty history.
  historie = THistorie();
  pugi::xml_document doc;
  QString duvod;
  switch (CtiXml(doc, cesta, NejvetsiHistorie, &duvod)) {
    case TVysledekCteni::Chybi: return TStavHistorie::Chybi;
    case TVysledekCteni::NelzeCist: return TStavHistorie::NelzeCist;
    case TVysledekCteni::Poskozeny: {
      // The warning is set only when moving the damaged file aside worked.
      const QString kam = OdlozPoskozenySoubor(cesta);
      if (upozorneni && !kam.isEmpty())
        *upozorneni =
            Text("Soubor historie byl poškozen, uložen jako %1").arg(QFileInfo(kam).fileName());
      return TStavHistorie::Poskozeny;
    }
    case TVysledekCteni::Nacteno: break;
  }
  const pugi::xml_node koren = doc.document_element();
  if (std::string_view(koren.name()) != "historie") {
    // Some other program's XML: left alone, nothing of ours in it.
    return TStavHistorie::NelzeCist;
  }
  // Only the newest tests are shown, so a file that grew by other means stays quick to open.
  std::vector<pugi::xml_node> testy;
  for (pugi::xml_node t : koren.children("test")) testy.push_back(t);
  // Walks from the newest entry backwards, counting unreadable ones as skipped, and stops after
  // NejvicTestuVHistorii readable tests; with 250 entries and a limit of 200 the oldest entries
  // are never parsed. The result is then reversed to oldest first.
  for (size_t i = 0, n = testy.size(); i < n; ++i) {
    std::optional<THistorickyTest> t = CtiTest(testy[n - 1 - i]);
    if (!t) {
      ++historie.Vynechano;
      continue;
    }
    historie.Testy.push_back(std::move(*t));
    if (int(historie.Testy.size()) >= NejvicTestuVHistorii) break;
  }
  std::reverse(historie.Testy.begin(), historie.Testy.end());
  for (pugi::xml_node s : koren.children("skupina")) {
    const auto id = CisloVRozsahu(s, "id", 0, INT_MAX);
    const auto zodpovezeno = CisloVRozsahu(s, "zodpovezeno", 0, INT_MAX);
    // spravne is accepted only when zodpovezeno is valid and spravne does not exceed it.
    const auto spravne = zodpovezeno ? CisloVRozsahu(s, "spravne", 0, *zodpovezeno) : std::nullopt;
    if (!id || !spravne) {
      ++historie.Vynechano;
      continue;
    }
    const auto stejna = std::find_if(historie.Vyuka.begin(), historie.Vyuka.end(),
                                     [&](const TVyukaSkupiny& v) { return v.Skupina == *id; });
    // Matches ZapisVyukuDoHistorie, which updates the first group entry with that id.
    if (stejna != historie.Vyuka.end()) continue;  // the first entry is the one written to
    historie.Vyuka.push_back({*id, *zodpovezeno, *spravne, DatumAtributu(s, "naposledy")});
  }
  return TStavHistorie::Nacteno;
}

bool ZapisTestDoHistorie(const QString& cesta, const THistorickyTest& test, QString* chyba,
                         QString* upozorneni) {
  pugi::xml_document doc;
  if (OtevriKZapisu(doc, cesta, chyba, upozorneni) == TOtevreni::NelzeCist) return false;
  pugi::xml_node koren = doc.document_element();
  const TVysledekTestu& v = test.Vysledek;
  const QString id = NoveId(v.Zacatek, PouzitaId(koren));
  if (!ZapisOtazky(cesta, id, v.Zacatek, test.Otazky, chyba)) return false;
  pugi::xml_node t = koren.append_child("test");
  NastavText(t, "zacatek", TextData(v.Zacatek));
  NastavText(t, "konec", TextData(v.Konec));
  NastavCislo(t, "doba", v.DobaTestu);
  NastavCislo(t, "pouzito", v.PouzitoSekund);
  NastavCislo(t, "otazek", v.PocetOtazek);
  NastavCislo(t, "spravne", v.SpravnychOdpovedi);
  NastavCislo(t, "pozadovano", v.PozadovanaUspesnost);
  NastavCislo(t, "prospel", v.Prospel ? 1 : 0);
  NastavText(t, "nazev", v.NazevKurzu);
  NastavText(t, "verze", v.VerzeOtazek);
  NastavText(t, "soubor", id);
  NastavCislo(t, "stranek", qint64(test.Otazky.size()));
  return DokonciZapis(doc, cesta, id, chyba);
}

bool ZapisVyukuDoHistorie(const QString& cesta, int skupina, int zodpovezeno, int spravne,
                          const QDateTime& kdy, QString* chyba, QString* upozorneni) {
  // The file is neither read nor written then.
  if (zodpovezeno <= 0) return true;  // a run without answers changes nothing
  pugi::xml_document doc;
  if (OtevriKZapisu(doc, cesta, chyba, upozorneni) == TOtevreni::NelzeCist) return false;
  pugi::xml_node koren = doc.document_element();
  pugi::xml_node s;
  for (pugi::xml_node n : koren.children("skupina"))
    if (CisloAtributu(n, "id") == skupina) {
      s = n;
      break;
    }
  qint64 celkem = 0, dobre = 0;
  if (s) {
    // Totals that cannot be read start again from this run.
    const auto z = CisloVRozsahu(s, "zodpovezeno", 0, INT_MAX);
    const auto d = z ? CisloVRozsahu(s, "spravne", 0, *z) : std::nullopt;
    if (d) {
      celkem = *z;
      dobre = *d;
    }
    // All attributes are removed so they can be appended again with the new totals.
    s.remove_attributes();
  } else {
    // Group totals come before the tests, so they are found at the top of the file.
    const pugi::xml_node prvniTest = koren.child("test");
    s = prvniTest ? koren.insert_child_before("skupina", prvniTest) : koren.append_child("skupina");
  }
  // Sums are taken in 64 bits and capped at INT_MAX, so they stay within the range the reader
  // accepts; for example a stored total of INT_MAX - 5 plus 10 answers gives INT_MAX. Correct
  // answers are clamped to 0..zodpovezeno and never exceed the total.
  celkem = std::min<qint64>(celkem + std::max(0, zodpovezeno), INT_MAX);
  dobre = std::min<qint64>(dobre + std::clamp(spravne, 0, zodpovezeno), celkem);
  NastavCislo(s, "id", skupina);
  NastavCislo(s, "zodpovezeno", celkem);
  NastavCislo(s, "spravne", dobre);
  NastavText(s, "naposledy", TextData(kdy));
  // A group save writes no question file, so nothing is removed if the index fails.
  return DokonciZapis(doc, cesta, QString(), chyba);
}

// Questions beyond the end of oznacene count as unmarked.
THistorickyTest TestProHistorii(const TVysledekTestu& v, const TNacteneOtazky& otazky,
                                const std::vector<bool>& oznacene) {
  THistorickyTest t;
  t.Vysledek = v;
  t.Otazky.reserve(otazky.size());
  for (size_t k = 0; k < otazky.size(); ++k) {
    const TOtazka& q = otazky[k];
    THistorickaOtazka o;
    o.Skupina = q.Skupina;
    o.Cislo = q.Cislo;
    o.Popis = q.Popis.Text();
    o.Vybrano = q.Vybrano;
    o.Spravne = q.SpravnaOdpoved;
    o.Obrazek = q.CisloObrazku;
    o.Oznacena = k < oznacene.size() && oznacene[k];
    for (size_t i = 0; i < 3; ++i) o.Odpovedi[i] = q.Odpoved[i].Popis.Text();
    t.Otazky.push_back(std::move(o));
  }
  return t;
}

// The answer colours are derived again from the chosen and the correct answer, since the history
// does not store them.
TNacteneOtazky OtazkyZHistorie(const THistorickyTest& t) {
  TNacteneOtazky n;
  n.reserve(t.Otazky.size());
  for (const THistorickaOtazka& o : t.Otazky) {
    TOtazka q;
    q.Skupina = o.Skupina;
    q.Cislo = o.Cislo;
    q.Popis = o.Popis;
    q.Vybrano = o.Vybrano;
    q.SpravnaOdpoved = o.Spravne;
    q.CisloObrazku = o.Obrazek;
    const auto barvy = BarvyVyhodnoceni(o.Vybrano, o.Spravne);
    for (size_t i = 0; i < 3; ++i) {
      q.Odpoved[i].Popis = o.Odpovedi[i];
      q.Odpoved[i].Barva = barvy[i];
    }
    n.push_back(std::move(q));
  }
  return n;
}

// The background thread starts here and runs Smycka until the destructor.
TZapisovacHistorie::TZapisovacHistorie() : vlakno_([this] { Smycka(); }) {}

// Sets konec_ under the lock and wakes the loop; join returns only after every queued save has
// run.
TZapisovacHistorie::~TZapisovacHistorie() {
  {
    std::lock_guard<std::mutex> z(zamek_);
    konec_ = true;
  }
  zmena_.notify_all();
  vlakno_.join();
}

void TZapisovacHistorie::Pridej(std::function<void()> prace) {
  {
    std::lock_guard<std::mutex> z(zamek_);
    fronta_.push_back(std::move(prace));
  }
  zmena_.notify_all();
}

// The callback runs on the writer thread, not on the caller's.
void TZapisovacHistorie::ZapisTest(const QString& cesta, THistorickyTest test, THotovo hotovo) {
  Pridej([cesta, test = std::move(test), hotovo = std::move(hotovo)] {
    QString chyba, upozorneni;
    const bool ulozeno = ZapisTestDoHistorie(cesta, test, &chyba, &upozorneni);
    if (hotovo) hotovo(ulozeno, chyba, upozorneni);
  });
}

void TZapisovacHistorie::ZapisVyuku(const QString& cesta, int skupina, int zodpovezeno, int spravne,
                                    const QDateTime& kdy, THotovo hotovo) {
  Pridej([=, hotovo = std::move(hotovo)] {
    QString chyba, upozorneni;
    const bool ulozeno =
        ZapisVyukuDoHistorie(cesta, skupina, zodpovezeno, spravne, kdy, &chyba, &upozorneni);
    if (hotovo) hotovo(ulozeno, chyba, upozorneni);
  });
}

// pracuje_ is needed because a job leaves the queue before it runs: an empty queue alone would
// return during the last save.
void TZapisovacHistorie::Pockej() {
  std::unique_lock<std::mutex> z(zamek_);
  zmena_.wait(z, [this] { return fronta_.empty() && !pracuje_; });
}

// Takes one job at a time, releases the lock while it runs so new saves can be queued meanwhile,
// and ends only when konec_ is set and the queue is empty.
void TZapisovacHistorie::Smycka() {
  std::unique_lock<std::mutex> z(zamek_);
  for (;;) {
    zmena_.wait(z, [this] { return konec_ || !fronta_.empty(); });
    // Handed-over saves are finished even when closing: that is what makes them safe to hand.
    if (fronta_.empty()) return;
    std::function<void()> prace = std::move(fronta_.front());
    fronta_.pop_front();
    pracuje_ = true;
    z.unlock();
    prace();
    z.lock();
    pracuje_ = false;
    // Wakes Pockej, which waits for an empty queue and no running job.
    zmena_.notify_all();
  }
}

}  // namespace kvizel
