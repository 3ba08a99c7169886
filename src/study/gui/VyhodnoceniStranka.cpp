/*
 * Builds the results page and fills it from a TVysledekTestu. The constructor lays out a top bar
 * with a finish button and a print button. Below it is a scrolling column with pass and fail
 * pictures, a two-column grid of caption and value labels, and a note line. A bottom strip holds
 * the review button. Zobraz writes each value through shared text helpers and shows the note only
 * when the sheet count differs from the question count. It then sets the result's colour and the
 * matching picture from Prospel.
 */
#include "study/gui/VyhodnoceniStranka.h"

#include <QGridLayout>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/gui/HorniLista.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/Vzhled.h"
#include "study/VysledekTestu.h"

namespace kvizel {

TVyhodnoceniStranka::TVyhodnoceniStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiVyhodnoceni"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  THorniLista lista = VytvorHorniListu(
      this, l, barvy::SteelBlue, QStringLiteral("btnVyhodnoceniDokonceni"),
      QStringLiteral("lblVyhodnoceniNadpis"), QString::fromUtf8("Vyhodnocení testu"));
  btnVyhodnoceniDokonceni = lista.Zpet;
  delete lista.Rozlozeni->takeAt(lista.Rozlozeni->count() - 1);  // the printer takes the right edge
  // The print button's tooltip names Ctrl+P; the test controller's results key handler reacts to
  // that key.
  btnTiskTestu =
      VytvorTlacitkoIkona(lista.Lista, QStringLiteral("btnTiskTestu"), QStringLiteral("tisk"), 50,
                          QString::fromUtf8("Tisk protokolu (Ctrl+P)"));
  lista.Rozlozeni->addWidget(btnTiskTestu);

  auto* vsb = new QScrollArea(this);
  vsb->setWidgetResizable(true);
  vsb->setFrameShape(QFrame::NoFrame);
  vsb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  auto* lo = new QVBoxLayout(obsah);
  lo->setContentsMargins(14, 14, 14, 14);
  lo->setSpacing(8);
  imgSmileY = new QLabel(obsah);
  imgSmileY->setObjectName(QStringLiteral("imgSmileY"));
  // Each picture is fixed at 50 x 50; after Zobraz only one of the two is visible.
  ObrazekPriZobrazeni(imgSmileY, QStringLiteral("smile_ano"), QSize(50, 50));
  imgSmileY->setFixedSize(50, 50);
  imgSmileN = new QLabel(obsah);
  imgSmileN->setObjectName(QStringLiteral("imgSmileN"));
  ObrazekPriZobrazeni(imgSmileN, QStringLiteral("smile_ne"), QSize(50, 50));
  imgSmileN->setFixedSize(50, 50);
  // The fail picture starts hidden.
  imgSmileN->hide();
  lo->addWidget(imgSmileY, 0, Qt::AlignHCenter);
  lo->addWidget(imgSmileN, 0, Qt::AlignHCenter);
  auto* g = new QGridLayout;
  g->setVerticalSpacing(10);
  int r = 0;
  // Adds one grid row, with the caption in column 0 and a right-aligned value in column 1, and
  // returns the value label. r counts the rows, so rows stack in call order.
  auto radek = [&](const char* jmenoPopisu, const char* popis, const char* jmenoHodnoty) {
    QLabel* p =
        VytvorPopisek(obsah, QString::fromLatin1(jmenoPopisu), QString::fromUtf8(popis), 20);
    QLabel* h = VytvorPopisek(obsah, QString::fromLatin1(jmenoHodnoty), QString(), 20, true,
                              Qt::AlignRight | Qt::AlignVCenter, false);
    g->addWidget(p, r, 0);
    g->addWidget(h, r, 1);
    ++r;
    return h;
  };
  lblTestVysledek = radek("lblVyhodnoceniVysledek", "Výsledek testu:", "lblTestVysledek");
  lblTestPocetOtazek =
      radek("lblVyhodnoceniPocetTestovychOtazek", "Počet testových otázek:", "lblTestPocetOtazek");
  lblTestPocetSpravnychOdpovedi =
      radek("lblVyhodnoceniPocetSpravnychOdpovedi",
            "Počet správných odpovědí:", "lblTestPocetSpravnychOdpovedi");
  lblTestDobaVypracovani = radek("lblVyhodnoceniDobaProVypracovani",
                                 "Doba pro vypracování testu:", "lblTestDobaVypracovani");
  lblTestDobaZpracovaniTestu =
      radek("lblVyhodnoceniDobaZpracovani", "Doba zpracování testu:", "lblTestDobaZpracovaniTestu");
  lblTestPozadovanaUspesnost = radek("lblVyhodnoceniPozadovanaUspesnost",
                                     "Požadovaná úspěšnost testu:", "lblTestPozadovanaUspesnost");
  lblTestVaseUspesnostTestu =
      radek("lblVyhodnoceniVaseUspesnost", "Vaše úspěšnost testu:", "lblTestVaseUspesnostTestu");
  // Only column 0 stretches, which pushes the values to the right edge.
  g->setColumnStretch(0, 1);
  auto* radky = new QWidget(obsah);
  radky->setObjectName(QStringLiteral("layVyhodnoceniRadky"));
  radky->setLayout(g);
  g->setContentsMargins(0, 0, 0, 0);
  lo->addWidget(VeSloupci(radky, SirkaRadku));
  lblTestPoznamka = VytvorPopisek(obsah, QStringLiteral("lblTestPoznamka"), QString(), 16, false,
                                  Qt::AlignCenter);
  NastavBarvuTextu(lblTestPoznamka, 0xFF607D8B);
  // The note stays hidden until Zobraz decides it is needed.
  lblTestPoznamka->hide();
  lo->addWidget(lblTestPoznamka);
  lo->addStretch(1);
  VlozDoPosuvu(vsb, VeSloupci(obsah));
  l->addWidget(vsb, 1);

  btnProjitOtazky = VytvorTlacitkoBox(
      this, QStringLiteral("btnProjitOtazky"), QStringLiteral("lblVyhodnoceniProjit"),
      QString::fromUtf8("Projít odpovědi"), barvy::White, barvy::Black);
  l->addWidget(VytvorSpodniPruh(this, barvy::SteelBlue, btnProjitOtazky));
  SledujPismo(
      this,
      {"lblTestDobaVypracovani", "lblTestDobaZpracovaniTestu", "lblTestPocetOtazek",
       "lblTestPocetSpravnychOdpovedi", "lblTestPozadovanaUspesnost", "lblTestVaseUspesnostTestu",
       "lblTestVysledek", "lblVyhodnoceniDobaProVypracovani", "lblVyhodnoceniDobaZpracovani",
       "lblVyhodnoceniNadpis", "lblVyhodnoceniPocetSpravnychOdpovedi",
       "lblVyhodnoceniPocetTestovychOtazek", "lblVyhodnoceniPozadovanaUspesnost",
       "lblVyhodnoceniProjit", "lblVyhodnoceniVaseUspesnost", "lblVyhodnoceniVysledek"});
}

void TVyhodnoceniStranka::Zobraz(const TVysledekTestu& v) {
  lblTestPocetOtazek->setText(TextPoctuOtazek(v));
  lblTestPocetSpravnychOdpovedi->setText(TextSpravnych(v));
  lblTestDobaVypracovani->setText(TextDobyTestu(v));
  lblTestDobaZpracovaniTestu->setText(TextPouziteDoby(v));
  lblTestPozadovanaUspesnost->setText(TextPozadovane(v));
  lblTestVaseUspesnostTestu->setText(TextDosazene(v, QLocale()));
  // The note shows only when the sheet count differs from the question count. For example, 18
  // sheets out of 20 questions reads 18 z 20, and success is counted from all 20.
  lblTestPoznamka->setVisible(v.PocetStranek != v.PocetOtazek);
  lblTestPoznamka->setText(
      QString::fromUtf8("Test obsahoval %1 z %2 otázek; úspěšnost se počítá ze všech %2.")
          .arg(v.PocetStranek)
          .arg(v.PocetOtazek));
  lblTestVysledek->setText(TextVysledku(v));
  // The result's colour and which picture is visible both follow Prospel.
  NastavBarvuTextu(lblTestVysledek, v.Prospel ? 0xFF008000 : 0xFFFF0000);
  imgSmileY->setVisible(v.Prospel);
  imgSmileN->setVisible(!v.Prospel);
}

}  // namespace kvizel
