// The applause player as a plug-in of its own: Qt Multimedia and the sound libraries behind it
// are loaded with it, when the applause first plays, not when the program starts.
#include <QAudioOutput>
#include <QMediaPlayer>

extern "C" Q_DECL_EXPORT QObject* kvizel_vytvor_prehravac(QObject* rodic) {
  auto* prehravac = new QMediaPlayer(rodic);
  auto* vystup = new QAudioOutput(prehravac);
  vystup->setVolume(1.0f);
  prehravac->setAudioOutput(vystup);
  return prehravac;
}
