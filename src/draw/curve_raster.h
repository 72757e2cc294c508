#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <vector>

// Strokes an open polyline 'width' pixels wide (more than one) antialiased straight into a
// 32-bit image, in the image's pixel coordinates: the union of its segments with round joins
// and square caps, each pixel covered by how near its centre lies to the line.
// Qt's general stroker turns every joint of a long curve into outline geometry and fills that;
// for the plotted curve of a graph that cost more than all the rest of the picture, while
// here a pixel is a few multiplications. 'image' must be Format_RGB32 or
// Format_ARGB32_Premultiplied and opaque where the curve goes.
void strokeCurve(QImage& image, const std::vector<QPointF>& points, double width, QColor color);
