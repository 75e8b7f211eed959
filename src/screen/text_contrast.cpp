// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace ondalog {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(const QColor &colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor &one, const QColor &other) {
    const double a = relativeLuminance(one);
    const double b = relativeLuminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor swlCallColour(const QColor &background) {
    if (contrastRatio(kSwlCallNavy, background) >= kReadableContrast)
        return kSwlCallNavy;
    // On a background that black text reads better on, a darker blue; else a lighter
    // one, of the sky's hue so that it still looks blue when light. Each step is a
    // little further from navy; the first that reads is taken, and where none does
    // (none will: black or white always reaches the contrast), the best.
    const bool darkText = contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background);
    QColor best = kSwlCallNavy;
    double bestContrast = 0;
    for (int step = 0; step <= 100; ++step) {
        const QColor blue = darkText ? QColor(0, 0, 128 - step * 128 / 100)
                                     : QColor::fromHslF(220.0 / 360.0, 1.0, 0.5 + step * 0.5 / 100);
        const double contrast = contrastRatio(blue, background);
        if (contrast >= kReadableContrast)
            return blue;
        if (contrast > bestContrast) {
            best = blue;
            bestContrast = contrast;
        }
    }
    return best;
}

}  // namespace ondalog
