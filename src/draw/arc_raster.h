#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

// The pixels of a classic canvas arc: the part of the ellipse inscribed in the box
// (x1,y1)-(x2,y2), whose last column and row are not covered, that runs counter-clockwise
// (y grows downward) from the ray towards (x3,y3) to the ray towards (x4,y4), both rays from
// the ellipse's centre. Equal rays give the whole ellipse.
//
// The outline is sampled once per column and once per row, which keeps it connected and
// mirror-symmetric; only columns and rows inside 'clip' are sampled, so any int coordinates
// are safe. Each pixel is listed once.
std::vector<QPoint> arcPixels(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                              const QRect& clip);
