#pragma once

#include <QString>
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

  // What to do, on the GUI thread, when Execute() ends with an exception: typically hide the
  // job's panel and show the message in the warning box. Set by whoever starts the job.
  void NastavSelhani(std::function<void(const QString& zprava)> akce);

 protected:
  // The job's own work; runs in the worker thread.
  virtual void Execute() = 0;

  // The job's failure path; runs on the GUI thread, the worker waiting, with a Czech message.
  // The default calls what NastavSelhani set and otherwise only reports to stderr. An
  // exception escaping it is dropped: the job still ends.
  virtual void Selhani(const QString& zprava);

 private:
  void run() final;

  std::function<void(const QString&)> selhani_;
};

}  // namespace kvizel
