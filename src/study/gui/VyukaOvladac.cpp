/*
 * Drives the learning page. The constructor fills the page's list services with lambdas over the
 * shared state's loaded questions and hooks the course controller's start and back callbacks, and
 * RegistrujPanely wires the range dialog. Starting a run either reads the questions at once or,
 * when repetition is on and the group has wrong answers, shows the dialog to pick all questions or
 * only the wrong ones. Each question takes one answer; it is coloured, and the counters and the
 * success rate are recounted over all loaded questions. Keys and swipes move the pager, and when
 * the pager cannot move further the run is left through btnZpetNaSkupinyClick.
 */
#include "study/gui/VyukaOvladac.h"

#include <QKeyEvent>
#include <QLocale>

#include "course/gui/KurzOvladac.h"
#include "course/gui/ListOtazky.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "course/gui/VyukaStranka.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "study/Hodnoceni.h"
#include "study/gui/RozsahVyukyPanel.h"

namespace kvizel {

TVyukaOvladac::TVyukaOvladac(TSluzbyOkna& sluzby, TStav& stav, TKurzOvladac& kurz)
    : sluzby_(sluzby), stav_(stav), kurz_(kurz) {
  TVyukaStranka* vyuka = kurz_.tbiOtazky;
  TSluzbyListu& s = vyuka->Sluzby;
  // An index outside the loaded questions gives null, so the list never reads past the vector.
  s.Otazka = [this](int k) -> TOtazka* {
    TNacteneOtazky& n = stav_.NacteneOtazky;
    return k >= 0 && k < int(n.size()) ? &n[size_t(k)] : nullptr;
  };
  s.VyskaTextu = [this](const QString& text) { return sluzby_.VyskaTextu(text); };
  s.VelikostPisma = [this] { return sluzby_.VelikostPisma(); };
  s.CestaObrazku = [this](const TOtazka& q) { return CestaObrazkuOtazky(stav_, q); };
  s.KlikOdpoved = [this](QWidget* box) { VyberOdpovedi(box); };
  s.KlikObrazek = [this, vyuka] {
    // The viewer opens only when the shell has connected OtevriObrazek; the pager's current page
    // gives the question index.
    if (OtevriObrazek) OtevriObrazek(vyuka, vyuka->Pager->Index());
  };
  connect(vyuka->btnZpetNaSkupiny, &QToolButton::clicked, this,
          &TVyukaOvladac::btnZpetNaSkupinyClick);
  // The course controller calls these two, so starting and leaving learning from there runs the
  // same code as this controller's own buttons.
  kurz_.ZahajVyuku = [this] { btnZahajeniVyukyClick(); };
  kurz_.ZpetZVyuky = [this] { btnZpetNaSkupinyClick(); };
}

void TVyukaOvladac::RegistrujPanely() {
  // The first lambda builds the panel on the window, the second wires it: tag 1 repeats only the
  // wrongly answered questions, tag 0 all of them.
  rctRozsahVyuky.Nastav([this] { return new TRozsahVyukyPanel(sluzby_.Okno()); },
                        [this](TRozsahVyukyPanel* panel) {
                          connect(panel->btnOpakovaniChybneOtazky, &TZaoblenyPanel::klik, this,
                                  [this] { VyberRozsahuOtazek(1); });
                          connect(panel->btnOpakovaniVsechnyOtazky, &TZaoblenyPanel::klik, this,
                                  [this] { VyberRozsahuOtazek(0); });
                          // A dialog: it owns the keyboard, and Escape or the window's close
                          // request cancel it. Acting on the page beneath would leave the choice on
                          // show over another page.
                          TPanelOkna rozsah;
                          rozsah.Panel = panel;
                          rozsah.PrvniNaKlavesy = true;
                          rozsah.Zpet = [panel] { panel->hide(); };
                          klavesyRozsahu_.Tlacitka = {panel->btnOpakovaniChybneOtazky,
                                                      panel->btnOpakovaniVsechnyOtazky};
                          // Index 0 in Tlacitka is the wrong-answers button, so it maps to tag 1
                          // and index 1 maps to tag 0.
                          klavesyRozsahu_.Stisk = [this](int i) {
                            VyberRozsahuOtazek(i == 0 ? 1 : 0);
                          };
                          klavesyRozsahu_.Zrusit = [panel] { panel->hide(); };
                          // Digit 1 picks wrong-only and 2 picks all before the dialog's own keys
                          // are handled; what klavesyRozsahu_ returns decides whether the key
                          // counts as handled.
                          rozsah.Klavesy = [this](QKeyEvent* e) {
                            if (e->key() == Qt::Key_1) VyberRozsahuOtazek(1);
                            if (e->key() == Qt::Key_2) VyberRozsahuOtazek(0);
                            return klavesyRozsahu_(e);
                          };
                          sluzby_.PridejPanel(rozsah);
                        });
}

// Back, keys and gestures of the learning page all come back to this controller.
TStrankaOkna TVyukaOvladac::StrankaVyuky() {
  TStrankaOkna s;
  s.Stranka = kurz_.tbiOtazky;
  s.Zpet = [this] { btnZpetNaSkupinyClick(); };
  s.Klavesy = [this](QKeyEvent* e) { return KlavesaVyuky(e); };
  s.Gesto = [this](int kod, QWidget* zdroj) { GestoVyuky(kod, zdroj); };
  return s;
}

void TVyukaOvladac::btnZahajeniVyukyClick() {
  const int id = kurz_.VybranaSkupinaOtazek;
  // An out-of-range selected group, such as -1 with nothing chosen, does nothing.
  if (id < 0 || id >= int(stav_.SkupinyOtazek.size())) return;
  kurz_.tbiOtazky->lblUspesnost->setText(QString::fromUtf8("Úspěšnost: "));
  const int n = stav_.SkupinyOtazek[size_t(id)].PocetChyb;
  // With repetition off or a group without errors, reading starts at once over all questions
  // (false). Example: PocetChyb 3 with Opakovani on shows the dialog with "celkem 3".
  if (!stav_.Nastaveni.Opakovani || n == 0) return kurz_.SpustCteniOtazek(false);
  rctRozsahVyuky->lblOpakovaniText1->setText(
      QString::fromUtf8("Při výuce byly zjištěny nesprávné odpovědi (celkem %1).").arg(n));
  rctRozsahVyuky->show();
  rctRozsahVyuky->raise();
  klavesyRozsahu_.Zamer();
}

void TVyukaOvladac::VyberRozsahuOtazek(int tag) {
  // The panel is hidden only when JeLi returns one.
  if (TRozsahVyukyPanel* p = rctRozsahVyuky.JeLi()) p->hide();
  // Tag 1 reads only the wrongly answered questions.
  kurz_.SpustCteniOtazek(tag == 1);
}

// The box is an answer frame whose "tag" property holds its position, 0 to 2.
void TVyukaOvladac::VyberOdpovedi(QWidget* box) {
  if (!box) return;
  TVyukaStranka* vyuka = kurz_.tbiOtazky;
  const int k = vyuka->Pager->Index();
  TNacteneOtazky& n = stav_.NacteneOtazky;
  if (k < 0 || k >= int(n.size())) return;
  TOtazka& q = n[size_t(k)];
  if (q.Vybrano != -1) return;  // one answer per question while learning
  const int p = box->property("tag").toInt();
  // Each question has three answers and colours are set for three, so any other position is
  // ignored.
  if (p < 0 || p > 2) return;
  q.Vybrano = p;
  // BarvyVyuky gives one colour per answer from the chosen and the correct position.
  const auto barvy = BarvyVyuky(p, q.SpravnaOdpoved);
  for (size_t i = 0; i < 3; ++i) q.Odpoved[i].Barva = barvy[i];
  // The list of page k is repainted only when it exists.
  if (TListOtazky* s = ListOtazky(vyuka->Pager, k)) s->Obarvi();

  // Counters are recounted over every loaded question rather than bumped by one. Example: 4
  // answered, 3 right gives the success text from 3 and 4.
  const TPocty pocty = PrepocitejOdpovedi(n);
  vyuka->lblOdpovedSpravne->setText(QString::number(pocty.Spravne));
  vyuka->lblOdpovedSpatne->setText(QString::number(pocty.Spatne));
  vyuka->lblUspesnost->setText(QString::fromUtf8("Úspěšnost: ") +
                               TextUspesnostiVyuky(pocty.Spravne, pocty.Zodpovezeno, QLocale()) +
                               QStringLiteral(" %"));
}

// The button's enabled state doubles as a guard against leaving twice.
void TVyukaOvladac::btnZpetNaSkupinyClick() {
  QToolButton* zpet = kurz_.tbiOtazky->btnZpetNaSkupiny;
  if (!zpet->isEnabled()) return;
  // With no questions loaded there is nothing to store: it just goes to the previous tab and keeps
  // the button enabled.
  if (stav_.NacteneOtazky.empty()) {
    sluzby_.actPrevTab();
    zpet->setEnabled(true);
    return;
  }
  // Disabled before ending, so a second click or swipe during the ending returns at the check
  // above.
  zpet->setEnabled(false);
  // When the hook takes over, the button stays disabled and UkonciVyuku is not called.
  if (PriUkonceni && PriUkonceni()) return;
  kurz_.UkonciVyuku();
}

bool TVyukaOvladac::KlavesaVyuky(QKeyEvent* e) {
  const int klavesa = e->key();
  // Left acts like a right swipe (previous page), Right like a left swipe (next page); both are
  // consumed.
  if (klavesa == Qt::Key_Left) GestoVyuky(gesta::SwipeVpravo, nullptr);
  if (klavesa == Qt::Key_Right) GestoVyuky(gesta::SwipeVlevo, nullptr);
  if (klavesa == Qt::Key_Left || klavesa == Qt::Key_Right) return true;
  // Any other key matters only when it maps to an answer position; otherwise it is left unhandled.
  const int pozice = PoziceOdpovediKlavesy(e);
  if (pozice < 0) return false;
  TVyukaStranka* vyuka = kurz_.tbiOtazky;
  if (TListOtazky* list = ListOtazky(vyuka->Pager, vyuka->Pager->Index())) {
    // The list is built before its answer frame is read, since VyberOdpovedi works from that
    // frame.
    list->Postav();
    const int k = vyuka->Pager->Index();
    if (k >= 0 && k < int(stav_.NacteneOtazky.size()))
      VyberOdpovedi(stav_.NacteneOtazky[size_t(k)].Odpoved[size_t(pozice)].Ramecek);
  }
  // An answer key is consumed even when no list is shown.
  return true;
}

void TVyukaOvladac::GestoVyuky(int kod, QWidget* zdroj) {
  TPager* p = kurz_.tbiOtazky->Pager;
  if (kod == gesta::SwipeVpravo) {
    // When the pager has no previous page (or, below, no next one), the run is left.
    if (!p->Predchozi()) btnZpetNaSkupinyClick();
    return;
  }
  if (kod == gesta::SwipeVlevo) {
    if (!p->Dalsi()) btnZpetNaSkupinyClick();
    return;
  }
  // A long or double tap opens the picture viewer when it lands on a question picture.
  if ((kod == gesta::DlouhyDotyk || kod == gesta::DvojityDotyk) && zdroj &&
      zdroj->objectName().startsWith(QStringLiteral("imgOtazka")) && OtevriObrazek)
    OtevriObrazek(kurz_.tbiOtazky, p->Index());
}

}  // namespace kvizel
