/*
 * Each call opens a TSpojeni of its own for one exchange, so a connection lasts only for that
 * call. The catalogue and packages use the download parameters, and the version check uses the
 * connect time-out taken from `komunikace`.
 */
#include "service/Prikazy.h"

#include "service/Pozadavky.h"

namespace kvizel {

bool StahniKatalog(const QString& adresa, const QString& adresarAplikace, int appVer,
                   TNastaveni& n) {
  TSpojeni spojeni(ParametryStahovani(adresa, adresarAplikace));
  const TOdpovedSluzby r = spojeni.Prikaz(PrikazKatalogu, HlavickyKatalogu(appVer));
  // The && means NactiKatalog runs only for a reply with code 200, so `n` stays unchanged after a
  // failed exchange.
  return r.Uspech && NactiKatalog(r.Text, n);
}

TVysledekStazeni StahniBalicekSluzby(const QString& adresa, const QString& adresarAplikace,
                                     const QString& balicek, bool postupne,
                                     std::function<void(int)> seznamNacten,
                                     std::function<void(int, int)> prubeh) {
  TSpojeni spojeni(ParametryStahovani(adresa, adresarAplikace));
  TUdalostiStazeni u;
  u.SeznamNacten = std::move(seznamNacten);
  u.Prubeh = std::move(prubeh);
  return StahniBalicek(spojeni, adresarAplikace, balicek,
                       postupne ? TZpusobStazeni::Postupne : TZpusobStazeni::Primo, u);
}

bool ZjistiNovouVerzi(const QString& adresa, const QString& adresarAplikace, int komunikace,
                      const TAppVersion& verze, const TZarizeni& zarizeni, TNovaVerze& v) {
  TSpojeni spojeni(ParametryKontrolyVerze(adresa, adresarAplikace, komunikace));
  const TOdpovedSluzby r =
      spojeni.Prikaz(PrikazKontrolyVerze, HlavickyKontrolyVerze(verze, zarizeni), true);
  // `v` is left unchanged without a 200 reply; otherwise only the fields whose tags came are
  // changed.
  if (!r.Uspech) return false;
  NactiNovouVerzi(r.Text, v);
  return true;
}

}  // namespace kvizel
