// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace ondalog {

// The relative luminance of a colour, 0 for black to 1 for white, as WCAG 2 defines it.
double relativeLuminance(const QColor &colour);

// How far apart two colours stand for the eye, from 1:1 (the same) to 21:1 (black on
// white), as WCAG 2 defines it; 4.5 is what ordinary text needs.
double contrastRatio(const QColor &one, const QColor &other);

inline constexpr double kReadableContrast = 4.5;

// The SWL call's navy, which reads on the light fields of most desktops.
inline const QColor kSwlCallNavy{0, 0, 128};

// The colour of the SWL call on a field of this background: navy where it reads
// there, else the blue nearest to it that does (a light blue on a dark field).
QColor swlCallColour(const QColor &background);

}  // namespace ondalog
