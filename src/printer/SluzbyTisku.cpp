/*
 * Implements the print-service interfaces with a high-resolution QPrinter named for the test
 * protocol, a QPrintDialog that allows file output, page ranges, collation and page size, and a
 * message shown through TDialogVstupu::Oznam.
 */
#include "printer/SluzbyTisku.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/XmlSoubor.h"
#include "platform/gui/TDialogVstupu.h"

namespace kvizel {

std::unique_ptr<QPrinter> TTiskarna::VytvorTiskarnu() {
  auto tiskarna = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Also the name the dialog offers for a PDF file.
  tiskarna->setDocName(Text("Protokol testu"));
  return tiskarna;
}

bool TDialogTisku::VyberTiskarnu(QPrinter& tiskarna, QWidget* rodic) {
  QPrintDialog dialog(&tiskarna, rodic);
  dialog.setWindowTitle(Text("Tisk protokolu"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                    QAbstractPrintDialog::PrintCollateCopies |
                    QAbstractPrintDialog::PrintShowPageSize);
  // Page numbers offered for a range run from 1 to 9999, not from the report's page count.
  dialog.setMinMax(1, 9999);
  return dialog.exec() == QDialog::Accepted;
}

void TZpravy::ZobrazZpravu(const QString& text, QWidget* rodic) {
  TDialogVstupu::Oznam(rodic, Text("Tisk protokolu"), text);
}

}  // namespace kvizel
