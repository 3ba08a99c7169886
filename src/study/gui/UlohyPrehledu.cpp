/*
 * Three worker tasks for the overview: building the search index, opening one question for
 * learning, and saving that question's wrong-answer outcome. Each one reads and changes shared
 * state only inside Synchronize, and does its file work between those calls. Reading one question
 * leaves NacteneOtazky with a single sheet and sets JednaOtazka. Saving reads the first loaded
 * question back, merges it into the stored list for its group, and then starts the clearing of the
 * questions.
 */
#include "study/gui/UlohyPrehledu.h"

#include <QFileInfo>
#include <algorithm>
#include <random>

#include "course/ChybneOdpovedi.h"
#include "course/CteniKurzu.h"
#include "course/NovaOtazka.h"
#include "course/gui/KurzOvladac.h"
#include "course/gui/ListOtazky.h"
#include "course/gui/VyukaStranka.h"
#include "platform/gui/SluzbyOkna.h"
#include "study/gui/PrehledOvladac.h"

namespace kvizel {

// --- Search index ---------------------------------------------------------------------------

TIndexaceOtazekThread::TIndexaceOtazekThread(TPrehledOvladac& prehled) : prehled_(prehled) {}

void TIndexaceOtazekThread::Execute() {
  TIndexHledani index;
  const TNacteniIndexu r = NactiIndexHledani(fAdresar, index);
  Synchronize([&] {
    // indexuje_ is cleared first, so a later indexing can start even when this result is
    // discarded.
    prehled_.indexuje_ = false;
    // The course may have changed while the file was read: then this index is of no use.
    if (fKurz != prehled_.stav_.Nastaveni.VybranyKurz) return;
    if (!r.Uspech) {
      prehled_.sluzby_.ZobrazToast(r.Chyba, true);
      // After a failed read no course is marked as indexed, so a later request reads the file
      // again.
      prehled_.indexKurzu_ = -1;
      return;
    }
    prehled_.Index = std::move(index);
    prehled_.IndexHotov = true;
    prehled_.indexKurzu_ = fKurz;
    // The search is run again now that the index is ready.
    prehled_.Hledej();
  });
}

// --- One question ---------------------------------------------------------------------------

TCteniJedneOtazkyThread::TCteniJedneOtazkyThread(TSluzbyOkna& sluzby, TStav& stav,
                                                 TKurzOvladac& kurz, TPrehledOvladac& prehled)
    : sluzby_(sluzby), stav_(stav), kurz_(kurz), prehled_(prehled) {}

void TCteniJedneOtazkyThread::Execute() {
  QString nazevSkupiny;
  // The group name is looked up by ID on the window's thread; it stays empty if no group has that
  // ID.
  Synchronize([&] {
    sluzby_.UkazPostup(QString::fromUtf8("Načítám otázky, čekejte..."), 1);
    for (const TSkupinaOtazek& s : stav_.SkupinyOtazek)
      if (s.ID == fSkupina) nazevSkupiny = s.Popis;
  });
  TOtazkyTestu r = NactiVybraneOtazky(fAdresar, {{fSkupina, fOtazka}});
  // A successful read that returns no question means the question is no longer in the course, and
  // it is handled as a failure.
  if (r.Uspech && r.Otazky.empty()) {
    r.Uspech = false;
    r.Chyba = QString::fromUtf8("Otázka už v kurzu není.");
  }
  if (!r.Uspech) {
    Synchronize([&] {
      sluzby_.SkryjPostup();
      sluzby_.ZobrazVarovani(QString::fromUtf8("Otázku nelze načíst"), r.Chyba);
    });
    return;
  }
  std::mt19937 nahoda(std::random_device{}());
  const TOtazkaVSouboru& q = r.Otazky.front();
  std::vector<TOtazka> davka{
      VytvorOtazku(fSkupina, q.Cislo, q.Popis, q.CisloObrazku, q.Odpovedi, false, nahoda)};
  Synchronize([&] {
    TVyukaStranka* s = kurz_.tbiOtazky;
    stav_.DruhVyuky = TDruhVyuky::dvVyuka;
    // The old questions are cleared before the one sheet is added, so NacteneOtazky holds only
    // this question.
    stav_.NacteneOtazky.clear();
    // The group is selected only when fSkupina is a valid index into SkupinyOtazek.
    if (fSkupina >= 0 && fSkupina < int(stav_.SkupinyOtazek.size())) kurz_.VyberSkupiny(fSkupina);
    PridejListy(s->Pager, stav_.NacteneOtazky, davka);
    sluzby_.SkryjPostup();
    prehled_.JednaOtazka = true;
    s->lblSkupinaNadpis->setText(nazevSkupiny);
    // The right and wrong counters start at zero for this run.
    s->lblOdpovedSpravne->setText(QStringLiteral("0"));
    s->lblOdpovedSpatne->setText(QStringLiteral("0"));
    s->lblUspesnost->setText(QString::fromUtf8("Úspěšnost: "));
    s->Pager->Jdi(0);
    s->Pager->Obnov();
    sluzby_.PrejdiNa(s);
  });
}

// --- Its wrong answer -------------------------------------------------------------------------

TUlozeniJedneOdpovediThread::TUlozeniJedneOdpovediThread(TSluzbyOkna& sluzby, TStav& stav,
                                                         TKurzOvladac& kurz)
    : sluzby_(sluzby), stav_(stav), kurz_(kurz) {}

void TUlozeniJedneOdpovediThread::Execute() {
  int skupina = -1;
  QString cislo, cesta;
  bool zodpovezena = false, chybna = false;
  Synchronize([&] {
    sluzby_.UkazPostup(QString::fromUtf8("Ukládám odpovědi, čekejte..."), 1);
    // Only the first loaded question is taken; with no question loaded, skupina stays -1 and
    // nothing is written.
    if (!stav_.NacteneOtazky.empty()) {
      const TOtazka& q = stav_.NacteneOtazky.front();
      skupina = q.Skupina;
      cislo = q.Cislo;
      // A Vybrano of -1 counts as unanswered, and an unanswered question leaves the file
      // untouched.
      zodpovezena = q.Vybrano != -1;
      chybna = q.ChybnaOdpoved;
    }
    cesta = AdresarVybranehoKurzu(stav_) + stav_.SouborChybnychOdpovedi + QStringLiteral(".xml");
  });

  // The writer replaces a group's whole entry: the group's other wrong answers are read first,
  // so that one question learned alone does not wipe them.
  QString chyba, upozorneni;
  bool ulozeno = true;
  int pocet = -1;
  if (zodpovezena && skupina >= 0) {
    pugi::xml_document doc;
    QString duvod;
    // Only NelzeCist stops the write; every other state goes on with whatever doc holds.
    const TStavSouboruChyb st = NactiSouborChyb(doc, cesta, &duvod, &upozorneni);
    if (st == TStavSouboruChyb::NelzeCist) {
      ulozeno = false;
      chyba = QString::fromUtf8("Soubor %1 nelze přečíst: %2.").arg(cesta, duvod);
    } else {
      std::vector<QString> chybne;
      const std::string id = std::to_string(skupina);
      // Only the first group element with this id is read. Each number is kept once, and this
      // question's own number is left out, so it returns only if it is wrong now. For example,
      // stored 3, 7, 7 with question 7 answered right gives 3.
      for (pugi::xml_node s : doc.document_element().children("skupina")) {
        if (id != s.attribute("id").value()) continue;
        for (pugi::xml_node z : s.children()) {
          if (z.type() != pugi::node_element) continue;
          const QString c = QString::fromUtf8(z.attribute("cislo").value());
          if (c != cislo && std::find(chybne.begin(), chybne.end(), c) == chybne.end())
            chybne.push_back(c);
        }
        break;
      }
      if (chybna) chybne.push_back(cislo);
      ulozeno = UlozChybneOdpovedi(cesta, skupina, chybne, &chyba, &upozorneni);
      // pocet becomes the group's new wrong-answer count; it stays -1 when nothing was attempted.
      pocet = int(chybne.size());
    }
  }

  Synchronize([&] {
    TSkupinyOtazek& sk = stav_.SkupinyOtazek;
    // The count is stored only after a successful write, and only for a group index below the list
    // size.
    if (ulozeno && pocet >= 0 && skupina < int(sk.size())) sk[size_t(skupina)].PocetChyb = pocet;
    sluzby_.SkryjPostup();
    if (!ulozeno) sluzby_.ZobrazVarovani(QString::fromUtf8("Chybné odpovědi nelze uložit"), chyba);
    if (!upozorneni.isEmpty()) sluzby_.ZobrazToast(upozorneni, true);
    // The clearing of the questions runs whether or not saving succeeded.
    kurz_.SpustVymazOtazek();
  });
}

}  // namespace kvizel
