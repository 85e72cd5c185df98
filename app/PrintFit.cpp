#include "app/PrintFit.h"

#include <cstdint>

namespace {

// a * b / c for positive c, to the nearest integer, halves away from zero.
std::int64_t mulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c) {
    const std::int64_t product = a * b;
    const std::int64_t magnitude = (product < 0 ? -product : product);
    const std::int64_t rounded = (2 * magnitude + c) / (2 * c);
    return product < 0 ? -rounded : rounded;
}

} // namespace

QSize printFitSize(int width, int height, int pageWidth, int pageHeight) {
    if (width <= 0 || height <= 0) return {0, 0};
    const auto widthAtPageHeight = mulDivRounded(width, pageHeight, height);
    if (pageWidth > widthAtPageHeight) return {int(widthAtPageHeight), pageHeight};
    return {pageWidth, int(mulDivRounded(height, pageWidth, width))};
}
