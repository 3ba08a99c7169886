#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

#include "Okno.h"
#include "attachments/gui/NavodStranka.h"
#include "attachments/gui/PrilohyOvladac.h"
#include "attachments/gui/PrilohyStranky.h"
#include "course/gui/ListOtazky.h"
#include "platform/gui/TZkracenyPopisek.h"
#include "platform/gui/Vzhled.h"

namespace kvizel::test {

namespace {

struct TVelikost {
  const char* Jmeno;
  int Sirka;
  int Vyska;
  int Pismo;  // slider step: 10 is the default 20 px, 14 is 28 px
};

const TVelikost Velikosti[] = {
    {"463", 463, 520, 10},
    {"1920", 1920, 1080, 10},
    {"463_28", 463, 520, 14},
    {"1920_28", 1920, 1080, 14},
};

const QString DlouhyNazev = QString::fromUtf8(
    "Technická prohlídka vozidel kategorie M1 a N1: brzdová soustava, řízení a nápravy, "
    "osvětlení a světelná signalizace");

// Two icons that differ in any pixel look different to the user.
bool StejnyVzhled(QWidget* w1, QWidget* w2) {
  return w1->grab().toImage() == w2->grab().toImage();
}

}  // namespace

// Every page and panel at the designed size, on a full-HD window and at the largest font.
class Vzhled : public OknoTest, public ::testing::WithParamInterface<TVelikost> {
 protected:
  TfrmMain& SpustVse() {
    KopirujKurz(QStringLiteral("prilohy"));
    KopirujKurz(QStringLiteral("navod"));
    TfrmMain& o = SpustKurz({{12, 10, 1, DlouhyNazev}, {10, 10, 2}, {6, 5}});
    o.NastaveniAplikace().tbiNastaveni->trbFontSize->setValue(GetParam().Pismo);
    o.resize(GetParam().Sirka, GetParam().Vyska);
    Cekej([&] { return o.width() == GetParam().Sirka && o.height() == GetParam().Vyska; });
    return o;
  }

  void Vyfot(const QString& jmeno) {
    Snimek(jmeno + QLatin1Char('_') + QString::fromLatin1(GetParam().Jmeno));
  }

  // What must hold on any page at any size.
  void Zkontroluj(QWidget* stranka) {
    SCOPED_TRACE(stranka->objectName().toStdString());
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_TRUE(stranka->isVisible());
    // The content sits in a column of readable width; the bars stay full width.
    for (QWidget* s : stranka->findChildren<QWidget*>(QStringLiteral("laySloupec"))) {
      if (!s->isVisible()) continue;
      for (QWidget* obsah : s->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_LE(obsah->width(), SirkaSloupce) << obsah->objectName().toStdString();
      }
    }
    for (QWidget* w : stranka->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      auto* lista = qobject_cast<TZaoblenyPanel*>(w);
      if (!lista || !lista->isVisible()) continue;
      EXPECT_EQ(lista->width(), stranka->width()) << lista->objectName().toStdString();
    }
    // No wrapped text is cut at its bottom: every label has the height its text needs.
    for (QLabel* l : stranka->findChildren<QLabel*>()) {
      if (!l->isVisible() || l->text().isEmpty() || !l->wordWrap()) continue;
      if (qobject_cast<TZkracenyPopisek*>(l)) continue;  // headings end in "…" by design
      EXPECT_GE(l->height(), l->heightForWidth(l->width()))
          << l->objectName().toStdString() << " \"" << l->text().left(40).toStdString() << "\"";
    }
  }
};

TEST_P(Vzhled, KazdaStrankaVeSloupciBezChybejicichIkonAOrezu) {
  TfrmMain& o = SpustVse();
  const bool siroke = GetParam().Sirka > 1000;

  Zkontroluj(o.tbiMain);
  Vyfot(QStringLiteral("domov"));
  // The gear keeps a visible focus ring on the blue bar.
  QToolButton* ozubene = o.tbiMain->btnMenu;
  ozubene->clearFocus();
  const QImage bezFokusu = ozubene->grab().toImage();
  ozubene->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(Cekej([&] { return ozubene->hasFocus(); }));
  EXPECT_NE(ozubene->grab().toImage(), bezFokusu);
  ozubene->clearFocus();

  o.PrejdiNa(o.NastaveniAplikace().tbiNastaveni);
  Zkontroluj(o.NastaveniAplikace().tbiNastaveni);
  Vyfot(QStringLiteral("nastaveni"));
  // The about rows, the warning box and the toast keep near the middle on a wide window and
  // fill the designed one as before.
  Klikni(o.NastaveniAplikace().tbiNastaveni->btnAboutApp);
  TOAplikaciPanel* info = o.NastaveniAplikace().rctAppInfo;
  ASSERT_TRUE(info->isVisible());
  Zkontroluj(info);
  Vyfot(QStringLiteral("o_aplikaci"));
  for (QWidget* w : std::initializer_list<QWidget*>{info->lblVerzeApp, info->lblID}) {
    EXPECT_LE(w->width(), SirkaRadku);
    EXPECT_NEAR(w->mapTo(info, w->rect().center()).x(), info->width() / 2, 12);
    if (!siroke) {
      EXPECT_GE(w->width(), info->width() - 20);
    }
  }
  Klikni(info->btnInfoAppOK);
  o.ZobrazVarovani(QStringLiteral("Nadpis"), QStringLiteral("Text"));
  o.ZobrazToast(QStringLiteral("Toast"));
  QWidget* varovani = o.layWarning->findChild<QWidget*>(QStringLiteral("rctWarningBox"));
  for (QWidget* w : {varovani, static_cast<QWidget*>(o.layToast->rctMsgToast)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_NEAR(w->mapTo(&o, w->rect().center()).x(), o.width() / 2, 2);
  }
  EXPECT_EQ(varovani->width(), siroke ? SirkaRadku : o.width() - 60);
  EXPECT_EQ(o.layToast->rctMsgToast->width(), siroke ? SirkaSloupce : o.width() - 80);
  Vyfot(QStringLiteral("varovani"));
  o.SkryjVarovani();

  o.PrejdiNa(o.tbiMain);
  Klikni(o.tbiMain->layUvodVyuka);
  TVyberSkupinyStranka* skupiny = o.Kurz().tbiVyberSkupiny;
  ASSERT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  // Nothing chosen yet: the info button and "Zahájit výuku" look disabled.
  EXPECT_FALSE(skupiny->btnInfoSkupina->isEnabled());
  EXPECT_FALSE(skupiny->rctZahajeniVyuky->isEnabled());
  const QImage startVypnuty = skupiny->rctZahajeniVyuky->grab().toImage();
  const QImage infoVypnute = skupiny->btnInfoSkupina->grab().toImage();
  Zkontroluj(skupiny);
  Vyfot(QStringLiteral("skupiny"));
  Klikni(Najdi(QStringLiteral("rctSkupina0")));
  ASSERT_TRUE(skupiny->rctZahajeniVyuky->isEnabled());
  EXPECT_NE(skupiny->rctZahajeniVyuky->grab().toImage(), startVypnuty);
  EXPECT_NE(skupiny->btnInfoSkupina->grab().toImage(), infoVypnute);
  Vyfot(QStringLiteral("skupiny_vybrana"));
  Klikni(skupiny->btnInfoSkupina);
  ASSERT_TRUE(o.Kurz().rctInfoSkupina->isVisible());
  Vyfot(QStringLiteral("skupina_info"));
  o.Kurz().rctInfoSkupina->hide();

  ZahajVyuku(0);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  TVyukaStranka* vyuka = o.Kurz().tbiOtazky;
  Zkontroluj(vyuka);
  Vyfot(QStringLiteral("otazka"));
  // First page: the back arrow of the pager is disabled and looks it.
  EXPECT_FALSE(vyuka->Pager->Prev->isEnabled());
  EXPECT_FALSE(StejnyVzhled(vyuka->Pager->Prev, vyuka->Pager->Next));
  // The picture strip: 150 at the designed size, growing with the window up to 40 %.
  QWidget* obrazek = Najdi(QStringLiteral("imgOtazka0"));
  ASSERT_NE(obrazek, nullptr);
  QWidget* list = obrazek;
  while (list && !qobject_cast<TListOtazky*>(list)) list = list->parentWidget();
  ASSERT_NE(list, nullptr);
  if (siroke) {
    EXPECT_GT(obrazek->height(), 300);
    EXPECT_LE(obrazek->height(), list->height() * 0.4);
  } else {
    EXPECT_EQ(obrazek->height(), 150);
  }
  EXPECT_FALSE(Najdi<QToolButton>(QStringLiteral("btnZpetNaSkupiny"))->icon().isNull());
  Klikni(vyuka->btnZpetNaSkupiny);
  ASSERT_TRUE(CekejNaKlid());

  o.PrejdiNa(o.tbiMain);
  Klikni(o.tbiMain->layUvodTest);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiInformaceTest"));
  Zkontroluj(o.Test().tbiInformaceTest);
  Vyfot(QStringLiteral("test_informace"));
  Klikni(o.Test().tbiInformaceTest->btnSpustitTest);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiTest"));
  Zkontroluj(o.Test().tbiTest);
  Vyfot(QStringLiteral("test"));
  Odpovez(0, true, true);
  o.Test().btnUkoncitTestClick();
  ASSERT_TRUE(o.Test().rctMsgBox->isVisible());
  Vyfot(QStringLiteral("test_ukoncit"));
  Klikni(o.Test().rctMsgBox->btnMsgUkoncitTest);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiVyhodnoceni"));
  Zkontroluj(o.Test().tbiVyhodnoceni);
  Vyfot(QStringLiteral("vyhodnoceni"));

  o.PrejdiNa(o.tbiMain);
  Klikni(o.tbiMain->layUvodPrilohy);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrilohy"));
  Zkontroluj(o.Prilohy().tbiPrilohy);
  Vyfot(QStringLiteral("prilohy"));

  o.PrejdiNa(o.tbiMain);
  Klikni(o.tbiMain->layUvodNavod);
  ASSERT_TRUE(CekejNaKlid());
  ASSERT_EQ(Stranka(), QStringLiteral("tbiNavod"));
  Zkontroluj(o.Prilohy().tbiNavod);
  Vyfot(QStringLiteral("navod"));

  EXPECT_EQ(ChybejiciIkony(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Velikosti, Vzhled, ::testing::ValuesIn(Velikosti),
                         [](const auto& info) { return std::string(info.param.Jmeno); });

}  // namespace kvizel::test
