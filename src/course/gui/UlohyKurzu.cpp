#include "course/gui/Ulohy.h"

#include <QFileInfo>
#include <QImageReader>
#include <random>

#include "app/gui/DomovskaStranka.h"
#include "app/gui/Panely.h"
#include "app/gui/uMain.h"
#include "course/ChybneOdpovedi.h"
#include "course/CteniKurzu.h"
#include "course/ZamichejOdpovedi.h"
#include "course/gui/OtazkyStranka.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "study/gui/TestStranka.h"

namespace kvizel {

namespace {

// Work is handed to the window in batches: the counters still move while a big group loads,
// without a thread hand-over for every single question.
constexpr size_t Davka = 50;

void NastavTlacitkaVyuky(TfrmMain& o) {
  QStackedWidget* t = o.tbiOtazky->tbcOtazky;
  o.tbiOtazky->btnVyukaPrev->setEnabled(t->currentIndex() > 0);
  o.tbiOtazky->btnVyukaNext->setEnabled(t->currentIndex() < t->count() - 1);
}

}  // namespace

TOtazka VytvorOtazku(int skupina, const QString& cislo, const QString& popis, int cisloObrazku,
                     const std::array<QString, 3>& odpovediVSouboru, bool chybna,
                     std::mt19937& nahoda) {
  TOtazka q;
  q.Skupina = skupina;
  q.Cislo = cislo;
  q.Popis = popis;
  q.Vybrano = -1;
  q.ChybnaOdpoved = chybna;
  q.CisloObrazku = cisloObrazku;
  const TZamichaneOdpovedi z = ZamichejOdpovedi(odpovediVSouboru, nahoda);
  q.SpravnaOdpoved = z.SpravnaOdpoved;
  for (size_t i = 0; i < 3; ++i) q.Odpoved[i].Popis = z.Popis[i];
  return q;
}

// --- Groups -------------------------------------------------------------------------------

TCteniSkupinOtazekThread::TCteniSkupinOtazekThread(TfrmMain& okno)
    : okno_(okno), fAdresarAplikace(okno.Stav().AdresarAplikace) {}

void TCteniSkupinOtazekThread::Execute() {
  TfrmMain& o = okno_;
  Synchronize([&] {
    o.tbiVyberSkupiny->VymazRadky();
    o.Stav().SkupinyOtazek.clear();
  });

  const THlavickaKurzu h = NactiHlavickuKurzu(fAdresarAplikace + fAdresar, fSoubor);
  if (h.Nacteno) {
    Synchronize([&] {
      o.tbiMain->lblNazevAplikace->setText(h.Nadpis);
      o.tbiMain->lblVerzeDokumentu->setText(QString::fromUtf8("Verze otázek: ") + h.Verze);
    });
  }
  for (size_t zacatek = 0; zacatek < h.Skupiny.size(); zacatek += Davka) {
    Synchronize([&] {
      TVyberSkupinyStranka* s = o.tbiVyberSkupiny;
      s->vsbSkupinyObsah->setUpdatesEnabled(false);
      for (size_t i = zacatek; i < std::min(h.Skupiny.size(), zacatek + Davka); ++i) {
        const TSkupinaVSouboru& g = h.Skupiny[i];
        TSkupinaOtazek z;
        z.ID = g.ID;
        z.Popis = g.Popis;
        z.PocetOtazek = g.PocetOtazek;
        z.PocetChyb = g.PocetChyb;
        z.OtazekTestu = g.OtazekTestu;
        QLabel* popisek = nullptr;
        TZaoblenyPanel* radek = s->PridejRadek(g.ID, g.Popis, o.Stav().Nastaveni.FontSize,
                                               o.VyskaTextu(g.Popis, true), &popisek);
        QObject::connect(radek, &TZaoblenyPanel::klik, &o,
                         [&o, radek] { o.VyberSkupiny(radek->property("tag").toInt()); });
        z.Ramecek = radek;
        z.Popisek = popisek;
        o.Stav().SkupinyOtazek.push_back(z);
      }
      s->vsbSkupinyObsah->setUpdatesEnabled(true);
    });
  }

  if (!h.Uspech) {
    Synchronize([&] {
      o.ZobrazStin(false, QString());
      o.tbiMain->layUvodVyuka->setEnabled(false);
      o.tbiMain->layUvodTest->setEnabled(false);
      o.ZobrazVarovani(QString::fromUtf8("Kurz nelze načíst"), h.Chyba);
    });
    return;
  }
  Synchronize([&] {
    o.tbiMain->layUvodVyuka->setEnabled(true);
    o.tbiMain->layUvodTest->setEnabled(true);
    TTest& t = o.Stav().Nastaveni.Test;
    t.CelkemOtazekTestu = h.CelkemOtazekTestu;
    t.DobaTestu = h.DobaTestu;
    t.PozadovanaUspesnost = h.ProspelProcent;
    o.VybranaSkupinaOtazek = -1;
    o.tbiVyberSkupiny->btnInfoSkupina->setEnabled(false);
    o.ZobrazStin(false, QString());
  });
}

// --- Questions ------------------------------------------------------------------------------

TCteniOtazekThread::TCteniOtazekThread(TfrmMain& okno)
    : okno_(okno), fAdresarAplikace(okno.Stav().AdresarAplikace) {}

void TCteniOtazekThread::Execute() {
  TfrmMain& o = okno_;
  std::mt19937 nahoda(std::random_device{}());
  int pocetVeSkupine = 0;
  QString nazevSkupiny;
  Synchronize([&] {
    const TSkupinyOtazek& sk = o.Stav().SkupinyOtazek;
    if (fVybranaSkupina >= 0 && fVybranaSkupina < int(sk.size())) {
      pocetVeSkupine = sk[size_t(fVybranaSkupina)].PocetOtazek;
      nazevSkupiny = sk[size_t(fVybranaSkupina)].Popis;
    }
    o.UkazPostup(QString::fromUtf8("Načítám otázky, čekejte..."), pocetVeSkupine);
  });

  const QString adresar = fAdresarAplikace + fAdresar;
  TOtazkySkupiny r = NactiOtazkySkupiny(adresar, fVybranaSkupina, fNacistChybneOtazky);
  // A picture that exists but cannot be decoded fails the read; a missing one shows nothing.
  if (r.Uspech) {
    for (const TOtazkaVSouboru& q : r.Otazky) {
      if (q.CisloObrazku != 1) continue;
      const QString cesta = CestaObrazku(adresar, q.Cislo);
      if (cesta.isEmpty() || !QFileInfo::exists(cesta)) continue;
      QImageReader ctecka(cesta);
      if (!ctecka.canRead()) {
        r.Uspech = false;
        r.Chyba = QString::fromUtf8("Obrázek %1 nelze načíst.").arg(cesta);
        break;
      }
    }
  }

  int hotovo = 0;
  for (size_t zacatek = 0; r.Uspech && zacatek < r.Otazky.size(); zacatek += Davka) {
    std::vector<TOtazka> davka;
    for (size_t i = zacatek; i < std::min(r.Otazky.size(), zacatek + Davka); ++i) {
      const TOtazkaVSouboru& q = r.Otazky[i];
      davka.push_back(VytvorOtazku(fVybranaSkupina, q.Cislo, q.Popis, q.CisloObrazku, q.Odpovedi,
                                   fNacistChybneOtazky, nahoda));
    }
    Synchronize([&] {
      QStackedWidget* t = o.tbiOtazky->tbcOtazky;
      t->setUpdatesEnabled(false);
      for (TOtazka& q : davka) {
        o.Stav().NacteneOtazky.push_back(std::move(q));
        const int k = int(o.Stav().NacteneOtazky.size()) - 1;
        t->addWidget(new TStrankaOtazky(k, &o.tbiOtazky->Sluzby));
        ++hotovo;
      }
      t->setUpdatesEnabled(true);
      o.PosunPostup(hotovo, pocetVeSkupine);
    });
  }

  if (!r.Uspech) {
    Synchronize([&] {
      VymazStranky(o.tbiOtazky->tbcOtazky);
      o.Stav().NacteneOtazky.clear();
      o.SkryjPostup();
      o.ZobrazVarovani(QString::fromUtf8("Otázky nelze načíst"), r.Chyba);
    });
    return;
  }

  Synchronize([&] {
    o.SkryjPostup();
    TOtazkyStranka* s = o.tbiOtazky;
    s->lblSkupinaNadpis->setText(nazevSkupiny);
    s->lblPoradiOtazky->setText(QStringLiteral("Otázka 1 / ") +
                                QString::number(s->tbcOtazky->count()));
    s->lblOdpovedSpravne->setText(QStringLiteral("0"));
    s->lblOdpovedSpatne->setText(QStringLiteral("0"));
    o.OdkazFoto = o.tbiOtazky;
    s->tbcOtazky->setCurrentIndex(0);
    if (auto* prvni = qobject_cast<TStrankaOtazky*>(s->tbcOtazky->widget(0))) prvni->Postav();
    NastavTlacitkaVyuky(o);
    o.actNextTab();
  });
}

// --- Wrong answers -------------------------------------------------------------------------

TUlozeniChybnychOdpovediThread::TUlozeniChybnychOdpovediThread(TfrmMain& okno) : okno_(okno) {
  start();
}

void TUlozeniChybnychOdpovediThread::Execute() {
  TfrmMain& o = okno_;
  int skupina = 0;
  int pocet = 0;
  std::vector<QString> chybne;
  QString cesta;
  Synchronize([&] {
    const TNacteneOtazky& n = o.Stav().NacteneOtazky;
    pocet = int(n.size());
    o.UkazPostup(QString::fromUtf8("Ukládám odpovědi, čekejte..."), pocet);
    if (!n.empty()) skupina = n.front().Skupina;
    for (const TOtazka& q : n)
      if (q.ChybnaOdpoved) chybne.push_back(q.Cislo);
    cesta = o.Stav().AdresarAplikace + AdresarKurzu(o.Stav().Nastaveni.VybranyKurz) +
            o.Stav().SouborChybnychOdpovedi + QStringLiteral(".xml");
    o.PosunPostup(pocet, pocet);
  });

  QString chyba;
  const bool ulozeno = UlozChybneOdpovedi(cesta, skupina, chybne, &chyba);

  Synchronize([&] {
    TSkupinyOtazek& sk = o.Stav().SkupinyOtazek;
    if (ulozeno && skupina >= 0 && skupina < int(sk.size()))
      sk[size_t(skupina)].PocetChyb = int(chybne.size());
    o.SkryjPostup();
    if (!ulozeno) o.ZobrazVarovani(QString::fromUtf8("Chybné odpovědi nelze uložit"), chyba);
    o.SpustVymazOtazek(TDruhVyuky::dvVyuka);
  });
}

// --- Page remover ---------------------------------------------------------------------------

TVymazOtazekThread::TVymazOtazekThread(TfrmMain& okno) : okno_(okno) {}

void TVymazOtazekThread::Execute() {
  TfrmMain& o = okno_;
  Synchronize([&] {
    if (fDruhVyuky == TDruhVyuky::dvVyuka) VymazStranky(o.tbiOtazky->tbcOtazky);
    if (fDruhVyuky == TDruhVyuky::dvTest) VymazStranky(o.tbiTest->tbcTest);
    // Emptied here, together with the pages that point into it.
    o.Stav().NacteneOtazky.clear();
  });
  Synchronize([&] {
    if (fDruhVyuky == TDruhVyuky::dvVyuka) {
      o.tbiOtazky->btnZpetNaSkupiny->setEnabled(true);
      o.actPrevTab();
    } else if (fDruhVyuky == TDruhVyuky::dvTest) {
      o.PrejdiNa(o.tbiMain);
    }
  });
}

}  // namespace kvizel
