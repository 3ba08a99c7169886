/*
 * Reduces the test history and the course's groups to the overview screen's figures: a readiness
 * summary of the last TestuProPripravenost entries with its sentences, and a per-group progress
 * record joined to the learning totals by group ID.
 */
#include "study/Prehled.h"

#include <algorithm>
#include <unordered_map>

namespace kvizel {

TPripravenost SpoctiPripravenost(const std::vector<THistorickyTest>& testy) {
  TPripravenost p;
  // With 8 entries od is 3 and entries 3 to 7 count; with 3 entries od is 0 and all of them count.
  const size_t od =
      testy.size() > size_t(TestuProPripravenost) ? testy.size() - size_t(TestuProPripravenost) : 0;
  double soucet = 0;
  for (size_t i = od; i < testy.size(); ++i) {
    ++p.Testu;
    if (testy[i].Vysledek.Prospel) ++p.Slozeno;
    soucet += double(testy[i].Vysledek.Procento);
  }
  // Without tests Prumer stays 0 instead of dividing by zero.
  if (p.Testu > 0) p.Prumer = soucet / p.Testu;
  return p;
}

QString VetaPripravenosti(const TPripravenost& p) {
  if (p.Testu == 0) return QString::fromUtf8("Zatím jste nevyplnili žádný test.");
  if (p.Testu == 1)
    return p.Slozeno ? QString::fromUtf8("Poslední test jste složili.")
                     : QString::fromUtf8("Poslední test jste nesložili.");
  if (p.Slozeno == 0)
    return QString::fromUtf8("Žádný z posledních %1 testů jste nesložili.").arg(p.Testu);
  return QString::fromUtf8("Poslední %1 z %2 testů jste složili.").arg(p.Slozeno).arg(p.Testu);
}

QString TextPrumeru(const TPripravenost& p, const QLocale& locale) {
  if (p.Testu == 0) return {};
  return QString::fromUtf8("Průměrná úspěšnost: ") + locale.toString(p.Prumer, 'f', 1) +
         QStringLiteral(" %");
}

std::vector<TStavSkupiny> StavSkupin(const TSkupinyOtazek& skupiny,
                                     const std::vector<TVyukaSkupiny>& vyuka) {
  // Maps group ID to its learning totals; emplace keeps the first entry when an ID repeats.
  std::unordered_map<int, const TVyukaSkupiny*> podleId;
  for (const TVyukaSkupiny& v : vyuka) podleId.emplace(v.Skupina, &v);
  std::vector<TStavSkupiny> stav;
  stav.reserve(skupiny.size());
  for (const TSkupinaOtazek& g : skupiny) {
    TStavSkupiny s;
    s.Skupina = g.ID;
    s.Popis = g.Popis;
    s.PocetOtazek = g.PocetOtazek;
    s.Chybnych = g.PocetChyb;
    if (const auto it = podleId.find(g.ID); it != podleId.end()) {
      s.Zodpovezeno = it->second->Zodpovezeno;
      s.Spravne = it->second->Spravne;
    }
    if (s.PocetOtazek > 0) {
      // Example: 30 questions, 45 answered and 20 right give 1.0 and 0.67; the second min keeps
      // the right share at or below the answered one.
      s.PodilZodpovezenych = std::min(1.0, double(s.Zodpovezeno) / s.PocetOtazek);
      s.PodilSpravnych = std::min(s.PodilZodpovezenych, double(s.Spravne) / s.PocetOtazek);
    }
    stav.push_back(std::move(s));
  }
  return stav;
}

}  // namespace kvizel
