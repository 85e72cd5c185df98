#pragma once

#include <QSize>

// The size at which an image of width x height fills a page of pageWidth x
// pageHeight printer pixels with its proportions kept: the full page height when
// that still fits across the page, else the full page width. Each
// product-then-quotient is exact, rounded half away from zero.
QSize printFitSize(int width, int height, int pageWidth, int pageHeight);
