// Course, learning, test and protocol handlers of the main window.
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

void TfrmMain::PropojKurzAStudium() {
  ZeptejSeNaJmeno = [this]() -> std::optional<QString> {
    bool ok = false;
    const QString jmeno = QInputDialog::getText(this, QString::fromUtf8("Jméno zkoušeného"),
                                                QStringLiteral("Kdo vyplnil test ?"),
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok) return std::nullopt;
    return jmeno;
  };

  for (TSluzbyStranky* s : {&tbiOtazky->Sluzby, &tbiTest->Sluzby}) {
    s->Otazka = [this](int k) -> TOtazka* {
      TNacteneOtazky& n = stav_.NacteneOtazky;
      return k >= 0 && k < int(n.size()) ? &n[size_t(k)] : nullptr;
    };
    s->VyskaTextu = [this](const QString& text) { return VyskaTextu(text); };
    s->VelikostPisma = [this] { return int(stav_.Nastaveni.FontSize); };
    s->CestaObrazku = [this](const TOtazka& q) {
      const QString cesta =
          CestaObrazku(stav_.AdresarAplikace + AdresarKurzu(stav_.Nastaveni.VybranyKurz), q.Cislo);
      return !cesta.isEmpty() && QFileInfo::exists(cesta) ? cesta : QString();
    };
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
  tbiVyberSkupiny->rctZahajeniVyuky->setEnabled(false);
  connect(rctInfoSkupina->rctInfoSkupinaOK, &TZaoblenyPanel::klik, this,
          &TfrmMain::lblSkupinaOKClick);
  connect(rctRozsahVyuky->btnOpakovaniChybneOtazky, &TZaoblenyPanel::klik, this,
          [this] { VyberRozsahuOtazek(1); });
  connect(rctRozsahVyuky->btnOpakovaniVsechnyOtazky, &TZaoblenyPanel::klik, this,
          [this] { VyberRozsahuOtazek(0); });

  // Learning screen.
  connect(tbiOtazky->btnZpetNaSkupiny, &QToolButton::clicked, this,
          &TfrmMain::btnZpetNaSkupinyClick);
  connect(tbiOtazky->tbcOtazky, &QStackedWidget::currentChanged, this, &TfrmMain::PoradiOtazky);
  connect(tbiOtazky->btnVyukaPrev, &QToolButton::clicked, this, [this] {
    QStackedWidget* t = tbiOtazky->tbcOtazky;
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
  connect(tbiTest->tbcTest, &QStackedWidget::currentChanged, this, &TfrmMain::PoradiOtazkyTestu);
  connect(tbiTest->btnTestPrev, &QToolButton::clicked, this, [this] {
    QStackedWidget* t = tbiTest->tbcTest;
    if (t->currentIndex() > 0) t->setCurrentIndex(t->currentIndex() - 1);
  });
  connect(tbiTest->btnTestNext, &QToolButton::clicked, this, [this] {
    QStackedWidget* t = tbiTest->tbcTest;
    if (t->currentIndex() < t->count() - 1) t->setCurrentIndex(t->currentIndex() + 1);
  });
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
  ZobrazStin(true, QString::fromUtf8("Načítám skupiny otázek..."));
  stav_.SouborOtazek = QStringLiteral("otazky");
  stav_.SouborChybnychOdpovedi = stav_.SouborOtazek + QStringLiteral("_err");
  auto* cteni = new TCteniSkupinOtazekThread(*this);
  cteni->setAdresar(AdresarKurzu(stav_.Nastaveni.VybranyKurz));
  cteni->setSoubor(stav_.SouborOtazek);
  tbiVyberSkupiny->rctZahajeniVyuky->setEnabled(false);
  cteni->start();
}

void TfrmMain::VyberSkupiny(int id) {
  VybranaSkupinaOtazek = id;
  for (TSkupinaOtazek& s : stav_.SkupinyOtazek) {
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
  auto* vymaz = new TVymazOtazekThread(*this);
  vymaz->setTypOtazek(typ);
  vymaz->start();
}

// --- Learning ---------------------------------------------------------------------------------

void TfrmMain::btnZahajeniVyukyClick() {
  const int id = VybranaSkupinaOtazek;
  if (id < 0 || id >= int(stav_.SkupinyOtazek.size())) return;
  tbiOtazky->lblUspesnost->setText(QString::fromUtf8("Úspěšnost: "));
  const int n = stav_.SkupinyOtazek[size_t(id)].PocetChyb;
  if (!stav_.Nastaveni.Opakovani || n == 0) return SpustCteniOtazek(false);
  rctRozsahVyuky->lblOpakovaniText1->setText(
      QString::fromUtf8("Při výuce byly zjištěny nesprávné odpovědi (celkem %1).").arg(n));
  rctRozsahVyuky->show();
  rctRozsahVyuky->raise();
}

void TfrmMain::VyberRozsahuOtazek(int tag) {
  rctRozsahVyuky->hide();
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
  if (!box) return;
  const bool vyuka = DruhVyuky == TDruhVyuky::dvVyuka;
  QStackedWidget* pager = vyuka ? tbiOtazky->tbcOtazky : tbiTest->tbcTest;
  const int k = pager->currentIndex();
  TNacteneOtazky& n = stav_.NacteneOtazky;
  if (k < 0 || k >= int(n.size())) return;
  TOtazka& q = n[size_t(k)];
  if (vyuka && q.Vybrano != -1) return;  // one answer per question while learning
  const int p = box->property("tag").toInt();
  if (p < 0 || p > 2) return;
  q.Vybrano = p;

  std::array<TBarva, 3> barvy{};
  if (DruhVyuky == TDruhVyuky::dvTest)
    barvy = BarvyBehemTestu(p);
  else
    barvy = BarvyVyuky(p, q.SpravnaOdpoved);
  for (size_t i = 0; i < 3; ++i) q.Odpoved[i].Barva = barvy[i];
  if (auto* s = qobject_cast<TStrankaOtazky*>(pager->widget(k))) s->Obarvi();
  if (!vyuka) return;

  const TPocty pocty = PrepocitejOdpovedi(n);
  tbiOtazky->lblOdpovedSpravne->setText(QString::number(pocty.Spravne));
  tbiOtazky->lblOdpovedSpatne->setText(QString::number(pocty.Spatne));
  tbiOtazky->lblUspesnost->setText(
      QString::fromUtf8("Úspěšnost: ") +
      TextUspesnostiVyuky(pocty.Spravne, pocty.Zodpovezeno, QLocale()) + QStringLiteral(" %"));
}

void TfrmMain::btnZpetNaSkupinyClick() {
  if (!tbiOtazky->btnZpetNaSkupiny->isEnabled()) return;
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
  if (auto* s = qobject_cast<TStrankaOtazky*>(t->currentWidget())) s->Postav();
  UdrzujOkoliStranky(t);
  tbiOtazky->btnVyukaPrev->setEnabled(t->currentIndex() > 0);
  tbiOtazky->btnVyukaNext->setEnabled(t->currentIndex() < t->count() - 1);
}

void TfrmMain::ZobrazFotoOtazky() {
  QWidget* s = tbcMain->currentWidget();
  if (s != tbiOtazky && s != tbiTest) return;
  QStackedWidget* pager = s == tbiOtazky ? tbiOtazky->tbcOtazky : tbiTest->tbcTest;
  const int k = pager->currentIndex();
  if (k < 0 || k >= int(stav_.NacteneOtazky.size())) return;
  const QString cesta =
      CestaObrazku(stav_.AdresarAplikace + AdresarKurzu(stav_.Nastaveni.VybranyKurz),
                   stav_.NacteneOtazky[size_t(k)].Cislo);
  if (cesta.isEmpty() || !QFileInfo::exists(cesta)) return;
  OdkazFoto = s;
  PrejdiNa(tbiFotoOtazka);
  if (!FotoOtazka->ZobrazObrazek(cesta)) PrejdiNa(s);
}

void TfrmMain::btnFotoOtazkaZpetClick() {
  PrejdiNa(OdkazFoto == tbiOtazky ? static_cast<QWidget*>(tbiOtazky)
                                  : static_cast<QWidget*>(tbiTest));
}

// --- Test -------------------------------------------------------------------------------------

void TfrmMain::tbcMainChange() {
  if (tbcMain->currentWidget() != tbiInformaceTest) return;
  const TTest& t = stav_.Nastaveni.Test;
  tbiInformaceTest->lblPocetTestovychOtazek->setText(QString::number(t.CelkemOtazekTestu));
  tbiInformaceTest->lblDobaVypracovaniTestu->setText(QString::number(t.DobaTestu) +
                                                     QStringLiteral(" min."));
  tbiInformaceTest->lblPozadovanaUspesnost->setText(QString::number(t.PozadovanaUspesnost) +
                                                    QStringLiteral(" %"));
  // A course whose quotas add up to nothing has no test to start.
  const bool lzeSpustit = t.CelkemOtazekTestu > 0 && t.DobaTestu > 0;
  tbiInformaceTest->btnSpustitTest->setEnabled(lzeSpustit);
  tbiInformaceTest->lblInfoTestPoznamka->setVisible(!lzeSpustit);
  tbiInformaceTest->lblInfoTestPoznamka->setText(QString::fromUtf8(
      "Tento kurz nemá nastavené otázky nebo dobu pro test, test proto nelze spustit."));
}

void TfrmMain::btnSpustitTestClick() {
  if (!tbiInformaceTest->btnSpustitTest->isEnabled()) return;
  stav_.SouborOtazek = QStringLiteral("otazky");
  auto* generovani = new TGenerovaniTestuThread(*this);
  generovani->setAdresar(AdresarKurzu(stav_.Nastaveni.VybranyKurz));
  generovani->setCelkemOtazek(stav_.Nastaveni.Test.CelkemOtazekTestu);
  generovani->start();
}

void TfrmMain::PoradiOtazkyTestu() {
  QStackedWidget* t = tbiTest->tbcTest;
  tbiTest->lblPoradiTestoveOtazky->setText(QStringLiteral("Otázka ") +
                                           QString::number(t->currentIndex() + 1) +
                                           QStringLiteral(" / ") + QString::number(t->count()));
  if (auto* s = qobject_cast<TStrankaOtazky*>(t->currentWidget())) s->Postav();
  UdrzujOkoliStranky(t);
  tbiTest->btnTestPrev->setEnabled(t->currentIndex() > 0);
  tbiTest->btnTestNext->setEnabled(t->currentIndex() < t->count() - 1);
}

void TfrmMain::tmrTestTimer() {
  QProgressBar* pb = tbiTest->pbTest;
  pb->setValue(pb->value() - 1);
  if (pb->value() <= 0) {
    tmrTest->stop();
    SpustVyhodnoceni();
  }
  tbiTest->lblDobaTestu->setText(TextOdpoctu(pb->value()));
}

void TfrmMain::btnUkoncitTestClick() {
  if (DruhVyuky == TDruhVyuky::dvVyhodnoceni) return btnVyhodnoceniDokonceniClick();
  tmrTest->stop();
  for (const TOtazka& q : stav_.NacteneOtazky) {
    if (q.Vybrano == -1) {
      rctMsgBox->show();
      rctMsgBox->raise();
      return;
    }
  }
  SpustVyhodnoceni();
}

void TfrmMain::btnMsgPokracovatTestClick() {
  rctMsgBox->hide();
  tmrTest->start();
}

void TfrmMain::btnMsgUkoncitTestClick() {
  rctMsgBox->hide();
  SpustVyhodnoceni();
}

void TfrmMain::SpustVyhodnoceni() {
  (new TVyhodnoceniTestuThread(*this))->start();
}

void TfrmMain::btnProjitOtazkyClick() {
  DruhVyuky = TDruhVyuky::dvVyhodnoceni;
  tbiTest->lblDobaTestu->setText(QStringLiteral("00:00"));
  tbiTest->pbTest->setValue(0);
  tbiTest->tbcTest->setCurrentIndex(0);
  PoradiOtazkyTestu();
  actPrevTab();
}

void TfrmMain::btnVyhodnoceniDokonceniClick() {
  SpustVymazOtazek(TDruhVyuky::dvTest);
}

void TfrmMain::btnTiskTestuClick() {
  const std::optional<QString> jmeno = ZeptejSeNaJmeno();
  if (!jmeno || jmeno->isEmpty()) return;
  TProtokol p;
  p.Nadpis = tbiMain->lblNazevAplikace->text();
  p.Verze = tbiMain->lblVerzeDokumentu->text();
  p.Jmeno = *jmeno;
  p.Datum = ZacatekTestu.toString(QStringLiteral("dd.MM.yyyy"));
  p.Zahajeno = ZacatekTestu.toString(QStringLiteral("HH:mm:ss"));
  p.Ukonceno = KonecTestu.toString(QStringLiteral("HH:mm:ss"));
  p.DobaTestu = tbiVyhodnoceni->lblTestDobaVypracovani->text();
  p.DobaZpracovani = tbiVyhodnoceni->lblTestDobaZpracovaniTestu->text();
  p.PocetOtazek = tbiVyhodnoceni->lblTestPocetOtazek->text();
  p.SpravnychOdpovedi = tbiVyhodnoceni->lblTestPocetSpravnychOdpovedi->text();
  p.Pozadovano = tbiVyhodnoceni->lblTestPozadovanaUspesnost->text();
  p.Dosazeno = tbiVyhodnoceni->lblTestVaseUspesnostTestu->text();
  p.Vysledek = tbiVyhodnoceni->lblTestVysledek->text();
  for (const TOtazka& q : stav_.NacteneOtazky) {
    TProtokolOtazka o;
    o.Cislo = q.Cislo;
    o.Popis = q.Popis;
    o.Vybrano = q.Vybrano;
    o.Spravne = q.SpravnaOdpoved;
    o.Obrazek = q.CisloObrazku;
    for (size_t i = 0; i < 3; ++i) o.Odpovedi[i] = q.Odpoved[i].Popis;
    p.Otazky.push_back(o);
  }
  QString chyba;
  if (!UlozProtokol(stav_.AdresarAplikace + SouborProtokolu, p, &chyba)) {
    ZobrazVarovani(QString::fromUtf8("Protokol nelze uložit"), chyba);
    return;
  }
  if (!SpustTisk(stav_.AdresarAplikace))
    ZobrazToast(QString::fromUtf8("Tiskový program KvizelProtokol nelze spustit."));
}

// --- Keyboard -----------------------------------------------------------------------------------

bool TfrmMain::ZpracujKlavesu(QKeyEvent* e) {
  const int klavesa = e->key();
  const bool escape = klavesa == Qt::Key_Escape;
  const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
  if (escape && e->isAutoRepeat()) return true;  // a held key must not walk through the exit rule
  const Qt::KeyboardModifiers mod0 = e->modifiers() & ~Qt::KeypadModifier;

  // Space presses the focused control, as long as it is on the panel on top (or on the page
  // when no panel is up): a control beneath a panel must not be reached through it.
  if (klavesa == Qt::Key_Space && !e->isAutoRepeat()) {
    QWidget* fokus = QApplication::focusWidget();
    QWidget* panel = nullptr;
    for (QWidget* p : {static_cast<QWidget*>(layNovaVerze), static_cast<QWidget*>(layInfoPanel),
                       static_cast<QWidget*>(rctRozsahVyuky), static_cast<QWidget*>(layWarning),
                       static_cast<QWidget*>(rctNacitaniOtazek), static_cast<QWidget*>(rctCoNoveho),
                       static_cast<QWidget*>(rctDownload), static_cast<QWidget*>(rctAppInfo),
                       static_cast<QWidget*>(rctMsgBox), static_cast<QWidget*>(rctInfoSkupina)}) {
      if (p->isVisible()) {
        panel = p;
        break;
      }
    }
    const bool dosazitelny = fokus && fokus->isVisible() &&
                             (panel ? panel->isAncestorOf(fokus) : tbcMain->isAncestorOf(fokus));
    return !dosazitelny;  // the focused control takes it, or nobody does
  }

  if (layWarning->isVisible()) {
    if (escape || enter) btnWarningOKClick();
    return true;
  }
  if (BlokujiciPanelZobrazen()) return true;
  if (escape) {
    ZpetnyKrok();
    return true;
  }
  if (rctRozsahVyuky->isVisible()) {
    if (klavesa == Qt::Key_1) VyberRozsahuOtazek(1);
    if (klavesa == Qt::Key_2) VyberRozsahuOtazek(0);
    return true;
  }
  if (rctMsgBox->isVisible()) {
    if (klavesa == Qt::Key_U) btnMsgUkoncitTestClick();
    if (klavesa == Qt::Key_P || enter) btnMsgPokracovatTestClick();
    return true;
  }
  if (rctInfoSkupina->isVisible()) {
    if (enter) lblSkupinaOKClick();
    return true;
  }
  if (rctAppInfo->isVisible()) {
    if (enter) rctAppInfo->hide();
    if (klavesa == Qt::Key_W && mod0 == Qt::NoModifier) OtevriAdresu(AdresaWebu());
    return true;
  }
  // Panels that later parts fill: nothing beneath them answers keys.
  if (rctCoNoveho->isVisible() || layNovaVerze->isVisible() || rctDownload->isVisible())
    return true;

  QWidget* s = tbcMain->currentWidget();
  const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
  if (s == tbiMain && mod == Qt::NoModifier) {
    TDlazdice* d = nullptr;
    if (klavesa == Qt::Key_V) d = tbiMain->layUvodVyuka;
    if (klavesa == Qt::Key_T) d = tbiMain->layUvodTest;
    if (klavesa == Qt::Key_P) d = tbiMain->layUvodPrilohy;
    if (klavesa == Qt::Key_N) d = tbiMain->layUvodNavod;
    if (!d) return false;
    if (d->isEnabled()) Q_EMIT d->klik();
    return true;
  }
  if (s == tbiVyberSkupiny) {
    const int pocet = int(stav_.SkupinyOtazek.size());
    if ((klavesa == Qt::Key_Down || klavesa == Qt::Key_Up) && pocet > 0) {
      int id = VybranaSkupinaOtazek;
      if (id < 0)
        id = 0;
      else
        id = std::clamp(id + (klavesa == Qt::Key_Down ? 1 : -1), 0, pocet - 1);
      VyberSkupiny(id);
      return true;
    }
    if (enter) {
      btnZahajeniVyukyClick();
      return true;
    }
    if (klavesa == Qt::Key_I && mod == Qt::NoModifier) {
      btnInfoSkupinaClick();
      return true;
    }
    return false;
  }
  if (s == tbiOtazky || s == tbiTest) {
    if (klavesa == Qt::Key_Left) Gesto(2);
    if (klavesa == Qt::Key_Right) Gesto(1);
    if (klavesa == Qt::Key_Left || klavesa == Qt::Key_Right) return true;
    int pozice = -1;
    if (klavesa == Qt::Key_1 || klavesa == Qt::Key_A) pozice = 0;
    if (klavesa == Qt::Key_2 || klavesa == Qt::Key_B) pozice = 1;
    if (klavesa == Qt::Key_3 || klavesa == Qt::Key_C) pozice = 2;
    if (pozice < 0 || mod != Qt::NoModifier) return false;
    QStackedWidget* pager = s == tbiOtazky ? tbiOtazky->tbcOtazky : tbiTest->tbcTest;
    if (auto* str = qobject_cast<TStrankaOtazky*>(pager->currentWidget())) {
      str->Postav();
      const int k = pager->currentIndex();
      if (k >= 0 && k < int(stav_.NacteneOtazky.size()))
        VyberOdpovediWindows(stav_.NacteneOtazky[size_t(k)].Odpoved[size_t(pozice)].Ramecek);
    }
    return true;
  }
  if (s == tbiInformaceTest && enter) {
    btnSpustitTestClick();
    return true;
  }
  if (s == tbiVyhodnoceni) {
    if (klavesa == Qt::Key_R && mod == Qt::NoModifier) {
      btnProjitOtazkyClick();
      return true;
    }
    if (klavesa == Qt::Key_P && mod == Qt::ControlModifier) {
      btnTiskTestuClick();
      return true;
    }
  }
  return false;
}

}  // namespace kvizel
