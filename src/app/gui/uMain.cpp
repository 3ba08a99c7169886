#include "app/gui/uMain.h"

#include <QApplication>
#include <QAudioOutput>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "app/gui/DomovskaStranka.h"
#include "app/gui/HorniLista.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"
#include "course/gui/InfoSkupinaPanel.h"
#include "course/gui/OtazkyStranka.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "platform/gui/Vzhled.h"
#include "protocol/Protokol.h"
#include "study/gui/InformaceTestStranka.h"
#include "study/gui/MsgBoxPanel.h"
#include "study/gui/RozsahVyukyPanel.h"
#include "study/gui/TFotoOtazka.h"
#include "study/gui/TestStranka.h"
#include "study/gui/VyhodnoceniStranka.h"

namespace kvizel {

QString TfrmMain::AdresaWebu() {
  return QStringLiteral("https://www.kvizel.cz");
}
QString TfrmMain::KontaktniEmail() {
  return QStringLiteral("podpora@kvizel.cz");
}

TfrmMain::TfrmMain(const QString& adresarAplikace, QWidget* parent) : QWidget(parent) {
  stav_.AdresarAplikace = adresarAplikace.endsWith(QLatin1Char('/'))
                              ? adresarAplikace
                              : adresarAplikace + QLatin1Char('/');
  UkonceniProcesu = [](int kod) {
    std::fflush(nullptr);
    std::_Exit(kod);
  };
  OtevriAdresu = [](const QString& adresa) { QDesktopServices::openUrl(QUrl(adresa)); };
  ZeptejSeNaJmeno = [] { return std::optional<QString>(); };
  SpustTisk = [](const QString& adresar) { return SpustTiskProtokolu(adresar); };
  FormCreate();
}

TfrmMain::~TfrmMain() {
  qApp->removeEventFilter(this);
}

void TfrmMain::FormCreate() {
  AllowCloseApp = false;
  stav_.AdresarNavodu = stav_.AdresarAplikace + QStringLiteral("navod/");
  stav_.AdresarPriloh = stav_.AdresarAplikace + QStringLiteral("prilohy/");
  // A leftover of the old updater; a failure to delete it is of no concern.
  QFile::remove(stav_.AdresarAplikace + QStringLiteral("Aktualizace.exe"));

  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Kvizel"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  resize(463, 520);
  setMinimumSize(320, 400);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor::fromRgba(barvy::Pozadi));
  setPalette(pal);
  setAutoFillBackground(true);

  VytvorStranky();
  VytvorPanely();

  tmrToast = new QTimer(this);
  tmrToast->setObjectName(QStringLiteral("tmrToast"));
  tmrToast->setSingleShot(false);
  connect(tmrToast, &QTimer::timeout, this, &TfrmMain::tmrToastTimer);
  tmrTest = new QTimer(this);
  tmrTest->setObjectName(QStringLiteral("tmrTest"));
  tmrTest->setInterval(1000);
  connect(tmrTest, &QTimer::timeout, this, &TfrmMain::tmrTestTimer);
  tmrUkazkaPotlesku = new QTimer(this);
  tmrUkazkaPotlesku->setSingleShot(true);
  tmrUkazkaPotlesku->setInterval(2000);

  PropojOvladani();

  tbiNastaveni->layNastaveniToast->hide();
  stav_.SkupinyOtazek.clear();
  stav_.NacteneOtazky.clear();
  VybranaSkupinaOtazek = -1;
  stav_.ToastZobrazen = false;
  ZjistiZarizeni();
  rctAppInfo->lblCopyright->setText(QString::fromUtf8("© 2026 Kvizel s.r.o."));
  tbcMain->setVisible(true);
  tbcMain->setCurrentWidget(tbiMain);
  qApp->installEventFilter(this);
}

void TfrmMain::VytvorStranky() {
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  tbcMain = new QStackedWidget(this);
  tbcMain->setObjectName(QStringLiteral("tbcMain"));
  l->addWidget(tbcMain);

  auto ramecek = [](const QString& jmeno, const QString& jmenoZpet, const QString& nadpis,
                    const QString& text) {
    QVBoxLayout* lo = nullptr;
    QWidget* s = VytvorStranku(jmeno, &lo);
    VytvorHorniListu(s, lo, barvy::SteelBlue, jmenoZpet, jmeno + QStringLiteral("Nadpis"), nadpis);
    QLabel* t = VytvorPopisek(s, jmeno + QStringLiteral("Text"), text, 18, false, Qt::AlignCenter);
    t->setContentsMargins(20, 20, 20, 20);
    NastavBarvuTextu(t, 0xFF607D8B);
    lo->addWidget(t);
    lo->addStretch(1);
    return s;
  };

  tbiMain = new TDomovskaStranka;
  tbiVyberSkupiny = new TVyberSkupinyStranka;
  tbiOtazky = new TOtazkyStranka;
  tbiInformaceTest = new TInformaceTestStranka;
  tbiTest = new TTestStranka;
  tbiVyhodnoceni = new TVyhodnoceniStranka;
  tbiNavod = ramecek(QStringLiteral("tbiNavod"), QStringLiteral("btnUkoncitNavod"),
                     QString::fromUtf8("Návod"), QString());
  tbiNastaveni = new TNastaveniStranka;
  tbiPrilohy = ramecek(QStringLiteral("tbiPrilohy"), QStringLiteral("btnPrilohyZpet"),
                       QString::fromUtf8("Přílohy"), QString());
  tbiPriloha = ramecek(QStringLiteral("tbiPriloha"), QStringLiteral("btnPriloha1Zpet"),
                       QString::fromUtf8("Příloha"), QString());
  tbiTestovaciZalozka = new QWidget;
  tbiTestovaciZalozka->setObjectName(QStringLiteral("tbiTestovaciZalozka"));
  tbiVyberKurzu = ramecek(QStringLiteral("tbiVyberKurzu"), QStringLiteral("btnVyberKurzuZpet"),
                          QString::fromUtf8("Výběr kurzu"),
                          QString::fromUtf8("Seznam kurzů ke stažení zatím není k dispozici."));
  FotoOtazka = new TFotoOtazka;
  tbiFotoOtazka = FotoOtazka;
  tbiFotoOtazka->setObjectName(QStringLiteral("tbiFotoOtazka"));
  FotoOtazka->setUhloprickaOkna([this] {
    return static_cast<float>(std::sqrt(double(width()) * width() + double(height()) * height()));
  });

  for (QWidget* s : {static_cast<QWidget*>(tbiMain), static_cast<QWidget*>(tbiVyberSkupiny),
                     static_cast<QWidget*>(tbiOtazky), static_cast<QWidget*>(tbiInformaceTest),
                     static_cast<QWidget*>(tbiTest), static_cast<QWidget*>(tbiVyhodnoceni),
                     tbiNavod, static_cast<QWidget*>(tbiNastaveni), tbiPrilohy, tbiPriloha,
                     tbiTestovaciZalozka, tbiVyberKurzu, tbiFotoOtazka})
    tbcMain->addWidget(s);
}

void TfrmMain::VytvorPanely() {
  // Created in stacking order: later panels lie on top.
  rctInfoSkupina = new TInfoSkupinaPanel(this);
  rctMsgBox = new TMsgBoxPanel(this);
  rctAppInfo = new TOAplikaciPanel(this);
  rctDownload = new TRamecekPanel(this, QStringLiteral("rctDownload"),
                                  QString::fromUtf8("Aktualizace kurzů"));
  rctCoNoveho =
      new TRamecekPanel(this, QStringLiteral("rctCoNoveho"), QString::fromUtf8("Co je nového"));
  rctCoNoveho->PridejTextAOk(
      QStringLiteral("memCoNoveho"),
      QString::fromUtf8("Přehled novinek této verze zatím není k dispozici."),
      QStringLiteral("btnCoNovehoOK"));
  layToast = new TToastPanel(this);
  rctNacitaniOtazek = new TNacitaniPanel(this);
  layWarning = new TVarovaniPanel(this);
  rctRozsahVyuky = new TRozsahVyukyPanel(this);
  layInfoPanel = new TInfoPanel(this);
  layNovaVerze =
      new TRamecekPanel(this, QStringLiteral("layNovaVerze"), QString::fromUtf8("Nová verze"));
}

void TfrmMain::PropojOvladani() {
  // Home page.
  connect(tbiMain->btnMenu, &QToolButton::clicked, this, [this] { PrejdiNa(tbiNastaveni); });
  connect(tbiMain->layUvodVyuka, &TDlazdice::klik, this, &TfrmMain::layVyukaClick);
  connect(tbiMain->layUvodTest, &TDlazdice::klik, this, &TfrmMain::layTestClick);
  connect(tbiMain->layUvodPrilohy, &TDlazdice::klik, this, &TfrmMain::layUvodPrilohyClick);
  connect(tbiMain->layUvodNavod, &TDlazdice::klik, this, &TfrmMain::layUvodNavodClick);

  // Settings page.
  connect(tbiNastaveni->btnNastaveniZpet, &QToolButton::clicked, this,
          &TfrmMain::btnNastaveniZpetClick);
  connect(tbiNastaveni->trbFontSize, &QSlider::valueChanged, this, &TfrmMain::trbFontSizeChange);
  connect(tbiNastaveni->btnFontSizeDefault, &QToolButton::clicked, this,
          &TfrmMain::btnFontSizeDefaultClick);
  connect(tbiNastaveni->swPotlesk, &QAbstractButton::toggled, this, &TfrmMain::swPotleskSwitch);
  connect(tbiNastaveni->swToast, &QAbstractButton::toggled, this, &TfrmMain::swToastSwitch);
  connect(tbiNastaveni->btnVybratKurz, &QPushButton::clicked, this,
          [this] { PrejdiNa(tbiVyberKurzu); });
  connect(tbiNastaveni->btnAboutApp, &QPushButton::clicked, this, [this] {
    rctAppInfo->show();
    rctAppInfo->raise();
  });
  connect(tbiNastaveni->btnNovaVerze, &QPushButton::clicked, this, [this] {
    ZobrazToast(QString::fromUtf8("Zjišťování nové verze zatím není k dispozici."));
  });
  connect(tbiNastaveni->btnCoJeNoveho, &QPushButton::clicked, this,
          [this] { rctCoNoveho->show(); });

  // Panels.
  connect(rctAppInfo->btnInfoAppOK, &TZaoblenyPanel::klik, rctAppInfo, &QWidget::hide);
  connect(rctAppInfo, &TOAplikaciPanel::webKlik, this, [this] { OtevriAdresu(AdresaWebu()); });
  connect(layWarning->btnWarningOK, &TZaoblenyPanel::klik, this, &TfrmMain::btnWarningOKClick);

  // Frames of pages that later parts fill: their back buttons already lead back.
  auto zpet = [this](QWidget* stranka, const char* jmeno, auto akce) {
    if (auto* b = stranka->findChild<QToolButton*>(QString::fromLatin1(jmeno)))
      connect(b, &QToolButton::clicked, this, akce);
  };
  zpet(tbiNavod, "btnUkoncitNavod", [this] { PrejdiNa(tbiMain); });
  zpet(tbiPrilohy, "btnPrilohyZpet", [this] { btnVyberSkupinyZpetClick(); });
  zpet(tbiPriloha, "btnPriloha1Zpet", [this] { PrejdiNa(tbiPrilohy); });
  zpet(tbiVyberKurzu, "btnVyberKurzuZpet", [this] { PrejdiNa(tbiNastaveni); });

  PropojKurzAStudium();
  connect(tbcMain, &QStackedWidget::currentChanged, this, &TfrmMain::tbcMainChange);
}

void TfrmMain::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!formShowProbehl_) {
    formShowProbehl_ = true;
    FormShow();
  }
}

void TfrmMain::FormShow() {
  ZjistiVerziAplikace();
  NactiNastaveni();
  TNastaveni& n = stav_.Nastaveni;
  if (n.FontSize < 8 || n.FontSize > 28) n.FontSize = 20;
  {
    const QSignalBlocker b(tbiNastaveni->trbFontSize);
    tbiNastaveni->trbFontSize->setValue(n.FontSize / 2);
  }
  ZmenaVelikostiPisma();
  tbiMain->lblPopisAplikace->setText(QString::fromUtf8("Aplikace pro prohlubování znalostí"));
  rctAppInfo->lblInfoApp->setText(QString::fromUtf8("Kvizel   STK / SME / K / ADR"));
  NastavBarvuTextu(rctAppInfo->lblInfoApp, barvy::Crimson);

  // A coordinate of 0 or less is not restored (a window left of the primary screen, say);
  // it keeps the centred place of the designed size. Size and place are stored the way they
  // are restored here, so the window does not grow by its frame from one start to the next.
  const TRozmeryOkna& o = stav_.Okno;
  QPoint misto = pos();
  if (QScreen* obrazovka = screen())
    misto = obrazovka->availableGeometry().center() - QPoint(463 / 2, 520 / 2);
  resize(o.SirkaApp > 0 ? o.SirkaApp : width(), o.VyskaApp > 0 ? o.VyskaApp : height());
  if (o.LeftApp > 0) misto.setX(o.LeftApp);
  if (o.TopApp > 0) misto.setY(o.TopApp);
  move(misto);

  if (QFile::exists(stav_.AdresarNavodu + QStringLiteral("navod.xml")))
    tbiMain->layUvodNavod->setEnabled(true);

  if (n.VybranyKurz == -1) {
    ZobrazVarovani(QString::fromUtf8("Výběr kurzu"), QString::fromUtf8("Stáhněte si vybraný kurz"));
    PrejdiNa(tbiVyberKurzu);
  } else {
    tbiNastaveni->lblRozsahKurzu->setText(n.Kurz[static_cast<size_t>(n.VybranyKurz)].Nazev);
    NactiSkupinyOtazek();
  }
  Q_EMIT zobrazeno();
}

void TfrmMain::PrejdiNa(QWidget* stranka) {
  tbcMain->setCurrentWidget(stranka);
}

void TfrmMain::actNextTab() {
  tbcMain->setCurrentIndex(std::min(tbcMain->currentIndex() + 1, tbcMain->count() - 1));
}

void TfrmMain::actPrevTab() {
  tbcMain->setCurrentIndex(std::max(tbcMain->currentIndex() - 1, 0));
}

void TfrmMain::layVyukaClick() {
  DruhVyuky = TDruhVyuky::dvVyuka;
  actNextTab();
}

void TfrmMain::layTestClick() {
  DruhVyuky = TDruhVyuky::dvTest;
  PrejdiNa(tbiInformaceTest);
}

void TfrmMain::layUvodPrilohyClick() {
  PrejdiNa(tbiPrilohy);
}

void TfrmMain::layUvodNavodClick() {
  PrejdiNa(tbiNavod);
}

void TfrmMain::btnVyberSkupinyZpetClick() {
  PrejdiNa(tbiMain);
}

void TfrmMain::ZpetnyKrok() {
  if (rctDownload->isVisible()) return;
  if (rctAppInfo->isVisible()) return rctAppInfo->hide();
  if (rctCoNoveho->isVisible()) return rctCoNoveho->hide();
  if (layNovaVerze->isVisible()) return layNovaVerze->hide();
  if (rctInfoSkupina->isVisible()) return rctInfoSkupina->hide();
  if (rctMsgBox->isVisible()) return btnMsgPokracovatTestClick();

  QWidget* s = tbcMain->currentWidget();
  if (s == tbiNavod) return PrejdiNa(tbiMain);
  if (s == tbiNastaveni) return btnNastaveniZpetClick();
  if (s == tbiVyberSkupiny) return actPrevTab();
  if (s == tbiOtazky) return btnZpetNaSkupinyClick();
  if (s == tbiInformaceTest) return PrejdiNa(tbiMain);
  if (s == tbiTest) return btnUkoncitTestClick();
  if (s == tbiVyhodnoceni) return btnVyhodnoceniDokonceniClick();
  if (s == tbiPriloha) return PrejdiNa(tbiPrilohy);
  if (s == tbiPrilohy) return PrejdiNa(tbiMain);
  if (s == tbiVyberKurzu) return PrejdiNa(tbiNastaveni);
  if (s == tbiFotoOtazka) return btnFotoOtazkaZpetClick();
  if (s == tbiMain) {
    if (!stav_.ToastZobrazen) {
      ZobrazToast(QString::fromUtf8("Pro ukončení stiskněte znovu \"křížek\""));
      return;
    }
    UlozNastaveni();  // a settings file that cannot be written does not keep the program alive
    AllowCloseApp = true;
    UkonceniProcesu(0);
  }
}

void TfrmMain::closeEvent(QCloseEvent* e) {
  if (AllowCloseApp) {
    e->accept();
    return;
  }
  e->ignore();
  if (!BlokujiciPanelZobrazen()) ZpetnyKrok();
}

bool TfrmMain::BlokujiciPanelZobrazen() const {
  // While a job runs behind these panels, a back step would act on pages the job is changing.
  return rctNacitaniOtazek->isVisible() || layInfoPanel->isVisible();
}

bool TfrmMain::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w->window() != this) return false;
  if (e->type() == QEvent::KeyPress) return ZpracujKlavesu(static_cast<QKeyEvent*>(e));
  if (e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::BackButton) {
    if (!BlokujiciPanelZobrazen()) ZpetnyKrok();
    return true;
  }
  return false;
}

void TfrmMain::Gesto(int kod, QWidget* zdroj) {
  QWidget* s = tbcMain->currentWidget();
  const int vlevo = 1, vpravo = 2, dlouhy = 264, dvojity = 265;
  if (s == tbiVyberSkupiny) {
    if (kod == dvojity && VybranaSkupinaOtazek >= 0) return btnZahajeniVyukyClick();
    if (kod == vpravo) return btnZpetNaSkupinyClick();
    return;
  }
  if (s == tbiOtazky) {
    QStackedWidget* t = tbiOtazky->tbcOtazky;
    if (kod == vpravo)
      return t->currentIndex() <= 0 ? btnZpetNaSkupinyClick()
                                    : t->setCurrentIndex(t->currentIndex() - 1);
    if (kod == vlevo)
      return t->currentIndex() < t->count() - 1 ? t->setCurrentIndex(t->currentIndex() + 1)
                                                : btnZpetNaSkupinyClick();
  }
  if (s == tbiTest) {
    QStackedWidget* t = tbiTest->tbcTest;
    if (kod == vpravo && t->currentIndex() > 0) return t->setCurrentIndex(t->currentIndex() - 1);
    if (kod == vlevo && t->currentIndex() < t->count() - 1)
      return t->setCurrentIndex(t->currentIndex() + 1);
  }
  // A long or double tap opens the picture viewer when it lands on a question picture.
  if ((s == tbiOtazky || s == tbiTest) && (kod == dlouhy || kod == dvojity) && zdroj &&
      zdroj->objectName().startsWith(QStringLiteral("imgOtazka")))
    ZobrazFotoOtazky();
}

}  // namespace kvizel
