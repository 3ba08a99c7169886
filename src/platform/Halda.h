#pragma once

namespace kvizel {

// The process's heap. Opening a large group allocates some hundreds of megabytes on two threads
// at once and frees them again when the group closes. The program is linked with mimalloc where
// it can be (not under the sanitizers, which bring their own allocator): glibc's per-thread
// arenas kept much of a closed group's memory even after a trim, mimalloc gives it back.

// Gives the heap that freed objects left behind back to the system. For a background job after
// a big free: it takes a few milliseconds.
void VratUvolnenouPamet();

}  // namespace kvizel
