/*
 * The printing program's window: the constructor lays out a fixed white sunken panel with a
 * spinning animation and a label, and centres the window on the primary screen. The first show
 * starts the animation and a 200 ms timer; its tick runs the job, stops the animation, allows
 * closing, closes the window and emits Dokonceno. The job reads the exchange file, asks for a
 * printer, lays out one report only to count pages, and prints with a second report that knows the
 * total. The file is deleted after a print or a cancelled dialog, and kept when reading, the page
 * range or printing fails.
 */
#include "printer/uVyhodnoceni.h"

#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QScreen>

#include "platform/XmlSoubor.h"
#include "printer/SluzbyTisku.h"
#include "printer/TAniKolecko.h"
#include "printer/rVyhodnoceni.h"
#include "protocol/Protokol.h"

namespace kvizel {

TfrmTiskProtokolu::TfrmTiskProtokolu(const QString& adresarAplikace, ITiskarna& tiskarna,
                                     IDialogTisku& dialog, IZpravy& zpravy, QWidget* rodic)
    : QWidget(rodic, Qt::Window | Qt::FramelessWindowHint),
      fAdresarAplikace(adresarAplikace),
      tiskarna_(tiskarna),
      dialog_(dialog),
      zpravy_(zpravy) {
  setObjectName(QStringLiteral("frmTiskProtokolu"));
  setWindowTitle(Text("Tisk protokolu"));
  setFixedSize(397, 144);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("pnlTisk"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setLineWidth(2);
  panel->setAutoFillBackground(true);
  QPalette paleta = panel->palette();
  paleta.setColor(QPalette::Window, Qt::white);
  panel->setPalette(paleta);
  // setFixedSize has already run, so rect() is the final 397×144 area and the panel covers the
  // whole window.
  panel->setGeometry(rect());

  aniTisk = new TAniKolecko(panel);
  aniTisk->setObjectName(QStringLiteral("aniTisk"));
  aniTisk->setFixedSize(80, 80);
  lblTisk = new QLabel(Text("Tisk protokolu..."), panel);
  lblTisk->setObjectName(QStringLiteral("lblTisk"));
  QFont pismo(QStringLiteral("DejaVu Sans"));
  pismo.setPointSize(12);
  lblTisk->setFont(pismo);
  paleta = lblTisk->palette();
  paleta.setColor(QPalette::WindowText, Qt::black);
  lblTisk->setPalette(paleta);
  auto* rozvrzeni = new QHBoxLayout(panel);
  rozvrzeni->setContentsMargins(32, 0, 24, 0);
  rozvrzeni->setSpacing(28);
  rozvrzeni->addWidget(aniTisk);
  rozvrzeni->addWidget(lblTisk, 1);

  if (const QScreen* obrazovka = QGuiApplication::primaryScreen())
    move(obrazovka->availableGeometry().center() - rect().center());

  // The job starts a moment after showing, so the window is painted before the printer dialog.
  tmrTisk.setInterval(200);
  connect(&tmrTisk, &QTimer::timeout, this, &TfrmTiskProtokolu::tmrTiskTimer);
}

void TfrmTiskProtokolu::showEvent(QShowEvent* udalost) {
  QWidget::showEvent(udalost);
  if (!spusteno_) {
    spusteno_ = true;
    aniTisk->Spust();
    tmrTisk.start();
  }
}

void TfrmTiskProtokolu::closeEvent(QCloseEvent* udalost) {
  // Close requests that arrive while the job runs are refused; tmrTiskTimer sets allowExit_ just
  // before its own close().
  if (allowExit_)
    udalost->accept();
  else
    udalost->ignore();
}

void TfrmTiskProtokolu::tmrTiskTimer() {
  // The timer repeats, and the printer dialog runs a nested event loop, so the timer is stopped
  // first; otherwise it would start the job again from inside the dialog.
  tmrTisk.stop();
  TiskniProtokol();
  aniTisk->Zastav();
  allowExit_ = true;
  close();
  Q_EMIT Dokonceno();
}

void TfrmTiskProtokolu::TiskniProtokol() {
  const QString soubor = fAdresarAplikace + SouborProtokolu;
  const QString nadpisChyby = Text("Protokol testu nelze vytisknout.");
  // Read before asking for a printer: without a protocol there is nothing to choose one for.
  TProtokol protokol;
  QString chyba;
  if (!NactiProtokol(soubor, protokol, &chyba)) {
    zpravy_.ZobrazZpravu(nadpisChyby + QLatin1Char('\n') + chyba, this);
    return;
  }

  // Page and copy count are set before the dialog, so the dialog opens with A4 portrait and one
  // copy.
  std::unique_ptr<QPrinter> tiskarna = tiskarna_.VytvorTiskarnu();
  TfReport::NastavStranku(*tiskarna);
  tiskarna->setCopyCount(1);
  if (!dialog_.VyberTiskarnu(*tiskarna, this)) {
    // Nothing is printed; the file goes anyway, for it carries the examinee's name.
    QFile::remove(soubor);
    return;
  }

  int pocetStran = 0;
  {
    // The counting report lives only in this block, and its pageTotal stays 0 for the counting
    // pass.
    TfReport report;
    report.NactiData(protokol);
    pocetStran = report.PripravReport(*tiskarna);
  }
  // A range that misses every page would print nothing and lose the file: say so and keep it.
  if (tiskarna->printRange() == QPrinter::PageRange && !tiskarna->pageRanges().isEmpty() &&
      tiskarna->pageRanges().firstPage() > pocetStran) {
    zpravy_.ZobrazZpravu(nadpisChyby + QLatin1Char('\n') +
                             Text("Zvolený rozsah stran neobsahuje žádnou stranu protokolu "
                                  "(protokol má %1 %2). Protokol zůstal uložen, vytiskněte "
                                  "jej znovu.")
                                 .arg(pocetStran)
                                 .arg(pocetStran == 1  ? Text("stranu")
                                      : pocetStran < 5 ? Text("strany")
                                                       : Text("stran")),
                         this);
    return;
  }
  TfReport report;
  report.pageTotal = pocetStran;
  report.NactiData(protokol);
  if (!report.TiskniReport(*tiskarna, &chyba)) {
    zpravy_.ZobrazZpravu(nadpisChyby + QLatin1Char('\n') + chyba, this);
    return;
  }
  // This is the whole protocol's page count, whatever range was chosen.
  vytistenoStran_ = pocetStran;
  QFile::remove(soubor);
}

}  // namespace kvizel
