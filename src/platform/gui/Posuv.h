#pragma once

#include <QScrollArea>

namespace kvizel {

// Puts a page's content into its scroll area when the area is first shown. A scroll area lays
// its content out as soon as it gets it, and the text of pages nobody has opened yet would
// cost the start of the program; until then the content waits inside the area, where
// its widgets can be reached and changed as usual. For areas that resize their content.
void VlozDoPosuvu(QScrollArea* oblast, QWidget* obsah);

}  // namespace kvizel
