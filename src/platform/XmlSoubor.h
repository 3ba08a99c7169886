#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <pugixml.hpp>

// Every XML file the program writes looks the same: UTF-8 with a byte-order mark, the
// declaration version "1.0" encoding "utf-8", two-blank indent, CR LF line ends.
// Reading is bounded: a size cap per kind of file and a nesting limit, so that a hostile or
// broken file costs at most its cap in time and memory.
namespace kvizel {

// Largest file of each kind that is read; a larger one is refused with a Czech message.
inline constexpr qint64 NejvetsiNastaveni = 4LL << 20;        // App.Config
inline constexpr qint64 NejvetsiProtokol = 4LL << 20;         // KvizelProtokol.xml
inline constexpr qint64 NejvetsiChybneOdpovedi = 16LL << 20;  // otazky_err.xml
inline constexpr qint64 NejvetsiSouborKurzu = 256LL << 20;    // otazky.xml and other course files

// Deeper nesting than this makes a document damaged; no file of the program comes near it.
inline constexpr int NejvetsiHloubkaXml = 256;

// Adds the declaration <?xml version="1.0" encoding="utf-8"?> in front of the root of an
// empty document.
void PridejDeklaraci(pugi::xml_document& doc);

// Serialises the document in the house format. The document's own declaration is kept as it
// is (a file written back keeps the declaration it was read with). The output stays linear in
// the document: a document nested so deep that indenting it would outgrow it is written
// without layout.
QByteArray XmlNaText(const pugi::xml_document& doc);

// Writes the document atomically: temporary file in the same directory, then renamed into
// place. On failure returns false and a Czech description in `chyba`.
bool UlozXml(const pugi::xml_document& doc, const QString& cesta, QString* chyba = nullptr);

enum class TVysledekCteni {
  Nacteno,
  Chybi,      // no such file
  NelzeCist,  // exists but cannot be opened (or is a directory): to be left alone
  Poskozeny,  // no well-formed XML, too deep, too large, or a pipe or device
};

// Reads at most `nejvetsi` bytes of a file and parses them as UTF-8 whatever the declaration
// says; the declaration node is kept. `chyba` gets a short Czech reason (no file name).
TVysledekCteni CtiXml(pugi::xml_document& doc, const QString& cesta, qint64 nejvetsi,
                      QString* chyba = nullptr);

// The text of a file parsed in place: the document's names and values point into it.
struct TTextXml {
  std::shared_ptr<const char> Pamet;
  size_t Bajtu = 0;
};

// Same as CtiXml, the file's text kept apart from the document: the document can be freed while
// values read from it stay where they are. `text` is to outlive `doc`.
TVysledekCteni CtiXml(pugi::xml_document& doc, TTextXml& text, const QString& cesta,
                      qint64 nejvetsi, QString* chyba = nullptr);

// Same as CtiXml, only success or failure.
bool NactiXml(pugi::xml_document& doc, const QString& cesta, qint64 nejvetsi,
              QString* chyba = nullptr);

// Same for text already in memory (the nesting limit applies).
bool NactiXmlText(pugi::xml_document& doc, const QByteArray& obsah, QString* chyba = nullptr);

// Reads at most `nejvetsi` bytes of a regular file. Fails (with the state above and a Czech
// reason) on a missing, unreadable, oversized or special file; never blocks on a pipe and
// never reads a device endlessly.
TVysledekCteni CtiSoubor(const QString& cesta, qint64 nejvetsi, QByteArray& obsah,
                         QString* chyba = nullptr);

inline QString Text(const char* utf8) {
  return QString::fromUtf8(utf8);
}
inline QByteArray Utf8(const QString& s) {
  return s.toUtf8();
}

// Attribute and child-element values as the file formats store them: text as UTF-8 ("" when
// absent), integers as strict decimal (none when absent or malformed).
QString TextAtributu(pugi::xml_node uzel, const char* jmeno);
std::optional<int> CisloAtributu(pugi::xml_node uzel, const char* jmeno);
QString TextPrvku(pugi::xml_node uzel, const char* jmeno);
std::optional<int> CisloPrvku(pugi::xml_node uzel, const char* jmeno);

}  // namespace kvizel
