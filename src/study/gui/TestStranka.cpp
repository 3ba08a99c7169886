/*
 * Builds the test page. At the top are the end button and the title, then a strip with the
 * remaining time and a progress bar, then a pager of question sheets with its bar below. The
 * controller sets the bar's range and value from its countdown. It fills the callbacks in Sluzby,
 * through which the sheet (List) reaches the questions, text sizes and clicks.
 */
#include "study/gui/TestStranka.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/gui/HorniLista.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

TTestStranka::TTestStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiTest"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::SteelBlue, QStringLiteral("btnUkoncitTest"),
                       QStringLiteral("lblTestNadpis"), QString::fromUtf8("Zkušební test"));
  btnUkoncitTest = lista.Zpet;
  lblTestNadpis = lista.Nadpis;

  auto* pruh = new TZaoblenyPanel(this, barvy::White);
  pruh->setObjectName(QStringLiteral("rctCasTestu"));
  pruh->setFixedHeight(30);
  auto* lp = new QHBoxLayout(pruh);
  lp->setContentsMargins(10, 0, 10, 0);
  lblDobaTestu = VytvorPopisek(pruh, QStringLiteral("lblDobaTestu"), QStringLiteral("00:00"), 20,
                               true, Qt::AlignLeft | Qt::AlignVCenter, false);
  pbTest = new QProgressBar(pruh);
  pbTest->setObjectName(QStringLiteral("pbTest"));
  pbTest->setTextVisible(false);
  pbTest->setFixedHeight(10);
  // The range stays 0..1 until ZacniOdpocet sets the real range in seconds.
  pbTest->setRange(0, 1);
  pbTest->setValue(0);
  lp->addWidget(lblDobaTestu);
  lp->addSpacing(10);
  lp->addWidget(pbTest, 1);
  l->addWidget(pruh);

  Pager = new TPager(this, QStringLiteral("tbcTest"), QStringLiteral("btnTestPrev"),
                     QStringLiteral("lblPoradiTestoveOtazky"), QStringLiteral("btnTestNext"));
  tbcTest = Pager->Stranky;
  btnTestPrev = Pager->Prev;
  lblPoradiTestoveOtazky = Pager->Poradi;
  btnTestNext = Pager->Next;
  l->addWidget(tbcTest, 1);
  l->addWidget(Pager->Lista);
  // The sheet is given Sluzby's address; the controller fills Sluzby's callbacks after this
  // constructor returns.
  List = VytvorList(Pager, &Sluzby);
  Sluzby.SCislem = false;
  SledujPismo(this, {"lblDobaTestu", "lblTestNadpis"});
}

}  // namespace kvizel
