#pragma once

#include <QString>
#include <pugixml.hpp>

// Every XML file the program writes looks the same: UTF-8 with a byte-order mark, the
// declaration version "1.0" encoding "utf-8", two-blank indent, CR LF line ends.
namespace kvizel {

// Adds the declaration <?xml version="1.0" encoding="utf-8"?> in front of the root of an
// empty document.
void PridejDeklaraci(pugi::xml_document& doc);

// Serialises the document in the house format. The document's own declaration is kept as it
// is (a file written back keeps the declaration it was read with).
QByteArray XmlNaText(const pugi::xml_document& doc);

// Writes the document atomically: temporary file in the same directory, then renamed into
// place. On failure returns false and a Czech description in `chyba`.
bool UlozXml(const pugi::xml_document& doc, const QString& cesta, QString* chyba = nullptr);

// Reads a file as UTF-8 whatever its declaration says; the declaration node is kept.
// On failure returns false and a Czech description in `chyba`.
bool NactiXml(pugi::xml_document& doc, const QString& cesta, QString* chyba = nullptr);

// Same for text already in memory.
bool NactiXmlText(pugi::xml_document& doc, const QByteArray& obsah, QString* chyba = nullptr);

inline QString Text(const char* utf8) {
  return QString::fromUtf8(utf8);
}
inline QByteArray Utf8(const QString& s) {
  return s.toUtf8();
}

}  // namespace kvizel
