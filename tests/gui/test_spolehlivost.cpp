// What the window does with damaged files, interrupted saves, failing jobs and odd geometry.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QScreen>
#include <stdexcept>

#include "Okno.h"
#include "platform/TPracovniVlakno.h"

namespace kvizel::test {

using Spolehlivost = OknoTest;

TEST_F(Spolehlivost, PoskozenaNastaveniOznamiToastASouborOdlozi) {
  ZapisSoubor(QStringLiteral("App.Config"), "<Kvizel><vyuka>");
  TfrmMain& o = Spust();
  EXPECT_TRUE(o.layToast->isVisible());
  EXPECT_EQ(o.layToast->lblToast->text(),
            QString::fromUtf8("Soubor App.Config byl poškozen, uložen jako App.Config.poskozeny."));
  EXPECT_EQ(CtiSoubor(QStringLiteral("App.Config.poskozeny")), QByteArray("<Kvizel><vyuka>"));
  EXPECT_FALSE(o.Blokovano());
}

TEST_F(Spolehlivost, PoskozeneChybneOdpovediOznamiToast) {
  KopirujKurz(QStringLiteral("kt"));
  ZapisSoubor(QStringLiteral("kt/otazky_err.xml"), "<chyby><skupina id=");
  VyberKurz(0, true);
  TfrmMain& o = Spust();
  ASSERT_TRUE(Cekej([&] { return o.layToast->isVisible(); }));
  EXPECT_TRUE(o.layToast->lblToast->text().contains(QString::fromUtf8("byl poškozen")))
      << o.layToast->lblToast->text().toStdString();
  EXPECT_TRUE(o.tbiMain->layUvodVyuka->isEnabled());  // the course itself is read
}

TEST_F(Spolehlivost, StartUkliziJenStareDocasneSoubory) {
  KopirujKurz(QStringLiteral("kt"));
  VyberKurz(0);
  const QStringList stare = {QStringLiteral("App.Config.AbCdEf"),
                             QStringLiteral("kt/otazky_err.xml.QwErTy")};
  for (const QString& jmeno : stare) {
    ZapisSoubor(jmeno, "napůl");
    QFile f(cesta + jmeno);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-600),
                              QFileDevice::FileModificationTime));
  }
  ZapisSoubor(QStringLiteral("App.Config.ZxCvBn"), "právě se ukládá");  // another instance's
  ZapisSoubor(QStringLiteral("kt/poznamka.txt.AbCdEf.bak"), "cizí");
  Spust();
  for (const QString& jmeno : stare)
    EXPECT_FALSE(QFile::exists(cesta + jmeno)) << jmeno.toStdString();
  EXPECT_TRUE(QFile::exists(cesta + QStringLiteral("App.Config.ZxCvBn")));
  EXPECT_TRUE(QFile::exists(cesta + QStringLiteral("kt/poznamka.txt.AbCdEf.bak")));
}

namespace {

class TPadajiciUloha : public TPracovniVlakno {
 public:
  explicit TPadajiciUloha(TSluzbyOkna& sluzby) : sluzby_(sluzby) {}

 protected:
  void Execute() override {
    Synchronize([&] { sluzby_.UkazPostup(QStringLiteral("Pracuji..."), 3); });
    throw std::runtime_error("disk zmizel");
  }

 private:
  TSluzbyOkna& sluzby_;
};

}  // namespace

// A job that throws hides its panel and says so; the window takes input again.
TEST_F(Spolehlivost, PadajiciUlohaNenechaOknoBlokovane) {
  TfrmMain& o = Spust();
  o.layWarning->hide();
  o.SpustUlohu(new TPadajiciUloha(o));
  ASSERT_TRUE(CekejNaKlid());
  EXPECT_FALSE(o.rctNacitaniOtazek->isVisible());
  EXPECT_TRUE(o.layWarning->isVisible());
  EXPECT_TRUE(o.layWarning->lblWarningText->text().contains(QStringLiteral("disk zmizel")))
      << o.layWarning->lblWarningText->text().toStdString();
  Klavesa(Qt::Key_Return);
  EXPECT_FALSE(o.layWarning->isVisible());
  EXPECT_FALSE(o.Blokovano());
}

// A place on a monitor that is gone, or a size beyond every screen, is not restored as it is.
TEST_F(Spolehlivost, OknoMimoObrazovkuSeVratiNaNi) {
  for (const char* rozmery :
       {"<sirka>500</sirka><vyska>560</vyska><left>30000</left><top>40</top>",
        "<sirka>100000</sirka><vyska>100000</vyska><left>10</left><top>10</top>"}) {
    ZapisSoubor(QStringLiteral("App.Config"),
                QByteArray("<Kvizel><rozmeryWindows>") + rozmery + "</rozmeryWindows></Kvizel>");
    TfrmMain& o = Spust();
    const QRect obrazovka = o.screen()->availableGeometry();
    // The frame the platform adds may reach a few pixels past the edge; the content may not
    // be larger than the screen, and its corner lies on it.
    EXPECT_LE(o.width(), obrazovka.width()) << rozmery;
    EXPECT_LE(o.height(), obrazovka.height()) << rozmery;
    EXPECT_TRUE(obrazovka.contains(o.geometry().topLeft())) << rozmery;
    CekejNaKlid();
    okno.reset();
  }
}

// A word of 80 letters wraps inside the page: heading and answers keep to the window's width.
TEST_F(Spolehlivost, DlouheSlovoSeZalomiVeStrance) {
  const QByteArray slovo(80, 'W');
  QByteArray kurz = SestavKurz({{2}});
  kurz.replace("popis=\"Otázka číslo 1\"", "popis=\"Kód " + slovo + " platí\"");
  kurz.replace("popis=\"Špatně A 1\"", "popis=\"" + slovo + "\"");
  ZapisSoubor(QStringLiteral("kt/otazky.xml"), kurz);
  VyberKurz(0);
  TfrmMain& o = Spust();
  ZahajVyuku(0);
  ASSERT_EQ(Stranka(), QStringLiteral("tbiOtazky"));
  for (const char* jmeno : {"lblOtazka0", "lblOdpoved0_0", "lblOdpoved0_1", "lblOdpoved0_2"}) {
    QWidget* w = Najdi(QString::fromLatin1(jmeno));
    ASSERT_NE(w, nullptr);
    const QRect vOkne(w->mapTo(okno.get(), QPoint(0, 0)), w->size());
    EXPECT_LE(vOkne.right(), o.width()) << jmeno;
  }
  const QString text = Najdi<QLabel>(QStringLiteral("lblOtazka0"))->text();
  EXPECT_EQ(text.count(QChar(0x200B)), 6);  // 80 letters in pieces of 12
  EXPECT_TRUE(text.startsWith(QStringLiteral("1: Kód WWWW")));
}

}  // namespace kvizel::test
