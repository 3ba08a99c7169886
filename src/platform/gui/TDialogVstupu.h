#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;

namespace kvizel {

// The program's own modal box: a question with a line to type in, or a message to acknowledge,
// on a white rounded surface with a bold blue caption and box buttons, in the application font.
// Escape cancels, Enter takes the default button (OK), Tab moves between the line and the
// buttons; being modal, no key reaches the window behind it.
//
// It needs nothing but Qt Widgets, so the printing program, which is built without the
// screens, uses it too.
class TDialogVstupu : public QDialog {
 public:
  struct TNastaveni {
    QString Nadpis;           // window title and the blue caption
    QString Text;             // the question or the message
    bool SVstupem = false;    // a line to type in
    bool SeZrusenim = false;  // "Zrušit" beside OK
    int VelikostPisma = 18;   // of the text, the line and the buttons; the caption is bold
    QString Vychozi;          // the line's first value
    bool Tmavy = false;       // the dark look's colours
  };

  TDialogVstupu(QWidget* rodic, const TNastaveni& nastaveni);

  QString Vstup() const;

  // The line of a box with input; null otherwise.
  QLineEdit* edtVstup = nullptr;
  QLabel* lblNadpis = nullptr;
  QLabel* lblText = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnZrusit = nullptr;  // null without a cancel

  // A typed text; nullopt when cancelled (the box closed, Escape or "Zrušit").
  static std::optional<QString> ZeptejSe(QWidget* rodic, const QString& nadpis,
                                         const QString& otazka, int velikostPisma = 18,
                                         bool tmavy = false);
  // A message the user acknowledges with OK.
  static void Oznam(QWidget* rodic, const QString& nadpis, const QString& text,
                    int velikostPisma = 18, bool tmavy = false);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QRgb pozadi_, plocha_, okraj_;
};

// A box button of the house drawn by itself: filled rounded box, bold caption, a two-tone focus
// ring, greyed when disabled. A QPushButton, so a dialog's default-button rules hold for it.
class TTlacitkoDialogu : public QPushButton {
 public:
  TTlacitkoDialogu(const QString& text, QRgb vypln, QRgb barvaTextu, QRgb okraj, QWidget* rodic);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QRgb vypln_;
  QRgb barvaTextu_;
  QRgb okraj_;  // 0: none
};

}  // namespace kvizel
