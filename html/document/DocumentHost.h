#pragma once
// The host services a document is given when it is made: the screen measurer its fonts
// read their metrics from, and the loader its pictures decode through. Neither is owned;
// both outlive the document. A service left out is the headless one: fixed metrics
// (advance size / 2, height size + 4, descent size / 4) and no picture decoding.
#include "platform/Canvas.h"
#include "platform/ImageLoader.h"

namespace mervo {

struct DocumentHost {
    TextMeasurer *Measurer = nullptr;
    ImageLoader *Pictures = nullptr;
};

// The headless services, shared by every document (the fixed metrics keep one font per size).
TextMeasurer &FixedMetricsScreen();
ImageLoader &NoPictures();

}  // namespace mervo
