/*
 * Loads a size-limited XML file, and walks only the element children of a node; the guide and
 * attachment readers both build on these.
 */
#include "attachments/OmezeneCteni.h"

#include <QFile>
#include <QFileInfo>

#include "platform/XmlSoubor.h"

namespace kvizel {

bool NactiOmezeneXml(pugi::xml_document& doc, const QString& cesta, qint64 nejvice,
                     QString* chyba) {
  QFile soubor(cesta);
  if (!soubor.open(QIODevice::ReadOnly)) {
    if (chyba)
      *chyba = QFileInfo::exists(cesta) ? Text("soubor nelze otevřít") : Text("soubor neexistuje");
    return false;
  }
  // The size is checked on what was read too: a file may grow, or report no size at all.
  QByteArray obsah;
  // Reading nejvice + 1 bytes catches a file that outgrew its reported size. With a 4 MiB limit,
  // 4194305 bytes read means too large, and the message shows whole MB rounded down.
  if (soubor.size() <= nejvice) obsah = soubor.read(nejvice + 1);
  if (soubor.size() > nejvice || obsah.size() > nejvice) {
    if (chyba) *chyba = Text("soubor je příliš velký (nejvýše %1 MB)").arg(nejvice / (1024 * 1024));
    return false;
  }
  return NactiXmlText(doc, obsah, chyba);
}

pugi::xml_node PrvniPrvek(pugi::xml_node rodic) {
  pugi::xml_node n = rodic.first_child();
  while (n && n.type() != pugi::node_element) n = n.next_sibling();
  return n;
}

pugi::xml_node DalsiPrvek(pugi::xml_node n) {
  n = n.next_sibling();
  while (n && n.type() != pugi::node_element) n = n.next_sibling();
  return n;
}

}  // namespace kvizel
