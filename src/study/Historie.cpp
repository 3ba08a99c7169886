#include "study/Historie.h"

#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <optional>

#include "platform/SpravaSouboru.h"
#include "platform/XmlSoubor.h"
#include "study/Hodnoceni.h"

namespace kvizel {

namespace {

constexpr int NejvicOtazekTestu = 100000;
constexpr int NejvicMinut = 100000;

QString TextData(const QDateTime& d) {
  return d.toString(Qt::ISODate);
}

QDateTime DatumAtributu(pugi::xml_node n, const char* jmeno) {
  return QDateTime::fromString(TextAtributu(n, jmeno), Qt::ISODate);
}

void NastavText(pugi::xml_node n, const char* jmeno, const QString& hodnota) {
  n.append_attribute(jmeno).set_value(Utf8(hodnota).constData());
}

void NastavCislo(pugi::xml_node n, const char* jmeno, qint64 hodnota) {
  n.append_attribute(jmeno).set_value(std::to_string(hodnota).c_str());
}

std::optional<int> CisloVRozsahu(pugi::xml_node n, const char* jmeno, int od, int po) {
  const std::optional<int> c = CisloAtributu(n, jmeno);
  if (!c || *c < od || *c > po) return std::nullopt;
  return c;
}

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

std::optional<THistorickyTest> CtiTest(pugi::xml_node t) {
  THistorickyTest h;
  TVysledekTestu& v = h.Vysledek;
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
  if (!v.Konec.isValid()) v.Konec = v.Zacatek;
  for (pugi::xml_node q : t.children("otazka")) {
    if (int(h.Otazky.size()) >= NejvicOtazekTestu) return std::nullopt;
    std::optional<THistorickaOtazka> o = CtiOtazku(q);
    if (!o) return std::nullopt;
    h.Otazky.push_back(std::move(*o));
  }
  v.NazevKurzu = TextAtributu(t, "nazev");
  v.VerzeOtazek = TextAtributu(t, "verze");
  v.PocetOtazek = *otazek;
  v.PocetStranek = int(h.Otazky.size());
  v.SpravnychOdpovedi = *spravne;
  v.PozadovanaUspesnost = *pozadovano;
  v.DobaTestu = *doba;
  v.PouzitoSekund = *pouzito;
  // Figures are derived again rather than trusted, so a file cannot show a pass at 10 %.
  v.Procento = ProcentoTestu(v.SpravnychOdpovedi, v.PocetOtazek);
  v.Prospel = Prospel(v.Procento, v.PozadovanaUspesnost);
  return h;
}

enum class TOtevreni { Nove, Nacteno, NelzeCist };

// The document to change: the file as it is, a fresh one when it is missing, or a fresh one
// after moving a damaged file aside.
TOtevreni OtevriKZapisu(pugi::xml_document& doc, const QString& cesta, QString* chyba,
                        QString* upozorneni) {
  QString duvod;
  switch (CtiXml(doc, cesta, NejvetsiHistorie, &duvod)) {
    case TVysledekCteni::Nacteno:
      if (std::string_view(doc.document_element().name()) == "historie") return TOtevreni::Nacteno;
      duvod = Text("neznámý kořenový prvek");
      [[fallthrough]];
    case TVysledekCteni::Poskozeny: {
      QString proc;
      const QString kam = OdlozPoskozenySoubor(cesta, &proc);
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
    case TVysledekCteni::Chybi: break;
  }
  doc.reset();
  PridejDeklaraci(doc);
  doc.append_child("historie");
  return TOtevreni::Nove;
}

}  // namespace

TStavHistorie NactiHistorii(const QString& cesta, THistorie& historie, QString* upozorneni) {
  historie = THistorie();
  pugi::xml_document doc;
  QString duvod;
  switch (CtiXml(doc, cesta, NejvetsiHistorie, &duvod)) {
    case TVysledekCteni::Chybi: return TStavHistorie::Chybi;
    case TVysledekCteni::NelzeCist: return TStavHistorie::NelzeCist;
    case TVysledekCteni::Poskozeny: {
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
    const auto spravne = zodpovezeno ? CisloVRozsahu(s, "spravne", 0, *zodpovezeno) : std::nullopt;
    if (!id || !spravne) {
      ++historie.Vynechano;
      continue;
    }
    const auto stejna = std::find_if(historie.Vyuka.begin(), historie.Vyuka.end(),
                                     [&](const TVyukaSkupiny& v) { return v.Skupina == *id; });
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
  for (const THistorickaOtazka& o : test.Otazky) {
    pugi::xml_node q = t.append_child("otazka");
    NastavCislo(q, "skupina", o.Skupina);
    NastavText(q, "cislo", o.Cislo);
    NastavText(q, "popis", o.Popis);
    NastavCislo(q, "vybrano", o.Vybrano);
    NastavCislo(q, "spravne", o.Spravne);
    NastavCislo(q, "obrazek", o.Obrazek);
    NastavCislo(q, "oznaceno", o.Oznacena ? 1 : 0);
    for (size_t i = 0; i < 3; ++i) {
      pugi::xml_node a = q.append_child("odpoved");
      NastavCislo(a, "id", qint64(i));
      NastavText(a, "popis", o.Odpovedi[i]);
    }
  }
  int pocet = 0;
  for (pugi::xml_node n = koren.child("test"); n; n = n.next_sibling("test")) ++pocet;
  while (pocet-- > NejvicTestuVHistorii) koren.remove_child(koren.child("test"));
  return UlozXml(doc, cesta, chyba);
}

bool ZapisVyukuDoHistorie(const QString& cesta, int skupina, int zodpovezeno, int spravne,
                          const QDateTime& kdy, QString* chyba, QString* upozorneni) {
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
    s.remove_attributes();
  } else {
    // Group totals come before the tests, so they are found at the top of the file.
    const pugi::xml_node prvniTest = koren.child("test");
    s = prvniTest ? koren.insert_child_before("skupina", prvniTest) : koren.append_child("skupina");
  }
  celkem = std::min<qint64>(celkem + std::max(0, zodpovezeno), INT_MAX);
  dobre = std::min<qint64>(dobre + std::clamp(spravne, 0, zodpovezeno), celkem);
  NastavCislo(s, "id", skupina);
  NastavCislo(s, "zodpovezeno", celkem);
  NastavCislo(s, "spravne", dobre);
  NastavText(s, "naposledy", TextData(kdy));
  return UlozXml(doc, cesta, chyba);
}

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
    o.Popis = q.Popis;
    o.Vybrano = q.Vybrano;
    o.Spravne = q.SpravnaOdpoved;
    o.Obrazek = q.CisloObrazku;
    o.Oznacena = k < oznacene.size() && oznacene[k];
    for (size_t i = 0; i < 3; ++i) o.Odpovedi[i] = q.Odpoved[i].Popis;
    t.Otazky.push_back(std::move(o));
  }
  return t;
}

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

}  // namespace kvizel
