#include "platform/gui/OdlozenaIkona.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>
#include <optional>

namespace kvizel {

namespace {

// Draws the SVG itself, as Qt's own SVG icon engine would, without loading that engine's
// plug-in at start: the file is parsed when the icon is first drawn or measured.
class TOdlozenaIkona : public QIconEngine {
 public:
  explicit TOdlozenaIkona(QString cesta) : d_(std::make_shared<TData>()) {
    d_->Cesta = std::move(cesta);
  }

  void paint(QPainter* p, const QRect& kam, QIcon::Mode mod, QIcon::State) override {
    const qreal pomer = p->device() ? p->device()->devicePixelRatio() : 1;
    QPixmap pix = Nakresli(kam.size() * pomer, mod);
    pix.setDevicePixelRatio(pomer);
    p->drawPixmap(kam, pix);
  }
  QPixmap pixmap(const QSize& velikost, QIcon::Mode mod, QIcon::State) override {
    return Nakresli(velikost, mod);
  }
  // QIcon asks in device pixels and sets the ratio on what it gets.
  QPixmap scaledPixmap(const QSize& velikost, QIcon::Mode mod, QIcon::State, qreal) override {
    return Nakresli(velikost, mod);
  }
  QSize actualSize(const QSize& velikost, QIcon::Mode, QIcon::State) override {
    const QSize vlastni = Svg().defaultSize();
    return vlastni.isEmpty() ? velikost : vlastni.scaled(velikost, Qt::KeepAspectRatio);
  }
  QString key() const override { return QStringLiteral("TOdlozenaIkona"); }
  QIconEngine* clone() const override { return new TOdlozenaIkona(*this); }
  bool isNull() override { return false; }

 private:
  // Copies share the parsed file and the pixmaps drawn from it.
  struct TData {
    QString Cesta;
    std::optional<QSvgRenderer> Svg;
    QHash<quint64, QPixmap> Nakreslene;
  };

  QSvgRenderer& Svg() {
    if (!d_->Svg) d_->Svg.emplace(d_->Cesta);
    return *d_->Svg;
  }

  QPixmap Nakresli(QSize velikost, QIcon::Mode mod) {
    if (velikost.isEmpty()) return {};
    const quint64 klic =
        (quint64(velikost.width()) << 34) | (quint64(velikost.height()) << 4) | quint64(mod);
    if (const auto i = d_->Nakreslene.constFind(klic); i != d_->Nakreslene.constEnd()) return *i;
    QPixmap pix;
    if (mod == QIcon::Normal || mod == QIcon::Active) {
      pix = QPixmap(actualSize(velikost, mod, QIcon::Off));
      pix.fill(Qt::transparent);
      QPainter p(&pix);
      Svg().render(&p);
    } else {
      // Disabled and selected: the style's own treatment of the normal picture.
      const QPixmap normalni = Nakresli(velikost, QIcon::Normal);
      QStyleOption volba;
      volba.palette = QGuiApplication::palette();
      pix = QApplication::style()->generatedIconPixmap(mod, normalni, &volba);
    }
    d_->Nakreslene.insert(klic, pix);
    return pix;
  }

  std::shared_ptr<TData> d_;
};

}  // namespace

QIcon OdlozenaIkona(const QString& cesta) {
  return QIcon(new TOdlozenaIkona(cesta));
}

}  // namespace kvizel
