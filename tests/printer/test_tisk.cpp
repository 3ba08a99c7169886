/*
 * Drives the protocol printing window end to end and checks the PDF it produces. Each test writes
 * a protocol into the exchange file of a temporary program directory and runs TfrmTiskProtokolu
 * with a scripted printer dialog and a message collector. It then waits for the Dokonceno signal
 * and inspects the output with the command-line tools pdfinfo, pdftotext and pdftoppm. Layout
 * checks convert pdftotext's word boxes from points to millimetres, and mark checks sample pixel
 * colours of a rendered page. After each run the tests also check whether the exchange file was
 * deleted or kept.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/XmlSoubor.h"
#include "printer/SluzbyTisku.h"
#include "printer/rVyhodnoceni.h"
#include "printer/uVyhodnoceni.h"
#include "protocol/Protokol.h"

using namespace kvizel;

namespace {

// Points per millimetre: a PDF point is 1/72 inch and an inch is 25.4 mm, so about 2.835. Dividing
// a point coordinate by it gives millimetres.
constexpr double BoduNaMm = 72.0 / 25.4;

// Answers the printer dialog in place of the user: a PDF file, optionally a page range and
// copies, or a cancel.
class TTestDialog : public IDialogTisku {
 public:
  // The output file the fake dialog points the printer at. SetUp sets it to the fixture's pdf, and
  // a test may replace it before running the program.
  QString pdf;
  // When false, VyberTiskarnu reports a cancel, although it has still configured the printer.
  bool prijmout = true;
  // A page range is applied only when od is positive, with po as its last page. kopii always goes
  // to setCopyCount.
  int od = 0, po = 0, kopii = 1;
  // Lets tests assert that the dialog opened exactly once, or never for a protocol that cannot be
  // read.
  int volani = 0;
  // Runs first inside the dialog call, so a test can act while the window is waiting on the
  // dialog.
  std::function<void()> behemDialogu;

  bool VyberTiskarnu(QPrinter& tiskarna, QWidget*) override {
    ++volani;
    if (behemDialogu) behemDialogu();
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(pdf);
    tiskarna.setCopyCount(kopii);
    if (od > 0) {
      tiskarna.setPrintRange(QPrinter::PageRange);
      tiskarna.setFromTo(od, po);
    }
    return prijmout;
  }
};

// Stores each message the window would show, so tests can count the messages and match their text.
class TTestZpravy : public IZpravy {
 public:
  QStringList zpravy;
  void ZobrazZpravu(const QString& text, QWidget*) override { zpravy << text; }
};

// Each answer text ends in the question number, so a test can tell from a page's text which
// question's answers it holds. The fifth field is always -1.
TProtokolOtazka Otazka(const QString& cislo, const QString& popis, int vybrano, int spravne) {
  return {cislo,
          popis,
          vybrano,
          spravne,
          -1,
          {Text("Odpověď první k otázce ") + cislo, Text("Odpověď druhá k otázce ") + cislo,
           Text("Odpověď třetí k otázce ") + cislo}};
}

// Fills every header field and adds otazek questions. The name holds quotes, an apostrophe, an
// ampersand and angle brackets, so the page tests see whether such text survives the XML exchange
// file unchanged.
TProtokol Protokol(int otazek) {
  TProtokol p;
  p.Nadpis = Text("Technik STK – zkušební test");
  p.Verze = Text("Verze otázek: 2401151030");
  p.Jmeno = Text("Jan \"Honza\" O'Brien & <syn>");
  p.Datum = Text("05.03.2024");
  p.Zahajeno = Text("09:00:00");
  p.Ukonceno = Text("09:12:05");
  p.DobaTestu = Text("30:00");
  p.DobaZpracovani = Text("12:05");
  p.PocetOtazek = QString::number(otazek);
  p.SpravnychOdpovedi = Text("1");
  p.Pozadovano = Text("80 %");
  p.Dosazeno = Text("66,66 %");
  p.Vysledek = Text("NEPROSPĚL");
  // Question numbers start at 100, so 20 questions run from 100 to 119, and the last one's third
  // answer is expected on page 3.
  for (int i = 0; i < otazek; ++i)
    p.Otazky.push_back(
        Otazka(QString::number(100 + i), Text("Jaký je postup při kontrole č. %1?").arg(i), 0, 0));
  return p;
}

// Returns the tool's standard output. It returns an empty string if the tool did not finish within
// 60 s or exited non-zero, so a missing tool makes the checks fail instead of hanging.
QString Spust(const QString& program, const QStringList& argumenty) {
  QProcess proces;
  proces.start(program, argumenty);
  if (!proces.waitForFinished(60000) || proces.exitCode() != 0) return {};
  return QString::fromUtf8(proces.readAllStandardOutput());
}

// Takes the count from pdfinfo's "Pages:" line. It gives -1 when the tool failed or printed no
// such line.
int PocetStran(const QString& pdf) {
  const auto shoda = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                         .match(Spust(QStringLiteral("pdfinfo"), {pdf}));
  return shoda.hasMatch() ? shoda.captured(1).toInt() : -1;
}

// -f and -l limit the extraction to one page, -raw keeps the text in content stream order, and "-"
// writes it to standard output.
QString TextStrany(const QString& pdf, int strana) {
  return Spust(QStringLiteral("pdftotext"),
               {QStringLiteral("-raw"), QStringLiteral("-f"), QString::number(strana),
                QStringLiteral("-l"), QString::number(strana), pdf, QStringLiteral("-")});
}

// A word of a page with its box in millimetres from the paper's top left corner.
struct TSlovo {
  QString text;
  double x0, y0, x1, y1;
};

// pdftotext -bbox prints an HTML page with one word element per word, its box in points from the
// top left. Each box is converted to millimetres.
std::vector<TSlovo> SlovaStrany(const QString& pdf, int strana) {
  const QString html =
      Spust(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(strana),
             QStringLiteral("-l"), QString::number(strana), pdf, QStringLiteral("-")});
  // The pattern needs the four attributes in exactly this order, one space apart. Any word written
  // differently is silently skipped.
  static const QRegularExpression slovo(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\">([^<]*)</word>"));
  std::vector<TSlovo> slova;
  for (auto it = slovo.globalMatch(html); it.hasNext();) {
    const auto s = it.next();
    slova.push_back({s.captured(5), s.captured(1).toDouble() / BoduNaMm,
                     s.captured(2).toDouble() / BoduNaMm, s.captured(3).toDouble() / BoduNaMm,
                     s.captured(4).toDouble() / BoduNaMm});
  }
  return slova;
}

// -singlefile makes pdftoppm write zaklad.png without a page suffix, which is the name loaded
// here. If rendering failed, the QImage is null.
QImage ObrazStrany(const QString& pdf, int strana, int dpi) {
  const QString zaklad = pdf + QStringLiteral("-strana");
  Spust(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
         QString::number(strana), QStringLiteral("-l"), QString::number(strana),
         QStringLiteral("-singlefile"), pdf, zaklad});
  return QImage(zaklad + QStringLiteral(".png"));
}

// What mark the picture shows in a box given in millimetres: the tick is green, the cross red,
// and nothing else on the page has either colour.
TZnacka ZnackaVOblasti(const QImage& obraz, int dpi, QRectF mm) {
  // Pixels per millimetre. At 150 dpi this is about 5.9, so a 6 mm box is about 35 pixels on a
  // side.
  const double px = dpi / 25.4;
  int zelenych = 0, cervenych = 0;
  for (int y = int(mm.top() * px); y < int(mm.bottom() * px); ++y)
    for (int x = int(mm.left() * px); x < int(mm.right() * px); ++x) {
      const QColor c = obraz.pixelColor(x, y);
      // Green must exceed both other channels by more than 60, and red by more than 80. Black,
      // grey or antialiased text passes neither test.
      if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++zelenych;
      if (c.red() > c.green() + 80 && c.red() > c.blue() + 80) ++cervenych;
    }
  // More than 20 pixels of one colour and none of the other decide the mark. A box with no
  // coloured pixel at all has no mark.
  if (zelenych > 20 && cervenych == 0) return TZnacka::Fajfka;
  if (cervenych > 20 && zelenych == 0) return TZnacka::Krizek;
  if (zelenych == 0 && cervenych == 0) return TZnacka::Zadna;
  ADD_FAILURE() << "both colours in one box";
  return TZnacka::Zadna;
}

// The program directory of one run, with the exchange file in place.
class Tisk : public ::testing::Test {
 protected:
  // Each test gets its own directory. It is removed with the fixture unless KVIZEL_NECHAT_PDF is
  // set.
  QTemporaryDir dir;
  // Members are initialised in declaration order, so dir must stay above the paths built from it.
  QString adresar = dir.path() + QLatin1Char('/');
  // The exchange file the window reads its protocol from.
  QString soubor = adresar + SouborProtokolu;
  QString pdf = adresar + QStringLiteral("protokol.pdf");
  TTiskarna tiskarna;
  TTestDialog dialog;
  TTestZpravy zpravy;

  void SetUp() override {
    dialog.pdf = pdf;
    // To look at the printed pages afterwards.
    if (qEnvironmentVariableIsSet("KVIZEL_NECHAT_PDF")) dir.setAutoRemove(false);
  }

  // A failed ASSERT here returns only from Uloz, so the test goes on running.
  void Uloz(const TProtokol& p) { ASSERT_TRUE(UlozProtokol(soubor, p)); }

  // Runs the program's window until it has closed itself.
  void SpustProgram(std::function<void(TfrmTiskProtokolu&)> poZobrazeni = {}) {
    // The helper only shows the window and waits, so the window must begin printing on its own
    // once shown.
    TfrmTiskProtokolu okno(adresar, tiskarna, dialog, zpravy);
    bool dokonceno = false;
    // Connected before show, so a Dokonceno emitted at any point after show is caught.
    QObject::connect(&okno, &TfrmTiskProtokolu::Dokonceno, [&] { dokonceno = true; });
    okno.show();
    // Exit is refused while the print job is still pending and allowed once it has finished.
    EXPECT_FALSE(okno.AllowExit());
    if (poZobrazeni) poZobrazeni(okno);
    // qWaitFor runs the event loop, which the window needs to open the dialog and print. The wait
    // is capped at 60 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dokonceno; }, 60000));
    EXPECT_TRUE(okno.AllowExit());
    EXPECT_FALSE(okno.isVisible());
  }
};

// Twenty questions fill three pages. Every page repeats the heading, the name, the footer and
// "Strana: n / 3", while the title band appears only on page 1.
TEST_F(Tisk, TriStranyNesouCisloStranyACelkovyPocet) {
  Uloz(Protokol(20));
  SpustProgram();
  EXPECT_EQ(dialog.volani, 1);
  EXPECT_TRUE(zpravy.zpravy.isEmpty()) << zpravy.zpravy.join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(PocetStran(pdf), 3);
  for (int strana = 1; strana <= 3; ++strana) {
    const QString text = TextStrany(pdf, strana);
    EXPECT_TRUE(text.contains(Text("Vyhodnocení provedeného testu"))) << strana;
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Strana:\\s+%1 / 3").arg(strana))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(Text("Jan \"Honza\" O'Brien & <syn>"))) << strana;
    EXPECT_TRUE(text.contains(QStringLiteral("https://www.kvizel.cz"))) << strana;
    // The title band is printed once.
    EXPECT_EQ(text.contains(Text("Datum vypracování:")), strana == 1) << strana;
  }
  const QString prvni = TextStrany(pdf, 1);
  // Durations are printed with " min" appended, and start and end times are joined with " - ".
  for (const char* ocekavano :
       {"Verze otázek: 2401151030", "05.03.2024", "30:00 min", "09:00:00 - 09:12:05", "12:05 min",
        "Počet testových otázek:", "80 %", "66,66 %", "NEPROSPĚL",
        "100:", "Jaký je postup při kontrole č. 0?", "Odpověď druhá k otázce 100"})
    EXPECT_TRUE(prvni.contains(Text(ocekavano))) << ocekavano;
  EXPECT_TRUE(TextStrany(pdf, 3).contains(Text("Odpověď třetí k otázce 119")));
  // A finished print deletes the exchange file.
  EXPECT_FALSE(QFile::exists(soubor));
}

TEST_F(Tisk, ZnackyOznaciSpravnouChybnouANevyplnenouOdpoved) {
  TProtokol p = Protokol(0);
  // Selected and correct indices: 1/1 is right, 2/0 is wrong, -1/2 is unanswered, and 0/2 is wrong
  // with a first answer long enough to wrap.
  p.Otazky = {Otazka(QStringLiteral("1"), Text("Správně zodpovězená"), 1, 1),
              Otazka(QStringLiteral("2"), Text("Špatně zodpovězená"), 2, 0),
              Otazka(QStringLiteral("3"), Text("Nevyplněná"), -1, 2),
              Otazka(QStringLiteral("4"), Text("Dlouhá odpověď"), 0, 2)};
  p.Otazky[3].Odpovedi[0] =
      Text("Dlouhá odpověď, která se nevejde na jeden řádek a zalomí se. ").repeated(4);
  Uloz(p);
  SpustProgram();
  ASSERT_EQ(PocetStran(pdf), 1);

  const int dpi = 150;
  const QImage obraz = ObrazStrany(pdf, 1, dpi);
  ASSERT_FALSE(obraz.isNull());
  std::vector<TZnacka> znacky;
  // Only the answer letters are used. Each one gives the top of its line, where the mark is
  // aligned.
  for (const TSlovo& s : SlovaStrany(pdf, 1)) {
    if (s.text != QStringLiteral("a)") && s.text != QStringLiteral("b)") &&
        s.text != QStringLiteral("c)"))
      continue;
    // The letter sits at 10.6 mm in its band and the 4.5 mm mark at 2.8 mm, tops aligned.
    EXPECT_NEAR(s.x0, 10 + 10.6, 0.5);
    // The box starts at 12 mm, 0.8 mm left of the mark's 12.8 mm, and 1 mm above the letter's top.
    // At 6 mm square it holds the whole 4.5 mm mark.
    znacky.push_back(ZnackaVOblasti(obraz, dpi, QRectF(10 + 2.0, s.y0 - 1.0, 6.0, 6.0)));
  }
  using Z = TZnacka;
  // The correct answer gets a tick, and a selected wrong one gets a cross. For question 2
  // (selected c, correct a) that gives tick, none, cross. An unanswered question crosses every
  // wrong answer, so question 3 (correct c) gives cross, cross, tick.
  const std::vector<TZnacka> ocekavane = {Z::Zadna,  Z::Fajfka, Z::Zadna,    // right
                                          Z::Fajfka, Z::Zadna,  Z::Krizek,   // wrong
                                          Z::Krizek, Z::Krizek, Z::Fajfka,   // unanswered
                                          Z::Krizek, Z::Zadna,  Z::Fajfka};  // wrong
  EXPECT_EQ(znacky, ocekavane);
}

// A cancelled dialog prints nothing and shows no message, but still deletes the exchange file.
TEST_F(Tisk, ZrusenyDialogNicNetiskneASouborSmaze) {
  Uloz(Protokol(3));
  dialog.prijmout = false;
  SpustProgram();
  EXPECT_EQ(dialog.volani, 1);
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_FALSE(QFile::exists(soubor));
  EXPECT_TRUE(zpravy.zpravy.isEmpty());
}

TEST_F(Tisk, NecitelnyProtokolOznamiZpravouAProgramSkonci) {
  struct P {
    const char* obsah;  // nullptr: no exchange file
    const char* zprava;
  };
  // The cases are: a missing file, XML that does not parse, no test element, a non-integer
  // selection, and a correct index written as "2.0".
  const P pripady[] = {
      {nullptr, "neexistuje"},
      {"<Kvizel><test nadpis='x'></Kvizel>", "nelze načíst"},
      {"<Kvizel><testoveOtazky/></Kvizel>", "neobsahuje údaje o testu"},
      {"<Kvizel><test/><testoveOtazky><otazka cislo='12' vybrano='b' spravne='1'/>"
       "</testoveOtazky></Kvizel>",
       "Otázka 12 má neplatnou hodnotu vybrano: „b“."},
      {"<Kvizel><test/><testoveOtazky><otazka cislo='13' vybrano='1' spravne='2.0'/>"
       "</testoveOtazky></Kvizel>",
       "hodnotu spravne"},
  };
  for (const P& p : pripady) {
    // Clears the previous case's file, so the null case runs with no exchange file at all.
    QFile::remove(soubor);
    if (p.obsah) {
      QFile f(soubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(p.obsah);
    }
    // The fixture is shared by all cases, so the collected messages and the call count are reset
    // for each one.
    zpravy.zpravy.clear();
    dialog.volani = 0;
    SpustProgram();
    ASSERT_EQ(zpravy.zpravy.size(), 1) << p.zprava;
    // Every such message opens with the same first line, followed by the reason.
    EXPECT_TRUE(zpravy.zpravy[0].startsWith(Text("Protokol testu nelze vytisknout.\n")));
    EXPECT_TRUE(zpravy.zpravy[0].contains(Text(p.zprava))) << zpravy.zpravy[0].toStdString();
    // The dialog never opens for a protocol that could not be read.
    EXPECT_EQ(dialog.volani, 0);
    EXPECT_FALSE(QFile::exists(pdf));
    // What could not be read is left as it is; the next print overwrites it.
    EXPECT_EQ(QFile::exists(soubor), p.obsah != nullptr);
  }
}

TEST_F(Tisk, NezapisovatelnyVystupOznamiZpravuASouborNecha) {
  Uloz(Protokol(2));
  // The directory "neni" does not exist, so the PDF cannot be written. The user gets one message
  // and the exchange file is kept.
  dialog.pdf = adresar + QStringLiteral("neni/protokol.pdf");
  SpustProgram();
  ASSERT_EQ(zpravy.zpravy.size(), 1);
  EXPECT_TRUE(zpravy.zpravy[0].contains(Text("nelze zapsat"))) << zpravy.zpravy[0].toStdString();
  EXPECT_TRUE(QFile::exists(soubor));
}

TEST_F(Tisk, OknoNelzeZavritDokudTiskNeskonci) {
  Uloz(Protokol(1));
  bool viditelneBehemDialogu = false;
  SpustProgram([&](TfrmTiskProtokolu& okno) {
    // Right after show, before the dialog has run, close is refused and the window stays visible.
    EXPECT_FALSE(okno.close());
    EXPECT_TRUE(okno.isVisible());
    // The hook is installed only after show. It can still run because the window opens the dialog
    // later, from the event loop.
    dialog.behemDialogu = [&] {
      okno.close();
      viditelneBehemDialogu = okno.isVisible();
    };
  });
  EXPECT_TRUE(viditelneBehemDialogu);
  // The refused closes do not stop the print, which still produces its page.
  EXPECT_EQ(PocetStran(pdf), 1);
}

TEST_F(Tisk, RozsahStranAKopieZDialogu) {
  Uloz(Protokol(20));
  dialog.od = 2;
  dialog.po = 3;
  dialog.kopii = 2;
  SpustProgram();
  ASSERT_EQ(PocetStran(pdf), 4);
  // Pages keep their protocol numbers, and the copies come collated: pages 2 and 3, then 2 and 3
  // again.
  const char* const cisla[] = {"2 / 3", "3 / 3", "2 / 3", "3 / 3"};
  for (int strana = 1; strana <= 4; ++strana)
    EXPECT_TRUE(TextStrany(pdf, strana)
                    .contains(QStringLiteral("Strana: ") + QLatin1String(cisla[strana - 1])))
        << strana;
}

// Pages 5-6 of a four-page protocol: nothing to print, the user is told and the file stays.
TEST_F(Tisk, RozsahMimoProtokolOznamiZpravuASouborNecha) {
  Uloz(Protokol(20));
  // Twenty questions fill three pages, so a range of 5 to 6 holds none of them.
  dialog.od = 5;
  dialog.po = 6;
  SpustProgram();
  ASSERT_EQ(zpravy.zpravy.size(), 1);
  EXPECT_TRUE(
      zpravy.zpravy[0].contains(Text("neobsahuje žádnou stranu protokolu (protokol má 3 "
                                     "strany)")))
      << zpravy.zpravy[0].toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(QFile::exists(soubor));
}

// Long texts are cut to the column sizes; a band taller than a page is cut at the page's end
// instead of pushing pages forever; absent parts leave their values empty.
TEST_F(Tisk, DlouheTextyAChybejiciCasti) {
  TProtokol p = Protokol(0);
  // With these parts switched off, their values stay empty, so no " min" or " - " appears, while
  // the labels remain.
  p.MaZpracovani = p.MaPocet = p.MaUspesnost = false;
  // The cut falls inside the run of x: "ZAČÁTEK " is 8 characters.
  TProtokolOtazka dlouha =
      Otazka(QStringLiteral("1"),
             Text("ZAČÁTEK ") + QString(1995, QLatin1Char('x')) + Text(" KONEC"), 0, 0);
  // A ten-digit number is cut to its first six digits, which gives "123456:".
  dlouha.Cislo = QStringLiteral("1234567890");
  TProtokolOtazka vysoka = Otazka(QStringLiteral("2"), Text("Vysoká"), 1, 0);
  // 1999 line breaks make this answer taller than a whole page, so it must be cut at the page's
  // end.
  vysoka.Odpovedi[1] = Text("první řádek") + QString(1999, QLatin1Char('\n'));
  p.Otazky = {dlouha, vysoka, Otazka(QStringLiteral("3"), Text("Poslední"), 2, 2)};
  Uloz(p);
  SpustProgram();
  EXPECT_TRUE(zpravy.zpravy.isEmpty());
  const int stran = PocetStran(pdf);
  // 1: title, the long question, the tall one's question and first answer; 2: the tall answer,
  // cut; 3: the tall one's last answer and the last question.
  ASSERT_EQ(stran, 3);
  EXPECT_TRUE(TextStrany(pdf, 2).contains(Text("první řádek")));
  EXPECT_TRUE(TextStrany(pdf, 3).contains(Text("Odpověď třetí k otázce 2")));
  QString text;
  for (int strana = 1; strana <= stran; ++strana) text += TextStrany(pdf, strana);
  EXPECT_TRUE(text.contains(QStringLiteral("123456:")));
  EXPECT_FALSE(text.contains(QStringLiteral("1234567")));
  EXPECT_TRUE(text.contains(Text("ZAČÁTEK")));
  EXPECT_FALSE(text.contains(Text("KONEC")));
  EXPECT_TRUE(text.contains(Text("první řádek")));
  EXPECT_TRUE(TextStrany(pdf, stran).contains(Text("Poslední")));
  // The only places " min" and " - " appear are the disabled values, so their absence shows those
  // values are empty.
  EXPECT_FALSE(text.contains(Text(" min")));
  EXPECT_FALSE(text.contains(Text(" - ")));
  EXPECT_TRUE(text.contains(Text("Doba pro vypracování:")));
}

// Every word lies in the header, the body or the footer of its page, and a question starts
// each page's body with its three answers on the same page.
TEST_F(Tisk, PasmaSeNedeliAPataJeVolna) {
  TProtokol p = Protokol(0);
  // Question texts repeat 1 to 9 times, and one answer of each question repeats 1 to 11 times, so
  // page breaks fall at many different heights.
  for (int i = 0; i < 30; ++i) {
    TProtokolOtazka o =
        Otazka(QString::number(i + 1), Text("Otázka s textem různé délky. ").repeated(1 + i % 9),
               i % 3, (i + 1) % 3);
    o.Odpovedi[i % 3] = Text("Odpověď, která je delší. ").repeated(1 + (i * 7) % 11);
    p.Otazky.push_back(o);
  }
  Uloz(p);
  SpustProgram();
  const int stran = PocetStran(pdf);
  ASSERT_GE(stran, 4);
  static const QRegularExpression cisloOtazky(QStringLiteral("^\\d+:$"));
  int otazek = 0;
  for (int strana = 1; strana <= stran; ++strana) {
    const std::vector<TSlovo> slova = SlovaStrany(pdf, strana);
    ASSERT_FALSE(slova.empty());
    const TSlovo* prvniVTele = nullptr;
    int otazekNaStrane = 0, odpovediC = 0;
    for (const TSlovo& s : slova) {
      // Bands in millimetres on a 297 mm page: the header ends 31 mm below the 10 mm top margin,
      // and the footer takes the last 10.6 mm above the 10 mm bottom margin. Only the footer's
      // single word may lie in the footer band.
      const bool zahlavi = s.y1 <= 10 + 31.0;
      const bool zapati =
          s.y0 >= 297 - 10 - 10.6 && s.text == QStringLiteral("https://www.kvizel.cz");
      const bool telo = s.y0 >= 10 + 31.0 && s.y1 <= 297 - 10 - 10.6;
      EXPECT_TRUE(zahlavi || zapati || telo) << strana << " " << s.text.toStdString();
      // Every word must stay within the 10 mm left margin and the 199.9 mm right edge.
      EXPECT_GE(s.x0, 10.0);
      EXPECT_LE(s.x1, 10 + 189.9);
      // From page 2 on, the first body word must be a question number, so no answer is left over
      // from the previous page.
      if (strana > 1 && telo && !prvniVTele) prvniVTele = &s;
      // A question number is digits followed by a colon within 5 mm of the margin. Matching it
      // against the count of "c)" shows that no question is split between pages.
      if (cisloOtazky.match(s.text).hasMatch() && s.x0 < 10 + 5) ++otazekNaStrane;
      if (s.text == QStringLiteral("c)")) ++odpovediC;
    }
    if (strana > 1) {
      ASSERT_NE(prvniVTele, nullptr);
      EXPECT_TRUE(cisloOtazky.match(prvniVTele->text).hasMatch()) << prvniVTele->text.toStdString();
    }
    EXPECT_EQ(otazekNaStrane, odpovediC) << strana;
    otazek += otazekNaStrane;
  }
  // All 30 questions are found, each counted on exactly one page.
  EXPECT_EQ(otazek, 30);
}

// Users without a printer print to a PDF file from the real printer dialog.
TEST_F(Tisk, SkutecnyDialogTiskneDoSouboru) {
  Uloz(Protokol(20));
  TDialogTisku skutecnyDialog;
  bool vyplneno = false;
  // The real dialog runs modally and blocks the test, so a timer polls every 20 ms for it and
  // fills it in once.
  QTimer hlidac;
  hlidac.setInterval(20);
  QObject::connect(&hlidac, &QTimer::timeout, [&] {
    auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!d || vyplneno) return;
    vyplneno = true;
    // These are the object names of the widgets inside Qt's own print dialog. If any one is not
    // found, the assert below fails.
    auto* tiskarny = d->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* nazev = d->findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* rozsah = d->findChild<QRadioButton*>(QStringLiteral("printRange"));
    auto* od = d->findChild<QSpinBox*>(QStringLiteral("from"));
    auto* po = d->findChild<QSpinBox*>(QStringLiteral("to"));
    // A failed ASSERT here returns only from the lambda, and the test then fails when it waits for
    // Dokonceno.
    ASSERT_TRUE(tiskarny && nazev && rozsah && od && po);
    tiskarny->setCurrentIndex(tiskarny->count() - 1);  // "Print to File (PDF)" comes last
    nazev->setText(pdf);
    rozsah->setChecked(true);
    po->setValue(2);
    od->setValue(2);
    d->accept();
  });
  hlidac.start();
  // Uses the fixture's printer but the real dialog in place of the fake one.
  TfrmTiskProtokolu okno(adresar, tiskarna, skutecnyDialog, zpravy);
  bool dokonceno = false;
  QObject::connect(&okno, &TfrmTiskProtokolu::Dokonceno, [&] { dokonceno = true; });
  okno.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dokonceno; }, 60000));
  EXPECT_TRUE(vyplneno);
  EXPECT_TRUE(zpravy.zpravy.isEmpty());
  ASSERT_EQ(PocetStran(pdf), 1);
  // Only page 2 is printed, and it keeps its protocol number.
  EXPECT_TRUE(TextStrany(pdf, 1).contains(QStringLiteral("Strana: 2 / 3")));
  EXPECT_FALSE(QFile::exists(soubor));
}

}  // namespace

int main(int argc, char** argv) {
  // Falls back to the offscreen platform, so the windows need no display, unless the caller has
  // chosen a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  // The tests run many windows; closing one must not end the application.
  QApplication::setQuitOnLastWindowClosed(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
