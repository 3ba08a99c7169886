/*
 * Plays an applause file through a player object loaded from a plug-in on first use. The player is
 * driven only through Qt meta-object calls by name (stop, setSource, play), so no multimedia
 * headers are needed here. A single-shot timer, made with the object, stops the player when only a
 * sample was asked for. TPotleskThread passes its file and sample flag back to Prehraj inside
 * Synchronize.
 */
#include "study/gui/Potlesk.h"

#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include "platform/Moduly.h"

namespace kvizel {

TPotlesk::TPotlesk(QObject* rodic) : QObject(rodic) {
  tmrUkazkaPotlesku = new QTimer(this);
  tmrUkazkaPotlesku->setSingleShot(true);
  tmrUkazkaPotlesku->setInterval(2000);
}

void TPotlesk::Prehraj(const QString& soubor, bool ukazka) {
  if (!QFileInfo::exists(soubor)) return;
  if (!MediaPlayer) {
    QString chyba;
    using TVytvor = QObject* (*)(QObject*);
    const auto vytvor = reinterpret_cast<TVytvor>(
        FunkceModulu(QStringLiteral("kvizel_prehravac"), "kvizel_vytvor_prehravac", &chyba));
    if (!vytvor) {
      qWarning("%s", qPrintable(chyba));  // the applause is a nicety: the test goes on silent
      return;
    }
    MediaPlayer = vytvor(this);
    MediaPlayer->setObjectName(QStringLiteral("MediaPlayer"));
    connect(tmrUkazkaPotlesku, &QTimer::timeout, MediaPlayer,
            [p = MediaPlayer] { QMetaObject::invokeMethod(p, "stop"); });
  }
  // A sample timer that is still running is stopped first, so a full applause started within two
  // seconds of a sample is not cut short.
  tmrUkazkaPotlesku->stop();
  QMetaObject::invokeMethod(MediaPlayer, "stop");
  QMetaObject::invokeMethod(MediaPlayer, "setSource", Q_ARG(QUrl, QUrl::fromLocalFile(soubor)));
  QMetaObject::invokeMethod(MediaPlayer, "play");
  // The sample stops after two seconds without holding up the window.
  if (ukazka) tmrUkazkaPotlesku->start();
}

TPotleskThread::TPotleskThread(TPotlesk& potlesk, QString soubor)
    : potlesk_(potlesk), fSoubor(std::move(soubor)) {}

void TPotleskThread::Execute() {
  Synchronize([&] { potlesk_.Prehraj(fSoubor, fUkazka); });
}

}  // namespace kvizel
