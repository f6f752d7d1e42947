/*
 * Supplies the headless host services as function-local statics, made on first use and shared by
 * every caller.
 */
#include "html/document/DocumentHost.h"

#include "platform/FixedMetricsMeasurer.h"

namespace mervo {

TextMeasurer &FixedMetricsScreen() {
    static FixedMetricsMeasurer measurer;
    return measurer;
}

ImageLoader &NoPictures() {
    static NoImageLoader loader;
    return loader;
}

}  // namespace mervo
