/*
 * Writes the exchange file with pugixml, reads it back and starts the printing program.
 * SestavDokument builds the tree that ProtokolNaText and UlozProtokol share: a Kvizel root, a test
 * element with title and version, zpracovani, pocet and uspesnost children when their Ma* flag is
 * set, and a testoveOtazky list of questions with three odpoved children each. NactiProtokol reads
 * the same shape into a fresh TProtokol and moves it into the caller's only when every question
 * has parsed, so a failed read leaves the caller's protocol as it was.
 */
#include "protocol/Protokol.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include "platform/CeleCislo.h"
#include "platform/XmlSoubor.h"

namespace kvizel {

namespace {

void PridejAtribut(pugi::xml_node prvek, const char* nazev, const QString& hodnota) {
  prvek.append_attribute(nazev).set_value(Utf8(hodnota).constData());
}

void PridejAtribut(pugi::xml_node prvek, const char* nazev, int hodnota) {
  prvek.append_attribute(nazev).set_value(QByteArray::number(hodnota).constData());
}

void SestavDokument(pugi::xml_document& doc, const TProtokol& p) {
  PridejDeklaraci(doc);
  pugi::xml_node koren = doc.append_child("Kvizel");
  pugi::xml_node test = koren.append_child("test");
  PridejAtribut(test, "nadpis", p.Nadpis);
  PridejAtribut(test, "verze", p.Verze);
  if (p.MaZpracovani) {
    pugi::xml_node z = test.append_child("zpracovani");
    PridejAtribut(z, "jmeno", p.Jmeno);
    PridejAtribut(z, "datum", p.Datum);
    PridejAtribut(z, "zahajeno", p.Zahajeno);
    PridejAtribut(z, "ukonceno", p.Ukonceno);
    PridejAtribut(z, "dobaTestu", p.DobaTestu);
    PridejAtribut(z, "dobaZpracovani", p.DobaZpracovani);
  }
  if (p.MaPocet) {
    pugi::xml_node pocet = test.append_child("pocet");
    PridejAtribut(pocet, "otazek", p.PocetOtazek);
    PridejAtribut(pocet, "spravnychOdpovedi", p.SpravnychOdpovedi);
  }
  if (p.MaUspesnost) {
    pugi::xml_node u = test.append_child("uspesnost");
    PridejAtribut(u, "pozadovano", p.Pozadovano);
    PridejAtribut(u, "dosazeno", p.Dosazeno);
    PridejAtribut(u, "vysledek", p.Vysledek);
  }
  // Without MaOtazky no testoveOtazky element is written, and that reads back as MaOtazky false;
  // an empty list writes an empty element, which reads back as true with no questions.
  if (!p.MaOtazky) return;
  pugi::xml_node otazky = koren.append_child("testoveOtazky");
  for (const TProtokolOtazka& o : p.Otazky) {
    pugi::xml_node otazka = otazky.append_child("otazka");
    PridejAtribut(otazka, "cislo", o.Cislo);
    PridejAtribut(otazka, "popis", o.Popis);
    PridejAtribut(otazka, "vybrano", o.Vybrano);
    PridejAtribut(otazka, "spravne", o.Spravne);
    PridejAtribut(otazka, "obrazek", o.Obrazek);
    // There are always three answers with ids 0 to 2; the reader goes by position and ignores the
    // id.
    for (int i = 0; i < 3; ++i) {
      pugi::xml_node odpoved = otazka.append_child("odpoved");
      PridejAtribut(odpoved, "id", i);
      PridejAtribut(odpoved, "popis", o.Odpovedi[static_cast<size_t>(i)]);
    }
  }
}

// On failure cil is left untouched. Example: vybrano="x" on question 4 gives "Otázka 4 má
// neplatnou hodnotu vybrano: „x“."
bool CtiCislo(pugi::xml_node otazka, const char* nazev, int& cil, QString* chyba) {
  const char* text = otazka.attribute(nazev).value();
  if (const auto cislo = CeleCislo(text)) {
    cil = *cislo;
    return true;
  }
  if (chyba)
    *chyba =
        Text("Otázka %1 má neplatnou hodnotu %2: „%3“.")
            .arg(TextAtributu(otazka, "cislo"), QString::fromUtf8(nazev), QString::fromUtf8(text));
  return false;
}

}  // namespace

QByteArray ProtokolNaText(const TProtokol& p) {
  pugi::xml_document doc;
  SestavDokument(doc, p);
  return XmlNaText(doc);
}

bool UlozProtokol(const QString& cesta, const TProtokol& p, QString* chyba) {
  pugi::xml_document doc;
  SestavDokument(doc, p);
  return UlozXml(doc, cesta, chyba);
}

bool NactiProtokol(const QString& cesta, TProtokol& p, QString* chyba) {
  pugi::xml_document doc;
  QString duvod;
  if (!NactiXml(doc, cesta, NejvetsiProtokol, &duvod)) {
    if (chyba) *chyba = Text("Soubor protokolu %1 nelze načíst: %2.").arg(cesta, duvod);
    return false;
  }
  const pugi::xml_node koren = doc.document_element();
  const pugi::xml_node test = koren.child("test");
  if (!test) {
    if (chyba) *chyba = Text("Soubor protokolu %1 neobsahuje údaje o testu.").arg(cesta);
    return false;
  }

  TProtokol novy;
  novy.Nadpis = TextAtributu(test, "nadpis");
  novy.Verze = TextAtributu(test, "verze");
  const pugi::xml_node z = test.child("zpracovani");
  // z may be a null node; its attributes are still read, and only the flag records that the
  // element was absent.
  novy.MaZpracovani = static_cast<bool>(z);
  novy.Jmeno = TextAtributu(z, "jmeno");
  novy.Datum = TextAtributu(z, "datum");
  novy.Zahajeno = TextAtributu(z, "zahajeno");
  novy.Ukonceno = TextAtributu(z, "ukonceno");
  novy.DobaTestu = TextAtributu(z, "dobaTestu");
  novy.DobaZpracovani = TextAtributu(z, "dobaZpracovani");
  const pugi::xml_node pocet = test.child("pocet");
  novy.MaPocet = static_cast<bool>(pocet);
  novy.PocetOtazek = TextAtributu(pocet, "otazek");
  novy.SpravnychOdpovedi = TextAtributu(pocet, "spravnychOdpovedi");
  const pugi::xml_node u = test.child("uspesnost");
  novy.MaUspesnost = static_cast<bool>(u);
  novy.Pozadovano = TextAtributu(u, "pozadovano");
  novy.Dosazeno = TextAtributu(u, "dosazeno");
  novy.Vysledek = TextAtributu(u, "vysledek");

  const pugi::xml_node otazky = koren.child("testoveOtazky");
  novy.MaOtazky = static_cast<bool>(otazky);
  // A missing testoveOtazky gives a null node with no children, so the loop does not run; text and
  // comment nodes are skipped.
  for (pugi::xml_node otazka : otazky.children()) {
    if (otazka.type() != pugi::node_element) continue;
    TProtokolOtazka o;
    o.Cislo = TextAtributu(otazka, "cislo");
    o.Popis = TextAtributu(otazka, "popis");
    // One bad number fails the whole read before p is touched, with chyba already filled by
    // CtiCislo.
    if (!CtiCislo(otazka, "vybrano", o.Vybrano, chyba) ||
        !CtiCislo(otazka, "spravne", o.Spravne, chyba))
      return false;
    // Unlike vybrano and spravne, a missing or invalid picture flag does not fail the read; it
    // becomes -1.
    o.Obrazek = CisloAtributu(otazka, "obrazek").value_or(-1);
    // Answers go by position, whatever their id says; a fourth has no place in the protocol.
    size_t i = 0;
    for (pugi::xml_node odpoved : otazka.children()) {
      if (odpoved.type() != pugi::node_element) continue;
      // With fewer than three answer elements, the remaining slots stay empty.
      if (i == o.Odpovedi.size()) break;
      o.Odpovedi[i++] = TextAtributu(odpoved, "popis");
    }
    novy.Otazky.push_back(std::move(o));
  }
  p = std::move(novy);
  return true;
}

bool SpustTiskProtokolu(const QString& adresarDat, const QString& adresarProgramu) {
  // Never a program from the data directory: that one holds downloaded files.
  const QString program =
      (adresarProgramu.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                 : adresarProgramu) +
      ProgramTiskuProtokolu;
  // A missing or non-executable program returns false before any start is tried.
  if (!QFileInfo(program).isExecutable()) return false;
  QProcess proces;
  proces.setProgram(program);
  proces.setArguments({});
  proces.setWorkingDirectory(adresarDat);
  // The result says only whether the process started; nothing of its later outcome comes back.
  return proces.startDetached();
}

}  // namespace kvizel
