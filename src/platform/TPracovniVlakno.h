#pragma once

#include <QThread>
#include <atomic>
#include <functional>

namespace kvizel {

// Base of every worker job: created, given its inputs, started; it frees itself when its
// thread has finished. Screens and shared state are touched only inside Synchronize steps.
class TPracovniVlakno : public QThread {
  Q_OBJECT
 public:
  explicit TPracovniVlakno(QObject* parent = nullptr);
  ~TPracovniVlakno() override;

  // Jobs created and not yet freed; tests wait for it to reach 0.
  static int Bezici();

  // Runs the step on the GUI thread and waits for it; on the GUI thread itself it runs at
  // once. A step that throws has its exception carried back to the worker.
  void Synchronize(const std::function<void()>& krok);

 protected:
  // The job's own work; runs in the worker thread.
  virtual void Execute() = 0;

 private:
  void run() final;
};

}  // namespace kvizel
