// Course and learning handlers of the main window, and the wiring of their screens.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLocale>

#include "app/gui/DomovskaStranka.h"
#include "app/gui/Panely.h"
#include "app/gui/uMain.h"
#include "course/CteniKurzu.h"
#include "course/gui/InfoSkupinaPanel.h"
#include "course/gui/OtazkyStranka.h"
#include "course/gui/Ulohy.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "protocol/Protokol.h"
#include "study/Hodnoceni.h"
#include "study/gui/InformaceTestStranka.h"
#include "study/gui/MsgBoxPanel.h"
#include "study/gui/RozsahVyukyPanel.h"
#include "study/gui/TFotoOtazka.h"
#include "study/gui/TestStranka.h"
#include "study/gui/UlohyTestu.h"
#include "study/gui/VyhodnoceniStranka.h"

namespace kvizel {

// Sets up the name prompt, the shared services of the learning and test pagers, and the signal
// connections of every study screen. Each call adds its connections again, so a second call would
// run each handler twice.
void TfrmMain::PropojKurzAStudium() {
  ZeptejSeNaJmeno = [this]() -> std::optional<QString> {
    bool ok = false;
    const QString jmeno = QInputDialog::getText(this, QString::fromUtf8("Jméno zkoušeného"),
                                                QStringLiteral("Kdo vyplnil test ?"),
                                                QLineEdit::Normal, QString(), &ok);
    // Cancel returns nullopt. OK with an empty field returns an empty string, which
    // btnTiskTestuClick also treats as an abort.
    if (!ok) return std::nullopt;
    return jmeno;
  };

  // Both pagers read from the one shared NacteneOtazky list, and a page's index is the index of
  // its question.
  for (TSluzbyStranky* s : {&tbiOtazky->Sluzby, &tbiTest->Sluzby}) {
    s->Otazka = [this](int k) -> TOtazka* {
      TNacteneOtazky& n = stav_.NacteneOtazky;
      // An index out of range gives nullptr rather than reading past the list. For example, k = 5
      // with five loaded questions gives nullptr.
      return k >= 0 && k < int(n.size()) ? &n[size_t(k)] : nullptr;
    };
    s->VyskaTextu = [this](const QString& text) { return VyskaTextu(text); };
    s->VelikostPisma = [this] { return int(stav_.Nastaveni.FontSize); };
    s->CestaObrazku = [this](const TOtazka& q) {
      const QString cesta =
          CestaObrazku(stav_.AdresarAplikace + AdresarKurzu(stav_.Nastaveni.VybranyKurz), q.Cislo);
      // An empty path means no picture, both when the number has no path and when the file is
      // missing.
      return !cesta.isEmpty() && QFileInfo::exists(cesta) ? cesta : QString();
    };
    // Answer clicks from both pagers end up in VyberOdpovediWindows, which picks the pager by
    // DruhVyuky.
    s->KlikOdpoved = [this](QWidget* box) { VyberOdpovediWindows(box); };
    s->KlikObrazek = [this] { ZobrazFotoOtazky(); };
  }

  // Group screen.
  connect(tbiVyberSkupiny->btnVyberSkupinyZpet, &QToolButton::clicked, this,
          &TfrmMain::btnVyberSkupinyZpetClick);
  connect(tbiVyberSkupiny->btnInfoSkupina, &QToolButton::clicked, this,
          &TfrmMain::btnInfoSkupinaClick);
  connect(tbiVyberSkupiny->rctZahajeniVyuky, &TZaoblenyPanel::klik, this,
          &TfrmMain::btnZahajeniVyukyClick);
  // Start stays disabled until VyberSkupiny enables it for a chosen group.
  tbiVyberSkupiny->rctZahajeniVyuky->setEnabled(false);
  connect(rctInfoSkupina->rctInfoSkupinaOK, &TZaoblenyPanel::klik, this,
          &TfrmMain::lblSkupinaOKClick);
  // VyberRozsahuOtazek treats tag 1 as "wrong questions only" and tag 0 as all questions.
  connect(rctRozsahVyuky->btnOpakovaniChybneOtazky, &TZaoblenyPanel::klik, this,
          [this] { VyberRozsahuOtazek(1); });
  connect(rctRozsahVyuky->btnOpakovaniVsechnyOtazky, &TZaoblenyPanel::klik, this,
          [this] { VyberRozsahuOtazek(0); });

  // Learning screen.
  connect(tbiOtazky->btnZpetNaSkupiny, &QToolButton::clicked, this,
          &TfrmMain::btnZpetNaSkupinyClick);
  // Prev and Next only change the index; the label and the button states are updated by the
  // currentChanged handler.
  connect(tbiOtazky->tbcOtazky, &QStackedWidget::currentChanged, this, &TfrmMain::PoradiOtazky);
  connect(tbiOtazky->btnVyukaPrev, &QToolButton::clicked, this, [this] {
    QStackedWidget* t = tbiOtazky->tbcOtazky;
    // Checking the bounds keeps a click at either end from setting an index outside the pager.
    if (t->currentIndex() > 0) t->setCurrentIndex(t->currentIndex() - 1);
  });
  connect(tbiOtazky->btnVyukaNext, &QToolButton::clicked, this, [this] {
    QStackedWidget* t = tbiOtazky->tbcOtazky;
    if (t->currentIndex() < t->count() - 1) t->setCurrentIndex(t->currentIndex() + 1);
  });

  // Test.
  connect(tbiInformaceTest->btnInfoTestZpet, &QToolButton::clicked, this,
          [this] { PrejdiNa(tbiMain); });
  connect(tbiInformaceTest->btnSpustitTest, &TZaoblenyPanel::klik, this,
          &TfrmMain::btnSpustitTestClick);
  // The test pager follows the same pattern as the learning pager, with PoradiOtazkyTestu as its
  // handler.
  connect(tbiTest->tbcTest, &QStackedWidget::currentChanged, this, &TfrmMain::PoradiOtazkyTestu);
  connect(tbiTest->btnTestPrev, &QToolButton::clicked, this, [this] {
    QStackedWidget* t = tbiTest->tbcTest;
    if (t->currentIndex() > 0) t->setCurrentIndex(t->currentIndex() - 1);
  });
  connect(tbiTest->btnTestNext, &QToolButton::clicked, this, [this] {
    QStackedWidget* t = tbiTest->tbcTest;
    if (t->currentIndex() < t->count() - 1) t->setCurrentIndex(t->currentIndex() + 1);
  });
  // The same button ends a running test and, in review mode, finishes the review.
  connect(tbiTest->btnUkoncitTest, &QToolButton::clicked, this, &TfrmMain::btnUkoncitTestClick);
  connect(rctMsgBox->btnMsgPokracovatTest, &TZaoblenyPanel::klik, this,
          &TfrmMain::btnMsgPokracovatTestClick);
  connect(rctMsgBox->btnMsgUkoncitTest, &TZaoblenyPanel::klik, this,
          &TfrmMain::btnMsgUkoncitTestClick);
  connect(tbiVyhodnoceni->btnVyhodnoceniDokonceni, &QToolButton::clicked, this,
          &TfrmMain::btnVyhodnoceniDokonceniClick);
  connect(tbiVyhodnoceni->btnProjitOtazky, &TZaoblenyPanel::klik, this,
          &TfrmMain::btnProjitOtazkyClick);
  connect(tbiVyhodnoceni->btnTiskTestu, &QToolButton::clicked, this, &TfrmMain::btnTiskTestuClick);
  connect(FotoOtazka, &TFotoOtazka::zpet, this, &TfrmMain::btnFotoOtazkaZpetClick);
}

// --- Groups -----------------------------------------------------------------------------------

void TfrmMain::NactiSkupinyOtazek() {
  // Shows the shade with a loading message, then reads the groups of the selected course on a
  // thread.
  ZobrazStin(true, QString::fromUtf8("Načítám skupiny otázek..."));
  stav_.SouborOtazek = QStringLiteral("otazky");
  // The wrong-answer file name is derived from the question file name, so "otazky" gives
  // "otazky_err". This is why SouborOtazek is set first.
  stav_.SouborChybnychOdpovedi = stav_.SouborOtazek + QStringLiteral("_err");
  auto* cteni = new TCteniSkupinOtazekThread(*this);
  cteni->setAdresar(AdresarKurzu(stav_.Nastaveni.VybranyKurz));
  cteni->setSoubor(stav_.SouborOtazek);
  // Start is disabled while the groups reload, so an earlier selection cannot start learning on
  // stale data.
  tbiVyberSkupiny->rctZahajeniVyuky->setEnabled(false);
  cteni->start();
}

void TfrmMain::VyberSkupiny(int id) {
  // The stored id is later used by btnInfoSkupinaClick and btnZahajeniVyukyClick as a position in
  // SkupinyOtazek.
  VybranaSkupinaOtazek = id;
  for (TSkupinaOtazek& s : stav_.SkupinyOtazek) {
    // Only a group whose ID equals id stays selected; every other group is cleared, and frames
    // that are not TZaoblenyPanel are skipped.
    s.Vybrano = s.ID == id;
    if (auto* r = qobject_cast<TZaoblenyPanel*>(s.Ramecek)) {
      tbiVyberSkupiny->OznacRadek(r, s.Vybrano);
      if (s.Vybrano) tbiVyberSkupiny->ZajistiViditelnost(r);
    }
  }
  tbiVyberSkupiny->rctZahajeniVyuky->setEnabled(true);
  tbiVyberSkupiny->btnInfoSkupina->setEnabled(true);
}

void TfrmMain::btnInfoSkupinaClick() {
  const int id = VybranaSkupinaOtazek;
  // An id outside the list, including -1, does nothing.
  if (id < 0 || id >= int(stav_.SkupinyOtazek.size())) return;
  const TSkupinaOtazek& s = stav_.SkupinyOtazek[size_t(id)];
  rctInfoSkupina->show();
  rctInfoSkupina->raise();
  rctInfoSkupina->lblNazevSkupiny->setText(s.Popis);
  rctInfoSkupina->lblSkupina_PocetOtazek->setText(QString::number(s.PocetOtazek));
  rctInfoSkupina->lblSkupina_PocetChyb->setText(QString::number(s.PocetChyb));
  rctInfoSkupina->lblSkupina_OtazekVTestu->setText(QString::number(s.OtazekTestu));
}

void TfrmMain::lblSkupinaOKClick() {
  rctInfoSkupina->hide();
}

void TfrmMain::SpustVymazOtazek(TDruhVyuky typ) {
  // The type tells the thread which loaded questions to delete. It is dvTest after a review and
  // dvVyuka when learning ends without repetition.
  auto* vymaz = new TVymazOtazekThread(*this);
  vymaz->setTypOtazek(typ);
  vymaz->start();
}

// --- Learning ---------------------------------------------------------------------------------

void TfrmMain::btnZahajeniVyukyClick() {
  const int id = VybranaSkupinaOtazek;
  if (id < 0 || id >= int(stav_.SkupinyOtazek.size())) return;
  // The success label is reset before any reading starts, so a previous group's percentage never
  // shows.
  tbiOtazky->lblUspesnost->setText(QString::fromUtf8("Úspěšnost: "));
  const int n = stav_.SkupinyOtazek[size_t(id)].PocetChyb;
  // With repetition off, or with no wrong answers in the group, all questions load without asking.
  // With repetition on and PocetChyb 3, the dialog shows "celkem 3" instead.
  if (!stav_.Nastaveni.Opakovani || n == 0) return SpustCteniOtazek(false);
  rctRozsahVyuky->lblOpakovaniText1->setText(
      QString::fromUtf8("Při výuce byly zjištěny nesprávné odpovědi (celkem %1).").arg(n));
  rctRozsahVyuky->show();
  rctRozsahVyuky->raise();
}

void TfrmMain::VyberRozsahuOtazek(int tag) {
  rctRozsahVyuky->hide();
  // Only tag 1 restricts the reading to wrong questions; any other tag reads all of them.
  SpustCteniOtazek(tag == 1);
}

void TfrmMain::SpustCteniOtazek(bool jenChybne) {
  auto* cteni = new TCteniOtazekThread(*this);
  cteni->setAdresar(AdresarKurzu(stav_.Nastaveni.VybranyKurz));
  cteni->setVybranaSkupina(VybranaSkupinaOtazek);
  cteni->setJenChybneOtazky(jenChybne);
  cteni->start();
}

void TfrmMain::VyberOdpovediWindows(QWidget* box) {
  // The box's "tag" property is the answer index 0 to 2; any other value is ignored.
  if (!box) return;
  const bool vyuka = DruhVyuky == TDruhVyuky::dvVyuka;
  // Learning uses the learning pager; both test and review use the test pager.
  QStackedWidget* pager = vyuka ? tbiOtazky->tbcOtazky : tbiTest->tbcTest;
  const int k = pager->currentIndex();
  TNacteneOtazky& n = stav_.NacteneOtazky;
  if (k < 0 || k >= int(n.size())) return;
  TOtazka& q = n[size_t(k)];
  // While learning, the first answer locks the question. In a test it can be changed any number of
  // times.
  if (vyuka && q.Vybrano != -1) return;  // one answer per question while learning
  const int p = box->property("tag").toInt();
  if (p < 0 || p > 2) return;
  q.Vybrano = p;

  // Only a running test uses the neutral colours of a choice. Learning and review both show the
  // choice against the correct answer.
  std::array<TBarva, 3> barvy{};
  if (DruhVyuky == TDruhVyuky::dvTest)
    barvy = BarvyBehemTestu(p);
  else
    barvy = BarvyVyuky(p, q.SpravnaOdpoved);
  for (size_t i = 0; i < 3; ++i) q.Odpoved[i].Barva = barvy[i];
  // The page is recoloured only if it is a TStrankaOtazky.
  if (auto* s = qobject_cast<TStrankaOtazky*>(pager->widget(k))) s->Obarvi();
  if (!vyuka) return;

  // The counts are computed again over the whole list after every click, not incremented.
  const TPocty pocty = PrepocitejOdpovedi(n);
  tbiOtazky->lblOdpovedSpravne->setText(QString::number(pocty.Spravne));
  tbiOtazky->lblOdpovedSpatne->setText(QString::number(pocty.Spatne));
  tbiOtazky->lblUspesnost->setText(
      QString::fromUtf8("Úspěšnost: ") +
      TextUspesnostiVyuky(pocty.Spravne, pocty.Zodpovezeno, QLocale()) + QStringLiteral(" %"));
}

void TfrmMain::btnZpetNaSkupinyClick() {
  // The button stays disabled while a saving or deleting thread runs, so a second click cannot
  // start another one.
  if (!tbiOtazky->btnZpetNaSkupiny->isEnabled()) return;
  // With nothing loaded, the handler goes straight back and the button stays enabled.
  if (stav_.NacteneOtazky.empty()) {
    actPrevTab();
    tbiOtazky->btnZpetNaSkupiny->setEnabled(true);
    return;
  }
  tbiOtazky->btnZpetNaSkupiny->setEnabled(false);
  if (stav_.Nastaveni.Opakovani)
    new TUlozeniChybnychOdpovediThread(*this);
  else
    SpustVymazOtazek(TDruhVyuky::dvVyuka);
}

void TfrmMain::PoradiOtazky() {
  QStackedWidget* t = tbiOtazky->tbcOtazky;
  tbiOtazky->lblPoradiOtazky->setText(QStringLiteral("Otázka ") +
                                      QString::number(t->currentIndex() + 1) +
                                      QStringLiteral(" / ") + QString::number(t->count()));
  // The learning pager uses the same numbering and end rules as PoradiOtazkyTestu.
  if (auto* s = qobject_cast<TStrankaOtazky*>(t->currentWidget())) s->Postav();
  UdrzujOkoliStranky(t);
  tbiOtazky->btnVyukaPrev->setEnabled(t->currentIndex() > 0);
  tbiOtazky->btnVyukaNext->setEnabled(t->currentIndex() < t->count() - 1);
}

void TfrmMain::ZobrazFotoOtazky() {
  QWidget* s = tbcMain->currentWidget();
  // Pictures open only from the learning or test page; any other current page is ignored.
  if (s != tbiOtazky && s != tbiTest) return;
  QStackedWidget* pager = s == tbiOtazky ? tbiOtazky->tbcOtazky : tbiTest->tbcTest;
  const int k = pager->currentIndex();
  if (k < 0 || k >= int(stav_.NacteneOtazky.size())) return;
  const QString cesta =
      CestaObrazku(stav_.AdresarAplikace + AdresarKurzu(stav_.Nastaveni.VybranyKurz),
                   stav_.NacteneOtazky[size_t(k)].Cislo);
  // A question without an existing picture file does nothing.
  if (cesta.isEmpty() || !QFileInfo::exists(cesta)) return;
  // The page is remembered before switching, so the back button can return to it.
  OdkazFoto = s;
  PrejdiNa(tbiFotoOtazka);
  // If the picture cannot be shown, the window goes straight back to the page it came from.
  if (!FotoOtazka->ZobrazObrazek(cesta)) PrejdiNa(s);
}

void TfrmMain::btnFotoOtazkaZpetClick() {
  // Any remembered page other than the learning page leads back to the test page.
  PrejdiNa(OdkazFoto == tbiOtazky ? static_cast<QWidget*>(tbiOtazky)
                                  : static_cast<QWidget*>(tbiTest));
}

}  // namespace kvizel
