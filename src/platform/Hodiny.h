#pragma once

#include <QDateTime>

namespace kvizel {

// Where the date and time come from: the system clock in the program, a clock that tests set
// by hand, so that a protocol's dates are known in advance.
class THodiny {
 public:
  virtual ~THodiny() = default;
  virtual QDateTime Ted() const = 0;
};

class TSystemoveHodiny : public THodiny {
 public:
  QDateTime Ted() const override { return QDateTime::currentDateTime(); }
};

class TRucniHodiny : public THodiny {
 public:
  explicit TRucniHodiny(QDateTime ted) : ted_(std::move(ted)) {}
  QDateTime Ted() const override { return ted_; }
  void Nastav(QDateTime ted) { ted_ = std::move(ted); }
  void Posun(int sekundy) { ted_ = ted_.addSecs(sekundy); }

 private:
  QDateTime ted_;
};

}  // namespace kvizel
