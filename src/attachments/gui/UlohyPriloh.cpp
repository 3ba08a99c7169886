#include "attachments/gui/UlohyPriloh.h"

#include <QFile>
#include <QImageReader>
#include <QScrollBar>

#include "attachments/Navod.h"
#include "attachments/Prilohy.h"
#include "attachments/gui/MeridloFontu.h"
#include "attachments/gui/NavodStranka.h"
#include "attachments/gui/PrilohyOvladac.h"
#include "attachments/gui/PrilohyStranky.h"
#include "attachments/gui/TabulkaPrilohy.h"
#include "platform/gui/SluzbyOkna.h"

namespace kvizel {

namespace {

// Entries and pages are handed to the window in batches: one hand-over per entry would cost
// a long list more in thread switches than in building.
constexpr size_t Davka = 50;

// A guide picture is kept no larger than the screen can use (550 high, twice for dense
// screens), so ten large pictures cannot take the memory.
constexpr int NejvetsiSirkaKresby = 2400;
constexpr int NejvetsiVyskaKresby = 1100;

QString SouborPriloh(const QString& adresar) {
  return adresar + QStringLiteral("prilohy.xml");
}

}  // namespace

// --- The attachment list -------------------------------------------------------------------

TCteniSeznamuPrilohThread::TCteniSeznamuPrilohThread(TSluzbyOkna& sluzby, TPrilohyOvladac& prilohy,
                                                     QString adresar)
    : sluzby_(sluzby), prilohy_(prilohy), fAdresar(std::move(adresar)) {}

void TCteniSeznamuPrilohThread::Execute() {
  TPrilohyStranka* s = prilohy_.tbiPrilohy;
  Synchronize([&] {
    s->VymazPolozky();
    prilohy_.SeznamPriloh.clear();
  });
  const QString soubor = SouborPriloh(fAdresar);
  if (!QFile::exists(soubor)) return;

  const TCteniSeznamuPriloh r = NactiSeznamPriloh(soubor);
  for (size_t zacatek = 0; zacatek < r.Polozky.size(); zacatek += Davka) {
    Synchronize([&] {
      s->vsbPrilohyObsah->setUpdatesEnabled(false);
      for (size_t i = zacatek; i < std::min(r.Polozky.size(), zacatek + Davka); ++i) {
        TPolozkaPriloh p;
        static_cast<TSeznamPriloh&>(p) = r.Polozky[i];
        QLabel* popisek = nullptr;
        TZaoblenyPanel* box = s->PridejPolozku(p.ID, p.Popis, sluzby_.VelikostPisma(), &popisek);
        TPrilohyOvladac* ovladac = &prilohy_;
        QObject::connect(box, &TZaoblenyPanel::klik, ovladac,
                         [ovladac, box] { ovladac->VyberPrilohy(box->property("tag").toInt()); });
        p.Ramecek = box;
        p.Popisek = popisek;
        prilohy_.SeznamPriloh.push_back(p);
      }
      s->vsbPrilohyObsah->setUpdatesEnabled(true);
    });
  }
  Synchronize([&] {
    if (!r.Uspech && !r.Chyba.isEmpty()) sluzby_.ZobrazToast(r.Chyba, true);
    Q_EMIT prilohy_.seznamNacten(r.Uspech);
  });
}

// --- One attachment's table ---------------------------------------------------------------

TCteniPrilohyThread::TCteniPrilohyThread(TSluzbyOkna& sluzby, TPrilohyOvladac& prilohy,
                                         QString adresar)
    : sluzby_(sluzby), prilohy_(prilohy), fAdresar(std::move(adresar)) {}

void TCteniPrilohyThread::Execute() {
  QFont pismo;
  Synchronize([&] {
    sluzby_.ZobrazStin(true, QString::fromUtf8("Načítám přílohu"));
    pismo = prilohy_.tbiPriloha->Tabulka->font();
  });

  // Reading and measuring need no screen: the window stays live (and the overlay turns)
  // while a large table is laid out.
  const TCteniTabulky t = NactiTabulku(SouborPriloh(fAdresar), fID);
  TRozlozeniTabulky rozlozeni;
  const TMeridloFontu meridlo(pismo);
  if (t.Uspech) rozlozeni = RozlozTabulku(t.Popis, meridlo, fFontSize);

  Synchronize([&] {
    if (!t.Uspech) {
      // The screen stays as it was and usable; the toast says why.
      sluzby_.ZobrazStin(false, QString());
      sluzby_.ZobrazToast(t.Chyba, true);
      return;
    }
    prilohy_.VelikostPismaPrilohy = fFontSize;
    TPrilohaStranka* s = prilohy_.tbiPriloha;
    s->Tabulka->Nastav(std::move(rozlozeni), meridlo.Pismo(false, fFontSize));
    s->lblVelikostPrilohy->setText(QString::number(fFontSize * 100 / VychoziVelikostPrilohy) +
                                   QStringLiteral(" %"));
    sluzby_.ZobrazStin(false, QString());
    sluzby_.PrejdiNa(s);
    // A zoom step keeps the part of the table that was in view.
    s->scbTabulka->horizontalScrollBar()->setValue(
        qRound(prilohy_.posunX_ * s->scbTabulka->horizontalScrollBar()->maximum()));
    s->scbTabulka->verticalScrollBar()->setValue(
        qRound(prilohy_.posunY_ * s->scbTabulka->verticalScrollBar()->maximum()));
  });
}

// --- The guide ---------------------------------------------------------------------------

TCteniNapovedyThread::TCteniNapovedyThread(TSluzbyOkna& sluzby, TPrilohyOvladac& prilohy,
                                           QString adresar)
    : sluzby_(sluzby), prilohy_(prilohy), fAdresar(std::move(adresar)) {
  prilohy_.NadpisyNavodu.clear();
}

void TCteniNapovedyThread::Execute() {
  TNavodStranka* s = prilohy_.tbiNavod;
  Synchronize([&] {
    s->VymazStranky();
    s->lblNavodNadpis->setText(QString::fromUtf8("Téma návodu"));
  });

  const TCteniNavodu r = NactiNavod(fAdresar + QStringLiteral("navod.xml"));
  QString chyba = r.Uspech ? QString() : r.Chyba;
  // A picture that is missing, broken or too large leaves its page without it; the rest of
  // the guide is read.
  std::vector<QImage> obrazky(r.Stranky.size());
  for (size_t i = 0; i < r.Stranky.size(); ++i) {
    const TStrankaNavodu& p = r.Stranky[i];
    if (!p.Obrazek) continue;
    QImageReader ctecka(fAdresar + p.SouborObrazku);
    const QSize velikost = ctecka.size();
    if (ObrazekNavoduPripustny(velikost)) {
      const QSize kresba =
          velikost.boundedTo(QSize(NejvetsiSirkaKresby, NejvetsiVyskaKresby)) == velikost
              ? velikost
              : velikost.scaled(NejvetsiSirkaKresby, NejvetsiVyskaKresby, Qt::KeepAspectRatio);
      ctecka.setScaledSize(kresba);
      obrazky[i] = ctecka.read();
    }
    if (obrazky[i].isNull() && chyba.isEmpty())
      chyba = QString::fromUtf8("Obrázek návodu %1 nelze načíst.").arg(p.SouborObrazku);
  }

  for (size_t zacatek = 0; zacatek < r.Stranky.size(); zacatek += Davka) {
    Synchronize([&] {
      s->tbcNavod->setUpdatesEnabled(false);
      for (size_t i = zacatek; i < std::min(r.Stranky.size(), zacatek + Davka); ++i) {
        const TStrankaNavodu& p = r.Stranky[i];
        prilohy_.NadpisyNavodu.append(p.Hlavicka);
        s->PridejStranku(int(i), p.Popis, sluzby_.VelikostPisma(),
                         p.Obrazek && !obrazky[i].isNull(), obrazky[i]);
      }
      s->tbcNavod->setUpdatesEnabled(true);
    });
  }

  Synchronize([&] {
    if (s->Pocet() > 0) s->tbcNavod->setCurrentIndex(0);
    prilohy_.tbcNavodChange();
    sluzby_.ZobrazStin(false, QString());
    if (!chyba.isEmpty()) sluzby_.ZobrazToast(chyba, true);
  });
}

}  // namespace kvizel
