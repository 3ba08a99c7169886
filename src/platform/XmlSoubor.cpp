#include "platform/XmlSoubor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <sstream>

#include "platform/CeleCislo.h"

namespace kvizel {

namespace {

// Depth of the deepest element (the root is 1), counted without recursion; stops early once
// `mez` is passed.
int HloubkaDokumentu(const pugi::xml_node& doc, int mez) {
  int hloubka = 0, nejvic = 0;
  pugi::xml_node n = doc.first_child();
  while (n) {
    if (n.type() == pugi::node_element) nejvic = std::max(nejvic, hloubka + 1);
    if (nejvic > mez) return nejvic;
    if (n.first_child()) {
      n = n.first_child();
      ++hloubka;
      continue;
    }
    while (n && !n.next_sibling()) {
      n = n.parent();
      --hloubka;
      if (n == doc) return nejvic;
    }
    if (n) n = n.next_sibling();
  }
  return nejvic;
}

// The blanks of the indented layout: two per level on every line a node takes.
qint64 BytyOdsazeni(const pugi::xml_node& doc, qint64* uzlu) {
  qint64 odsazeni = 0;
  *uzlu = 0;
  int hloubka = 0;
  pugi::xml_node n = doc.first_child();
  while (n) {
    ++*uzlu;
    odsazeni += 2LL * hloubka * (n.first_child() ? 2 : 1);
    if (n.first_child()) {
      n = n.first_child();
      ++hloubka;
      continue;
    }
    while (n && !n.next_sibling()) {
      n = n.parent();
      --hloubka;
      if (n == doc) return odsazeni;
    }
    if (n) n = n.next_sibling();
  }
  return odsazeni;
}

QString MiB(qint64 bajtu) {
  return QString::number(bajtu >> 20);
}

}  // namespace

void PridejDeklaraci(pugi::xml_document& doc) {
  pugi::xml_node decl = doc.prepend_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
}

QByteArray XmlNaText(const pugi::xml_document& doc) {
  // Indenting costs two blanks per level on each line, which for deep nesting grows with the
  // square of the file. The program's own files are a few levels deep; a document whose
  // indentation would exceed 16 levels on average (plus a small allowance) is written in one
  // piece instead, so output and memory stay linear in the document.
  qint64 uzlu = 0;
  const qint64 odsazeni = BytyOdsazeni(doc, &uzlu);
  const bool rozvrzeni = odsazeni <= 32 * uzlu + 65536;
  std::ostringstream out;
  unsigned int format = pugi::format_write_bom | pugi::format_no_declaration;
  format |= rozvrzeni ? pugi::format_indent : pugi::format_raw;
  doc.save(out, "  ", format, pugi::encoding_utf8);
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
    doc.reset();
    return false;
  }
  if (!doc.document_element()) {
    if (chyba) *chyba = Text("dokument nemá kořenový prvek");
    return false;
  }
  if (HloubkaDokumentu(doc, NejvetsiHloubkaXml) > NejvetsiHloubkaXml) {
    if (chyba) *chyba = Text("prvky jsou vnořeny hlouběji než %1 úrovní").arg(NejvetsiHloubkaXml);
    doc.reset();
    return false;
  }
  return true;
}

TVysledekCteni CtiSoubor(const QString& cesta, qint64 nejvetsi, QByteArray& obsah, QString* chyba) {
  obsah.clear();
  const QFileInfo info(cesta);
  if (!info.exists()) {
    if (chyba) *chyba = Text("soubor neexistuje");
    return TVysledekCteni::Chybi;
  }
  if (info.isDir()) {
    if (chyba) *chyba = Text("na místě souboru je adresář");
    return TVysledekCteni::NelzeCist;
  }
  // Pipes would block the open, devices never end: only regular files are read.
  if (!info.isFile()) {
    if (chyba) *chyba = Text("není to běžný soubor");
    return TVysledekCteni::Poskozeny;
  }
  if (info.size() > nejvetsi) {
    if (chyba) *chyba = Text("soubor je větší než %1 MB").arg(MiB(nejvetsi));
    return TVysledekCteni::Poskozeny;
  }
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly)) {
    if (chyba) *chyba = Text("soubor nelze otevřít (%1)").arg(soubor.errorString());
    return TVysledekCteni::NelzeCist;
  }
  // The size may change between the look and the read: read on until the end or one byte past
  // the cap. Pieces, not one read of the cap: that would allocate the whole cap every time.
  const qint64 kus = std::clamp<qint64>(info.size() + 1, 4096, 1 << 20);
  obsah.reserve(qsizetype(info.size() + 1));
  while (obsah.size() <= nejvetsi) {
    const QByteArray dalsi = soubor.read(std::min<qint64>(kus, nejvetsi + 1 - obsah.size()));
    if (dalsi.isEmpty()) break;
    obsah += dalsi;
  }
  if (obsah.size() > nejvetsi) {
    obsah.clear();
    if (chyba) *chyba = Text("soubor je větší než %1 MB").arg(MiB(nejvetsi));
    return TVysledekCteni::Poskozeny;
  }
  if (soubor.error() != QFileDevice::NoError) {
    obsah.clear();
    if (chyba) *chyba = Text("soubor nelze přečíst (%1)").arg(soubor.errorString());
    return TVysledekCteni::NelzeCist;
  }
  return TVysledekCteni::Nacteno;
}

TVysledekCteni CtiXml(pugi::xml_document& doc, const QString& cesta, qint64 nejvetsi,
                      QString* chyba) {
  doc.reset();
  QByteArray obsah;
  const TVysledekCteni v = CtiSoubor(cesta, nejvetsi, obsah, chyba);
  if (v != TVysledekCteni::Nacteno) return v;
  return NactiXmlText(doc, obsah, chyba) ? TVysledekCteni::Nacteno : TVysledekCteni::Poskozeny;
}

bool NactiXml(pugi::xml_document& doc, const QString& cesta, qint64 nejvetsi, QString* chyba) {
  return CtiXml(doc, cesta, nejvetsi, chyba) == TVysledekCteni::Nacteno;
}

QString TextAtributu(pugi::xml_node uzel, const char* jmeno) {
  return QString::fromUtf8(uzel.attribute(jmeno).value());
}

std::optional<int> CisloAtributu(pugi::xml_node uzel, const char* jmeno) {
  return CeleCislo(uzel.attribute(jmeno).value());
}

QString TextPrvku(pugi::xml_node uzel, const char* jmeno) {
  return QString::fromUtf8(uzel.child(jmeno).child_value());
}

std::optional<int> CisloPrvku(pugi::xml_node uzel, const char* jmeno) {
  return CeleCislo(uzel.child(jmeno).child_value());
}

}  // namespace kvizel
