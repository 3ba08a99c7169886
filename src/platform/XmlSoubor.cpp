#include "platform/XmlSoubor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <sstream>

namespace kvizel {

void PridejDeklaraci(pugi::xml_document& doc) {
  pugi::xml_node decl = doc.prepend_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
}

QByteArray XmlNaText(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent | pugi::format_write_bom | pugi::format_no_declaration,
           pugi::encoding_utf8);
  // pugixml ends lines with LF; attribute values carry their line breaks as character
  // references, so every raw LF here is a line end of the layout.
  QByteArray text = QByteArray::fromStdString(out.str());
  text.replace("\n", "\r\n");
  return text;
}

bool UlozXml(const pugi::xml_document& doc, const QString& cesta, QString* chyba) {
  QSaveFile soubor(cesta);
  if (!soubor.open(QIODevice::WriteOnly)) {
    if (chyba) *chyba = Text("Soubor %1 nelze zapsat: %2").arg(cesta, soubor.errorString());
    return false;
  }
  const QByteArray text = XmlNaText(doc);
  if (soubor.write(text) != text.size() || !soubor.commit()) {
    if (chyba) *chyba = Text("Soubor %1 nelze zapsat: %2").arg(cesta, soubor.errorString());
    return false;
  }
  return true;
}

bool NactiXmlText(pugi::xml_document& doc, const QByteArray& obsah, QString* chyba) {
  const pugi::xml_parse_result r =
      doc.load_buffer(obsah.constData(), static_cast<size_t>(obsah.size()),
                      pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!r) {
    if (chyba)
      *chyba = Text("chybný formát XML (pozice %1: %2)")
                   .arg(static_cast<qlonglong>(r.offset))
                   .arg(QString::fromUtf8(r.description()));
    return false;
  }
  if (!doc.document_element()) {
    if (chyba) *chyba = Text("dokument nemá kořenový prvek");
    return false;
  }
  return true;
}

bool NactiXml(pugi::xml_document& doc, const QString& cesta, QString* chyba) {
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly)) {
    if (chyba)
      *chyba = QFileInfo::exists(cesta) ? Text("soubor nelze otevřít") : Text("soubor neexistuje");
    return false;
  }
  return NactiXmlText(doc, soubor.readAll(), chyba);
}

}  // namespace kvizel
