#include "platform/gui/Vzhled.h"

#include "platform/Paleta.h"
#include "platform/gui/OdlozenaIkona.h"
#include "platform/gui/PrvniZobrazeni.h"
#include "platform/gui/TZaoblenyPanel.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleHints>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>

namespace kvizel {

namespace {
bool tmavy_ = false;
// What a widget remembers of its look, in light values, so a change of look can redo it.
const char* const VlastnostBarvyTextu = "kvizelBarvaTextu";
const char* const VlastnostStylu = "kvizelStyl";
const char* const VlastnostIkon = "kvizelIkony";
const char* const VlastnostSvetle = "kvizelSvetlePozadi";
const char* const VlastnostPozadi = "kvizelPozadi";

void PouzijBarvuTextu(QWidget* w, QRgb svetla) {
  const QColor c = QColor::fromRgba(BarvaPisma(svetla));
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::Text, c);
  pal.setColor(QPalette::ButtonText, c);
  w->setPalette(pal);
}

QString PrevedStyl(const QString& styl) {
  if (!tmavy_) return styl;
  static const QRegularExpression barva(QStringLiteral("#([0-9A-Fa-f]{6})(?![0-9A-Fa-f])"));
  QString vysledek;
  qsizetype od = 0;
  for (auto it = barva.globalMatch(styl); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // The property the colour belongs to: the name before the nearest colon.
    const qsizetype dvojtecka = styl.lastIndexOf(QLatin1Char(':'), m.capturedStart());
    qsizetype zacatek = dvojtecka;
    while (zacatek > 0 && (styl[zacatek - 1].isLetter() || styl[zacatek - 1] == QLatin1Char('-')))
      --zacatek;
    const bool text = dvojtecka > 0 && styl.mid(zacatek, dvojtecka - zacatek) == u"color";
    const QRgb svetla = 0xFF000000u | m.captured(1).toUInt(nullptr, 16);
    vysledek += styl.mid(od, m.capturedStart() - od);
    vysledek += QColor::fromRgba(text ? BarvaPisma(svetla) : BarvaVyplne(svetla)).name();
    od = m.capturedEnd();
  }
  return vysledek + styl.mid(od);
}

QPalette TmavaPaleta() {
  QPalette p;
  const QColor text = QColor::fromRgba(BarvaPisma(barvy::Black));
  const QColor slaby(0xFF7A848E);
  p.setColor(QPalette::Window, QColor::fromRgba(BarvaVyplne(barvy::Pozadi)));
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, QColor::fromRgba(BarvaVyplne(barvy::White)));
  p.setColor(QPalette::AlternateBase, QColor::fromRgba(BarvaVyplne(barvy::Pozadi)));
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, QColor(0xFF343B45));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::Highlight, QColor::fromRgba(BarvaVyplne(barvy::SteelBlue)));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::ToolTipBase, QColor::fromRgba(BarvaVyplne(barvy::White)));
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::PlaceholderText, slaby);
  p.setColor(QPalette::Link, QColor::fromRgba(BarvaPisma(0xFF0B4F8A)));
  p.setColor(QPalette::Light, QColor(0xFF4A525C));
  p.setColor(QPalette::Midlight, QColor(0xFF3D444E));
  p.setColor(QPalette::Mid, QColor(0xFF2F353D));
  p.setColor(QPalette::Dark, QColor(0xFF15181C));
  p.setColor(QPalette::Shadow, Qt::black);
  for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, r, slaby);
  return p;
}

// A background colour set on the widget itself (the window's page colour, a bar's colour set
// by its palette) follows the look; its light value is taken the first time it is seen.
void PouzijPozadi(QWidget* w) {
  if (w->property(VlastnostSvetle).toBool() ||
      !w->palette().isBrushSet(QPalette::Active, QPalette::Window))
    return;
  QVariant v = w->property(VlastnostPozadi);
  if (!v.isValid()) {
    v = w->palette().color(QPalette::Active, QPalette::Window).rgba();
    w->setProperty(VlastnostPozadi, v);
  }
  const QColor c = QColor::fromRgba(BarvaVyplne(v.toUInt()));
  if (w->palette().color(QPalette::Active, QPalette::Window) == c) return;
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
}

void PouzijNaWidget(QWidget* w) {
  if (const QVariant v = w->property(VlastnostBarvyTextu); v.isValid())
    PouzijBarvuTextu(w, v.toUInt());
  if (const QVariant v = w->property(VlastnostStylu); v.isValid())
    w->setStyleSheet(PrevedStyl(v.toString()));
  if (const QVariant v = w->property(VlastnostIkon); v.isValid()) {
    if (auto* b = qobject_cast<QToolButton*>(w)) {
      const QStringList ikony = v.toStringList();
      b->setIcon(Ikona(ikony.value(tmavy_ ? 1 : 0)));
    }
  }
  PouzijPozadi(w);
}
}  // namespace

bool TmavyVzhled() {
  return tmavy_;
}

QRgb BarvaVyplne(QRgb svetla) {
  return tmavy_ ? TmavaVypln(svetla) : svetla;
}

QRgb BarvaPisma(QRgb svetla) {
  return tmavy_ ? TmavyText(svetla) : svetla;
}

namespace {
// The application's palette as the desktop gave it, before the dark look ever replaced it.
const QPalette& PaletaSystemu() {
  static const QPalette paleta = QGuiApplication::palette();
  return paleta;
}
}  // namespace

bool TmavaPlocha() {
  if (!qGuiApp) return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  const Qt::ColorScheme schema = QGuiApplication::styleHints()->colorScheme();
  if (schema != Qt::ColorScheme::Unknown) return schema == Qt::ColorScheme::Dark;
#endif
  // Without a reported scheme, a desktop theme that hands Qt a dark palette (a dark KDE or GTK
  // theme) says as much.
  const QPalette& p = PaletaSystemu();
  return p.color(QPalette::Window).lightness() < 128 &&
         p.color(QPalette::WindowText).lightness() > p.color(QPalette::Window).lightness();
}

namespace {
// A widget made while the dark look is on takes it before its first show, whatever colours its
// code gave its palette. And a style sheet above a widget puts back the palette it found when
// it first polished the widget whenever it polishes it again (at its first show, say): a text
// colour set since is set again after it.
class TObnovaBarev : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if ((e->type() == QEvent::Polish || e->type() == QEvent::StyleChange) && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (const QVariant v = w->property(VlastnostBarvyTextu); v.isValid())
        PouzijBarvuTextu(w, v.toUInt());
      if (tmavy_ && e->type() == QEvent::Polish) PouzijPozadi(w);
    }
    return false;
  }
};
}  // namespace

void NastavTmavyVzhled(bool tmavy) {
  // Applied even when the look stays: a window made since has its own colours to follow.
  const bool zmena = tmavy != tmavy_;
  tmavy_ = tmavy;
  if (!qApp) return;
  static TObnovaBarev* obnova = nullptr;
  if (!obnova) {
    obnova = new TObnovaBarev(qApp);
    qApp->installEventFilter(obnova);
  }
  if (zmena) QApplication::setPalette(tmavy ? TmavaPaleta() : PaletaSystemu());
  // Light and never dark: every widget has its own colours already (the start of the program).
  if (!zmena && !tmavy) return;
  const QWidgetList vse = QApplication::allWidgets();
  for (QWidget* w : vse) PouzijNaWidget(w);
  for (QWidget* w : vse) {
    // A disabled box greys its caption from the caption's colour: from the new one now.
    if (!w->isEnabled()) {
      QEvent e(QEvent::EnabledChange);
      QCoreApplication::sendEvent(w, &e);
    }
    w->update();
  }
}

void NastavStyl(QWidget* w, const QString& styl) {
  w->setProperty(VlastnostStylu, styl);
  w->setStyleSheet(PrevedStyl(styl));
}

void NastavIkonuVzhledu(QToolButton* b, const QString& svetla, const QString& tmava) {
  b->setProperty(VlastnostIkon, QStringList{svetla, tmava});
  b->setIcon(Ikona(tmavy_ ? tmava : svetla));
}

void SvetlePozadi(QWidget* w) {
  w->setProperty(VlastnostSvetle, true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, Qt::white);
  pal.setColor(QPalette::Base, Qt::white);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void NastavPismo(QWidget* w, int velikost, bool tucne) {
  QFont f = w->font();
  f.setPixelSize(velikost);
  f.setBold(tucne);
  w->setFont(f);
}

void NastavPismoPriZobrazeni(QWidget* w, int velikost, bool tucne) {
  PriPrvnimZobrazeni(w, [w, velikost, tucne] { NastavPismo(w, velikost, tucne); });
}

void NastavBarvuTextu(QWidget* w, QRgb argb) {
  w->setProperty(VlastnostBarvyTextu, argb);
  PouzijBarvuTextu(w, argb);
}

namespace {
const char* const VlastnostPisma = "kvizelPismo";
void NastavVelikost(QWidget* w, int velikost) {
  QFont f = w->font();
  f.setPixelSize(velikost);
  w->setFont(f);
}
}  // namespace

void SledujPismo(QWidget* w) {
  if (w) w->setProperty(VlastnostPisma, true);
}

void SledujPismo(QWidget* koren, std::initializer_list<const char*> jmena) {
  for (const char* jmeno : jmena) {
    const QString j = QString::fromLatin1(jmeno);
    if (koren->objectName() == j) SledujPismo(koren);
    for (QWidget* w : koren->findChildren<QWidget*>(j)) SledujPismo(w);
  }
}

void ZmenPismoSledovanych(QWidget* koren, int velikost) {
  if (koren->property(VlastnostPisma).toBool()) NastavVelikost(koren, velikost);
  for (QWidget* w : koren->findChildren<QWidget*>())
    if (w->property(VlastnostPisma).toBool()) NastavVelikost(w, velikost);
}

QLabel* VytvorPopisek(QWidget* rodic, const QString& jmeno, const QString& text, int velikost,
                      bool tucne, Qt::Alignment zarovnani, bool zalomit) {
  auto* l = new QLabel(text, rodic);
  l->setObjectName(jmeno);
  l->setWordWrap(zalomit);
  l->setAlignment(zarovnani);
  l->setTextFormat(Qt::PlainText);
  NastavPismo(l, velikost, tucne);
  return l;
}

namespace {
QStringList& Chybejici() {
  static QStringList jmena;
  return jmena;
}

QString CestaIkony(const QString& jmeno) {
  const QString cesta = QStringLiteral(":/ikony/") + jmeno + QStringLiteral(".svg");
  if (!QFile::exists(cesta) && !Chybejici().contains(jmeno)) {
    Chybejici().append(jmeno);
    qWarning("Chybi ikona %s", qUtf8Printable(jmeno));
  }
  return cesta;
}

// Drawn by itself rather than by the style: the styles repaint an auto-raise button's hover
// panel over a white icon, draw a focus ring that vanishes on a blue bar, and grey a white
// icon to near white when disabled.
class TTlacitkoIkona : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    if (isEnabled() && (isDown() || underMouse())) {
      p.setPen(Qt::NoPen);
      p.setBrush(isDown() ? QColor(0, 0, 0, 50) : QColor(255, 255, 255, 60));
      p.drawRoundedRect(r, 6, 6);
    }
    const QPixmap pix = icon().pixmap(iconSize(), devicePixelRatio());
    const QSize s = pix.deviceIndependentSize().toSize();
    const QPoint kde((width() - s.width()) / 2, (height() - s.height()) / 2);
    if (!isEnabled()) p.setOpacity(0.35);
    p.drawPixmap(kde, pix);
    p.setOpacity(1);
    if (hasFocus()) {
      // dark outside, white inside: seen on blue, yellow, red and white alike
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(QColor(0x1A, 0x23, 0x7E), 2));
      p.drawRoundedRect(r.adjusted(-1, -1, 1, 1), 7, 7);
      p.setPen(QPen(Qt::white, 2));
      p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
    }
  }
  void enterEvent(QEnterEvent* e) override {
    QToolButton::enterEvent(e);
    update();
  }
  void leaveEvent(QEvent* e) override {
    QToolButton::leaveEvent(e);
    update();
  }
};
}  // namespace

QStringList ChybejiciIkony() {
  return Chybejici();
}

QIcon Ikona(const QString& jmeno) {
  // The screens ask for the same few many times; each is parsed once, when first drawn.
  static QHash<QString, QIcon> nactene;
  if (const auto i = nactene.constFind(jmeno); i != nactene.constEnd()) return *i;
  const QString cesta = CestaIkony(jmeno);
  if (!QFile::exists(cesta)) return {};
  return nactene.insert(jmeno, OdlozenaIkona(cesta)).value();
}

qreal PomerPixelu() {
  return qGuiApp ? std::max<qreal>(1, qGuiApp->devicePixelRatio()) : 1;
}

QPixmap Obrazek(const QString& jmeno, QSize velikost) {
  // Drawn in the screen's own pixels: sharp at 1.5 and 2 as at 1.
  const qreal pomer = PomerPixelu();
  // Each picture is drawn once per size.
  static QHash<QString, QPixmap> nakreslene;
  const QString klic = QStringLiteral("%1/%2x%3@%4")
                           .arg(jmeno)
                           .arg(velikost.width())
                           .arg(velikost.height())
                           .arg(pomer);
  if (const auto i = nakreslene.constFind(klic); i != nakreslene.constEnd()) return *i;
  QSvgRenderer svg(CestaIkony(jmeno));
  QPixmap pix(QSize(qCeil(velikost.width() * pomer), qCeil(velikost.height() * pomer)));
  pix.fill(Qt::transparent);
  if (svg.isValid()) {
    QPainter p(&pix);
    svg.render(&p);
  }
  pix.setDevicePixelRatio(pomer);
  nakreslene.insert(klic, pix);
  return pix;
}

void ObrazekPriZobrazeni(QLabel* l, const QString& jmeno, QSize velikost,
                         std::function<QPixmap(const QPixmap&)> uprava) {
  CestaIkony(jmeno);  // a missing picture is known at once, as with Obrazek()
  l->setMinimumSize(velikost);
  PriPrvnimZobrazeni(l, [l, jmeno, velikost, uprava = std::move(uprava)] {
    const QPixmap obrazek = Obrazek(jmeno, velikost);
    l->setPixmap(uprava ? uprava(obrazek) : obrazek);
  });
}

QWidget* VeSloupci(QWidget* obsah, int sirka) {
  auto* obal = new QWidget(obsah->parentWidget());
  obal->setObjectName(QStringLiteral("laySloupec"));
  auto* l = new QHBoxLayout(obal);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  obsah->setMaximumWidth(sirka);
  l->addStretch(0);
  l->addWidget(obsah, 1);
  l->addStretch(0);
  obal->setSizePolicy(obsah->sizePolicy());
  return obal;
}

QToolButton* VytvorTlacitkoIkona(QWidget* rodic, const QString& jmeno, const QString& ikona,
                                 int velikost, const QString& popis) {
  auto* b = new TTlacitkoIkona(rodic);
  b->setObjectName(jmeno);
  b->setIcon(Ikona(ikona));
  b->setIconSize(QSize(velikost * 2 / 3, velikost * 2 / 3));
  b->setFixedSize(velikost, velikost);
  b->setAutoRaise(true);
  b->setAttribute(Qt::WA_Hover);
  b->setCursor(Qt::PointingHandCursor);
  b->setToolTip(popis);
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

TZaoblenyPanel* VytvorTlacitkoBox(QWidget* rodic, const QString& jmeno, const QString& jmenoPopisku,
                                  const QString& text, QRgb vypln, QRgb barvaTextu,
                                  QLabel** popisek) {
  auto* b = new TZaoblenyPanel(rodic, vypln, 6);
  b->setObjectName(jmeno);
  b->setKlikaci(true);
  auto* l = new QHBoxLayout(b);
  l->setContentsMargins(10, 0, 10, 0);
  QLabel* p = VytvorPopisek(b, jmenoPopisku, text, 20, true, Qt::AlignCenter, false);
  p->setAttribute(Qt::WA_TransparentForMouseEvents);
  NastavBarvuTextu(p, barvaTextu);
  l->addWidget(p);
  if (popisek) *popisek = p;
  return b;
}

QWidget* VytvorSpodniPruh(QWidget* rodic, QRgb barva, QWidget* tlacitko) {
  auto* pruh = new TZaoblenyPanel(rodic, barva);
  pruh->setFixedHeight(64);
  auto* l = new QHBoxLayout(pruh);
  l->setContentsMargins(40, 8, 40, 8);
  tlacitko->setParent(pruh);
  l->addWidget(tlacitko);
  return pruh;
}

}  // namespace kvizel
