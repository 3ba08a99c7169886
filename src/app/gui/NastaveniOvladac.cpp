/*
 * Runs the settings page and the about panel. It reads and writes App.Config through
 * NactiNastaveniZeSouboru and UlozNastaveniDoSouboru, keeps the shared TStav record in step with
 * the page's switches and slider, and applies the dark look and the font size as they change. The
 * page and the panel are wired in callbacks handed to tbiNastaveni and rctAppInfo, and the refresh
 * methods first ask JeLi, so each copes with a page or panel that is not there yet. Actions owned
 * elsewhere, such as choosing a course or loading question groups, go to optional callbacks that
 * run only when set.
 */
#include "app/gui/NastaveniOvladac.h"

#include <QKeyEvent>

#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"
#include "platform/Zarizeni.h"
#include "platform/gui/Vzhled.h"

namespace kvizel {

QString TNastaveniOvladac::AdresaWebu() {
  return QStringLiteral("https://www.kvizel.cz");
}
QString TNastaveniOvladac::KontaktniEmail() {
  return QStringLiteral("podpora@kvizel.cz");
}

TNastaveniOvladac::TNastaveniOvladac(TSluzbyOkna& sluzby, TStav& stav)
    : sluzby_(sluzby), stav_(stav) {
  // The page's wiring and first filling are handed over as a callback to PropojStranku.
  tbiNastaveni.Nastav(sluzby_, [this](TNastaveniStranka* s) { PropojStranku(s); });
}

void TNastaveniOvladac::PropojStranku(TNastaveniStranka* s) {
  s->layNastaveniToast->hide();
  connect(s->btnNastaveniZpet, &QToolButton::clicked, this,
          &TNastaveniOvladac::btnNastaveniZpetClick);
  connect(s->trbFontSize, &QSlider::valueChanged, this, &TNastaveniOvladac::trbFontSizeChange);
  connect(s->btnFontSizeDefault, &QToolButton::clicked, this,
          &TNastaveniOvladac::btnFontSizeDefaultClick);
  connect(s->swPotlesk, &QAbstractButton::toggled, this, &TNastaveniOvladac::swPotleskSwitch);
  connect(s->swToast, &QAbstractButton::toggled, this, &TNastaveniOvladac::swToastSwitch);
  connect(s->swTmavyVzhled, &QAbstractButton::toggled, this,
          &TNastaveniOvladac::swTmavyVzhledSwitch);
  // Each callback may be empty; an empty one makes its button do nothing.
  connect(s->btnVybratKurz, &QPushButton::clicked, this, [this] {
    if (VyberKurzu) VyberKurzu();
  });
  connect(s->btnNovaVerze, &QPushButton::clicked, this, [this] {
    if (ZjistitNovouVerzi) ZjistitNovouVerzi();
  });
  connect(s->btnCoJeNoveho, &QPushButton::clicked, this, [this] {
    if (CoJeNoveho) CoJeNoveho();
  });
  connect(s->btnAboutApp, &QPushButton::clicked, this, [this] {
    rctAppInfo->show();
    rctAppInfo->raise();
  });
  // What the page shows follows the settings as they stand now.
  ObnovPrepinace(s);
  NastavPosuvnikPisma();
  const TNastaveni& n = stav_.Nastaveni;
  // Guards the index: -1, no course, leaves the caption as it is.
  if (n.VybranyKurz >= 0 && n.VybranyKurz < int(n.Kurz.size()))
    s->lblRozsahKurzu->setText(n.Kurz[size_t(n.VybranyKurz)].Nazev);
}

void TNastaveniOvladac::RegistrujPanely() {
  rctAppInfo.Nastav([this] { return new TOAplikaciPanel(sluzby_.Okno()); },
                    [this](TOAplikaciPanel* p) { PropojOAplikaci(p); });
}

void TNastaveniOvladac::PropojOAplikaci(TOAplikaciPanel* panel) {
  panel->lblCopyright->setText(QString::fromUtf8("© 2026 Kvizel s.r.o."));
  panel->lblInfoApp->setText(QString::fromUtf8("Kvizel   STK / SME / K / ADR"));
  NastavBarvuTextu(panel->lblInfoApp, barvy::Crimson);
  connect(panel->btnInfoAppOK, &TZaoblenyPanel::klik, panel, &QWidget::hide);
  connect(panel, &TOAplikaciPanel::webKlik, this, [this] {
    if (OtevriAdresu) OtevriAdresu(AdresaWebu());
  });
  VyplnOAplikaci(panel);

  TPanelOkna p;
  p.Panel = panel;
  p.Poradi = TPoradiPanelu::rctAppInfo;
  p.Zpet = [panel] { panel->hide(); };
  // Enter closes the panel; W with no modifier, the keypad flag ignored, opens the web address.
  // The handler returns true for every key.
  p.Klavesy = [this, panel](QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) panel->hide();
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_W && mod == Qt::NoModifier && OtevriAdresu) OtevriAdresu(AdresaWebu());
    return true;
  };
  sluzby_.PridejPanel(p);
}

TStrankaOkna TNastaveniOvladac::StrankaNastaveni() {
  TStrankaOkna s = tbiNastaveni.Zaznam();
  // Back goes through btnNastaveniZpetClick like the back button, so leaving the page either way
  // copies the switches and saves.
  s.Zpet = [this] { btnNastaveniZpetClick(); };
  return s;
}

void TNastaveniOvladac::NactiNastaveni() {
  const QString cesta = stav_.AdresarAplikace + QStringLiteral("App.Config");
  QString zprava;
  switch (NactiNastaveniZeSouboru(cesta, stav_.Nastaveni, stav_.Okno, &zprava)) {
    case TStavNacteni::Poskozeny:  // kept aside under a fresh name; the defaults apply
      sluzby_.ZobrazToast(zprava, true);
      break;
    case TStavNacteni::NelzeCist:  // left as it is and never overwritten
      sluzby_.ZobrazVarovani(QString::fromUtf8("Nastavení nelze načíst"), zprava);
      break;
    default: break;
  }
  // With no stored choice the look follows TmavaPlocha; it is applied before the page, if it
  // exists, is refreshed.
  NastavTmavyVzhled(stav_.Nastaveni.TmavyRezim.value_or(TmavaPlocha()));
  if (TNastaveniStranka* s = tbiNastaveni.JeLi()) ObnovPrepinace(s);
}

void TNastaveniOvladac::ObnovPrepinace(TNastaveniStranka* s) {
  const TNastaveni& n = stav_.Nastaveni;
  // Signals are blocked while the switches are set: otherwise swTmavyVzhledSwitch would store a
  // dark-look choice the user never made, and swPotlesk turning on would call PrehrajUkazku.
  const QSignalBlocker b1(s->swOpakovani), b2(s->swToast), b3(s->swPotlesk), b4(s->swTmavyVzhled);
  s->swOpakovani->setChecked(n.Opakovani);
  s->swTmavyVzhled->setChecked(n.TmavyRezim.value_or(TmavaPlocha()));
  s->swToast->setChecked(n.AndroidToast);
  s->swPotlesk->setChecked(n.Potlesk);
}

bool TNastaveniOvladac::UlozNastaveni() {
  // The place and size of the window's content: what the next start restores with
  // setGeometry(). A maximised window stores its normal geometry.
  const QWidget* okno = sluzby_.Okno();
  const bool velke = okno->isMaximized() || okno->isFullScreen();
  // Example: a maximised window whose normal geometry is 1000 x 700 at 50,40 stores those numbers,
  // not the screen-filling size.
  const QRect normalni = velke ? okno->normalGeometry() : okno->geometry();
  // Built from the live window, not from stav_.Okno, which holds what was read at start.
  TRozmeryOkna o;
  o.SirkaApp = normalni.width();
  o.VyskaApp = normalni.height();
  o.LeftApp = normalni.left();
  o.TopApp = normalni.top();
  QString chyba;
  if (UlozNastaveniDoSouboru(stav_.AdresarAplikace + QStringLiteral("App.Config"), stav_.Nastaveni,
                             o, &chyba))
    return true;
  // The user is warned here and the caller also gets false; the record in memory stays as it is.
  sluzby_.ZobrazVarovani(QString::fromUtf8("Nastavení nelze uložit"), chyba);
  return false;
}

void TNastaveniOvladac::btnNastaveniZpetClick() {
  TNastaveni& n = stav_.Nastaveni;
  // The three switches are copied into the record here; swToastSwitch also copies its own at once.
  n.Opakovani = tbiNastaveni->swOpakovani->isChecked();
  n.AndroidToast = tbiNastaveni->swToast->isChecked();
  n.Potlesk = tbiNastaveni->swPotlesk->isChecked();
  // Saved before leaving, whether or not the save succeeds.
  UlozNastaveni();
  sluzby_.actMainTab();
  // Question groups are reloaded only when the course changed since the last load; VychoziKurz is
  // updated first, and -1 loads nothing.
  if (n.VybranyKurz != n.VychoziKurz) {
    n.VychoziKurz = n.VybranyKurz;
    if (n.VybranyKurz != -1 && NactiSkupiny) NactiSkupiny();
  }
}

void TNastaveniOvladac::NastavPosuvnikPisma() {
  TNastaveniStranka* s = tbiNastaveni.JeLi();
  if (!s) return;  // the page takes the size when it is made
  const QSignalBlocker b(s->trbFontSize);
  // The slider counts in steps of two: a size of 20 sets 10, and an odd stored 21 also sets 10 by
  // integer division.
  s->trbFontSize->setValue(stav_.Nastaveni.FontSize / 2);
}

void TNastaveniOvladac::trbFontSizeChange() {
  // Slider value 11 gives size 22; only even sizes come from here.
  stav_.Nastaveni.FontSize = static_cast<std::uint8_t>(tbiNastaveni->trbFontSize->value() * 2);
  sluzby_.ZmenaVelikostiPisma();
}

void TNastaveniOvladac::btnFontSizeDefaultClick() {
  // Same 20 as VychoziNastaveni; the slider moves with signals blocked, so trbFontSizeChange does
  // not run again.
  stav_.Nastaveni.FontSize = 20;
  NastavPosuvnikPisma();
  sluzby_.ZmenaVelikostiPisma();
}

void TNastaveniOvladac::swPotleskSwitch() {
  // Only switching on plays the sample; the stored value changes when the page is left.
  if (tbiNastaveni->swPotlesk->isChecked() && PrehrajUkazku) PrehrajUkazku();
}

void TNastaveniOvladac::swToastSwitch() {
  // Toggles are ignored while the settings page is not the current one.
  if (sluzby_.AktualniStranka() != tbiNastaveni) return;
  stav_.Nastaveni.AndroidToast = tbiNastaveni->swToast->isChecked();
  sluzby_.ZobrazToast(QString::fromUtf8("Takto budou zobrazeny zprávy."));
}

void TNastaveniOvladac::swTmavyVzhledSwitch() {
  const bool tmavy = tbiNastaveni->swTmavyVzhled->isChecked();
  // Any toggle stores a choice, so from then on the desktop's scheme no longer decides the look.
  stav_.Nastaveni.TmavyRezim = tmavy;
  NastavTmavyVzhled(tmavy);
}

void TNastaveniOvladac::ZjistiVerziAplikace() {
  AppVersion.VersionName = VerzeSouboru(2);
  const qsizetype tecka = AppVersion.VersionName.indexOf(QLatin1Char('.'));
  // Example: 1.23 gives code 23, 5 with no dot gives 5, and 1.2.3 leaves 2.3, which is no integer
  // and gives 0.
  const QString za = tecka < 0 ? AppVersion.VersionName : AppVersion.VersionName.mid(tecka + 1);
  bool ok = false;
  AppVersion.VersionCode = za.toInt(&ok);
  if (!ok) AppVersion.VersionCode = 0;
  AppVersion.Platforma = QStringLiteral("L");
  if (TOAplikaciPanel* p = rctAppInfo.JeLi()) VyplnOAplikaci(p);
}

void TNastaveniOvladac::ZjistiZarizeni() {
  const TZdrojeZarizeni z = NactiZdrojeZarizeni();
  TZarizeni& d = stav_.Nastaveni.Zarizeni;
  d.Vyrobce = z.Vyrobce;
  d.Model = z.Model;
  d.OS = z.Os;
  d.IDAndroid = SestavIdZarizeni(z.SerioveDesky, z.SerioveBios, z.VznikKorene);
  // Refreshes the about panel only if it already exists; a panel made later is filled by
  // PropojOAplikaci.
  if (TOAplikaciPanel* p = rctAppInfo.JeLi()) VyplnOAplikaci(p);
}

void TNastaveniOvladac::VyplnOAplikaci(TOAplikaciPanel* p) {
  p->lblVerzeApp->setText(QStringLiteral("verze: ") + AppVersion.VersionName);
  const TZarizeni& d = stav_.Nastaveni.Zarizeni;
  // A row with nothing to tell is not shown; the about screen speaks Czech, while the record
  // keeps the identifier as the service receives it.
  const auto radek = [](QLabel* l, const QString& popisek, const QString& hodnota) {
    l->setText(popisek + hodnota);
    // A value that is blank after trimming hides its whole row.
    l->setVisible(!hodnota.trimmed().isEmpty());
  };
  radek(p->lblVyrobce, QString::fromUtf8("Výrobce: "), d.Vyrobce);
  radek(p->lblModel, QStringLiteral("Model: "), d.Model);
  radek(p->lblOS, QString::fromUtf8("Systém: "), d.OS);
  radek(p->lblID, QStringLiteral("ID: "),
        d.IDAndroid == QLatin1String("Unknown ID") ? QString::fromUtf8("Neznámé ID") : d.IDAndroid);
  p->lblEmail->setText(QStringLiteral("Email: ") + KontaktniEmail());
  p->lblGoToWeb->setText(AdresaWebu());
}

}  // namespace kvizel
