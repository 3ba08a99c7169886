// The attachment table's layout at font 18 for a 40 x 50 table, beside a bare measuring of its
// texts, and the zoom step (read + layout); the list of 200 attachments beside a bare pugixml
// parse of the same file. Peers run interleaved in the same process.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <pugixml.hpp>

#include "Stridani.h"
#include "attachments/Prilohy.h"
#include "attachments/RozlozeniTabulky.h"

using namespace kvizel;

namespace {

// Real font metrics in the application's default family, as the screen measures.
class TMeridloFontu : public TMeridloTextu {
 public:
  // Splits the text into lines and returns the advance of the widest one, so a text with line
  // breaks measures as its longest line; an empty text is one empty line, width 0.
  double SirkaBezZalomeni(const QString& text, bool tucne, int velikost) const override {
    const QFontMetricsF& fm = Metrika(tucne, velikost);
    double nejsirsi = 0;
    for (const QString& radek : Radky(text))
      nejsirsi = std::max(nejsirsi, fm.horizontalAdvance(radek));
    return nejsirsi;
  }
  // Height is the line count times the font's line spacing: "a\nb\r\nc" gives three lines, so
  // three spacings.
  double VyskaBezZalomeni(const QString& text, bool tucne, int velikost) const override {
    return double(Radky(text).size()) * Metrika(tucne, velikost).lineSpacing();
  }
  // Carriage returns become newlines so Qt breaks there too; the 1e6 height leaves the box open
  // downwards, so only the width wraps the text.
  double VyskaZalomena(const QString& text, bool tucne, int velikost, double sirka) const override {
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return Metrika(tucne, velikost)
        .boundingRect(QRectF(0, 0, sirka, 1e6), Qt::TextWordWrap, t)
        .height();
  }

 private:
  // "\r\n" must be replaced first; otherwise its '\r' would become a second newline and add an
  // empty line.
  static QStringList Radky(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
  }
  // One QFontMetricsF per (bold, size) pair, built on first use; the map is mutable so the const
  // measuring methods can fill it, and std::map keeps returned references valid when later pairs
  // are inserted.
  const QFontMetricsF& Metrika(bool tucne, int velikost) const {
    auto it = metriky_.find({tucne, velikost});
    if (it == metriky_.end()) {
      QFont pismo = QGuiApplication::font();
      pismo.setPixelSize(velikost);
      pismo.setBold(tucne);
      it = metriky_.emplace(std::pair{tucne, velikost}, QFontMetricsF(pismo)).first;
    }
    return it->second;
  }
  mutable std::map<std::pair<bool, int>, QFontMetricsF> metriky_;
};

// Set in main to the temporary directory before any benchmark runs; both path helpers build on it.
QString Slozka;
QString VelkaTabulka() {
  return Slozka + QStringLiteral("/tabulka.xml");
}
QString DlouhySeznam() {
  return Slozka + QStringLiteral("/seznam.xml");
}

// 40 columns x 50 rows; every tenth cell wraps a long text or spans two columns and rows.
QByteArray SyntetickaTabulka() {
  QByteArray b =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><prilohy>"
      "<a id=\"0\" text=\"Velká\" cols=\"40\" rows=\"50\" left=\"10\" top=\"10\">";
  // i counts cells across both loops, so the wrap and span rules run over the whole table, not per
  // column.
  int i = 0;
  for (int c = 0; c < 40; ++c)
    for (int r = 0; r < 50; ++r, ++i) {
      QByteArray text = "Buňka " + QByteArray::number(c) + "/" + QByteArray::number(r);
      QByteArray navic;
      // i % 10 == 3 picks cells 3, 13, 23, … (200 of 2000); i % 20 == 7 picks 7, 27, 47, … (100).
      // A cell with i % 20 == 7 has i % 10 == 7, so the two sets never meet.
      if (i % 10 == 3) {
        text += " s delším popisem, který se musí zalomit do několika řádků";
        navic = " wrap=\"1\" minW=\"160\"";
      } else if (i % 20 == 7) {
        navic = " splitW=\"2\" splitH=\"2\" bold=\"1\"";
      }
      b += "<b point=\"" + QByteArray::number(c) + "," + QByteArray::number(r) + "\" text=\"" +
           text + "\"" + navic + "/>";
    }
  return b + "</a></prilohy></r>";
}

QByteArray SyntetickySeznam() {
  QByteArray b = "<?xml version=\"1.0\" encoding=\"utf-8\"?><r><prilohy>";
  // 200 attachments of 4 × 6 = 24 cells; c % 4 is the column and c / 4 the row, so c = 9 gives
  // point "1,2".
  for (int i = 0; i < 200; ++i) {
    b += "<a id=\"" + QByteArray::number(i) + "\" text=\"Příloha číslo " + QByteArray::number(i) +
         ": tabulka k výuce\" cols=\"4\" rows=\"6\">";
    for (int c = 0; c < 24; ++c)
      b += "<b point=\"" + QByteArray::number(c % 4) + "," + QByteArray::number(c / 4) +
           "\" text=\"obsah\"/>";
    b += "</a>";
  }
  return b + "</prilohy></r>";
}

bool Zapis(const QString& cesta, const QByteArray& obsah) {
  QFile f(cesta);
  // True only when the file opens and every byte is written.
  return f.open(QIODevice::WriteOnly) && f.write(obsah) == obsah.size();
}

// Takes the second field of /proc/self/statm, resident pages, and counts each as 4 KiB; 0 when the
// file cannot be opened or read.
long RezidentniKB() {
  long stran = 0, rezidentni = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &stran, &rezidentni) != 2) rezidentni = 0;
    std::fclose(f);
  }
  return rezidentni * 4;
}

// The table is read on the first call only and its description kept, so the layout and its peer
// time no file reading.
const TPopisTabulky& Popis() {
  static const TPopisTabulky popis = NactiTabulku(VelkaTabulka(), 0).Popis;
  return popis;
}

void BM_RozlozeniTabulky40x50(benchmark::State& stav) {
  const TMeridloFontu meridlo;
  const long pred = RezidentniKB();
  for (auto _ : stav) {
    TRozlozeniTabulky v = RozlozTabulku(Popis(), meridlo, VychoziVelikostPrilohy);
    // 40 × 50 = 2000 cells; fewer means the layout stopped early.
    if (v.Bunky.size() != 2000) stav.SkipWithError("layout incomplete");
    benchmark::DoNotOptimize(v);
  }
  // Resident memory after all iterations minus before, KiB divided by 1024 to give MiB.
  stav.counters["rss_narust_MB"] = double(RezidentniKB() - pred) / 1024;
}
BENCHMARK(BM_RozlozeniTabulky40x50)->Unit(benchmark::kMillisecond);

// The peer: each text measured once, unwrapped or wrapped at a fixed width.
void BM_ZmereniTextuTabulky(benchmark::State& stav) {
  const TMeridloFontu meridlo;
  for (auto _ : stav) {
    double soucet = 0;
    // The sum feeds DoNotOptimize so the measuring is not dropped; wrapped cells are measured at a
    // fixed width of 140.
    for (const TTabulka& b : Popis().Tabulka)
      soucet += b.Wrap ? meridlo.VyskaZalomena(b.Text, b.Bold, VychoziVelikostPrilohy, 140)
                       : meridlo.SirkaBezZalomeni(b.Text, b.Bold, VychoziVelikostPrilohy);
    benchmark::DoNotOptimize(soucet);
  }
}
BENCHMARK(BM_ZmereniTextuTabulky)->Unit(benchmark::kMillisecond);

// A zoom step builds the table again from the file at the next size.
void BM_KrokPriblizeni(benchmark::State& stav) {
  const TMeridloFontu meridlo;
  int velikost = VychoziVelikostPrilohy;
  for (auto _ : stav) {
    // Alternates between 18 and 20; starting from VychoziVelikostPrilohy, if that is 18 the first
    // step lays out at 20, then 18, 20, ….
    velikost = velikost == 18 ? 20 : 18;
    // The file is read again every iteration, since a zoom step includes the read.
    const TCteniTabulky t = NactiTabulku(VelkaTabulka(), 0);
    TRozlozeniTabulky v = RozlozTabulku(t.Popis, meridlo, velikost);
    if (v.Bunky.size() != 2000) stav.SkipWithError("layout incomplete");
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_KrokPriblizeni)->Unit(benchmark::kMillisecond);

void BM_NactiSeznamPriloh200(benchmark::State& stav) {
  for (auto _ : stav) {
    TCteniSeznamuPriloh s = NactiSeznamPriloh(DlouhySeznam());
    if (s.Polozky.size() != 200) stav.SkipWithError("list incomplete");
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_NactiSeznamPriloh200)->Unit(benchmark::kMillisecond);

void BM_PugixmlLoadSeznam200(benchmark::State& stav) {
  // The path is converted once outside the loop, so only the parse is timed.
  const QByteArray cesta = DlouhySeznam().toLocal8Bit();
  for (auto _ : stav) {
    pugi::xml_document doc;
    if (!doc.load_file(cesta.constData())) stav.SkipWithError("parse failed");
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_PugixmlLoadSeznam200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen platform unless one is set, so the run needs no display; QGuiApplication must exist
  // before any font metrics.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplikace(argc, argv);
  // The directory and its files are removed when main returns, after every benchmark has run.
  QTemporaryDir slozka;
  Slozka = slozka.path();
  if (!slozka.isValid() || !Zapis(VelkaTabulka(), SyntetickaTabulka()) ||
      !Zapis(DlouhySeznam(), SyntetickySeznam())) {
    std::fprintf(stderr, "cannot write the synthetic files\n");
    return 1;
  }
  return SpustStridaveBenchmarky(argc, argv);
}
