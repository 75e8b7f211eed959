#include "main_window/window_place.h"

#include <algorithm>

namespace ondalog {
namespace {

int placeAlong(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint placeInside(const QRect &frame, const QRect &area) {
    return {placeAlong(frame.left(), frame.width(), area.left(), area.width()),
            placeAlong(frame.top(), frame.height(), area.top(), area.height())};
}

}  // namespace ondalog
