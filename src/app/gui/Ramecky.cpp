#include "app/gui/Ramecky.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "platform/gui/HorniLista.h"
#include "platform/gui/RamecekPanel.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

namespace {

QWidget* Ramecek(const QString& jmeno, const QString& jmenoZpet, const QString& nadpis,
                 const QString& text) {
  QVBoxLayout* lo = nullptr;
  QWidget* s = VytvorStranku(jmeno, &lo);
  VytvorHorniListu(s, lo, barvy::SteelBlue, jmenoZpet, jmeno + QStringLiteral("Nadpis"), nadpis);
  QLabel* t = VytvorPopisek(s, jmeno + QStringLiteral("Text"), text, 18, false, Qt::AlignCenter);
  t->setContentsMargins(20, 20, 20, 20);
  NastavBarvuTextu(t, 0xFF607D8B);
  lo->addWidget(t);
  lo->addStretch(1);
  return s;
}

// Panels of these frames take every key while they are on show.
bool VsechnyKlavesy(QKeyEvent*) {
  return true;
}

}  // namespace

TRamecky::TRamecky(TSluzbyOkna& sluzby) : sluzby_(sluzby) {
  tbiTestovaciZalozka = new QWidget;
  tbiTestovaciZalozka->setObjectName(QStringLiteral("tbiTestovaciZalozka"));
  tbiVyberKurzu = Ramecek(QStringLiteral("tbiVyberKurzu"), QStringLiteral("btnVyberKurzuZpet"),
                          QString::fromUtf8("Výběr kurzu"),
                          QString::fromUtf8("Seznam kurzů ke stažení zatím není k dispozici."));

  auto zpet = [this](QWidget* stranka, const char* jmeno) {
    if (auto* b = stranka->findChild<QToolButton*>(QString::fromLatin1(jmeno)))
      connect(b, &QToolButton::clicked, this, [this, stranka] { Stranka(stranka).Zpet(); });
  };
  zpet(tbiVyberKurzu, "btnVyberKurzuZpet");
}

TStrankaOkna TRamecky::Stranka(QWidget* stranka) {
  TStrankaOkna s;
  s.Stranka = stranka;
  QWidget* cil = Domov;
  if (stranka == tbiVyberKurzu) cil = Nastaveni;
  s.Zpet = [this, cil] { sluzby_.PrejdiNa(cil); };
  return s;
}

void TRamecky::VytvorPanelAktualizace() {
  rctDownload = new TRamecekPanel(sluzby_.Okno(), QStringLiteral("rctDownload"),
                                  QString::fromUtf8("Aktualizace kurzů"));
  TPanelOkna p;
  p.Panel = rctDownload;
  p.Poradi = TPoradiPanelu::rctDownload;
  p.Zpet = [] {};  // closing is refused while automatic updates run
  p.Klavesy = VsechnyKlavesy;
  sluzby_.PridejPanel(p);
}

void TRamecky::VytvorPanelyNovinek() {
  rctCoNoveho = new TRamecekPanel(sluzby_.Okno(), QStringLiteral("rctCoNoveho"),
                                  QString::fromUtf8("Co je nového"));
  rctCoNoveho->PridejTextAOk(
      QStringLiteral("memCoNoveho"),
      QString::fromUtf8("Přehled novinek této verze zatím není k dispozici."),
      QStringLiteral("btnCoNovehoOK"));
  SledujPismo(rctCoNoveho->Text);
  TPanelOkna p;
  p.Panel = rctCoNoveho;
  p.Poradi = TPoradiPanelu::rctCoNoveho;
  p.Zpet = [this] { rctCoNoveho->hide(); };
  p.Klavesy = VsechnyKlavesy;
  sluzby_.PridejPanel(p);
}

void TRamecky::VytvorPanelNoveVerze() {
  layNovaVerze = new TRamecekPanel(sluzby_.Okno(), QStringLiteral("layNovaVerze"),
                                   QString::fromUtf8("Nová verze"));
  TPanelOkna p;
  p.Panel = layNovaVerze;
  p.Poradi = TPoradiPanelu::layNovaVerze;
  p.Zpet = [this] { layNovaVerze->hide(); };
  p.Klavesy = VsechnyKlavesy;
  sluzby_.PridejPanel(p);
}

}  // namespace kvizel
