/*
 * Decides where the main window opens. Each screen's overlap with the stored rectangle is
 * measured, the largest overlap of at least 100 pixels each way wins, and the rectangle is kept
 * only if it also fits that screen.
 */
#include "app/OknoNaObrazovce.h"

#include <algorithm>

namespace kvizel {

namespace {

// Enough of the window to grab it and drag it back.
constexpr int NejmensiPrekryv = 100;

qint64 Plocha(const QRect& r) {
  return r.isEmpty() ? 0 : qint64(r.width()) * r.height();
}

}  // namespace

QRect OknoNaObrazovce(const QRect& ulozene, const QList<QRect>& obrazovky) {
  if (ulozene.isEmpty() || obrazovky.isEmpty()) return ulozene;

  const QRect* nejvic = nullptr;
  qint64 nejvicPlochy = 0;
  for (const QRect& o : obrazovky) {
    const QRect prekryv = ulozene.intersected(o);
    // Example: an 800-wide window reaching 60 pixels onto a screen counts for nothing there, so a
    // position on an unplugged monitor falls back to the primary screen.
    if (prekryv.width() < NejmensiPrekryv || prekryv.height() < NejmensiPrekryv) continue;
    if (Plocha(prekryv) > nejvicPlochy) {
      nejvic = &o;
      nejvicPlochy = Plocha(prekryv);
    }
  }
  if (nejvic && ulozene.width() <= nejvic->width() && ulozene.height() <= nejvic->height())
    return ulozene;

  // The primary is the first in the list; the size is cut to it before centring.
  const QRect& hlavni = obrazovky.front();
  const int sirka = std::min(ulozene.width(), hlavni.width());
  const int vyska = std::min(ulozene.height(), hlavni.height());
  QRect vysledek(0, 0, sirka, vyska);
  vysledek.moveCenter(hlavni.center());
  return vysledek;
}

QRect ObdelnikOkna(int left, int top, int sirka, int vyska) {
  if (sirka <= 0 || vyska <= 0) return {};
  constexpr int mez = 1'000'000;
  return QRect(std::clamp(left, -mez, mez), std::clamp(top, -mez, mez), std::min(sirka, mez),
               std::min(vyska, mez));
}

}  // namespace kvizel
