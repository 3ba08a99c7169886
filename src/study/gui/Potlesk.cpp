#include "study/gui/Potlesk.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace kvizel {

TPotlesk::TPotlesk(QObject* rodic) : QObject(rodic) {
  tmrUkazkaPotlesku = new QTimer(this);
  tmrUkazkaPotlesku->setSingleShot(true);
  tmrUkazkaPotlesku->setInterval(2000);
}

void TPotlesk::Prehraj(const QString& soubor, bool ukazka) {
  if (!QFileInfo::exists(soubor)) return;
  if (!MediaPlayer) {
    MediaPlayer = new QMediaPlayer(this);
    MediaPlayer->setObjectName(QStringLiteral("MediaPlayer"));
    audio_ = new QAudioOutput(this);
    MediaPlayer->setAudioOutput(audio_);
    connect(tmrUkazkaPotlesku, &QTimer::timeout, MediaPlayer, &QMediaPlayer::stop);
  }
  tmrUkazkaPotlesku->stop();
  MediaPlayer->stop();
  MediaPlayer->setSource(QUrl::fromLocalFile(soubor));
  audio_->setVolume(1.0f);
  MediaPlayer->play();
  // The sample stops after two seconds without holding up the window.
  if (ukazka) tmrUkazkaPotlesku->start();
}

TPotleskThread::TPotleskThread(TPotlesk& potlesk, QString soubor)
    : potlesk_(potlesk), fSoubor(std::move(soubor)) {}

void TPotleskThread::Execute() {
  Synchronize([&] { potlesk_.Prehraj(fSoubor, fUkazka); });
}

}  // namespace kvizel
