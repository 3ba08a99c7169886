#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "Kurz.h"
#include "app/gui/DomovskaStranka.h"
#include "app/gui/NastaveniOvladac.h"
#include "app/gui/NastaveniStranka.h"
#include "app/gui/Panely.h"
#include "app/gui/Ramecky.h"
#include "app/gui/uMain.h"
#include "course/gui/InfoSkupinaPanel.h"
#include "course/gui/KurzOvladac.h"
#include "course/gui/VyberSkupinyStranka.h"
#include "course/gui/VyukaStranka.h"
#include "platform/gui/RamecekPanel.h"
#include "protocol/gui/PredaniProtokolu.h"
#include "service/gui/PanelySluzby.h"
#include "service/gui/SluzbaOvladac.h"
#include "service/gui/VyberKurzuStranka.h"
#include "study/gui/InformaceTestStranka.h"
#include "study/gui/MsgBoxPanel.h"
#include "study/gui/Potlesk.h"
#include "study/gui/RozsahVyukyPanel.h"
#include "study/gui/TFotoOtazka.h"
#include "study/gui/TestOvladac.h"
#include "study/gui/TestStranka.h"
#include "study/gui/VyhodnoceniStranka.h"
#include "study/gui/VyukaOvladac.h"

namespace kvizel::test {

// Waits for a condition while the event loop runs; fails after the bound.
bool Cekej(const std::function<bool()>& podminka, int ms = 10000);

// The real main window on a program directory of its own.
class OknoTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Copies a folder of data/ (a sample course kt, kte, ..., or prilohy, navod) into the program
  // directory.
  void KopirujKurz(const QString& kurz, const QString& zdroj = QString());
  void ZapisSoubor(const QString& jmeno, const QByteArray& obsah);
  QByteArray CtiSoubor(const QString& jmeno) const;
  // An App.Config that selects the course.
  void VyberKurz(int kurz, bool opakovani = false);
  // Creates and shows the window; waits for the start-up jobs.
  TfrmMain& Spust();
  // Waits until no loading panel is up and no job is running.
  bool CekejNaKlid(int ms = 10000);
  template <typename T = QWidget>
  T* Najdi(const QString& jmeno) {
    T* w = okno->findChild<T*>(jmeno);
    EXPECT_NE(w, nullptr) << jmeno.toStdString();
    return w;
  }
  void Klikni(QWidget* w);
  void Klavesa(int klavesa, Qt::KeyboardModifiers mod = Qt::NoModifier);
  QString Stranka() const;            // objectName of the page on show
  void Snimek(const QString& jmeno);  // saves a PNG when KVIZEL_SNIMKY names a directory

  // A generated course kt selected in App.Config, then the window started.
  TfrmMain& SpustKurz(const std::vector<TSkupinaKurzu>& skupiny, bool opakovani = false,
                      int dobaTestu = 30, int prospelProcent = 80);
  // From the home page: the learning tile, the group's row, "Zahájit výuku".
  void ZahajVyuku(int skupina);
  // Answers page k of the learning or test pager, right or wrong, by clicking the box.
  void Odpovez(int k, bool spravne, bool test = false);

  std::unique_ptr<QTemporaryDir> adresar;
  QString cesta;  // program directory, ends with "/"
  std::unique_ptr<TfrmMain> okno;
  // Where the window's exchanges go: by default a closed port on loopback, so a test never
  // reaches the network; empty: the address of App.Config.
  QString adresaSluzby = QStringLiteral("https://127.0.0.1:9");
  int ukonceno = -1;  // exit code the exit rule asked for
};

}  // namespace kvizel::test
