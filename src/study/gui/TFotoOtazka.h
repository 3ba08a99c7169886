#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <functional>
#include <vector>

class QScrollArea;
class QToolButton;

namespace kvizel {

class TPlochaZoomu;

// The question picture viewer page: a header with the back button over a scroll view in
// which the picture is shown fitted and zoomed by the wheel around the last clicked point.
class TFotoOtazka : public QWidget {
  Q_OBJECT
 public:
  explicit TFotoOtazka(QWidget* parent = nullptr);

  // Loads the picture and fits it to the view; false, with nothing changed and the reason in
  // `chyba`, when the file is missing, cannot be read or is larger than NejvicePixelu. The
  // fitted view is decoded at the size it is shown; the full picture when zoomed past it.
  bool ZobrazObrazek(const QString& cesta, QString* chyba = nullptr);
  static constexpr qint64 NejvicePixelu = 200'000'000;
  // Whether the picture is decoded at its natural size (after a zoom past the fitted view).
  bool PlneRozliseni() const { return plne_; }
  // Fits the whole picture into the view.
  void SetBitmapNorm();
  // The one place the zoom changes: clamps it and keeps the picture point under the anchor.
  void SetScaleBitmap(float x);

  float ScaleBitmap() const { return FScaleBitmap; }
  // Natural size of the picture (width, height).
  QPointF BitmapNorm() const { return FBitmapNorm; }
  // Zoom anchor in view coordinates; (0, 0) stands for the centre of the view.
  QPointF MousePos() const { return FMousePos; }

  // The main window's diagonal, the divisor of the wheel step; this widget's window by default.
  void setUhloprickaOkna(std::function<float()> uhlopricka);

  Q_SIGNAL void zpet();

 protected:
  bool eventFilter(QObject* objekt, QEvent* udalost) override;
  void keyPressEvent(QKeyEvent* udalost) override;
  void showEvent(QShowEvent* udalost) override;

 private:
  void PriblizKrokem(float delta);
  float UhloprickaOkna() const;
  bool NactiUrovne(const QSize& velikost);

  QScrollArea* vsbFotoOtazka;
  TPlochaZoomu* layZoom;
  // The picture at natural size and then halved again and again: drawing from the level just
  // above the shown size keeps strong reductions smooth and cheap.
  std::vector<QImage> urovne_;
  QPointF FBitmapNorm;
  float FScaleBitmap = 0;
  QPointF FMousePos;
  std::function<float()> uhloprickaOkna_;
  // The fit asked for while the page was hidden is repeated when the view has its real size.
  bool prizpusobitPriZobrazeni_ = false;
  QString cesta_;
  bool plne_ = false;
  // The back button waiting for its icon until the viewer is first shown; null once it has it.
  QToolButton* zpatkyBezIkony_ = nullptr;
};

}  // namespace kvizel
