#pragma once
// Where the shell's dialogs appear.
class QWidget;

namespace mervo {

// Moves a window to the middle of the screen it is on (the primary screen before it is
// shown), keeping its size.
void CenterOnScreen(QWidget &Window);

}  // namespace mervo
