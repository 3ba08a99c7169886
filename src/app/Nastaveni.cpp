/*
 * Turns the settings record into the App.Config XML file and back. VychoziNastaveni fills each
 * field the file can hold with defaults; loading calls it first, so any early return, and any
 * element that is missing or unreadable, leaves the default in place. Loading picks known elements
 * out of the root one by one and range-checks a value that later serves as an index. Saving builds
 * a fresh document from the record, then rereads the old file and appends each root element not
 * named in VlastniPrvky, so data written there by other code survives a save.
 */
#include "app/Nastaveni.h"

#include <QFileInfo>
#include <set>
#include <string>

#include "platform/SpravaSouboru.h"
#include "platform/XmlSoubor.h"

namespace kvizel {

void VychoziNastaveni(TNastaveni& n) {
  // Indexed like n.Kurz and IdentifikatoryKurzu, four entries each; a course's default name comes
  // from the same position.
  static const std::array<const char*, 4> nazvy = {"KT - Technik STK/SME", "KT-E - Měření emisí",
                                                   "KT-K - Technik \"K\"", "KT-ADR - Technik ADR"};
  // -1 in both means no course chosen.
  n.VychoziKurz = -1;
  n.VybranyKurz = -1;
  for (size_t i = 0; i < n.Kurz.size(); ++i) {
    n.Kurz[i].Nazev = QString::fromUtf8(nazvy[i]);
    n.Kurz[i].Verze = VychoziVerze;
  }
  n.Informace.Verze = VychoziVerze;
  n.Informace.Dostupny = false;
  n.Prilohy.Verze = VychoziVerze;
  n.Prilohy.Dostupny = false;
  n.Opakovani = false;
  n.CoNoveho = 0;
  n.AndroidToast = true;
  n.Potlesk = true;
  n.Komunikace = 10;
  n.FontSize = 20;
  n.AdresaSluzby = ZakladniAdresaSluzby;
  // No value: the look follows the desktop, and a save writes no vzhled element.
  n.TmavyRezim.reset();
}

namespace {

// Elements this program writes itself; everything else under the root is kept on save.
const std::set<std::string> VlastniPrvky = {"kurz",      "ostatni",        "vyuka",  "prilohy",
                                            "informace", "rozmeryWindows", "sluzba", "vzhled"};

}  // namespace

TStavNacteni NactiNastaveniZeSouboru(const QString& cesta, TNastaveni& n, TRozmeryOkna& okno,
                                     QString* zprava) {
  // Defaults go in before the file is even opened, so each return below leaves a complete record.
  VychoziNastaveni(n);
  okno = TRozmeryOkna{};
  pugi::xml_document doc;
  QString duvod;
  switch (CtiXml(doc, cesta, NejvetsiNastaveni, &duvod)) {
    case TVysledekCteni::Nacteno: break;
    case TVysledekCteni::Chybi: return TStavNacteni::Chybi;
    case TVysledekCteni::NelzeCist:
      // Perhaps only its permissions are wrong: the user's settings stay where they are.
      if (zprava)
        *zprava = Text(
                      "Soubor %1 nelze přečíst (%2). Použije se výchozí nastavení a soubor se "
                      "nepřepíše.")
                      .arg(QFileInfo(cesta).fileName(), duvod);
      return TStavNacteni::NelzeCist;
    case TVysledekCteni::Poskozeny: {
      QString proc;
      const QString odlozeny = OdlozPoskozenySoubor(cesta, &proc);
      if (zprava)
        *zprava = odlozeny.isEmpty()
                      ? Text("Soubor %1 je poškozen (%2) a nelze jej odložit: %3.")
                            .arg(QFileInfo(cesta).fileName(), duvod, proc)
                      : Text("Soubor %1 byl poškozen, uložen jako %2.")
                            .arg(QFileInfo(cesta).fileName(), QFileInfo(odlozeny).fileName());
      return TStavNacteni::Poskozeny;
    }
  }
  const pugi::xml_node koren = doc.document_element();

  // Each kurz element is matched on its druh attribute; one without druh or with an unknown one is
  // skipped, and a later element with the same druh overwrites an earlier one. Absent children
  // keep the default, so an element with only verze keeps the built-in name.
  for (pugi::xml_node prvek : koren.children("kurz")) {
    const pugi::xml_attribute druh = prvek.attribute("druh");
    if (!druh) continue;
    for (size_t i = 0; i < IdentifikatoryKurzu.size(); ++i) {
      if (IdentifikatoryKurzu[i] != QString::fromUtf8(druh.value())) continue;
      if (prvek.child("nazev")) n.Kurz[i].Nazev = TextPrvku(prvek, "nazev");
      if (prvek.child("verze")) n.Kurz[i].Verze = TextPrvku(prvek, "verze");
    }
  }

  if (const pugi::xml_node p = koren.child("prilohy"); p.child("verze"))
    n.Prilohy.Verze = TextPrvku(p, "verze");
  if (const pugi::xml_node p = koren.child("informace"); p.child("verze"))
    n.Informace.Verze = TextPrvku(p, "verze");

  if (const pugi::xml_node v = koren.child("vyuka")) {
    if (v.child("vybranyKurz")) {
      // Example: 2 is kept; 7, or text that is no integer (read as -1), both end as -1.
      const int kurz = CisloPrvku(v, "vybranyKurz").value_or(-1);
      // Only -1 to 3 name a course; anything else would index past the course table.
      n.VybranyKurz = (kurz >= -1 && kurz <= 3) ? kurz : -1;
    }
    // The course read at start also becomes the default one; btnNastaveniZpetClick compares the
    // two to see whether the user switched course. Without a vyuka element both stay -1.
    n.VychoziKurz = n.VybranyKurz;
    // Present but not an integer reads as 1, which switches repetition on; only 0 switches it off.
    if (v.child("opakovani")) n.Opakovani = CisloPrvku(v, "opakovani").value_or(1) != 0;
  }

  if (const pugi::xml_node o = koren.child("ostatni")) {
    // A value that is no integer keeps the default; the rest of the file is still read.
    if (const auto t = CisloPrvku(o, "androidToast")) n.AndroidToast = *t != 0;
    if (const auto p = CisloPrvku(o, "potlesk")) n.Potlesk = *p != 0;
  }

  if (const pugi::xml_node r = koren.child("rozmeryWindows")) {
    // A child that is present but not an integer gives -1, which TRozmeryOkna treats as nothing
    // stored.
    if (r.child("sirka")) okno.SirkaApp = CisloPrvku(r, "sirka").value_or(-1);
    if (r.child("vyska")) okno.VyskaApp = CisloPrvku(r, "vyska").value_or(-1);
    if (r.child("left")) okno.LeftApp = CisloPrvku(r, "left").value_or(-1);
    if (r.child("top")) okno.TopApp = CisloPrvku(r, "top").value_or(-1);
    // Only the low byte is kept: 300 is stored as 44.
    if (r.child("fontSize"))
      n.FontSize = static_cast<std::uint8_t>(CisloPrvku(r, "fontSize").value_or(10) & 0xFF);
  }
  // Anything but 0 or 1 is no choice: the desktop's scheme applies.
  if (const auto t = CisloPrvku(koren.child("vzhled"), "tmavy"); t && (*t == 0 || *t == 1))
    n.TmavyRezim = *t == 1;
  // Kept as written, even when it names no usable service: the next save must not lose it.
  if (const QString a = TextPrvku(koren.child("sluzba"), "adresa").trimmed(); !a.isEmpty())
    n.AdresaSluzby = a;
  // Reached only for a file that parsed; elements missing from it keep their defaults.
  return TStavNacteni::Nacteno;
}

// The whole file is built anew in memory; the old file is read only afterwards, to carry over
// other elements, and the disk is written only by UlozXml at the end.
bool UlozNastaveniDoSouboru(const QString& cesta, const TNastaveni& n, const TRozmeryOkna& okno,
                            QString* chyba) {
  pugi::xml_document doc;
  PridejDeklaraci(doc);
  pugi::xml_node koren = doc.append_child("Kvizel");
  auto pridej = [](pugi::xml_node rodic, const char* jmeno, const QString& hodnota) {
    rodic.append_child(jmeno).text().set(hodnota.toUtf8().constData());
  };
  // Booleans go out as 1 and 0, which the loader reads back as non-zero for true.
  auto ano = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };

  for (size_t i = 0; i < n.Kurz.size(); ++i) {
    // A course goes into the file only while its version equals its web version; otherwise no kurz
    // element is written for it, and the next load gives it VychoziVerze and its default name.
    if (n.Kurz[i].Verze != n.Kurz[i].WebVerze) continue;
    pugi::xml_node k = koren.append_child("kurz");
    k.append_attribute("druh") = IdentifikatoryKurzu[i].toUtf8().constData();
    pridej(k, "nazev", n.Kurz[i].Nazev);
    pridej(k, "verze", n.Kurz[i].Verze);
  }
  pugi::xml_node ostatni = koren.append_child("ostatni");
  pridej(ostatni, "androidToast", ano(n.AndroidToast));
  pridej(ostatni, "potlesk", ano(n.Potlesk));
  pugi::xml_node vyuka = koren.append_child("vyuka");
  // -1 is written as it stands and loads back as no course.
  pridej(vyuka, "vybranyKurz", QString::number(n.VybranyKurz));
  pridej(vyuka, "opakovani", ano(n.Opakovani));
  // Same rule as for courses: a version that differs from the web version is not written and loads
  // back as VychoziVerze.
  if (n.Prilohy.Verze == n.Prilohy.WebVerze)
    pridej(koren.append_child("prilohy"), "verze", n.Prilohy.Verze);
  if (n.Informace.Verze == n.Informace.WebVerze)
    pridej(koren.append_child("informace"), "verze", n.Informace.Verze);
  pugi::xml_node rozmery = koren.append_child("rozmeryWindows");
  pridej(rozmery, "sirka", QString::number(okno.SirkaApp));
  pridej(rozmery, "vyska", QString::number(okno.VyskaApp));
  pridej(rozmery, "left", QString::number(okno.LeftApp));
  pridej(rozmery, "top", QString::number(okno.TopApp));
  pridej(rozmery, "fontSize", QString::number(n.FontSize));
  // Only a service of the user's choosing is written; the default follows the program.
  if (n.AdresaSluzby != ZakladniAdresaSluzby)
    pridej(koren.append_child("sluzba"), "adresa", n.AdresaSluzby);

  // Written only once the user has picked a look; an empty optional keeps following the desktop at
  // the next start.
  if (n.TmavyRezim) pridej(koren.append_child("vzhled"), "tmavy", ano(*n.TmavyRezim));

  // Keep what others keep in this file (the new-version check's date, for one).
  pugi::xml_document stary;
  QString duvod;
  switch (CtiXml(stary, cesta, NejvetsiNastaveni, &duvod)) {
    case TVysledekCteni::Nacteno:
      // This program's own elements are already in koren, so carried-over ones come after them.
      // Comments and other non-element nodes are dropped, and an old kurz left out above is
      // dropped too, as kurz is in VlastniPrvky.
      for (pugi::xml_node prvek : stary.document_element().children()) {
        if (prvek.type() != pugi::node_element) continue;
        if (VlastniPrvky.count(prvek.name())) continue;
        koren.append_copy(prvek);
      }
      break;
    case TVysledekCteni::NelzeCist:
      if (chyba)
        *chyba = Text("Soubor %1 nelze přečíst, proto se nepřepíše: %2.").arg(cesta, duvod);
      // Nothing is written: replacing a file that exists but could not be read would lose whatever
      // it held.
      return false;
    case TVysledekCteni::Chybi:
    // With no old file, or one that is not valid XML, only this program's own elements are
    // written.
    case TVysledekCteni::Poskozeny: break;
  }
  return UlozXml(doc, cesta, chyba);
}

}  // namespace kvizel
