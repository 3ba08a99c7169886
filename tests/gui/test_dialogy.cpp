// Dialogs own the keyboard, and the window's layers keep their stacking order.
#include <QDialog>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <set>

#include "Okno.h"
#include "platform/gui/Vzhled.h"

namespace kvizel::test {

class Dialogy : public OknoTest {
 protected:
  // The range dialog over the group page: group 0 of five questions, all five wrong before.
  TfrmMain& OtevriRozsah() {
    TfrmMain& o = SpustKurz({{5, 1}, {5, 1}}, true);
    ZapisSoubor(QStringLiteral("kt/otazky_err.xml"),
                "<chybneOdpovedi><skupina id=\"0\" pocet=\"2\"><otazka cislo=\"1\"/>"
                "<otazka cislo=\"2\"/></skupina></chybneOdpovedi>");
    Klikni(o.tbiMain->layUvodVyuka);
    EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
    o.Stav().SkupinyOtazek[0].PocetChyb = 2;
    o.Kurz().VyberSkupiny(0);
    o.Vyuka().btnZahajeniVyukyClick();
    EXPECT_TRUE(o.Vyuka().rctRozsahVyuky->isVisible());
    return o;
  }
  // The end-test question over a test with unanswered questions.
  TfrmMain& OtevriKonecTestu() {
    TfrmMain& o = SpustKurz({{12, 10}});
    Klikni(o.tbiMain->layUvodTest);
    Klikni(o.Test().tbiInformaceTest->btnSpustitTest);
    EXPECT_TRUE(CekejNaKlid());
    EXPECT_EQ(Stranka(), QStringLiteral("tbiTest"));
    Klikni(o.Test().tbiTest->btnUkoncitTest);
    EXPECT_TRUE(o.Test().rctMsgBox->isVisible());
    return o;
  }
  void Klavesy(const std::vector<int>& klavesy) {
    for (int k : klavesy) Klavesa(k);
  }
};

// The fault that was seen: Escape with the range dialog open moved the page behind it home,
// and a later run showed a question twice.
TEST_F(Dialogy, EscapeZavreRozsahAStrankaZustane) {
  TfrmMain& o = OtevriRozsah();
  Klavesa(Qt::Key_Escape);
  EXPECT_FALSE(o.Vyuka().rctRozsahVyuky->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  EXPECT_TRUE(o.Stav().NacteneOtazky.empty());

  o.Vyuka().btnZahajeniVyukyClick();
  ASSERT_TRUE(o.Vyuka().rctRozsahVyuky->isVisible());
  Klavesy({Qt::Key_Tab, Qt::Key_Return});  // Tab to "Všechny otázky"
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  const TNacteneOtazky& n = o.Stav().NacteneOtazky;
  std::set<QString> cisla;
  for (const TOtazka& q : n) cisla.insert(q.Cislo);
  EXPECT_EQ(n.size(), 5u);
  EXPECT_EQ(cisla.size(), n.size());
}

struct TPripadDialogu {
  const char* Nazev;
  int Dialog;  // 0 range, 1 end-test question, 2 warning
  std::vector<int> Klavesy;
  bool Otevreny;  // the dialog is still on show
  const char* Stranka;
  int Otazek;  // questions loaded afterwards; -1: not checked
};

TEST_F(Dialogy, KlavesyPatriDialogu) {
  const std::vector<TPripadDialogu> pripady = {
      {"rozsah: Enter vybere výchozí, jen chybné", 0, {Qt::Key_Return}, false, "tbiOtazky", 2},
      {"rozsah: Tab, Tab se vrátí na výchozí",
       0,
       {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Enter},
       false,
       "tbiOtazky",
       2},
      {"rozsah: Backtab na všechny", 0, {Qt::Key_Backtab, Qt::Key_Return}, false, "tbiOtazky", 5},
      {"rozsah: klávesy stránky nedojdou",
       0,
       {Qt::Key_Left, Qt::Key_Right, Qt::Key_A, Qt::Key_V},
       true,
       "tbiVyberSkupiny",
       0},
      {"konec testu: Escape pokračuje", 1, {Qt::Key_Escape}, false, "tbiTest", 10},
      {"konec testu: Enter pokračuje", 1, {Qt::Key_Return}, false, "tbiTest", 10},
      {"konec testu: Tab na Ukončit",
       1,
       {Qt::Key_Tab, Qt::Key_Return},
       false,
       "tbiVyhodnoceni",
       -1},
      {"konec testu: klávesy stránky nedojdou",
       1,
       {Qt::Key_Right, Qt::Key_A, Qt::Key_1},
       true,
       "tbiTest",
       10},
      {"varování: Escape jen zavře", 2, {Qt::Key_Escape}, false, "tbiMain", -1},
      {"varování: klávesy stránky nedojdou",
       2,
       {Qt::Key_V, Qt::Key_T, Qt::Key_Tab},
       true,
       "tbiMain",
       -1},
  };
  for (const TPripadDialogu& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    TfrmMain* o = nullptr;
    QWidget* dialog = nullptr;
    if (p.Dialog == 0) {
      o = &OtevriRozsah();
      dialog = o->Vyuka().rctRozsahVyuky;
    } else if (p.Dialog == 1) {
      o = &OtevriKonecTestu();
      dialog = o->Test().rctMsgBox;
    } else {
      o = &SpustKurz({{5, 1}});
      o->ZobrazVarovani(QStringLiteral("Nadpis"), QStringLiteral("Text"));
      dialog = o->layWarning;
    }
    const int stranaTestu = o->Test().tbiTest->Pager->Index();
    Klavesy(p.Klavesy);
    ASSERT_TRUE(CekejNaKlid());
    EXPECT_EQ(dialog->isVisible(), p.Otevreny);
    EXPECT_EQ(Stranka(), QString::fromLatin1(p.Stranka));
    if (p.Otazek >= 0) {
      EXPECT_EQ(int(o->Stav().NacteneOtazky.size()), p.Otazek);
    }
    if (p.Dialog == 1 && p.Otevreny) {
      EXPECT_EQ(o->Test().tbiTest->Pager->Index(), stranaTestu);
      for (const TOtazka& q : o->Stav().NacteneOtazky) EXPECT_EQ(q.Vybrano, -1);
    }
    if (p.Dialog == 2) {
      EXPECT_FALSE(o->Stav().ToastZobrazen);  // no back step behind it
    }
    okno->AllowCloseApp = true;
    okno.reset();
    adresar = std::make_unique<QTemporaryDir>();
    cesta = adresar->path() + QLatin1Char('/');
  }
}

// Enter is the warning's OK, which keeps its back step: over the home page, the exit toast.
TEST_F(Dialogy, EnterVarovaniJeOK) {
  TfrmMain& o = SpustKurz({{5, 1}});
  o.ZobrazVarovani(QStringLiteral("Nadpis"), QStringLiteral("Text"));
  Klavesa(Qt::Key_Return);
  EXPECT_FALSE(o.layWarning->isVisible());
  EXPECT_TRUE(o.Stav().ToastZobrazen);
}

// The window's close request with the range dialog open cancels the dialog and leaves the page.
TEST_F(Dialogy, ZavreniOknaZrusiRozsah) {
  TfrmMain& o = OtevriRozsah();
  o.close();
  EXPECT_FALSE(o.Vyuka().rctRozsahVyuky->isVisible());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiVyberSkupiny"));
  EXPECT_EQ(ukonceno, -1);
}

namespace {

qsizetype Vrstva(const TfrmMain& o, const QWidget* w) {
  return o.children().indexOf(w);
}

}  // namespace

// Whatever is shown when: the wait overlay above the toast, the warning and the info panel
// above the wait overlay, the range dialog above the warning.
TEST_F(Dialogy, VrstvyDrziPoradi) {
  TfrmMain& o = OtevriRozsah();
  o.ZobrazVarovani(QStringLiteral("Varování"), QStringLiteral("Text"));
  o.ZobrazStin(true, QStringLiteral("Načítám"));
  o.ZobrazToast(QStringLiteral("Toast"));
  o.ZobrazInfoPanel(QStringLiteral("Info"), QStringLiteral("Text"));
  o.Vyuka().btnZahajeniVyukyClick();  // its owner raises it once more
  const std::vector<QWidget*> zdola = {o.layToast, o.rctNacitaniOtazek, o.layWarning,
                                       o.Vyuka().rctRozsahVyuky, o.layInfoPanel};
  for (size_t i = 1; i < zdola.size(); ++i) {
    EXPECT_TRUE(zdola[i]->isVisible()) << zdola[i]->objectName().toStdString();
    EXPECT_LT(Vrstva(o, zdola[i - 1]), Vrstva(o, zdola[i]))
        << zdola[i - 1]->objectName().toStdString() << " / "
        << zdola[i]->objectName().toStdString();
  }
  // What the user sees in the middle of the window is the info panel's box.
  const QPoint stred = o.rect().center();
  QWidget* navrchu = o.childAt(stred);
  ASSERT_NE(navrchu, nullptr);
  EXPECT_TRUE(navrchu == o.layInfoPanel || o.layInfoPanel->isAncestorOf(navrchu))
      << navrchu->objectName().toStdString();
  o.SkryjInfoPanel();
  o.ZobrazStin(false, QString());
  o.SkryjVarovani();
}

// The name box of the protocol is a dialog of its own in the house look: Escape cancels, Enter
// takes the name, Tab moves to "Zrušit" whose Enter cancels, and the page behind stays as it was.
TEST_F(Dialogy, JmenoProtokoluKlavesy) {
  TfrmMain& o = SpustKurz({{5, 1}});
  struct TPripad {
    const char* Nazev;
    QString Psat;
    std::vector<int> Klavesy;
    std::optional<QString> Vysledek;
  };
  const std::vector<TPripad> pripady = {
      {"Escape zruší", QStringLiteral("Novak"), {Qt::Key_Escape}, std::nullopt},
      {"Enter přijme",
       QStringLiteral("Novak & syn"),
       {Qt::Key_Return},
       QStringLiteral("Novak & syn")},
      {"Tab na OK, Enter přijme",
       QStringLiteral("Novak"),
       {Qt::Key_Tab, Qt::Key_Enter},
       QStringLiteral("Novak")},
      {"Tab, Tab na Zrušit, Enter zruší",
       QStringLiteral("Novak"),
       {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return},
       std::nullopt},
      {"klávesy stránky nedojdou",
       QString(),
       {Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape},
       std::nullopt},
  };
  for (const TPripad& p : pripady) {
    SCOPED_TRACE(p.Nazev);
    bool stisknuto = false;
    QString nadpis, tlacitka;
    // Keys go to the box once it is up; the timer gives up after its bound.
    QTimer cekani;
    QDeadlineTimer konec(10000);
    QObject::connect(&cekani, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!box && !konec.hasExpired()) return;
      cekani.stop();
      if (!box) return;
      if (auto* l = box->findChild<QLabel*>(QStringLiteral("lblDialogNadpis"))) nadpis = l->text();
      for (QPushButton* b : box->findChildren<QPushButton*>()) tlacitka += b->text() + u'|';
      QTest::keyClicks(QApplication::focusWidget(), p.Psat);
      for (int k : p.Klavesy) QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k));
      stisknuto = true;
    });
    cekani.start(10);
    const std::optional<QString> jmeno = o.Test().Predani->ZeptejSeNaJmeno();
    EXPECT_TRUE(stisknuto);
    EXPECT_EQ(jmeno, p.Vysledek);
    EXPECT_EQ(nadpis, QString::fromUtf8("Jméno zkoušeného"));
    EXPECT_EQ(tlacitka, QString::fromUtf8("OK|Zrušit|"));
    EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
    EXPECT_FALSE(o.Stav().ToastZobrazen);  // Escape did not reach the home page's exit rule
  }
}

// In the dark look the name box is dark too: no white surface over a dark window.
TEST_F(Dialogy, JmenoProtokoluVTmavemVzhledu) {
  TfrmMain& o = SpustKurz({{5, 1}});
  NastavTmavyVzhled(true);
  QColor pozadi, plocha;
  QTimer cekani;
  QDeadlineTimer konec(10000);
  QObject::connect(&cekani, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box && !konec.hasExpired()) return;
    cekani.stop();
    if (!box) return;
    pozadi = box->palette().color(QPalette::Window);
    plocha = box->grab().toImage().pixelColor(box->width() / 2, 14);
    QTest::keyClick(box, Qt::Key_Escape);
  });
  cekani.start(10);
  const std::optional<QString> jmeno = o.Test().Predani->ZeptejSeNaJmeno();
  NastavTmavyVzhled(false);
  EXPECT_EQ(jmeno, std::nullopt);
  ASSERT_TRUE(pozadi.isValid());
  EXPECT_LT(pozadi.lightness(), 100);
  EXPECT_LT(plocha.lightness(), 100);
}

// The question heading keeps its 20 above and below: its text starts 20 under the rating bar.
TEST_F(Dialogy, NadpisOtazkyMaOkraje20) {
  TfrmMain& o = SpustKurz({{3, 1}});
  ZahajVyuku(0);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  auto* nadpis = o.Kurz().tbiOtazky->findChild<QLabel*>(QStringLiteral("lblOtazka0"));
  ASSERT_NE(nadpis, nullptr);
  QWidget* lista = o.Kurz().tbiOtazky->rctHodnoceni;
  const int spodekListy = lista->mapTo(&o, QPoint(0, lista->height())).y();
  const QRect text = nadpis->contentsRect();
  const int vrchTextu = nadpis->mapTo(&o, text.topLeft()).y();
  EXPECT_EQ(vrchTextu - spodekListy, 20);
  // Below: its 20, then the answer box's own 10 (no picture in this group).
  QWidget* box = o.Kurz().tbiOtazky->findChild<QWidget*>(QStringLiteral("rctOdpoved0_0"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->mapTo(&o, QPoint(0, 0)).y() - nadpis->mapTo(&o, text.bottomLeft()).y() - 1, 30);
}

// The bar follows the counter even when a job counts past the total it announced.
TEST_F(Dialogy, PruhPostupuNezustanePrazdny) {
  TfrmMain& o = Spust();
  QProgressBar* pb = o.rctNacitaniOtazek->pbNacitaniOtazek;
  struct TKrok {
    int Celkem, Hotovo;
  };
  for (const TKrok& k : std::vector<TKrok>{{20000, 500}, {100, 150}, {0, 40}}) {
    o.UkazPostup(QStringLiteral("Načítám"), k.Celkem);
    o.PosunPostup(k.Hotovo, k.Celkem);
    EXPECT_EQ(pb->value(), k.Hotovo) << k.Celkem;
    EXPECT_EQ(o.rctNacitaniOtazek->lblPocetNactenychOtazek->text(),
              QStringLiteral("%1 / %2").arg(k.Hotovo).arg(k.Celkem));
  }
  o.SkryjPostup();
}

// A picture that exists but cannot be decoded: the group still opens, that page shows no
// picture strip, and a toast names the file.
TEST_F(Dialogy, VadnyObrazekJakoChybejici) {
  ZapisKurz(cesta + QStringLiteral("kt"), {{4, 1, 1}});
  ZapisSoubor(QStringLiteral("kt/2.jpg"), "toto není JPEG");
  VyberKurz(0);
  TfrmMain& o = Spust();
  ZahajVyuku(0);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  ASSERT_EQ(o.Stav().NacteneOtazky.size(), 4u);
  EXPECT_FALSE(o.layWarning->isVisible());
  EXPECT_TRUE(o.layToast->isVisible());
  EXPECT_TRUE(o.layToast->lblToast->text().contains(QStringLiteral("2.jpg")))
      << o.layToast->lblToast->text().toStdString();
  TPager* pager = o.Kurz().tbiOtazky->Pager;
  for (int k = 0; k < 4; ++k) {
    pager->Jdi(k);
    QCoreApplication::processEvents();
    const bool vadny = o.Stav().NacteneOtazky[size_t(k)].Cislo == QStringLiteral("2");
    EXPECT_EQ(okno->findChild<QWidget*>(QStringLiteral("imgOtazka%1").arg(k)) != nullptr, !vadny)
        << k;
  }
}

// The about screen in Czech: no English identifier, no row with nothing after its caption.
TEST_F(Dialogy, OAplikaciCesky) {
  TfrmMain& o = Spust();
  TOAplikaciPanel* p = o.NastaveniAplikace().rctAppInfo;
  for (QLabel* l : {p->lblVyrobce, p->lblModel, p->lblOS, p->lblID}) {
    if (l->isVisibleTo(p)) {
      EXPECT_FALSE(l->text().contains(QStringLiteral("Unknown"))) << l->text().toStdString();
      EXPECT_FALSE(l->text().endsWith(QStringLiteral(": "))) << l->text().toStdString();
    }
  }
  EXPECT_TRUE(p->lblID->isVisibleTo(p));
}

}  // namespace kvizel::test
