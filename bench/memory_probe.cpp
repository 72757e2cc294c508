// Resident size of the trainer, one measurement per process so that none inherits another's
// heap:
//   tarvenkolm_memory bare           the stock-Qt window shown and grabbed once
//   tarvenkolm_memory trainer        the trainer shown and grabbed, then 10 exercise cycles
//   tarvenkolm_memory cycles N       N cycles of next / type / check / solution, all kinds on
// Prints key=value pairs, sizes in KiB, times in microseconds since the program started.
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bare_window.h"
#include "offscreen.h"
#include "process_memory.h"
#include "tform1.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point started = Clock::now();

// Whole microseconds: Qt has set the C locale from the environment by then, and a German one
// would put a comma into a printed fraction.
long usSinceStart() {
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count());
}

void print(const char* key, long value) {
  std::printf("%s=%ld\n", key, value);
}

void printFirstFrame(QWidget& window) {
  window.show();
  const QPixmap frame = window.grab();
  const long us = usSinceStart();
  QApplication::processEvents();
  print("first_frame_us", us);
  print("first_frame_hwm_kib", statusKiB("VmHWM"));
  print("first_frame_rss_kib", statusKiB("VmRSS"));
  (void)frame;
}

// One round as a pupil does it: next exercise, something typed into every box (the right
// answers every other time), check, show the solution.
void cycle(TForm1& form, int round) {
  form.bt_weiterClick();
  const auto boxes = form.centralWidget()->findChildren<QLineEdit*>();
  for (qsizetype i = 0; i < boxes.size(); ++i) {
    const auto index = static_cast<std::size_t>(i);
    const bool right = round % 2 == 0 && index < form.problem->answerValues.size();
    boxes[i]->setText(right ? QString::fromStdString(form.problem->answerValues[index])
                            : QStringLiteral("1"));
  }
  form.bt_okClick();
  form.bt_solveClick();
  QApplication::processEvents();
}

void enableAllKinds(TForm1& form) {
  for (QAction* item : form.menuItems)
    if (!item->isChecked()) item->trigger();
}

int runCycles(TForm1& form, int total) {
  enableAllKinds(form);
  constexpr int kWarmRounds = 10;
  int round = 0;
  for (; round < kWarmRounds && round < total; ++round) cycle(form, round);
  const long early = statusKiB("VmRSS");
  for (; round < total; ++round) cycle(form, round);
  const long late = statusKiB("VmRSS");
  print("cycles", total);
  print("rss_after_10_kib", early);
  print("rss_after_all_kib", late);
  print("rss_growth_kib", late - early);
  print("hwm_kib", statusKiB("VmHWM"));
  std::printf("score=%s\n", form.lb_zaehler->text().toStdString().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  prepareOffscreen();
  const std::string mode = argc > 1 ? argv[1] : "";
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvenkolm"));
  std::printf("mode=%s\n", mode.c_str());

  if (mode == "bare") {
    auto window = makeBareWindow();
    printFirstFrame(*window);
    return 0;
  }
  constexpr std::uint64_t kSeed = 20240601;
  TForm1 form(std::make_unique<SeededRandom>(kSeed));
  form.showMessage = [](const QString& text) {
    std::fprintf(stderr, "message: %s\n", text.toStdString().c_str());
  };
  if (mode == "trainer") {
    printFirstFrame(form);
    enableAllKinds(form);
    for (int round = 0; round < 10; ++round) cycle(form, round);
    print("after_10_cycles_hwm_kib", statusKiB("VmHWM"));
    return 0;
  }
  if (mode == "cycles" && argc > 2) {
    form.show();
    return runCycles(form, std::atoi(argv[2]));
  }
  std::fprintf(stderr, "usage: %s bare | trainer | cycles N\n", argv[0]);
  return 2;
}
