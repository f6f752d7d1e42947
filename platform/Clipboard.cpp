/*
 * Holds the process-wide clipboard pointer and falls back to a static memory clipboard whenever
 * null is installed.
 */
#include "platform/Clipboard.h"

namespace mervo {

namespace {
MemoryClipboard g_memory;
Clipboard *g_clipboard = &g_memory;
}  // namespace

Clipboard &TheClipboard() {
    return *g_clipboard;
}

void SetClipboard(Clipboard *clipboard) {
    g_clipboard = clipboard ? clipboard : &g_memory;
}

}  // namespace mervo
