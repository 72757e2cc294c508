#pragma once

#include "graph/expo_function.h"
#include "platform/canvas.h"
#include "platform/color.h"

// A coordinate system with frame, grid, axes and labelled ticks, drawn on a canvas as soon as
// it is made; curves are then plotted into it. Equal pixel lengths for equal grid steps on
// both axes keep graphs undistorted.
class Tkoordinatensystem {
 public:
  // Draws at once, for x from -6 to 6, lowest y -4 and steps of 1.
  Tkoordinatensystem(Canvas& canvas, int pixelWidth, int pixelHeight);

  void setRange(double xMin, double xMax, double yMin, double xStep, double yStep);
  void computeScale();
  void drawAxes();
  double pixelToX(int column) const;
  int xToPixel(double x) const;
  int yToPixel(double y) const;
  // Plots in the given colour; the pen keeps its colour afterwards. A curve comes in from the
  // corner left of the area on the side it comes from; in any other colour than the frame's that
  // lead-in would show along the left edge, so an added curve (fromCorner false) starts at its
  // first column instead.
  void plot(const TExpoFunction& function, Color color = colors::black, bool fromCorner = true);

  Canvas& canvas;
  int pixelWidth;
  int pixelHeight;
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;
  double xGrid = 0;
  double yGrid = 0;
  int xLabelEvery = 2;
  int yLabelEvery = 2;
  int xGridPixels = 0;
  int yGridPixels = 0;
  double xPerPixel = 0;
  double yPerPixel = 0;
  int originX = 0;
  int originY = 0;
  int firstXLine = 0;
  int lastXLine = 0;
  int firstYLine = 0;
  int lastYLine = 0;
};
