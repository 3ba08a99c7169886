// The main window on large synthetic courses: group list; groups of 1,000, 10,000 and 100,000
// questions opened, paged through, left from the last page and closed, each beside the bare
// parse of the same file; a 600-question test from "Spustit test" to its first page. Medians.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>

#include "SyntetickyKurz.h"
#include "app/gui/DomovskaStranka.h"
#include "app/gui/NastaveniOvladac.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"
#include "app/gui/Ramecky.h"
#include "app/gui/uMain.h"
#include "course/gui/InfoSkupinaPanel.h"
#include "course/gui/KurzOvladac.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "course/gui/VyukaStranka.h"
#include "platform/Halda.h"
#include "platform/TPracovniVlakno.h"
#include "platform/gui/RamecekPanel.h"
#include "protocol/gui/PredaniProtokolu.h"
#include "study/gui/InformaceTestStranka.h"
#include "study/gui/MsgBoxPanel.h"
#include "study/gui/Potlesk.h"
#include "study/gui/RozsahVyukyPanel.h"
#include "study/gui/TFotoOtazka.h"
#include "study/gui/TestOvladac.h"
#include "study/gui/TestStranka.h"
#include "study/gui/VyhodnoceniStranka.h"
#include "study/gui/VyukaOvladac.h"

using namespace kvizel;

namespace {

long RezidentniKiB() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& r : f.readAll().split('\n'))
    if (r.startsWith("VmRSS:")) return r.mid(6).trimmed().split(' ').value(0).toLong();
  return -1;
}

// Waits in an idle event loop, looking at the condition once a millisecond: no busy spin
// competing with the job's worker thread.
void Cekej(const std::function<bool()>& podminka) {
  if (podminka()) return;
  QEventLoop smycka;
  QTimer kontrola;
  QObject::connect(&kontrola, &QTimer::timeout, &smycka, [&] {
    if (podminka()) smycka.quit();
  });
  kontrola.start(1);
  smycka.exec();
}

// The window takes input again: no wait panel, no job that holds it. Jobs that do not hold it
// (a closed group's records being freed, the service's checks) may still run.
bool Klid(TfrmMain& o) {
  return !o.rctNacitaniOtazek->isVisible() && !o.Blokovano();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void PripravKurz(const QString& program, const TSyntetickyKurz& k) {
  QDir().mkpath(program + QStringLiteral("kt"));
  std::vector<QString> obrazky;
  ZapisSyntetickyKurz(program + QStringLiteral("kt/"), k, &obrazky);
  QImage obr(640, 480, QImage::Format_RGB32);
  obr.fill(Qt::darkCyan);
  for (const QString& c : obrazky)
    obr.save(program + QStringLiteral("kt/") + c + QStringLiteral(".jpg"), "JPG", 80);
  QFile f(program + QStringLiteral("App.Config"));
  f.open(QIODevice::WriteOnly);
  f.write("<Kvizel><vyuka><vybranyKurz>0</vybranyKurz></vyuka></Kvizel>");
}

double Parse(const QString& soubor) {
  QElapsedTimer t;
  t.start();
  pugi::xml_document doc;
  doc.load_file(soubor.toLocal8Bit().constData());
  return double(t.nsecsElapsed()) / 1e6;
}

// The runs after the first: the first also pays what the process keeps once it has held a
// group of this size (the allocator's segments, Qt's caches); later runs open from a process
// that has.
std::vector<double> PozdejsiBehy(const std::vector<double>& v) {
  return {v.begin() + (v.size() > 1 ? 1 : 0), v.end()};
}

double Ms(const QElapsedTimer& t) {
  return double(t.nsecsElapsed()) / 1e6;
}

// One group of n questions: opening to the first page drawn, every page visited, leaving from
// the last page back to the group list, and closing from the first page.
void Skupina(int n, int behu, bool vypsat = true) {
  QTemporaryDir a;
  const QString program = a.path() + QLatin1Char('/');
  PripravKurz(program, {1, n, 10});
  std::vector<double> holy, prvni, vse, odchod, zavreni, pamet, texty, zbyva;
  TfrmMain o(program);
  o.UkonceniProcesu = [](int) {};
  o.show();
  Cekej([&] { return Klid(o); });
  TPager* pager = o.Kurz().tbiOtazky->Pager;
  const auto Otevri = [&] {
    // From a settled window: the previous group's records freed and handed back. Freeing
    // 100,000 records takes a background job about as long as a parse; a user cannot close a
    // group and start another before it ends, this loop can.
    Cekej([] { return TPracovniVlakno::Bezici() == 0; });
    o.PrejdiNa(o.Kurz().tbiVyberSkupiny);
    o.Kurz().VyberSkupiny(0);
    QElapsedTimer t;
    t.start();
    o.Vyuka().btnZahajeniVyukyClick();
    Cekej([&] { return Klid(o) && o.tbcMain->currentWidget() == o.Kurz().tbiOtazky; });
    pager->Stranka()->grab();
    return Ms(t);
  };
  const auto Zavri = [&] {
    QElapsedTimer t;
    t.start();
    o.Vyuka().btnZpetNaSkupinyClick();
    Cekej([&] { return Klid(o) && o.tbcMain->currentWidget() == o.Kurz().tbiVyberSkupiny; });
    return Ms(t);
  };
  for (int i = 0; i < behu; ++i) {
    holy.push_back(Parse(program + QStringLiteral("kt/otazky.xml")));
    // The program returns freed heap after reading a group: so does the baseline.
    VratUvolnenouPamet();
    const long predtim = RezidentniKiB();
    prvni.push_back(Otevri());
    // Memory once the jobs that free and give back what the reading left behind are done.
    Cekej([] { return TPracovniVlakno::Bezici() == 0; });
    pamet.push_back(double(RezidentniKiB() - predtim) * 1024.0 / n);
    // The parsed text itself: the question's strings as the records hold them (the number in
    // UTF-16, the texts as read).
    double bajtu = 0;
    for (const TOtazka& q : o.Stav().NacteneOtazky) {
      bajtu += 2.0 * double(q.Cislo.size()) + double(q.Popis.Bajtu());
      for (const TOdpoved& a : q.Odpoved) bajtu += double(a.Popis.Bajtu());
    }
    texty.push_back(bajtu / n);
    QElapsedTimer t;
    t.start();
    for (int k = 1; k < pager->Pocet(); ++k) pager->Dalsi();
    vse.push_back(Ms(t));
    odchod.push_back(Zavri());
    // What the closed group leaves in the process once its records are freed in the background.
    Cekej([] { return TPracovniVlakno::Bezici() == 0; });
    zbyva.push_back(double(RezidentniKiB() - predtim) * 1024.0 / n);
    Otevri();
    zavreni.push_back(Zavri());
  }
  if (!vypsat) return;
  const QString pocet = QLocale(QLocale::English).toString(n);
  const double h = Median(holy);
  std::printf("%-7s questions: bare parse of the file               %8.1f ms\n",
              pocet.toLatin1().constData(), h);
  std::printf(
      "%-7s questions: open, first page drawn               %8.1f ms  (goal <= 1.5 x bare + "
      "100 = %.1f)\n",
      pocet.toLatin1().constData(), Median(prvni), 1.5 * h + 100);
  std::printf("%-7s questions: every page visited                   %8.1f ms  (%.3f ms a page)\n",
              pocet.toLatin1().constData(), Median(vse), Median(vse) / std::max(1, n - 1));
  std::printf("%-7s questions: leave from the last page             %8.1f ms  (goal <= 50)\n",
              pocet.toLatin1().constData(), Median(odchod));
  std::printf("%-7s questions: close from the first page            %8.1f ms  (goal <= 50)\n",
              pocet.toLatin1().constData(), Median(zavreni));
  const double narust = Median(PozdejsiBehy(pamet));
  std::printf(
      "%-7s questions: memory growth on opening             %8.0f B a question, %.0f B beyond "
      "its parsed text of %.0f B (goal <= 1024); first run %.0f B\n",
      pocet.toLatin1().constData(), narust, narust - texty.front(), texty.front(), pamet.front());
  std::printf(
      "%-7s questions: memory left once closed               %8.0f B a question (first run), "
      "%.0f B (later runs)\n",
      pocet.toLatin1().constData(), zbyva.front(), Median(PozdejsiBehy(zbyva)));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int behu = 7;
  // Sizes named on the command line (e.g. "bench_okno 100000") run only those groups; no
  // arguments: every part.
  std::vector<int> velikosti;
  for (int i = 1; i < argc; ++i)
    if (const int n = QByteArray(argv[i]).toInt(); n > 0) velikosti.push_back(n);
  // The first group shown in the process pays once for what every later one reuses (the
  // question page's fonts and glyphs, Qt's caches): a small group opened first keeps that
  // out of the figures per question.
  Skupina(100, 1, false);
  if (!velikosti.empty()) {
    for (const int n : velikosti) Skupina(n, n >= 100000 ? 3 : n >= 10000 ? 5 : behu);
    std::fflush(stdout);
    std::_Exit(0);
  }

  // 1. Group list of a 10,000-question course (10 groups of 1,000), against a bare parse.
  {
    QTemporaryDir a;
    const QString programA = a.path() + QLatin1Char('/');
    PripravKurz(programA, {10, 1000, 10});
    std::vector<double> holy, skupiny;
    TfrmMain o(programA);
    o.UkonceniProcesu = [](int) {};
    o.show();
    Cekej([&] { return Klid(o); });
    for (int i = 0; i < behu; ++i) {
      holy.push_back(Parse(programA + QStringLiteral("kt/otazky.xml")));
      QElapsedTimer t;
      t.start();
      o.Kurz().NactiSkupinyOtazek();
      Cekej([&] { return Klid(o); });
      skupiny.push_back(Ms(t));
    }
    std::printf("bare pugixml parse, 10,000 questions (7 MB)              %8.1f ms\n",
                Median(holy));
    std::printf(
        "group list ready, same course                            %8.1f ms  (goal <= 1.5 x "
        "bare + 50 = %.1f)\n",
        Median(skupiny), 1.5 * Median(holy) + 50);
  }

  // 2. Groups of growing size.
  Skupina(1000, behu);
  Skupina(10000, 5);
  Skupina(100000, 3);

  // 3. A 600-question test on a 10,000-question course (50 groups of 200, quota 12 each).
  QTemporaryDir b;
  const QString programB = b.path() + QLatin1Char('/');
  PripravKurz(programB, {50, 200, 10});
  std::vector<double> generovani, vyhodnoceni, konec;
  int pocetTestu = 0;
  {
    TfrmMain o(programB);
    o.UkonceniProcesu = [](int) {};
    o.show();
    Cekej([&] { return Klid(o); });
    for (TSkupinaOtazek& s : o.Stav().SkupinyOtazek) s.OtazekTestu = 12;
    o.Stav().Nastaveni.Test.CelkemOtazekTestu = 600;
    for (int i = 0; i < behu; ++i) {
      o.PrejdiNa(o.Test().tbiInformaceTest);
      QElapsedTimer t;
      t.start();
      o.Test().btnSpustitTestClick();
      Cekej([&] { return Klid(o) && o.tbcMain->currentWidget() == o.Test().tbiTest; });
      o.Test().tbiTest->Pager->Stranka()->grab();
      generovani.push_back(Ms(t));
      pocetTestu = int(o.Stav().NacteneOtazky.size());
      for (TOtazka& q : o.Stav().NacteneOtazky) q.Vybrano = 0;
      t.restart();
      o.Test().btnUkoncitTestClick();
      Cekej([&] { return Klid(o) && o.tbcMain->currentWidget() == o.Test().tbiVyhodnoceni; });
      o.Test().tbiVyhodnoceni->grab();
      vyhodnoceni.push_back(Ms(t));
      t.restart();
      o.Test().btnVyhodnoceniDokonceniClick();
      Cekej([&] { return Klid(o) && o.tbcMain->currentWidget() == o.tbiMain; });
      konec.push_back(Ms(t));
    }
    std::printf(
        "test of %d questions: \"Spustit test\" to its first page %8.1f ms  (goal <= 200)\n",
        pocetTestu, Median(generovani));
  }
  std::printf("test of %d questions: evaluation to the results        %8.1f ms  (goal <= 50)\n",
              pocetTestu, Median(vyhodnoceni));
  std::printf("test of %d questions: results to the home page         %8.1f ms  (goal <= 50)\n",
              pocetTestu, Median(konec));
  std::fflush(stdout);
  std::_Exit(0);
}
