#pragma once
// Colour values of the settings and the viewer as Qt colours; the system colours (the
// negative values) are the matching roles of the application's palette.
#include <QColor>

#include "platform/Color.h"

namespace mervo {

QColor ToQColor(TColor color);

}  // namespace mervo
