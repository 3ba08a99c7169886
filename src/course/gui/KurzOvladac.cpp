/*
 * Runs the course's group screen and starts the jobs that load and clear the learning pages. The
 * constructor builds both pages and wires the group screen's buttons. StrankaSkupin and
 * RegistrujPanely give the window the page and the info panel, with their back, key and gesture
 * handlers. NactiSkupinyOtazek and SpustCteniOtazek start reading jobs that fill stav_ and the
 * pages. VybranaSkupinaOtazek holds the chosen group, set by VyberSkupiny and read by the keys,
 * gestures, info panel and question reader; UkonciVyuku ends a run with an optional save job
 * followed by the page-clearing job.
 */
#include "course/gui/KurzOvladac.h"

#include <QKeyEvent>

#include "course/CteniKurzu.h"
#include "course/gui/InfoSkupinaPanel.h"
#include "course/gui/UlohyKurzu.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "course/gui/VyukaStranka.h"
#include "platform/gui/TZaoblenyPanel.h"

namespace kvizel {

TKurzOvladac::TKurzOvladac(TSluzbyOkna& sluzby, TStav& stav) : sluzby_(sluzby), stav_(stav) {
  tbiVyberSkupiny = new TVyberSkupinyStranka;
  tbiOtazky = new TVyukaStranka;

  connect(tbiVyberSkupiny->btnVyberSkupinyZpet, &QToolButton::clicked, this,
          [this] { sluzby_.actPrevTab(); });
  connect(tbiVyberSkupiny->btnInfoSkupina, &QToolButton::clicked, this,
          &TKurzOvladac::btnInfoSkupinaClick);
  connect(tbiVyberSkupiny->rctZahajeniVyuky, &TZaoblenyPanel::klik, this, [this] {
    if (ZahajVyuku) ZahajVyuku();
  });
  // Learning cannot start before a group is chosen: VyberSkupiny turns this on, and
  // NactiSkupinyOtazek turns it off again for each reload.
  tbiVyberSkupiny->rctZahajeniVyuky->setEnabled(false);
}

void TKurzOvladac::RegistrujPanely() {
  // The panel is not built here: rctInfoSkupina gets a factory and a setup step that connects its
  // OK button and registers it with the window.
  rctInfoSkupina.Nastav([this] { return new TInfoSkupinaPanel(sluzby_.Okno()); },
                        [this](TInfoSkupinaPanel* panel) {
                          connect(panel->rctInfoSkupinaOK, &TZaoblenyPanel::klik, this,
                                  &TKurzOvladac::lblSkupinaOKClick);
                          TPanelOkna info;
                          info.Panel = panel;
                          info.Poradi = TPoradiPanelu::rctInfoSkupina;
                          info.Zpet = [panel] { panel->hide(); };
                          info.Klavesy = [this](QKeyEvent* e) {
                            if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
                              lblSkupinaOKClick();
                            // Every key is reported as handled while the panel is up, so keys do
                            // not reach the group screen beneath; Enter also closes the panel.
                            return true;
                          };
                          sluzby_.PridejPanel(info);
                        });
}

TStrankaOkna TKurzOvladac::StrankaSkupin() {
  TStrankaOkna s;
  s.Stranka = tbiVyberSkupiny;
  s.Zpet = [this] { sluzby_.actPrevTab(); };
  s.Klavesy = [this](QKeyEvent* e) { return KlavesaSkupin(e); };
  s.Gesto = [this](int kod, QWidget*) { GestoSkupin(kod); };
  return s;
}

// --- Groups -----------------------------------------------------------------------------------

void TKurzOvladac::NactiSkupinyOtazek() {
  sluzby_.ZobrazStin(true, QString::fromUtf8("Načítám skupiny otázek..."));
  // The wrong-answer file is named from the question file by a suffix: "otazky" gives
  // "otazky_err", to which the save job adds ".xml".
  stav_.SouborOtazek = QStringLiteral("otazky");
  stav_.SouborChybnychOdpovedi = stav_.SouborOtazek + QStringLiteral("_err");
  auto* cteni = new TCteniSkupinOtazekThread(sluzby_, stav_, *this);
  cteni->setAdresar(AdresarKurzu(stav_.Nastaveni.VybranyKurz));
  cteni->setSoubor(stav_.SouborOtazek);
  tbiVyberSkupiny->rctZahajeniVyuky->setEnabled(false);
  sluzby_.SpustUlohu(cteni);
}

void TKurzOvladac::VyberSkupiny(int id) {
  VybranaSkupinaOtazek = id;
  for (TSkupinaOtazek& s : stav_.SkupinyOtazek) {
    // Only the group whose ID equals id stays marked, so choosing another group clears the old
    // mark; groups with no rounded-panel row are skipped.
    s.Vybrano = s.ID == id;
    if (auto* r = qobject_cast<TZaoblenyPanel*>(s.Ramecek)) {
      tbiVyberSkupiny->OznacRadek(r, s.Vybrano);
      if (s.Vybrano) tbiVyberSkupiny->ZajistiViditelnost(r);
    }
  }
  tbiVyberSkupiny->rctZahajeniVyuky->setEnabled(true);
  tbiVyberSkupiny->btnInfoSkupina->setEnabled(true);
}

void TKurzOvladac::btnInfoSkupinaClick() {
  const int id = VybranaSkupinaOtazek;
  // -1 (nothing chosen, as after a fresh load) or an index past the list leaves the panel closed.
  if (id < 0 || id >= int(stav_.SkupinyOtazek.size())) return;
  const TSkupinaOtazek& s = stav_.SkupinyOtazek[size_t(id)];
  rctInfoSkupina->show();
  rctInfoSkupina->raise();
  rctInfoSkupina->lblNazevSkupiny->setText(s.Popis);
  rctInfoSkupina->lblSkupina_PocetOtazek->setText(QString::number(s.PocetOtazek));
  rctInfoSkupina->lblSkupina_PocetChyb->setText(QString::number(s.PocetChyb));
  rctInfoSkupina->lblSkupina_OtazekVTestu->setText(QString::number(s.OtazekTestu));
}

void TKurzOvladac::lblSkupinaOKClick() {
  if (TInfoSkupinaPanel* p = rctInfoSkupina.JeLi()) p->hide();
}

bool TKurzOvladac::KlavesaSkupin(QKeyEvent* e) {
  const int klavesa = e->key();
  const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
  const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
  const int pocet = int(stav_.SkupinyOtazek.size());
  if ((klavesa == Qt::Key_Down || klavesa == Qt::Key_Up) && pocet > 0) {
    // With 4 groups and index 3 chosen, Down clamps to 3 and Up gives 2; with nothing chosen (-1),
    // either key picks 0.
    int id = VybranaSkupinaOtazek;
    if (id < 0)
      id = 0;
    else
      id = std::clamp(id + (klavesa == Qt::Key_Down ? 1 : -1), 0, pocet - 1);
    VyberSkupiny(id);
    return true;
  }
  if (enter) {
    // Enter is reported as handled even when ZahajVyuku is unset.
    if (ZahajVyuku) ZahajVyuku();
    return true;
  }
  if (klavesa == Qt::Key_I && mod == Qt::NoModifier) {
    btnInfoSkupinaClick();
    return true;
  }
  return false;
}

void TKurzOvladac::GestoSkupin(int kod) {
  // A double tap starts learning only once a group is chosen; any other gesture code is ignored.
  if (kod == gesta::DvojityDotyk && VybranaSkupinaOtazek >= 0 && ZahajVyuku) return ZahajVyuku();
  if (kod == gesta::SwipeVpravo && ZpetZVyuky) ZpetZVyuky();
}

// --- Learning's content ----------------------------------------------------------------------

void TKurzOvladac::SpustCteniOtazek(bool jenChybne) {
  auto* cteni = new TCteniOtazekThread(sluzby_, stav_, *this);
  cteni->setAdresar(AdresarKurzu(stav_.Nastaveni.VybranyKurz));
  cteni->setVybranaSkupina(VybranaSkupinaOtazek);
  cteni->setJenChybneOtazky(jenChybne);
  sluzby_.SpustUlohu(cteni);
}

void TKurzOvladac::UkonciVyuku() {
  // With Opakovani on, the save job calls SpustVymazOtazek itself once the file is written;
  // otherwise the pages are cleared at once.
  if (stav_.Nastaveni.Opakovani)
    sluzby_.SpustUlohu(new TUlozeniChybnychOdpovediThread(sluzby_, stav_, *this));
  else
    SpustVymazOtazek();
}

void TKurzOvladac::SpustVymazOtazek() {
  auto* vymaz = new TVymazOtazekThread(sluzby_, stav_);
  vymaz->setPager(tbiOtazky->Pager);
  // Runs after the pager is emptied and the loaded questions are swapped out, so the return to the
  // group screen and vyukaUkoncena come after the pages are gone.
  vymaz->setHotovo([this] {
    tbiOtazky->btnZpetNaSkupiny->setEnabled(true);
    sluzby_.actPrevTab();
    Q_EMIT vyukaUkoncena();
  });
  sluzby_.SpustUlohu(vymaz);
}

}  // namespace kvizel
