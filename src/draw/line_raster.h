#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

// The pixels of a classic canvas line: from 'from' up to but not including 'to', one pixel per
// step along the longer axis, the other coordinate rounded half up. A pen wider than one pixel
// widens every pixel across the line to 'penWidth' pixels (the extra pixel of an even width on
// the top or left side). The result is a list of runs, already cut to 'clip'.
//
// Only the part of the line near 'clip' is walked, in exact integer arithmetic, so any int
// coordinates are safe and the visible part lies where the unclipped line would put it.
std::vector<QRect> lineRuns(QPoint from, QPoint to, int penWidth, const QRect& clip);
