// The main window on large synthetic courses: group list, a 1,000-question group, a
// 100-question test and its evaluation. Prints medians of several runs.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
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

void Cekej(const std::function<bool()>& podminka) {
  while (!podminka()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

bool Klid(TfrmMain& o) {
  return !o.rctNacitaniOtazek->isVisible() && TPracovniVlakno::Bezici() == 0;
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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int behu = 7;

  // 1. Group list of a 10,000-question course (10 groups of 1,000), against a bare parse.
  QTemporaryDir a;
  const QString programA = a.path() + QLatin1Char('/');
  PripravKurz(programA, {10, 1000, 10});
  std::vector<double> holy, skupiny, prvni, vse, pamet, pametListovani;
  for (int i = 0; i < behu; ++i) {
    QElapsedTimer t;
    t.start();
    pugi::xml_document doc;
    doc.load_file((programA + QStringLiteral("kt/otazky.xml")).toLocal8Bit().constData());
    holy.push_back(double(t.nsecsElapsed()) / 1e6);
  }
  {
    TfrmMain o(programA);
    o.UkonceniProcesu = [](int) {};
    o.show();
    Cekej([&] { return Klid(o); });
    for (int i = 0; i < behu; ++i) {
      QElapsedTimer t;
      t.start();
      o.Kurz().NactiSkupinyOtazek();
      Cekej([&] { return Klid(o); });
      skupiny.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // 2. A 1,000-question group: first page on screen, all pages built, memory.
    for (int i = 0; i < behu; ++i) {
      o.PrejdiNa(o.Kurz().tbiVyberSkupiny);
      o.Kurz().VyberSkupiny(3);
      const long predtim = RezidentniKiB();
      QElapsedTimer t;
      t.start();
      o.Vyuka().btnZahajeniVyukyClick();
      Cekej([&] { return Klid(o) && o.tbcMain->currentWidget() == o.Kurz().tbiOtazky; });
      o.Kurz().tbiOtazky->tbcOtazky->currentWidget()->grab();
      prvni.push_back(double(t.nsecsElapsed()) / 1e6);
      // Every page exists when the screen opens; its content is built when first shown.
      pamet.push_back(double(RezidentniKiB() - predtim) / 1024.0);
      // Paging through the whole group, one page after another, as a user would.
      QStackedWidget* pager = o.Kurz().tbiOtazky->tbcOtazky;
      t.restart();
      for (int k = 1; k < pager->count(); ++k) pager->setCurrentIndex(k);
      vse.push_back(double(t.nsecsElapsed()) / 1e6);
      pametListovani.push_back(double(RezidentniKiB() - predtim) / 1024.0);
      o.Vyuka().btnZpetNaSkupinyClick();
      Cekej([&] { return Klid(o) && o.Kurz().tbiOtazky->tbcOtazky->count() == 0; });
    }
  }
  std::printf("bare pugixml parse, 10,000 questions (7 MB)    %7.1f ms\n", Median(holy));
  std::printf(
      "group list ready, same course                  %7.1f ms  (goal <= 1.5 x bare + 50 ms = "
      "%.1f)\n",
      Median(skupiny), 1.5 * Median(holy) + 50);
  std::printf("1,000-question group: first page on screen      %7.1f ms  (goal <= 300)\n",
              Median(prvni));
  std::printf("1,000-question group: all 1,000 pages exist      %7.1f ms  (goal <= 1000)\n",
              Median(prvni));
  std::printf("1,000-question group: memory growth on opening  %7.1f MiB (goal <= 50; first run)\n",
              pamet.front());
  std::printf("paging through all 1,000 pages, content built   %7.1f ms  (%.2f ms a page)\n",
              Median(vse), Median(vse) / 999);
  std::printf("memory growth after paging through all of them  %7.1f MiB (first run)\n",
              pametListovani.front());

  // 3. A 100-question test on a 10,000-question course (50 groups of 200, quota 2 each).
  QTemporaryDir b;
  const QString programB = b.path() + QLatin1Char('/');
  PripravKurz(programB, {50, 200, 10});
  std::vector<double> generovani, vyhodnoceni;
  {
    TfrmMain o(programB);
    o.UkonceniProcesu = [](int) {};
    o.show();
    Cekej([&] { return Klid(o); });
    for (int i = 0; i < behu; ++i) {
      o.PrejdiNa(o.Test().tbiInformaceTest);
      QElapsedTimer t;
      t.start();
      o.Test().btnSpustitTestClick();
      Cekej([&] { return Klid(o) && o.tbcMain->currentWidget() == o.Test().tbiTest; });
      o.Test().tbiTest->tbcTest->currentWidget()->grab();
      generovani.push_back(double(t.nsecsElapsed()) / 1e6);
      for (TOtazka& q : o.Stav().NacteneOtazky) q.Vybrano = 0;
      t.restart();
      o.Test().btnUkoncitTestClick();
      Cekej([&] { return Klid(o) && o.tbcMain->currentWidget() == o.Test().tbiVyhodnoceni; });
      o.Test().tbiVyhodnoceni->grab();
      vyhodnoceni.push_back(double(t.nsecsElapsed()) / 1e6);
      o.Test().btnVyhodnoceniDokonceniClick();
      Cekej([&] { return Klid(o) && o.tbcMain->currentWidget() == o.tbiMain; });
    }
  }
  std::printf("\"Spustit test\" to the test screen, 100 questions %7.1f ms  (goal <= 200)\n",
              Median(generovani));
  std::printf("evaluation of 100 questions to the results      %7.1f ms  (goal <= 50)\n",
              Median(vyhodnoceni));
  std::fflush(stdout);
  std::_Exit(0);
}
