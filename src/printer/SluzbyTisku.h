#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QWidget;

// The printer, the printer dialog and message boxes, reached through small interfaces so
// that tests print to PDF files and answer in place of real dialogs.
namespace kvizel {

class ITiskarna {
 public:
  virtual ~ITiskarna() = default;
  virtual std::unique_ptr<QPrinter> VytvorTiskarnu() = 0;
};

class IDialogTisku {
 public:
  virtual ~IDialogTisku() = default;
  // Lets the user choose the printer, copies and page range; false when cancelled.
  virtual bool VyberTiskarnu(QPrinter& tiskarna, QWidget* rodic) = 0;
};

class IZpravy {
 public:
  virtual ~IZpravy() = default;
  // A modal message the user acknowledges.
  virtual void ZobrazZpravu(const QString& text, QWidget* rodic) = 0;
};

// The real ones: the system's default printer at its full resolution, QPrintDialog (which
// also offers printing to a PDF file), the program's own message box.
class TTiskarna : public ITiskarna {
 public:
  std::unique_ptr<QPrinter> VytvorTiskarnu() override;
};

class TDialogTisku : public IDialogTisku {
 public:
  bool VyberTiskarnu(QPrinter& tiskarna, QWidget* rodic) override;
};

class TZpravy : public IZpravy {
 public:
  void ZobrazZpravu(const QString& text, QWidget* rodic) override;
};

}  // namespace kvizel
