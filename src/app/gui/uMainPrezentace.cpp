// Presentation services of the main window: font size, toast, wait overlay, info panel,
// warning box.
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QProgressBar>
#include <QResizeEvent>
#include <algorithm>

#include "app/gui/DomovskaStranka.h"
#include "app/gui/Panely.h"
#include "app/gui/uMain.h"
#include "platform/Zalamovani.h"
#include "platform/gui/Vzhled.h"
#include "service/gui/SluzbaOvladac.h"
#include "service/gui/VyberKurzuStranka.h"

namespace kvizel {

// --- Presentation services -----------------------------------------------------------------

int TfrmMain::VelikostPisma() const {
  return stav_.Nastaveni.FontSize;
}

void TfrmMain::ZmenaVelikostiPisma() {
  // Pages not on show are children of the page control, so one walk reaches every screen.
  ZmenPismoSledovanych(this, stav_.Nastaveni.FontSize);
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
  const QRectF r =
      fm.boundingRect(QRectF(0, 0, sirka, 1e6), Qt::TextWordWrap, ZalomitelnyText(text));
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
  // A value beyond the maximum is ignored by the bar, which then stays empty while the counter
  // runs (a header that counts fewer questions than the group holds).
  QProgressBar* pb = rctNacitaniOtazek->pbNacitaniOtazek;
  const int maximum = std::max({1, celkem, hotovo});
  if (pb->maximum() != maximum) pb->setRange(0, maximum);
  pb->setValue(hotovo);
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
  layWarning->btnWarningOK->setFocus(Qt::OtherFocusReason);
  layWarning->lblWarningNadpis->setText(nadpis);
  layWarning->lblWarningText->setText(text);
}

void TfrmMain::SkryjVarovani() {
  layWarning->hide();
}

void TfrmMain::SrovnejVrstvy() {
  if (srovnavamVrstvy_) return;  // each raise below reports itself again
  srovnavamVrstvy_ = true;
  for (const auto& vrstva : vrstvy_)
    if (QWidget* w = vrstva()) w->raise();
  srovnavamVrstvy_ = false;
}

void TfrmMain::btnWarningOKClick() {
  SkryjVarovani();
  if (tbcMain->currentWidget() == sluzba_->tbiVyberKurzu) return;
  ZpetnyKrok();
}

}  // namespace kvizel
