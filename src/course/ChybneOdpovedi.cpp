/*
 * Reads and writes the course's wrong-answer XML file with pugixml. Both ways first refuse a file
 * that is a link leading out of its directory. The loader maps the read result onto
 * TStavSouboruChyb and moves a damaged file aside. The writer loads through the loader, rebuilds
 * one group's entry and saves the whole document.
 */
#include "course/ChybneOdpovedi.h"

#include <QFileInfo>
#include <cstring>
#include <string>

#include "platform/SpravaSouboru.h"
#include "platform/XmlSoubor.h"

namespace kvizel {

namespace {

// The wrong-answer file belongs to its course directory; a link out of it is neither read nor
// written, or the program would rewrite a file anywhere.
bool VedeVen(const QString& cesta) {
  const QFileInfo info(cesta);
  // An absent path that is no link never leads out; a link is checked even when its target is
  // gone.
  return (info.exists() || info.isSymLink()) && !LeziUvnitr(cesta, info.absolutePath());
}

}  // namespace

QString CestaPoskozenehoSouboru(const QString& cesta) {
  return CestaOdlozeneho(cesta, 0);
}

TStavSouboruChyb NactiSouborChyb(pugi::xml_document& doc, const QString& cesta, QString* duvod,
                                 QString* upozorneni) {
  // Cleared first, so a failed read never leaves the caller an older document.
  doc.reset();
  if (VedeVen(cesta)) {
    if (duvod) *duvod = Text("soubor je odkaz mimo adresář kurzu");
    return TStavSouboruChyb::NelzeCist;
  }
  QString proc;
  switch (CtiXml(doc, cesta, NejvetsiChybneOdpovedi, &proc)) {
    case TVysledekCteni::Nacteno: return TStavSouboruChyb::Nacteno;
    case TVysledekCteni::Chybi: return TStavSouboruChyb::Chybi;
    case TVysledekCteni::NelzeCist:
      if (duvod) *duvod = proc;
      return TStavSouboruChyb::NelzeCist;
    case TVysledekCteni::Poskozeny: break;
  }
  // Whatever was partly parsed is dropped before a fresh document is built in its place.
  doc.reset();
  QString neslo;
  const QString odlozeny = OdlozPoskozenySoubor(cesta, &neslo);
  // When moving the file aside fails, the reason gets the cause from neslo and no toast text is
  // set.
  if (!odlozeny.isEmpty()) {
    proc += Text("; odložen jako %1").arg(odlozeny);
    if (upozorneni)
      *upozorneni = Text("Soubor %1 byl poškozen, uložen jako %2.")
                        .arg(QFileInfo(cesta).fileName(), QFileInfo(odlozeny).fileName());
  } else {
    proc += QStringLiteral("; ") + neslo;
  }
  if (duvod) *duvod = proc;
  return TStavSouboruChyb::Poskozeny;
}

bool UlozChybneOdpovedi(const QString& cesta, int skupina, const std::vector<QString>& chybneCisla,
                        QString* chyba, QString* upozorneni) {
  if (upozorneni) upozorneni->clear();
  // Checked before loading, so the message names the file for the caller.
  if (VedeVen(cesta)) {
    if (chyba)
      *chyba =
          Text("Soubor %1 je odkaz mimo adresář kurzu, chybné odpovědi se neuloží.").arg(cesta);
    return false;
  }
  pugi::xml_document doc;
  QString duvod;
  switch (NactiSouborChyb(doc, cesta, &duvod, upozorneni)) {
    case TStavSouboruChyb::Nacteno: break;
    case TStavSouboruChyb::NelzeCist:
      // Writing over a file we cannot read would lose the other groups' records.
      if (chyba) *chyba = Text("Soubor %1: %2.").arg(cesta, duvod);
      return false;
    case TStavSouboruChyb::Chybi:
    // A missing or damaged file starts again with a declaration and an empty root.
    case TStavSouboruChyb::Poskozeny:
      PridejDeklaraci(doc);
      doc.append_child("chybneOdpovedi");
      break;
  }

  // Whatever the root is called, its groups are used.
  pugi::xml_node koren = doc.document_element();
  const std::string id = std::to_string(skupina);
  pugi::xml_node zaznam;
  // The id is matched as exact text: "3" finds group 3, "03" does not.
  for (pugi::xml_node s : koren.children("skupina")) {
    if (std::strcmp(s.attribute("id").value(), id.c_str()) == 0) {
      zaznam = s;
      break;
    }
  }
  if (zaznam) {
    // An existing entry keeps its place and attributes; only its questions are replaced.
    zaznam.remove_children();
  } else {
    zaznam = koren.append_child("skupina");
    zaznam.append_attribute("id") = id.c_str();
    // Added empty here and filled in below together with an existing entry's count.
    zaznam.append_attribute("pocet");
  }

  for (const QString& cislo : chybneCisla)
    zaznam.append_child("otazka").append_attribute("cislo") = cislo.toUtf8().constData();

  pugi::xml_attribute pocet = zaznam.attribute("pocet");
  if (!pocet) pocet = zaznam.append_attribute("pocet");
  // Three numbers, for example, give three otazka children and pocet="3".
  pocet = std::to_string(chybneCisla.size()).c_str();

  return UlozXml(doc, cesta, chyba);
}

}  // namespace kvizel
