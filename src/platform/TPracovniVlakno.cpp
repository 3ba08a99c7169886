#include "platform/TPracovniVlakno.h"

#include <QCoreApplication>
#include <exception>

namespace kvizel {

namespace {
std::atomic<int> bezici{0};
}

TPracovniVlakno::TPracovniVlakno(QObject* parent) : QThread(parent) {
  ++bezici;
  connect(this, &QThread::finished, this, &QObject::deleteLater);
}

TPracovniVlakno::~TPracovniVlakno() {
  wait();
  --bezici;
}

int TPracovniVlakno::Bezici() {
  return bezici;
}

void TPracovniVlakno::Synchronize(const std::function<void()>& krok) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() == app->thread()) {
    krok();
    return;
  }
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

void TPracovniVlakno::run() {
  // A job that fails ends where it stands; each job reports its own failures in its steps.
  try {
    Execute();
  } catch (...) {
  }
}

}  // namespace kvizel
