/*
 * Reads the service's answers and plans course updates. Versions are decimal digit strings
 * compared as unsigned 64-bit numbers; JeNovejsi decides whether the web offers a newer one, and
 * NaplanujObnovu applies that to each available course and to the attachments. The answers are
 * searched for tags with Blok and HodnotaTagu, not parsed as XML, and items whose blocks are
 * missing keep their values. OznameniNaRade keeps a day stamp in an XML file.
 */
#include "service/Odpovedi.h"

#include <QFileInfo>

#include "platform/CeleCislo.h"
#include "platform/XmlSoubor.h"

namespace kvizel {

std::optional<std::uint64_t> CisloVerze(const QString& verze) {
  // Up to 20 digits and nothing else: "007" gives 7, while "1.2" or "" gives nullopt.
  if (verze.isEmpty() || verze.size() > 20) return std::nullopt;
  std::uint64_t hodnota = 0;
  for (const QChar znak : verze) {
    if (znak < QLatin1Char('0') || znak > QLatin1Char('9')) return std::nullopt;
    const std::uint64_t cislice = znak.unicode() - u'0';
    // Checks before multiplying that hodnota*10+cislice stays within 64 bits; twenty nines pass
    // the length test but fail here.
    if (hodnota > (UINT64_MAX - cislice) / 10) return std::nullopt;
    hodnota = hodnota * 10 + cislice;
  }
  return hodnota;
}

bool JeNovejsi(const QString& webVerze, const QString& verze) {
  const auto web = CisloVerze(webVerze);
  if (!web) return false;
  // A missing or invalid local version counts as VychoziVerze, which must itself parse; an invalid
  // web version is never newer. Example: web 12 against disk 9 is newer, web 12 against disk 12 is
  // not.
  const std::uint64_t naDisku = CisloVerze(verze).value_or(*CisloVerze(VychoziVerze));
  return *web > naDisku;
}

THlavicky HlavickyKatalogu(int appVer) {
  return {{"appVer", QByteArray::number(appVer)}};
}

THlavicky HlavickyKontrolyVerze(const TAppVersion& verze, const TZarizeni& zarizeni) {
  return {{"appName", "Kvizel"},
          {"appVer", QByteArray::number(verze.VersionCode)},
          {"vyrobce", zarizeni.Vyrobce.toUtf8()},
          {"oznaceni", zarizeni.Oznaceni.toUtf8()},
          {"model", zarizeni.Model.toUtf8()},
          {"sdk", QByteArray::number(zarizeni.SDK)},
          {"id", zarizeni.IDAndroid.toUtf8()},
          {"platform", verze.Platforma.toUtf8()}};
}

namespace {

bool JeJednicka(const QString& hodnota) {
  // Empty or non-numeric text counts as 0, so only a value parsing to 1 means yes.
  return CeleCislo(hodnota.toStdString()).value_or(0) == 1;
}

// Block of one item: nullopt without its tags, else the text between them.
std::optional<QString> BlokPolozky(const QString& jmeno, const QString& text) {
  return Blok(QLatin1Char('<') + jmeno + QLatin1Char('>'),
              QStringLiteral("</") + jmeno + QLatin1Char('>'), text);
}

QString Hodnota(const char* jmeno, const QString& blok) {
  const QString j = QString::fromLatin1(jmeno);
  return HodnotaTagu(QLatin1Char('<') + j + QLatin1Char('>'),
                     QStringLiteral("</") + j + QLatin1Char('>'), blok);
}

// Inside a block the values are read as they stand: a missing tag gives an empty value.
void NactiPolozku(const QString& blok, TKurz& kurz, bool vzdy) {
  // Dostupny is always replaced; an unavailable course keeps its earlier file and web version
  // unless vzdy is set.
  kurz.Dostupny = JeJednicka(Hodnota("dostupny", blok));
  if (!vzdy && !kurz.Dostupny) return;
  kurz.Soubor = Hodnota("soubor", blok);
  kurz.WebVerze = Hodnota("verze", blok);
}

}  // namespace

bool NactiKatalog(const QString& odpoved, TNastaveni& n) {
  // Lowercasing first makes the tag search case-insensitive, but the values read come back
  // lowercased as well.
  QString text = OdstranOdradkovani(odpoved.toLower());
  const QString otviraci = QStringLiteral("<kurzy>");
  const QString zaviraci = QStringLiteral("</kurzy>");
  // Only the first kurzy tags are cut away; without both tags the answer is rejected and n is left
  // as it was.
  if (!text.contains(otviraci) || !text.contains(zaviraci)) return false;
  text.remove(text.indexOf(otviraci), otviraci.size());
  text.remove(text.indexOf(zaviraci), zaviraci.size());
  for (size_t k = 0; k < n.Kurz.size(); ++k) {
    if (auto blok = BlokPolozky(IdentifikatoryKurzu[k], text)) {
      NactiPolozku(*blok, n.Kurz[k], false);
    }
  }
  if (auto blok = BlokPolozky(QStringLiteral("informace"), text)) {
    NactiPolozku(*blok, n.Informace, true);
  }
  if (auto blok = BlokPolozky(QStringLiteral("prilohy"), text)) {
    NactiPolozku(*blok, n.Prilohy, true);
  }
  return true;
}

TPlanObnovy NaplanujObnovu(TNastaveni& n, const std::array<bool, 4>& probiha) {
  TPlanObnovy plan;
  for (size_t k = 0; k < n.Kurz.size(); ++k) {
    TKurz& kurz = n.Kurz[k];
    if (!kurz.Dostupny) continue;
    plan.Nabizen[k] = true;
    kurz.Aktualizovat = JeNovejsi(kurz.WebVerze, kurz.Verze);
    plan.IkonaStazeni[k] = kurz.Aktualizovat;
    // Example: web 5 and disk 3, with a disk version other than VychoziVerze and no run in
    // progress, set offered, icon and automatic update; with the disk at VychoziVerze, only the
    // icon is set.
    plan.AutoAktualizace[k] = kurz.Aktualizovat && kurz.Verze != VychoziVerze && !probiha[k];
  }
  plan.StahnoutPrilohy = n.Prilohy.Dostupny && JeNovejsi(n.Prilohy.WebVerze, n.Prilohy.Verze);
  for (const TKurz& kurz : n.Kurz) plan.OdstranitKurzy |= kurz.Verze != VychoziVerze;
  return plan;
}

void NactiNovouVerzi(const QString& odpoved, TNovaVerze& v) {
  QString text = OdstranOdradkovani(odpoved);
  const QString otviraci = QStringLiteral("<novaVerze>");
  const QString zaviraci = QStringLiteral("</novaVerze>");
  // Nothing is lowercased here, so tags such as coNoveho match only in the case written; a field
  // whose tag is missing keeps its value.
  if (text.contains(otviraci) && text.contains(zaviraci)) {
    text.remove(text.indexOf(otviraci), otviraci.size());
    text.remove(text.indexOf(zaviraci), zaviraci.size());
  }
  if (auto h = Blok(QStringLiteral("<verze>"), QStringLiteral("</verze>"), text)) v.Verze = *h;
  if (auto h = Blok(QStringLiteral("<url>"), QStringLiteral("</url>"), text)) v.URL = *h;
  if (auto h = Blok(QStringLiteral("<coNoveho>"), QStringLiteral("</coNoveho>"), text)) {
    v.CoNoveho = *h;
  }
  if (auto h = Blok(QStringLiteral("<dostupna>"), QStringLiteral("</dostupna>"), text)) {
    v.Dostupna = JeJednicka(*h);
  }
}

bool OznameniNaRade(const QString& cesta, const QDate& dnes) {
  // A missing file, one NactiXml cannot read within 16 MiB, or one without CheckNewVersion makes
  // the notice due and writes nothing.
  if (!QFileInfo::exists(cesta)) return true;
  pugi::xml_document doc;
  if (!NactiXml(doc, cesta, 16 * 1024 * 1024)) return true;
  pugi::xml_node kontrola = doc.document_element().child("CheckNewVersion");
  if (!kontrola) return true;
  const QByteArray datum = dnes.toString(QStringLiteral("yyyyMMdd")).toUtf8();
  bool naRade = true;
  pugi::xml_node prvek = kontrola.child("CheckDate");
  if (prvek) {
    // The notice is due unless the stored stamp equals today's yyyyMMdd text; the stamp is
    // rewritten to today either way, so a second call on the same day returns false.
    naRade = datum != prvek.child_value();
  } else {
    prvek = kontrola.append_child("CheckDate");
  }
  prvek.remove_children();
  prvek.append_child(pugi::node_pcdata).set_value(datum.constData());
  UlozXml(doc, cesta);
  return naRade;
}

}  // namespace kvizel
