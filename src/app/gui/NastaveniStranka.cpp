/*
 * Builds the settings page as one scrollable column of rows below a top bar. The constructor makes
 * each control first, then hands it to PridejRadek, which wraps it in a grid row with an icon, a
 * heading and an explanation and moves it into that row. The page keeps pointers only to the
 * controls, so whatever wires up the page reads and connects them through those fields.
 * VytvorTlacitko gives the page's text buttons a shared look, with hover and pressed shades
 * derived from one background colour. SledujPismo receives the headings, texts and buttons by
 * object name, so that list must stay in step with the names set in the rows.
 */
#include "app/gui/NastaveniStranka.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/gui/HorniLista.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

// Styles a flat, rounded push button from two colours. QColor::name() yields #rrggbb, so any alpha
// in pozadi or popredi is dropped. Hover is the background lightened to 112% and pressed is the
// background darkened by a factor of 1.15. A disabled button always uses the fixed grey pair,
// whatever colours were passed.
QPushButton* VytvorTlacitko(QWidget* rodic, const QString& jmeno, const QString& text, QRgb pozadi,
                            QRgb popredi) {
  auto* b = new QPushButton(text, rodic);
  b->setObjectName(jmeno);
  b->setCursor(Qt::PointingHandCursor);
  b->setMinimumHeight(40);
  const QColor p = QColor::fromRgba(pozadi);
  NastavStyl(b, QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                               " border-radius: 6px; padding: 6px 14px; }"
                               "QPushButton:hover { background: %3; }"
                               "QPushButton:pressed { background: %4; }"
                               "QPushButton:disabled { background: #c8ced6; color: #f4f6f8; }")
                    .arg(p.name(), QColor::fromRgba(popredi).name(), p.lighter(112).name(),
                         p.darker(115).name()));
  NastavPismo(b, 18, true);
  return b;
}

TNastaveniStranka::TNastaveniStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiNastaveni"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  // The top bar goes first in the page layout, so the scroll area added later fills the space
  // below it. Its back button and title are kept as fields so they can be connected from outside.
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::Crimson, QStringLiteral("btnNastaveniZpet"),
                       QStringLiteral("lblNastaveniNadpis"), QString::fromUtf8("Nastavení"));
  btnNastaveniZpet = lista.Zpet;
  lblNastaveniNadpis = lista.Nadpis;

  // widgetResizable makes the content follow the viewport's width, and the horizontal bar is off,
  // so each row gets the viewport width and the page scrolls only vertically.
  auto* vsb = new QScrollArea(this);
  vsb->setObjectName(QStringLiteral("vsbNastaveni"));
  vsb->setWidgetResizable(true);
  vsb->setFrameShape(QFrame::NoFrame);
  vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  auto* lo = new QVBoxLayout(obsah);
  lo->setContentsMargins(0, 4, 0, 12);
  lo->setSpacing(0);

  btnVybratKurz = VytvorTlacitko(obsah, QStringLiteral("btnVybratKurz"), QStringLiteral("Vybrat"));
  QWidget* kurz = PridejRadek(
      obsah, QStringLiteral("layRozsahOtazek"), QStringLiteral("kurz"),
      QStringLiteral("lblNastaveniKurzNadpis"), QString::fromUtf8("Výběr kurzu"), btnVybratKurz,
      QStringLiteral("lblNastaveniKurzText"), QString::fromUtf8("Tlačítkem vyberte druh kurzu."));
  // The selected course's text goes into the course row's otherwise empty grid row 2, spanning
  // columns 1–2, between the explanation and the divider. The cast holds only because PridejRadek
  // lays every row out with a QGridLayout.
  lblRozsahKurzu = VytvorPopisek(kurz, QStringLiteral("lblRozsahKurzu"),
                                 QString::fromUtf8("žádný vybraný kurz..."), 20, true);
  NastavBarvuTextu(lblRozsahKurzu, barvy::SteelBlue);
  static_cast<QGridLayout*>(kurz->layout())->addWidget(lblRozsahKurzu, 2, 1, 1, 2);
  lo->addWidget(kurz);

  swOpakovani = new TPrepinac(obsah);
  swOpakovani->setObjectName(QStringLiteral("swOpakovani"));
  lo->addWidget(PridejRadek(
      obsah, QStringLiteral("layOpakovaniChyb"), QStringLiteral("opakovani"),
      QStringLiteral("lblNastaveniOpakovaniNadpis"),
      QString::fromUtf8("Opakování chybných odpovědí"), swOpakovani,
      QStringLiteral("lblNastaveniOpakovaniText"),
      QString::fromUtf8("Povolením umožníte opakování pouze otázek s chybnou odpovědí")));

  // The slider and its reset button share one widget so that both fit the row's single control
  // cell at the right. The slider takes the stretch and the button keeps its size of 40.
  auto* pismo = new QWidget(obsah);
  auto* lp = new QHBoxLayout(pismo);
  lp->setContentsMargins(0, 0, 0, 0);
  trbFontSize = new QSlider(Qt::Horizontal, pismo);
  trbFontSize->setObjectName(QStringLiteral("trbFontSize"));
  // Page step 1 makes a click on the groove move by one step, just like an arrow key, within 4–14.
  trbFontSize->setRange(4, 14);
  trbFontSize->setSingleStep(1);
  trbFontSize->setPageStep(1);
  trbFontSize->setMinimumWidth(110);
  trbFontSize->setCursor(Qt::PointingHandCursor);
  btnFontSizeDefault =
      VytvorTlacitkoIkona(pismo, QStringLiteral("btnFontSizeDefault"), QStringLiteral("reset"), 40,
                          QString::fromUtf8("Výchozí velikost"));
  lp->addWidget(trbFontSize, 1);
  lp->addWidget(btnFontSizeDefault);
  lo->addWidget(PridejRadek(
      obsah, QStringLiteral("layNastaveniVelikostPisma"), QStringLiteral("pismo"),
      QStringLiteral("lblNastaveniVelikostPismaNadpis"), QString::fromUtf8("Velikost písma"), pismo,
      QStringLiteral("lblNastaveniVelikostPismaText"),
      QString::fromUtf8("Posuvníkem zvolíte velikost písma textu.")));

  swTmavyVzhled = new TPrepinac(obsah);
  swTmavyVzhled->setObjectName(QStringLiteral("swTmavyVzhled"));
  lo->addWidget(PridejRadek(
      obsah, QStringLiteral("layNastaveniTmavyVzhled"), QStringLiteral("vzhled"),
      QStringLiteral("lblNastaveniTmavyVzhledNadpis"), QString::fromUtf8("Tmavý vzhled"),
      swTmavyVzhled, QStringLiteral("lblNastaveniTmavyVzhledText"),
      QString::fromUtf8("Světlý text na tmavém pozadí, šetrnější k očím "
                        "v šeru. Obrázky otázek a přílohy zůstávají světlé.")));

  swToast = new TPrepinac(obsah);
  swToast->setObjectName(QStringLiteral("swToast"));
  // This is the only row whose container is kept in a field, so the whole toast row, heading and
  // text included, can be reached from outside the page.
  layNastaveniToast = PridejRadek(
      obsah, QStringLiteral("layNastaveniToast"), QStringLiteral("toast"),
      QStringLiteral("lblNastaveniToastNadpis"), QString::fromUtf8("Toast - systémové zprávy"),
      swToast, QStringLiteral("lblNastaveniToastText"),
      QString::fromUtf8("Povolením se zobrazují krátké zprávy pomocí systému Android, v případě "
                        "vypnutí jsou vykreslovány aplikací."));
  lo->addWidget(layNastaveniToast);

  swPotlesk = new TPrepinac(obsah);
  swPotlesk->setObjectName(QStringLiteral("swPotlesk"));
  lo->addWidget(PridejRadek(
      obsah, QStringLiteral("layNastaveniPotlesk"), QStringLiteral("potlesk"),
      QStringLiteral("lblNastaveniPotleskNadpis"), QString::fromUtf8("Potlesk po testu"), swPotlesk,
      QStringLiteral("lblNastaveniPotleskText"),
      QString::fromUtf8("Povolení přehrání potlesku po úspěšném testu. Ukázka potlesku 2 sec.")));

  btnAboutApp = VytvorTlacitko(obsah, QStringLiteral("btnAboutApp"), QStringLiteral("Zobrazit"));
  lo->addWidget(
      PridejRadek(obsah, QStringLiteral("layNastaveniOAplikaci"), QStringLiteral("info"),
                  QStringLiteral("lblNastaveniOAplikaciNadpis"), QString::fromUtf8("O aplikaci..."),
                  btnAboutApp, QStringLiteral("lblNastaveniOAplikaciText"),
                  QString::fromUtf8("Zobrazí informace o aplikaci a mobilním zařízení.")));

  btnNovaVerze = VytvorTlacitko(obsah, QStringLiteral("btnNovaVerze"), QStringLiteral("Zjistit"));
  lo->addWidget(
      PridejRadek(obsah, QStringLiteral("layNastaveniNovaVerze"), QStringLiteral("nova_verze"),
                  QStringLiteral("lblNastaveniNovaVerzeNadpis"), QString::fromUtf8("Nová verze ?"),
                  btnNovaVerze, QStringLiteral("lblNastaveniNovaVerzeText"),
                  QString::fromUtf8("Provede zjištění, zda je k dispozici nová verze aplikace.")));

  btnCoJeNoveho =
      VytvorTlacitko(obsah, QStringLiteral("btnCoJeNoveho"), QStringLiteral("Zobrazit"));
  lo->addWidget(
      PridejRadek(obsah, QStringLiteral("layNastaveniCoNoveho"), QStringLiteral("co_noveho"),
                  QStringLiteral("lblNastaveniCoNovehoNadpis"), QString::fromUtf8("Co je nového"),
                  btnCoJeNoveho, QStringLiteral("lblNastaveniCoNovehoText"),
                  QString::fromUtf8("Zobrazí informace o novinkách v této verzi aplikace.")));
  // The trailing stretch keeps the rows packed at the top when the viewport is taller than the
  // content.
  lo->addStretch(1);
  VlozDoPosuvu(vsb, VeSloupci(obsah));
  l->addWidget(vsb, 1);
  // Every object name in this list is set on a widget above. A heading, text or button added later
  // is left out of what SledujPismo receives unless its name is added here.
  SledujPismo(this, {"btnAboutApp",
                     "btnCoJeNoveho",
                     "btnNovaVerze",
                     "btnVybratKurz",
                     "lblNastaveniCoNovehoNadpis",
                     "lblNastaveniCoNovehoText",
                     "lblNastaveniKurzNadpis",
                     "lblNastaveniKurzText",
                     "lblNastaveniNadpis",
                     "lblNastaveniNovaVerzeNadpis",
                     "lblNastaveniNovaVerzeText",
                     "lblNastaveniOAplikaciNadpis",
                     "lblNastaveniOAplikaciText",
                     "lblNastaveniOpakovaniNadpis",
                     "lblNastaveniOpakovaniText",
                     "lblNastaveniPotleskNadpis",
                     "lblNastaveniPotleskText",
                     "lblNastaveniTmavyVzhledNadpis",
                     "lblNastaveniTmavyVzhledText",
                     "lblNastaveniToastNadpis",
                     "lblNastaveniToastText",
                     "lblNastaveniVelikostPismaNadpis",
                     "lblNastaveniVelikostPismaText",
                     "lblRozsahKurzu"});
}

// Builds one setting row on a three-column grid. The 50×50 icon spans rows 0–2 of column 0, the
// heading sits at (0,1), the control at (0,2) aligned right, the explanation spans columns 1–2 of
// row 1, and a divider spans all three columns in row 3. Row 2 is left free for callers, as the
// course row uses it.
QWidget* TNastaveniStranka::PridejRadek(QWidget* obsah, const QString& jmeno, const QString& ikona,
                                        const QString& jmenoNadpisu, const QString& nadpis,
                                        QWidget* ovladac, const QString& jmenoTextu,
                                        const QString& text) {
  auto* radek = new QWidget(obsah);
  radek->setObjectName(jmeno);
  auto* g = new QGridLayout(radek);
  g->setContentsMargins(10, 10, 10, 10);
  g->setHorizontalSpacing(10);
  g->setVerticalSpacing(2);
  auto* obr = new QLabel(radek);
  ObrazekPriZobrazeni(obr, ikona, QSize(50, 50));
  obr->setFixedSize(50, 50);
  g->addWidget(obr, 0, 0, 3, 1, Qt::AlignTop);
  QLabel* n = VytvorPopisek(radek, jmenoNadpisu, nadpis, 20, true);
  g->addWidget(n, 0, 1, Qt::AlignVCenter);
  // Controls arrive as children of the page content. Moving them into the row means they are laid
  // out and destroyed together with it.
  ovladac->setParent(radek);
  g->addWidget(ovladac, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
  QLabel* t = VytvorPopisek(radek, jmenoTextu, text, 20);
  NastavBarvuTextu(t, 0xFF546E7A);
  g->addWidget(t, 1, 1, 1, 2);
  // Only the heading and text column stretches, so extra width opens up between the heading and
  // the control, and the control stays pinned to the right edge.
  g->setColumnStretch(1, 1);
  auto* cara = new QFrame(radek);
  cara->setFrameShape(QFrame::HLine);
  NastavStyl(cara, QStringLiteral("color: #dfe4ea;"));
  g->addWidget(cara, 3, 0, 1, 3);
  return radek;
}

}  // namespace kvizel
