// Saves a file of each kind in a child process over and over, kills the child with SIGKILL at
// a random moment, and checks the file left behind: it must always be a complete earlier
// version, never torn. At the end the start-up clean-up runs as a minute later and no
// temporary file of an interrupted save may remain.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <random>

#include "app/Nastaveni.h"
#include "course/ChybneOdpovedi.h"
#include "platform/SpravaSouboru.h"
#include "platform/XmlSoubor.h"
#include "protocol/Protokol.h"

using namespace kvizel;

namespace {

// Describes one file kind: its name for the report and its file name in the temporary directory.
// priprav writes a first good file and also restores it after a torn one. uloz performs the k-th
// save. cely decides whether the file left behind is a complete version.
struct TDruh {
  const char* nazev;
  QString soubor;
  std::function<void(const QString&)> priprav;    // a first good file
  std::function<void(const QString&, int)> uloz;  // the k-th save
  std::function<bool(const QString&)> cely;       // the file is a complete version
};

// Counts only the top level of the directory, including hidden files, that JeDocasnySoubor
// recognises.
int DocasnychSouboru(const QString& adresar) {
  int n = 0;
  for (const QString& j : QDir(adresar).entryList(QDir::Files | QDir::Hidden))
    if (JeDocasnySoubor(j)) ++n;
  return n;
}

// Numbers start at k × 10000, so each save's content differs. For example, pocet 3000 with k = 2
// gives 20000 to 22999.
std::vector<QString> Cisla(int pocet, int k) {
  std::vector<QString> v;
  for (int i = 0; i < pocet; ++i) v.push_back(QString::number(k * 10000 + i));
  return v;
}

// 300 questions with 200-character texts make the file large enough to be killed mid-write. The
// title carries k, so the versions differ.
TProtokol Protokol(int k) {
  TProtokol p;
  p.Nadpis = QStringLiteral("Test %1").arg(k);
  p.Jmeno = QStringLiteral("Jan Novák");
  for (int i = 0; i < 300; ++i) {
    TProtokolOtazka o;
    o.Cislo = QString::number(i);
    o.Popis = QString(200, QLatin1Char('q'));
    o.Odpovedi = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    p.Otazky.push_back(o);
  }
  return p;
}

}  // namespace

int main(int argc, char** argv) {
  // The kill count comes from the first argument, defaulting to 1000; a non-numeric argument gives
  // 0 kills. The fixed seed makes the kill delays repeat from run to run.
  const int pocet = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::mt19937 nahoda(12345);
  const std::vector<TDruh> druhy = {
      {"App.Config", QStringLiteral("App.Config"),
       [](const QString& c) {
         // Elements of others are kept on every save: they make each save some 100 KB long.
         QByteArray cizi = "<Kvizel><CheckNewVersion>";
         // These foreign elements are written raw before the first real save. cely then demands
         // exactly 4000 of them, so a save that loses or cuts them counts as torn.
         for (int i = 0; i < 4000; ++i) cizi += "<CheckDate>2026-12-11</CheckDate>";
         cizi += "</CheckNewVersion></Kvizel>";
         QFile f(c);
         f.open(QIODevice::WriteOnly);
         f.write(cizi);
         f.close();
         TNastaveni n;
         VychoziNastaveni(n);
         UlozNastaveniDoSouboru(c, n, TRozmeryOkna{});
       },
       [](const QString& c, int k) {
         // Successive saves differ only in the window dimensions, all set to k.
         TNastaveni n;
         VychoziNastaveni(n);
         UlozNastaveniDoSouboru(c, n, TRozmeryOkna{k, k, k, k});
       },
       [](const QString& c) {
         // The file is read with the NejvetsiNastaveni limit. It must contain
         // rozmeryWindows/fontSize and all 4000 foreign CheckDate children.
         pugi::xml_document d;
         return CtiXml(d, c, NejvetsiNastaveni) == TVysledekCteni::Nacteno &&
                d.document_element().child("rozmeryWindows").child("fontSize") &&
                std::distance(d.document_element().child("CheckNewVersion").begin(),
                              d.document_element().child("CheckNewVersion").end()) == 4000;
       }},
      {"otazky_err.xml", QStringLiteral("otazky_err.xml"),
       [](const QString& c) { UlozChybneOdpovedi(c, 0, Cisla(3000, 0)); },
       [](const QString& c, int k) { UlozChybneOdpovedi(c, k % 3, Cisla(3000, k)); },
       [](const QString& c) {
         pugi::xml_document d;
         if (CtiXml(d, c, NejvetsiChybneOdpovedi) != TVysledekCteni::Nacteno) return false;
         // Each group's child count must equal its pocet attribute. A missing attribute yields -1,
         // which no count can match, so the file is torn.
         for (pugi::xml_node s : d.document_element().children("skupina"))
           if (std::distance(s.begin(), s.end()) != CisloAtributu(s, "pocet").value_or(-1))
             return false;
         return true;
       }},
      {"KvizelProtokol.xml", SouborProtokolu,
       [](const QString& c) { UlozProtokol(c, Protokol(0)); },
       [](const QString& c, int k) { UlozProtokol(c, Protokol(k)); },
       [](const QString& c) {
         TProtokol p;
         return NactiProtokol(c, p) && p.Otazky.size() == 300 && !p.Jmeno.isEmpty();
       }},
  };

  bool vse = true;
  for (const TDruh& d : druhy) {
    QTemporaryDir adresar;
    const QString cesta = adresar.filePath(d.soubor);
    d.priprav(cesta);
    QElapsedTimer t;
    t.start();
    // Twenty saves are timed only to estimate how long one save takes, in microseconds.
    for (int k = 1; k <= 20; ++k) d.uloz(cesta, k);
    const qint64 usNaUlozeni = t.nsecsElapsed() / 20 / 1000;

    int roztrzenych = 0;
    // The delay before the kill is uniform from 0 to three saves' duration, but at least 200 µs.
    // For example, 50 µs per save gives 0–200 µs, and 1000 µs per save gives 0–3000 µs.
    std::uniform_int_distribution<int> kdy(0, int(std::max<qint64>(3 * usNaUlozeni, 200)));
    for (int i = 0; i < pocet; ++i) {
      const pid_t dite = fork();
      if (dite == 0) {
        // The child never leaves this loop; only SIGKILL ends it. Adding i × 1000 gives every
        // round its own versions.
        for (int k = 1;; ++k) d.uloz(cesta, k + i * 1000);
      }
      usleep(useconds_t(kdy(nahoda)));
      kill(dite, SIGKILL);
      // The child is reaped before the file is checked, so no save is still running during the
      // check.
      waitpid(dite, nullptr, 0);
      if (!d.cely(cesta)) {
        ++roztrzenych;
        // A torn file is counted and then rewritten, so the next round starts from a good file.
        d.priprav(cesta);
      }
    }
    const int zbyloPred = DocasnychSouboru(adresar.path());
    // The current time passed in is 61 seconds ahead, so leftovers are judged as the start-up
    // clean-up would judge them a minute later.
    const int smazano =
        UklidDocasneSoubory({adresar.path()}, QDateTime::currentDateTimeUtc().addSecs(61));
    const int zbylo = DocasnychSouboru(adresar.path());
    std::printf(
        "%-20s zabití %d, uložení trvá %lld us, roztržených souborů %d, dočasných souborů "
        "po zabitích %d, uklizeno %d, zbylo %d\n",
        d.nazev, pocet, static_cast<long long>(usNaUlozeni), roztrzenych, zbyloPred, smazano,
        zbylo);
    // A kind passes only with no torn file and no leftover temporary file; any failing kind makes
    // the exit code 1.
    vse = vse && roztrzenych == 0 && zbylo == 0;
  }
  return vse ? 0 : 1;
}
