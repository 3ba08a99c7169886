#pragma once

#include <QObject>

#include "platform/gui/SluzbyOkna.h"

namespace kvizel {

// The page that is never shown: it holds the measuring labels of the attachment tables.
class TRamecky : public QObject {
  Q_OBJECT
 public:
  explicit TRamecky(TSluzbyOkna& sluzby);

  QWidget* tbiTestovaciZalozka = nullptr;
};

}  // namespace kvizel
