#include "platform/XmlSoubor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "platform/CeleCislo.h"

namespace kvizel {

namespace {

// Depth of the deepest element (the root is 1), counted without recursion; stops early once
// `mez` is passed. Only a node deeper than any before can raise the count, so the type is
// looked at only then: a large file costs a step down or aside per node.
int HloubkaDokumentu(const pugi::xml_node& doc, int mez) {
  int hloubka = 0, nejvic = 0;
  pugi::xml_node n = doc.first_child();
  while (n) {
    if (hloubka + 1 > nejvic && n.type() == pugi::node_element) {
      nejvic = hloubka + 1;
      if (nejvic > mez) return nejvic;
    }
    if (const pugi::xml_node dite = n.first_child()) {
      n = dite;
      ++hloubka;
      continue;
    }
    pugi::xml_node dalsi = n.next_sibling();
    while (!dalsi) {
      n = n.parent();
      --hloubka;
      if (!n || n == doc) return nejvic;
      dalsi = n.next_sibling();
    }
    n = dalsi;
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

namespace {

// What every parse shares: the root must be there, the nesting within the limit.
bool ZkontrolujStrom(pugi::xml_document& doc, const pugi::xml_parse_result& r, QString* chyba) {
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

constexpr unsigned int VolbyCteni = pugi::parse_default | pugi::parse_declaration;

// The checks before a read: only an existing regular file within the cap is opened.
TVysledekCteni OtevriSoubor(QFile& soubor, qint64 nejvetsi, qint64* velikost, QString* chyba) {
  const QFileInfo info(soubor.fileName());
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
  if (!soubor.open(QIODevice::ReadOnly)) {
    if (chyba) *chyba = Text("soubor nelze otevřít (%1)").arg(soubor.errorString());
    return TVysledekCteni::NelzeCist;
  }
  *velikost = info.size();
  return TVysledekCteni::Nacteno;
}

// How a read that went on until the end or one byte past the cap ended: the file was too large,
// the read failed, or all of it is in memory.
TVysledekCteni KonecCteni(const QFile& soubor, bool presahl, qint64 nejvetsi, QString* chyba) {
  if (presahl) {
    if (chyba) *chyba = Text("soubor je větší než %1 MB").arg(MiB(nejvetsi));
    return TVysledekCteni::Poskozeny;
  }
  if (soubor.error() != QFileDevice::NoError) {
    if (chyba) *chyba = Text("soubor nelze přečíst (%1)").arg(soubor.errorString());
    return TVysledekCteni::NelzeCist;
  }
  return TVysledekCteni::Nacteno;
}

// Memory that the parser takes over and frees with the document.
struct TPugiPamet {
  void operator()(const char* p) const {
    pugi::get_memory_deallocation_function()(const_cast<char*>(p));
  }
};
using TPugiBuffer = std::unique_ptr<char, TPugiPamet>;

TPugiBuffer AlokujPugi(size_t bajtu) {
  TPugiBuffer p(static_cast<char*>(pugi::get_memory_allocation_function()(bajtu)));
#ifdef __linux__
  // A large file in large pages: far fewer faults while it is read and parsed.
  constexpr uintptr_t VelkaStranka = 2 << 20;
  const uintptr_t od =
      (reinterpret_cast<uintptr_t>(p.get()) + VelkaStranka - 1) & ~(VelkaStranka - 1);
  const uintptr_t do_ = (reinterpret_cast<uintptr_t>(p.get()) + bajtu) & ~(VelkaStranka - 1);
  if (p && do_ > od) madvise(reinterpret_cast<void*>(od), do_ - od, MADV_HUGEPAGE);
#endif
  return p;
}

}  // namespace

bool NactiXmlText(pugi::xml_document& doc, const QByteArray& obsah, QString* chyba) {
  const pugi::xml_parse_result r = doc.load_buffer(
      obsah.constData(), static_cast<size_t>(obsah.size()), VolbyCteni, pugi::encoding_utf8);
  return ZkontrolujStrom(doc, r, chyba);
}

TVysledekCteni CtiSoubor(const QString& cesta, qint64 nejvetsi, QByteArray& obsah, QString* chyba) {
  obsah.clear();
  QFile soubor(cesta);
  qint64 velikost = 0;
  if (const TVysledekCteni v = OtevriSoubor(soubor, nejvetsi, &velikost, chyba);
      v != TVysledekCteni::Nacteno)
    return v;
  // The size may change between the look and the read: read on until the end or one byte past
  // the cap. Pieces, not one read of the cap: that would allocate the whole cap every time.
  const qint64 kus = std::clamp<qint64>(velikost + 1, 4096, 1 << 20);
  obsah.reserve(qsizetype(velikost + 1));
  while (obsah.size() <= nejvetsi) {
    const QByteArray dalsi = soubor.read(std::min<qint64>(kus, nejvetsi + 1 - obsah.size()));
    if (dalsi.isEmpty()) break;
    obsah += dalsi;
  }
  const TVysledekCteni v = KonecCteni(soubor, obsah.size() > nejvetsi, nejvetsi, chyba);
  if (v != TVysledekCteni::Nacteno) obsah.clear();
  return v;
}

namespace {

// Reads the file into memory the parser may take over and parses it in place. With `text`, the
// memory is handed there instead of to the document.
TVysledekCteni CtiXmlNaMiste(pugi::xml_document& doc, TTextXml* text, const QString& cesta,
                             qint64 nejvetsi, QString* chyba) {
  doc.reset();
  if (text) *text = {};
  QFile soubor(cesta);
  qint64 velikost = 0;
  if (const TVysledekCteni v = OtevriSoubor(soubor, nejvetsi, &velikost, chyba);
      v != TVysledekCteni::Nacteno)
    return v;
  // Read straight into memory the parser takes over and parses in place: no second copy of a
  // large file. The size may change between the look and the read: read on until the end or
  // one byte past the cap, the buffer growing as needed.
  size_t mista = size_t(std::min(velikost, nejvetsi) + 1);
  TPugiBuffer buffer = AlokujPugi(mista);
  size_t precteno = 0;
  for (;;) {
    if (!buffer) {
      if (chyba) *chyba = Text("na soubor nestačí paměť");
      return TVysledekCteni::NelzeCist;
    }
    const qint64 n = soubor.read(buffer.get() + precteno, qint64(mista - precteno));
    if (n <= 0) break;
    precteno += size_t(n);
    if (precteno > size_t(nejvetsi)) break;
    if (precteno == mista) {
      const size_t vetsi = size_t(std::min<qint64>(qint64(mista) * 2, nejvetsi + 1));
      TPugiBuffer novy = AlokujPugi(vetsi);
      if (novy) std::memcpy(novy.get(), buffer.get(), precteno);
      buffer = std::move(novy);
      mista = vetsi;
    }
  }
  if (const TVysledekCteni v = KonecCteni(soubor, precteno > size_t(nejvetsi), nejvetsi, chyba);
      v != TVysledekCteni::Nacteno)
    return v;
  // Ended by a zero, as the parser ends a copy of text in memory: same result, same positions
  // in messages. The document or `text` owns the buffer from here on, parsed or not.
  buffer.get()[precteno] = '\0';
  pugi::xml_parse_result r;
  if (text) {
    char* obsah = buffer.get();
    text->Pamet = std::move(buffer);
    text->Bajtu = precteno;
    r = doc.load_buffer_inplace(obsah, precteno + 1, VolbyCteni, pugi::encoding_utf8);
  } else {
    r = doc.load_buffer_inplace_own(buffer.release(), precteno + 1, VolbyCteni,
                                    pugi::encoding_utf8);
  }
  return ZkontrolujStrom(doc, r, chyba) ? TVysledekCteni::Nacteno : TVysledekCteni::Poskozeny;
}

}  // namespace

TVysledekCteni CtiXml(pugi::xml_document& doc, const QString& cesta, qint64 nejvetsi,
                      QString* chyba) {
  return CtiXmlNaMiste(doc, nullptr, cesta, nejvetsi, chyba);
}

TVysledekCteni CtiXml(pugi::xml_document& doc, TTextXml& text, const QString& cesta,
                      qint64 nejvetsi, QString* chyba) {
  return CtiXmlNaMiste(doc, &text, cesta, nejvetsi, chyba);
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
