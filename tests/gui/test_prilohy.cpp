// The attachment list, the attachment table with its zoom, and the guide, in the real window.
#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "Okno.h"
#include "app/gui/DomovskaStranka.h"
#include "app/gui/Panely.h"
#include "attachments/gui/NavodStranka.h"
#include "attachments/gui/PrilohyOvladac.h"
#include "attachments/gui/PrilohyStranky.h"
#include "attachments/gui/TabulkaPrilohy.h"
#include "platform/gui/Vzhled.h"

namespace kvizel::test {

namespace {

// Wraps a body in the XML declaration, followed by CRLF, and the kvizel root element, so each test
// writes only the part it varies.
QByteArray Xml(const QByteArray& telo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<kvizel>" + telo + "</kvizel>";
}

// Three tables whose ids do not follow their order in the file.
const QByteArray TriTabulky =
    Xml("<prilohy>"
        "<p id=\"2\" text=\"Druhá\" cols=\"2\" rows=\"2\" left=\"20\" top=\"30\">"
        "<b point=\"0,0\" text=\"A\"/><b point=\"1,0\" text=\"B\"/>"
        "<b point=\"0,1\" text=\"C\"/><b point=\"1,1\" text=\"D\"/></p>"
        "<p id=\"0\" text=\"Nultá\" cols=\"1\" rows=\"1\"><b point=\"0,0\" text=\"N\"/></p>"
        "<p id=\"5\" text=\"Pátá\" cols=\"1\" rows=\"1\"><b point=\"0,0\" text=\"P\"/></p>"
        "</prilohy>");

}  // namespace

// Fixture for the attachment screens: it starts the window over a copied course and an attachments
// file, and gives short access to the controller, to the named cells of the drawn table and to
// their geometry.
class Prilohy : public OknoTest {
 protected:
  // With no argument the sample attachments folder is copied; otherwise only prilohy.xml is
  // written with the given bytes. The course is copied and chosen before Spust, and the window
  // settles before it is returned.
  TfrmMain& SpustSPrilohami(const QByteArray& prilohy = {}) {
    KopirujKurz(QStringLiteral("kt"));
    VyberKurz(0);
    if (prilohy.isEmpty())
      KopirujKurz(QStringLiteral("prilohy"));
    else
      ZapisSoubor(QStringLiteral("prilohy/prilohy.xml"), prilohy);
    TfrmMain& o = Spust();
    EXPECT_TRUE(CekejNaKlid());
    return o;
  }
  TPrilohyOvladac& P() { return okno->Prilohy(); }
  // Looks up a cell object by its object name under the table widget; null when the table is not
  // built or has no such child.
  QObject* Bunka(const QString& jmeno) {
    return P().tbiPriloha->Tabulka->findChild<QObject*>(jmeno);
  }
  // Reads the cell's geometrie property; an empty rectangle when the cell is missing, so size
  // checks fail instead of dereferencing null.
  QRectF Geometrie(const QString& jmeno) {
    QObject* b = Bunka(jmeno);
    return b ? b->property("geometrie").toRectF() : QRectF();
  }
  // Opens the list from the home tile and the attachment with the given id.
  void Otevri(int id) {
    okno->PrejdiNa(okno->tbiMain);
    Klikni(okno->tbiMain->layUvodPrilohy);
    ASSERT_EQ(Stranka(), QStringLiteral("tbiPrilohy"));
    // Boxes are named by attachment id, not by list position. The box is scrolled into view before
    // the click so that the click lands on it.
    QWidget* box = Najdi(QStringLiteral("rctPriloha") + QString::number(id));
    ASSERT_NE(box, nullptr);
    P().tbiPrilohy->ZajistiViditelnost(box);
    Klikni(box);
    Klikni(P().tbiPrilohy->rctZobrazitPrilohy);
    ASSERT_TRUE(CekejNaKlid());
  }
  // The window counts as blocked when it says so itself or when the loading overlay is still up;
  // tests check both to show that a failed load leaves nothing in the way.
  bool Zablokovano() { return okno->Blokovano() || okno->rctNacitaniOtazek->isVisible(); }
};

// TriTabulky lists ids 2, 0, 5 in that order. The list keeps the file order, while selection,
// titles and cells go by id.
TEST_F(Prilohy, SeznamVPoradiSouboruVyberANadpisPodleId) {
  TfrmMain& o = SpustSPrilohami(TriTabulky);
  EXPECT_TRUE(o.tbiMain->layUvodPrilohy->isEnabled());
  ASSERT_EQ(P().SeznamPriloh.size(), 3u);
  EXPECT_EQ(P().SeznamPriloh[0].ID, 2);
  EXPECT_EQ(P().SeznamPriloh[2].ID, 5);

  Klikni(o.tbiMain->layUvodPrilohy);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiPrilohy"));
  Snimek(QStringLiteral("prilohy_seznam"));
  Klikni(Najdi(QStringLiteral("rctPriloha0")));
  // Only the clicked box, id 0, is filled Gold; every other box stays LightYellow.
  for (const TPolozkaPriloh& p : P().SeznamPriloh)
    EXPECT_EQ(p.Ramecek->Vypln(), p.ID == 0 ? barvy::Gold : barvy::LightYellow) << p.ID;
  Klikni(P().tbiPrilohy->rctZobrazitPrilohy);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(Stranka(), QStringLiteral("tbiPriloha"));
  // The second box's title over the table with id 0, though id 0 is not at position 0.
  EXPECT_EQ(P().tbiPriloha->lblPrilohyNadpis->text(), QString::fromUtf8("Nultá"));
  ASSERT_NE(Bunka(QStringLiteral("lblTab_0_0")), nullptr);
  EXPECT_EQ(Bunka(QStringLiteral("lblTab_0_0"))->property("text").toString(), QStringLiteral("N"));

  // Keys: Down from the selection to the next box, Enter opens it; Escape goes back and frees
  // the table.
  Klavesa(Qt::Key_Escape);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiPrilohy"));
  // A null lookup shows the cells are gone from the table widget, not just hidden.
  EXPECT_EQ(Bunka(QStringLiteral("rctTab_0_0")), nullptr);
  // The selection is id 0 at list position 1. Down moves to position 2 (id 5), and two Ups from
  // there reach position 0 (id 2).
  Klavesa(Qt::Key_Down);
  EXPECT_EQ(P().VybranaPriloha, 5);
  Klavesa(Qt::Key_Up);
  Klavesa(Qt::Key_Up);
  EXPECT_EQ(P().VybranaPriloha, 2);
  Klavesa(Qt::Key_Return);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(P().tbiPriloha->lblPrilohyNadpis->text(), QString::fromUtf8("Druhá"));
  // left 20, top 30: the first cell at (20, 30), the scroll area 20 and 30 beyond the table.
  const QRectF a = Geometrie(QStringLiteral("rctTab_0_0"));
  const QRectF d = Geometrie(QStringLiteral("rctTab_1_1"));
  EXPECT_EQ(a.topLeft(), QPointF(20, 30));
  // Size is the last cell's far edge plus the same margins, rounded: a right edge of 120 would
  // give a width of 140.
  EXPECT_EQ(P().tbiPriloha->Tabulka->width(), qRound(d.right() + 20));
  EXPECT_EQ(P().tbiPriloha->Tabulka->height(), qRound(d.bottom() + 30));
  Klavesa(Qt::Key_Escape);
  Klavesa(Qt::Key_Escape);
  EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
}

// Opens every sample attachment in a small window. Each drawn cell must exist and fit, and tall
// tables must scroll by keys.
TEST_F(Prilohy, KazdaUkazkovaTabulkaSeOtevreAPosouva) {
  SpustSPrilohami();
  // The small window makes several sample tables taller than the view, so the scroll branch below
  // runs for at least three of them.
  okno->resize(463, 520);
  ASSERT_GE(P().SeznamPriloh.size(), 5u);
  // The list is copied before the loop, so moving through the screens inside the loop cannot
  // affect the iteration.
  const std::vector<TPolozkaPriloh> seznam(P().SeznamPriloh.begin(), P().SeznamPriloh.end());
  int posouvanych = 0;
  for (const TPolozkaPriloh& p : seznam) {
    SCOPED_TRACE(p.Popis.toStdString());
    Otevri(p.ID);
    ASSERT_EQ(Stranka(), QStringLiteral("tbiPriloha"));
    EXPECT_EQ(P().tbiPriloha->lblPrilohyNadpis->text(), p.Popis);
    const TRozlozeniTabulky& r = P().tbiPriloha->Tabulka->Rozlozeni();
    ASSERT_FALSE(r.Bunky.empty());
    // Every drawn cell has its named rectangle and label, and lies within the scroll area.
    for (const TKresbaBunky& b : r.Bunky) {
      QObject* rct = Bunka(b.JmenoRamecku);
      ASSERT_NE(rct, nullptr) << b.JmenoRamecku.toStdString();
      ASSERT_NE(rct->findChild<QObject*>(b.JmenoPopisku), nullptr);
      // Half a pixel of slack covers fractional cell edges against the widget's integer size.
      EXPECT_LE(b.Ramecek.right(), P().tbiPriloha->Tabulka->width() + 0.5);
      EXPECT_LE(b.Ramecek.bottom(), P().tbiPriloha->Tabulka->height() + 0.5);
    }
    Snimek(QStringLiteral("priloha_%1").arg(p.ID));
    // A table taller than the window: PgDn and Down scroll it, PgUp back to the top.
    QScrollBar* v = P().tbiPriloha->scbTabulka->verticalScrollBar();
    // Only a table with a nonzero scroll range is scrolled and counted.
    if (v->maximum() > 0) {
      ++posouvanych;
      Klavesa(Qt::Key_PageDown);
      const int poStrance = v->value();
      EXPECT_GT(poStrance, 0);
      Klavesa(Qt::Key_Down);
      // If PgDn already reached the maximum, the bound becomes maximum - 1, so the check only
      // requires the value to stay at the bottom.
      EXPECT_GT(v->value(), std::min(poStrance, v->maximum() - 1));
      // Three PgUps are pressed to come back to 0 from wherever PgDn and Down left it.
      Klavesa(Qt::Key_PageUp);
      Klavesa(Qt::Key_PageUp);
      Klavesa(Qt::Key_PageUp);
      EXPECT_EQ(v->value(), 0);
    }
    Klavesa(Qt::Key_Escape);
    EXPECT_EQ(Stranka(), QStringLiteral("tbiPrilohy"));
  }
  EXPECT_GE(posouvanych, 3);
}

// The font size starts at 18, and each zoom step, whether by key, button or Ctrl+wheel, moves it
// by 2. Every step must rebuild the table without leaving the loading overlay up.
TEST_F(Prilohy, PriblizeniPoDvouAMeze) {
  SpustSPrilohami();
  Otevri(0);
  EXPECT_EQ(P().VelikostPismaPrilohy, 18);
  const double sirka18 = Geometrie(QStringLiteral("rctTab_0_0")).width();

  struct Krok {
    std::function<void()> akce;
    int velikost;
  };
  // Each step pairs an action with the size expected after it: 18 → 20 → 22 → 20 → 18 → 16, then 0
  // resets to 18 and the wheel raises it to 20.
  const Krok kroky[] = {
      {[&] { Klavesa(Qt::Key_Plus); }, 20},
      {[&] { Klikni(P().tbiPriloha->imgZoomPlus); }, 22},
      {[&] { Klavesa(Qt::Key_Minus); }, 20},
      {[&] { Klikni(P().tbiPriloha->imgZoomMinus); }, 18},
      {[&] { Klavesa(Qt::Key_Minus); }, 16},
      {[&] { Klavesa(Qt::Key_0); }, 18},
      {[&] {
         QWidget* vp = P().tbiPriloha->scbTabulka->viewport();
         // A vertical angle delta of +120 is one wheel notch up; with Ctrl held it counts as a
         // zoom step.
         QWheelEvent k(QPointF(10, 10), vp->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
         QCoreApplication::sendEvent(vp, &k);
       },
       20},
  };
  for (const Krok& k : kroky) {
    k.akce();
    ASSERT_TRUE(CekejNaKlid());
    EXPECT_EQ(P().VelikostPismaPrilohy, k.velikost);
    EXPECT_EQ(Stranka(), QStringLiteral("tbiPriloha"));
    EXPECT_FALSE(okno->rctNacitaniOtazek->isVisible());
    ASSERT_NE(Bunka(QStringLiteral("rctTab_0_0")), nullptr);
  }
  // At 20, after the last step, the first cell must be wider than it was at 18.
  EXPECT_GT(Geometrie(QStringLiteral("rctTab_0_0")).width(), sirka18);

  // At 100 the plus does nothing, not even the overlay; at 2 the minus; 4 gives 2.
  P().VelikostPismaPrilohy = 100;
  Klavesa(Qt::Key_Plus);
  EXPECT_FALSE(okno->rctNacitaniOtazek->isVisible());
  EXPECT_EQ(P().VelikostPismaPrilohy, 100);
  // From 4 the minus reaches the lower limit of 2 and rebuilds; a further minus at 2 is refused
  // without the overlay, like the plus at 100.
  P().VelikostPismaPrilohy = 4;
  Klavesa(Qt::Key_Minus);
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_EQ(P().VelikostPismaPrilohy, 2);
  Snimek(QStringLiteral("priloha_0_velikost2"));
  Klavesa(Qt::Key_Minus);
  EXPECT_FALSE(okno->rctNacitaniOtazek->isVisible());
  EXPECT_EQ(P().VelikostPismaPrilohy, 2);
  // The size is kept for the next attachment.
  Klavesa(Qt::Key_Escape);
  // The size is a controller field, so opening attachment 1 starts at 2.
  Otevri(1);
  EXPECT_EQ(P().VelikostPismaPrilohy, 2);
}

// Each broken attachments file gets a fresh start: missing, not XML, or XML without a prilohy
// element. None of them enables the home tile or blocks the window.
TEST_F(Prilohy, ChybnySouborPriloh) {
  struct Pripad {
    const char* nazev;
    QByteArray obsah;
    bool dlazdice;
  };
  const Pripad pripady[] = {
      {"bez souboru", {}, false},
      {"není XML", "<prilohy><a id=\"0\"", false},
      {"bez prvku prilohy", Xml("<jine/>"), false},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    // SetUp is called again for each case so every case starts from the fixture's own preparation;
    // the window from the case before is destroyed at the end of the loop.
    SetUp();
    KopirujKurz(QStringLiteral("kt"));
    VyberKurz(0);
    if (!p.obsah.isEmpty()) ZapisSoubor(QStringLiteral("prilohy/prilohy.xml"), p.obsah);
    TfrmMain& o = Spust();
    ASSERT_TRUE(CekejNaKlid());
    EXPECT_EQ(o.tbiMain->layUvodPrilohy->isEnabled(), p.dlazdice);
    // A file that is there but cannot be read says so; a missing one is no error.
    EXPECT_EQ(o.layToast->isVisible(), !p.obsah.isEmpty());
    EXPECT_FALSE(Zablokovano());
    // AllowCloseApp is set before reset so the window can be torn down before the next case
    // starts.
    okno->AllowCloseApp = true;
    okno.reset();
  }
}

// The list was loaded from a good file. Each case then breaks the file on disk before opening id
// 2, and the open must fail with a toast while the screen stays on the list.
TEST_F(Prilohy, PrilohaKterouNelzeNacistNechaObrazovkuPouzitelnou) {
  TfrmMain& o = SpustSPrilohami(TriTabulky);
  struct Pripad {
    const char* nazev;
    std::function<void()> priprava;
  };
  const Pripad pripady[] = {
      {"soubor zmizel", [&] { QFile::remove(cesta + QStringLiteral("prilohy/prilohy.xml")); }},
      {"soubor poškozen",
       [&] { ZapisSoubor(QStringLiteral("prilohy/prilohy.xml"), "<kvizel><prilohy"); }},
      {"tabulka chybí",
       [&] { ZapisSoubor(QStringLiteral("prilohy/prilohy.xml"), Xml("<prilohy/>")); }},
      {"mřížka nad mez",
       [&] {
         // Columns and rows of 100000 each go past the grid limit; the open is refused with a
         // toast instead of building cells.
         ZapisSoubor(QStringLiteral("prilohy/prilohy.xml"),
                     Xml("<prilohy><p id=\"2\" cols=\"100000\" rows=\"100000\"/></prilohy>"));
       }},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    p.priprava();
    // The toast from the case before is dismissed first, so the visibility check below sees only
    // the toast from this open.
    o.tmrToastTimer();
    o.PrejdiNa(P().tbiPrilohy);
    Klikni(Najdi(QStringLiteral("rctPriloha2")));
    Klikni(P().tbiPrilohy->rctZobrazitPrilohy);
    ASSERT_TRUE(CekejNaKlid());
    EXPECT_FALSE(Zablokovano());
    EXPECT_TRUE(o.layToast->isVisible());
    EXPECT_FALSE(o.layToast->lblToast->text().isEmpty());
    EXPECT_EQ(Stranka(), QStringLiteral("tbiPrilohy"));
    // Usable: the back step still leads home.
    Klavesa(Qt::Key_Escape);
    EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
  }
}

// --- Guide -----------------------------------------------------------------------------------

class Navod : public Prilohy {
 protected:
  // Like SpustSPrilohami, but it writes navod/navod.xml with the given bytes; the tests write
  // their pictures before calling it.
  TfrmMain& SpustSNavodem(const QByteArray& navod) {
    KopirujKurz(QStringLiteral("kt"));
    VyberKurz(0);
    ZapisSoubor(QStringLiteral("navod/navod.xml"), navod);
    TfrmMain& o = Spust();
    EXPECT_TRUE(CekejNaKlid());
    return o;
  }
  // Writes a solid RGB32 PNG of the given size into the guide folder, creating the folder if
  // needed.
  void Obrazek(const QString& jmeno, QSize velikost) {
    QDir().mkpath(cesta + QStringLiteral("navod"));
    QImage i(velikost, QImage::Format_RGB32);
    i.fill(Qt::darkCyan);
    ASSERT_TRUE(i.save(cesta + QStringLiteral("navod/") + jmeno));
  }
  void OtevriNavod() {
    okno->PrejdiNa(okno->tbiMain);
    Klikni(okno->tbiMain->layUvodNavod);
    ASSERT_TRUE(CekejNaKlid());
    ASSERT_EQ(Stranka(), QStringLiteral("tbiNavod"));
  }
  TNavodStranka* N() { return P().tbiNavod; }
  QString Nadpis() { return N()->lblNavodNadpis->text(); }
};

namespace {
// Three pages with obrazek 0, 1 and 2; the test expects each # in the first description to become
// a CRLF line break.
const QByteArray TriStrany =
    Xml("<stranky>"
        "<s id=\"1\" obrazek=\"0\" nadpis=\"Úvod\" popis=\"První#druhý#třetí řádek\"/>"
        "<s id=\"2\" obrazek=\"1\" nadpis=\"Obrázek\" popis=\"S obrázkem\"/>"
        "<s id=\"3\" obrazek=\"2\" nadpis=\"Konec\" popis=\"Bez obrázku\"/>"
        "</stranky>");
}

// The page with obrazek 1 takes its picture from navod_2.png, as the failure test also shows;
// pages 0 and 2 get no image widget even though navod_3.png exists.
TEST_F(Navod, StrankyNadpisyAObrazek) {
  Obrazek(QStringLiteral("navod_2.png"), QSize(800, 400));
  Obrazek(QStringLiteral("navod_3.png"), QSize(800, 400));  // obrazek 2: not shown
  TfrmMain& o = SpustSNavodem(TriStrany);
  EXPECT_TRUE(o.tbiMain->layUvodNavod->isEnabled());
  OtevriNavod();
  ASSERT_EQ(N()->Pocet(), 3);
  EXPECT_EQ(N()->Index(), 0);
  // The title carries the position as (current/count).
  EXPECT_EQ(Nadpis(), QString::fromUtf8("Úvod (1/3)"));
  EXPECT_FALSE(o.layToast->isVisible());
  auto* text = Najdi<QLabel>(QStringLiteral("lblNavod0"));
  EXPECT_EQ(text->text().count(QStringLiteral("\r\n")), 2);
  EXPECT_EQ(o.findChild<QWidget*>(QStringLiteral("imgNavod0")), nullptr);
  EXPECT_EQ(o.findChild<QWidget*>(QStringLiteral("imgNavod2")), nullptr);
  auto* img = Najdi<TObrazekNavodu>(QStringLiteral("imgNavod1"));
  ASSERT_NE(img, nullptr);
  Klavesa(Qt::Key_Right);
  EXPECT_EQ(Nadpis(), QString::fromUtf8("Obrázek (2/3)"));
  Snimek(QStringLiteral("navod_strana2"));
  // 550 high, as wide as the page allows, the picture's 2:1 kept.
  EXPECT_EQ(img->height(), 550);
  // Kresba is the drawn area inside the widget: the 800×400 picture keeps its 2:1 ratio and either
  // fills the width or reaches the full 550 height.
  const QRect k = img->Kresba();
  EXPECT_NEAR(double(k.width()) / k.height(), 2.0, 0.02);
  EXPECT_TRUE(k.width() == img->width() || k.height() == 550);
}

// Six steps move through the pages by key, swipe and button. Then each of six ways out (past
// either end, the close button or Escape) returns home and clears the pages.
TEST_F(Navod, ListovaniKlavesamiAGestyZaviraZaKonci) {
  SpustSNavodem(TriStrany);
  struct Krok {
    const char* nazev;
    std::function<void()> akce;
    const char* stranka;
    int index;
  };
  // SwipeVlevo moves forward like Right and SwipeVpravo moves back like Left; each step gives the
  // page and index expected after it.
  const Krok kroky[] = {
      {"Right", [&] { Klavesa(Qt::Key_Right); }, "tbiNavod", 1},
      {"swipe vlevo", [&] { okno->Gesto(gesta::SwipeVlevo); }, "tbiNavod", 2},
      {"Left", [&] { Klavesa(Qt::Key_Left); }, "tbiNavod", 1},
      {"swipe vpravo", [&] { okno->Gesto(gesta::SwipeVpravo); }, "tbiNavod", 0},
      {"tlačítko další", [&] { Klikni(N()->btnNavodNext); }, "tbiNavod", 1},
      {"tlačítko předchozí", [&] { Klikni(N()->btnNavodPrev); }, "tbiNavod", 0},
  };
  OtevriNavod();
  for (const Krok& k : kroky) {
    k.akce();
    EXPECT_EQ(Stranka(), QString::fromLatin1(k.stranka)) << k.nazev;
    EXPECT_EQ(N()->Index(), k.index) << k.nazev;
  }
  // On the first page the previous button is disabled, yet Left from there still closes the guide,
  // as the first way out below shows.
  EXPECT_FALSE(N()->btnNavodPrev->isEnabled());

  // Past either end, by key or swipe, the guide closes and its pages go.
  const std::function<void()> zavreni[] = {
      [&] { Klavesa(Qt::Key_Left); },
      [&] { okno->Gesto(gesta::SwipeVpravo); },
      [&] {
        // Jumping the tab widget to the last page sets up the forward exit past the end.
        N()->tbcNavod->setCurrentIndex(2);
        Klavesa(Qt::Key_Right);
      },
      [&] {
        N()->tbcNavod->setCurrentIndex(2);
        okno->Gesto(gesta::SwipeVlevo);
      },
      [&] { Klikni(N()->btnUkoncitNavod); },
      [&] { Klavesa(Qt::Key_Escape); },
  };
  int i = 0;
  for (const auto& z : zavreni) {
    SCOPED_TRACE(i++);
    OtevriNavod();
    // Opened again: each page once, the first current.
    ASSERT_EQ(N()->Pocet(), 3);
    EXPECT_EQ(N()->Index(), 0);
    EXPECT_EQ(Nadpis(), QString::fromUtf8("Úvod (1/3)"));
    z();
    EXPECT_EQ(Stranka(), QStringLiteral("tbiMain"));
    // A count of 0 after closing, and of 3 again on reopening, shows the pages are built once per
    // opening.
    EXPECT_EQ(N()->Pocet(), 0);
  }
}

// Each case breaks navod_2.png before start: missing, with a bad body, or 5000 pixels wide. The
// guide must still open with all three pages and name the picture in a toast.
TEST_F(Navod, ObrazekKteryNelzeNacist) {
  struct Pripad {
    const char* nazev;
    std::function<void()> priprava;
  };
  const Pripad pripady[] = {
      {"chybí", [] {}},
      {"poškozený", [&] { ZapisSoubor(QStringLiteral("navod/navod_2.png"), "\x89PNG nic"); }},
      {"příliš velký", [&] { Obrazek(QStringLiteral("navod_2.png"), QSize(5000, 10)); }},
  };
  for (const Pripad& p : pripady) {
    SCOPED_TRACE(p.nazev);
    SetUp();
    p.priprava();
    TfrmMain& o = SpustSNavodem(TriStrany);
    OtevriNavod();
    // Every page is there, the second without its picture; the first is current and the
    // window usable; a toast names the picture.
    EXPECT_EQ(N()->Pocet(), 3);
    EXPECT_EQ(N()->Index(), 0);
    EXPECT_EQ(o.findChild<QWidget*>(QStringLiteral("imgNavod1")), nullptr);
    EXPECT_FALSE(Zablokovano());
    EXPECT_TRUE(o.layToast->isVisible());
    EXPECT_TRUE(o.layToast->lblToast->text().contains(QStringLiteral("navod_2.png")));
    // Moving to the page whose picture failed still works and shows its title.
    Klavesa(Qt::Key_Right);
    EXPECT_EQ(Nadpis(), QString::fromUtf8("Obrázek (2/3)"));
    okno->AllowCloseApp = true;
    okno.reset();
  }
}

// The sample guide from the test data: at least eight pages, each with its picture, the first
// title counting them all.
TEST_F(Navod, UkazkovyNavod) {
  KopirujKurz(QStringLiteral("navod"));
  KopirujKurz(QStringLiteral("kt"));
  VyberKurz(0);
  Spust();
  ASSERT_TRUE(CekejNaKlid());
  OtevriNavod();
  ASSERT_GE(N()->Pocet(), 8);
  EXPECT_TRUE(Nadpis().endsWith(QStringLiteral("(1/%1)").arg(N()->Pocet())));
  for (int i = 0; i < N()->Pocet(); ++i) {
    // Each page is made current in turn before its image is looked up and a screenshot is taken.
    N()->tbcNavod->setCurrentIndex(i);
    // Every sample page has its picture.
    EXPECT_NE(okno->findChild<QWidget*>(QStringLiteral("imgNavod%1").arg(i)), nullptr) << i;
    Snimek(QStringLiteral("navod_%1").arg(i + 1));
  }
}

}  // namespace kvizel::test
