/*
 * Builds the history overview page: a readiness figure, a chart and a clickable list of recent
 * test results, and a progress bar for each question group. Zobraz refills everything from a
 * THistorie and group states on each call and deletes the old rows. List rows keep their test
 * index in the "tag" property. Vyber, PosunVyber and the focus filter keep a single row
 * highlighted through vybrany_, and a clicked row emits otevritTest with its index. TGrafTestu
 * draws the last TestuVGrafu results against the pass mark, and TPruhSkupiny draws two overlapping
 * shares.
 */
#include "study/gui/PrehledStranka.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/gui/HorniLista.h"
#include "platform/gui/Posuv.h"
#include "platform/gui/TZaoblenyPanel.h"
#include "platform/gui/TZkracenyPopisek.h"
#include "platform/gui/Vzhled.h"
#include "study/Hodnoceni.h"

namespace kvizel {

namespace {

// The chart shows no more tests than fit side by side at a readable spacing.
constexpr int TestuVGrafu = 20;
// Pass and fail colours, used for chart points, the result text in the list and the readiness
// figure.
constexpr QRgb Zelena = 0xFF2E7D32;
constexpr QRgb Cervena = 0xFFC62828;

// Each item's widget is deleted (null for spacers, which delete ignores), then the item itself,
// until takeAt returns null.
void VyprazdniRozlozeni(QVBoxLayout* l) {
  while (QLayoutItem* i = l->takeAt(0)) {
    delete i->widget();
    delete i;
  }
}

QLabel* Nadpis(QWidget* rodic, const char* jmeno, const char* text) {
  QLabel* l = VytvorPopisek(rodic, QString::fromLatin1(jmeno), QString::fromUtf8(text), 18, true);
  NastavBarvuTextu(l, barvy::SteelBlue);
  l->setContentsMargins(0, 10, 0, 2);
  return l;
}

}  // namespace

TGrafTestu::TGrafTestu(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("imgGrafTestu"));
  setFixedHeight(130);
}

void TGrafTestu::Nastav(std::vector<float> procenta, int hranice) {
  // Only the last TestuVGrafu values are kept. For example, 25 results drop the first 5.
  if (procenta.size() > size_t(TestuVGrafu))
    procenta.erase(procenta.begin(), procenta.end() - TestuVGrafu);
  procenta_ = std::move(procenta);
  hranice_ = hranice;
  update();
}

void TGrafTestu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The left margin of 34 leaves room for the 30-pixel scale labels.
  const QRectF plocha = QRectF(rect()).adjusted(34, 8, -10, -8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgba(BarvaVyplne(barvy::White)));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  // Y maps 0 % to the bottom of the plot area and 100 % to its top.
  const auto Y = [&](double procento) {
    return plocha.bottom() - plocha.height() * procento / 100;
  };
  p.setPen(QColor::fromRgba(BarvaPisma(0xFF607D8B)));
  QFont f = font();
  f.setPixelSize(10);
  p.setFont(f);
  for (int v : {0, 50, 100})
    p.drawText(QRectF(0, Y(v) - 7, 30, 14), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(v) + QStringLiteral(" %"));
  p.setPen(QPen(QColor::fromRgba(BarvaVyplne(0xFFECEFF1)), 1));
  for (int v : {0, 50, 100})
    p.drawLine(QPointF(plocha.left(), Y(v)), QPointF(plocha.right(), Y(v)));
  // The pass mark: the line every test is measured against.
  p.setPen(QPen(QColor::fromRgba(BarvaPisma(barvy::Crimson)), 1.5, Qt::DashLine));
  p.drawLine(QPointF(plocha.left(), Y(hranice_)), QPointF(plocha.right(), Y(hranice_)));
  if (procenta_.empty()) return;
  // With a single result there is no step, so its point sits at the horizontal centre.
  const double krok = procenta_.size() > 1 ? plocha.width() / double(procenta_.size() - 1) : 0;
  const auto Bod = [&](size_t i) {
    const double x = procenta_.size() > 1 ? plocha.left() + krok * double(i) : plocha.center().x();
    // Clamping keeps a percentage outside 0–100 inside the plot area.
    return QPointF(x, Y(std::clamp<double>(procenta_[i], 0, 100)));
  };
  QPainterPath cara;
  cara.moveTo(Bod(0));
  for (size_t i = 1; i < procenta_.size(); ++i) cara.lineTo(Bod(i));
  p.setPen(QPen(QColor::fromRgba(BarvaPisma(barvy::SteelBlue)), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(cara);
  p.setPen(Qt::NoPen);
  for (size_t i = 0; i < procenta_.size(); ++i) {
    // A point exactly at the pass mark counts as green.
    p.setBrush(QColor::fromRgba(procenta_[i] >= float(hranice_) ? Zelena : Cervena));
    p.drawEllipse(Bod(i), 4, 4);
  }
}

// Both shares scale the bar's full width; for example, 0.5 answered fills half of it.
TPruhSkupiny::TPruhSkupiny(QWidget* rodic, double zodpovezeno, double spravne)
    : QWidget(rodic), zodpovezeno_(zodpovezeno), spravne_(spravne) {
  setFixedHeight(12);
}

void TPruhSkupiny::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QRectF r(rect());
  p.setBrush(QColor::fromRgba(BarvaVyplne(0xFFE0E6EC)));
  p.drawRoundedRect(r, 6, 6);
  p.setBrush(QColor::fromRgba(BarvaVyplne(barvy::PowderBlue)));
  // Zero shares draw nothing. The correct share is painted over the answered one, so it shows as
  // the darker inner part.
  if (zodpovezeno_ > 0)
    p.drawRoundedRect(QRectF(r.topLeft(), QSizeF(r.width() * zodpovezeno_, r.height())), 6, 6);
  // The colour is darkened by 115 in the light theme and left unchanged in the dark one.
  p.setBrush(QColor::fromRgba(BarvaVyplne(BarvaSpravna)).darker(TmavyVzhled() ? 100 : 115));
  if (spravne_ > 0)
    p.drawRoundedRect(QRectF(r.topLeft(), QSizeF(r.width() * spravne_, r.height())), 6, 6);
}

TPrehledStranka::TPrehledStranka(QWidget* rodic) : QWidget(rodic) {
  setObjectName(QStringLiteral("tbiPrehled"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  const THorniLista lista =
      VytvorHorniListu(this, l, barvy::SteelBlue, QStringLiteral("btnPrehledZpet"),
                       QStringLiteral("lblPrehledNadpis"), QString::fromUtf8("Přehled"));
  btnPrehledZpet = lista.Zpet;

  vsbPrehled = new QScrollArea(this);
  vsbPrehled->setObjectName(QStringLiteral("vsbPrehled"));
  vsbPrehled->setWidgetResizable(true);
  vsbPrehled->setFrameShape(QFrame::NoFrame);
  vsbPrehled->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* obsah = new QWidget;
  auto* lo = new QVBoxLayout(obsah);
  lo->setContentsMargins(14, 8, 14, 14);
  lo->setSpacing(6);

  lo->addWidget(Nadpis(obsah, "lblPripravenostNadpis", "Připravenost na zkoušku"));
  lblPripravenost =
      VytvorPopisek(obsah, QStringLiteral("lblPripravenost"), QString(), 28, true, Qt::AlignCenter);
  lblPripravenostVeta = VytvorPopisek(obsah, QStringLiteral("lblPripravenostVeta"), QString(), 16,
                                      false, Qt::AlignCenter);
  lblPrumer =
      VytvorPopisek(obsah, QStringLiteral("lblPrumer"), QString(), 16, false, Qt::AlignCenter);
  NastavBarvuTextu(lblPrumer, 0xFF607D8B);
  lo->addWidget(lblPripravenost);
  lo->addWidget(lblPripravenostVeta);
  lo->addWidget(lblPrumer);

  lo->addWidget(Nadpis(obsah, "lblTestyNadpis", "Poslední testy"));
  imgGrafTestu = new TGrafTestu(obsah);
  lo->addWidget(imgGrafTestu);
  lblTestyPrazdne =
      VytvorPopisek(obsah, QStringLiteral("lblTestyPrazdne"),
                    QString::fromUtf8("Zatím žádný dokončený test."), 16, false, Qt::AlignCenter);
  NastavBarvuTextu(lblTestyPrazdne, 0xFF607D8B);
  lo->addWidget(lblTestyPrazdne);
  layTesty = new QWidget(obsah);
  layTesty->setObjectName(QStringLiteral("layTesty"));
  radkyTestu_ = new QVBoxLayout(layTesty);
  radkyTestu_->setContentsMargins(0, 0, 0, 0);
  radkyTestu_->setSpacing(4);
  lo->addWidget(layTesty);

  lo->addWidget(Nadpis(obsah, "lblSkupinyNadpis", "Skupiny otázek"));
  laySkupiny = new QWidget(obsah);
  laySkupiny->setObjectName(QStringLiteral("laySkupiny"));
  radkySkupin_ = new QVBoxLayout(laySkupiny);
  radkySkupin_->setContentsMargins(0, 0, 0, 0);
  radkySkupin_->setSpacing(4);
  lo->addWidget(laySkupiny);
  lo->addStretch(1);
  VlozDoPosuvu(vsbPrehled, VeSloupci(obsah));
  l->addWidget(vsbPrehled, 1);
  SledujPismo(this, {"lblPrehledNadpis"});
}

void TPrehledStranka::Zobraz(const THistorie& historie, const std::vector<TStavSkupiny>& skupiny) {
  setUpdatesEnabled(false);
  const TPripravenost p = SpoctiPripravenost(historie.Testy);
  lblPripravenost->setText(p.Testu ? QStringLiteral("%1 / %2").arg(p.Slozeno).arg(p.Testu)
                                   : QStringLiteral("–"));
  // Green needs at least four fifths passed: 8 of 10 gives 40 ≥ 40, while 7 of 10 is red. With no
  // tests the figure is grey.
  NastavBarvuTextu(lblPripravenost, p.Testu && p.Slozeno * 5 >= p.Testu * 4 ? Zelena
                                    : p.Testu                               ? Cervena
                                                                            : 0xFF607D8B);
  lblPripravenostVeta->setText(VetaPripravenosti(p));
  lblPrumer->setText(TextPrumeru(p, QLocale()));
  lblPrumer->setVisible(p.Testu > 0);

  std::vector<float> procenta;
  procenta.reserve(historie.Testy.size());
  for (const THistorickyTest& t : historie.Testy) procenta.push_back(t.Vysledek.Procento);
  imgGrafTestu->Nastav(
      std::move(procenta),
      historie.Testy.empty() ? 0 : historie.Testy.back().Vysledek.PozadovanaUspesnost);
  imgGrafTestu->setVisible(!historie.Testy.empty());
  lblTestyPrazdne->setVisible(historie.Testy.empty());

  // radky_ is emptied before the layout deletes the row widgets it points to.
  radky_.clear();
  VyprazdniRozlozeni(radkyTestu_);
  // The list shows what the chart shows; older tests stay stored and count nowhere else.
  const int od = std::max(0, int(historie.Testy.size()) - TestuVGrafu);
  // The newest test comes first. With 30 tests, rows are made for indexes 29 down to 10.
  for (int i = int(historie.Testy.size()) - 1; i >= od; --i) {
    const TVysledekTestu& v = historie.Testy[size_t(i)].Vysledek;
    auto* radek = new TZaoblenyPanel(layTesty, barvy::White);
    radek->setObjectName(QStringLiteral("btnTest%1").arg(i));
    // The tag is the history index, which Vyber and the controller use rather than the row's
    // position.
    radek->setProperty("tag", i);
    radek->setKlikaci(true);
    radek->setFocusPolicy(Qt::TabFocus);
    auto* rl = new QHBoxLayout(radek);
    rl->setContentsMargins(10, 6, 10, 6);
    QLabel* datum = VytvorPopisek(radek, QStringLiteral("lblTestDatum%1").arg(i),
                                  v.Zacatek.toString(QStringLiteral("dd.MM.yyyy HH:mm")), 16, false,
                                  Qt::AlignLeft | Qt::AlignVCenter, false);
    QLabel* procento =
        VytvorPopisek(radek, QStringLiteral("lblTestProcento%1").arg(i), TextDosazene(v, QLocale()),
                      16, true, Qt::AlignRight | Qt::AlignVCenter, false);
    QLabel* vysledek =
        VytvorPopisek(radek, QStringLiteral("lblTestVysledek%1").arg(i), TextVysledku(v), 16, true,
                      Qt::AlignRight | Qt::AlignVCenter, false);
    NastavBarvuTextu(vysledek, v.Prospel ? Zelena : Cervena);
    // The labels let mouse events through, so a click anywhere on the row reaches the panel.
    for (QLabel* x : {datum, procento, vysledek}) x->setAttribute(Qt::WA_TransparentForMouseEvents);
    rl->addWidget(datum, 1);
    rl->addWidget(procento);
    rl->addSpacing(12);
    rl->addWidget(vysledek);
    connect(radek, &TZaoblenyPanel::klik, this, [this, i] {
      Vyber(i);
      Q_EMIT otevritTest(i);
    });
    // The filter catches FocusIn so that a row reached by Tab becomes the chosen one.
    radek->installEventFilter(this);
    radkyTestu_->addWidget(radek);
    radky_.push_back(radek);
  }
  // The choice stays on its test when the page is filled again (back from that test).
  Vyber(vybrany_ >= od && vybrany_ < int(historie.Testy.size()) ? vybrany_ : -1);

  VyprazdniRozlozeni(radkySkupin_);
  // Group rows are rebuilt in the order the controller supplies them.
  for (const TStavSkupiny& s : skupiny) {
    auto* radek = new QWidget(laySkupiny);
    radek->setObjectName(QStringLiteral("laySkupina%1").arg(s.Skupina));
    radek->setProperty("tag", s.Skupina);
    auto* rl = new QVBoxLayout(radek);
    rl->setContentsMargins(0, 4, 0, 4);
    rl->setSpacing(3);
    // One line each, shortened with an ellipsis: fifty wrapped labels would cost more to lay
    // out than the rest of the screen together.
    auto* nazev = new TZkracenyPopisek(s.Popis, radek);
    nazev->setObjectName(QStringLiteral("lblSkupinaPrehledu%1").arg(s.Skupina));
    NastavPismo(nazev, 15, true);
    rl->addWidget(nazev);
    auto* pruh = new TPruhSkupiny(radek, s.PodilZodpovezenych, s.PodilSpravnych);
    pruh->setObjectName(QStringLiteral("pbSkupina%1").arg(s.Skupina));
    rl->addWidget(pruh);
    auto* cisla = new TZkracenyPopisek(
        QString::fromUtf8("Zodpovězeno %1, správně %2 z %3 otázek · chybných uloženo: %4")
            .arg(s.Zodpovezeno)
            .arg(s.Spravne)
            .arg(s.PocetOtazek)
            .arg(s.Chybnych),
        radek);
    cisla->setObjectName(QStringLiteral("lblSkupinaCisla%1").arg(s.Skupina));
    NastavPismo(cisla, 13);
    NastavBarvuTextu(cisla, 0xFF607D8B);
    rl->addWidget(cisla);
    radkySkupin_->addWidget(radek);
  }
  setUpdatesEnabled(true);
}

// Only the row whose tag equals index gets a border; -1 clears them all.
void TPrehledStranka::Vyber(int index) {
  vybrany_ = index;
  for (TZaoblenyPanel* r : radky_)
    r->setOkraj(r->property("tag").toInt() == index ? barvy::SteelBlue : 0,
                r->property("tag").toInt() == index ? 2 : 0);
}

void TPrehledStranka::PosunVyber(int krok) {
  if (radky_.empty()) return;
  const auto je = std::find_if(radky_.begin(), radky_.end(), [this](TZaoblenyPanel* r) {
    return r->property("tag").toInt() == vybrany_;
  });
  // With nothing chosen, the top (newest) row is taken. Otherwise the step is clamped at both
  // ends.
  const int radek = je == radky_.end()
                        ? 0
                        : std::clamp(int(je - radky_.begin()) + krok, 0, int(radky_.size()) - 1);
  TZaoblenyPanel* r = radky_[size_t(radek)];
  Vyber(r->property("tag").toInt());
  // Focus follows the choice so Tab continues from there. The FocusIn this causes selects the same
  // row again.
  r->setFocus(Qt::TabFocusReason);
  vsbPrehled->ensureWidgetVisible(r);
}

bool TPrehledStranka::eventFilter(QObject* o, QEvent* e) {
  // A row reached with Tab is the chosen one too.
  if (e->type() == QEvent::FocusIn)
    if (auto* r = qobject_cast<TZaoblenyPanel*>(o)) Vyber(r->property("tag").toInt());
  // The event is always passed on, never consumed.
  return QWidget::eventFilter(o, e);
}

}  // namespace kvizel
