/*
 * Builds three overlay panels that share a dark translucent backdrop and a white rounded box: a
 * learning summary with five value rows and an OK button, a question overview with filter buttons
 * and a grid of numbered buttons, and a question search with a field and a result list.
 * Constructors lay out widgets and expose them through public pointers for the owner to fill and
 * connect. Zobraz rebuilds the overview grid from the questions' states and marks, then Vyber
 * focuses one button. The panels report back through the zmenaFiltru, skok and otevrit signals.
 */
#include "study/gui/PanelyPrehledu.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "course/Model.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

// Shared backdrop of all three panels: a dark slate fill at alpha 235 of 255, so the page beneath
// shows only faintly.
void Pozadi(QWidget* w) {
  QPainter p(w);
  p.fillRect(w->rect(), QColor(0x26, 0x32, 0x38, 235));
}

// Makes a white box rounded by 12 and hands its vertical layout back through l; the caller still
// adds the box to its own layout.
QWidget* BilyBox(QWidget* rodic, const QString& jmeno, QVBoxLayout** l) {
  auto* box = new TZaoblenyPanel(rodic, barvy::White, 12);
  box->setObjectName(jmeno);
  *l = new QVBoxLayout(box);
  (*l)->setContentsMargins(16, 12, 16, 12);
  (*l)->setSpacing(8);
  return box;
}

// A 36x36 header button that the caller connects. The headers add 36 pixels of spacing after the
// title to balance it, so the title stays centred.
QToolButton* Zavrit(QWidget* rodic, const QString& jmeno) {
  auto* b = new QToolButton(rodic);
  b->setObjectName(jmeno);
  b->setText(QString::fromUtf8("✕"));
  b->setToolTip(QString::fromUtf8("Zavřít (Esc)"));
  b->setAutoRaise(true);
  b->setFixedSize(36, 36);
  NastavPismo(b, 18, true);
  return b;
}

}  // namespace

// --- Learning summary -------------------------------------------------------------------------

TSouhrnVyukyPanel::TSouhrnVyukyPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctSouhrnVyuky"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(24, 20, 24, 20);
  // Stretches above and below centre this box vertically, while the overview and search boxes fill
  // the panel's height.
  l->addStretch(1);
  QVBoxLayout* lb = nullptr;
  QWidget* box = BilyBox(this, QStringLiteral("rctSouhrnVyukyBox"), &lb);
  QLabel* nadpis = VytvorPopisek(box, QStringLiteral("lblSouhrnNadpis"),
                                 QString::fromUtf8("Souhrn výuky"), 20, true, Qt::AlignCenter);
  NastavBarvuTextu(nadpis, barvy::SteelBlue);
  lb->addWidget(nadpis);
  auto* g = new QGridLayout;
  g->setVerticalSpacing(6);
  int r = 0;
  // Adds a caption in column 0 and an empty, right-aligned, bold value in column 1 of row r, then
  // moves r on. The call order is therefore the row order. It returns the value label.
  auto radek = [&](const char* jmenoPopisu, const char* popis, const char* jmeno) {
    g->addWidget(VytvorPopisek(box, QString::fromLatin1(jmenoPopisu), QString::fromUtf8(popis), 18),
                 r, 0);
    QLabel* h = VytvorPopisek(box, QString::fromLatin1(jmeno), QString(), 18, true,
                              Qt::AlignRight | Qt::AlignVCenter, false);
    g->addWidget(h, r++, 1);
    return h;
  };
  lblSouhrnZodpovezeno = radek("lblSouhrnZodpovezenoPopis", "Zodpovězeno:", "lblSouhrnZodpovezeno");
  lblSouhrnSpravne = radek("lblSouhrnSpravnePopis", "Správně:", "lblSouhrnSpravne");
  lblSouhrnSpatne = radek("lblSouhrnSpatnePopis", "Špatně:", "lblSouhrnSpatne");
  lblSouhrnUspesnost = radek("lblSouhrnUspesnostPopis", "Úspěšnost:", "lblSouhrnUspesnost");
  lblSouhrnChybne = radek("lblSouhrnChybnePopis", "Uložené chybné odpovědi:", "lblSouhrnChybne");
  NastavBarvuTextu(lblSouhrnSpravne, 0xFF2E7D32);
  NastavBarvuTextu(lblSouhrnSpatne, barvy::Crimson);
  // The caption column takes the spare width, so the values line up at the right edge.
  g->setColumnStretch(0, 1);
  lb->addLayout(g);
  btnSouhrnOK = VytvorTlacitkoBox(box, QStringLiteral("btnSouhrnOK"), QStringLiteral("lblSouhrnOK"),
                                  QStringLiteral("OK"), barvy::SteelBlue, barvy::White);
  btnSouhrnOK->setFixedHeight(46);
  lb->addSpacing(6);
  lb->addWidget(btnSouhrnOK);
  l->addWidget(box);
  l->addStretch(1);
  SledujPismo(this, {"lblSouhrnNadpis"});
}

void TSouhrnVyukyPanel::paintEvent(QPaintEvent*) {
  Pozadi(this);
}

// --- Exam overview ------------------------------------------------------------------------------

TPrehledOtazekPanel::TPrehledOtazekPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctPrehledOtazek"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(16, 16, 16, 16);
  QVBoxLayout* lb = nullptr;
  QWidget* box = BilyBox(this, QStringLiteral("rctPrehledOtazekBox"), &lb);
  auto* hlava = new QHBoxLayout;
  btnPrehledOtazekZavrit = Zavrit(box, QStringLiteral("btnPrehledOtazekZavrit"));
  QLabel* nadpis = VytvorPopisek(box, QStringLiteral("lblPrehledOtazekNadpis"),
                                 QString::fromUtf8("Přehled otázek"), 18, true, Qt::AlignCenter);
  NastavBarvuTextu(nadpis, barvy::SteelBlue);
  hlava->addWidget(btnPrehledOtazekZavrit);
  hlava->addWidget(nadpis, 1);
  hlava->addSpacing(36);
  lb->addLayout(hlava);
  lblPrehledOtazekStav = VytvorPopisek(box, QStringLiteral("lblPrehledOtazekStav"), QString(), 14,
                                       false, Qt::AlignCenter);
  NastavBarvuTextu(lblPrehledOtazekStav, 0xFF607D8B);
  lb->addWidget(lblPrehledOtazekStav);

  // This is the filter row; Zobraz shows it only when revize is set.
  layFiltr = new QWidget(box);
  layFiltr->setObjectName(QStringLiteral("layFiltr"));
  auto* lf = new QHBoxLayout(layFiltr);
  lf->setContentsMargins(0, 0, 0, 0);
  lf->setSpacing(4);
  // Button i maps to TFiltrPrehledu(i) here, and Zobraz indexes Filtry by the filter's value, so
  // this order must follow the enum's order.
  const std::pair<const char*, const char*> filtry[] = {{"btnFiltrVse", "Vše"},
                                                        {"btnFiltrChybne", "Chybné"},
                                                        {"btnFiltrNezodpovezene", "Nezodpovězené"},
                                                        {"btnFiltrOznacene", "Označené"}};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QToolButton(layFiltr);
    b->setObjectName(QString::fromLatin1(filtry[i].first));
    b->setText(QString::fromUtf8(filtry[i].second));
    b->setCheckable(true);
    // Auto-exclusive buttons that share layFiltr as parent act as a radio group, so checking one
    // unchecks the rest.
    b->setAutoExclusive(true);
    b->setProperty("tag", i);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Only records the filter and emits zmenaFiltru; the grid changes when Zobraz runs again.
    connect(b, &QToolButton::clicked, this, [this, i] {
      filtr_ = TFiltrPrehledu(i);
      Q_EMIT zmenaFiltru(filtr_);
    });
    lf->addWidget(b);
    Filtry.push_back(b);
  }
  lb->addWidget(layFiltr);

  vsbPrehledOtazek = new QScrollArea(box);
  vsbPrehledOtazek->setObjectName(QStringLiteral("vsbPrehledOtazek"));
  vsbPrehledOtazek->setWidgetResizable(true);
  vsbPrehledOtazek->setFrameShape(QFrame::NoFrame);
  vsbPrehledOtazek->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The grid widget and its layout are kept in members so Zobraz can empty and refill them.
  mriz_ = new QWidget;
  mriz_->setObjectName(QStringLiteral("gplPrehledOtazek"));
  mrizL_ = new QGridLayout(mriz_);
  mrizL_->setContentsMargins(0, 0, 0, 0);
  mrizL_->setSpacing(6);
  VlozDoPosuvu(vsbPrehledOtazek, mriz_);
  lb->addWidget(vsbPrehledOtazek, 1);
  QLabel* legenda = VytvorPopisek(
      box, QStringLiteral("lblPrehledOtazekLegenda"),
      QString::fromUtf8("modrá = zodpovězená, bílá = nezodpovězená, ⚑ = označená (F)"), 12, false,
      Qt::AlignCenter);
  NastavBarvuTextu(legenda, 0xFF607D8B);
  lb->addWidget(legenda);
  l->addWidget(box);
}

void TPrehledOtazekPanel::Zobraz(const std::vector<TStavOtazky>& stavy,
                                 const std::vector<bool>& oznacene, bool revize,
                                 TFiltrPrehledu filtr, int aktualni) {
  // Without revize the filter is forced to Vse and the row is hidden, so every question is listed.
  filtr_ = revize ? filtr : TFiltrPrehledu::Vse;
  layFiltr->setVisible(revize);
  Filtry[size_t(filtr_)]->setChecked(true);
  // Painting is paused while all the buttons are deleted and recreated, and resumes once the grid
  // is filled.
  mriz_->setUpdatesEnabled(false);
  // Deleting a widget also removes it from mrizL_, so the grid starts empty.
  for (QToolButton* b : Tlacitka) delete b;
  Tlacitka.clear();
  int zodpovezeno = 0, pocetOznacenych = 0;
  // oznacene may be shorter than stavy; questions beyond its end count as unmarked.
  const auto Oznacena = [&](size_t i) { return i < oznacene.size() && oznacene[i]; };
  for (size_t i = 0; i < stavy.size(); ++i) {
    // Counted over all questions before filtering, so the status line gives totals; Spravne and
    // Spatne count as answered too.
    if (stavy[i] != TStavOtazky::Nezodpovezena) ++zodpovezeno;
    if (Oznacena(i)) ++pocetOznacenych;
    const bool ukazat =
        filtr_ == TFiltrPrehledu::Vse ||
        (filtr_ == TFiltrPrehledu::Chybne && stavy[i] == TStavOtazky::Spatne) ||
        (filtr_ == TFiltrPrehledu::Nezodpovezene && stavy[i] == TStavOtazky::Nezodpovezena) ||
        (filtr_ == TFiltrPrehledu::Oznacene && Oznacena(i));
    if (!ukazat) continue;
    auto* b = new QToolButton(mriz_);
    b->setObjectName(QStringLiteral("btnPrehledOtazka%1").arg(i));
    // The tag keeps the question index, which the search for the current question below reads
    // back.
    b->setProperty("tag", int(i));
    b->setText(QString::number(i + 1) + (Oznacena(i) ? QString::fromUtf8(" ⚑") : QString()));
    b->setFixedSize(56, 40);
    QRgb vypln = barvy::White;
    switch (stavy[i]) {
      case TStavOtazky::Nezodpovezena: vypln = barvy::White; break;
      case TStavOtazky::Zodpovezena: vypln = BarvaVybrana; break;
      case TStavOtazky::Spravne: vypln = BarvaSpravna; break;
      case TStavOtazky::Spatne: vypln = 0xFFF4A6B5; break;
    }
    // Marked questions get a 3 px gold border and others a 1 px grey one; the dashed focus border
    // shows the button that Vyber selects.
    NastavStyl(b, QStringLiteral("QToolButton { background: %1; border: %2px solid %3; "
                                 "border-radius: 6px; font-weight: bold; }"
                                 "QToolButton:focus { border: 3px dashed #1E5A96; }")
                      .arg(QColor::fromRgba(vypln).name())
                      .arg(Oznacena(i) ? 3 : 1)
                      .arg(Oznacena(i) ? QStringLiteral("#DAA520") : QStringLiteral("#B0BEC5")));
    b->setFocusPolicy(Qt::StrongFocus);
    connect(b, &QToolButton::clicked, this, [this, i] { Q_EMIT skok(int(i)); });
    Tlacitka.push_back(b);
  }
  constexpr int Sloupcu = 5;
  // Five buttons per row: the eighth shown button, k = 7, goes to row 1, column 2.
  for (size_t k = 0; k < Tlacitka.size(); ++k)
    mrizL_->addWidget(Tlacitka[k], int(k) / Sloupcu, int(k) % Sloupcu);
  // Stretching the row after the last one keeps the buttons at the top. With 12 buttons, rows 0 to
  // 2 hold them and row 3 stretches.
  mrizL_->setRowStretch(int(Tlacitka.size()) / Sloupcu + 1, 1);
  mriz_->setUpdatesEnabled(true);
  lblPrehledOtazekStav->setText(QString::fromUtf8("Zodpovězeno %1 z %2 · označeno %3")
                                    .arg(zodpovezeno)
                                    .arg(stavy.size())
                                    .arg(pocetOznacenych));
  // If the current question is filtered out, no tag matches and the first shown button is
  // selected.
  int pozice = 0;
  for (size_t k = 0; k < Tlacitka.size(); ++k)
    if (Tlacitka[k]->property("tag").toInt() == aktualni) pozice = int(k);
  Vyber(pozice);
}

void TPrehledOtazekPanel::Vyber(int pozice) {
  // Clamps to the shown buttons: pozice 9 with 4 buttons selects 3. With no buttons, vybrane_ is
  // -1 and nothing gets focus.
  vybrane_ = Tlacitka.empty() ? -1 : std::clamp(pozice, 0, int(Tlacitka.size()) - 1);
  if (vybrane_ < 0) return;
  QToolButton* b = Tlacitka[size_t(vybrane_)];
  b->setFocus();
  // Scrolls the grid until the focused button is in view.
  vsbPrehledOtazek->ensureWidgetVisible(b);
}

void TPrehledOtazekPanel::paintEvent(QPaintEvent*) {
  Pozadi(this);
}

// --- Search -------------------------------------------------------------------------------------

THledaniPanel::THledaniPanel(QWidget* okno) : TVrstva(okno) {
  setObjectName(QStringLiteral("rctHledani"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(16, 16, 16, 16);
  QVBoxLayout* lb = nullptr;
  QWidget* box = BilyBox(this, QStringLiteral("rctHledaniBox"), &lb);
  auto* hlava = new QHBoxLayout;
  btnHledaniZavrit = Zavrit(box, QStringLiteral("btnHledaniZavrit"));
  QLabel* nadpis = VytvorPopisek(box, QStringLiteral("lblHledaniNadpis"),
                                 QString::fromUtf8("Hledat otázku"), 18, true, Qt::AlignCenter);
  NastavBarvuTextu(nadpis, barvy::SteelBlue);
  hlava->addWidget(btnHledaniZavrit);
  hlava->addWidget(nadpis, 1);
  hlava->addSpacing(36);
  lb->addLayout(hlava);
  edtHledani = new QLineEdit(box);
  edtHledani->setObjectName(QStringLiteral("edtHledani"));
  edtHledani->setPlaceholderText(QString::fromUtf8("Číslo otázky nebo slova (bez diakritiky)"));
  NastavPismoPriZobrazeni(edtHledani, 16);
  edtHledani->setMinimumHeight(36);
  lb->addWidget(edtHledani);
  lblHledaniStav =
      VytvorPopisek(box, QStringLiteral("lblHledaniStav"), QString(), 13, false, Qt::AlignLeft);
  NastavBarvuTextu(lblHledaniStav, 0xFF607D8B);
  lb->addWidget(lblHledaniStav);
  lstHledani = new QListWidget(box);
  lstHledani->setObjectName(QStringLiteral("lstHledani"));
  lstHledani->setWordWrap(true);
  lstHledani->setUniformItemSizes(false);
  lstHledani->setFocusPolicy(Qt::NoFocus);  // the keys stay in the field and move the list
  lstHledani->setAlternatingRowColors(true);
  NastavPismoPriZobrazeni(lstHledani, 14);
  lb->addWidget(lstHledani, 1);
  // Activation and a click both emit otevrit with the integer stored in the item's Qt::UserRole,
  // which whoever fills the list must set.
  connect(lstHledani, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* i) { Q_EMIT otevrit(i->data(Qt::UserRole).toInt()); });
  connect(lstHledani, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { Q_EMIT otevrit(i->data(Qt::UserRole).toInt()); });
  l->addWidget(box);
}

void THledaniPanel::paintEvent(QPaintEvent*) {
  Pozadi(this);
}

}  // namespace kvizel
