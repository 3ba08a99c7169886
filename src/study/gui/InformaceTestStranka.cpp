/*
 * Lays out the page shown before a test: a top bar with a back button, a scrolling column of three
 * icon blocks, a hidden note and a start button in a bottom strip. The constructor only builds
 * widgets and stores them in public fields. It connects nothing and leaves the three values empty
 * for the owner to fill.
 */
#include "study/gui/InformaceTestStranka.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/gui/HorniLista.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

TInformaceTestStranka::TInformaceTestStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiInformaceTest"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::SteelBlue, QStringLiteral("btnInfoTestZpet"),
                       QStringLiteral("lblInfoTestNadpis"), QString::fromUtf8("Informace k testu"));
  btnInfoTestZpet = lista.Zpet;

  auto* vsb = new QScrollArea(this);
  // Resizable content with the horizontal bar turned off makes the column follow the view's width
  // and scroll only vertically.
  vsb->setWidgetResizable(true);
  vsb->setFrameShape(QFrame::NoFrame);
  vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  auto* lo = new QVBoxLayout(obsah);
  lo->setContentsMargins(0, 6, 0, 6);
  lo->setSpacing(0);
  // Builds one block: a 50x50 icon spanning two rows, the heading and a red value in the first
  // row, and a grey explanation across both text columns below. It returns the empty value label
  // for the caller to keep.
  auto blok = [&](const char* ikona, const char* jmenoNadpisu, const char* nadpis,
                  const char* jmenoTextu, const char* text, const char* jmenoHodnoty) {
    auto* b = new QWidget(obsah);
    auto* g = new QGridLayout(b);
    g->setContentsMargins(10, 12, 12, 12);
    g->setHorizontalSpacing(10);
    auto* obr = new QLabel(b);
    ObrazekPriZobrazeni(obr, QString::fromLatin1(ikona), QSize(50, 50));
    obr->setFixedSize(50, 50);
    QLabel* n =
        VytvorPopisek(b, QString::fromLatin1(jmenoNadpisu), QString::fromUtf8(nadpis), 20, true);
    QLabel* t = VytvorPopisek(b, QString::fromLatin1(jmenoTextu), QString::fromUtf8(text), 20);
    NastavBarvuTextu(t, 0xFF546E7A);
    QLabel* h = VytvorPopisek(b, QString::fromLatin1(jmenoHodnoty), QString(), 20, true,
                              Qt::AlignRight | Qt::AlignVCenter, false);
    NastavBarvuTextu(h, 0xFFFF0000);
    g->addWidget(obr, 0, 0, 2, 1, Qt::AlignTop);
    g->addWidget(n, 0, 1);
    g->addWidget(h, 0, 2);
    g->addWidget(t, 1, 1, 1, 2);
    // The heading column takes all the spare width, which pushes the value to the right edge.
    g->setColumnStretch(1, 1);
    lo->addWidget(b);
    return h;
  };
  lblPocetTestovychOtazek =
      blok("pocet", "lblInfoTestPocetOtazekNadpis", "Počet otázek", "lblInfoTestPocetOtazekText",
           "Celkový počet testových otázek pro složení testu.", "lblPocetTestovychOtazek");
  lblDobaVypracovaniTestu =
      blok("cas", "lblInfoTestDobaTestuNadpis", "Doba testu", "lblInfoTestDobaTestuText",
           "Maximální možný čas pro vypracování testu.", "lblDobaVypracovaniTestu");
  lblPozadovanaUspesnost = blok(
      "uspesnost", "lblInfoTestUspesnostNadpis", "Úspěšnost testu", "lblInfoTestUspesnostText",
      "Minimální požadovaná úspěšnost testu pro zdárné složení zkoušky.", "lblPozadovanaUspesnost");
  lblInfoTestPoznamka = VytvorPopisek(obsah, QStringLiteral("lblInfoTestPoznamka"), QString(), 18,
                                      false, Qt::AlignCenter);
  lblInfoTestPoznamka->setContentsMargins(16, 10, 16, 10);
  NastavBarvuTextu(lblInfoTestPoznamka, barvy::Crimson);
  lblInfoTestPoznamka->hide();
  lo->addWidget(lblInfoTestPoznamka);
  // Holds the blocks at the top when the page is taller than its content.
  lo->addStretch(1);
  VlozDoPosuvu(vsb, VeSloupci(obsah));
  l->addWidget(vsb, 1);

  btnSpustitTest = VytvorTlacitkoBox(
      this, QStringLiteral("btnSpustitTest"), QStringLiteral("lblSpustitTest"),
      QStringLiteral("Spustit test"), barvy::Yellow, barvy::Black, &lblSpustitTest);
  // The start button sits outside the scroll area, so it stays visible however far the content
  // scrolls.
  l->addWidget(VytvorSpodniPruh(this, barvy::Crimson, btnSpustitTest));
  // Widgets are named here by the object names set above, so renaming one means changing it in
  // this list too.
  SledujPismo(this,
              {"lblDobaVypracovaniTestu", "lblInfoTestDobaTestuNadpis", "lblInfoTestDobaTestuText",
               "lblInfoTestNadpis", "lblInfoTestPocetOtazekNadpis", "lblInfoTestPocetOtazekText",
               "lblInfoTestUspesnostNadpis", "lblInfoTestUspesnostText", "lblPocetTestovychOtazek",
               "lblPozadovanaUspesnost", "lblSpustitTest"});
}

}  // namespace kvizel
