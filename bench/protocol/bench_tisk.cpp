// A 100-question protocol printed to a PDF file: counting pass and printing pass, as the
// printing program runs them; also the exchange file written and read back.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/XmlSoubor.h"
#include "printer/rVyhodnoceni.h"
#include "protocol/Protokol.h"

using namespace kvizel;

namespace {

// Question texts repeat 1 to 3 times and answers 1 to 4 times, giving rows of different heights
// that wrap. The three answers are filled after construction.
TProtokol Protokol(int otazek) {
  TProtokol p;
  p.Nadpis = Text("Technik STK");
  p.Verze = Text("Verze otázek: 2401151030");
  p.Jmeno = Text("Jan Novák");
  p.Datum = Text("05.03.2024");
  p.Zahajeno = Text("09:00:00");
  p.Ukonceno = Text("09:30:00");
  p.DobaTestu = p.DobaZpracovani = Text("30:00");
  p.PocetOtazek = QString::number(otazek);
  p.SpravnychOdpovedi = Text("80");
  p.Pozadovano = Text("80 %");
  p.Dosazeno = Text("80 %");
  p.Vysledek = Text("PROSPĚL");
  for (int i = 0; i < otazek; ++i) {
    TProtokolOtazka o{QString::number(1000 + i),
                      Text("Jaké jsou požadavky na technický stav vozidla při kontrole "
                           "brzdové soustavy? ")
                          .repeated(1 + i % 3),
                      i % 4 - 1,
                      i % 3,
                      -1,
                      {}};
    for (int k = 0; k < 3; ++k)
      o.Odpovedi[static_cast<size_t>(k)] =
          Text("Odpověď s textem, který se může zalomit na více řádků. ").repeated(1 + (i + k) % 4);
    p.Otazky.push_back(o);
  }
  return p;
}

// Each iteration uses a fresh printer writing the same PDF. A first report, confined to its own
// scope, only counts pages. A second report gets that total before its data is loaded, then
// prints. The stran counter shows the last count.
void TiskDoPdf(benchmark::State& stav) {
  QTemporaryDir dir;
  const TProtokol protokol = Protokol(static_cast<int>(stav.range(0)));
  int stran = 0;
  for (auto _ : stav) {
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(dir.filePath(QStringLiteral("protokol.pdf")));
    {
      TfReport report;
      report.NactiData(protokol);
      stran = report.PripravReport(tiskarna);
    }
    TfReport report;
    report.pageTotal = stran;
    report.NactiData(protokol);
    if (!report.TiskniReport(tiskarna)) stav.SkipWithError("tisk selhal");
  }
  stav.counters["stran"] = stran;
}
// Arg(100) reaches Protokol through stav.range(0), giving 100 questions.
BENCHMARK(TiskDoPdf)->Arg(100)->Unit(benchmark::kMillisecond);

void VymenaSouboru(benchmark::State& stav) {
  QTemporaryDir dir;
  const QString cesta = dir.filePath(SouborProtokolu);
  const TProtokol protokol = Protokol(static_cast<int>(stav.range(0)));
  // Each iteration writes the whole protocol and reads it into a fresh object; either step failing
  // marks the run as failed.
  for (auto _ : stav) {
    TProtokol precteny;
    if (!UlozProtokol(cesta, protokol) || !NactiProtokol(cesta, precteny))
      stav.SkipWithError("soubor selhal");
  }
}
BENCHMARK(VymenaSouboru)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless the caller chose a platform. A QApplication must exist before the report is
  // painted or printed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplikace(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
