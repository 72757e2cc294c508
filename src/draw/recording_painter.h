#pragma once

#include <QImage>
#include <QPainter>

#include "platform/canvas_recording.h"

// Draws a recording at 'scale' painter units per logical pixel on any painter (a QImage of a
// 1.5x or 2x screen, a PDF), as vector drawing rather than a scaled picture: text as text in
// the font at the scaled size, strokes at the scaled width (width 0 is one logical pixel),
// slanted lines and arcs antialiased, fills and straight lines on whole painter units so that
// they stay crisp. Positions are the recorded logical ones times the scale; far-away
// coordinates are cut near the picture as the screen canvas does. The painter's own transform
// applies on top (a translation places the picture on a page).
void paintRecording(QPainter& painter, const CanvasRecording& recording, double scale);

// The recording drawn at 'scale' on a white image of the scaled size, kept in 'image': its
// memory is used again while the size stays, as drawing is far cheaper than a fresh image.
void renderRecording(QImage& image, const CanvasRecording& recording, double scale);
