#pragma once

#include <QObject>
#include <QString>

#include "platform/TPracovniVlakno.h"

class QTimer;

namespace kvizel {

// The applause after a passed test, and its two-second sample from the settings. The player (a
// QMediaPlayer) comes from the plug-in kvizel_prehravac at the first applause, so the program
// starts without the multimedia stack; without the plug-in there is no sound.
class TPotlesk : public QObject {
  Q_OBJECT
 public:
  explicit TPotlesk(QObject* rodic = nullptr);
  // Plays `soubor`; a missing file plays nothing.
  void Prehraj(const QString& soubor, bool ukazka);

  QObject* MediaPlayer = nullptr;
  QTimer* tmrUkazkaPotlesku = nullptr;  // ends the sample
};

// Plays the applause as a job of its own.
class TPotleskThread : public TPracovniVlakno {
  Q_OBJECT
 public:
  TPotleskThread(TPotlesk& potlesk, QString soubor);
  void setUkazka(bool u) { fUkazka = u; }

 protected:
  void Execute() override;

 private:
  TPotlesk& potlesk_;
  QString fSoubor;
  bool fUkazka = false;
};

}  // namespace kvizel
