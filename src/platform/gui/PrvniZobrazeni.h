#pragma once

#include <QWidget>
#include <functional>

namespace kvizel {

// Runs `akce` once, when `w` is first shown: work for pages and panels nobody has opened yet
// waits until they are. The show event comes before the first frame; polishing would be too
// early, as the window polishes every page when it is shown.
void PriPrvnimZobrazeni(QWidget* w, std::function<void()> akce);

}  // namespace kvizel
