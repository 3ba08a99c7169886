#include <QApplication>
#include <QDir>
#include <QLabel>

#include "Okno.h"
#include "attachments/gui/NavodStranka.h"
#include "attachments/gui/PrilohyOvladac.h"
#include "attachments/gui/PrilohyStranky.h"
#include "attachments/gui/TabulkaPrilohy.h"
#include "course/Model.h"
#include "platform/Paleta.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/Vzhled.h"
#include "study/gui/PrehledOvladac.h"
#include "study/gui/PrehledStranka.h"

namespace kvizel::test {

namespace {

// What a widget is painted on: the nearest box or filled background above it.
QRgb Podklad(const QWidget* w) {
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    if (auto* box = qobject_cast<const TZaoblenyPanel*>(p); box && qAlpha(box->Vypln()) == 255)
      return box->ZobrazenaVypln();
    if (p->autoFillBackground() || p->isWindow())
      return p->palette().color(QPalette::Active, QPalette::Window).rgba();
  }
  return 0xFFFFFFFF;
}

// Mean luminance, 0 (black) to 1 (white), of every fourth pixel.
double Jas(const QImage& obraz) {
  const QImage o = obraz.convertToFormat(QImage::Format_RGB32);
  double soucet = 0;
  int pocet = 0;
  for (int y = 0; y < o.height(); y += 4)
    for (int x = 0; x < o.width(); x += 4, ++pocet) soucet += qGray(o.pixel(x, y)) / 255.0;
  return pocet ? soucet / pocet : 0;
}

}  // namespace

class Tmavy : public OknoTest {
 protected:
  void Prepni(bool tmavy) {
    TNastaveniStranka* s = okno->NastaveniAplikace().tbiNastaveni;
    okno->PrejdiNa(s);
    if (s->swTmavyVzhled->isChecked() != tmavy) Klikni(s->swTmavyVzhled);
    ASSERT_EQ(s->swTmavyVzhled->isChecked(), tmavy);
    ASSERT_EQ(TmavyVzhled(), tmavy);
    Klikni(s->btnNastaveniZpet);
  }

  // A page in the dark look: dark as painted, and every text on it readable on what is
  // under it.
  void ZkontrolujTmavou(QWidget* stranka) {
    SCOPED_TRACE(stranka->objectName().toStdString());
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(stranka->isVisible());
    Snimek(QStringLiteral("tmavy_") + stranka->objectName());
    EXPECT_LT(
        Jas(okno->grab(QRect(stranka->mapTo(okno.get(), QPoint()), stranka->size())).toImage()),
        0.35);
    for (QLabel* l : stranka->findChildren<QLabel*>()) {
      if (!l->isVisible() || !l->isEnabled() || l->text().trimmed().isEmpty()) continue;
      const QRgb text = l->palette().color(QPalette::Active, QPalette::WindowText).rgba();
      EXPECT_GE(Kontrast(text, Podklad(l)), 4.5)
          << l->objectName().toStdString() << " \"" << l->text().left(30).toStdString() << "\"";
    }
  }

  // The answer boxes of the first question on the learning page (the test page has its own).
  std::vector<TZaoblenyPanel*> Odpovedi() {
    std::vector<TZaoblenyPanel*> boxy;
    for (int i = 0; i < 3; ++i) {
      boxy.push_back(okno->Kurz().tbiOtazky->findChild<TZaoblenyPanel*>(
          QStringLiteral("rctOdpoved0_%1").arg(i)));
      EXPECT_NE(boxy.back(), nullptr);
    }
    return boxy;
  }

  // Learning with a wrong answer: the right one shows too, the pair of answer colours.
  void OdpovedzVeVyuce(int skupina) {
    ZahajVyuku(skupina);
    ASSERT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
    okno->Kurz().tbiOtazky->Pager->Jdi(0);
    const TOtazka& q = okno->Stav().NacteneOtazky.at(0);
    TZaoblenyPanel* chybna = Odpovedi()[size_t((q.SpravnaOdpoved + 1) % 3)];
    ASSERT_NE(chybna, nullptr);
    Klikni(chybna);
    ASSERT_TRUE(CekejNaKlid());
  }
};

TEST_F(Tmavy, KazdaStrankaTmavaCitelnaAZpetPresneSvetla) {
  KopirujKurz(QStringLiteral("prilohy"));
  KopirujKurz(QStringLiteral("navod"));
  TfrmMain& o = SpustKurz({{12, 10, 1}, {10, 10, 2}, {6, 5}});
  ASSERT_FALSE(TmavyVzhled());  // no choice stored, and the offscreen desktop reports none
  // compared with the same page after the round trip; a focus ring is no colour
  if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
  const QImage svetlyDomov = o.grab().toImage();

  Prepni(true);
  EXPECT_EQ(o.palette().color(QPalette::Window).rgba(), TmavaVypln(barvy::Pozadi));
  ZkontrolujTmavou(o.tbiMain);
  Snimek(QStringLiteral("tmavy_domov"));
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  ZkontrolujTmavou(o.NastaveniAplikace().tbiNastaveni);

  OdpovedzVeVyuce(0);
  ZkontrolujTmavou(o.Kurz().tbiOtazky);
  Snimek(QStringLiteral("tmavy_vyuka"));
  const TOtazka& q = o.Stav().NacteneOtazky.at(0);
  int spravna = q.SpravnaOdpoved, chybna = (q.SpravnaOdpoved + 1) % 3;
  std::vector<TZaoblenyPanel*> boxy = Odpovedi();
  ASSERT_EQ(boxy[size_t(spravna)]->Vypln(), BarvaSpravna);
  ASSERT_EQ(boxy[size_t(chybna)]->Vypln(), BarvaChybna);
  // Darker than in the light look, still green and red, every caption readable on its box.
  const QRgb zelena = boxy[size_t(spravna)]->ZobrazenaVypln();
  const QRgb cervena = boxy[size_t(chybna)]->ZobrazenaVypln();
  EXPECT_LT(qGray(zelena), qGray(BarvaSpravna));
  EXPECT_LT(qGray(cervena), qGray(BarvaChybna));
  EXPECT_GT(qGreen(zelena), qRed(zelena));
  EXPECT_GT(qRed(cervena), qGreen(cervena));
  for (TZaoblenyPanel* box : boxy)
    for (QLabel* l : box->findChildren<QLabel*>())
      EXPECT_GE(Kontrast(l->palette().color(QPalette::WindowText).rgba(), box->ZobrazenaVypln()),
                4.5);

  Klikni(o.Kurz().tbiOtazky->btnZpetNaSkupiny);
  ASSERT_TRUE(CekejNaKlid());
  ZkontrolujTmavou(o.Kurz().tbiVyberSkupiny);

  o.PrejdiNa(o.tbiMain);
  Klikni(o.tbiMain->layUvodTest);
  ZkontrolujTmavou(o.Test().tbiInformaceTest);
  Klikni(o.Test().tbiInformaceTest->btnSpustitTest);
  ASSERT_TRUE(CekejNaKlid());
  ZkontrolujTmavou(o.Test().tbiTest);
  o.Test().btnUkoncitTestClick();
  Klikni(o.Test().rctMsgBox->btnMsgUkoncitTest);
  ASSERT_TRUE(CekejNaKlid());
  ZkontrolujTmavou(o.Test().tbiVyhodnoceni);
  o.PrejdiNa(o.tbiMain);
  Klavesa(Qt::Key_H);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrehled"));
  ZkontrolujTmavou(o.Prehled().tbiPrehled);
  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnAboutApp);
  ZkontrolujTmavou(o.NastaveniAplikace().rctAppInfo);
  o.NastaveniAplikace().rctAppInfo->hide();

  o.PrejdiNa(o.tbiMain);
  Klikni(o.tbiMain->layUvodPrilohy);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrilohy"));
  ZkontrolujTmavou(o.Prilohy().tbiPrilohy);
  o.PrejdiNa(o.tbiMain);
  Klikni(o.tbiMain->layUvodNavod);
  ASSERT_TRUE(CekejNaKlid());
  ZkontrolujTmavou(o.Prilohy().tbiNavod);

  // Back to light: the specified colours exactly, down to the pixel.
  Prepni(false);
  EXPECT_EQ(o.palette().color(QPalette::Window).rgba(), barvy::Pozadi);
  o.PrejdiNa(o.tbiMain);
  if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(o.grab().toImage(), svetlyDomov);
  for (TZaoblenyPanel* box : o.findChildren<TZaoblenyPanel*>())
    EXPECT_EQ(box->ZobrazenaVypln(), box->Vypln()) << box->objectName().toStdString();
  OdpovedzVeVyuce(1);  // a group with no wrong answers stored: no range question first
  const TOtazka& q2 = o.Stav().NacteneOtazky.at(0);
  spravna = q2.SpravnaOdpoved;
  chybna = (q2.SpravnaOdpoved + 1) % 3;
  boxy = Odpovedi();
  EXPECT_EQ(boxy[size_t(spravna)]->ZobrazenaVypln(), BarvaSpravna);
  EXPECT_EQ(boxy[size_t(chybna)]->ZobrazenaVypln(), BarvaChybna);
  for (QLabel* l : boxy[size_t(chybna)]->findChildren<QLabel*>())
    EXPECT_EQ(l->palette().color(QPalette::WindowText).rgba(), barvy::White);
}

TEST_F(Tmavy, VolbaPrezijeRestartAPrilohaZustavaBila) {
  KopirujKurz(QStringLiteral("prilohy"));
  SpustKurz({{6, 5}});
  Prepni(true);
  okno->AllowCloseApp = true;
  CekejNaKlid();
  okno.reset();
  EXPECT_TRUE(CtiSoubor(QStringLiteral("App.Config")).contains("<vzhled>"));
  // A new start reads the choice: dark from the start, the switch on.
  TfrmMain& o = Spust();
  EXPECT_TRUE(TmavyVzhled());
  EXPECT_TRUE(o.NastaveniAplikace().tbiNastaveni->swTmavyVzhled->isChecked());
  EXPECT_EQ(o.palette().color(QPalette::Window).rgba(), TmavaVypln(barvy::Pozadi));

  // A page made now, with the colours its code gives it, shows in the dark look.
  QWidget pozdeji(&o);
  QPalette paleta = pozdeji.palette();
  paleta.setColor(QPalette::Window, QColor::fromRgba(barvy::Pozadi));
  pozdeji.setPalette(paleta);
  pozdeji.setAutoFillBackground(true);
  QLabel* text = VytvorPopisek(&pozdeji, QStringLiteral("lblPozdeji"), QStringLiteral("Text"), 20);
  NastavBarvuTextu(text, barvy::Black);
  pozdeji.show();
  EXPECT_EQ(pozdeji.palette().color(QPalette::Window).rgba(), TmavaVypln(barvy::Pozadi));
  EXPECT_GE(Kontrast(text->palette().color(QPalette::WindowText).rgba(), Podklad(text)), 4.5);
  pozdeji.hide();

  // An attachment table keeps its white under its black lines.
  Klikni(o.tbiMain->layUvodPrilohy);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrilohy"));
  ASSERT_FALSE(o.Prilohy().SeznamPriloh.empty());
  Klikni(o.Prilohy().SeznamPriloh[0].Ramecek);
  Klikni(o.Prilohy().tbiPrilohy->rctZobrazitPrilohy);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPriloha"));
  TTabulkaPrilohy* tabulka = o.Prilohy().tbiPriloha->Tabulka;
  ASSERT_TRUE(tabulka->isVisible());
  EXPECT_GT(Jas(tabulka->grab().toImage()), 0.6);
  Snimek(QStringLiteral("tmavy_priloha"));
  Prepni(false);
}

}  // namespace kvizel::test
