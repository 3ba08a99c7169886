/*
 * Builds the guide screen: a top bar, a stack of pages, and a bottom bar holding the previous and
 * next buttons and a page label. PridejStranku appends one page with a scrolling text label and an
 * optional picture. VymazStranky removes every page, so a new reading can add them again under the
 * same object names. TObrazekNavodu draws its picture scaled into a box of fixed height. Paging
 * and titles are driven from outside through the public widget pointers.
 */
#include "attachments/gui/NavodStranka.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/gui/HorniLista.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {
constexpr int VyskaObrazku = 550;
}

TObrazekNavodu::TObrazekNavodu(QImage obrazek, QWidget* rodic)
    : QWidget(rodic), obrazek_(std::move(obrazek)) {
  // With a fixed height of 550 and an ignored horizontal policy, the width follows the page while
  // the height never changes.
  setFixedHeight(VyskaObrazku);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

QRect TObrazekNavodu::Kresba() const {
  if (obrazek_.isNull()) return {};
  // The picture is centred horizontally but stays at the top. Example: a 500×1000 image in a
  // 400×550 box scales by 0.55 to 275×550 and starts at x 62.
  QSize s = obrazek_.size().scaled(size(), Qt::KeepAspectRatio);
  return QRect(QPoint((width() - s.width()) / 2, 0), s);
}

void TObrazekNavodu::paintEvent(QPaintEvent*) {
  if (obrazek_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(Kresba(), obrazek_);
}

TNavodStranka::TNavodStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiNavod"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  // The bar's back button and title are kept as public fields, so the controller can connect and
  // retitle them.
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::SteelBlue, QStringLiteral("btnUkoncitNavod"),
                       QStringLiteral("lblNavodNadpis"), QString::fromUtf8("Téma návodu"));
  btnUkoncitNavod = lista.Zpet;
  lblNavodNadpis = lista.Nadpis;

  tbcNavod = new QStackedWidget(this);
  tbcNavod->setObjectName(QStringLiteral("tbcNavod"));
  l->addWidget(tbcNavod, 1);

  auto* spodni = new TZaoblenyPanel(this, barvy::SteelBlue);
  spodni->setObjectName(QStringLiteral("rctNavodDole"));
  spodni->setFixedHeight(56);
  auto* ls = new QHBoxLayout(spodni);
  ls->setContentsMargins(6, 4, 6, 4);
  btnNavodPrev = VytvorTlacitkoIkona(spodni, QStringLiteral("btnNavodPrev"), QStringLiteral("zpet"),
                                     48, QString::fromUtf8("Předchozí strana"));
  btnNavodNext =
      VytvorTlacitkoIkona(spodni, QStringLiteral("btnNavodNext"), QStringLiteral("vpred"), 48,
                          QString::fromUtf8("Další strana"));
  lblNavodStranka =
      VytvorPopisek(spodni, QStringLiteral("lblNavodStranka"), QString::fromUtf8("Návod k obsluze"),
                    20, true, Qt::AlignCenter, false);
  NastavBarvuTextu(lblNavodStranka, barvy::White);
  ls->addWidget(btnNavodPrev);
  ls->addWidget(lblNavodStranka, 1);
  ls->addWidget(btnNavodNext);
  l->addWidget(spodni);
  SledujPismo(this, {"lblNavodNadpis", "lblNavodStranka"});
}

void TNavodStranka::PridejStranku(int idx, const QString& popis, int velikostPisma, bool sObrazkem,
                                  const QImage& obrazek) {
  auto* stranka = new QWidget;
  stranka->setObjectName(QStringLiteral("tbiNavodStrana") + QString::number(idx));
  // The page index is also kept in the "tag" property beside the object name.
  stranka->setProperty("tag", idx);
  auto* ls = new QVBoxLayout(stranka);
  ls->setContentsMargins(10, 10, 10, 10);
  auto* vsb = new QScrollArea(stranka);
  vsb->setObjectName(QStringLiteral("vsbNavod") + QString::number(idx));
  vsb->setWidgetResizable(true);
  vsb->setFrameShape(QFrame::NoFrame);
  // Pages scroll only vertically.
  vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  obsah->setObjectName(QStringLiteral("vsbNavodObsah") + QString::number(idx));
  auto* lo = new QVBoxLayout(obsah);
  lo->setContentsMargins(0, 0, 0, 0);
  lo->setSpacing(0);
  QLabel* text =
      VytvorPopisek(obsah, QStringLiteral("lblNavod") + QString::number(idx), popis, velikostPisma);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Mouse events pass through the label to the scroll area beneath it.
  text->setAttribute(Qt::WA_TransparentForMouseEvents);
  NastavBarvuTextu(text, 0xFF263238);
  SledujPismo(text);
  lo->addWidget(text);
  if (sObrazkem) {
    lo->addSpacing(10);
    auto* img = new TObrazekNavodu(obrazek, obsah);
    img->setObjectName(QStringLiteral("imgNavod") + QString::number(idx));
    lo->addWidget(img);
  }
  // The stretch keeps the text and picture at the top when the page is taller than its content.
  lo->addStretch(1);
  VlozDoPosuvu(vsb, VeSloupci(obsah));
  ls->addWidget(vsb);
  // Pages are appended in call order, so a page's stack index is the order of the calls, not idx.
  tbcNavod->addWidget(stranka);
}

void TNavodStranka::VymazStranky() {
  // Index 0 is taken each time, because every removal shifts the rest down, until the stack is
  // empty.
  while (tbcNavod->count() > 0) {
    QWidget* w = tbcNavod->widget(0);
    tbcNavod->removeWidget(w);
    // Cleared names let a new reading take the same ones at once.
    w->setObjectName(QString());
    for (QObject* o : w->findChildren<QObject*>()) o->setObjectName(QString());
    // The page is hidden now and deleted later, so an event still being handled on it does not
    // reach a deleted widget.
    w->hide();
    w->deleteLater();
  }
}

}  // namespace kvizel
