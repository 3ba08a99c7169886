/*
 * Two worker tasks of the test. Generation clears the questions and draws a selection by group
 * quotas. It reads those questions from the course files and hands sheets to the test pager in
 * batches, then shows the test page and starts the countdown; on failure it empties the pager and
 * shows a warning. Evaluation copies each choice and its right answer on the window's thread and
 * counts the matches off it. It then colours every answer, stores the result in the controller's
 * Vysledek, may play applause, shows the results page and emits testVyhodnocen.
 */
#include "study/gui/UlohyTestu.h"

#include <random>

#include "course/CteniKurzu.h"
#include "course/NovaOtazka.h"
#include "course/gui/ListOtazky.h"
#include "platform/Hodiny.h"
#include "platform/gui/SluzbyOkna.h"
#include "study/Hodnoceni.h"
#include "study/Losovani.h"
#include "study/VysledekTestu.h"
#include "study/gui/Potlesk.h"
#include "study/gui/TestOvladac.h"
#include "study/gui/TestStranka.h"
#include "study/gui/VyhodnoceniStranka.h"

namespace kvizel {

namespace {

// This is the fewest sheets handed to the window in one batch.
constexpr size_t Davka = 50;

}  // namespace

// --- Generation -----------------------------------------------------------------------------

TGenerovaniTestuThread::TGenerovaniTestuThread(TSluzbyOkna& sluzby, TStav& stav, TTestOvladac& test)
    : sluzby_(sluzby), stav_(stav), test_(test), fAdresarAplikace(stav.AdresarAplikace) {}

void TGenerovaniTestuThread::Execute() {
  TSkupinyOtazek skupiny;
  Synchronize([&] {
    stav_.NacteneOtazky.clear();
    // The groups are copied so that the draw runs on this thread without reading shared state.
    skupiny = stav_.SkupinyOtazek;
    sluzby_.UkazPostup(QString::fromUtf8("Generuji testové otázky..."), fCelkemOtazekTestu);
  });

  // One generator per test, seeded once: reseeding from the clock before every draw would
  // repeat values within one clock tick.
  std::mt19937 nahoda(std::random_device{}());
  const std::vector<TVybranaOtazka> vybrane = LosujTest(skupiny, nahoda);
  // The path is the application directory followed by the course directory set by the caller.
  TOtazkyTestu r = NactiVybraneOtazky(fAdresarAplikace + fAdresar, vybrane);
  // A successful read with no questions is turned into a failure, so an empty test never starts.
  if (r.Uspech && r.Otazky.empty()) {
    r.Uspech = false;
    r.Chyba = QString::fromUtf8("V kurzu nejsou žádné otázky pro test.");
  }

  TTestStranka* s = test_.tbiTest;
  int hotovo = 0;
  // A big group in some forty steps: each hand-over to the window costs a thread switch.
  const size_t krok = std::max(Davka, r.Otazky.size() / 40);
  // For example, 120 questions give a step of 50, so batches of 50, 50 and 20; 4000 questions give
  // a step of 4000 / 40 = 100. After a failed read the loop does not run.
  for (size_t zacatek = 0; r.Uspech && zacatek < r.Otazky.size(); zacatek += krok) {
    std::vector<TOtazka> davka;
    davka.reserve(std::min(r.Otazky.size() - zacatek, krok));
    for (size_t i = zacatek; i < std::min(r.Otazky.size(), zacatek + krok); ++i) {
      const TOtazkaVSouboru& q = r.Otazky[i];
      davka.push_back(VytvorOtazku(0, q.Cislo, q.Popis, q.CisloObrazku, q.Odpovedi, false, nahoda));
    }
    // hotovo counts the sheets made so far and moves the progress bar.
    hotovo += int(davka.size());
    Synchronize([&] {
      PridejListy(s->Pager, stav_.NacteneOtazky, davka);
      sluzby_.PosunPostup(hotovo, fCelkemOtazekTestu);
    });
  }

  if (!r.Uspech) {
    Synchronize([&] {
      // The pager and the questions are cleared so that no partial test remains.
      s->Pager->Vymaz();
      stav_.NacteneOtazky.clear();
      sluzby_.SkryjPostup();
      sluzby_.ZobrazVarovani(QString::fromUtf8("Test nelze sestavit"), r.Chyba);
    });
    return;
  }

  Synchronize([&] {
    sluzby_.SkryjPostup();
    s->Pager->Jdi(0);
    s->Pager->Obnov();
    sluzby_.actNextTab();
    // The countdown starts only after the pager is on its first sheet and the next tab is shown.
    test_.ZacniOdpocet(stav_.Nastaveni.Test.DobaTestu);
  });
}

// --- Evaluation -----------------------------------------------------------------------------

TVyhodnoceniTestuThread::TVyhodnoceniTestuThread(TSluzbyOkna& sluzby, TStav& stav,
                                                 TTestOvladac& test)
    : sluzby_(sluzby), stav_(stav), test_(test) {}

void TVyhodnoceniTestuThread::Execute() {
  std::vector<std::pair<int, int>> odpovedi;
  QDateTime konec;
  Synchronize([&] {
    konec = sluzby_.Hodiny().Ted();
    sluzby_.UkazPostup(QString::fromUtf8("Vyhodnocuji testové otázky..."),
                       stav_.Nastaveni.Test.CelkemOtazekTestu);
    // Only (chosen, right) pairs are copied, so the counting below does not touch NacteneOtazky
    // off the window's thread.
    for (const TOtazka& q : stav_.NacteneOtazky) odpovedi.emplace_back(q.Vybrano, q.SpravnaOdpoved);
  });

  fPocetSpravnychOdpovedi = 0;
  for (const auto& [vybrano, spravne] : odpovedi)
    if (vybrano == spravne) ++fPocetSpravnychOdpovedi;

  Synchronize([&] {
    TNacteneOtazky& n = stav_.NacteneOtazky;
    for (size_t k = 0; k < n.size(); ++k) {
      const auto barvy = BarvyVyhodnoceni(n[k].Vybrano, n[k].SpravnaOdpoved);
      for (size_t i = 0; i < 3; ++i) n[k].Odpoved[i].Barva = barvy[i];
    }
    // Only the sheet on show is repainted, and only when it shows a question.
    if (TListOtazky* s = test_.tbiTest->List; s && s->Index() >= 0) s->Obarvi();
  });

  Synchronize([&] {
    const TTest& t = stav_.Nastaveni.Test;
    TVysledekTestu v = VyhodnotTest(
        stav_.NacteneOtazky, fPocetSpravnychOdpovedi, t.CelkemOtazekTestu, t.PozadovanaUspesnost,
        t.DobaTestu, t.DobaTestu * 60 - test_.ZbyvaSekund, test_.Vysledek.Zacatek, konec);
    v.NazevKurzu = stav_.NazevKurzu;
    v.VerzeOtazek = stav_.VerzeOtazek;
    test_.Vysledek = v;
    sluzby_.SkryjPostup();
    test_.tbiVyhodnoceni->Zobraz(v);
    // Applause plays only on a pass, and only when the Potlesk setting is on.
    if (v.Prospel && stav_.Nastaveni.Potlesk) {
      auto* potlesk =
          new TPotleskThread(*test_.Potlesk, stav_.AdresarAplikace + QStringLiteral("potlesk.mp3"));
      potlesk->setUkazka(false);
      sluzby_.SpustUlohu(potlesk, false);
    }
    sluzby_.PrejdiNa(test_.tbiVyhodnoceni);
    // The signal comes last, after Vysledek is set and the results page is on show.
    Q_EMIT test_.testVyhodnocen();
  });
}

}  // namespace kvizel
