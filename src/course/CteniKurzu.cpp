#include "course/CteniKurzu.h"

#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "course/ChybneOdpovedi.h"
#include "course/NovaOtazka.h"
#include "platform/CeleCislo.h"
#include "platform/SpravaSouboru.h"
#include "platform/XmlSoubor.h"

namespace kvizel {

namespace {

// Only element children count: text, comments or processing instructions between the
// elements of a course file are not taken as groups, questions or answers.
pugi::xml_node PrvniPrvek(pugi::xml_node rodic) {
  pugi::xml_node n = rodic.first_child();
  while (n && n.type() != pugi::node_element) n = n.next_sibling();
  return n;
}

pugi::xml_node DalsiPrvek(pugi::xml_node n) {
  n = n.next_sibling();
  while (n && n.type() != pugi::node_element) n = n.next_sibling();
  return n;
}

QString ChybaSouboru(const QString& cesta, const QString& co) {
  return Text("Soubor %1: %2.").arg(cesta, co);
}

QString NeplatnyAtribut(const QString& kdo, const char* atribut) {
  return Text("%1 nemá platný atribut %2").arg(kdo, QString::fromLatin1(atribut));
}

// The first child named `jmeno` whose id attribute is exactly `id`: ids are compared as text,
// so "01" never matches 1.
pugi::xml_node PrvekPodleId(pugi::xml_node rodic, const char* jmeno, const std::string& id) {
  for (pugi::xml_node n : rodic.children(jmeno))
    if (std::strcmp(n.attribute("id").value(), id.c_str()) == 0) return n;
  return {};
}

// Index of the children named `jmeno` by their id text, first one wins; keeps lookups linear
// in the file size even for files with very many groups or questions.
using TIndexPrvku = std::unordered_map<std::string_view, pugi::xml_node>;

TIndexPrvku IndexujPodleId(pugi::xml_node rodic, const char* jmeno) {
  TIndexPrvku index;
  for (pugi::xml_node n : rodic.children(jmeno)) index.emplace(n.attribute("id").value(), n);
  return index;
}

pugi::xml_node Najdi(const TIndexPrvku& index, int id) {
  const auto it = index.find(std::to_string(id));
  return it == index.end() ? pugi::xml_node() : it->second;
}

// The first attribute of each of the given names, "" for an absent one; one pass over the
// element's attributes instead of a search for each name.
template <size_t N>
std::array<const char*, N> Atributy(pugi::xml_node uzel, const std::array<const char*, N>& jmena) {
  std::array<const char*, N> hodnoty{};
  size_t zbyva = N;
  for (pugi::xml_attribute a = uzel.first_attribute(); a && zbyva > 0; a = a.next_attribute()) {
    const char* jmeno = a.name();
    for (size_t i = 0; i < N; ++i) {
      if (!hodnoty[i] && std::strcmp(jmeno, jmena[i]) == 0) {
        hodnoty[i] = a.value();
        --zbyva;
        break;
      }
    }
  }
  for (const char*& h : hodnoty)
    if (!h) h = "";
  return hodnoty;
}

// Reads one question; on a malformed attribute returns its name. The texts stay UTF-8: with
// `text`, an owner of the file's text, where they lie in it; else copied into a block of
// their own.
const char* NactiOtazku(pugi::xml_node q, TOtazkaVSouboru& o,
                        const std::shared_ptr<const void>* text = nullptr) {
  const auto [cislo, popis, spravne, obrazek] =
      Atributy(q, std::array{"cislo", "popis", "spravne", "obrazek"});
  o.Cislo = QString::fromUtf8(cislo);
  // The correct answer is always the first one; spravne only has to be a number.
  if (!CeleCislo(spravne)) return "spravne";
  if (*obrazek == '\0') {
    o.CisloObrazku = -1;
  } else if (const std::optional<int> c = CeleCislo(obrazek)) {
    o.CisloObrazku = *c;
  } else {
    return "obrazek";
  }
  std::array<const char*, 4> texty{popis, "", "", ""};
  pugi::xml_node a = PrvniPrvek(q);
  for (size_t i = 1; i < texty.size() && a; ++i, a = DalsiPrvek(a))
    texty[i] = a.attribute("popis").value();
  // Without the file's text, the texts are copied into one block of the question's own.
  std::shared_ptr<const void> blok;
  if (!text) {
    std::array<size_t, 4> bajtu{};
    size_t celkem = 0;
    for (size_t i = 0; i < texty.size(); ++i) celkem += bajtu[i] = std::strlen(texty[i]) + 1;
    std::shared_ptr<char[]> kopie = std::make_shared_for_overwrite<char[]>(celkem);
    char* cil = kopie.get();
    for (size_t i = 0; i < texty.size(); ++i) {
      texty[i] = static_cast<const char*>(std::memcpy(cil, texty[i], bajtu[i]));
      cil += bajtu[i];
    }
    blok = std::move(kopie);
  }
  const std::shared_ptr<const void>& vlastnik = text ? *text : blok;
  o.Popis = TPopis::ZUtf8(std::shared_ptr<const char>(vlastnik, texty[0]));
  for (size_t i = 1; i < texty.size(); ++i)
    o.Odpovedi[i - 1] = TPopis::ZUtf8(std::shared_ptr<const char>(vlastnik, texty[i]));
  return nullptr;
}

}  // namespace

THlavickaKurzu NactiHlavickuKurzu(const QString& adresarKurzu, const QString& soubor) {
  THlavickaKurzu h;
  const QString cesta = adresarKurzu + soubor + QStringLiteral(".xml");
  pugi::xml_document doc;
  QString duvod;
  if (!NactiXml(doc, cesta, NejvetsiSouborKurzu, &duvod)) {
    h.Chyba = ChybaSouboru(cesta, duvod);
    return h;
  }
  h.Nacteno = true;
  const pugi::xml_node koren = doc.document_element();
  h.Nadpis = TextAtributu(koren, "nadpis");
  h.Verze = TextAtributu(koren, "verze");

  const pugi::xml_node test = koren.child("test");
  if (!test) {
    h.Chyba = ChybaSouboru(cesta, Text("chybí prvek test"));
    return h;
  }
  for (const auto& [atribut, cil] :
       {std::pair{"dobaTestu", &h.DobaTestu}, std::pair{"prospelProcent", &h.ProspelProcent}}) {
    const std::optional<int> c = CisloAtributu(test, atribut);
    if (!c) {
      h.Chyba = ChybaSouboru(cesta, NeplatnyAtribut(Text("prvek test"), atribut));
      return h;
    }
    *cil = *c;
  }

  const pugi::xml_node skupiny = koren.child("skupinyOtazek");
  if (!skupiny) {
    h.Chyba = ChybaSouboru(cesta, Text("chybí prvek skupinyOtazek"));
    return h;
  }

  // The counts are a convenience: an unusable wrong-answer file leaves them at 0.
  pugi::xml_document chyby;
  TIndexPrvku zaznamy;
  if (NactiSouborChyb(chyby, adresarKurzu + soubor + QStringLiteral("_err.xml"), nullptr,
                      &h.Upozorneni) == TStavSouboruChyb::Nacteno)
    zaznamy = IndexujPodleId(chyby.document_element(), "skupina");

  qint64 celkem = 0;
  int poradi = 0;
  for (pugi::xml_node s = PrvniPrvek(skupiny); s; s = DalsiPrvek(s)) {
    ++poradi;
    TSkupinaVSouboru g;
    const std::optional<int> id = CisloAtributu(s, "id");
    if (!id) {
      h.Chyba = ChybaSouboru(cesta, NeplatnyAtribut(Text("%1. skupina").arg(poradi), "id"));
      return h;
    }
    g.ID = *id;
    const QString kdo = Text("skupina %1").arg(g.ID);
    for (const auto& [atribut, cil] :
         {std::pair{"pocetOtazek", &g.PocetOtazek}, std::pair{"otazekProTest", &g.OtazekTestu}}) {
      const std::optional<int> c = CisloAtributu(s, atribut);
      if (!c) {
        h.Chyba = ChybaSouboru(cesta, NeplatnyAtribut(kdo, atribut));
        return h;
      }
      *cil = *c;
    }
    g.Popis = TextAtributu(s, "popis");
    if (const pugi::xml_node z = Najdi(zaznamy, g.ID))
      g.PocetChyb = CisloAtributu(z, "pocet").value_or(0);
    h.Skupiny.push_back(std::move(g));

    // Hostile quotas must not overflow the total.
    celkem = std::clamp<qint64>(celkem + h.Skupiny.back().OtazekTestu, INT_MIN, INT_MAX);
    h.CelkemOtazekTestu = static_cast<int>(celkem);
  }
  h.Uspech = true;
  return h;
}

namespace {

// Loads the content file and returns its skupinyOtazek; an empty node and the message when
// the file cannot be read or has none.
// With `text`, the file's text is kept apart from the document (see CtiXml).
pugi::xml_node OtevriSkupiny(pugi::xml_document& doc, const QString& cesta, QString* chyba,
                             TTextXml* text = nullptr) {
  QString duvod;
  if (text ? CtiXml(doc, *text, cesta, NejvetsiSouborKurzu, &duvod) != TVysledekCteni::Nacteno
           : !NactiXml(doc, cesta, NejvetsiSouborKurzu, &duvod)) {
    *chyba = ChybaSouboru(cesta, duvod);
    return {};
  }
  const pugi::xml_node skupiny = doc.document_element().child("skupinyOtazek");
  if (!skupiny) *chyba = ChybaSouboru(cesta, Text("chybí prvek skupinyOtazek"));
  return skupiny;
}

}  // namespace

namespace {

// The group's question elements, in file order and, with `jenChybne`, only those recorded in
// the wrong-answer file; each with its place among all the group's questions for messages.
struct TNalezeneOtazky {
  bool Uspech = false;
  QString Chyba;
  QString Upozorneni;
  QString Cesta;
  TTextXml Text;  // outlives the document, which points into it
  std::shared_ptr<pugi::xml_document> Dokument = std::make_shared<pugi::xml_document>();
  std::vector<pugi::xml_node> Uzly;
  std::vector<int> Poradi;
};

TNalezeneOtazky NajdiOtazky(const QString& adresarKurzu, int skupina, bool jenChybne,
                            const QString& soubor) {
  TNalezeneOtazky v;
  v.Cesta = adresarKurzu + soubor + QStringLiteral(".xml");
  const pugi::xml_node skupiny = OtevriSkupiny(*v.Dokument, v.Cesta, &v.Chyba, &v.Text);
  if (!skupiny) return v;
  const std::string id = std::to_string(skupina);

  pugi::xml_document chyby;
  std::unordered_set<std::string_view> chybne;
  if (jenChybne) {
    QString duvod;
    const QString cestaChyb = adresarKurzu + soubor + QStringLiteral("_err.xml");
    switch (NactiSouborChyb(chyby, cestaChyb, &duvod, &v.Upozorneni)) {
      case TStavSouboruChyb::Nacteno: break;
      case TStavSouboruChyb::Chybi:
        v.Chyba = Text("Soubor %1 neexistuje, chybné odpovědi nejsou uloženy.").arg(cestaChyb);
        return v;
      case TStavSouboruChyb::NelzeCist:
      case TStavSouboruChyb::Poskozeny:
        v.Chyba = Text("Soubor %1 s chybnými odpověďmi nelze použít: %2.").arg(cestaChyb, duvod);
        return v;
    }
    // Records are matched by their exact cislo text, blanks included.
    const pugi::xml_node zaznam = PrvekPodleId(chyby.document_element(), "skupina", id);
    for (pugi::xml_node z = PrvniPrvek(zaznam); z; z = DalsiPrvek(z))
      chybne.insert(z.attribute("cislo").value());
    if (chybne.empty()) {
      v.Uspech = true;
      return v;
    }
  }

  const pugi::xml_node s = PrvekPodleId(skupiny, "skupina", id);
  if (!jenChybne) {
    // One allocation for a group of any size, instead of moving every node at each growth.
    size_t pocet = 0;
    for (pugi::xml_node q = PrvniPrvek(s); q; q = DalsiPrvek(q)) ++pocet;
    v.Uzly.reserve(pocet);
    v.Poradi.reserve(pocet);
  }
  int poradi = 0;
  for (pugi::xml_node q = PrvniPrvek(s); q; q = DalsiPrvek(q)) {
    ++poradi;
    if (jenChybne && !chybne.contains(q.attribute("cislo").value())) continue;
    v.Uzly.push_back(q);
    v.Poradi.push_back(poradi);
  }
  v.Uspech = true;
  return v;
}

// Reads the i-th found question; on a malformed attribute returns the message naming it.
QString NactiNalezenou(const TNalezeneOtazky& n, size_t i, int skupina, TOtazkaVSouboru& o,
                       const std::shared_ptr<const void>* text = nullptr) {
  const char* spatne = NactiOtazku(n.Uzly[i], o, text);
  if (!spatne) return {};
  const QString kdo = o.Cislo.isEmpty()
                          ? Text("%1. otázka skupiny %2").arg(n.Poradi[i]).arg(skupina)
                          : Text("otázka %1 skupiny %2").arg(o.Cislo).arg(skupina);
  return ChybaSouboru(n.Cesta, NeplatnyAtribut(kdo, spatne));
}

// Where a question lies in the file's text: its first value found there, or null.
const char* MistoVTextu(pugi::xml_node q, const TTextXml& t) {
  const auto od = reinterpret_cast<uintptr_t>(t.Pamet.get());
  for (pugi::xml_attribute a = q.first_attribute(); a; a = a.next_attribute()) {
    const auto h = reinterpret_cast<uintptr_t>(a.value());
    if (h >= od && h < od + t.Bajtu) return a.value();
  }
  return nullptr;
}

// Whether the found questions span most of the file: their texts are then left where they lie
// and keep the file's text, instead of each question's being copied. A small part of a file, or
// the scattered wrong answers, is copied: a few questions do not keep a large file.
bool SdiletText(const TNalezeneOtazky& n, bool jenChybne) {
  if (jenChybne || n.Uzly.empty()) return false;
  const char* prvni = MistoVTextu(n.Uzly.front(), n.Text);
  const char* posledni = MistoVTextu(n.Uzly.back(), n.Text);
  return prvni && posledni >= prvni && size_t(posledni - prvni) >= n.Text.Bajtu / 2;
}

}  // namespace

TOtazkySkupiny NactiOtazkySkupiny(const QString& adresarKurzu, int skupina, bool jenChybne,
                                  const QString& soubor) {
  TNalezeneOtazky n = NajdiOtazky(adresarKurzu, skupina, jenChybne, soubor);
  TOtazkySkupiny v;
  v.Chyba = std::move(n.Chyba);
  v.Upozorneni = std::move(n.Upozorneni);
  if (!n.Uspech) return v;
  v.Otazky.reserve(n.Uzly.size());
  for (size_t i = 0; i < n.Uzly.size(); ++i) {
    TOtazkaVSouboru o;
    v.Chyba = NactiNalezenou(n, i, skupina, o);
    if (!v.Chyba.isEmpty()) return v;
    v.Otazky.push_back(std::move(o));
  }
  v.Uspech = true;
  return v;
}

TZaznamySkupiny NactiZaznamySkupiny(const QString& adresarKurzu, int skupina, bool jenChybne,
                                    const TVolbyZaznamu& volby, const QString& soubor) {
  TZaznamySkupiny v;
  // While the file is read and parsed the second core is free: it makes the records, when the
  // group's header tells how many (a count the file's size cannot hold is not believed), and
  // does the caller's own work meanwhile.
  std::atomic<bool> dost = false;
  const qint64 velikost = QFileInfo(adresarKurzu + soubor + QStringLiteral(".xml")).size();
  const size_t ocekavano =
      !jenChybne && volby.Ocekavano <= size_t(std::max<qint64>(0, velikost) / 300) ? volby.Ocekavano
                                                                                   : 0;
  std::thread vedle;
  if (ocekavano > 0 || volby.BehemCteni) {
    vedle = std::thread([&] {
      try {
        v.Otazky.resize(ocekavano);
        if (volby.BehemCteni) volby.BehemCteni(dost);
      } catch (...) {
        // Only a head start: what is not done here is done below.
      }
    });
  }
  const auto Dost = [&] {
    dost = true;
    if (vedle.joinable()) vedle.join();
  };
  std::shared_ptr<TNalezeneOtazky> n;
  try {
    n = std::make_shared<TNalezeneOtazky>(NajdiOtazky(adresarKurzu, skupina, jenChybne, soubor));
  } catch (...) {
    Dost();
    throw;
  }
  Dost();
  v.Chyba = std::move(n->Chyba);
  v.Upozorneni = std::move(n->Upozorneni);
  v.Zbytek = n;
  const size_t pocet = n->Uzly.size();
  // Made anew unless made for exactly this count: no room is kept for records never read.
  if (!n->Uspech || v.Otazky.size() != pocet) v.Otazky = {};
  if (!n->Uspech) return v;

  // Two parts at once, each with its own draw of the answers' places; every part stops at its
  // first malformed question, and the first one in file order is the one reported.
  v.Otazky.resize(pocet);
  struct TCast {
    size_t Od = 0, Do = 0;
    size_t Spatna = SIZE_MAX;
    QString Chyba;
    QStringList Vadne;
  };
  std::array<TCast, 2> casti;
  const size_t pulka = pocet < 2 * MinimumCasti ? pocet : pocet / 2;
  casti[0].Do = casti[1].Od = pulka;
  casti[1].Do = pocet;
  std::atomic<size_t> hotovo = 0;
  const size_t krok = std::max<size_t>(MinimumCasti, pocet / 20);
  const bool sdilet = SdiletText(*n, jenChybne);
  const auto Cast = [&](TCast& c, std::mt19937 nahoda, bool hlasi) {
    // Each part's texts hold the file's text through an owner of its own: no counter that both
    // threads change at once.
    const std::shared_ptr<const void> text =
        sdilet ? std::make_shared<std::shared_ptr<const char>>(n->Text.Pamet) : nullptr;
    TOtazkaVSouboru o;
    size_t ohlaseno = 0;
    for (size_t i = c.Od; i < c.Do; ++i) {
      c.Chyba = NactiNalezenou(*n, i, skupina, o, sdilet ? &text : nullptr);
      if (!c.Chyba.isEmpty()) {
        c.Spatna = i;
        return;
      }
      int obrazek = o.CisloObrazku;
      if (obrazek == 1 && volby.VadnyObrazek) {
        const QString jmeno = volby.VadnyObrazek(o.Cislo);
        if (!jmeno.isEmpty()) {
          c.Vadne << jmeno;
          obrazek = 0;
        }
      }
      v.Otazky[i] = VytvorOtazku(skupina, std::move(o.Cislo), std::move(o.Popis), obrazek,
                                 std::move(o.Odpovedi), jenChybne, nahoda);
      if ((i + 1 - c.Od) % krok == 0) {
        const size_t celkem = hotovo.fetch_add(krok) + krok;
        if (hlasi && volby.Postup && celkem > ohlaseno) volby.Postup(ohlaseno = celkem);
      }
    }
  };
  std::random_device zdroj;
  std::exception_ptr chybaVlakna;
  std::thread druha;
  if (casti[1].Od < casti[1].Do) {
    druha = std::thread([&, semeno = zdroj()] {
      try {
        Cast(casti[1], std::mt19937(semeno), false);
      } catch (...) {
        chybaVlakna = std::current_exception();
      }
    });
  }
  try {
    Cast(casti[0], std::mt19937(zdroj()), true);
  } catch (...) {
    if (druha.joinable()) druha.join();
    throw;
  }
  if (druha.joinable()) druha.join();
  if (chybaVlakna) std::rethrow_exception(chybaVlakna);

  for (TCast& c : casti) {
    if (c.Spatna != SIZE_MAX) {
      v.Chyba = std::move(c.Chyba);
      v.Otazky = {};
      v.VadneObrazky.clear();
      return v;
    }
    v.VadneObrazky << c.Vadne;
  }
  if (volby.Postup) volby.Postup(pocet);
  v.Uspech = true;
  return v;
}

TOtazkyTestu NactiVybraneOtazky(const QString& adresarKurzu,
                                const std::vector<TVybranaOtazka>& vybrane, const QString& soubor) {
  TOtazkyTestu v;
  const QString cesta = adresarKurzu + soubor + QStringLiteral(".xml");
  pugi::xml_document doc;
  const pugi::xml_node skupiny = OtevriSkupiny(doc, cesta, &v.Chyba);
  if (!skupiny) return v;

  const TIndexPrvku indexSkupin = IndexujPodleId(skupiny, "skupina");
  std::unordered_map<int, TIndexPrvku> indexOtazek;  // built for a group when first drawn
  v.Otazky.reserve(vybrane.size());
  for (const TVybranaOtazka& par : vybrane) {
    const pugi::xml_node s = Najdi(indexSkupin, par.Skupina);
    if (!s) continue;
    auto [it, nova] = indexOtazek.try_emplace(par.Skupina);
    if (nova) it->second = IndexujPodleId(s, "otazka");
    const pugi::xml_node q = Najdi(it->second, par.Otazka);
    if (!q) continue;
    TOtazkaVSouboru o;
    if (NactiOtazku(q, o) == nullptr) v.Otazky.push_back(std::move(o));
  }
  v.Uspech = true;
  return v;
}

QString CestaObrazkuBezKontroly(const QString& adresarKurzu, const QString& cislo) {
  if (cislo.isEmpty() || cislo.contains(QLatin1Char('/')) || cislo.contains(QLatin1Char('\\')) ||
      cislo.contains(QLatin1String("..")) || cislo.contains(QChar(u'\0')))
    return {};
  return adresarKurzu + cislo + QStringLiteral(".jpg");
}

QString CestaObrazku(const QString& adresarKurzu, const QString& cislo) {
  const QString cesta = CestaObrazkuBezKontroly(adresarKurzu, cislo);
  if (cesta.isEmpty()) return {};
  // A picture that is a link out of the course shows nothing rather than a file from anywhere.
  const QFileInfo info(cesta);
  if ((info.exists() || info.isSymLink()) && !LeziUvnitr(cesta, adresarKurzu)) return {};
  return cesta;
}

}  // namespace kvizel
