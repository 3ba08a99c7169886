/*
 * Each job counts itself in a process-wide counter from construction to destruction and deletes
 * itself once its thread has finished. run wraps Execute and turns any escaping exception into a
 * Czech message. It passes that message to Selhani on the GUI thread through Synchronize, which
 * blocks the worker until the step has run and rethrows the step's exception in the worker.
 */
#include "platform/TPracovniVlakno.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <exception>
#include <new>

namespace kvizel {

namespace {
std::atomic<int> bezici{0};
}

TPracovniVlakno::TPracovniVlakno(QObject* parent) : QThread(parent) {
  ++bezici;
  // deleteLater frees the object after run has returned, in the thread the object belongs to.
  connect(this, &QThread::finished, this, &QObject::deleteLater);
}

TPracovniVlakno::~TPracovniVlakno() {
  // Makes sure the thread has ended before the object goes.
  wait();
  --bezici;
}

int TPracovniVlakno::Bezici() {
  return bezici;
}

void TPracovniVlakno::Synchronize(const std::function<void()>& krok) {
  QCoreApplication* app = QCoreApplication::instance();
  // A blocking queued call to the object's own thread would deadlock, so here the step runs
  // directly.
  if (!app || QThread::currentThread() == app->thread()) {
    krok();
    return;
  }
  // The lambda captures by reference; this is sound because the call blocks until the lambda has
  // run.
  std::exception_ptr vyjimka;
  QMetaObject::invokeMethod(
      app,
      [&] {
        try {
          krok();
        } catch (...) {
          vyjimka = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (vyjimka) std::rethrow_exception(vyjimka);
}

void TPracovniVlakno::NastavSelhani(std::function<void(const QString&)> akce) {
  selhani_ = std::move(akce);
}

void TPracovniVlakno::Selhani(const QString& zprava) {
  if (selhani_)
    selhani_(zprava);
  else
    qWarning("%s", zprava.toLocal8Bit().constData());
}

void TPracovniVlakno::run() {
  // Expected failures are reported by the jobs in their own steps; anything that escapes still
  // has to reach the screen, or the job's panel would stay up for good.
  QString zprava;
  try {
    Execute();
    return;
  } catch (const std::bad_alloc&) {
    zprava = QString::fromUtf8("Úloha skončila chybou: nedostatek paměti.");
  } catch (const std::exception& e) {
    zprava = QString::fromUtf8("Úloha skončila chybou: %1").arg(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    zprava = QString::fromUtf8("Úloha skončila neznámou chybou.");
  }
  // An exception rethrown from Selhani is dropped, so run still returns and finished fires.
  try {
    Synchronize([this, &zprava] { Selhani(zprava); });
  } catch (...) {
  }
}

}  // namespace kvizel
