/*
 * Shows course questions in a pager through one reused sheet. TObrazekOtazky draws a picture
 * scaled into a strip. VytvorList connects the pager's page changes to Navaz, which lets go of the
 * previous question (Zbor), takes the new index and fills the sheet (Postav). Postav builds the
 * widgets once (Vytvor) and on each binding fills the heading, picture and three answer boxes. It
 * writes the boxes and labels back into the question's answers, so Obarvi and the click handlers
 * can find them; Zbor clears those links. PridejListy appends loaded batches and adds their pages.
 */
#include "course/gui/ListOtazky.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "course/CteniKurzu.h"
#include "platform/Zalamovani.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

TObrazekOtazky::TObrazekOtazky(QWidget* rodic, QImage obrazek)
    : QWidget(rodic), obrazek_(std::move(obrazek)) {
  setCursor(Qt::PointingHandCursor);
  // 150 only until Postav or a resize sets the height from the sheet's height.
  setFixedHeight(150);
}

void TObrazekOtazky::setObrazek(QImage obrazek) {
  obrazek_ = std::move(obrazek);
  update();
}

void TObrazekOtazky::paintEvent(QPaintEvent*) {
  if (obrazek_.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect r = contentsRect();
  // A 800×600 picture in a 300×150 strip becomes 200×150 and is placed 50 from the left.
  QSize s = obrazek_.size().scaled(r.size(), Qt::KeepAspectRatio);
  const QRect cil(
      QPoint(r.x() + (r.width() - s.width()) / 2, r.y() + (r.height() - s.height()) / 2), s);
  // Pictures are drawn for a light page: their transparent parts stay white in the dark look.
  if (TmavyVzhled()) p.fillRect(cil, Qt::white);
  p.drawImage(cil, obrazek_);
}

void TObrazekOtazky::mouseReleaseEvent(QMouseEvent* e) {
  // A release outside the strip, after a press inside it, does not count as a click.
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT klik();
}

TListOtazky::TListOtazky(const TSluzbyListu* sluzby, QWidget* rodic)
    : QWidget(rodic), sluzby_(sluzby) {
  setObjectName(QStringLiteral("tbiOtazka"));
  rozvrzeni_ = new QVBoxLayout(this);
  rozvrzeni_->setContentsMargins(0, 0, 0, 0);
}

void TListOtazky::Navaz(int index) {
  // The previous question must drop its links to the boxes before the same boxes serve the next
  // one.
  Zbor();
  index_ = index;
  // Index 3 gives "tbiOtazka3"; -1 leaves the bare name and builds nothing.
  setObjectName(QStringLiteral("tbiOtazka") + (index >= 0 ? QString::number(index) : QString()));
  setProperty("tag", index);
  if (index >= 0) Postav();
}

void TListOtazky::showEvent(QShowEvent* e) {
  // This also fills a sheet that was bound while hidden or before its question existed; naplneno_
  // makes later calls return at once.
  Postav();
  QWidget::showEvent(e);
}

namespace {

QImage NactiNahled(const QString& cesta, int vyskaPruhu) {
  // The strip needs no more than its height in the screen's pixels (at least twice it), however
  // big the file.
  QImageReader ctecka(cesta);
  ctecka.setAutoTransform(true);
  const QSize plna = ctecka.size();
  // At a pixel ratio of 1 and a 150 strip, the limit is 300: a 4000×3000 file is decoded at
  // 400×300. The 7× width cap keeps very wide pictures small too.
  const int vyska = qCeil(std::max<qreal>(2, PomerPixelu()) * vyskaPruhu);
  if (plna.isValid() && plna.height() > vyska)
    ctecka.setScaledSize(plna.scaled(QSize(vyska * 7, vyska), Qt::KeepAspectRatio));
  return ctecka.read();
}

// 150 at the designed size (a sheet under 400 high), growing with the sheet on a taller window
// up to about 40 % of it.
int VyskaPruhu(int vyskaListu) {
  // A 500 high sheet gives 190; a 300 high sheet gives 110, raised to 150.
  return std::max(150, qRound(vyskaListu * 0.4) - 10);
}

}  // namespace

void TListOtazky::Postav() {
  if (naplneno_) return;
  TOtazka* q = sluzby_->Otazka(index_);
  // A page whose question is not there yet stays empty until a later Navaz or show.
  if (!q) return;
  if (!vsb_) Vytvor();
  // Set before the fields are filled, so a second Postav call during filling returns at once.
  naplneno_ = true;
  const QString k = QString::number(index_);
  const int pismo = sluzby_->VelikostPisma();

  vsb_->setObjectName(QStringLiteral("vsbOtazka") + k);
  nadpis_->setObjectName(QStringLiteral("lblOtazka") + k);
  NastavPismo(nadpis_, pismo, true);
  const QString popis = q->Popis.Text();
  nadpis_->setText(
      ZalomitelnyText(sluzby_->SCislem ? q->Cislo + QStringLiteral(": ") + popis : popis));

  const QString cesta = q->CisloObrazku == 1 ? sluzby_->CestaObrazku(*q) : QString();
  // The strip height is set first because the thumbnail is decoded for that height.
  obrazek_->setFixedHeight(VyskaPruhu(height()));
  // A file that decodes to nothing is no picture: the strip goes, as for a missing one.
  QImage obrazek = cesta.isEmpty() ? QImage() : NactiNahled(cesta, obrazek_->height());
  const bool maObrazek = !obrazek.isNull();
  obrazek_->setObjectName(maObrazek ? QStringLiteral("imgOtazka") + k : QString());
  obrazek_->setVisible(maObrazek);
  obrazek_->setObrazek(std::move(obrazek));
  // 5 above and below the picture, 0 without one; changing a spacer's size does not relayout by
  // itself, hence the invalidate.
  for (QSpacerItem* m : mezery_) m->changeSize(0, maObrazek ? 5 : 0);
  obrazek_->parentWidget()->layout()->invalidate();

  for (size_t pozice = 0; pozice < 3; ++pozice) {
    TOdpoved& o = q->Odpoved[pozice];
    const QString kp = k + QLatin1Char('_') + QString::number(pozice);
    TZaoblenyPanel* box = boxy_[pozice];
    box->setObjectName(QStringLiteral("rctOdpoved") + kp);
    const QString popisOdpovedi = o.Popis.Text();
    const QString text = ZalomitelnyText(popisOdpovedi);
    // The box is text height + 32, plus 20 over 255 characters, at least 50. A text 18 high gives
    // 50; a text 40 high gives 72.
    qreal vyska = sluzby_->VyskaTextu(text) + 32;
    if (popisOdpovedi.size() > 255) vyska += 20;
    box->setFixedHeight(std::max(50, qRound(vyska)));
    pismena_[pozice]->setObjectName(QStringLiteral("lblPismeno") + kp);
    NastavPismo(pismena_[pozice], pismo, true);
    odpovedi_[pozice]->setObjectName(QStringLiteral("lblOdpoved") + kp);
    NastavPismo(odpovedi_[pozice], pismo, false);
    odpovedi_[pozice]->setText(text);
    // These links are how Obarvi and the answer handlers reach this sheet's widgets; they hold
    // only while this question is bound.
    o.Ramecek = box;
    o.Popisek = odpovedi_[pozice];
  }
  Obarvi();
  // The scroll area is shared by all pages, so each new question starts at the top.
  vsb_->verticalScrollBar()->setValue(0);
  vsb_->show();
}

void TListOtazky::Vytvor() {
  // The widgets of a sheet, made once; each page only fills them.
  vsb_ = new QScrollArea(this);
  vsb_->setWidgetResizable(true);
  vsb_->setFrameShape(QFrame::NoFrame);
  vsb_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  auto* lo = new QVBoxLayout(obsah);
  lo->setContentsMargins(10, 0, 10, 0);
  lo->setSpacing(0);
  const int pismo = sluzby_->VelikostPisma();
  nadpis_ = VytvorPopisek(obsah, QString(), QString(), pismo, true);
  nadpis_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The heading's 20 above and below as spacing: a label is a frame, and a frame puts its own
  // margins back whenever its parent or style changes.
  lo->addSpacing(20);
  lo->addWidget(nadpis_);
  lo->addSpacing(20);
  obrazek_ = new TObrazekOtazky(obsah, QImage());
  connect(obrazek_, &TObrazekOtazky::klik, this, [this] { sluzby_->KlikObrazek(); });
  mezery_[0] = new QSpacerItem(0, 5, QSizePolicy::Minimum, QSizePolicy::Fixed);
  mezery_[1] = new QSpacerItem(0, 5, QSizePolicy::Minimum, QSizePolicy::Fixed);
  lo->addItem(mezery_[0]);
  lo->addWidget(obrazek_);
  lo->addItem(mezery_[1]);
  for (size_t pozice = 0; pozice < 3; ++pozice) {
    auto* box = new TZaoblenyPanel(obsah, BarvaNeutralni, 6);
    // The tag holds the slot 0..2, so a click handler given the box can tell which answer it is.
    box->setProperty("tag", int(pozice));
    box->setKlikaci(true);
    box->setOkraj(0xFFCFD8DC, 1);
    auto* lb = new QHBoxLayout(box);
    lb->setContentsMargins(10, 0, 10, 0);
    lb->setSpacing(10);
    // 65 + slot gives the letters A, B and C.
    QLabel* pismeno = VytvorPopisek(box, QString(), QString(QChar(65 + int(pozice))), pismo, true,
                                    Qt::AlignCenter, false);
    pismeno->setFixedWidth(20);
    // The labels let clicks through, so the whole box acts as one target.
    pismeno->setAttribute(Qt::WA_TransparentForMouseEvents);
    QLabel* odpoved =
        VytvorPopisek(box, QString(), QString(), pismo, false, Qt::AlignLeft | Qt::AlignVCenter);
    odpoved->setAttribute(Qt::WA_TransparentForMouseEvents);
    lb->addWidget(pismeno);
    lb->addWidget(odpoved, 1);
    connect(box, &TZaoblenyPanel::klik, this, [this, box] { sluzby_->KlikOdpoved(box); });
    boxy_[pozice] = box;
    pismena_[pozice] = pismeno;
    odpovedi_[pozice] = odpoved;
    lo->addSpacing(10);
    lo->addWidget(box);
  }
  lo->addSpacing(10);
  // The stretch keeps a short question at the top of the sheet.
  lo->addStretch(1);
  VlozDoPosuvu(vsb_, VeSloupci(obsah));
  rozvrzeni_->addWidget(vsb_);
}

void TListOtazky::resizeEvent(QResizeEvent* e) {
  // Only the strip's height follows the sheet; the picture already decoded is scaled in
  // paintEvent, not read again.
  if (obrazek_) obrazek_->setFixedHeight(VyskaPruhu(height()));
  QWidget::resizeEvent(e);
}

void TListOtazky::Zbor() {
  // Only the links are cleared. Barva stays in the answers, so Obarvi shows the old colours when
  // the question comes back.
  if (!naplneno_) return;
  if (TOtazka* q = sluzby_->Otazka(index_)) {
    for (TOdpoved& o : q->Odpoved) {
      o.Ramecek = nullptr;
      o.Popisek = nullptr;
    }
  }
  naplneno_ = false;
}

TListOtazky* VytvorList(TPager* pager, const TSluzbyListu* sluzby) {
  auto* list = new TListOtazky(sluzby);
  pager->setStranka(list);
  // Each page change rebinds the single sheet to the new index.
  QObject::connect(pager, &TPager::zmena, list, &TListOtazky::Navaz);
  return list;
}

TListOtazky* ListOtazky(const TPager* pager, int k) {
  auto* list = qobject_cast<TListOtazky*>(pager->Stranka());
  // Null when the page is not a question sheet, when k is negative, or when another question is
  // bound.
  return list && k >= 0 && list->Index() == k ? list : nullptr;
}

void TListOtazky::Obarvi() {
  TOtazka* q = sluzby_->Otazka(index_);
  if (!q) return;
  for (TOdpoved& o : q->Odpoved) {
    // Answers with no box bound to them keep their colour but change nothing on screen.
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
  // Keypad digits still count, but Shift+A or Ctrl+1 give -1.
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
  // The count is taken first, because the swap below leaves davka holding the earlier, empty list.
  const int pocet = int(davka.size());
  // The first batch is taken over whole: no record is moved.
  if (nactene.empty())
    nactene.swap(davka);
  else
    nactene.insert(nactene.end(), std::make_move_iterator(davka.begin()),
                   std::make_move_iterator(davka.end()));
  // Clearing here leaves davka empty in both branches.
  davka.clear();
  pager->Pridej(pocet);
}

}  // namespace kvizel
