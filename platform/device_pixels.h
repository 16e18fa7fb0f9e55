#pragma once
// Client pixels and the screen's device pixels, of which there may be more, and not a whole
// number, to a client pixel. Drawing and the mouse agree through these two: a picture drawn
// from client pixel left up to right covers the device pixels from DeviceEdge(left) up to
// DeviceEdge(right), and the pointer on any of those device pixels is at a client pixel from
// left up to right, never beside it.

#include <cmath>

// Absorbs the rounding of products and quotients of the ratio, far below a device pixel.
constexpr double DevicePixelSlack = 1e-6;

// The first device pixel at or after the edge of client pixel n.
inline int DeviceEdge(int n, double ratio) {
    return static_cast<int>(std::ceil(n * ratio - DevicePixelSlack));
}

// The client pixel holding a position given in client pixels with their fraction (as the
// pointer's is): the one whose device pixels, counted as DeviceEdge does, hold its device pixel.
inline int ClientPixelAt(double position, double ratio) {
    const double device = std::floor(position * ratio + DevicePixelSlack);
    return static_cast<int>(std::floor((device + DevicePixelSlack) / ratio));
}
