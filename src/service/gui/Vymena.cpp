/*
 * Wraps the service library's calls in the records declared for the screens, so the jobs get
 * results without including the service's headers. Each call opens one connection from the address
 * and the application directory, runs one command and copies the library's result field by field
 * into the screen record.
 */
#include "service/gui/Vymena.h"

#include "service/Odpovedi.h"
#include "service/Pozadavky.h"
#include "service/Stahovani.h"

namespace kvizel {

// NaplanujObnovu may change the settings (it fills Aktualizovat); its plan is then copied field by
// field.
TObnovaVyberu NaplanujObnovuVyberu(TNastaveni& n, const std::array<bool, 4>& probiha) {
  const TPlanObnovy p = NaplanujObnovu(n, probiha);
  TObnovaVyberu o;
  o.Nabizen = p.Nabizen;
  o.IkonaStazeni = p.IkonaStazeni;
  o.AutoAktualizace = p.AutoAktualizace;
  o.StahnoutPrilohy = p.StahnoutPrilohy;
  o.OdstranitKurzy = p.OdstranitKurzy;
  return o;
}

bool StahniKatalog(const QString& adresa, const QString& adresarAplikace, int appVer,
                   TNastaveni& n) {
  TSpojeni spojeni(ParametryStahovani(adresa, adresarAplikace));
  const TOdpoved r = spojeni.Prikaz(PrikazKatalogu, HlavickyKatalogu(appVer));
  // A failed reply returns false without reading its text.
  return r.Uspech && NactiKatalog(r.Text, n);
}

TStazeniBalicku StahniBalicekSluzby(const QString& adresa, const QString& adresarAplikace,
                                    const QString& balicek, bool postupne,
                                    std::function<void(int)> seznamNacten,
                                    std::function<void(int, int)> prubeh) {
  TSpojeni spojeni(ParametryStahovani(adresa, adresarAplikace));
  TUdalostiStazeni u;
  u.SeznamNacten = std::move(seznamNacten);
  u.Prubeh = std::move(prubeh);
  // postupne picks the staged mode, in which files already on disk stay until the whole package
  // has arrived.
  const TVysledekStazeni v =
      StahniBalicek(spojeni, adresarAplikace, balicek,
                    postupne ? TZpusobStazeni::Postupne : TZpusobStazeni::Primo, u);
  TStazeniBalicku s;
  s.Uspech = v.Uspech;
  s.SeznamStazen = v.SeznamStazen;
  s.Zpracovano = v.Zpracovano;
  s.ChybnySoubor = v.ChybnySoubor;
  s.Chyba = v.Chyba;
  return s;
}

TMazaniKurzu VymazVsechnyKurzy(const QString& adresarAplikace) {
  const TVysledekMazani v = VymazKurzy(adresarAplikace);
  TMazaniKurzu m;
  m.Uspech = v.Uspech;
  m.ChybnyKurz = v.ChybnyKurz;
  m.Chyba = v.Chyba;
  return m;
}

bool ZjistiNovouVerzi(const QString& adresa, const QString& adresarAplikace, int komunikace,
                      const TAppVersion& verze, const TZarizeni& zarizeni, TUdajeNoveVerze& v) {
  // The reply is read into a record seeded with v's current values, so tags missing from the reply
  // keep them; v is written only after a successful reply.
  TSpojeni spojeni(ParametryKontrolyVerze(adresa, adresarAplikace, komunikace));
  const TOdpoved r =
      spojeni.Prikaz(PrikazKontrolyVerze, HlavickyKontrolyVerze(verze, zarizeni), true);
  if (!r.Uspech) return false;
  TNovaVerze n{v.Verze, v.URL, v.CoNoveho, v.Dostupna};
  NactiNovouVerzi(r.Text, n);
  v = TUdajeNoveVerze{n.Verze, n.URL, n.CoNoveho, n.Dostupna};
  return true;
}

bool OznameniDnesNaRade(const QString& cestaNastaveni, const QDate& dnes) {
  return OznameniNaRade(cestaNastaveni, dnes);
}

}  // namespace kvizel
