#pragma once

#include <QString>
#include <pugixml.hpp>

namespace kvizel {

// Loads an XML file as UTF-8, refusing files above `nejvice` bytes before reading them, so a
// huge file never reaches the parser. On failure returns false and a Czech reason.
bool NactiOmezeneXml(pugi::xml_document& doc, const QString& cesta, qint64 nejvice, QString* chyba);

// Element children only: text or comments between the elements are no entries.
pugi::xml_node PrvniPrvek(pugi::xml_node rodic);
pugi::xml_node DalsiPrvek(pugi::xml_node n);

}  // namespace kvizel
