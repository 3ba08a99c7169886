#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;

namespace kvizel {

class IDialogTisku;
class ITiskarna;
class IZpravy;
class TAniKolecko;

// The printing program's only window: shows that it is printing, runs the print job once it
// is painted, and closes itself at the end, which ends the program.
class TfrmTiskProtokolu : public QWidget {
  Q_OBJECT
 public:
  // adresarAplikace ends with "/"; the exchange file is expected there.
  TfrmTiskProtokolu(const QString& adresarAplikace, ITiskarna& tiskarna, IDialogTisku& dialog,
                    IZpravy& zpravy, QWidget* rodic = nullptr);

  bool AllowExit() const { return allowExit_; }
  // Pages printed by the job; 0 when nothing was printed.
  int VytistenoStran() const { return vytistenoStran_; }

 Q_SIGNALS:
  void Dokonceno();

 protected:
  void showEvent(QShowEvent* udalost) override;
  void closeEvent(QCloseEvent* udalost) override;

 private:
  void tmrTiskTimer();
  void TiskniProtokol();

  QString fAdresarAplikace;
  ITiskarna& tiskarna_;
  IDialogTisku& dialog_;
  IZpravy& zpravy_;
  bool allowExit_ = false;
  bool spusteno_ = false;  // the job runs once, however often the window is shown
  int vytistenoStran_ = 0;
  QTimer tmrTisk;
  TAniKolecko* aniTisk = nullptr;
  QLabel* lblTisk = nullptr;
};

}  // namespace kvizel
