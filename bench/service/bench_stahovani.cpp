// Downloads a 200-file, 20 MB course from the local KvizelSluzba over TLS, alternating our
// client (one connection for the whole job) with the curl program fetching the same file list
// and files in one run (one connection as well), and prints both throughputs.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "SpustenaSluzba.h"
#include "service/Pozadavky.h"
#include "service/SeznamSouboru.h"
#include "service/Stahovani.h"

using namespace kvizel;
using namespace kvizel::zkouska;

namespace {

constexpr int PocetSouboru = 200;
constexpr int VelikostSouboru = 100 * 1024;  // 200 x 100 KiB = 20 MiB

// Sorts a copy and takes the element at size / 2. With the default 9 rounds this is index 4, the
// exact middle.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The round count is the first argument, raised to at least 1, or 9 if no argument is given.
  const int kol = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

  QTemporaryDir koren;
  const QString balicky = koren.filePath(QStringLiteral("balicky"));
  ZapisSoubor(balicky + QStringLiteral("/sluzba.conf"), "[kt]\nverze = 2612011200\n");
  QRandomGenerator nahoda(42);
  // Random contents from a fixed seed, filled as 32-bit words (102400 / 4 = 25600 per file). Names
  // are zero-padded, 000 to 199.
  for (int i = 0; i < PocetSouboru; ++i) {
    QByteArray data(VelikostSouboru, Qt::Uninitialized);
    nahoda.fillRange(reinterpret_cast<quint32*>(data.data()), VelikostSouboru / 4);
    ZapisSoubor(balicky + QStringLiteral("/kt/obr/%1.jpg").arg(i, 3, 10, QLatin1Char('0')), data);
  }
  // One service instance serves every round of both clients; if it fails to start, the program
  // ends with 1.
  TSpustenaSluzba sluzba(balicky);
  if (!sluzba.Spust()) {
    std::fprintf(stderr, "KvizelSluzba did not start\n");
    return 1;
  }

  // curl's input: the list and every listed file, one process, one connection.
  QString konfigurace = QStringLiteral("url = \"%1/kvizel/download/kt.ini\"\noutput = \"kt.ini\"\n")
                            .arg(sluzba.Adresa());
  // Each file is given as a url/output pair. Outputs are relative to curl's working directory, and
  // --create-dirs creates kt/obr there.
  for (int i = 0; i < PocetSouboru; ++i) {
    const QString jmeno = QStringLiteral("obr/%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    konfigurace += QStringLiteral("url = \"%1/kvizel/download/kt/%2\"\noutput = \"kt/%2\"\n")
                       .arg(sluzba.Adresa(), jmeno);
  }
  ZapisSoubor(koren.filePath(QStringLiteral("curl.conf")), konfigurace.toUtf8());

  // 200 × 102400 / 1048576 = 19.53 MiB. This figure is used for both throughputs and printed as
  // 20.
  const double megabajty = double(PocetSouboru) * VelikostSouboru / (1024.0 * 1024.0);
  std::vector<double> nase, curl;
  // Each round gets its own directory, with the service's CA copied in before the clock starts.
  // The timing covers creating the connection and the whole download. Anything other than success
  // with all 200 files fails the round; a second connection only prints a warning.
  auto nasKlient = [&](int kolo) -> bool {
    const QString cil = koren.filePath(QStringLiteral("nase%1/").arg(kolo));
    QDir().mkpath(cil);
    QFile::copy(sluzba.SouborCA(), cil + QStringLiteral("sluzba-ca.pem"));
    QElapsedTimer t;
    t.start();
    TSpojeni spojeni(ParametryStahovani(sluzba.Adresa(), cil));
    const TVysledekStazeni v =
        StahniBalicek(spojeni, cil, QStringLiteral("kt"), TZpusobStazeni::Primo);
    const double s = t.nsecsElapsed() / 1e9;
    if (!v.Uspech || v.Stazeno != PocetSouboru) {
      std::fprintf(stderr, "download failed: %s\n", qPrintable(v.Chyba));
      return false;
    }
    if (spojeni.PocetSpojeni() != 1) {
      std::fprintf(stderr, "warning: %ld connections for one job\n", spojeni.PocetSpojeni());
    }
    nase.push_back(megabajty / s);
    QDir(cil).removeRecursively();
    return true;
  };
  // The timing includes starting the curl process. The round fails if curl runs past 300 s or
  // exits with a nonzero code.
  auto curlProgram = [&](int kolo) -> bool {
    const QString cil = koren.filePath(QStringLiteral("curl%1").arg(kolo));
    QDir().mkpath(cil);
    QProcess p;
    p.setWorkingDirectory(cil);
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("curl"),
            {QStringLiteral("-sS"), QStringLiteral("--fail"), QStringLiteral("--create-dirs"),
             QStringLiteral("--tlsv1.2"), QStringLiteral("--cacert"), sluzba.SouborCA(),
             QStringLiteral("-K"), koren.filePath(QStringLiteral("curl.conf"))});
    if (!p.waitForFinished(300000) || p.exitCode() != 0) {
      std::fprintf(stderr, "curl failed: %s\n", p.readAllStandardError().constData());
      return false;
    }
    curl.push_back(megabajty / (t.nsecsElapsed() / 1e9));
    QDir(cil).removeRecursively();
    return true;
  };
  for (int kolo = 0; kolo < kol; ++kolo) {
    // Who goes first alternates, so neither always meets the other's disk write-back.
    const bool ok =
        kolo % 2 == 0 ? nasKlient(kolo) && curlProgram(kolo) : curlProgram(kolo) && nasKlient(kolo);
    // A failed round ends the program with 1, and no summary is printed.
    if (!ok) return 1;
    std::printf("round %d: kvizel %.1f MB/s, curl %.1f MB/s\n", kolo + 1, nase.back(), curl.back());
  }
  const double n = Median(nase), c = Median(curl);
  // Each round's pair ran back to back, so its ratio is least touched by other load.
  std::vector<double> pomery;
  // A ratio above 1 means our client beat curl in that round.
  for (size_t i = 0; i < nase.size(); ++i) pomery.push_back(nase[i] / curl[i]);
  std::printf("course download (%d files, %.0f MiB, TLS, one connection), median of %d:\n",
              PocetSouboru, megabajty, kol);
  std::printf("  kvizel_service_core  %8.1f MB/s\n  curl program         %8.1f MB/s\n", n, c);
  // The goal is printed for reading only; the exit code stays 0 whatever the ratio.
  std::printf("  ratio of medians     %8.2f (goal >= 0.80)\n", n / c);
  std::printf("  median round ratio   %8.2f\n", Median(pomery));
  return 0;
}
