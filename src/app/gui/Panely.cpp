/*
 * Builds the window's overlay layers: a toast bar, the loading, info and warning boxes, and the
 * about screen, each a TVrstva subclass whose controls are exposed as fields. The three message
 * boxes follow one recipe. VytvorStredovyBox centres a rounded, translucent box in the layer, and
 * Nadpis adds a heading row with the icon on the chosen side. The info and warning boxes also get
 * a blue rule from Cara. The toast places its bar by hand in resizeEvent rather than through a
 * layout. The about screen paints its own background, scrolls its rows in a column and turns
 * clicks on the web label into the webKlik signal.
 */
#include "app/gui/Panely.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/Posuv.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

// The logo with its shadow baked in, once: a graphics effect would blur it on every repaint.
QPixmap ObrazekSeStinem(const QPixmap& obrazek) {
  // The blur margin and offset are given in logical pixels and scaled to the pixmap's device
  // pixels. At ratio 2 the margin is 10 px on each side and the shadow shifts by (4, 6), and the
  // canvas grows by twice the margin, so a 144×144 pixmap gives 164×164.
  const qreal dpr = obrazek.devicePixelRatio();
  const int rozmazani = qRound(5 * dpr);
  const QPoint posun(qRound(2 * dpr), qRound(3 * dpr));
  const QSize plocha = obrazek.size() + QSize(2 * rozmazani, 2 * rozmazani);
  // An alpha-only image that starts fully transparent holds just the logo's silhouette for
  // RozmazStin. Each painter is closed in its own scope so its drawing is finished before the
  // image is used.
  QImage tvar(plocha, QImage::Format_Alpha8);
  tvar.fill(0);
  {
    QPainter p(&tvar);
    p.drawPixmap(rozmazani, rozmazani, obrazek);
  }
  const QImage stin = RozmazStin(tvar, rozmazani, QColor(63, 63, 63, 180));
  QPixmap vysledek(plocha);
  vysledek.fill(Qt::transparent);
  {
    // The shadow is drawn first, shifted by posun, and the logo is drawn over it at the unshifted
    // margin, so only the shadow's down-right spill shows around the logo.
    QPainter p(&vysledek);
    p.drawImage(posun, stin);
    p.drawPixmap(rozmazani, rozmazani, obrazek);
  }
  // Setting the ratio back makes the result's logical size the device size divided by dpr,
  // matching the logo plus its margins on a dense screen.
  vysledek.setDevicePixelRatio(dpr);
  return vysledek;
}

}  // namespace

TToastPanel::TToastPanel(QWidget* okno) : TVrstva(okno, false) {
  setObjectName(QStringLiteral("layToast"));
  rctMsgToast = new TZaoblenyPanel(this, 0xFF000000, 25);
  rctMsgToast->setObjectName(QStringLiteral("rctMsgToast"));
  rctMsgToast->setPruhlednost(0.7);
  auto* l = new QHBoxLayout(rctMsgToast);
  l->setContentsMargins(16, 4, 16, 4);
  lblToast =
      VytvorPopisek(rctMsgToast, QStringLiteral("lblToast"), QString(), 20, false, Qt::AlignCenter);
  NastavBarvuTextu(lblToast, barvy::White);
  l->addWidget(lblToast);
  SledujPismo(this, {"lblToast"});
}

void TToastPanel::resizeEvent(QResizeEvent*) {
  // On a wide window the bar keeps to the pages' readable column.
  const int sirka = std::min(width() - 80, SirkaSloupce);
  // The width leaves 40 on each side of a narrow window. The height asks the label how tall it
  // wraps at the bar width minus the 16+16 side margins, adds the 4+4 vertical margins and never
  // goes below 50. A label that reports no height-for-width returns −1, so the floor of 50
  // applies. For example, a 400-wide window with SirkaSloupce above 320 gives a 320-wide bar whose
  // text wraps at 288.
  const int vyska = std::max(50, lblToast->heightForWidth(sirka - 32) + 8);
  // The bar is centred horizontally, and its bottom edge sits 50 above the bottom of the layer.
  rctMsgToast->setGeometry((width() - sirka) / 2, height() - 50 - vyska, sirka, vyska);
}

// Layer margins of 30 keep the box clear of the sides on narrow windows. The equal stretches added
// above and below centre it vertically, and its minimum height sets how small it may get.
TZaoblenyPanel* VytvorStredovyBox(TVrstva* vrstva, const QString& jmeno, int vyska) {
  auto* l = new QVBoxLayout(vrstva);
  l->setContentsMargins(30, 0, 30, 0);
  auto* box = new TZaoblenyPanel(vrstva, 0xFFFAFAFA, 15);
  box->setObjectName(jmeno);
  box->setPruhlednost(0.95);
  box->setMinimumHeight(vyska);
  vrstva->setStin(box, 15, 18, QPoint(0, 3), QColor(0, 0, 0, 90));
  // A message box as wide as the label-value rows; centred by a row of its own rather than
  // by a wrapping widget, so the layer that draws its shadow stays its parent.
  box->setMaximumWidth(SirkaRadku);
  // Zero-stretch spacers beside a box with stretch 1 let the box take width up to SirkaRadku, and
  // any width beyond that is split evenly between the two sides.
  auto* radek = new QHBoxLayout;
  radek->addStretch(0);
  radek->addWidget(box, 1);
  radek->addStretch(0);
  l->addStretch(1);
  l->addLayout(radek);
  l->addStretch(1);
  return box;
}

namespace {

// In the heading row the title takes all spare width, and the icon sits at its left or right end
// according to ikonaVlevo.
QHBoxLayout* Nadpis(QWidget* box, QLabel* nadpis, QWidget* ikona, bool ikonaVlevo) {
  auto* h = new QHBoxLayout;
  h->setSpacing(8);
  if (ikonaVlevo) h->addWidget(ikona);
  h->addWidget(nadpis, 1);
  if (!ikonaVlevo) h->addWidget(ikona);
  Q_UNUSED(box);
  return h;
}

QLabel* Ikonka(QWidget* rodic, const QString& jmeno, const QString& ikona) {
  auto* i = new QLabel(rodic);
  i->setObjectName(jmeno);
  ObrazekPriZobrazeni(i, ikona, QSize(32, 32));
  i->setFixedSize(32, 32);
  return i;
}

QFrame* Cara(QWidget* rodic) {
  auto* c = new QFrame(rodic);
  c->setFixedHeight(4);
  NastavStyl(c, QStringLiteral("background: #00BFFF; border: none;"));
  return c;
}

}  // namespace

TNacitaniPanel::TNacitaniPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctNacitaniOtazek"));
  TZaoblenyPanel* box = VytvorStredovyBox(this, QStringLiteral("rctNacitaniBox"), 143);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(16, 14, 16, 14);
  l->setSpacing(10);
  lblNacitaniOtazek = VytvorPopisek(box, QStringLiteral("lblNacitaniOtazek"), QString(), 20, true);
  btnInfoClose =
      VytvorTlacitkoIkona(box, QStringLiteral("btnInfoClose"), QStringLiteral("info_panel"), 32);
  // The close button starts hidden, so the loading box offers no way out until something shows the
  // button.
  btnInfoClose->hide();
  l->addLayout(Nadpis(box, lblNacitaniOtazek, btnInfoClose, false));
  pbNacitaniOtazek = new QProgressBar(box);
  pbNacitaniOtazek->setObjectName(QStringLiteral("pbNacitaniOtazek"));
  pbNacitaniOtazek->setTextVisible(false);
  pbNacitaniOtazek->setFixedHeight(8);
  // The bar runs from 0 to 100 and starts at 0, so progress is reported as a percentage.
  pbNacitaniOtazek->setRange(0, 100);
  pbNacitaniOtazek->setValue(0);
  l->addWidget(pbNacitaniOtazek);
  auto* h = new QHBoxLayout;
  aniNacitaniOtazek = new TSpinner(box);
  aniNacitaniOtazek->setObjectName(QStringLiteral("aniNacitaniOtazek"));
  lblPocetNactenychOtazek = VytvorPopisek(box, QStringLiteral("lblPocetNactenychOtazek"), QString(),
                                          20, false, Qt::AlignCenter);
  h->addWidget(aniNacitaniOtazek);
  h->addWidget(lblPocetNactenychOtazek, 1);
  h->addSpacing(32);
  l->addLayout(h);
  SledujPismo(this, {"lblNacitaniOtazek", "lblPocetNactenychOtazek"});
}

TInfoPanel::TInfoPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("layInfoPanel"));
  TZaoblenyPanel* box = VytvorStredovyBox(this, QStringLiteral("rctInfoPanelBox"), 143);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(16, 14, 16, 14);
  l->setSpacing(10);
  lblInfoNadpis = VytvorPopisek(box, QStringLiteral("lblInfoNadpis"), QString(), 20, true);
  l->addLayout(Nadpis(box, lblInfoNadpis,
                      Ikonka(box, QStringLiteral("Image19"), QStringLiteral("info_panel")), false));
  l->addWidget(Cara(box));
  auto* h = new QHBoxLayout;
  aniInfoPanel = new TSpinner(box);
  aniInfoPanel->setObjectName(QStringLiteral("aniInfoPanel"));
  lblInfoText =
      VytvorPopisek(box, QStringLiteral("lblInfoText"), QString(), 18, false, Qt::AlignCenter);
  h->addWidget(aniInfoPanel);
  h->addWidget(lblInfoText, 1);
  h->addSpacing(32);
  l->addLayout(h);
}

TVarovaniPanel::TVarovaniPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("layWarning"));
  TZaoblenyPanel* box = VytvorStredovyBox(this, QStringLiteral("rctWarningBox"), 230);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(16, 14, 16, 16);
  l->setSpacing(10);
  lblWarningNadpis = VytvorPopisek(box, QStringLiteral("lblWarningNadpis"), QString(), 20, true);
  // Unlike the info and loading boxes, the warning box puts its icon to the left of the heading.
  l->addLayout(Nadpis(box, lblWarningNadpis,
                      Ikonka(box, QStringLiteral("imgWarning"), QStringLiteral("varovani")), true));
  l->addWidget(Cara(box));
  lblWarningText =
      VytvorPopisek(box, QStringLiteral("lblWarningText"), QString(), 18, false, Qt::AlignCenter);
  // The text takes the box's spare height, at least 60, and the fixed 100×43 OK button stays
  // centred below it.
  lblWarningText->setMinimumHeight(60);
  l->addWidget(lblWarningText, 1);
  btnWarningOK =
      VytvorTlacitkoBox(box, QStringLiteral("btnWarningOK"), QStringLiteral("lblWarningOK"),
                        QStringLiteral("OK"), barvy::SteelBlue, barvy::White, &lblWarningOK);
  btnWarningOK->setFixedSize(100, 43);
  l->addWidget(btnWarningOK, 0, Qt::AlignHCenter);
  SledujPismo(this, {"lblWarningNadpis", "lblWarningOK", "lblWarningText"});
}

TOAplikaciPanel::TOAplikaciPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctAppInfo"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* vsb = new QScrollArea(this);
  vsb->setObjectName(QStringLiteral("vsbAppInfo"));
  vsb->setWidgetResizable(true);
  vsb->setFrameShape(QFrame::NoFrame);
  // Both the scroll area and its viewport's content widget are transparent, so the background
  // drawn by paintEvent shows behind the rows.
  vsb->setStyleSheet(
      QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  // The rows sit in the readable column; the light blue ground stays full width.
  auto* sloupec = new QWidget(obsah);
  auto* lo = new QVBoxLayout(sloupec);
  auto* ls = new QVBoxLayout(obsah);
  ls->setContentsMargins(0, 0, 0, 0);
  ls->addWidget(VeSloupci(sloupec, SirkaRadku));
  lo->setContentsMargins(0, 20, 0, 20);
  lo->setSpacing(8);
  // Adds a centred label to the column. okraj is its left and right content margin, 15 unless
  // given, which is why the title row passes 10.
  auto pridej = [&](const QString& jmeno, const QString& text, int velikost, bool tucne,
                    int okraj = 15) {
    QLabel* p = VytvorPopisek(sloupec, jmeno, text, velikost, tucne, Qt::AlignCenter);
    p->setContentsMargins(okraj, 0, okraj, 0);
    lo->addWidget(p);
    return p;
  };
  lblInfoApp = pridej(QStringLiteral("lblInfoApp"),
                      QString::fromUtf8("Kvizel   STK / SME / K / ADR"), 20, true, 10);
  NastavBarvuTextu(lblInfoApp, barvy::Crimson);
  lblVerzeApp = pridej(QStringLiteral("lblVerzeApp"), QStringLiteral("verze: "), 20, false);
  lblAboutPopis = pridej(QStringLiteral("lblAboutPopis"),
                         QString::fromUtf8("Aplikace pro prohlubování znalostí"), 20, false);
  imgInfoAppSTK = new QLabel(sloupec);
  imgInfoAppSTK->setObjectName(QStringLiteral("imgInfoAppSTK"));
  // The logo and its shadow's margin of 5 above and below.
  ObrazekPriZobrazeni(imgInfoAppSTK, QStringLiteral("logo"), QSize(72, 72), ObrazekSeStinem);
  imgInfoAppSTK->setFixedHeight(72 + 2 * 5);
  imgInfoAppSTK->setAlignment(Qt::AlignCenter);
  lo->addSpacing(6);
  lo->addWidget(imgInfoAppSTK);
  lo->addSpacing(6);
  lblVyrobce = pridej(QStringLiteral("lblVyrobce"), QString::fromUtf8("Výrobce: "), 20, false);
  lblModel = pridej(QStringLiteral("lblModel"), QStringLiteral("Model: "), 20, false);
  lblOS = pridej(QStringLiteral("lblOS"), QString::fromUtf8("Systém: "), 20, false);
  lblID = pridej(QStringLiteral("lblID"), QStringLiteral("ID: "), 20, false);
  lblCopyright = pridej(QStringLiteral("lblCopyright"), QString(), 20, false);
  lblEmail = pridej(QStringLiteral("lblEmail"), QStringLiteral("Email: "), 20, false);
  lblGoToWeb = pridej(QStringLiteral("lblGoToWeb"), QString(), 20, true);
  QFont f = lblGoToWeb->font();
  f.setUnderline(true);
  lblGoToWeb->setFont(f);
  NastavBarvuTextu(lblGoToWeb, 0xFF0B4F8A);
  lblGoToWeb->setCursor(Qt::PointingHandCursor);
  // The panel filters the link label's own events, so eventFilter below handles a click on it.
  lblGoToWeb->installEventFilter(this);
  lo->addSpacing(10);
  btnInfoAppOK =
      VytvorTlacitkoBox(sloupec, QStringLiteral("btnInfoAppOK"), QStringLiteral("lblAboutOK"),
                        QStringLiteral("OK"), barvy::White, barvy::Black, &lblAboutOK);
  btnInfoAppOK->setFixedSize(120, 44);
  btnInfoAppOK->setOkraj(0xFF90A4AE, 1);
  lo->addWidget(btnInfoAppOK, 0, Qt::AlignHCenter);
  lo->addStretch(1);
  VlozDoPosuvu(vsb, obsah);
  l->addWidget(vsb);
  SledujPismo(this, {"lblAboutOK", "lblAboutPopis", "lblCopyright", "lblEmail", "lblGoToWeb",
                     "lblID", "lblInfoApp", "lblModel", "lblOS", "lblVerzeApp", "lblVyrobce"});
}

// Only a left-button release on the web label is consumed and turned into webKlik. Every other
// event, including other mouse buttons on the label, is passed on to TVrstva's filter.
bool TOAplikaciPanel::eventFilter(QObject* o, QEvent* e) {
  if (o == lblGoToWeb && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    Q_EMIT webKlik();
    return true;
  }
  return TVrstva::eventFilter(o, e);
}

// Fills the whole layer, not just the column, with the colour that BarvaVyplne returns for
// PowderBlue. Nothing else is drawn here, so the child widgets supply all the visible content.
void TOAplikaciPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor::fromRgba(BarvaVyplne(barvy::PowderBlue)));
}

}  // namespace kvizel
