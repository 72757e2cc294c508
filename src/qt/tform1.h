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
#include "session/exercise_session.h"
#include "window_zoom.h"

// The main window: the menu of exercise types, the exercise and graph images, the three
// buttons, the light and the score. Its session runs the exercise cycle; the window forwards
// its buttons and menus there and shows the session's state.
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

  // The exercise cycle, and its current exercise and kinds as the window's own names.
  ExerciseSession session;
  const std::unique_ptr<TProblem>& problem = session.problem();
  const KindSet& enabledKinds = session.enabledKinds();
  const bool& scorable = session.scorable();

  // --- Class code ---------------------------------------------------------------------------
  // Follows a class code: ticks the menu types of its kinds, draws from its seed exactly as the
  // worksheet does, and starts afresh (0/0, white light, no exercise). The title shows the code
  // and the number of the exercise on screen, until a menu type is ticked by hand.
  void followCode(KindSet kinds, std::uint64_t seed, const QString& codeText);
  bool followsCode() const { return session.followsCode(); }

 private:
  void buildControls(QWidget* form);
  void buildMenu();
  void showDefaultButton();
  SessionScreen sessionScreen();
  // Score, buttons and the pictures' descriptions as the session has them now. The light is
  // shown apart: every setting of it is announced.
  void showSession();
  void showButtons();
  void showLight();
  void applyZoom(double factor);
  void endCode();
  // "Tarvenkolm", then the code followed and its exercise on screen, then a zoom other than 100 %.
  void showTitle();

  bool okIsDefault_ = false;  // bt_ok takes Enter in an answer box from the first exercise on
  QFont classicMenuFont_;
  unsigned exerciseDescriptionsShown_ = 0;  // the session's count when last shown
  unsigned graphDescriptionsShown_ = 0;
};
