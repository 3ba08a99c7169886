/*
 * Builds the home page: a title bar with menu and overview buttons above a vertically scrolling
 * column that holds a description, a measuring label, a two-by-two grid of tiles and a version
 * line. Each tile is a focusable widget that paints its own rounded frame and emits klik for a
 * left click released inside it, or for Space or Enter, but only while enabled. Disabling a tile
 * fades its frame, picture and caption; all four tiles start disabled. Widgets are public fields
 * whose object names match the field names, and SledujPismo receives the labels' names.
 */
#include "app/gui/DomovskaStranka.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/Posuv.h"
#include "platform/gui/TZkracenyPopisek.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

// The tile's picture as given: the tile hands it its own faded copy when disabled, so the label
// skips the style's greyed copy that a disabled QLabel would make again on every paint.
class TObrazekDlazdice : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    const QPixmap obrazek = pixmap();
    // An empty label paints nothing.
    if (obrazek.isNull()) return;
    // deviceIndependentSize divides by the device pixel ratio, so a 200 x 200 pixmap at ratio 2
    // fills 100 x 100 logical pixels, the label's fixed size.
    QRect cil(QPoint(), obrazek.deviceIndependentSize().toSize());
    cil.moveCenter(rect().center());
    QPainter p(this);
    p.drawPixmap(cil, obrazek);
  }
};

}  // namespace

// The three names become the object names of the tile, its picture and its caption; ikona names
// the picture loaded at 100 x 100.
TDlazdice::TDlazdice(QWidget* rodic, const QString& jmeno, const QString& jmenoObrazku,
                     const QString& jmenoPopisku, const QString& ikona, const QString& text)
    : QWidget(rodic) {
  setObjectName(jmeno);
  setCursor(Qt::PointingHandCursor);
  // Tab reaches the tile for keyboard use, but a click does not give it focus, so the dashed focus
  // frame appears only through the keyboard.
  setFocusPolicy(Qt::TabFocus);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(8, 12, 8, 12);
  l->setSpacing(6);
  Obrazek = new TObrazekDlazdice(this);
  Obrazek->setObjectName(jmenoObrazku);
  // Qualified because inside the class the bare name Obrazek means the label field, not the
  // function.
  ikona_ = kvizel::Obrazek(ikona, QSize(100, 100));
  Obrazek->setPixmap(ikona_);
  Obrazek->setFixedSize(100, 100);
  // Picture and caption let mouse events through, so press and release land on the tile itself.
  Obrazek->setAttribute(Qt::WA_TransparentForMouseEvents);
  Popisek = VytvorPopisek(this, jmenoPopisku, text, 20, true, Qt::AlignCenter);
  Popisek->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Picture and caption stay together in the middle however large the tile grows.
  l->addStretch(1);
  l->addWidget(Obrazek, 0, Qt::AlignHCenter);
  l->addWidget(Popisek);
  l->addStretch(1);
}

void TDlazdice::mouseReleaseEvent(QMouseEvent* e) {
  // Checking the release point lets the user cancel a click by dragging off the tile before
  // letting go.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
    Q_EMIT klik();
}

void TDlazdice::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  // Activation keys are consumed even on a disabled tile; any other key goes on to QWidget.
  if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) {
    if (isEnabled()) Q_EMIT klik();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TDlazdice::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    // A disabled tile fades out instead of merely greying its text: the frame in paintEvent,
    // the picture from a faded copy made once, the caption in a translucent colour.
    if (!isEnabled() && slabaIkona_.isNull()) {
      // The faded picture is made once, on the first disable, by drawing the icon at opacity Slabe
      // onto a transparent pixmap of the same pixel size; copying the device pixel ratio keeps it
      // the same logical size as ikona_.
      slabaIkona_ = QPixmap(ikona_.size());
      slabaIkona_.fill(Qt::transparent);
      QPainter p(&slabaIkona_);
      p.setOpacity(Slabe);
      p.drawPixmap(0, 0, ikona_);
      p.end();
      slabaIkona_.setDevicePixelRatio(ikona_.devicePixelRatio());
    }
    if (!isEnabled()) {  // again after a change of look: the caption's colour changed
      QPalette paleta = Popisek->palette();
      QColor text = paleta.color(QPalette::Active, QPalette::WindowText);
      text.setAlphaF(Slabe);
      // Only the Disabled group changes, taking the Active text colour at 0.35 alpha, so enabling
      // the tile brings back the normal colour with no further work.
      paleta.setColor(QPalette::Disabled, QPalette::WindowText, text);
      Popisek->setPalette(paleta);
    }
    // The label never greys its picture itself, so this swap is the only thing that fades it.
    Obrazek->setPixmap(isEnabled() ? ikona_ : slabaIkona_);
    update();
  }
  QWidget::changeEvent(e);
}

void TDlazdice::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The whole frame, fill included, is drawn at 0.35 opacity while disabled.
  p.setOpacity(isEnabled() ? 1.0 : Slabe);
  p.setPen(hasFocus() ? QPen(QColor::fromRgba(BarvaVyplne(0xFF1E5A96)), 2, Qt::DashLine)
                      : QPen(QColor::fromRgba(BarvaVyplne(0xFFD5DDE6)), 1));
  p.setBrush(QColor::fromRgba(BarvaVyplne(barvy::White)));
  // The 4.5 inset leaves a 4-pixel margin; the extra half pixel puts the 1-pixel antialiased pen
  // on pixel centres instead of spreading it over two.
  p.drawRoundedRect(QRectF(rect()).adjusted(4.5, 4.5, -4.5, -4.5), 12, 12);
}

// The outer column has no margins: the title bar on top at a fixed 48 pixels, the scroll area
// taking the rest.
TDomovskaStranka::TDomovskaStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiMain"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);

  rctMain = new TZaoblenyPanel(this, barvy::SteelBlue);
  rctMain->setObjectName(QStringLiteral("rctMain"));
  rctMain->setFixedHeight(48);
  auto* lista = new QHBoxLayout(rctMain);
  lista->setContentsMargins(0, 0, 0, 0);
  btnMenu = VytvorTlacitkoIkona(rctMain, QStringLiteral("btnMenu"), QStringLiteral("menu"), 48,
                                QString::fromUtf8("Nastavení"));
  lblNazevAplikace =
      new TZkracenyPopisek(QString::fromUtf8("Kvizel   STK / SME / K / ADR"), rctMain);
  lblNazevAplikace->setObjectName(QStringLiteral("lblNazevAplikace"));
  lblNazevAplikace->setAlignment(Qt::AlignCenter);
  NastavPismo(lblNazevAplikace, 20, true);
  NastavBarvuTextu(lblNazevAplikace, barvy::White);
  // The field is declared as QLabel*, so the cast is needed to reach TZkracenyPopisek's setStin.
  static_cast<TZkracenyPopisek*>(lblNazevAplikace)->setStin(QColor(0, 0, 0, 110));
  btnPrehled =
      VytvorTlacitkoIkona(rctMain, QStringLiteral("btnPrehled"), QStringLiteral("uspesnost"), 48,
                          QString::fromUtf8("Přehled (H)"));
  lista->addWidget(btnMenu);
  lista->addWidget(lblNazevAplikace, 1);
  lista->addWidget(btnPrehled);
  l->addWidget(rctMain);

  vsbUvod = new QScrollArea(this);
  vsbUvod->setObjectName(QStringLiteral("vsbUvod"));
  // Resizable content follows the viewport width; with the horizontal bar off, only vertical
  // scrolling remains.
  vsbUvod->setWidgetResizable(true);
  vsbUvod->setFrameShape(QFrame::NoFrame);
  vsbUvod->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  obsah->setObjectName(QStringLiteral("vsbUvodObsah"));
  auto* lo = new QVBoxLayout(obsah);
  lo->setContentsMargins(0, 12, 0, 8);
  lo->setSpacing(0);

  lblPopisAplikace = VytvorPopisek(obsah, QStringLiteral("lblPopisAplikace"),
                                   QString::fromUtf8("Aplikace pro prohlubování znalostí"), 20,
                                   false, Qt::AlignCenter);
  lblPopisAplikace->setContentsMargins(10, 4, 10, 8);
  NastavBarvuTextu(lblPopisAplikace, 0xFF37474F);
  lo->addWidget(lblPopisAplikace);

  // Only for measuring wrapped texts: empty between measurements, so it takes no room.
  auto* radekTest = new QHBoxLayout;
  // These margins, 50 left and 20 right, narrow the width at which a measured text wraps.
  radekTest->setContentsMargins(50, 0, 20, 0);
  lblTest = VytvorPopisek(obsah, QStringLiteral("lblTest"), QString(), 20);
  NastavBarvuTextu(lblTest, 0x00000000);
  radekTest->addWidget(lblTest);
  lo->addLayout(radekTest);

  gplUvod = new QWidget(obsah);
  gplUvod->setObjectName(QStringLiteral("gplUvod"));
  auto* mriz = new QGridLayout(gplUvod);
  mriz->setContentsMargins(12, 8, 12, 8);
  mriz->setSpacing(6);
  layUvodVyuka = new TDlazdice(gplUvod, QStringLiteral("layUvodVyuka"),
                               QStringLiteral("imgUvodVyuka"), QStringLiteral("lblUvodVyuka"),
                               QStringLiteral("vyuka"), QString::fromUtf8("Výuka"));
  layUvodTest =
      new TDlazdice(gplUvod, QStringLiteral("layUvodTest"), QStringLiteral("imgUvodTest"),
                    QStringLiteral("lblUvodTest"), QStringLiteral("test"), QStringLiteral("Test"));
  layUvodPrilohy = new TDlazdice(gplUvod, QStringLiteral("layUvodPrilohy"),
                                 QStringLiteral("imgUvodPrilohy"), QStringLiteral("lblUvodPrilohy"),
                                 QStringLiteral("prilohy"), QString::fromUtf8("Přílohy"));
  layUvodNavod = new TDlazdice(gplUvod, QStringLiteral("layUvodNavod"),
                               QStringLiteral("imgUvodNavod"), QStringLiteral("lblUvodNavod"),
                               QStringLiteral("navod"), QString::fromUtf8("Návod"));
  mriz->addWidget(layUvodVyuka, 0, 0);
  mriz->addWidget(layUvodTest, 0, 1);
  mriz->addWidget(layUvodPrilohy, 1, 0);
  mriz->addWidget(layUvodNavod, 1, 1);
  // Equal stretch on both rows and columns keeps the four tiles the same size as the page grows.
  mriz->setColumnStretch(0, 1);
  mriz->setColumnStretch(1, 1);
  mriz->setRowStretch(0, 1);
  mriz->setRowStretch(1, 1);
  // Nothing in this class enables the tiles again; each stays faded and ignores clicks until
  // enabled.
  for (TDlazdice* d : {layUvodVyuka, layUvodTest, layUvodPrilohy, layUvodNavod})
    d->setEnabled(false);
  // Stretch 1 gives the grid all spare height, so the version line stays at the bottom when the
  // content is shorter than the view.
  lo->addWidget(gplUvod, 1);

  lblVerzeDokumentu = VytvorPopisek(obsah, QStringLiteral("lblVerzeDokumentu"), QString(), 20,
                                    false, Qt::AlignCenter);
  lblVerzeDokumentu->setContentsMargins(10, 8, 10, 4);
  NastavBarvuTextu(lblVerzeDokumentu, 0xFF607D8B);
  lo->addWidget(lblVerzeDokumentu);

  VlozDoPosuvu(vsbUvod, VeSloupci(obsah));
  l->addWidget(vsbUvod, 1);
  // The names must match the objectName values set above.
  SledujPismo(this, {"lblNazevAplikace", "lblPopisAplikace", "lblTest", "lblUvodNavod",
                     "lblUvodPrilohy", "lblUvodTest", "lblUvodVyuka", "lblVerzeDokumentu"});
}

}  // namespace kvizel
