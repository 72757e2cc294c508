#pragma once

#include <QFont>
#include <QObject>
#include <QWidget>
#include <array>
#include <functional>

// The zoom steps of a window for the projector: Ctrl++ and Ctrl+- step through them, Ctrl+0
// goes back to 100 %, and so does Ctrl with the mouse wheel anywhere in the window. The window
// lays itself out in 'apply'. A larger step is taken only while the whole window still fits the
// available area of its screen, so nothing ends up out of reach. The zoom is the window's only,
// never saved.
class WindowZoom : public QObject {
  Q_OBJECT
 public:
  static constexpr std::array<double, 6> kSteps = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5};

  WindowZoom(QWidget* window, std::function<void(double zoom)> apply);

  double zoom() const { return kSteps[step_]; }
  void zoomIn() { setStep(step_ + 1); }
  void zoomOut() { setStep(step_ - 1); }
  void reset() { setStep(0); }

  // A font as large as 'font' would be at the zoom, in the unit it was given in.
  static QFont scaled(QFont font, double zoom);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setStep(std::size_t step);
  bool fitsScreen() const;
  void keepOnScreen();

  QWidget* window_;
  std::function<void(double)> apply_;
  std::size_t step_ = 0;
  int wheel_ = 0;  // eighths of a degree turned and not yet used
};
