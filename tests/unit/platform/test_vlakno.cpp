/*
 * Tests that a TPracovniVlakno job turns any exception from Execute, or from a step passed to
 * Synchronize, into a Czech failure message delivered on the main thread, either to a hook set
 * with NastavSelhani or to an overridden Selhani. Jobs are created with new and never deleted by
 * the test, which instead waits until Bezici() reports no running job. The own main creates the
 * QCoreApplication that Cekej and the thread checks need.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <stdexcept>

#include "platform/TPracovniVlakno.h"

using namespace kvizel;

namespace {

class THazejiciThread : public TPracovniVlakno {
 public:
  // Chooses what Execute throws: 0 a std::runtime_error, 1 a value that is no std::exception, and
  // any other value a std::logic_error from inside a Synchronize step.
  int Druh = 0;

 protected:
  void Execute() override {
    switch (Druh) {
      case 0: throw std::runtime_error("disk plný");
      case 1: throw 42;
      default: Synchronize([] { throw std::logic_error("v kroku"); });
    }
  }
};

class TVlastniSelhaniThread : public TPracovniVlakno {
 public:
  QString* Zprava = nullptr;
  bool* NaHlavnim = nullptr;

 protected:
  void Execute() override { throw std::runtime_error("x"); }
  // Stores the message, and whether it arrived on the main thread, through pointers to the test's
  // locals.
  void Selhani(const QString& zprava) override {
    *Zprava = zprava;
    *NaHlavnim = QThread::currentThread() == qApp->thread();
  }
};

// Runs the event loop for up to 10 seconds until the condition holds; deferred deletes are sent
// explicitly because processEvents does not deliver them here, so jobs that free themselves really
// go.
bool Cekej(const std::function<bool()>& podminka) {
  QDeadlineTimer limit(10000);
  while (!podminka() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Checks once more after the loop, so a timeout comes back as false.
  return podminka();
}

}  // namespace

// A job that threw used to end silently, leaving its panel up for good.
TEST(TPracovniVlakno, VyjimkaVedeNaSelhaniVHlavnimVlakne) {
  struct P {
    int druh;
    const char* text;
  };
  // A std exception's what() follows the prefix, whether it is thrown directly or inside a step,
  // while any other thrown value gives the generic message.
  for (const P& p :
       {P{0, "Úloha skončila chybou: disk plný"}, P{1, "Úloha skončila neznámou chybou."},
        P{2, "Úloha skončila chybou: v kroku"}}) {
    QString zprava;
    bool naHlavnim = false;
    auto* job = new THazejiciThread;
    job->Druh = p.druh;
    job->NastavSelhani([&](const QString& z) {
      zprava = z;
      naHlavnim = QThread::currentThread() == qApp->thread();
    });
    job->start();
    ASSERT_TRUE(Cekej([&] { return TPracovniVlakno::Bezici() == 0; })) << p.druh;
    EXPECT_EQ(zprava, QString::fromUtf8(p.text));
    EXPECT_TRUE(naHlavnim);
  }
}

TEST(TPracovniVlakno, SelhaniLzePrepsatAVychoziNespadne) {
  QString zprava;
  bool naHlavnim = false;
  auto* job = new TVlastniSelhaniThread;
  job->Zprava = &zprava;
  job->NaHlavnim = &naHlavnim;
  job->start();
  ASSERT_TRUE(Cekej([&] { return TPracovniVlakno::Bezici() == 0; }));
  EXPECT_EQ(zprava, QString::fromUtf8("Úloha skončila chybou: x"));
  EXPECT_TRUE(naHlavnim);

  // Nobody listening: the job still ends and frees itself.
  (new THazejiciThread)->start();
  EXPECT_TRUE(Cekej([&] { return TPracovniVlakno::Bezici() == 0; }));

  // A failure hook that throws itself does not take the program down.
  auto* zlobivy = new THazejiciThread;
  zlobivy->NastavSelhani([](const QString&) { throw std::runtime_error("i hook"); });
  zlobivy->start();
  EXPECT_TRUE(Cekej([&] { return TPracovniVlakno::Bezici() == 0; }));
}

// The QCoreApplication must exist before any test runs, since jobs and hooks compare threads
// against qApp->thread().
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
