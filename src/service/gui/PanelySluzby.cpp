/*
 * Builds the four overlay layers of the course service: the update progress layer with a caption
 * and a bar per course, the new-version announcement, the "what is new" page and the confirmation
 * before all courses are deleted. Each constructor lays out its widgets and keeps the ones the
 * controller needs in public fields; the controller connects the buttons and fills in the texts.
 * Three of the layers put their content in a light rounded box that StredovyBox centres
 * vertically, while the "what is new" page fills its whole layer. Each constructor ends by passing
 * SledujPismo the object names it gave its text widgets.
 */
#include "service/gui/PanelySluzby.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

// The light rounded box in the middle of a layer, as the other panels of the window have it.
TZaoblenyPanel* StredovyBox(TVrstva* vrstva, const QString& jmeno, qreal pruhlednost) {
  // The layout belongs to the layer itself, so the box keeps 24 px from the layer's sides and 16
  // px from its top and bottom.
  auto* l = new QVBoxLayout(vrstva);
  l->setContentsMargins(24, 16, 24, 16);
  // The colour is an opaque near-white in Qt's 0xAARRGGBB form.
  auto* box = new TZaoblenyPanel(vrstva, 0xFFFAFAFA, 15);
  box->setObjectName(jmeno);
  // Callers pass 1 for the download box, 0.93 for the new-version box and 0.97 for the
  // confirmation box.
  box->setPruhlednost(pruhlednost);
  // Drawn by the layer from an image made once per size, as the window's other boxes are.
  vrstva->setStin(box, 15, 18, QPoint(0, 3), QColor(0, 0, 0, 90));
  // Equal stretches above and below leave the box at its own height and split the rest of the
  // layer evenly, which centres it vertically.
  l->addStretch(1);
  l->addWidget(box);
  l->addStretch(1);
  return box;
}

// A 4 px separator drawn by a style sheet; its width follows the layout it is added to.
QFrame* Cara(QWidget* rodic) {
  auto* c = new QFrame(rodic);
  c->setFixedHeight(4);
  NastavStyl(c, QStringLiteral("background: #00BFFF; border: none;"));
  return c;
}

// VytvorTlacitkoBox with a minimum size, so a short caption still gets a box at least 120 px wide
// and 44 px tall. The confirmation panel passes nullptr for `popisek` because it keeps no caption
// label.
TZaoblenyPanel* Tlacitko(QWidget* rodic, const QString& jmeno, const QString& jmenoPopisku,
                         const QString& text, QRgb vypln, QRgb barvaTextu, QLabel** popisek) {
  TZaoblenyPanel* b =
      VytvorTlacitkoBox(rodic, jmeno, jmenoPopisku, text, vypln, barvaTextu, popisek);
  b->setMinimumHeight(44);
  b->setMinimumWidth(120);
  return b;
}

}  // namespace

// --- rctDownload -----------------------------------------------------------------------------

TDownloadPanel::TDownloadPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctDownload"));
  layDownloading = StredovyBox(this, QStringLiteral("layDownloading"), 1);
  auto* l = new QVBoxLayout(layDownloading);
  l->setContentsMargins(18, 14, 18, 18);
  l->setSpacing(8);
  lblPrubehDwnl = VytvorPopisek(layDownloading, QStringLiteral("lblPrubehDwnl"),
                                QString::fromUtf8("Aktualizace kurzů"), 20, true, Qt::AlignCenter);
  l->addWidget(lblPrubehDwnl);
  l->addWidget(Cara(layDownloading));
  // Same index in both tables and in lblDwnl and pbDwnl, so row k belongs to course k as
  // AutoAktualizaceSkoncila indexes pbDwnl. Example: k = 1 shows "KT-E" and names the widgets
  // lblDwnlKTE and pbDwnlKTE, since the name suffixes carry no hyphen.
  static const char* const popisky[] = {"KT", "KT-E", "KT-K", "KT-ADR"};
  static const char* const znacky[] = {"KT", "KTE", "KTK", "KTADR"};
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(12);
  g->setVerticalSpacing(8);
  for (int k = 0; k < 4; ++k) {
    const QString z = QString::fromLatin1(znacky[k]);
    lblDwnl[size_t(k)] = VytvorPopisek(layDownloading, QStringLiteral("lblDwnl") + z,
                                       QString::fromLatin1(popisky[k]), 20, false,
                                       Qt::AlignLeft | Qt::AlignVCenter, false);
    auto* pb = new QProgressBar(layDownloading);
    pb->setObjectName(QStringLiteral("pbDwnl") + z);
    pb->setTextVisible(false);
    pb->setFixedHeight(10);
    // A 0..1 range at value 0 draws an empty bar until another range is set; the controller fills
    // each bar to its maximum when that course's update ends and resets it to 0 after the last
    // one.
    pb->setRange(0, 1);
    pb->setValue(0);
    pbDwnl[size_t(k)] = pb;
    g->addWidget(lblDwnl[size_t(k)], k, 0);
    g->addWidget(pb, k, 1);
  }
  // Only the bar column stretches, so the captions keep their width and the bars take the rest.
  g->setColumnStretch(1, 1);
  l->addLayout(g);
  // The names are the title and the four course captions built above from znacky.
  SledujPismo(this, {"lblPrubehDwnl", "lblDwnlKT", "lblDwnlKTE", "lblDwnlKTK", "lblDwnlKTADR"});
}

// The inner block destroys the painter before the base class paints, because Qt allows only one
// active painter on a widget at a time; the 180-alpha black fill therefore lies under whatever
// TVrstva draws, such as the box's shadow.
void TDownloadPanel::paintEvent(QPaintEvent* e) {
  {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 180));
  }
  TVrstva::paintEvent(e);
}

// --- layNovaVerze ----------------------------------------------------------------------------

TNovaVerzePanel::TNovaVerzePanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("layNovaVerze"));
  TZaoblenyPanel* box = StredovyBox(this, QStringLiteral("rctNovaVerze"), 0.93);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(16, 14, 16, 16);
  l->setSpacing(10);
  auto* h = new QHBoxLayout;
  auto* ikona = new QLabel(box);
  ikona->setObjectName(QStringLiteral("imgNovaVerze"));
  // The fixed 32 × 32 size keeps the heading row's layout stable whatever image arrives.
  ObrazekPriZobrazeni(ikona, QStringLiteral("nova_verze"), QSize(32, 32));
  ikona->setFixedSize(32, 32);
  lblNovaVerzeNadpis = VytvorPopisek(box, QStringLiteral("lblNovaVerzeNadpis"),
                                     QString::fromUtf8("Nová verze aplikace"), 20, true);
  h->addWidget(ikona);
  // Stretch 1 gives the heading the rest of the row after the icon.
  h->addWidget(lblNovaVerzeNadpis, 1);
  l->addLayout(h);
  l->addWidget(Cara(box));
  // Left empty here; OznamNovouVerzi writes the version line into it.
  lblNovaVerzePopis = VytvorPopisek(box, QStringLiteral("lblNovaVerzePopis"), QString(), 20, true);
  l->addWidget(lblNovaVerzePopis);
  lblNovaVerzeText = VytvorPopisek(box, QStringLiteral("lblNovaVerzeText"), QString(), 20, false,
                                   Qt::AlignLeft | Qt::AlignTop);
  // Also filled by OznamNovouVerzi; the 60 px minimum and stretch 1 let it take the box's spare
  // height for multi-line text.
  lblNovaVerzeText->setMinimumHeight(60);
  l->addWidget(lblNovaVerzeText, 1);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->setSpacing(12);
  btnGoToWeb = Tlacitko(box, QStringLiteral("btnGoToWeb"), QStringLiteral("lblNovaVerzeOtevritWeb"),
                        QString::fromUtf8("Otevřít web"), barvy::White, barvy::SteelBlue,
                        &lblNovaVerzeOtevritWeb);
  // The web button is white with a SteelBlue outline and the close button is filled SteelBlue; the
  // stretch between them pushes them to opposite sides.
  btnGoToWeb->setOkraj(barvy::SteelBlue, 1.5);
  btnNovaVerzeOK =
      Tlacitko(box, QStringLiteral("btnNovaVerzeOK"), QStringLiteral("lblNovaVerzeZavrit"),
               QString::fromUtf8("Zavřít"), barvy::SteelBlue, barvy::White, &lblNovaVerzeZavrit);
  tlacitka->addWidget(btnGoToWeb);
  tlacitka->addStretch(1);
  tlacitka->addWidget(btnNovaVerzeOK);
  l->addLayout(tlacitka);
  SledujPismo(this, {"lblNovaVerzeNadpis", "lblNovaVerzeText", "lblNovaVerzePopis",
                     "lblNovaVerzeOtevritWeb", "lblNovaVerzeZavrit"});
}

// --- rctCoNoveho -----------------------------------------------------------------------------

TCoNovehoPanel::TCoNovehoPanel(QWidget* okno) : TVrstva(okno) {
  // No centred box here: the content fills the layer directly, and paintEvent paints the whole
  // layer grey.
  setObjectName(QStringLiteral("rctCoNoveho"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(16, 16, 16, 16);
  l->setSpacing(12);
  lblCoNoveho =
      VytvorPopisek(this, QStringLiteral("lblCoNoveho"),
                    QString::fromUtf8("Co nového v této verzi"), 20, true, Qt::AlignCenter);
  NastavBarvuTextu(lblCoNoveho, barvy::Gold);
  l->addWidget(lblCoNoveho);
  // Read-only and wrapped at the widget's width; OznamNovouVerzi puts the same normalised text
  // here as into the announcement.
  memCoNoveho = new QPlainTextEdit(this);
  memCoNoveho->setObjectName(QStringLiteral("memCoNoveho"));
  memCoNoveho->setReadOnly(true);
  memCoNoveho->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memCoNoveho->setFrameShape(QFrame::NoFrame);
  memCoNoveho->setStyleSheet(
      QStringLiteral("QPlainTextEdit { background: #7a7a7a; color: white; border-radius: 8px;"
                     " padding: 8px; }"));
  NastavPismo(memCoNoveho, 20);
  l->addWidget(memCoNoveho, 1);
  btnCoNovehoOK =
      Tlacitko(this, QStringLiteral("btnCoNovehoOK"), QStringLiteral("lblCoNovehoOK"),
               QString::fromUtf8("Beru na vědomí"), barvy::White, barvy::Black, &lblCoNovehoOK);
  btnCoNovehoOK->setPolomer(22);
  btnCoNovehoOK->setMinimumWidth(200);
  // Centred horizontally at its own width instead of being stretched across the row.
  l->addWidget(btnCoNovehoOK, 0, Qt::AlignHCenter);
  SledujPismo(this, {"lblCoNoveho", "memCoNoveho", "lblCoNovehoOK"});
}

// Unlike TDownloadPanel this does not call TVrstva::paintEvent, so only the opaque grey fill is
// drawn; this layer registers no shadow with setStin.
void TCoNovehoPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x69, 0x69, 0x69));  // dim grey
}

// --- Confirmation of the deletion ------------------------------------------------------------

TPotvrzeniMazaniPanel::TPotvrzeniMazaniPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctPotvrzeniMazani"));
  TZaoblenyPanel* box = StredovyBox(this, QStringLiteral("rctPotvrzeniBox"), 0.97);
  auto* l = new QVBoxLayout(box);
  l->setContentsMargins(16, 14, 16, 16);
  l->setSpacing(10);
  auto* h = new QHBoxLayout;
  auto* ikona = new QLabel(box);
  // Unlike imgNovaVerze, this icon gets no object name.
  ObrazekPriZobrazeni(ikona, QStringLiteral("smazat"), QSize(32, 32));
  ikona->setFixedSize(32, 32);
  lblPotvrzeniNadpis = VytvorPopisek(box, QStringLiteral("lblPotvrzeniNadpis"),
                                     QStringLiteral("Odstranit kurzy"), 20, true);
  h->addWidget(ikona);
  h->addWidget(lblPotvrzeniNadpis, 1);
  l->addLayout(h);
  l->addWidget(Cara(box));
  // Set at size 18, smaller than the other texts, and centred; stretch 1 gives it the box's spare
  // height.
  lblPotvrzeniText = VytvorPopisek(
      box, QStringLiteral("lblPotvrzeniText"),
      QString::fromUtf8("Odstraní se všechny stažené kurzy i zapamatované chybné odpovědi. "
                        "Tento krok nelze vrátit."),
      18, false, Qt::AlignCenter);
  l->addWidget(lblPotvrzeniText, 1);
  auto* tlacitka = new QHBoxLayout;
  tlacitka->setSpacing(12);
  // Both buttons keep no caption label (nullptr). Zrušit is SteelBlue and Odstranit Crimson; the
  // controller connects both.
  btnPotvrzeniZrusit =
      Tlacitko(box, QStringLiteral("btnPotvrzeniZrusit"), QStringLiteral("lblPotvrzeniZrusit"),
               QString::fromUtf8("Zrušit"), barvy::SteelBlue, barvy::White, nullptr);
  btnPotvrzeniOdstranit = Tlacitko(
      box, QStringLiteral("btnPotvrzeniOdstranit"), QStringLiteral("lblPotvrzeniOdstranit"),
      QStringLiteral("Odstranit"), barvy::Crimson, barvy::White, nullptr);
  tlacitka->addWidget(btnPotvrzeniZrusit);
  tlacitka->addStretch(1);
  tlacitka->addWidget(btnPotvrzeniOdstranit);
  l->addLayout(tlacitka);
  SledujPismo(this, {"lblPotvrzeniNadpis", "lblPotvrzeniText", "lblPotvrzeniZrusit",
                     "lblPotvrzeniOdstranit"});
}

}  // namespace kvizel
