#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "exercise/kinds.h"
#include "exercise/problem.h"
#include "helps_menu.h"
#include "image_widget.h"
#include "numbers/random.h"
#include "platform/problem_host.h"
#include "progress_menu.h"
#include "result_light.h"
#include "window_zoom.h"

// The main window: the menu of exercise types, the exercise and graph images, the three
// buttons, the light and the score. It owns the current exercise and runs the exercise cycle.
class TForm1 : public QMainWindow, public ProblemHost {
  Q_OBJECT
 public:
  // Without a random source the window seeds its own from the clock; tests pass a scripted one.
  explicit TForm1(std::unique_ptr<Random> random = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  // Click handlers, callable directly.
  void Parameterbestimmung1Click(QAction* sender);
  void bt_weiterClick();
  void bt_okClick();
  void bt_solveClick();

  // ProblemHost
  std::unique_ptr<EditBox> newEdit(int x, int y) override;
  Canvas& graphCanvas() override { return Image2->canvas(); }
  int graphWidth() const override { return Image2->imageWidth(); }
  int graphHeight() const override { return Image2->imageHeight(); }

  // The modal message; tests replace it so that nothing blocks.
  std::function<void(const QString& text)> showMessage;

  // Controls, by their names on the form.
  QMenu* Aufgabentypen1 = nullptr;
  std::array<QAction*, kTagCount> menuItems{};  // tag 1..7 at index 0..6
  ImageWidget* Image1 = nullptr;
  ImageWidget* Image2 = nullptr;
  ResultLight* Shape1 = nullptr;
  QLabel* lb_zaehler = nullptr;
  QPushButton* bt_ok = nullptr;
  QPushButton* bt_weiter = nullptr;
  QPushButton* bt_solve = nullptr;
  HelpsMenu* helps = nullptr;  // the "Hilfen" menu and its switches
  // Ctrl++ / Ctrl+- / Ctrl+0 and Ctrl with the wheel: the whole content at 100 % to 250 %.
  WindowZoom* zoom = nullptr;
  ProgressMenu* lernstand = nullptr;  // the menu "Lernstand" and the pupil's progress record

  // Fields of the exercise cycle.
  std::unique_ptr<TProblem> problem;
  bool scorable = false;
  std::int32_t taskCount = 0;
  std::int32_t correctCount = 0;
  KindSet enabledKinds = 0;

  // --- Class code ---------------------------------------------------------------------------
  // Follows a class code: ticks the menu types of its kinds, draws from its seed exactly as the
  // worksheet does, and starts afresh (0/0, white light, no exercise). The title shows the code
  // until a menu type is ticked by hand.
  void followCode(KindSet kinds, std::uint64_t seed, const QString& codeText);
  bool followsCode() const { return followsCode_; }

 private:
  void buildControls(QWidget* form);
  void buildMenu();
  void FormCreate(std::unique_ptr<Random> random);
  void showDefaultButton();
  void showScore();
  // Tells screen readers what the two pictures show and names the answer boxes.
  void describeExercise();
  void wipe(ImageWidget* image);
  void applyZoom(double factor);
  void endCode();

  std::unique_ptr<Random> random_;
  bool okIsDefault_ = false;  // bt_ok takes Enter in an answer box from the first exercise on
  QFont classicMenuFont_;
  bool followsCode_ = false;
};
