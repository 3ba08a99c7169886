#include "platform/PrvniSnimek.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kvizel {

namespace {

std::mutex zamek;
std::condition_variable zmena;
bool ceka = false;

}  // namespace

void OcekavejPrvniSnimek() {
  const std::lock_guard<std::mutex> z(zamek);
  ceka = true;
}

void PrvniSnimekNakreslen() {
  {
    const std::lock_guard<std::mutex> z(zamek);
    if (!ceka) return;
    ceka = false;
  }
  zmena.notify_all();
}

void PockejNaPrvniSnimek() {
  std::unique_lock<std::mutex> z(zamek);
  // A window that never draws (started minimised, say) holds nothing back for long.
  zmena.wait_for(z, std::chrono::seconds(1), [] { return !ceka; });
}

}  // namespace kvizel
