/*
 * Lays out and prints the test evaluation on A4: a boxed header and a footer on every page, a
 * title band on the first, then one question band and three answer bands per protocol row.
 * NactiData turns a protocol into display strings and rows; ProjdiReport walks the bands with a
 * TBehReportu tracking the vertical position and page count. PripravReport runs the walk without a
 * painter to count pages; TiskniReport runs it with one, beginning the painter on the first page
 * it prints and calling newPage for each later one. Measures are millimetres, turned into printer
 * dots through mm.
 */
#include "printer/rVyhodnoceni.h"

#include <QFontMetricsF>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/XmlSoubor.h"

// The pictures live in a static library: without this call the linker drops them.
static void NactiObrazkyTisku() {
  Q_INIT_RESOURCE(tisk);
}

namespace kvizel {

namespace {

const QString WebovaAdresa = QStringLiteral("https://www.kvizel.cz");

// Millimetres.
constexpr double Okraj = 10.0;
constexpr double SirkaTisku = 189.9;
constexpr double VyskaZahlavi = 31.0;
constexpr double VyskaTitulu = 27.2;
constexpr double VyskaPasma = 6.0;
constexpr double HorniOdsazeni = 1.1;  // texts and marks of question and answer bands
constexpr double DolniOdsazeni = 0.9;  // kept under a memo that made its band grow
constexpr double VyskaZapati = 10.6;
constexpr double VelikostZnacky = 4.5;
constexpr double SilnaCara = 0.3;
constexpr double TenkaCara = 0.2;

enum class TZarovnani { Vlevo, Vpravo, Nastred };

// Cuts to at most delka UTF-16 units; if the cut would split a surrogate pair the high half goes
// too, so an emoji at units 5–6 with delka 5 leaves four units.
QString OrizniText(const QString& text, int delka) {
  if (text.size() <= delka) return text;
  if (text.at(delka - 1).isHighSurrogate()) --delka;
  return text.left(delka);
}

QFont Pismo(double body, bool tucne) {
  QFont pismo(QStringLiteral("DejaVu Sans"));
  pismo.setPointSizeF(body);
  pismo.setBold(tucne);
  return pismo;
}

}  // namespace

// One run through the report: the counting pass without a painter, or the printing pass.
struct TBehReportu {
  // Without a painter kreslit stays false on every page, so the run only counts pages and
  // positions.
  explicit TBehReportu(QPrinter& t, QPainter* p = nullptr) : tiskarna(t), painter(p) {}

  QPrinter& tiskarna;
  QPainter* painter;
  // Every page by default; TiskniReport narrows it to the dialog's page range.
  std::function<bool(int)> tisknout = [](int) { return true; };  // page number in range
  // Set by ProjdiReport from the resolution: 1200 dpi gives 1200 / 25.4 ≈ 47.2 dots per mm.
  double mm = 1;                                                 // printer dots per millimetre
  double vyskaStrany = 0;
  double horniHrana = 0, dolniHrana = 0;  // the page body between header and footer
  double y = 0;                           // next free position
  bool kreslit = false;                   // the current page goes to the printer
  QString chyba;

  // Captions regular, values bold; all 9 pt unless the layout says otherwise.
  const QFont popisek = Pismo(9, false);
  const QFont hodnota = Pismo(9, true);
  const QFont nadpis = Pismo(15, true);
  const QFont vysledek = Pismo(13, true);
  const QFont zapati = Pismo(7, false);
  // Loaded once per run from resources that the TfReport constructor has registered.
  QSvgRenderer fajfka{QStringLiteral(":/tisk/fajfka.svg")};
  QSvgRenderer krizek{QStringLiteral(":/tisk/krizek.svg")};

  // Horizontal positions are given from the left margin, so X adds Okraj: X(1.5) at 47.2 dots per
  // mm is 11.5 · 47.2 ≈ 543 dots. Vertical positions are already in dots and only lengths pass
  // through D.
  double X(double odOkraje) const { return (Okraj + odOkraje) * mm; }
  double D(double delka) const { return delka * mm; }
};

namespace {

// Heights are known before drawing, so pagination decides without a painter; kresli captures its
// texts by value.
struct TPasmo {
  double vyska = 0;
  std::function<void(TBehReportu&, double)> kresli;  // draws the band at the given top
};

// A one-line label; too long a value is cut with an ellipsis instead of running over its
// neighbours. x is the left edge, or the right edge for right-aligned labels.
void KresliText(TBehReportu& b, double x, double y, const QString& text, const QFont& pismo,
                double sirka, TZarovnani zarovnani = TZarovnani::Vlevo) {
  if (!b.kreslit) return;
  QString radek = text;
  // Control characters and line or paragraph separators become spaces so the label stays on one
  // line.
  for (QChar& znak : radek)
    if (znak.category() == QChar::Other_Control || znak == QChar::LineSeparator ||
        znak == QChar::ParagraphSeparator)
      znak = QLatin1Char(' ');
  const QFontMetricsF metrika(pismo, &b.tiskarna);
  radek = metrika.elidedText(radek, Qt::ElideRight, b.D(sirka));
  QRectF obdelnik(b.X(x), y, b.D(sirka), metrika.height());
  Qt::Alignment zarovnat = Qt::AlignLeft;
  if (zarovnani == TZarovnani::Vpravo) {
    // For right alignment x is the right edge, so the rectangle is moved left by its own width.
    obdelnik.moveLeft(b.X(x - sirka));
    zarovnat = Qt::AlignRight;
  } else if (zarovnani == TZarovnani::Nastred) {
    zarovnat = Qt::AlignHCenter;
  }
  b.painter->setFont(pismo);
  b.painter->setPen(Qt::black);
  b.painter->drawText(obdelnik, static_cast<int>(zarovnat | Qt::AlignTop | Qt::TextSingleLine),
                      radek);
}

// A word-wrapped memo laid out once for its height and drawn from the same layout.
struct TMemo {
  std::shared_ptr<QTextLayout> layout;
  double vyska = 0;
};

// Every break becomes a Unicode line separator so QTextLayout wraps one paragraph; "\r\n" is
// replaced first so it makes one break, not two.
TMemo RozvrhniMemo(const TBehReportu& b, QString text, const QFont& pismo, double sirka) {
  text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
  text.replace(QLatin1Char('\r'), QChar::LineSeparator);
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  TMemo memo;
  // QTextLayout cannot be copied, and the memo is copied into a band's std::function, so the
  // layout is shared.
  memo.layout = std::make_shared<QTextLayout>(text, pismo, &b.tiskarna);
  QTextOption volby;
  volby.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo.layout->setTextOption(volby);
  memo.layout->beginLayout();
  for (QTextLine radek = memo.layout->createLine(); radek.isValid();
       radek = memo.layout->createLine()) {
    radek.setLeadingIncluded(true);
    radek.setLineWidth(b.D(sirka));
    // Each line sits under the previous, so vyska ends as the text's total height in dots.
    radek.setPosition(QPointF(0, memo.vyska));
    memo.vyska += radek.height();
  }
  memo.layout->endLayout();
  return memo;
}

double VyskaPasmaSMemem(const TBehReportu& b, const TMemo& memo) {
  // A band is at least VyskaPasma tall; a taller memo adds the 2 mm of padding: a 10 mm memo makes
  // a 12 mm band.
  return std::max(b.D(VyskaPasma), b.D(HorniOdsazeni + DolniOdsazeni) + memo.vyska);
}

// Reached only through band lambdas, which UmistiPasmo calls only while kreslit is set.
void KresliMemo(TBehReportu& b, const TMemo& memo, double x, double y) {
  b.painter->setPen(Qt::black);
  memo.layout->draw(b.painter, QPointF(b.X(x), y));
}

void KresliZahlavi(const TfReport& r, TBehReportu& b, double y) {
  if (!b.kreslit) return;
  b.painter->setPen(QPen(Qt::black, b.D(SilnaCara)));
  b.painter->setBrush(Qt::NoBrush);
  b.painter->drawRect(QRectF(b.X(0), y, b.D(SirkaTisku), b.D(VyskaZahlavi)));
  KresliText(b, 0, y + b.D(1.9), Text("Vyhodnocení provedeného testu"), b.nadpis, SirkaTisku,
             TZarovnani::Nastred);
  KresliText(b, 1.5, y + b.D(10.8), Text("Název testu:"), b.popisek, 24);
  KresliText(b, 26.3, y + b.D(10.8), r.qrlNazevTestu, b.hodnota, 129);
  KresliText(b, 1.5, y + b.D(16.4), Text("Verze testu:"), b.popisek, 24);
  KresliText(b, 26.3, y + b.D(16.4), r.qrlVerzeTestu, b.hodnota, 81);
  KresliText(b, 157.4, y + b.D(10.8), Text("Test vypracoval:"), b.popisek, 31);
  // Here x is the right edge: the 75 mm value runs left from 185.1 mm to 110.1 mm.
  KresliText(b, 185.1, y + b.D(16.4), r.qrlTestVypracoval, b.hodnota, 75, TZarovnani::Vpravo);
  KresliText(b, 185.0, y + b.D(22.7), r.qrlVysledekTestu, b.vysledek, 75, TZarovnani::Vpravo);
  KresliText(b, 1.5, y + b.D(25.5), Text("Strana:"), b.popisek, 15);
  // qrlStranaPrint
  KresliText(b, 16.6, y + b.D(25.5), QStringLiteral("%1 / %2").arg(r.pageActual).arg(r.pageTotal),
             b.hodnota, 60);
}

// No top line is drawn: the band starts at horniHrana, where the header box's bottom edge already
// lies.
void KresliTitul(const TfReport& r, TBehReportu& b, double y) {
  const double dole = y + b.D(VyskaTitulu);
  b.painter->setPen(QPen(Qt::black, b.D(SilnaCara)));
  b.painter->drawLine(QPointF(b.X(0), y), QPointF(b.X(0), dole));
  b.painter->drawLine(QPointF(b.X(SirkaTisku), y), QPointF(b.X(SirkaTisku), dole));
  b.painter->drawLine(QPointF(b.X(0), dole), QPointF(b.X(SirkaTisku), dole));
  struct TRadek {
    const char* popisek;
    const QString& hodnota;
    double vpravo;  // right edge of a value in the right column
  };
  const TRadek vlevo[] = {{"Datum vypracování:", r.qrlDatumVypracovani, 0},
                          {"Doba pro vypracování:", r.qrlDobaVypracovani, 0},
                          {"Čas vypracování:", r.qrlCasVypracovani, 0},
                          {"Využitá doba vypracování:", r.qrlVyuzitaDoba, 0}};
  const TRadek napravo[] = {{"Počet testových otázek:", r.qrlPocetOtazek, 184.7},
                            {"Počet správných odpovědí:", r.qrlSpravneOdpovedi, 184.7},
                            {"Požadovaná úspěšnost testu:", r.qrlPozadovanaUspesnost, 184.2},
                            {"Úspěšnost vypracovaného testu:", r.qrlUspesnostTestu, 184.2}};
  // Top offsets of the four rows in mm below the band's top.
  const double radky[] = {2.6, 8.3, 14.0, 19.7};
  for (size_t i = 0; i < 4; ++i) {
    const double t = y + b.D(radky[i]);
    KresliText(b, 1.5, t, Text(vlevo[i].popisek), b.popisek, 47);
    KresliText(b, 50.3, t, vlevo[i].hodnota, b.hodnota, 59);
    KresliText(b, 111.9, t, Text(napravo[i].popisek), b.popisek, 55);
    KresliText(b, napravo[i].vpravo, t, napravo[i].hodnota, b.hodnota, 20, TZarovnani::Vpravo);
  }
}

void KresliZapati(TBehReportu& b, double y) {
  KresliText(b, 1.5, y + b.D(3.6), WebovaAdresa, b.zapati, 186);
}

// qrbOtazkyBeforePrint
TPasmo PasmoOtazky(const TBehReportu& b, const TRadekProtokolu& radek) {
  const TMemo memo = RozvrhniMemo(b, radek.otazka, b.hodnota, 167.4);
  const QString cislo = radek.cisloOtazky + QLatin1Char(':');
  auto kresli = [memo, cislo](TBehReportu& beh, double y) {
    beh.painter->setPen(QPen(Qt::black, beh.D(TenkaCara)));
    beh.painter->drawLine(QPointF(beh.X(0), y), QPointF(beh.X(SirkaTisku), y));
    KresliText(beh, 1.5, y + beh.D(HorniOdsazeni), cislo, beh.hodnota, 18.5);
    KresliMemo(beh, memo, 20.2, y + beh.D(HorniOdsazeni));
  };
  return {VyskaPasmaSMemem(b, memo), kresli};
}

TPasmo PasmoOdpovedi(const TBehReportu& b, const TRadekProtokolu& radek, int slot) {
  const TMemo memo = RozvrhniMemo(b, radek.odpoved[static_cast<size_t>(slot)], b.popisek, 171.0);
  const TZnacka znacka = ZnackaOdpovedi(slot, radek.vybrano, radek.spravne);
  // Slot 0, 1 and 2 give the letters a), b) and c).
  const QString pismeno = QString(QLatin1Char(static_cast<char>('a' + slot))) + QLatin1Char(')');
  auto kresli = [memo, znacka, pismeno](TBehReportu& beh, double y) {
    const double horni = y + beh.D(HorniOdsazeni);
    if (znacka != TZnacka::Zadna) {
      QSvgRenderer& obrazek = znacka == TZnacka::Fajfka ? beh.fajfka : beh.krizek;
      obrazek.render(beh.painter,
                     QRectF(beh.X(2.8), horni, beh.D(VelikostZnacky), beh.D(VelikostZnacky)));
    }
    KresliText(beh, 10.6, horni, pismeno, beh.popisek, 6);
    KresliMemo(beh, memo, 16.6, horni);
  };
  return {VyskaPasmaSMemem(b, memo), kresli};
}

}  // namespace

// The correct answer always gets a tick; a wrong answer gets a cross when it was chosen, or when
// nothing was (vybrano −1); others get no mark. With spravne 1 and vybrano −1: slot 0 cross, slot
// 1 tick, slot 2 cross.
TZnacka ZnackaOdpovedi(int slot, int vybrano, int spravne) {
  if (slot == spravne) return TZnacka::Fajfka;
  if (vybrano == slot || vybrano == -1) return TZnacka::Krizek;
  return TZnacka::Zadna;
}

TfReport::TfReport() {
  // Registers the SVG resources before any TBehReportu loads the tick and cross.
  NactiObrazkyTisku();
}

// On a read failure the report is left as it was and the error text comes from NactiProtokol.
bool TfReport::NactiData(const QString& soubor, QString* chyba) {
  TProtokol protokol;
  if (!NactiProtokol(soubor, protokol, chyba)) return false;
  NactiData(protokol);
  return true;
}

void TfReport::NactiData(const TProtokol& p) {
  pageActual = 0;
  qrlNazevTestu = p.Nadpis;
  qrlVerzeTestu = p.Verze;
  // Each header group is set only when the protocol carries it; otherwise the fields keep what
  // they held before.
  if (p.MaZpracovani) {
    qrlTestVypracoval = p.Jmeno;
    qrlDatumVypracovani = p.Datum;
    qrlDobaVypracovani = p.DobaTestu + Text(" min");
    qrlCasVypracovani = p.Zahajeno + Text(" - ") + p.Ukonceno;
    qrlVyuzitaDoba = p.DobaZpracovani + Text(" min");
  }
  if (p.MaPocet) {
    qrlPocetOtazek = p.PocetOtazek;
    qrlSpravneOdpovedi = p.SpravnychOdpovedi;
  }
  if (p.MaUspesnost) {
    qrlPozadovanaUspesnost = p.Pozadovano;
    qrlUspesnostTestu = p.Dosazeno;
    qrlVysledekTestu = p.Vysledek;
  }
  fMemoryData.clear();
  fMemoryData.reserve(p.Otazky.size());
  for (const TProtokolOtazka& o : p.Otazky) {
    TRadekProtokolu radek;
    // Texts are cut to DelkaCislaOtazky or DelkaTextu units without splitting a surrogate pair.
    radek.cisloOtazky = OrizniText(o.Cislo, DelkaCislaOtazky);
    radek.otazka = OrizniText(o.Popis, DelkaTextu);
    radek.vybrano = o.Vybrano;
    radek.spravne = o.Spravne;
    radek.obrazek = o.Obrazek == 1;
    for (size_t i = 0; i < radek.odpoved.size(); ++i)
      radek.odpoved[i] = OrizniText(o.Odpovedi[i], DelkaTextu);
    fMemoryData.push_back(std::move(radek));
  }
}

void TfReport::NastavStranku(QPrinter& tiskarna) {
  tiskarna.setPageSize(QPageSize(QPageSize::A4));
  tiskarna.setPageOrientation(QPageLayout::Portrait);
  // Full page puts the origin at the paper's corner, so the 10 mm margins come from the layout,
  // not the printer.
  tiskarna.setFullPage(true);
}

namespace {

// qrbPageHeaderBeforePrint and the page footer: a new page begins.
bool ZacniStranku(TfReport& r, TBehReportu& b) {
  // Pages outside the range are still counted, so numbering is the same whatever range is printed.
  ++r.pageActual;
  b.kreslit = b.painter && b.tisknout(r.pageActual);
  if (b.kreslit) {
    // The painter begins only on the first printed page, so a range skipping page 1 makes no blank
    // page; it stays active across copies, so each later page, of any copy, uses newPage.
    if (!b.painter->isActive()) {
      if (!b.painter->begin(&b.tiskarna)) {
        // An empty output file name means a physical printer; otherwise the file is named.
        b.chyba = b.tiskarna.outputFileName().isEmpty()
                      ? Text("Tiskárnu %1 nelze použít.").arg(b.tiskarna.printerName())
                      : Text("Soubor %1 nelze zapsat.").arg(b.tiskarna.outputFileName());
        return false;
      }
    } else if (!b.tiskarna.newPage()) {
      b.chyba = Text("Tiskárna nepřijala další stranu.");
      return false;
    }
  }
  KresliZahlavi(r, b, b.D(Okraj));
  KresliZapati(b, b.vyskaStrany - b.D(Okraj + VyskaZapati));
  b.y = b.horniHrana;
  return true;
}

// A band that does not fit goes whole to the next page; one taller than a whole page body is
// cut at the body's end.
bool UmistiPasmo(TfReport& r, TBehReportu& b, const TPasmo& pasmo) {
  // A new page starts only when the band overflows and the page already holds something; at the
  // body's top even a too-tall band is placed, so no run of empty pages can occur.
  if (b.y + pasmo.vyska > b.dolniHrana && b.y > b.horniHrana && !ZacniStranku(r, b)) return false;
  if (b.kreslit) {
    const bool prilisVysoke = b.y + pasmo.vyska > b.dolniHrana;
    // The clip spans the full width over the body, keeping an overflowing band off the footer;
    // clipping is turned off again before the next page's header.
    if (prilisVysoke)
      b.painter->setClipRect(
          QRectF(0, b.horniHrana, b.D(2 * Okraj + SirkaTisku), b.dolniHrana - b.horniHrana));
    pasmo.kresli(b, b.y);
    if (prilisVysoke) b.painter->setClipping(false);
  }
  // y advances in both passes alike, so the counting pass breaks pages exactly where printing
  // does.
  b.y += pasmo.vyska;
  return true;
}

}  // namespace

bool TfReport::ProjdiReport(TBehReportu& b) {
  NastavStranku(b.tiskarna);
  b.mm = b.tiskarna.resolution() / 25.4;
  // Full paper height in dots, the page being full-page.
  b.vyskaStrany = b.tiskarna.paperRect(QPrinter::DevicePixel).height();
  b.horniHrana = b.D(Okraj + VyskaZahlavi);
  // The body lies between 41 mm from the top and 20.6 mm from the bottom: on A4's 297 mm, from 41
  // to 276.4 mm, 235.4 mm tall.
  b.dolniHrana = b.vyskaStrany - b.D(Okraj + VyskaZapati);
  // Reset so each copy is numbered from 1 again.
  pageActual = 0;
  if (!ZacniStranku(*this, b)) return false;
  const TPasmo titul{b.D(VyskaTitulu),
                     [this](TBehReportu& beh, double y) { KresliTitul(*this, beh, y); }};
  if (!UmistiPasmo(*this, b, titul)) return false;
  // QuickRepNeedData: one question band and its three answer bands per row.
  for (const TRadekProtokolu& radek : fMemoryData) {
    const TPasmo pasma[] = {PasmoOtazky(b, radek), PasmoOdpovedi(b, radek, 0),
                            PasmoOdpovedi(b, radek, 1), PasmoOdpovedi(b, radek, 2)};
    double celkem = 0;
    for (const TPasmo& p : pasma) celkem += p.vyska;
    // The answers stay with their question whenever the four fit on one page.
    if (b.y + celkem > b.dolniHrana && b.y > b.horniHrana &&
        celkem <= b.dolniHrana - b.horniHrana && !ZacniStranku(*this, b))
      return false;
    for (const TPasmo& p : pasma)
      if (!UmistiPasmo(*this, b, p)) return false;
  }
  return true;
}

int TfReport::PripravReport(QPrinter& tiskarna) {
  TBehReportu beh(tiskarna);
  // The result is ignored: without a painter ZacniStranku never fails, so the walk always
  // completes.
  ProjdiReport(beh);
  return pageActual;
}

bool TfReport::TiskniReport(QPrinter& tiskarna, QString* chyba) {
  QPainter painter;
  TBehReportu beh(tiskarna, &painter);
  const QPageRanges rozsah = tiskarna.pageRanges();
  // The range applies only when the user picked a page range and it is not empty.
  if (tiskarna.printRange() == QPrinter::PageRange && !rozsah.isEmpty())
    beh.tisknout = [rozsah](int strana) { return rozsah.contains(strana); };
  // A PDF file or a printer without copy support gets its copies from us, collated.
  const int kopii = tiskarna.supportsMultipleCopies() ? 1 : std::max(1, tiskarna.copyCount());
  // Three copies on such a printer run the walk three times, each numbered from 1 and filtered by
  // the same range.
  for (int kopie = 0; kopie < kopii; ++kopie) {
    if (!ProjdiReport(beh)) {
      // The painter is ended so a started job is closed before the run's error text is passed up.
      if (painter.isActive()) painter.end();
      if (chyba) *chyba = beh.chyba;
      return false;
    }
  }
  // end() finishes the job and its failure has its own message; if no page fell in the range the
  // painter never began and printing counts as done.
  if (painter.isActive() && !painter.end()) {
    if (chyba) *chyba = Text("Tisk se nepodařilo dokončit.");
    return false;
  }
  return true;
}

}  // namespace kvizel
