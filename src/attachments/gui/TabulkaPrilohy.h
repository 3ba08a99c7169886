#pragma once

#include <QFont>
#include <QWidget>
#include <vector>

#include "attachments/RozlozeniTabulky.h"

namespace kvizel {

// The content of scbTabulka: the whole table painted by one widget, only the cells that an
// exposed area touches. Each drawn cell keeps its names as light objects, "rctTab_c_r" with
// the rectangle in its "geometrie" property and, inside it, "lblTab_c_r" with "text" and
// "geometrie" (relative to the rectangle); the two spacers likewise. A widget per cell would
// cost a table of thousands of cells most of its build time and memory.
class TTabulkaPrilohy : public QWidget {
  Q_OBJECT
 public:
  explicit TTabulkaPrilohy(QWidget* rodic = nullptr);

  // Shows a laid-out table in the given font (family and size; bold is per cell).
  void Nastav(TRozlozeniTabulky rozlozeni, const QFont& pismo);
  // Removes every cell and both spacers (ZrusTabulku).
  void Zrus();
  const TRozlozeniTabulky& Rozlozeni() const { return rozlozeni_; }
  bool Prazdna() const { return rozlozeni_.Bunky.empty(); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TRozlozeniTabulky rozlozeni_;
  QFont pismo_, tucne_;
  QObject* jmena_ = nullptr;  // parent of the named cell objects
};

}  // namespace kvizel
