/*
 * Builds and runs the main window. The constructor normalises the program directory and calls
 * FormCreate, which clears leftover files, creates the subsystem controllers, the page list and
 * the panel layers, and wires the controllers' callbacks to one another. Pages sit in tbcMain in
 * the order of stranky_, and each may carry back, key, gesture, show and build hooks that the
 * window sends to whichever page is current. Panels go into panely_ for keys and the back step,
 * and into vrstvy_ for their stacking order. FormShow runs once, on the first show event. It loads
 * the settings and starts the catalogue, attachment and version jobs.
 */
#include "app/gui/uMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "app/OknoNaObrazovce.h"
#include "app/gui/DomovskaStranka.h"
#include "app/gui/NastaveniOvladac.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"
#include "app/gui/Ramecky.h"
#include "attachments/gui/PrilohyOvladac.h"
#include "attachments/gui/PrilohyStranky.h"
#include "course/gui/InfoSkupinaPanel.h"
#include "course/gui/KurzOvladac.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "course/gui/VyukaStranka.h"
#include "platform/Hodiny.h"
#include "platform/PrvniSnimek.h"
#include "platform/SpravaSouboru.h"
#include "platform/TPracovniVlakno.h"
#include "platform/gui/RamecekPanel.h"
#include "platform/gui/TPrepinacStranek.h"
#include "platform/gui/Vzhled.h"
#include "service/gui/PanelySluzby.h"
#include "service/gui/SluzbaOvladac.h"
#include "service/gui/VyberKurzuStranka.h"
#include "study/VysledekTestu.h"
#include "study/gui/InformaceTestStranka.h"
#include "study/gui/MsgBoxPanel.h"
#include "study/gui/PrehledOvladac.h"
#include "study/gui/RozsahVyukyPanel.h"
#include "study/gui/TFotoOtazka.h"
#include "study/gui/TestOvladac.h"
#include "study/gui/TestStranka.h"
#include "study/gui/VyhodnoceniStranka.h"
#include "study/gui/VyukaOvladac.h"

namespace kvizel {

// hodiny_ starts as the system clock so Hodiny() never dereferences null; NastavHodiny can swap it
// later.
TfrmMain::TfrmMain(const QString& adresarAplikace, QWidget* parent)
    : QWidget(parent), hodiny_(std::make_unique<TSystemoveHodiny>()) {
  // The trailing slash lets the folder names below be appended directly: "/opt/k" becomes
  // "/opt/k/", so AdresarNavodu becomes "/opt/k/navod/".
  stav_.AdresarAplikace = adresarAplikace.endsWith(QLatin1Char('/'))
                              ? adresarAplikace
                              : adresarAplikace + QLatin1Char('/');
  // fflush(nullptr) flushes every C stdio stream, because std::_Exit skips destructors and atexit
  // handlers, so this window's destructor never runs on this path.
  UkonceniProcesu = [](int kod) {
    std::fflush(nullptr);
    std::_Exit(kod);
  };
  OtevriAdresu = [](const QString& adresa) { QDesktopServices::openUrl(QUrl(adresa)); };
  FormCreate();
}

// The application-wide filter goes first, so events raised during teardown no longer reach
// eventFilter and its members.
TfrmMain::~TfrmMain() {
  qApp->removeEventFilter(this);
  // The pages go while the controllers they call are still there.
  disconnect(tbcMain, nullptr, this, nullptr);
  // Members are destroyed only after this body, so every controller outlives this delete.
  delete tbcMain;
}

// Hodiny() dereferences hodiny_ on each call, so later callers see the new clock.
void TfrmMain::NastavHodiny(std::unique_ptr<THodiny> hodiny) {
  hodiny_ = std::move(hodiny);
}

void TfrmMain::FormCreate() {
  // While false, closeEvent ignores every close request and routes it to the back step instead.
  AllowCloseApp = false;
  stav_.AdresarNavodu = stav_.AdresarAplikace + QStringLiteral("navod/");
  stav_.AdresarPriloh = stav_.AdresarAplikace + QStringLiteral("prilohy/");
  // A leftover of the old updater; a failure to delete it is of no concern.
  QFile::remove(stav_.AdresarAplikace + QStringLiteral("Aktualizace.exe"));
  // Temporary files of saves that a crash or a kill interrupted.
  QStringList adresare{stav_.AdresarAplikace};
  // Adds the directories that AdresarKurzu gives for course indices 0 to 3, so the list holds five
  // directories in all.
  for (int kurz = 0; kurz < 4; ++kurz) adresare << stav_.AdresarAplikace + AdresarKurzu(kurz);
  UklidDocasneSoubory(adresare);

  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Kvizel"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  // The designed size, 463 by 520; ObnovMistoOkna centres on these same numbers.
  resize(463, 520);
  setMinimumSize(320, 400);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor::fromRgba(barvy::Pozadi));
  setPalette(pal);
  // A plain QWidget paints its palette's Window colour only with auto-fill on.
  setAutoFillBackground(true);

  // The order matters: TVyukaOvladac takes *kurz_, and prehled_ takes kurz_, vyuka_ and test_, so
  // they must exist first.
  nastaveni_ = std::make_unique<TNastaveniOvladac>(*this, stav_);
  kurz_ = std::make_unique<TKurzOvladac>(*this, stav_);
  vyuka_ = std::make_unique<TVyukaOvladac>(*this, stav_, *kurz_);
  test_ = std::make_unique<TTestOvladac>(*this, stav_);
  prilohy_ = std::make_unique<TPrilohyOvladac>(*this, stav_);
  // It must exist before VytvorStranky, which puts tbiTestovaciZalozka into the page list.
  ramecky_ = std::make_unique<TRamecky>(*this);
  sluzba_ = std::make_unique<TSluzbaOvladac>(*this, stav_);
  prehled_ = std::make_unique<TPrehledOvladac>(*this, stav_, *kurz_, *vyuka_, *test_);
  // Pages come before panels. Panels that the controllers register while vrstvy_ is still empty
  // skip the layer ordering in PridejPanel, and VytvorPanely orders them all at once.
  VytvorStranky();
  VytvorPanely();

  tmrToast = new QTimer(this);
  tmrToast->setObjectName(QStringLiteral("tmrToast"));
  // On timeout tmrToastTimer hides the toast and clears ToastZobrazen, which reopens the exit
  // rule's first step.
  connect(tmrToast, &QTimer::timeout, this, &TfrmMain::tmrToastTimer);

  PropojDomovskouStranku();
  // Each lambda captures this, not a controller, so it reaches a controller only when it fires.
  nastaveni_->NactiSkupiny = [this] { kurz_->NactiSkupinyOtazek(); };
  nastaveni_->VyberKurzu = [this] { sluzba_->btnVybratKurzClick(); };
  nastaveni_->PrehrajUkazku = [this] { test_->PrehrajPotlesk(true); };
  nastaveni_->CoJeNoveho = [this] { sluzba_->CoJeNoveho(); };
  nastaveni_->ZjistitNovouVerzi = [this] { sluzba_->SpustKontroluVerze(true); };
  sluzba_->actNastaveni = [this] { PrejdiNa(nastaveni_->tbiNastaveni); };
  sluzba_->UlozNastaveni = [this] { return nastaveni_->UlozNastaveni(); };
  sluzba_->OtevriAdresu = [this](const QString& adresa) { OtevriAdresu(adresa); };
  // Copied once here; the service keeps this value.
  sluzba_->AdresaWebu = TNastaveniOvladac::AdresaWebu();
  nastaveni_->OtevriAdresu = [this](const QString& adresa) { OtevriAdresu(adresa); };
  vyuka_->OtevriObrazek = [this](QWidget* odkud, int k) { test_->ZobrazFotoOtazky(odkud, k); };

  // Start-up state: no groups and no questions loaded, and the chosen group index reset to -1,
  // before FormShow loads the course.
  stav_.SkupinyOtazek.clear();
  stav_.NacteneOtazky.clear();
  kurz_->VybranaSkupinaOtazek = -1;
  // False, so the first back step on the home page shows the toast instead of ending the program.
  stav_.ToastZobrazen = false;
  nastaveni_->ZjistiZarizeni();
  tbcMain->setVisible(true);
  tbcMain->setCurrentWidget(tbiMain);
  // The filter sees events of every object in the application; eventFilter drops those whose
  // widget is not in this window.
  qApp->installEventFilter(this);
}

void TfrmMain::VytvorStranky() {
  // With zero margins the page control fills the whole window.
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  tbcMain = new TPrepinacStranek(this);
  tbcMain->setObjectName(QStringLiteral("tbcMain"));
  l->addWidget(tbcMain);
  // Parentless until addWidget below makes tbcMain its parent.
  tbiMain = new TDomovskaStranka;

  TStrankaOkna domov;
  domov.Stranka = tbiMain;
  // On the home page the back step is the exit rule.
  domov.Zpet = [this] { PravidloUkonceni(); };
  domov.Klavesy = [this](QKeyEvent* e) { return KlavesaDomovskeStranky(e); };
  domov.PriZobrazeni = [this] { prehled_->DomovZobrazen(); };
  TStrankaOkna testovaci;
  // This entry carries no hooks, so back, keys and gestures do nothing while it is shown.
  testovaci.Stranka = ramecky_->tbiTestovaciZalozka;

  // The page control's order: the next and previous page actions follow it.
  stranky_ = {domov,
              prehled_->ObalStrankuSkupin(kurz_->StrankaSkupin()),
              vyuka_->StrankaVyuky(),
              test_->StrankaInformaci(),
              prehled_->ObalStrankuTestu(test_->StrankaTestu()),
              test_->StrankaVyhodnoceni(),
              prilohy_->StrankaNavodu(),
              nastaveni_->StrankaNastaveni(),
              prilohy_->StrankaPriloh(),
              prilohy_->StrankaPrilohy(),
              testovaci,
              sluzba_->StrankaVyberuKurzu(),
              test_->StrankaFoto(),
              prehled_->StrankaPrehledu()};
  // Added in stranky_ order, so a page's index in tbcMain matches its index in stranky_.
  // NahradStranku keeps this match.
  for (const TStrankaOkna& s : stranky_) tbcMain->addWidget(s.Stranka);
  connect(tbcMain, &QStackedWidget::currentChanged, this, [this] {
    const TStrankaOkna* s = StrankaNaObrazovce();
    // Reached by the next or previous page action before anything made it: made now, it
    // takes the placeholder's place and comes on show itself.
    if (s && s->Postav) {
      // The callable is copied because NahradStranku sets s->Postav to null, which would destroy
      // it while it runs. The early return leaves PriZobrazeni to the switch that the real page
      // triggers.
      const auto postav = s->Postav;
      postav();
      return;
    }
    // A page without a build hook gets its show hook on every switch to it.
    if (s && s->PriZobrazeni) s->PriZobrazeni();
  });
}

void TfrmMain::VytvorPanely() {
  // Panels registered here arrive while vrstvy_ is empty. PridejPanel returns early for them, and
  // the single SrovnejVrstvy call below orders them.
  kurz_->RegistrujPanely();
  vyuka_->RegistrujPanely();
  test_->RegistrujPanely();
  prehled_->RegistrujPanely();
  nastaveni_->RegistrujPanely();
  sluzba_->VytvorPanelAktualizace();
  sluzba_->VytvorPanelyNovinek();
  layToast = new TToastPanel(this);
  rctNacitaniOtazek = new TNacitaniPanel(this);
  layWarning = new TVarovaniPanel(this);
  layInfoPanel = new TInfoPanel(this);
  sluzba_->VytvorPanelNoveVerze();

  // Stacked as they are listed: a later panel lies above an earlier one.
  // Panels made when first used give null until then.
  const auto Hned = [](QWidget* w) { return [w] { return w; }; };
  // For example, layToast lies below rctNacitaniOtazek, so a wait overlay covers a toast;
  // layNovaVerze, listed last, ends on top.
  vrstvy_ = {[this]() -> QWidget* { return kurz_->rctInfoSkupina.JeLi(); },
             [this]() -> QWidget* { return test_->rctMsgBox.JeLi(); },
             [this]() -> QWidget* { return nastaveni_->rctAppInfo.JeLi(); },
             [this]() -> QWidget* { return sluzba_->rctDownload.JeLi(); },
             [this]() -> QWidget* { return sluzba_->rctCoNoveho.JeLi(); },
             [this]() -> QWidget* { return sluzba_->rctPotvrzeniMazani.JeLi(); },
             Hned(layToast),
             Hned(rctNacitaniOtazek),
             Hned(layWarning),
             [this]() -> QWidget* { return vyuka_->rctRozsahVyuky.JeLi(); },
             Hned(layInfoPanel),
             [this]() -> QWidget* { return sluzba_->layNovaVerze.JeLi(); }};
  // Raises each existing layer in list order, so the last one raised lies highest.
  SrovnejVrstvy();

  // The warning box owns the keyboard: Enter is its OK, Escape only closes it.
  TPanelOkna varovani;
  varovani.Panel = layWarning;
  varovani.PrvniNaKlavesy = true;
  TDialogKlavesy klavesyVarovani;
  // There is one button, so Stisk ignores the index it gets.
  klavesyVarovani.Tlacitka = {layWarning->btnWarningOK};
  klavesyVarovani.Stisk = [this](int) { btnWarningOKClick(); };
  // Escape only hides the box; OK also takes the back step in btnWarningOKClick.
  klavesyVarovani.Zrusit = [this] { SkryjVarovani(); };
  varovani.Klavesy = klavesyVarovani;
  PridejPanel(varovani);
  for (QWidget* p :
       {static_cast<QWidget*>(rctNacitaniOtazek), static_cast<QWidget*>(layInfoPanel)}) {
    TPanelOkna blokujici;
    blokujici.Panel = p;
    // Marked as blocking, which Blokovano reads through panely_.Blokuje().
    blokujici.Blokuje = true;
    PridejPanel(blokujici);
  }
  TPanelOkna toast;
  toast.Panel = layToast;
  // The toast is registered with the defaults: it neither blocks nor takes keys first.
  PridejPanel(toast);
  // A mouse click on OK takes the same path as Enter.
  connect(layWarning->btnWarningOK, &TZaoblenyPanel::klik, this, &TfrmMain::btnWarningOKClick);
}

void TfrmMain::PropojDomovskouStranku() {
  connect(tbiMain->btnMenu, &QToolButton::clicked, this,
          [this] { PrejdiNa(nastaveni_->tbiNastaveni); });
  connect(tbiMain->btnPrehled, &QToolButton::clicked, this, [this] { prehled_->OtevriPrehled(); });
  connect(tbiMain->layUvodVyuka, &TDlazdice::klik, this, &TfrmMain::layVyukaClick);
  connect(tbiMain->layUvodTest, &TDlazdice::klik, this, &TfrmMain::layTestClick);
  connect(tbiMain->layUvodPrilohy, &TDlazdice::klik, this, &TfrmMain::layUvodPrilohyClick);
  connect(tbiMain->layUvodNavod, &TDlazdice::klik, this, &TfrmMain::layUvodNavodClick);
  connect(kurz_.get(), &TKurzOvladac::hlavickaNactena, this,
          [this](const QString& nadpis, const QString& verze) {
            tbiMain->lblNazevAplikace->setText(nadpis);
            tbiMain->lblVerzeDokumentu->setText(TextVerzeOtazek(verze));
          });
  // The tile is only ever enabled here, so a failed load leaves it as it was.
  connect(prilohy_.get(), &TPrilohyOvladac::seznamNacten, this, [this](bool uspech) {
    if (uspech) tbiMain->layUvodPrilohy->setEnabled(true);
  });
  // The guide tile follows the signal both ways: enabled when the guide is there, disabled when it
  // is not.
  connect(prilohy_.get(), &TPrilohyOvladac::navodDostupny, tbiMain->layUvodNavod,
          &QWidget::setEnabled);
  // The teaching and test tiles follow each group load, so a failed load disables them again.
  connect(kurz_.get(), &TKurzOvladac::skupinyNacteny, this, [this](bool uspech) {
    tbiMain->layUvodVyuka->setEnabled(uspech);
    tbiMain->layUvodTest->setEnabled(uspech);
  });
  connect(sluzba_.get(), &TSluzbaOvladac::kurzVybran, this, [this](int, const QString& nazev) {
    // A settings page not made yet takes the name from the settings when it is.
    if (TNastaveniStranka* s = nastaveni_->tbiNastaveni.JeLi()) s->lblRozsahKurzu->setText(nazev);
  });
  connect(sluzba_.get(), &TSluzbaOvladac::kurzyVymazany, this, [this] {
    tbiMain->lblNazevAplikace->setText(QString::fromUtf8("Kvizel   STK / SME / K / ADR"));
    nastaveni_->tbiNastaveni->lblRozsahKurzu->setText(QString::fromUtf8("Žádný vybraný kurz..."));
    tbiMain->layUvodVyuka->setEnabled(false);
    tbiMain->layUvodTest->setEnabled(false);
  });
  // Downloaded attachments trigger a fresh read of the attachment list.
  connect(sluzba_.get(), &TSluzbaOvladac::prilohyStazeny, prilohy_.get(),
          &TPrilohyOvladac::NactiSeznamPriloh);
}

void TfrmMain::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // showEvent recurs after a hide or a restore; the flag keeps FormShow to a single run.
  if (!formShowProbehl_) {
    formShowProbehl_ = true;
    FormShow();
  }
}

void TfrmMain::paintEvent(QPaintEvent* e) {
  QWidget::paintEvent(e);
  // The first frame that shows the page itself, the start-up reading of the course over.
  if (!prvniSnimek_ && !Blokovano()) {
    prvniSnimek_ = true;
    PrvniSnimekNakreslen();
  }
}

void TfrmMain::FormShow() {
  nastaveni_->ZjistiVerziAplikace();
  nastaveni_->NactiNastaveni();
  TNastaveni& n = stav_.Nastaveni;
  // An out-of-range saved size falls back to 20; for example, 30 becomes 20, while 8 and 28 are
  // kept.
  if (n.FontSize < 8 || n.FontSize > 28) n.FontSize = 20;
  nastaveni_->NastavPosuvnikPisma();
  ZmenaVelikostiPisma();
  tbiMain->lblPopisAplikace->setText(QString::fromUtf8("Aplikace pro prohlubování znalostí"));
  ObnovMistoOkna();

  sluzba_->AppVersion = nastaveni_->AppVersion;
  OcekavejPrvniSnimek();  // the service's queries load their libraries after the first frame
  sluzba_->SpustKatalog();
  prilohy_->Start();  // the attachment list, and the guide tile when navod.xml is there
  sluzba_->SpustKontroluVerze(false);
  if (TCoNovehoPanel* p = sluzba_->rctCoNoveho.JeLi()) p->memCoNoveho->clear();

  // With no course chosen, the warning opens over the course selection page. btnWarningOKClick
  // returns early on that page, so its OK does not step back from it.
  if (n.VybranyKurz == -1) {
    ZobrazVarovani(QString::fromUtf8("Výběr kurzu"), QString::fromUtf8("Stáhněte si vybraný kurz"));
    PrejdiNa(sluzba_->tbiVyberKurzu);
  } else {
    if (TNastaveniStranka* s = nastaveni_->tbiNastaveni.JeLi())
      s->lblRozsahKurzu->setText(n.Kurz[static_cast<size_t>(n.VybranyKurz)].Nazev);
    kurz_->NactiSkupinyOtazek();
  }
  // Emitted after the start-up jobs have been launched, not after they finish.
  Q_EMIT zobrazeno();
}

void TfrmMain::ObnovMistoOkna() {
  // Place and size are those of the window's content, stored and restored alike, so a window
  // manager's frame does not move the window from one start to the next. A coordinate of 0 or
  // less is not restored (a window left of the primary screen, say): it keeps the centred
  // place of the designed size. A place off every screen, or a size larger than the screen,
  // is not restored as it is either.
  const TRozmeryOkna& o = stav_.Okno;
  QPoint misto = geometry().topLeft();
  QList<QRect> obrazovky;
  QScreen* primarni = QGuiApplication::primaryScreen();
  if (primarni) {
    obrazovky << primarni->availableGeometry();
    // Worked example: on a 1920 by 1080 primary screen at the origin, the centre is (960, 540).
    // Minus (231, 260) this gives (729, 280). A saved TopApp of 150 with LeftApp 0 then gives
    // (729, 150).
    misto = primarni->availableGeometry().center() - QPoint(463 / 2, 520 / 2);
  }
  for (QScreen* s : QGuiApplication::screens())
    if (s != primarni) obrazovky << s->availableGeometry();
  if (o.LeftApp > 0) misto.setX(o.LeftApp);
  if (o.TopApp > 0) misto.setY(o.TopApp);
  // A saved width or height of 0 or less takes the current size instead.
  const QRect ulozene = ObdelnikOkna(misto.x(), misto.y(), o.SirkaApp > 0 ? o.SirkaApp : width(),
                                     o.VyskaApp > 0 ? o.VyskaApp : height());
  setGeometry(OknoNaObrazovce(ulozene, obrazovky));
}

// --- Pages
// ----------------------------------------------------------------------------------------

void TfrmMain::PrejdiNa(QWidget* stranka) {
  // currentChanged, and so the page hooks, fire only if this is a different page from the current
  // one.
  tbcMain->setCurrentWidget(stranka);
}

QWidget* TfrmMain::AktualniStranka() const {
  return tbcMain->currentWidget();
}

void TfrmMain::actNextTab() {
  // Clamped at the last page: with 14 pages, index 13 stays 13.
  tbcMain->setCurrentIndex(std::min(tbcMain->currentIndex() + 1, tbcMain->count() - 1));
}

void TfrmMain::actPrevTab() {
  tbcMain->setCurrentIndex(std::max(tbcMain->currentIndex() - 1, 0));
}

void TfrmMain::actMainTab() {
  PrejdiNa(tbiMain);
}

const TStrankaOkna* TfrmMain::StrankaNaObrazovce() const {
  for (const TStrankaOkna& s : stranky_)
    if (s.Stranka == tbcMain->currentWidget()) return &s;
  return nullptr;
}

void TfrmMain::layVyukaClick() {
  stav_.DruhVyuky = TDruhVyuky::dvVyuka;
  // From the home page at index 0, this goes to index 1, the group page that prehled_ wraps.
  actNextTab();
}

void TfrmMain::layTestClick() {
  stav_.DruhVyuky = TDruhVyuky::dvTest;
  PrejdiNa(test_->tbiInformaceTest);
}

void TfrmMain::layUvodPrilohyClick() {
  PrejdiNa(prilohy_->tbiPrilohy);
}

void TfrmMain::layUvodNavodClick() {
  prilohy_->layUvodNavodClick();
}

// --- Panels and jobs
// ------------------------------------------------------------------------------

void TfrmMain::NahradStranku(QWidget* zastupce, QWidget* stranka) {
  const auto s = std::find_if(stranky_.begin(), stranky_.end(),
                              [zastupce](const TStrankaOkna& s) { return s.Stranka == zastupce; });
  // A placeholder that is not listed is ignored.
  if (s == stranky_.end()) return;
  // Read before the insert below, which makes stranka the current widget's neighbour.
  const bool naObrazovce = tbcMain->currentWidget() == zastupce;
  s->Stranka = stranka;
  s->Postav = nullptr;
  // Inserting at the placeholder's index pushes the placeholder up by one. For example, with the
  // placeholder at 7, stranka goes to 7 and the placeholder to 8, and its removal restores the
  // indices.
  tbcMain->insertWidget(tbcMain->indexOf(zastupce), stranka);
  // Before FormShow the settings are not loaded yet, so no font is applied here.
  if (formShowProbehl_) ZmenPismoSledovanych(stranka, stav_.Nastaveni.FontSize);
  // On show already: the page takes over before the placeholder goes, so no other page comes
  // on show in between.
  if (naObrazovce) tbcMain->setCurrentWidget(stranka);
  tbcMain->removeWidget(zastupce);
  // Deferred, because this can run inside the currentChanged handler that the placeholder itself
  // triggered.
  zastupce->deleteLater();
}

void TfrmMain::PridejPanel(TPanelOkna panel) {
  // The pointer is taken before panel is moved into panely_.
  QWidget* p = panel.Panel;
  panely_.Pridej(std::move(panel));
  if (vrstvy_.empty()) return;
  // A panel made when first used: beneath the layers that lie above every panel, in the
  // font size of the moment.
  SrovnejVrstvy();
  if (formShowProbehl_) ZmenPismoSledovanych(p, stav_.Nastaveni.FontSize);
}

void TfrmMain::SpustUlohu(TPracovniVlakno* uloha, bool blokuje) {
  if (blokuje) {
    ++blokujiciUlohy_;
    // The count rises before start, so input is blocked at once. finished comes from the worker
    // thread, so the decrement runs on this window's thread.
    connect(uloha, &QThread::finished, this, [this] { --blokujiciUlohy_; });
  }
  // On failure the wait and info panels close and the warning shows the job's message.
  uloha->NastavSelhani([this](const QString& zprava) {
    SkryjPostup();
    SkryjInfoPanel();
    ZobrazVarovani(QString::fromUtf8("Úloha selhala"), zprava);
  });
  uloha->start();
}

bool TfrmMain::Blokovano() const {
  return blokujiciUlohy_ > 0 || panely_.Blokuje();
}

// --- Back step and exit
// ---------------------------------------------------------------------------

void TfrmMain::ZpetnyKrok() {
  // An open panel takes the back step first; only when none does is the page's own hook used.
  if (panely_.ZpetnyKrok()) return;
  if (const TStrankaOkna* s = StrankaNaObrazovce(); s && s->Zpet) s->Zpet();
}

void TfrmMain::PravidloUkonceni() {
  // The first request only shows the toast for 2000 ms. A second request before tmrToastTimer
  // clears the flag ends the program; after that, it starts over.
  if (!stav_.ToastZobrazen) {
    ZobrazToast(QString::fromUtf8("Pro ukončení stiskněte znovu \"křížek\""));
    return;
  }
  nastaveni_->UlozNastaveni();  // a settings file that cannot be written does not keep it alive
  // If the exit routine returns, as a replacement can, later close events are accepted.
  AllowCloseApp = true;
  UkonceniProcesu(0);
}

void TfrmMain::closeEvent(QCloseEvent* e) {
  if (AllowCloseApp) {
    e->accept();
    return;
  }
  e->ignore();
  // While blocked, a close request is dropped entirely.
  if (!Blokovano()) ZpetnyKrok();
}

void TfrmMain::Gesto(int kod, QWidget* zdroj) {
  // Gestures go only to the page on show, never to panels.
  if (const TStrankaOkna* s = StrankaNaObrazovce(); s && s->Gesto) s->Gesto(kod, zdroj);
}

}  // namespace kvizel
