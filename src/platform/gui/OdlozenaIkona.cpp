#include "platform/gui/OdlozenaIkona.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>

namespace kvizel {

namespace {

class TOdlozenaIkona : public QIconEngine {
 public:
  explicit TOdlozenaIkona(QString cesta) : cesta_(std::move(cesta)) {}

  void paint(QPainter* p, const QRect& kam, QIcon::Mode mod, QIcon::State stav) override {
    Ikona().paint(p, kam, Qt::AlignCenter, mod, stav);
  }
  QPixmap pixmap(const QSize& velikost, QIcon::Mode mod, QIcon::State stav) override {
    return Ikona().pixmap(velikost, mod, stav);
  }
  QPixmap scaledPixmap(const QSize& velikost, QIcon::Mode mod, QIcon::State stav,
                       qreal pomer) override {
    return Ikona().pixmap(velikost, pomer, mod, stav);
  }
  QSize actualSize(const QSize& velikost, QIcon::Mode mod, QIcon::State stav) override {
    return Ikona().actualSize(velikost, mod, stav);
  }
  QList<QSize> availableSizes(QIcon::Mode mod, QIcon::State stav) override {
    return Ikona().availableSizes(mod, stav);
  }
  QString key() const override { return QStringLiteral("TOdlozenaIkona"); }
  QIconEngine* clone() const override { return new TOdlozenaIkona(*this); }
  bool isNull() override { return false; }

 private:
  // Copies share the parsed icon.
  const QIcon& Ikona() {
    if (!ikona_) ikona_ = std::make_shared<QIcon>(cesta_);
    return *ikona_;
  }

  QString cesta_;
  std::shared_ptr<QIcon> ikona_;
};

}  // namespace

QIcon OdlozenaIkona(const QString& cesta) {
  return QIcon(new TOdlozenaIkona(cesta));
}

}  // namespace kvizel
