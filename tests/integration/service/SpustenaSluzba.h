#pragma once

// KvizelSluzba started as its own process on 127.0.0.1 with a packages directory of the
// test's making; shared by the integration tests and the benchmark.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kvizel::zkouska {

inline void ZapisSoubor(const QString& cesta, const QByteArray& obsah) {
  QDir().mkpath(QFileInfo(cesta).absolutePath());
  QFile f(cesta);
  if (f.open(QIODevice::WriteOnly)) f.write(obsah);
}

inline QByteArray PrectiSoubor(const QString& cesta) {
  QFile f(cesta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TSpustenaSluzba {
 public:
  // `balicky`: the packages directory; the state goes beside it.
  TSpustenaSluzba(QString balicky, QStringList volby = {})
      : fBalicky(std::move(balicky)), fVolby(std::move(volby)) {}
  ~TSpustenaSluzba() { Zastav(); }

  // Starts the service on a free port and waits (at most 15 s) for its port.
  bool Spust() {
    fSouborCA = fBalicky + QStringLiteral("-ca.pem");
    QStringList argumenty{QStringLiteral("--balicky"),   fBalicky,
                          QStringLiteral("--port"),      QStringLiteral("0"),
                          QStringLiteral("--ca-soubor"), fSouborCA};
    argumenty += fVolby;
    fProces.setProcessChannelMode(QProcess::SeparateChannels);
    // A file, not a pipe: a full pipe would stall the service.
    fProces.setStandardErrorFile(fBalicky + QStringLiteral("-log.txt"));
    fProces.start(QStringLiteral(KVIZEL_SLUZBA), argumenty);
    if (!fProces.waitForStarted(15000)) return false;
    const QDeadlineTimer limit(15000);
    QByteArray vystup;
    while (!limit.hasExpired()) {
      if (!fProces.waitForReadyRead(int(std::max<qint64>(1, limit.remainingTime())))) break;
      vystup += fProces.readAllStandardOutput();
      const qsizetype i = vystup.indexOf("Naslouchám na ");
      const qsizetype konec = vystup.indexOf('\n', i);
      if (i >= 0 && konec > i) {
        const QByteArray radek = vystup.mid(i, konec - i).trimmed();
        fPort = radek.mid(radek.lastIndexOf(':') + 1).toInt();
        fAdresa = QString::fromUtf8(radek.mid(radek.indexOf("http")));
        return fPort > 0;
      }
    }
    return false;
  }

  void Zastav() {
    if (fProces.state() == QProcess::NotRunning) return;
    fProces.terminate();
    if (!fProces.waitForFinished(10000)) {
      fProces.kill();
      fProces.waitForFinished(5000);
    }
  }

  QString Adresa() const { return fAdresa; }
  int Port() const { return fPort; }
  QString SouborCA() const { return fSouborCA; }
  // Log lines so far (one per request).
  QByteArray Log() const { return PrectiSoubor(fBalicky + QStringLiteral("-log.txt")); }

 private:
  QString fBalicky;
  QStringList fVolby;
  QProcess fProces;
  QString fSouborCA;
  QString fAdresa;
  int fPort = 0;
};

}  // namespace kvizel::zkouska
