/*
 * Reads the guide XML, either from a file or from bytes in memory; both paths enforce
 * NejvetsiSouborNavodu before parsing. Both share CtiNavod, which walks the element children of
 * stranky and builds one page each. It stops at the page limit or at the first page whose id or
 * obrazek is no integer. Headings are numbered only after the loop, against the pages actually
 * kept, and every error text is wrapped by ChybaNavodu.
 */
#include "attachments/Navod.h"

#include "attachments/OmezeneCteni.h"
#include "platform/CeleCislo.h"
#include "platform/XmlSoubor.h"

namespace kvizel {

namespace {

QString ChybaNavodu(const QString& duvod) {
  return Text("Návod nelze načíst: %1.").arg(duvod);
}

TCteniNavodu CtiNavod(const pugi::xml_document& doc) {
  TCteniNavodu r;
  const pugi::xml_node stranky = doc.document_element().child("stranky");
  if (!stranky) {
    r.Chyba = ChybaNavodu(Text("soubor nemá prvek stranky"));
    return r;
  }
  // Once stranky exists, the read counts as successful. Hitting the page limit keeps Uspech true
  // but sets Chyba: 201 pages give 200 pages plus a message.
  r.Uspech = true;
  for (pugi::xml_node n = PrvniPrvek(stranky); n; n = DalsiPrvek(n)) {
    if (static_cast<int>(r.Stranky.size()) >= NejviceStranNavodu) {
      r.Chyba = ChybaNavodu(Text("návod má víc než %1 stran").arg(NejviceStranNavodu));
      break;
    }
    const std::optional<int> id = CeleCislo(n.attribute("id").value());
    const std::optional<int> obrazek = CeleCislo(n.attribute("obrazek").value());
    if (!id || !obrazek) {
      r.Uspech = false;
      r.Chyba = ChybaNavodu(Text("strana %1 nemá platný atribut %2")
                                .arg(r.Stranky.size() + 1)
                                .arg(!id ? QStringLiteral("id") : QStringLiteral("obrazek")));
      break;
    }
    TStrankaNavodu s;
    s.ID = *id;
    // Only exactly 1 means a picture; 0 or 5 mean none.
    s.Obrazek = *obrazek == 1;
    s.Nadpis = QString::fromUtf8(n.attribute("nadpis").value());
    s.Popis = PrevedTextNavodu(QString::fromUtf8(n.attribute("popis").value()));
    // The file name follows the page's position, not its id, so the third page read uses
    // navod_3.png.
    if (s.Obrazek) s.SouborObrazku = QStringLiteral("navod_%1.png").arg(r.Stranky.size() + 1);
    r.Stranky.push_back(std::move(s));
  }
  // The count is final here. A bad fifth page gives four pages headed "(1/4)" to "(4/4)".
  const int celkem = static_cast<int>(r.Stranky.size());
  for (int i = 0; i < celkem; ++i)
    r.Stranky[static_cast<size_t>(i)].Hlavicka =
        HlavickaStranky(r.Stranky[static_cast<size_t>(i)].Nadpis, i + 1, celkem);
  return r;
}

}  // namespace

TCteniNavodu NactiNavod(const QString& cesta) {
  pugi::xml_document doc;
  QString duvod;
  if (!NactiOmezeneXml(doc, cesta, NejvetsiSouborNavodu, &duvod)) {
    TCteniNavodu r;
    r.Chyba = ChybaNavodu(duvod);
    return r;
  }
  return CtiNavod(doc);
}

TCteniNavodu NactiNavodText(const QByteArray& obsah) {
  pugi::xml_document doc;
  QString duvod;
  // Oversized bytes are refused before parsing. Their reason stays empty, so the generic "too
  // large" text is used.
  if (obsah.size() > NejvetsiSouborNavodu || !NactiXmlText(doc, obsah, &duvod)) {
    TCteniNavodu r;
    r.Chyba = ChybaNavodu(duvod.isEmpty() ? Text("soubor je příliš velký") : duvod);
    return r;
  }
  return CtiNavod(doc);
}

QString PrevedTextNavodu(const QString& text) {
  QString vysledek = text;
  vysledek.replace(QLatin1Char('#'), QStringLiteral("\r\n"));
  return vysledek;
}

QString HlavickaStranky(const QString& nadpis, int cislo, int celkem) {
  return nadpis + QStringLiteral(" (%1/%2)").arg(cislo).arg(celkem);
}

bool ObrazekNavoduPripustny(QSize velikost) {
  // Both sides must lie from 1 to NejvetsiStranaObrazkuNavodu, so an empty 0×0 size is refused.
  return velikost.width() >= 1 && velikost.height() >= 1 &&
         velikost.width() <= NejvetsiStranaObrazkuNavodu &&
         velikost.height() <= NejvetsiStranaObrazkuNavodu;
}

}  // namespace kvizel
