/*
 * Runs the service jobs of the course screens on worker threads: reading the catalogue,
 * downloading one course or the attachments, deleting all course data and asking for a new program
 * version. Each Execute copies what it needs from the shared state and the controller inside a
 * first Synchronize, does the network or disk work outside it on those copies, and writes results
 * and widget changes back in a later Synchronize. The controller's flags ZjistovaniKurzu,
 * StazeniBezi and StazeniPrilohBezi are cleared here when a job ends. The Selhani overrides undo
 * what a job had started before handing the message to TPracovniVlakno.
 */
#include "service/gui/UlohySluzby.h"

#include <QElapsedTimer>

#include "platform/gui/SluzbyOkna.h"
#include "service/Prikazy.h"
#include "service/gui/PanelySluzby.h"
#include "service/gui/SluzbaOvladac.h"
#include "service/gui/VyberKurzuStranka.h"

namespace kvizel {

namespace {

// Decodes a UTF-8 literal, so the Czech texts with diacritics below show correctly.
QString T(const char* text) {
  return QString::fromUtf8(text);
}

// Only what a catalogue reply sets is taken over: the versions on disk may have changed
// meanwhile (a download that ended while the request ran).
void PrevezmiKatalog(const TKurz& z, TKurz& k) {
  k.WebVerze = z.WebVerze;
  k.Soubor = z.Soubor;
  k.Dostupny = z.Dostupny;
}

// The progress of a large list is shown at most this often, not once per file.
constexpr qint64 IntervalPrubehuMs = 40;

}  // namespace

// --- Catalogue ---------------------------------------------------------------------------------

TDostupneKurzyThread::TDostupneKurzyThread(TSluzbyOkna& sluzby, TStav& stav,
                                           TSluzbaOvladac& ovladac)
    : sluzby_(sluzby), stav_(stav), ovladac_(ovladac) {}

// Reads the catalogue into a copy of the settings, then merges it into the live settings and
// refreshes the course selection.
void TDostupneKurzyThread::Execute() {
  QString adresa, adresar;
  int appVer = 0;
  TNastaveni kopie;
  // Checking and setting ZjistovaniKurzu happen in the same Synchronize, so a second catalogue job
  // started during a running one sees the flag and ends without a request.
  Synchronize([&] {
    if (ovladac_.ZjistovaniKurzu) return;  // the running job's refresh serves both
    ovladac_.ZjistovaniKurzu = true;
    fZacal = true;
    adresa = ovladac_.Adresa();
    adresar = stav_.AdresarAplikace;
    appVer = ovladac_.AppVersion.VersionCode;
    kopie = stav_.Nastaveni;
  });
  // fZacal is still false when another refresh was running; nothing is reset then, and Selhani
  // leaves the flag alone too.
  if (!fZacal) return;

  // The reply is read here, into a copy, so a 10 MB body never holds up the window.
  const bool nacteno = StahniKatalog(adresa, adresar, appVer, kopie);

  // The copy is merged field by field rather than replacing the live settings, so a course version
  // written meanwhile (a finished download) is kept.
  Synchronize([&] {
    if (nacteno) {
      TNastaveni& n = stav_.Nastaveni;
      for (size_t k = 0; k < n.Kurz.size(); ++k) PrevezmiKatalog(kopie.Kurz[k], n.Kurz[k]);
      PrevezmiKatalog(kopie.Informace, n.Informace);
      PrevezmiKatalog(kopie.Prilohy, n.Prilohy);
    }
    // The selection is rebuilt whether or not the reply was read, and only then is the flag
    // released.
    ovladac_.ObnovVyberKurzu();
    ovladac_.ZjistovaniKurzu = false;
  });
}

// Only the job that set the flag clears it, so a failing duplicate job cannot release the flag of
// the refresh still running.
void TDostupneKurzyThread::Selhani(const QString& zprava) {
  if (fZacal) {
    ovladac_.ZjistovaniKurzu = false;
    ovladac_.ObnovVyberKurzu();
  }
  TPracovniVlakno::Selhani(zprava);
}

// --- Course download ----------------------------------------------------------------------------

TStazeniKurzuThread::TStazeniKurzuThread(TSluzbyOkna& sluzby, TStav& stav, TSluzbaOvladac& ovladac)
    : sluzby_(sluzby), stav_(stav), ovladac_(ovladac) {}

// fKurzId starts at -1, which makes Execute end at once until a valid course is set here or in
// setKurz.
void TStazeniKurzuThread::setKurzID(int id) {
  if (id < 0 || id > 3) return;
  fKurzId = id;
  fKurz = IdentifikatoryKurzu[size_t(id)];
}

// The package name is stored lower-case and its upper-case form is compared with the row names;
// for example "kte" gives fKurz "kte" and fKurzId 1. A name that matches no row leaves fKurzId
// unchanged.
void TStazeniKurzuThread::setKurz(const QString& kurz) {
  fKurz = kurz.toLower();
  for (int k = 0; k < 4; ++k)
    if (kurz.toUpper() == QString::fromLatin1(ZnackaKurzu(k))) fKurzId = k;
}

void TStazeniKurzuThread::Execute() {
  if (fKurzId < 0) return;
  const size_t k = size_t(fKurzId);
  const QString znacka = fKurz.toUpper();
  QString adresa, adresar;
  // An automatic update leaves the selection row alone; a user's download disables the row's icon
  // and shows its bar at 0 of 1 until the file list is known.
  Synchronize([&] {
    adresa = ovladac_.Adresa();
    adresar = stav_.AdresarAplikace;
    if (fAutoStart) return;
    sluzby_.ZobrazInfoPanel(T("Kurz ") + znacka, T("Příprava ke stažení..."));
    TRadekKurzu& r = ovladac_.tbiVyberKurzu->Radky[k];
    r.layImg->setEnabled(false);
    r.pb->setRange(0, 1);
    r.pb->setValue(0);
    r.layPb->show();
  });

  // The bar is chosen only once the list arrives: the download panel's bar for an automatic
  // update, the row's bar otherwise. It stays null if the list never comes.
  QProgressBar* bar = nullptr;
  QElapsedTimer odPrubehu;
  auto seznamNacten = [&](int celkem) {
    fFilesCount = celkem;
    fDownloadCount = 0;
    Synchronize([&] {
      if (fAutoStart) {
        bar = ovladac_.rctDownload->pbDwnl[k];
        ovladac_.rctDownload->show();
        ovladac_.rctDownload->raise();
      } else {
        sluzby_.SkryjInfoPanel();
        bar = ovladac_.tbiVyberKurzu->Radky[k].pb;
      }
      // An empty list still shows a bar that fills at the end.
      bar->setRange(0, std::max(celkem, 1));
      bar->setValue(0);
    });
    // The timer starts after the bar is set up, so progress arriving within the first 40 ms is not
    // drawn.
    odPrubehu.start();
  };
  auto prubeh = [&](int hotovo, int celkem) {
    fDownloadCount = hotovo;
    // Updates within 40 ms of the last drawn one are skipped, but the final count (hotovo equal to
    // celkem) always passes, so the bar ends full; with 500 files arriving over 2 seconds about 50
    // updates reach the window.
    if (hotovo < celkem && odPrubehu.elapsed() < IntervalPrubehuMs) return;
    odPrubehu.restart();
    Synchronize([&] {
      if (bar) bar->setValue(hotovo);
    });
  };

  const TVysledekStazeni v =
      StahniBalicekSluzby(adresa, adresar, fKurz, fAutoStart, seznamNacten, prubeh);
  // The final processed count replaces the last count reported through the progress callback.
  fDownloadCount = v.Zpracovano;
  fUspechStazeni = v.Uspech;
  if (!v.Uspech) fFName = v.ChybnySoubor;
  // Konec touches widgets and the settings, so it runs inside Synchronize.
  Synchronize([&] { Konec(v.Uspech, v.SeznamStazen, v.Chyba); });
}

// Shared end of a download, from Execute or from Selhani: updates the course's version, restores
// or hands over the progress display, saves the settings and reports a failure.
void TStazeniKurzuThread::Konec(bool uspech, bool seznamStazen, const QString& chyba) {
  // Set first, so a later Selhani does not run the end step a second time.
  fUkonceno = true;
  const size_t k = size_t(fKurzId);
  const QString znacka = fKurz.toUpper();
  TKurz& kurz = stav_.Nastaveni.Kurz[k];
  if (uspech) {
    // On success the version on disk becomes the catalogue's version and the pending update flag
    // is dropped.
    kurz.Verze = kurz.WebVerze;
    kurz.Aktualizovat = false;
  }
  TRadekKurzu& radek = ovladac_.tbiVyberKurzu->Radky[k];
  if (uspech) {
    radek.img->hide();
    // A course is on disk now: it can be deleted again.
    ovladac_.tbiVyberKurzu->layLblOdstranitKurzy->setEnabled(true);
    ovladac_.tbiVyberKurzu->imgOdstranitKurzy->show();
  }
  // An automatic update reports to the controller; a user's download clears its own StazeniBezi
  // entry and restores the row.
  if (fAutoStart) {
    ovladac_.AutoAktualizaceSkoncila(fKurzId, uspech);
  } else {
    ovladac_.StazeniBezi[k] = false;
    // Also when the list never came: the info panel of the first step must not stay up.
    sluzby_.SkryjInfoPanel();
    radek.layPb->hide();
    radek.layImg->setEnabled(true);
  }
  // UlozNastaveni is called only when the controller has one set.
  if (ovladac_.UlozNastaveni) ovladac_.UlozNastaveni();

  // Failure messages: no file list gives a toast with the reason; a named failed file gives a
  // warning naming it; otherwise the error itself is shown as a warning.
  if (uspech) return;
  if (!seznamStazen) {
    sluzby_.ZobrazToast(T("Kurz %1 nelze stáhnout. %2").arg(znacka, chyba), true);
  } else if (!fFName.isEmpty()) {
    sluzby_.ZobrazVarovani(T("Chyba stažení"), T("Chyba stažení souboru ") + fFName +
                                                   T(" v kurzu ") + znacka + T(".\n") +
                                                   T("Kontaktujte autora."));
  } else {
    sluzby_.ZobrazVarovani(T("Chyba stažení"), chyba);
  }
}

// Runs Konec only when it has not run yet and a course was set; passing true for seznamStazen
// keeps the message out of the toast branch.
void TStazeniKurzuThread::Selhani(const QString& zprava) {
  if (!fUkonceno && fKurzId >= 0) Konec(false, true, zprava);
  TPracovniVlakno::Selhani(zprava);
}

// --- Attachments ---------------------------------------------------------------------------------

TStazeniPrilohThread::TStazeniPrilohThread(TSluzbyOkna& sluzby, TStav& stav,
                                           TSluzbaOvladac& ovladac)
    : sluzby_(sluzby), stav_(stav), ovladac_(ovladac) {}

// Downloads the attachment package staged, then updates the attachments' version or shows a toast,
// and emits prilohyStazeny in both cases.
void TStazeniPrilohThread::Execute() {
  if (fSoubor.isEmpty()) return;
  QString adresa, adresar;
  Synchronize([&] {
    adresa = ovladac_.Adresa();
    adresar = stav_.AdresarAplikace;
  });
  // Staged like an automatic course update: the attachments on disk stay readable until the
  // new ones have all arrived.
  const TVysledekStazeni v = StahniBalicekSluzby(adresa, adresar, fSoubor, true);
  fUspechStazeni = v.Uspech;
  fFName = v.ChybnySoubor;
  Synchronize([&] {
    // Cleared before the result is handled, so a new attachments download can start after either
    // outcome.
    ovladac_.StazeniPrilohBezi = false;
    if (v.Uspech) {
      // Only Verze changes; WebVerze was set by the catalogue refresh.
      stav_.Nastaveni.Prilohy.Verze = stav_.Nastaveni.Prilohy.WebVerze;
      if (ovladac_.UlozNastaveni) ovladac_.UlozNastaveni();
    } else {
      sluzby_.ZobrazToast(T("Přílohy se nepodařilo aktualizovat. ") + v.Chyba, true);
    }
    Q_EMIT ovladac_.prilohyStazeny();
  });
}

// Clears the running flag also when the job fails, so the attachments can be requested again.
void TStazeniPrilohThread::Selhani(const QString& zprava) {
  ovladac_.StazeniPrilohBezi = false;
  TPracovniVlakno::Selhani(zprava);
}

// --- Deletion ------------------------------------------------------------------------------------

TVymazKurzuThread::TVymazKurzuThread(TSluzbyOkna& sluzby, TStav& stav, TSluzbaOvladac& ovladac)
    : sluzby_(sluzby), stav_(stav), ovladac_(ovladac) {}

// Deletes the course files off the window, then resets the versions of the deleted courses, clears
// the selected course, saves and reads the catalogue again.
void TVymazKurzuThread::Execute() {
  QString adresar;
  Synchronize([&] {
    adresar = stav_.AdresarAplikace;
    sluzby_.ZobrazInfoPanel(T("Mazání kurzů"), T("Probíhá mazání dat kurzů"));
  });
  const TVysledekMazani v = VymazKurzy(adresar);
  Synchronize([&] {
    TNastaveni& n = stav_.Nastaveni;
    // Courses after the one that stopped the deletion are still whole on disk.
    const int smazano = v.Uspech ? 4 : std::clamp(v.ChybnyKurz + 1, 0, 4);
    for (int k = 0; k < smazano; ++k) n.Kurz[size_t(k)].Verze = VychoziVerze;
    n.VybranyKurz = -1;
    // Choosing the same course again must load it again.
    n.VychoziKurz = -1;
    // Emitted after the versions and the selected course are reset, so receivers see the emptied
    // state.
    Q_EMIT ovladac_.kurzyVymazany();
    TVyberKurzuStranka* s = ovladac_.tbiVyberKurzu;
    s->layLblOdstranitKurzy->setEnabled(true);
    s->imgOdstranitKurzy->show();
    if (ovladac_.UlozNastaveni) ovladac_.UlozNastaveni();
    sluzby_.SkryjInfoPanel();
    // A new catalogue job rebuilds the selection, which now sees the reset versions.
    ovladac_.SpustKatalog();
    if (v.Uspech)
      sluzby_.ZobrazToast(T("Soubory kurzů byly odstraněny"));
    else
      sluzby_.ZobrazVarovani(T("Mazání kurzů"), v.Chyba);
  });
}

// --- New-version check ---------------------------------------------------------------------------

TKontrolaNoveVerzeThread::TKontrolaNoveVerzeThread(TSluzbyOkna& sluzby, TStav& stav,
                                                   TSluzbaOvladac& ovladac)
    : sluzby_(sluzby), stav_(stav), ovladac_(ovladac) {}

// Asks the service for a new version, stores the reply in the controller and announces a new
// version or, for a user's request, the result.
void TKontrolaNoveVerzeThread::Execute() {
  QString adresa, adresar;
  // Replaced in the first Synchronize by the value from the settings.
  int komunikace = 10;
  TNovaVerze nova;
  Synchronize([&] {
    adresa = ovladac_.Adresa();
    adresar = stav_.AdresarAplikace;
    komunikace = stav_.Nastaveni.Komunikace;
    // Starts from the controller's last reply, so fields whose tags a reply lacks keep their
    // previous values.
    nova = ovladac_.NovaVerze;
    if (fUserRequest) sluzby_.ZobrazInfoPanel(T("Nová verze"), T("Kontrola nové verze"));
  });

  // The device data come from the setters, called before the job starts.
  TAppVersion verze;
  verze.VersionCode = fAppVersion;
  verze.Platforma = fPlatform;
  TZarizeni zarizeni;
  zarizeni.Vyrobce = fMobilVyrobce;
  zarizeni.Oznaceni = fMobilOznaceni;
  zarizeni.Model = fMobilModel;
  zarizeni.IDAndroid = fZarizeniID;
  zarizeni.SDK = fAndroidSDK;
  // Any reply but 200 is a failed check, also for the info panel of a user's request.
  if (!ZjistiNovouVerzi(adresa, adresar, komunikace, verze, zarizeni, nova)) {
    if (fUserRequest) {
      Synchronize([&] {
        sluzby_.SkryjInfoPanel();
        sluzby_.ZobrazToast(T("Chyba při zjištění nové verze"));
      });
    }
    return;
  }
  // The reply is stored even when no new version exists; an automatic check with no new version
  // shows nothing.
  Synchronize([&] {
    ovladac_.NovaVerze = nova;
    if (nova.Dostupna) {
      sluzby_.SkryjInfoPanel();
      ovladac_.OznamNovouVerzi(fUserRequest);
    } else if (fUserRequest) {
      sluzby_.SkryjInfoPanel();
      sluzby_.ZobrazToast(T("Používáte aktuální verzi"));
    }
  });
}

// The info panel is shown only for a user's request, so only then is it hidden here.
void TKontrolaNoveVerzeThread::Selhani(const QString& zprava) {
  if (fUserRequest) sluzby_.SkryjInfoPanel();
  TPracovniVlakno::Selhani(zprava);
}

}  // namespace kvizel
