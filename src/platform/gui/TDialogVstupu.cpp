/*
 * Shows a modal dialog that can display a message or ask for one line of text. TBarvy maps each
 * light-look colour through TmavaVypln or TmavyText when the dark look is on. The constructor sets
 * that palette on the dialog and gives the same mapped colours to the labels, the separator line,
 * the edit and the buttons. paintEvent draws a rounded surface inside a grey rim. ZeptejSe and
 * Oznam each build a dialog on the stack, run it with exec and return the entered text or nothing.
 */
#include "platform/gui/TDialogVstupu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/Paleta.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

// Both the painted surface and the layout margins are inset by this amount.
constexpr int OkrajPlochy = 10;  // the grey rim around the white surface
constexpr qreal PolomerPlochy = 15;
constexpr QRgb SedyOkraj = 0xFF90A4AE;

void Pismo(QWidget* w, int velikost, bool tucne) {
  QFont f = w->font();
  f.setPixelSize(velikost);
  f.setBold(tucne);
  w->setFont(f);
}

// The look's colours, set on the box itself, so a dark system palette does not put dark text on
// the light surface.
struct TBarvy {
  // When false, every colour passes through unchanged.
  bool Tmavy;
  QRgb Vypln(QRgb svetla) const { return Tmavy ? TmavaVypln(svetla) : svetla; }
  QRgb Text(QRgb svetla) const { return Tmavy ? TmavyText(svetla) : svetla; }
  QPalette Paleta() const {
    QPalette p;
    p.setColor(QPalette::Window, QColor::fromRgba(Vypln(barvy::Pozadi)));
    p.setColor(QPalette::WindowText, QColor::fromRgba(Text(barvy::Black)));
    p.setColor(QPalette::Base, QColor::fromRgba(Vypln(barvy::White)));
    p.setColor(QPalette::Text, QColor::fromRgba(Text(barvy::Black)));
    p.setColor(QPalette::Highlight, QColor::fromRgba(Vypln(barvy::SteelBlue)));
    p.setColor(QPalette::HighlightedText, QColor::fromRgba(Text(barvy::White)));
    return p;
  }
};

QString Hex(QRgb c) {
  // The name has no alpha part, which is the form the style sheets below take.
  return QColor::fromRgba(c).name(QColor::HexRgb);
}

}  // namespace

TTlacitkoDialogu::TTlacitkoDialogu(const QString& text, QRgb vypln, QRgb barvaTextu, QRgb okraj,
                                   QWidget* rodic)
    : QPushButton(text, rodic), vypln_(vypln), barvaTextu_(barvaTextu), okraj_(okraj) {
  setCursor(Qt::PointingHandCursor);
  // The button is never smaller than 110 by 44 pixels.
  setMinimumSize(110, 44);
}

void TTlacitkoDialogu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The 3-pixel inset leaves room for the focus ring, which is drawn 1 pixel outside this
  // rectangle.
  const QRectF r = QRectF(rect()).adjusted(3, 3, -3, -3);
  QColor vypln = QColor::fromRgba(vypln_);
  if (isDown()) vypln = vypln.darker(115);
  // A disabled button gets a fixed grey fill, even while pressed.
  if (!isEnabled()) vypln = QColor(0xCF, 0xD8, 0xDC);
  // A border colour of 0 means no outline at all.
  p.setPen(okraj_ ? QPen(QColor::fromRgba(okraj_), 1) : QPen(Qt::NoPen));
  p.setBrush(vypln);
  p.drawRoundedRect(r, 6, 6);
  if (hasFocus()) {
    // dark outside, white inside: seen on a blue box and a white one alike
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x1A, 0x23, 0x7E), 2));
    p.drawRoundedRect(r.adjusted(-1, -1, 1, 1), 7, 7);
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 5, 5);
  }
  p.setPen(isEnabled() ? QColor::fromRgba(barvaTextu_) : QColor(0x78, 0x90, 0x9C));
  p.setFont(font());
  p.drawText(r, Qt::AlignCenter, text());
}

TDialogVstupu::TDialogVstupu(QWidget* rodic, const TNastaveni& n) : QDialog(rodic) {
  setObjectName(n.SVstupem ? QStringLiteral("dlgVstup") : QStringLiteral("dlgZprava"));
  setWindowTitle(n.Nadpis);
  setModal(true);
  const TBarvy b{n.Tmavy};
  pozadi_ = b.Vypln(barvy::Pozadi);
  plocha_ = b.Vypln(barvy::White);
  okraj_ = b.Vypln(0xFFDDE3EA);
  setPalette(b.Paleta());
  // paintEvent paints the background itself, so automatic filling is turned off.
  setAutoFillBackground(false);
  // Font sizes below 8 pixels are raised to 8.
  const int velikost = std::max(8, n.VelikostPisma);

  auto* l = new QVBoxLayout(this);
  // The margins add space on top of the rim, so the content sits inside the painted surface.
  l->setContentsMargins(OkrajPlochy + 18, OkrajPlochy + 14, OkrajPlochy + 18, OkrajPlochy + 16);
  l->setSpacing(10);
  lblNadpis = new QLabel(n.Nadpis, this);
  lblNadpis->setObjectName(QStringLiteral("lblDialogNadpis"));
  lblNadpis->setTextFormat(Qt::PlainText);
  lblNadpis->setWordWrap(true);
  // The heading is 2 pixels larger than the text and bold.
  Pismo(lblNadpis, velikost + 2, true);
  QPalette modra = lblNadpis->palette();
  modra.setColor(QPalette::WindowText, QColor::fromRgba(b.Text(barvy::SteelBlue)));
  lblNadpis->setPalette(modra);
  l->addWidget(lblNadpis);
  auto* cara = new QFrame(this);
  cara->setFixedHeight(3);
  cara->setStyleSheet(
      QStringLiteral("background: %1; border: none;").arg(Hex(b.Vypln(barvy::DeepSkyBlue))));
  l->addWidget(cara);

  lblText = new QLabel(n.Text, this);
  lblText->setObjectName(QStringLiteral("lblDialogText"));
  lblText->setTextFormat(Qt::PlainText);
  lblText->setWordWrap(true);
  // The message can be selected and copied with the mouse but not edited.
  lblText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Pismo(lblText, velikost, false);
  l->addWidget(lblText);

  if (n.SVstupem) {
    edtVstup = new QLineEdit(n.Vychozi, this);
    edtVstup->setObjectName(QStringLiteral("edtDialogVstup"));
    Pismo(edtVstup, velikost, false);
    // The focused border is 1 pixel wider and the padding 1 pixel smaller, so the text does not
    // move when the edit gains focus.
    edtVstup->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3;"
                       " border-radius: 6px; padding: 6px 8px; }"
                       " QLineEdit:focus { border: 2px solid %4; padding: 5px 7px; }")
            .arg(Hex(b.Vypln(barvy::White)), Hex(b.Text(barvy::Black)), Hex(b.Vypln(SedyOkraj)),
                 Hex(b.Vypln(barvy::SteelBlue))));
    // The text label acts as the edit's buddy, so its mnemonic moves focus into the edit.
    lblText->setBuddy(edtVstup);
    l->addWidget(edtVstup);
  }

  auto* tlacitka = new QHBoxLayout;
  tlacitka->setSpacing(12);
  tlacitka->addStretch(1);
  btnOK = new TTlacitkoDialogu(QStringLiteral("OK"), b.Vypln(barvy::SteelBlue),
                               b.Text(barvy::White), 0, this);
  btnOK->setObjectName(QStringLiteral("btnDialogOK"));
  Pismo(btnOK, velikost, true);
  // As the default button, OK also accepts the dialog when Enter is pressed.
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  tlacitka->addWidget(btnOK);
  if (n.SeZrusenim) {
    btnZrusit = new TTlacitkoDialogu(QString::fromUtf8("Zrušit"), b.Vypln(barvy::White),
                                     b.Text(barvy::Black), b.Vypln(SedyOkraj), this);
    btnZrusit->setObjectName(QStringLiteral("btnDialogZrusit"));
    Pismo(btnZrusit, velikost, true);
    connect(btnZrusit, &QPushButton::clicked, this, &QDialog::reject);
    tlacitka->addWidget(btnZrusit);
  }
  tlacitka->addStretch(1);
  l->addSpacing(4);
  l->addLayout(tlacitka);

  // Tab order runs from the edit to OK to Zrušit. Focus starts in the edit when there is one,
  // otherwise on OK.
  if (edtVstup) {
    setTabOrder(edtVstup, btnOK);
    edtVstup->setFocus();
  } else {
    btnOK->setFocus();
  }
  if (btnZrusit) setTabOrder(btnOK, btnZrusit);
  setMinimumWidth(380);
  setSizeGripEnabled(false);
}

QString TDialogVstupu::Vstup() const {
  // A message dialog without an input field gives an empty string.
  return edtVstup ? edtVstup->text() : QString();
}

void TDialogVstupu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The area outside the rim is painted in the page colour, and the rounded surface goes on top of
  // it.
  p.fillRect(rect(), QColor::fromRgba(pozadi_));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor::fromRgba(okraj_), 1));
  p.setBrush(QColor::fromRgba(plocha_));
  p.drawRoundedRect(QRectF(rect()).adjusted(OkrajPlochy, OkrajPlochy, -OkrajPlochy, -OkrajPlochy),
                    PolomerPlochy, PolomerPlochy);
}

std::optional<QString> TDialogVstupu::ZeptejSe(QWidget* rodic, const QString& nadpis,
                                               const QString& otazka, int velikostPisma,
                                               bool tmavy) {
  // The question has an input field and a cancel button; the remaining setting is left empty.
  TDialogVstupu d(rodic, {nadpis, otazka, true, true, velikostPisma, {}, tmavy});
  // Zrušit or closing the dialog gives nullopt. Accepting with an empty field gives an empty
  // string, which callers can tell apart from a cancel.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.Vstup();
}

void TDialogVstupu::Oznam(QWidget* rodic, const QString& nadpis, const QString& text,
                          int velikostPisma, bool tmavy) {
  // A message has neither an input field nor a cancel button, and exec returns once OK is pressed
  // or the dialog is closed.
  TDialogVstupu d(rodic, {nadpis, text, false, false, velikostPisma, {}, tmavy});
  d.exec();
}

}  // namespace kvizel
