#pragma once

namespace kvizel {

// Work that can wait until the window has drawn its first frame. Loading the TLS libraries for
// the service's start-up queries while the window builds that frame slows the frame down; the
// queries' threads start at once and hold their loading back until the frame is drawn.
//
// The window says when it is about to show (OcekavejPrvniSnimek) and when its first frame is
// drawn (PrvniSnimekNakreslen). PockejNaPrvniSnimek returns at once when no window said it will
// draw, and waits one second at most.
void OcekavejPrvniSnimek();
void PrvniSnimekNakreslen();
void PockejNaPrvniSnimek();

}  // namespace kvizel
