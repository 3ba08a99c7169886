// Presentation services, settings and the about screen of the main window.
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMediaPlayer>
#include <QResizeEvent>

#include "app/gui/DomovskaStranka.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"
#include "app/gui/uMain.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "platform/Zarizeni.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

// Every text that follows the one font size.
const char* const PismoVsech[] = {"lblInfoApp",
                                  "lblVerzeApp",
                                  "lblAboutPopis",
                                  "lblVyrobce",
                                  "lblModel",
                                  "lblOS",
                                  "lblID",
                                  "lblCopyright",
                                  "lblEmail",
                                  "lblGoToWeb",
                                  "lblAboutOK",
                                  "lblToast",
                                  "lblCoNoveho",
                                  "memCoNoveho",
                                  "lblCoNovehoOK",
                                  "lblPrubehDwnl",
                                  "lblDwnlKT",
                                  "lblDwnlKTE",
                                  "lblDwnlKTK",
                                  "lblDwnlKTADR",
                                  "lblMsgBoxNadpis",
                                  "lblMsgBoxText",
                                  "lblMsgUkoncitTest",
                                  "lblMsgPokracovatTest",
                                  "lblNazevAplikace",
                                  "lblPopisAplikace",
                                  "lblTest",
                                  "lblVerzeDokumentu",
                                  "lblUvodVyuka",
                                  "lblUvodTest",
                                  "lblUvodPrilohy",
                                  "lblUvodNavod",
                                  "lblNastaveniNadpis",
                                  "lblNastaveniKurzNadpis",
                                  "lblNastaveniKurzText",
                                  "btnVybratKurz",
                                  "lblRozsahKurzu",
                                  "lblNastaveniOpakovaniNadpis",
                                  "lblNastaveniOpakovaniText",
                                  "lblNastaveniVelikostPismaNadpis",
                                  "lblNastaveniVelikostPismaText",
                                  "lblNastaveniToastNadpis",
                                  "lblNastaveniToastText",
                                  "lblNastaveniPotleskNadpis",
                                  "lblNastaveniPotleskText",
                                  "lblNastaveniOAplikaciNadpis",
                                  "lblNastaveniOAplikaciText",
                                  "lblNastaveniNovaVerzeNadpis",
                                  "lblNastaveniNovaVerzeText",
                                  "lblNastaveniCoNovehoNadpis",
                                  "lblNastaveniCoNovehoText",
                                  "btnAboutApp",
                                  "btnNovaVerze",
                                  "btnCoJeNoveho",
                                  "lblOblastNadpis",
                                  "lblOblastText",
                                  "lblOblastZahajit",
                                  "lblNazevSkupiny",
                                  "lblSkupinaPocetOtazek",
                                  "lblSkupina_PocetOtazek",
                                  "lblSkupinaPocetChyb",
                                  "lblSkupina_PocetChyb",
                                  "lblSkupinaOtazekVTestu",
                                  "lblSkupina_OtazekVTestu",
                                  "lblSkupinaOK",
                                  "lblSkupinaNadpis",
                                  "lblOdpovedSpravne",
                                  "lblOdpovedSpatne",
                                  "lblPoradiOtazky",
                                  "lblUspesnost",
                                  "lblNacitaniOtazek",
                                  "lblPocetNactenychOtazek",
                                  "lblNovaVerzeNadpis",
                                  "lblNovaVerzeText",
                                  "lblNovaVerzePopis",
                                  "lblNovaVerzeOtevritWeb",
                                  "lblNovaVerzeZavrit",
                                  "lblOpakovaniNadpis",
                                  "lblOpakovaniText1",
                                  "lblOpakovaniText2",
                                  "lblOpakovaniChybneOtazky",
                                  "lblOpakovaniVsechnyOtazky",
                                  "lblInfoTestNadpis",
                                  "lblInfoTestDobaTestuNadpis",
                                  "lblInfoTestDobaTestuText",
                                  "lblDobaVypracovaniTestu",
                                  "lblInfoTestPocetOtazekNadpis",
                                  "lblInfoTestPocetOtazekText",
                                  "lblPocetTestovychOtazek",
                                  "lblInfoTestUspesnostNadpis",
                                  "lblInfoTestUspesnostText",
                                  "lblPozadovanaUspesnost",
                                  "lblSpustitTest",
                                  "lblTestNadpis",
                                  "lblDobaTestu",
                                  "lblPoradiTestoveOtazky",
                                  "lblVyhodnoceniNadpis",
                                  "lblVyhodnoceniVysledek",
                                  "lblVyhodnoceniPocetTestovychOtazek",
                                  "lblVyhodnoceniPocetSpravnychOdpovedi",
                                  "lblVyhodnoceniDobaProVypracovani",
                                  "lblVyhodnoceniDobaZpracovani",
                                  "lblVyhodnoceniPozadovanaUspesnost",
                                  "lblVyhodnoceniVaseUspesnost",
                                  "lblVyhodnoceniProjit",
                                  "lblTestVysledek",
                                  "lblTestPocetOtazek",
                                  "lblTestPocetSpravnychOdpovedi",
                                  "lblTestDobaVypracovani",
                                  "lblTestDobaZpracovaniTestu",
                                  "lblTestPozadovanaUspesnost",
                                  "lblTestVaseUspesnostTestu",
                                  "lblNavodNadpis",
                                  "lblNavodStranka",
                                  "lblWarningNadpis",
                                  "lblWarningText",
                                  "lblWarningOK",
                                  "lblSeznamPrilohNadpis",
                                  "lblZobrazitPrilohy",
                                  "lblPrilohyNadpis",
                                  "_lblNoWrapText",
                                  "_lblWrapText",
                                  "lblVyberKurzuNadpis",
                                  "lblSeznamKurzu",
                                  "lblKT",
                                  "lblKTE",
                                  "lblKTK",
                                  "lblKTADR",
                                  "lblOdstranitKurzy"};

}  // namespace

// --- Presentation services -----------------------------------------------------------------

void TfrmMain::ZvetsiFont(QWidget* w) {
  if (!w) return;
  QFont f = w->font();
  f.setPixelSize(stav_.Nastaveni.FontSize);
  w->setFont(f);
}

void TfrmMain::ZmenaVelikostiPisma() {
  for (const char* jmeno : PismoVsech)
    for (QWidget* w : findChildren<QWidget*>(QString::fromLatin1(jmeno))) ZvetsiFont(w);
  for (const TSkupinaOtazek& s : stav_.SkupinyOtazek) ZvetsiFont(s.Popisek);
  layToast->resize(layToast->size());
}

qreal TfrmMain::VyskaTextu(const QString& text, bool tucne) {
  // Measured as lblTest wraps it: the window's width less its margins of 50 and 20, in the one
  // font size. Taken from the window, not from lblTest's last layout, which lags behind a
  // resize and is not done at all before the first showing.
  QLabel* m = tbiMain->lblTest;
  const int sirka = std::max(50, width() - 50 - 20);
  QFont f = m->font();
  f.setPixelSize(stav_.Nastaveni.FontSize);
  f.setBold(tucne);  // a bold text wraps earlier than the measuring label's regular one
  const QFontMetricsF fm(f);
  const QRectF r = fm.boundingRect(QRectF(0, 0, sirka, 1e6), Qt::TextWordWrap, text);
  m->setText(QString());
  return text.isEmpty() ? fm.height() : r.height();
}

void TfrmMain::ZobrazToast(const QString& text, bool dlouhy) {
  layToast->rctMsgToast->setVypln(0xFF000000);
  NastavBarvuTextu(layToast->lblToast, barvy::White);
  layToast->lblToast->setText(text);
  layToast->show();
  layToast->raise();
  layToast->resize(layToast->size());
  QResizeEvent udalost(layToast->size(), layToast->size());
  QCoreApplication::sendEvent(layToast, &udalost);
  // A new toast gets its own full time: start() restarts the timer.
  tmrToast->setInterval(dlouhy ? 4000 : 2000);
  tmrToast->start();
  stav_.ToastZobrazen = true;
}

void TfrmMain::tmrToastTimer() {
  tmrToast->stop();
  layToast->hide();
  stav_.ToastZobrazen = false;
}

void TfrmMain::ZobrazStin(bool zobrazit, const QString& text) {
  rctNacitaniOtazek->setVisible(zobrazit);
  if (zobrazit) rctNacitaniOtazek->raise();
  rctNacitaniOtazek->lblNacitaniOtazek->setText(text);
  rctNacitaniOtazek->lblPocetNactenychOtazek->setText(QString::fromUtf8("Načítám, čekejte..."));
  rctNacitaniOtazek->aniNacitaniOtazek->setVisible(zobrazit);
  rctNacitaniOtazek->aniNacitaniOtazek->setAktivni(zobrazit);
}

void TfrmMain::UkazPostup(const QString& text, int celkem) {
  TNacitaniPanel* p = rctNacitaniOtazek;
  p->show();
  p->raise();
  p->aniNacitaniOtazek->setVisible(true);
  p->aniNacitaniOtazek->setAktivni(true);
  p->lblNacitaniOtazek->setText(text);
  p->pbNacitaniOtazek->setRange(0, std::max(1, celkem));
  PosunPostup(0, celkem);
}

void TfrmMain::PosunPostup(int hotovo, int celkem) {
  rctNacitaniOtazek->pbNacitaniOtazek->setValue(hotovo);
  rctNacitaniOtazek->lblPocetNactenychOtazek->setText(
      QString::number(hotovo) + QStringLiteral(" / ") + QString::number(celkem));
}

void TfrmMain::SkryjPostup() {
  rctNacitaniOtazek->aniNacitaniOtazek->setAktivni(false);
  rctNacitaniOtazek->pbNacitaniOtazek->setValue(0);
  rctNacitaniOtazek->hide();
}

void TfrmMain::ZobrazInfoPanel(const QString& nadpis, const QString& text) {
  layInfoPanel->show();
  layInfoPanel->lblInfoNadpis->setText(nadpis);
  layInfoPanel->lblInfoText->setText(text);
  layInfoPanel->aniInfoPanel->setAktivni(true);
}

void TfrmMain::SkryjInfoPanel() {
  layInfoPanel->aniInfoPanel->setAktivni(false);
  layInfoPanel->hide();
}

void TfrmMain::ZobrazVarovani(const QString& nadpis, const QString& text) {
  layWarning->show();
  layWarning->lblWarningNadpis->setText(nadpis);
  layWarning->lblWarningText->setText(text);
}

void TfrmMain::SkryjVarovani() {
  layWarning->hide();
}

void TfrmMain::btnWarningOKClick() {
  SkryjVarovani();
  if (tbcMain->currentWidget() == tbiVyberKurzu) return;
  ZpetnyKrok();
}

// --- Settings -----------------------------------------------------------------------------

void TfrmMain::NactiNastaveni() {
  const QString cesta = stav_.AdresarAplikace + QStringLiteral("App.Config");
  NactiNastaveniZeSouboru(cesta, stav_.Nastaveni, stav_.Okno);
  const TNastaveni& n = stav_.Nastaveni;
  const QSignalBlocker b1(tbiNastaveni->swOpakovani), b2(tbiNastaveni->swToast),
      b3(tbiNastaveni->swPotlesk);
  tbiNastaveni->swOpakovani->setChecked(n.Opakovani);
  tbiNastaveni->swToast->setChecked(n.AndroidToast);
  tbiNastaveni->swPotlesk->setChecked(n.Potlesk);
}

bool TfrmMain::UlozNastaveni() {
  // The size of the window's content and the place of its frame: what resize() and move()
  // take back at the next start. A maximised window stores its normal size.
  TRozmeryOkna o;
  const QRect normalni = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  o.SirkaApp = normalni.width();
  o.VyskaApp = normalni.height();
  o.LeftApp = isMaximized() || isFullScreen() ? normalni.left() : x();
  o.TopApp = isMaximized() || isFullScreen() ? normalni.top() : y();
  QString chyba;
  if (UlozNastaveniDoSouboru(stav_.AdresarAplikace + QStringLiteral("App.Config"), stav_.Nastaveni,
                             o, &chyba))
    return true;
  ZobrazVarovani(QString::fromUtf8("Nastavení nelze uložit"), chyba);
  return false;
}

void TfrmMain::btnNastaveniZpetClick() {
  TNastaveni& n = stav_.Nastaveni;
  n.Opakovani = tbiNastaveni->swOpakovani->isChecked();
  n.AndroidToast = tbiNastaveni->swToast->isChecked();
  n.Potlesk = tbiNastaveni->swPotlesk->isChecked();
  UlozNastaveni();
  PrejdiNa(tbiMain);
  if (n.VybranyKurz != n.VychoziKurz) {
    n.VychoziKurz = n.VybranyKurz;
    if (n.VybranyKurz != -1) NactiSkupinyOtazek();
  }
}

void TfrmMain::trbFontSizeChange() {
  stav_.Nastaveni.FontSize = static_cast<std::uint8_t>(tbiNastaveni->trbFontSize->value() * 2);
  ZmenaVelikostiPisma();
}

void TfrmMain::btnFontSizeDefaultClick() {
  stav_.Nastaveni.FontSize = 20;
  {
    const QSignalBlocker b(tbiNastaveni->trbFontSize);
    tbiNastaveni->trbFontSize->setValue(10);
  }
  ZmenaVelikostiPisma();
}

void TfrmMain::swPotleskSwitch() {
  if (tbiNastaveni->swPotlesk->isChecked()) PrehrajPotlesk(true);
}

void TfrmMain::swToastSwitch() {
  if (tbcMain->currentWidget() != tbiNastaveni) return;
  stav_.Nastaveni.AndroidToast = tbiNastaveni->swToast->isChecked();
  ZobrazToast(QString::fromUtf8("Takto budou zobrazeny zprávy."));
}

void TfrmMain::PrehrajPotlesk(bool ukazka) {
  const QString cesta = stav_.AdresarAplikace + QStringLiteral("potlesk.mp3");
  if (!QFileInfo::exists(cesta)) return;
  if (!MediaPlayer) {
    MediaPlayer = new QMediaPlayer(this);
    MediaPlayer->setObjectName(QStringLiteral("MediaPlayer"));
    audio_ = new QAudioOutput(this);
    MediaPlayer->setAudioOutput(audio_);
    connect(tmrUkazkaPotlesku, &QTimer::timeout, MediaPlayer, &QMediaPlayer::stop);
  }
  tmrUkazkaPotlesku->stop();
  MediaPlayer->stop();
  MediaPlayer->setSource(QUrl::fromLocalFile(cesta));
  audio_->setVolume(1.0f);
  MediaPlayer->play();
  // The sample stops after two seconds without holding up the window.
  if (ukazka) tmrUkazkaPotlesku->start();
}

// --- About ----------------------------------------------------------------------------------

void TfrmMain::ZjistiVerziAplikace() {
  AppVersion.VersionName = VerzeSouboru(2);
  const qsizetype tecka = AppVersion.VersionName.indexOf(QLatin1Char('.'));
  const QString za = tecka < 0 ? AppVersion.VersionName : AppVersion.VersionName.mid(tecka + 1);
  bool ok = false;
  AppVersion.VersionCode = za.toInt(&ok);
  if (!ok) AppVersion.VersionCode = 0;
  AppVersion.Platforma = QStringLiteral("L");
  rctAppInfo->lblVerzeApp->setText(QStringLiteral("verze: ") + AppVersion.VersionName);
}

void TfrmMain::ZjistiZarizeni() {
  const TZdrojeZarizeni z = NactiZdrojeZarizeni();
  TZarizeni& d = stav_.Nastaveni.Zarizeni;
  d.Vyrobce = z.Vyrobce;
  d.Model = z.Model;
  d.OS = z.Os;
  d.IDAndroid = SestavIdZarizeni(z.SerioveDesky, z.SerioveBios, z.VznikKorene);
  rctAppInfo->lblVyrobce->setText(QString::fromUtf8("Výrobce: ") + d.Vyrobce);
  rctAppInfo->lblModel->setText(QStringLiteral("Model: ") + d.Model);
  rctAppInfo->lblOS->setText(QString::fromUtf8("Systém: ") + d.OS);
  rctAppInfo->lblID->setText(QStringLiteral("ID: ") + d.IDAndroid);
  rctAppInfo->lblEmail->setText(QStringLiteral("Email: ") + KontaktniEmail());
  rctAppInfo->lblGoToWeb->setText(AdresaWebu());
}

}  // namespace kvizel
