/*
 * Sets the two hooks to their real work: a dark-styled name dialog over the services' window, and
 * a start of the printing program with adresarAplikace_. Predej then chains name, save and start,
 * and returns false at the first step that fails.
 */
#include "protocol/gui/PredaniProtokolu.h"

#include "platform/gui/SluzbyOkna.h"
#include "platform/gui/TDialogVstupu.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

TPredaniProtokolu::TPredaniProtokolu(TSluzbyOkna& sluzby, QString adresarAplikace, QObject* rodic)
    : QObject(rodic), sluzby_(sluzby), adresarAplikace_(std::move(adresarAplikace)) {
  ZeptejSeNaJmeno = [this]() -> std::optional<QString> {
    return TDialogVstupu::ZeptejSe(sluzby_.Okno(), QString::fromUtf8("Jméno zkoušeného"),
                                   QStringLiteral("Kdo vyplnil test ?"), sluzby_.VelikostPisma(),
                                   TmavyVzhled());
  };
  SpustTisk = [](const QString& adresar) { return SpustTiskProtokolu(adresar); };
}

bool TPredaniProtokolu::Predej(TProtokol protokol) {
  const std::optional<QString> jmeno = ZeptejSeNaJmeno();
  if (!jmeno || jmeno->isEmpty()) return false;
  // The protocol is a copy, so the name lands only in what is saved.
  protokol.Jmeno = *jmeno;
  QString chyba;
  if (!UlozProtokol(adresarAplikace_ + SouborProtokolu, protokol, &chyba)) {
    sluzby_.ZobrazVarovani(QString::fromUtf8("Protokol nelze uložit"), chyba);
    return false;
  }
  if (!SpustTisk(adresarAplikace_)) {
    sluzby_.ZobrazToast(QString::fromUtf8("Tiskový program KvizelProtokol nelze spustit."));
    return false;
  }
  return true;
}

}  // namespace kvizel
