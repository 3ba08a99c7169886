#include "course/ChybneOdpovedi.h"

#include <QFile>
#include <cstring>
#include <string>

#include "platform/XmlSoubor.h"

namespace kvizel {

QString CestaPoskozenehoSouboru(const QString& cesta) {
  const QString pripona = QStringLiteral(".xml");
  const QString zaklad = cesta.endsWith(pripona) ? cesta.chopped(pripona.size()) : cesta;
  return zaklad + QStringLiteral(".poskozeny.xml");
}

TStavSouboruChyb NactiSouborChyb(pugi::xml_document& doc, const QString& cesta, QString* duvod) {
  QFile soubor(cesta);
  if (!soubor.exists()) return TStavSouboruChyb::Chybi;
  if (!soubor.open(QIODevice::ReadOnly)) {
    if (duvod) *duvod = Text("soubor nelze otevřít (%1)").arg(soubor.errorString());
    return TStavSouboruChyb::NelzeCist;
  }
  const QByteArray obsah = soubor.readAll();
  soubor.close();
  QString proc;
  if (NactiXmlText(doc, obsah, &proc)) return TStavSouboruChyb::Nacteno;

  doc.reset();
  const QString odlozeny = CestaPoskozenehoSouboru(cesta);
  QFile::remove(odlozeny);
  if (QFile::rename(cesta, odlozeny)) proc += Text("; odložen jako %1").arg(odlozeny);
  if (duvod) *duvod = proc;
  return TStavSouboruChyb::Poskozeny;
}

bool UlozChybneOdpovedi(const QString& cesta, int skupina, const std::vector<QString>& chybneCisla,
                        QString* chyba) {
  pugi::xml_document doc;
  QString duvod;
  switch (NactiSouborChyb(doc, cesta, &duvod)) {
    case TStavSouboruChyb::Nacteno: break;
    case TStavSouboruChyb::NelzeCist:
      // Writing over a file we cannot read would lose the other groups' records.
      if (chyba) *chyba = Text("Soubor %1: %2.").arg(cesta, duvod);
      return false;
    case TStavSouboruChyb::Chybi:
    case TStavSouboruChyb::Poskozeny:
      PridejDeklaraci(doc);
      doc.append_child("chybneOdpovedi");
      break;
  }

  // Whatever the root is called, its groups are used.
  pugi::xml_node koren = doc.document_element();
  const std::string id = std::to_string(skupina);
  pugi::xml_node zaznam;
  for (pugi::xml_node s : koren.children("skupina")) {
    if (std::strcmp(s.attribute("id").value(), id.c_str()) == 0) {
      zaznam = s;
      break;
    }
  }
  if (zaznam) {
    zaznam.remove_children();
  } else {
    zaznam = koren.append_child("skupina");
    zaznam.append_attribute("id") = id.c_str();
    zaznam.append_attribute("pocet");
  }

  for (const QString& cislo : chybneCisla)
    zaznam.append_child("otazka").append_attribute("cislo") = cislo.toUtf8().constData();

  pugi::xml_attribute pocet = zaznam.attribute("pocet");
  if (!pocet) pocet = zaznam.append_attribute("pocet");
  pocet = std::to_string(chybneCisla.size()).c_str();

  return UlozXml(doc, cesta, chyba);
}

}  // namespace kvizel
