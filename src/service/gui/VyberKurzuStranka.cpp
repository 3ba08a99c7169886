/*
 * Builds the course selection page: a top bar with a back button and a title, then in a vertical
 * scroll area four course rows and a row for deleting courses. The widgets of each row go into
 * Radky at the course's index, so the service jobs and the controller reach a course's bar, icon
 * and name area by that index. Object names are built from ZnackaKurzu, and each row's parts carry
 * the index in their "tag" property. The course name areas and the deletion row start disabled;
 * other code enables them once the catalogue or a finished download allows it.
 */
#include "service/gui/VyberKurzuStranka.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/gui/HorniLista.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

// Index order matches Radky and the object names; any other index gives an empty string, which
// matches no row name in setKurz.
const char* ZnackaKurzu(int kurz) {
  static const char* const znacky[] = {"KT", "KTE", "KTK", "KTADR"};
  return kurz >= 0 && kurz < 4 ? znacky[kurz] : "";
}

namespace {

// Minimum height of every row panel, in pixels.
constexpr int VyskaRadku = 64;

// Wraps a widget in a named container with a zero-margin horizontal layout, reparenting it, so the
// container can be hidden or disabled as one area (layPb, layImg).
QWidget* Oblast(QWidget* rodic, const QString& jmeno, QWidget* obsah) {
  auto* w = new QWidget(rodic);
  w->setObjectName(jmeno);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  obsah->setParent(w);
  l->addWidget(obsah);
  return w;
}

// A white row panel with the shared minimum height, used for the course rows and the deletion row.
TZaoblenyPanel* Radek(QWidget* rodic, const QString& jmeno) {
  auto* r = new TZaoblenyPanel(rodic, barvy::White, 10);
  r->setObjectName(jmeno);
  r->setOkraj(0xFFDFE4EA, 1);
  r->setMinimumHeight(VyskaRadku);
  return r;
}

}  // namespace

TVyberKurzuStranka::TVyberKurzuStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiVyberKurzu"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::SteelBlue, QStringLiteral("btnVyberKurzuZpet"),
                       QStringLiteral("lblVyberKurzuNadpis"), QString::fromUtf8("Výběr kurzu"));
  btnVyberKurzuZpet = lista.Zpet;
  lblVyberKurzuNadpis = lista.Nadpis;

  auto* vsb = new QScrollArea(this);
  vsb->setObjectName(QStringLiteral("vsbVyberKurzu"));
  // The content follows the viewport's width, and horizontal scrolling is off, so only vertical
  // scrolling remains.
  vsb->setWidgetResizable(true);
  vsb->setFrameShape(QFrame::NoFrame);
  vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  auto* lo = new QVBoxLayout(obsah);
  lo->setContentsMargins(10, 10, 10, 12);
  lo->setSpacing(8);
  lblSeznamKurzu = VytvorPopisek(obsah, QStringLiteral("lblSeznamKurzu"),
                                 QString::fromUtf8("Seznam dostupných kurzů"), 20, true);
  lblSeznamKurzu->setContentsMargins(4, 0, 4, 4);
  lo->addWidget(lblSeznamKurzu);

  static const char* const nazvy[] = {"KT         - Kontrolní technik", "KT-E      - Měření emisí",
                                      "KT-K      - Technik \"K\"", "KT-ADR - Technik ADR"};
  for (int k = 0; k < 4; ++k) {
    const QString z = QString::fromLatin1(ZnackaKurzu(k));
    TRadekKurzu& r = Radky[size_t(k)];
    r.rct = Radek(obsah, QStringLiteral("rct") + z);
    // Each clickable part of a row carries the course index k in its "tag" property.
    r.rct->setProperty("tag", k);
    auto* h = new QHBoxLayout(r.rct);
    h->setContentsMargins(12, 6, 8, 6);
    h->setSpacing(8);

    r.layLbl = new TZaoblenyPanel(r.rct, 0x00000000);
    r.layLbl->setObjectName(QStringLiteral("layLbl") + z);
    r.layLbl->setProperty("tag", k);
    r.layLbl->setKlikaci(true);
    auto* ll = new QVBoxLayout(r.layLbl);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(4);
    r.lbl = VytvorPopisek(r.layLbl, QStringLiteral("lbl") + z, QString::fromUtf8(nazvy[k]), 20);
    r.lbl->setProperty("tag", k);
    ll->addWidget(r.lbl);
    // Created without a parent; Oblast gives it one.
    r.pb = new QProgressBar;
    r.pb->setObjectName(QStringLiteral("pb") + z);
    r.pb->setTextVisible(false);
    r.pb->setFixedHeight(8);
    r.layPb = Oblast(r.layLbl, QStringLiteral("layPb") + z, r.pb);
    // Hidden until a download started from this page shows it.
    r.layPb->hide();
    ll->addWidget(r.layPb);
    h->addWidget(r.layLbl, 1);

    // KT's icon is named with a capital letter, as it always was.
    const QString jmenoIkony = (k == 0 ? QStringLiteral("Img") : QStringLiteral("img")) + z;
    // Created without a parent and reparented by Oblast into the row's icon area.
    r.img = VytvorTlacitkoIkona(nullptr, jmenoIkony, QStringLiteral("stahnout"), 44,
                                QString::fromUtf8("Stáhnout"));
    r.img->setProperty("tag", k);
    r.layImg = Oblast(r.rct, QStringLiteral("layImg") + z, r.img);
    r.layImg->setProperty("tag", k);
    h->addWidget(r.layImg, 0, Qt::AlignVCenter);
    // Nothing can be chosen until the catalogue offers it.
    r.layLbl->setEnabled(false);
    lo->addWidget(r.rct);
  }

  rctOdstranitKurzy = Radek(obsah, QStringLiteral("rctOdstranitKurzy"));
  auto* h = new QHBoxLayout(rctOdstranitKurzy);
  h->setContentsMargins(12, 6, 8, 6);
  lblOdstranitKurzy = VytvorPopisek(nullptr, QStringLiteral("lblOdstranitKurzy"),
                                    QStringLiteral("Odstranit kurzy"), 20);
  layLblOdstranitKurzy =
      Oblast(rctOdstranitKurzy, QStringLiteral("layLblOdstranitKurzy"), lblOdstranitKurzy);
  h->addWidget(layLblOdstranitKurzy, 1);
  imgOdstranitKurzy =
      VytvorTlacitkoIkona(nullptr, QStringLiteral("imgOdstranitKurzy"), QStringLiteral("smazat"),
                          44, QString::fromUtf8("Odstranit kurzy"));
  layImgOdstranitKurzy =
      Oblast(rctOdstranitKurzy, QStringLiteral("layImgOdstranitKurzy"), imgOdstranitKurzy);
  h->addWidget(layImgOdstranitKurzy, 0, Qt::AlignVCenter);
  // Disabled until a course is on disk; the end of a successful download or of a deletion enables
  // it.
  layLblOdstranitKurzy->setEnabled(false);
  lo->addSpacing(12);
  lo->addWidget(rctOdstranitKurzy);
  lo->addStretch(1);
  VlozDoPosuvu(vsb, VeSloupci(obsah));
  l->addWidget(vsb, 1);

  // These are the object names set above, so renaming a label means changing its name here as
  // well.
  SledujPismo(this, {"lblVyberKurzuNadpis", "lblSeznamKurzu", "lblKT", "lblKTE", "lblKTK",
                     "lblKTADR", "lblOdstranitKurzy"});
}

}  // namespace kvizel
