#include "study/gui/UlohyTestu.h"

#include <QDateTime>
#include <QLocale>
#include <random>

#include "app/gui/Panely.h"
#include "app/gui/uMain.h"
#include "course/CteniKurzu.h"
#include "course/gui/Ulohy.h"
#include "platform/gui/Vzhled.h"
#include "study/Hodnoceni.h"
#include "study/Losovani.h"
#include "study/gui/TestStranka.h"
#include "study/gui/VyhodnoceniStranka.h"

namespace kvizel {

namespace {

constexpr size_t Davka = 50;

}  // namespace

// --- Generation -----------------------------------------------------------------------------

TGenerovaniTestuThread::TGenerovaniTestuThread(TfrmMain& okno)
    : okno_(okno), fAdresarAplikace(okno.Stav().AdresarAplikace) {}

void TGenerovaniTestuThread::Execute() {
  TfrmMain& o = okno_;
  TSkupinyOtazek skupiny;
  Synchronize([&] {
    o.Stav().NacteneOtazky.clear();
    skupiny = o.Stav().SkupinyOtazek;
    o.UkazPostup(QString::fromUtf8("Generuji testové otázky..."), fCelkemOtazekTestu);
  });

  // One generator per test, seeded once: reseeding from the clock before every draw would
  // repeat values within one clock tick.
  std::mt19937 nahoda(std::random_device{}());
  const std::vector<TVybranaOtazka> vybrane = LosujTest(skupiny, nahoda);
  TOtazkyTestu r = NactiVybraneOtazky(fAdresarAplikace + fAdresar, vybrane);
  if (r.Uspech && r.Otazky.empty()) {
    r.Uspech = false;
    r.Chyba = QString::fromUtf8("V kurzu nejsou žádné otázky pro test.");
  }

  int hotovo = 0;
  for (size_t zacatek = 0; r.Uspech && zacatek < r.Otazky.size(); zacatek += Davka) {
    std::vector<TOtazka> davka;
    for (size_t i = zacatek; i < std::min(r.Otazky.size(), zacatek + Davka); ++i) {
      const TOtazkaVSouboru& q = r.Otazky[i];
      davka.push_back(VytvorOtazku(0, q.Cislo, q.Popis, q.CisloObrazku, q.Odpovedi, false, nahoda));
    }
    Synchronize([&] {
      QStackedWidget* t = o.tbiTest->tbcTest;
      t->setUpdatesEnabled(false);
      for (TOtazka& q : davka) {
        o.Stav().NacteneOtazky.push_back(std::move(q));
        t->addWidget(
            new TStrankaOtazky(int(o.Stav().NacteneOtazky.size()) - 1, &o.tbiTest->Sluzby));
        ++hotovo;
      }
      t->setUpdatesEnabled(true);
      o.PosunPostup(hotovo, fCelkemOtazekTestu);
    });
  }

  if (!r.Uspech) {
    Synchronize([&] {
      VymazStranky(o.tbiTest->tbcTest);
      o.Stav().NacteneOtazky.clear();
      o.SkryjPostup();
      o.ZobrazVarovani(QString::fromUtf8("Test nelze sestavit"), r.Chyba);
    });
    return;
  }

  Synchronize([&] {
    o.SkryjPostup();
    TTestStranka* s = o.tbiTest;
    s->lblPoradiTestoveOtazky->setText(QStringLiteral("Otázka 1 / ") +
                                       QString::number(fCelkemOtazekTestu));
    s->tbcTest->setCurrentIndex(0);
    if (auto* prvni = qobject_cast<TStrankaOtazky*>(s->tbcTest->widget(0))) prvni->Postav();
    o.actNextTab();
    const int doba = o.Stav().Nastaveni.Test.DobaTestu;
    s->pbTest->setRange(0, std::max(0, doba * 60));
    s->pbTest->setValue(doba * 60);
    s->lblDobaTestu->setText(QString::number(doba) + QStringLiteral(":00"));
    o.ZacatekTestu = QDateTime::currentDateTime();
    o.PoradiOtazkyTestu();
    o.tmrTest->start();
  });
}

// --- Evaluation -----------------------------------------------------------------------------

TVyhodnoceniTestuThread::TVyhodnoceniTestuThread(TfrmMain& okno) : okno_(okno) {}

void TVyhodnoceniTestuThread::Execute() {
  TfrmMain& o = okno_;
  std::vector<std::pair<int, int>> odpovedi;
  int celkem = 0;
  Synchronize([&] {
    o.KonecTestu = QDateTime::currentDateTime();
    celkem = o.Stav().Nastaveni.Test.CelkemOtazekTestu;
    o.UkazPostup(QString::fromUtf8("Vyhodnocuji testové otázky..."), celkem);
    for (const TOtazka& q : o.Stav().NacteneOtazky)
      odpovedi.emplace_back(q.Vybrano, q.SpravnaOdpoved);
  });

  fPocetSpravnychOdpovedi = 0;
  for (const auto& [vybrano, spravne] : odpovedi)
    if (vybrano == spravne) ++fPocetSpravnychOdpovedi;

  Synchronize([&] {
    TNacteneOtazky& n = o.Stav().NacteneOtazky;
    for (size_t k = 0; k < n.size(); ++k) {
      const auto barvy = BarvyVyhodnoceni(n[k].Vybrano, n[k].SpravnaOdpoved);
      for (size_t i = 0; i < 3; ++i) n[k].Odpoved[i].Barva = barvy[i];
      if (auto* s = qobject_cast<TStrankaOtazky*>(o.tbiTest->tbcTest->widget(int(k)))) s->Obarvi();
    }
  });

  Synchronize([&] {
    TVyhodnoceniStranka* v = o.tbiVyhodnoceni;
    const TTest& t = o.Stav().Nastaveni.Test;
    const int pouzito = o.tbiTest->pbTest->maximum() - o.tbiTest->pbTest->value();
    const float procento = ProcentoTestu(fPocetSpravnychOdpovedi, t.CelkemOtazekTestu);
    o.SkryjPostup();
    v->lblTestPocetOtazek->setText(QString::number(t.CelkemOtazekTestu));
    v->lblTestPocetSpravnychOdpovedi->setText(QString::number(fPocetSpravnychOdpovedi));
    v->lblTestDobaVypracovani->setText(
        QStringLiteral("%1:00").arg(t.DobaTestu, 2, 10, QLatin1Char('0')));
    v->lblTestDobaZpracovaniTestu->setText(TextDoby(pouzito));
    v->lblTestPozadovanaUspesnost->setText(QString::number(t.PozadovanaUspesnost) +
                                           QStringLiteral(" %"));
    v->lblTestVaseUspesnostTestu->setText(TextProcentaTestu(procento, QLocale()) +
                                          QStringLiteral(" %"));
    const int stranek = int(o.Stav().NacteneOtazky.size());
    v->lblTestPoznamka->setVisible(stranek != t.CelkemOtazekTestu);
    v->lblTestPoznamka->setText(
        QString::fromUtf8("Test obsahoval %1 z %2 otázek; úspěšnost se počítá ze všech %2.")
            .arg(stranek)
            .arg(t.CelkemOtazekTestu));
    const bool prospel = Prospel(procento, t.PozadovanaUspesnost);
    v->lblTestVysledek->setText(prospel ? QString::fromUtf8("PROSPĚL")
                                        : QString::fromUtf8("NEPROSPĚL"));
    NastavBarvuTextu(v->lblTestVysledek, prospel ? 0xFF008000 : 0xFFFF0000);
    v->imgSmileY->setVisible(prospel);
    v->imgSmileN->setVisible(!prospel);
    if (prospel && o.Stav().Nastaveni.Potlesk) {
      auto* potlesk = new TPotleskThread(o);
      potlesk->setUkazka(false);
      potlesk->start();
    }
    o.PrejdiNa(o.tbiVyhodnoceni);
  });
}

// --- Applause -------------------------------------------------------------------------------

TPotleskThread::TPotleskThread(TfrmMain& okno) : okno_(okno) {}

void TPotleskThread::Execute() {
  Synchronize([&] { okno_.PrehrajPotlesk(fUkazka); });
}

}  // namespace kvizel
