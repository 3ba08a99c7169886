/*
 * Runs the course service screens: builds the course-selection page and wires its four rows,
 * registers how each overlay panel is made and set up through TNaPozadani, and starts background
 * jobs through sluzby_.SpustUlohu for the catalogue, course downloads, attachments, deletion and
 * the new-version check. The per-course flags AutoAktualizaceBezi and StazeniBezi, with
 * StazeniPrilohBezi, are the state shared between the clicks here and the jobs. ObnovVyberKurzu
 * reads these flags to plan the rows and start automatic updates, and AutoAktualizaceSkoncila
 * clears them and closes the progress layer after the last update. JeLi returns a panel only once
 * it has been made, so handlers that may run before then check it.
 */
#include "service/gui/SluzbaOvladac.h"

#include <QKeyEvent>
#include <algorithm>

#include "platform/Hodiny.h"
#include "service/gui/PanelySluzby.h"
#include "service/gui/UlohySluzby.h"
#include "service/gui/VyberKurzuStranka.h"

namespace kvizel {

namespace {

// Accepts both the main Return key and the keypad Enter.
bool Enter(const QKeyEvent* e) {
  return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

TSluzbaOvladac::TSluzbaOvladac(TSluzbyOkna& sluzby, TStav& stav) : sluzby_(sluzby), stav_(stav) {
  tbiVyberKurzu = new TVyberKurzuStranka;
  connect(tbiVyberKurzu->btnVyberKurzuZpet, &QToolButton::clicked, this, [this] {
    if (actNastaveni) actNastaveni();
  });
  // Clicking a row's label goes through VyberKurzu, which downloads instead of selecting while the
  // download icon is offered; clicking the icon goes straight to StazeniKurzu. k is captured by
  // value, so each lambda keeps its own course.
  for (int k = 0; k < 4; ++k) {
    const TRadekKurzu& r = tbiVyberKurzu->Radky[size_t(k)];
    connect(r.layLbl, &TZaoblenyPanel::klik, this, [this, k] { VyberKurzu(k); });
    connect(r.img, &QToolButton::clicked, this, [this, k] { StazeniKurzu(k); });
  }
  connect(tbiVyberKurzu->imgOdstranitKurzy, &QToolButton::clicked, this,
          &TSluzbaOvladac::VymazKurzu);

  // ObnovVyberKurzu starts this single-shot one-second timer only while it is not active, so
  // several refreshes within that second lead to one attachment download.
  tmrDwnlPrilohy = new QTimer(this);
  tmrDwnlPrilohy->setObjectName(QStringLiteral("tmrDwnlPrilohy"));
  tmrDwnlPrilohy->setSingleShot(true);
  tmrDwnlPrilohy->setInterval(1000);
  connect(tmrDwnlPrilohy, &QTimer::timeout, this, &TSluzbaOvladac::tmrDwnlPrilohyTimer);
}

TStrankaOkna TSluzbaOvladac::StrankaVyberuKurzu() {
  TStrankaOkna s;
  s.Stranka = tbiVyberKurzu;
  s.Zpet = [this] {
    if (actNastaveni) actNastaveni();
  };
  return s;
}

void TSluzbaOvladac::VytvorPanelAktualizace() {
  rctDownload.Nastav([this] { return new TDownloadPanel(sluzby_.Okno()); },
                     [this](TDownloadPanel* panel) {
                       TPanelOkna p;
                       p.Panel = panel;
                       p.Poradi = TPoradiPanelu::rctDownload;
                       // Zpet does nothing and Klavesy returns true for every key. The rctCoNoveho
                       // handler returns false only for the keys its memo should get, so true here
                       // keeps every key from the screens beneath while the layer blocks.
                       p.Zpet = [] {};  // closing is refused while automatic updates run
                       p.Blokuje = true;
                       p.Klavesy = [](QKeyEvent*) { return true; };
                       sluzby_.PridejPanel(p);
                     });
}

void TSluzbaOvladac::VytvorPanelyNovinek() {
  rctCoNoveho.Nastav([this] { return new TCoNovehoPanel(sluzby_.Okno()); },
                     [this](TCoNovehoPanel* panel) {
                       connect(panel->btnCoNovehoOK, &TZaoblenyPanel::klik, this,
                               &TSluzbaOvladac::btnCoNovehoOKClick);
                       TPanelOkna p;
                       p.Panel = panel;
                       p.Poradi = TPoradiPanelu::rctCoNoveho;
                       p.Zpet = [panel] { panel->hide(); };
                       // Enter acts as the OK button. The handler returns false for Up, Down,
                       // PageUp and PageDown so the memo can scroll; for example, PageDown gives
                       // false and Enter gives true.
                       p.Klavesy = [this](QKeyEvent* e) {
                         if (Enter(e)) btnCoNovehoOKClick();
                         // The memo scrolls with the arrow and page keys.
                         return !(e->key() == Qt::Key_Up || e->key() == Qt::Key_Down ||
                                  e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown);
                       };
                       sluzby_.PridejPanel(p);
                     });

  // The confirmation of "Odstranit kurzy" lies among these panels.
  rctPotvrzeniMazani.Nastav([this] { return new TPotvrzeniMazaniPanel(sluzby_.Okno()); },
                            [this](TPotvrzeniMazaniPanel* panel) {
                              connect(panel->btnPotvrzeniZrusit, &TZaoblenyPanel::klik, panel,
                                      &QWidget::hide);
                              connect(panel->btnPotvrzeniOdstranit, &TZaoblenyPanel::klik, this,
                                      &TSluzbaOvladac::SpustVymazKurzu);
                              // Unlike the other panels, Poradi is left at its default here.
                              TPanelOkna m;
                              m.Panel = panel;
                              m.Zpet = [panel] { panel->hide(); };
                              // Escape cancels like Zrušit, and every key is reported as handled,
                              // including Enter.
                              m.Klavesy = [panel](QKeyEvent* e) {
                                if (e->key() == Qt::Key_Escape) panel->hide();
                                return true;
                              };
                              sluzby_.PridejPanel(m);
                            });
}

void TSluzbaOvladac::VytvorPanelNoveVerze() {
  layNovaVerze.Nastav([this] { return new TNovaVerzePanel(sluzby_.Okno()); },
                      [this](TNovaVerzePanel* panel) {
                        connect(panel->btnNovaVerzeOK, &TZaoblenyPanel::klik, this,
                                &TSluzbaOvladac::btnNovaVerzeNeClick);
                        connect(panel->btnGoToWeb, &TZaoblenyPanel::klik, this,
                                &TSluzbaOvladac::lblGoToWebClick);
                        TPanelOkna p;
                        p.Panel = panel;
                        p.Poradi = TPoradiPanelu::layNovaVerze;
                        p.Zpet = [panel] { panel->hide(); };
                        // Enter closes the announcement like Zavřít; it does not open the web
                        // page.
                        p.Klavesy = [this](QKeyEvent* e) {
                          if (Enter(e)) btnNovaVerzeNeClick();
                          return true;
                        };
                        sluzby_.PridejPanel(p);
                      });
}

QString TSluzbaOvladac::Adresa() const {
  // An empty VnucenaAdresa falls back to the settings' AdresaSluzby; any non-empty value overrides
  // it.
  return VnucenaAdresa.isEmpty() ? stav_.Nastaveni.AdresaSluzby : VnucenaAdresa;
}

// --- Catalogue ---------------------------------------------------------------------------------

void TSluzbaOvladac::SpustKatalog() {
  sluzby_.SpustUlohu(new TDostupneKurzyThread(sluzby_, stav_, *this), false);
}

void TSluzbaOvladac::btnVybratKurzClick() {
  SpustKatalog();
  sluzby_.PrejdiNa(tbiVyberKurzu);
}

void TSluzbaOvladac::ObnovVyberKurzu() {
  TNastaveni& n = stav_.Nastaveni;
  // A course being downloaded, automatically or from this screen, gets no second download.
  std::array<bool, 4> probiha{};
  for (size_t k = 0; k < 4; ++k) probiha[k] = AutoAktualizaceBezi[k] || StazeniBezi[k];
  // Courses already downloading are passed as busy, so the plan offers them neither the download
  // icon nor a new automatic update.
  const TPlanObnovy plan = NaplanujObnovu(n, probiha);
  for (size_t k = 0; k < 4; ++k) {
    TRadekKurzu& r = tbiVyberKurzu->Radky[k];
    // A course the plan does not offer only loses its icon; the enabled state of its label is left
    // as it was.
    if (!plan.Nabizen[k]) {
      r.img->hide();
      continue;
    }
    r.layLbl->setEnabled(true);
    r.lbl->setEnabled(true);
    // While the user's own download runs, layImg stays disabled as StazeniKurzu left it, so a
    // refresh cannot re-enable a second click.
    if (!StazeniBezi[k]) r.layImg->setEnabled(true);
    r.img->setVisible(plan.IkonaStazeni[k]);
    r.img->setEnabled(plan.IkonaStazeni[k]);
    if (plan.AutoAktualizace[k]) {
      auto* uloha = new TStazeniKurzuThread(sluzby_, stav_, *this);
      uloha->setKurzID(int(k));
      uloha->setAutoStart(true);
      // The failure flag is reset only when no update is running. For example, if course 0 failed
      // while course 1 is still updating, a new update of course 2 keeps the flag true and the
      // round still ends with the failure toast.
      if (!std::any_of(AutoAktualizaceBezi.begin(), AutoAktualizaceBezi.end(),
                       [](bool b) { return b; }))
        ChybaAutoAktualizace = false;  // a new round of updates
      // Set before the job starts, so AutoAktualizaceSkoncila and the next refresh already count
      // this course.
      AutoAktualizaceBezi[k] = true;
      sluzby_.SpustUlohu(uloha, false);
    }
  }
  // All three checks keep attachments to one download at a time.
  if (plan.StahnoutPrilohy && !StazeniPrilohBezi && !tmrDwnlPrilohy->isActive())
    tmrDwnlPrilohy->start();
  // This step only shows the deletion control; it never hides it.
  if (plan.OdstranitKurzy) {
    tbiVyberKurzu->layLblOdstranitKurzy->setEnabled(true);
    tbiVyberKurzu->lblOdstranitKurzy->setEnabled(true);
    tbiVyberKurzu->imgOdstranitKurzy->show();
  }
}

void TSluzbaOvladac::VyberKurzu(int kurz) {
  if (kurz < 0 || kurz > 3) return;
  const TRadekKurzu& r = tbiVyberKurzu->Radky[size_t(kurz)];
  if (!r.layLbl->isEnabled()) return;
  // While the download icon is offered and enabled, a click on the row downloads instead of
  // selecting.
  if (!r.img->isHidden() && r.layImg->isEnabled()) {
    StazeniKurzu(kurz);
    return;
  }
  // A course whose download has not finished has nothing to learn from yet.
  if (StazeniBezi[size_t(kurz)]) return;
  TNastaveni& n = stav_.Nastaveni;
  // The choice goes into the settings, and the signal carries the course's name to the settings
  // page, which opens next.
  n.VybranyKurz = kurz;
  Q_EMIT kurzVybran(kurz, n.Kurz[size_t(kurz)].Nazev);
  if (actNastaveni) actNastaveni();
}

void TSluzbaOvladac::StazeniKurzu(int kurz) {
  if (kurz < 0 || kurz > 3) return;
  const size_t k = size_t(kurz);
  const TRadekKurzu& r = tbiVyberKurzu->Radky[k];
  // The same conditions as a visible, enabled icon, so a stale click after the row was disabled
  // does nothing.
  if (r.img->isHidden() || !r.layImg->isEnabled()) return;
  if (StazeniBezi[k] || AutoAktualizaceBezi[k]) return;
  StazeniBezi[k] = true;
  auto* uloha = new TStazeniKurzuThread(sluzby_, stav_, *this);
  uloha->setKurzID(kurz);
  uloha->setAutoStart(false);
  // The row is disabled at once, so a second click queued behind this one starts nothing.
  tbiVyberKurzu->Radky[k].layImg->setEnabled(false);
  sluzby_.SpustUlohu(uloha, false);
}

void TSluzbaOvladac::AutoAktualizaceSkoncila(int kurz, bool uspech) {
  const size_t k = size_t(kurz);
  // The flag is cleared before the check below, so the last update to end finds none running.
  AutoAktualizaceBezi[k] = false;
  if (!uspech) ChybaAutoAktualizace = true;
  // The panel is made when an update first shows progress; one that never did is not.
  TDownloadPanel* panel = rctDownload.JeLi();
  // Fills this course's bar to whatever maximum it has been given.
  if (panel) panel->pbDwnl[k]->setValue(panel->pbDwnl[k]->maximum());
  // While any other update runs, the layer stays open.
  if (std::any_of(AutoAktualizaceBezi.begin(), AutoAktualizaceBezi.end(), [](bool b) { return b; }))
    return;
  // Visibility is read before hiding, so the success toast appears only if the user actually saw
  // the layer; a failure is reported either way.
  const bool zobrazen = panel && panel->isVisible();
  if (panel) {
    panel->hide();
    // Bars go back to 0 for the next round.
    for (QProgressBar* b : panel->pbDwnl) b->setValue(0);
  }
  if (ChybaAutoAktualizace)
    sluzby_.ZobrazToast(QString::fromUtf8("Některé kurzy se nepodařilo aktualizovat."), true);
  else if (zobrazen)
    sluzby_.ZobrazToast(QString::fromUtf8("Stažené kurzy byly aktualizovány"));
}

// --- Attachments and deletion ------------------------------------------------------------------

void TSluzbaOvladac::tmrDwnlPrilohyTimer() {
  // Stopping also covers a direct call while the timer is still pending.
  tmrDwnlPrilohy->stop();
  if (StazeniPrilohBezi) return;
  StazeniPrilohBezi = true;
  auto* uloha = new TStazeniPrilohThread(sluzby_, stav_, *this);
  uloha->setSoubor(QStringLiteral("prilohy"));
  sluzby_.SpustUlohu(uloha, false);
}

void TSluzbaOvladac::VymazKurzu() {
  // The focus starts on Zrušit, not on Odstranit.
  rctPotvrzeniMazani->show();
  rctPotvrzeniMazani->raise();
  rctPotvrzeniMazani->btnPotvrzeniZrusit->setFocus();
}

void TSluzbaOvladac::SpustVymazKurzu() {
  // The confirmation is hidden before the deletion job starts; unlike the other jobs here, this
  // SpustUlohu call passes no second argument.
  rctPotvrzeniMazani->hide();
  sluzby_.SpustUlohu(new TVymazKurzuThread(sluzby_, stav_, *this));
}

// --- New version -------------------------------------------------------------------------------

void TSluzbaOvladac::SpustKontroluVerze(bool uzivatel) {
  // The device details sent with the check come from the saved settings.
  const TZarizeni& z = stav_.Nastaveni.Zarizeni;
  auto* uloha = new TKontrolaNoveVerzeThread(sluzby_, stav_, *this);
  uloha->setAppVersion(AppVersion.VersionCode);
  uloha->setUserRequest(uzivatel);
  uloha->setVyrobce(z.Vyrobce);
  uloha->setOznaceni(z.Oznaceni);
  uloha->setModel(z.Model);
  uloha->setID(z.IDAndroid);
  uloha->setPlatforma(AppVersion.Platforma);
  uloha->setAndroidSDK(z.SDK);
  sluzby_.SpustUlohu(uloha, false);
}

void TSluzbaOvladac::OznamNovouVerzi(bool uzivatel) {
  // OznameniNaRade decides from App.Config and today's date on the window's clock; a check the
  // user asked for announces the new version even when it is not yet due.
  const bool naRade = OznameniNaRade(stav_.AdresarAplikace + QStringLiteral("App.Config"),
                                     sluzby_.Hodiny().Ted().date());
  if (!naRade && !uzivatel) return;
  layNovaVerze->lblNovaVerzePopis->setText(
      QString::fromUtf8("K dispozici je nová verze aplikace Kvizel (ver. ") + NovaVerze.Verze +
      QLatin1Char(')'));
  // The reply keeps its carriage returns; on screen they are line breaks.
  QString text = NovaVerze.CoNoveho;
  // The order matters: each "\r\n" becomes a single "\n" first, and only then do stray "\r" become
  // "\n". For example, "a\r\nb\rc" becomes "a\nb\nc"; the other order would turn "\r\n" into two
  // line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  layNovaVerze->lblNovaVerzeText->setText(text);
  // The memo gets the same text, so CoJeNoveho can show it later without a new reply.
  rctCoNoveho->memCoNoveho->setPlainText(text);
  layNovaVerze->show();
  layNovaVerze->raise();
}

void TSluzbaOvladac::CoJeNoveho() {
  rctCoNoveho->show();
  rctCoNoveho->raise();
}

void TSluzbaOvladac::btnCoNovehoOKClick() {
  // JeLi does not create the panel just to hide it.
  if (TCoNovehoPanel* p = rctCoNoveho.JeLi()) p->hide();
  // The flag is stored and the settings are written if a writer is connected; the writer's result
  // is not checked.
  stav_.Nastaveni.CoNoveho = 1;
  if (UlozNastaveni) UlozNastaveni();
}

void TSluzbaOvladac::btnNovaVerzeNeClick() {
  if (TNovaVerzePanel* p = layNovaVerze.JeLi()) p->hide();
}

void TSluzbaOvladac::lblGoToWebClick() {
  // Does nothing unless both an opener is connected and a web address is set.
  if (OtevriAdresu && !AdresaWebu.isEmpty()) OtevriAdresu(AdresaWebu);
}

}  // namespace kvizel
