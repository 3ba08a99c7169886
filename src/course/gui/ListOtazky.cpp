#include "course/gui/ListOtazky.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "course/CteniKurzu.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

TObrazekOtazky::TObrazekOtazky(QWidget* rodic, QImage obrazek)
    : QWidget(rodic), obrazek_(std::move(obrazek)) {
  setCursor(Qt::PointingHandCursor);
  setFixedHeight(150);
}

void TObrazekOtazky::paintEvent(QPaintEvent*) {
  if (obrazek_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QSize s = obrazek_.size().scaled(size(), Qt::KeepAspectRatio);
  const QRect cil(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
  p.drawImage(cil, obrazek_);
}

void TObrazekOtazky::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT klik();
}

TListOtazky::TListOtazky(const TSluzbyListu* sluzby, QWidget* rodic)
    : QWidget(rodic), sluzby_(sluzby) {
  setObjectName(QStringLiteral("tbiOtazka"));
  rozvrzeni_ = new QVBoxLayout(this);
  rozvrzeni_->setContentsMargins(0, 0, 0, 0);
}

TListOtazky::~TListOtazky() {
  for (const QPointer<QWidget>& w : odlozene_) delete w.data();
}

void TListOtazky::Navaz(int index) {
  Zbor();
  index_ = index;
  setObjectName(QStringLiteral("tbiOtazka") + (index >= 0 ? QString::number(index) : QString()));
  setProperty("tag", index);
  if (index >= 0) Postav();
}

void TListOtazky::showEvent(QShowEvent* e) {
  Postav();
  QWidget::showEvent(e);
}

namespace {

QImage NactiNahled(const QString& cesta) {
  // A strip 150 high needs no more than twice that in pixels, however big the file.
  QImageReader ctecka(cesta);
  ctecka.setAutoTransform(true);
  const QSize plna = ctecka.size();
  if (plna.isValid() && plna.height() > 300)
    ctecka.setScaledSize(plna.scaled(QSize(2000, 300), Qt::KeepAspectRatio));
  return ctecka.read();
}

}  // namespace

void TListOtazky::Postav() {
  if (obsah_) return;
  TOtazka* q = sluzby_->Otazka(index_);
  if (!q) return;
  const QString k = QString::number(index_);
  const int pismo = sluzby_->VelikostPisma();

  auto* vsb = new QScrollArea(this);
  obsah_ = vsb;
  vsb->setObjectName(QStringLiteral("vsbOtazka") + k);
  vsb->setWidgetResizable(true);
  vsb->setFrameShape(QFrame::NoFrame);
  vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  auto* lo = new QVBoxLayout(obsah);
  lo->setContentsMargins(10, 0, 10, 0);
  lo->setSpacing(0);

  const QString text = sluzby_->SCislem ? q->Cislo + QStringLiteral(": ") + q->Popis : q->Popis;
  QLabel* nadpis = VytvorPopisek(obsah, QStringLiteral("lblOtazka") + k, text, pismo, true);
  nadpis->setContentsMargins(0, 20, 0, 20);
  nadpis->setAttribute(Qt::WA_TransparentForMouseEvents);
  lo->addWidget(nadpis);

  if (q->CisloObrazku == 1) {
    const QString cesta = sluzby_->CestaObrazku(*q);
    if (!cesta.isEmpty()) {
      auto* obr = new TObrazekOtazky(obsah, NactiNahled(cesta));
      obr->setObjectName(QStringLiteral("imgOtazka") + k);
      connect(obr, &TObrazekOtazky::klik, this, [this] { sluzby_->KlikObrazek(); });
      lo->addSpacing(5);
      lo->addWidget(obr);
      lo->addSpacing(5);
    }
  }

  for (int pozice = 0; pozice < 3; ++pozice) {
    TOdpoved& o = q->Odpoved[static_cast<size_t>(pozice)];
    auto* box = new TZaoblenyPanel(obsah, o.Barva, 6);
    box->setObjectName(QStringLiteral("rctOdpoved") + k + QLatin1Char('_') +
                       QString::number(pozice));
    box->setProperty("tag", pozice);
    box->setKlikaci(true);
    box->setOkraj(0xFFCFD8DC, 1);
    qreal vyska = sluzby_->VyskaTextu(o.Popis) + 32;
    if (o.Popis.size() > 255) vyska += 20;
    box->setFixedHeight(std::max(50, qRound(vyska)));
    auto* lb = new QHBoxLayout(box);
    lb->setContentsMargins(10, 0, 10, 0);
    lb->setSpacing(10);
    QLabel* pismeno = VytvorPopisek(
        box, QStringLiteral("lblPismeno") + k + QLatin1Char('_') + QString::number(pozice),
        QString(QChar(65 + pozice)), pismo, true, Qt::AlignCenter, false);
    pismeno->setFixedWidth(20);
    pismeno->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel* odpoved = VytvorPopisek(
        box, QStringLiteral("lblOdpoved") + k + QLatin1Char('_') + QString::number(pozice), o.Popis,
        pismo, false, Qt::AlignLeft | Qt::AlignVCenter);
    odpoved->setAttribute(Qt::WA_TransparentForMouseEvents);
    lb->addWidget(pismeno);
    lb->addWidget(odpoved, 1);
    connect(box, &TZaoblenyPanel::klik, this, [this, box] { sluzby_->KlikOdpoved(box); });
    o.Ramecek = box;
    o.Popisek = odpoved;
    lo->addSpacing(10);
    lo->addWidget(box);
  }
  lo->addSpacing(10);
  lo->addStretch(1);
  vsb->setWidget(obsah);
  Obarvi();
  rozvrzeni_->addWidget(vsb);
  vsb->show();  // built on a page already on show: appear now, not after the next event round
}

void TListOtazky::Zbor() {
  if (!obsah_) return;
  if (TOtazka* q = sluzby_->Otazka(index_)) {
    for (TOdpoved& o : q->Odpoved) {
      o.Ramecek = nullptr;
      o.Popisek = nullptr;
    }
  }
  // Out of the tree at once, so the next page's names are the only ones to be found.
  obsah_->hide();
  rozvrzeni_->removeWidget(obsah_);
  obsah_->setParent(nullptr);
  obsah_->deleteLater();
  std::erase_if(odlozene_, [](const QPointer<QWidget>& w) { return w.isNull(); });
  odlozene_.emplace_back(obsah_);
  obsah_ = nullptr;
}

TListOtazky* VytvorList(TPager* pager, const TSluzbyListu* sluzby) {
  auto* list = new TListOtazky(sluzby);
  pager->setStranka(list);
  QObject::connect(pager, &TPager::zmena, list, &TListOtazky::Navaz);
  return list;
}

TListOtazky* ListOtazky(const TPager* pager, int k) {
  auto* list = qobject_cast<TListOtazky*>(pager->Stranka());
  return list && k >= 0 && list->Index() == k ? list : nullptr;
}

void TListOtazky::Obarvi() {
  TOtazka* q = sluzby_->Otazka(index_);
  if (!q) return;
  for (TOdpoved& o : q->Odpoved) {
    if (auto* box = qobject_cast<TZaoblenyPanel*>(o.Ramecek)) box->setVypln(o.Barva);
    // Black text is hard to read on crimson.
    const QRgb text = o.Barva == BarvaChybna ? 0xFFFFFFFF : 0xFF000000;
    for (QLabel* l : o.Ramecek ? o.Ramecek->findChildren<QLabel*>() : QList<QLabel*>())
      NastavBarvuTextu(l, text);
  }
}

QString CestaObrazkuOtazky(const TStav& stav, const TOtazka& q) {
  const QString cesta = CestaObrazku(AdresarVybranehoKurzu(stav), q.Cislo);
  return !cesta.isEmpty() && QFileInfo::exists(cesta) ? cesta : QString();
}

int PoziceOdpovediKlavesy(const QKeyEvent* e) {
  if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return -1;
  switch (e->key()) {
    case Qt::Key_1:
    case Qt::Key_A: return 0;
    case Qt::Key_2:
    case Qt::Key_B: return 1;
    case Qt::Key_3:
    case Qt::Key_C: return 2;
    default: return -1;
  }
}

void PridejListy(TPager* pager, TNacteneOtazky& nactene, std::vector<TOtazka>& davka) {
  for (TOtazka& q : davka) nactene.push_back(std::move(q));
  pager->Pridej(int(davka.size()));
}

}  // namespace kvizel
