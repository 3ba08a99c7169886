/*
 * Runs the nginx site configuration from the source tree in front of a locally started service
 * over HTTPS. The certificate, package and upstream paths in it are rewritten to the test's
 * temporary directories. VolnyPort picks a loopback port for nginx, and a retry loop restarts
 * nginx on a new port when another process took the previous one. Once nginx answers a catalog
 * command, a package download checks that static files come from nginx while the file list comes
 * from the service. It also checks that the state directory beside the packages cannot be fetched.
 * The test is skipped when no nginx executable is found.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "SpustenaSluzba.h"
#include "service/Odpovedi.h"
#include "service/Stahovani.h"

using namespace kvizel;
using namespace kvizel::zkouska;

namespace {

// Binds a TCP socket to port 0 on loopback so the system assigns a free port, reads it back with
// getsockname and closes the socket, releasing the port. Returns 0 when binding or the lookup
// fails. The port is only known to be free at that moment, which the retry loop in the test allows
// for.
int VolnyPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t delka = sizeof a;
  int port = 0;
  if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&a), &delka) == 0) {
    port = ntohs(a.sin_port);
  }
  close(s);
  return port;
}

// The shipped site file, pointed at the test's directories, behind a real nginx.
TEST(Nginx, StatickeSouboryAPrikazyPresNginx) {
  const QString nginx = QStandardPaths::findExecutable(
      QStringLiteral("nginx"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
  if (nginx.isEmpty()) GTEST_SKIP() << "nginx is not installed";

  QTemporaryDir koren;
  const QString balicky = koren.filePath(QStringLiteral("balicky"));
  const QString aplikace = koren.filePath(QStringLiteral("app")) + QLatin1Char('/');
  ZapisSoubor(balicky + QStringLiteral("/sluzba.conf"), "[kt]\nverze = 2612011200\n");
  ZapisSoubor(balicky + QStringLiteral("/kt/otazky.xml"), QByteArray(5000, 'q'));
  // A file name with a space, checked below to arrive byte for byte.
  ZapisSoubor(balicky + QStringLiteral("/kt/obr/1 a.jpg"), QByteArray(70000, 'j'));

  // The service takes a port of its own choice.
  TSpustenaSluzba sluzba(balicky, {QStringLiteral("--http")});
  ASSERT_TRUE(sluzba.Spust());
  QDir().mkpath(aplikace);
  ASSERT_TRUE(QFile::copy(sluzba.SouborCA(), aplikace + QStringLiteral("sluzba-ca.pem")));

  // The service keeps its state in a directory beside the packages with the -stav suffix; the
  // site's certificate path is pointed there.
  const QString stav = balicky + QStringLiteral("-stav/");
  QString site = QString::fromUtf8(
      PrectiSoubor(QStringLiteral(KVIZEL_ZDROJ "/server/nginx/kvizel-sluzba.conf")));
  ASSERT_FALSE(site.isEmpty());
  // The IPv6 listen line is dropped so nginx binds only the loopback port set for each attempt.
  site.replace(QStringLiteral("listen [::]:443 ssl;"), QString());
  site.replace(QStringLiteral("/etc/ssl/kvizel/"), stav);
  site.replace(QStringLiteral("/srv/kvizel/balicky/"), balicky + QLatin1Char('/'));
  // The proxied address is moved from its fixed port to the port the service chose.
  site.replace(QStringLiteral("127.0.0.1:8080"), QStringLiteral("127.0.0.1:%1").arg(sluzba.Port()));
  const QString d = koren.path();
  // A minimal main configuration keeps nginx in the foreground as a single process, so QProcess
  // owns it. It also puts the pid, logs and temp paths under the temporary directory.
  ZapisSoubor(d + QStringLiteral("/nginx.conf"),
              QStringLiteral("daemon off;\nmaster_process off;\nworker_processes 1;\n"
                             "pid %1/nginx.pid;\nerror_log %1/error.log;\n"
                             "events { worker_connections 64; }\n"
                             "http {\n access_log %1/access.log;\n"
                             " client_body_temp_path %1/t1; proxy_temp_path %1/t2;\n"
                             " fastcgi_temp_path %1/t3; uwsgi_temp_path %1/t4;"
                             " scgi_temp_path %1/t5;\n include %1/site.conf;\n}\n")
                  .arg(d)
                  .toUtf8());
  // nginx gets a port that was free a moment ago; should another process take it first, nginx
  // gives up binding it (on its own output or in its log) and is started again on another.
  const QString chyby = d + QStringLiteral("/error.log");
  QProcess proces;
  QByteArray vystup;
  // Collects nginx's output across calls and looks for its bind failure message there or in the
  // error log.
  const auto Obsazeno = [&] {
    vystup += proces.readAll();
    return vystup.contains("still could not bind()") ||
           PrectiSoubor(chyby).contains("still could not bind()");
  };
  proces.setProcessChannelMode(QProcess::MergedChannels);
  TParametrySpojeni p;
  TOdpovedSluzby odpoved;
  for (int pokus = 0; pokus < 5; ++pokus) {
    const int port = VolnyPort();
    QString naPortu = site;
    naPortu.replace(QStringLiteral("listen 443 ssl;"),
                    QStringLiteral("listen 127.0.0.1:%1 ssl;").arg(port));
    ZapisSoubor(d + QStringLiteral("/site.conf"), naPortu.toUtf8());
    // The error log is removed before each attempt so a bind failure from an earlier attempt is
    // not counted again.
    QFile::remove(chyby);
    vystup.clear();
    proces.start(
        nginx, {QStringLiteral("-p"), d, QStringLiteral("-c"), d + QStringLiteral("/nginx.conf")});
    ASSERT_TRUE(proces.waitForStarted(10000));
    p = ParametryStahovani(QStringLiteral("https://localhost:%1").arg(port), aplikace);
    // nginx is ready when it answers; bounded wait.
    const QDeadlineTimer limit(15000);
    // Each try opens a new connection, since nginx may not be listening yet.
    do {
      TSpojeni spojeni(p);
      odpoved = spojeni.Prikaz(PrikazKatalogu, HlavickyKatalogu(55));
      if (odpoved.Uspech || proces.state() == QProcess::NotRunning || Obsazeno()) break;
      proces.waitForReadyRead(50);  // or 50 ms, taking what nginx says meanwhile
    } while (!limit.hasExpired());
    // Leaves the loop on success or on any failure that is not a port clash; the assertion below
    // then reports the latter with nginx's output and error log.
    if (odpoved.Uspech || !Obsazeno()) break;
    proces.kill();
    proces.waitForFinished(10000);
  }
  ASSERT_TRUE(odpoved.Uspech) << odpoved.Chyba.toStdString() << "\n"
                              << (vystup + proces.readAll()).toStdString()
                              << PrectiSoubor(chyby).toStdString();
  TNastaveni n;
  VychoziNastaveni(n);
  ASSERT_TRUE(NactiKatalog(odpoved.Text, n));
  // The version comes from the [kt] section of sluzba.conf written above.
  EXPECT_EQ(n.Kurz[0].WebVerze, QStringLiteral("2612011200"));

  TSpojeni spojeni(p);
  const TVysledekStazeni v =
      StahniBalicek(spojeni, aplikace, QStringLiteral("kt"), TZpusobStazeni::Primo);
  EXPECT_TRUE(v.Uspech) << v.Chyba.toStdString();
  EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kt/obr/1 a.jpg")), QByteArray(70000, 'j'));
  EXPECT_EQ(PrectiSoubor(aplikace + QStringLiteral("kt/otazky.xml")), QByteArray(5000, 'q'));
  // Files came from nginx itself, the list from the service.
  EXPECT_FALSE(sluzba.Log().contains("otazky.xml"));
  EXPECT_TRUE(sluzba.Log().contains("GET /kvizel/download/kt.ini 200"));
  // The service's keys beside the packages are never reachable.
  EXPECT_FALSE(spojeni
                   .Stahni(QStringLiteral("../balicky-stav/server-klic.pem"),
                           aplikace + QStringLiteral("klic.pem"))
                   .Uspech);

  // nginx runs in the foreground as a child, so it is stopped here, and killed if it does not
  // finish within 10 s.
  proces.terminate();
  if (!proces.waitForFinished(10000)) proces.kill();
}

}  // namespace
