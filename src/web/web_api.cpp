// The page's entry points: one exercise session over the two recorded pictures and the answer
// boxes. Texts cross as UTF-8: the page writes into the input buffer, and a function that gives a
// text or bytes returns their address and leaves their length for resultLength.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/class_code.h"
#include "helps/help_texts.h"
#include "numbers/random.h"
#include "progress/kind_names.h"
#include "session/exercise_session.h"
#include "session/session_title.h"
#include "session/shell_texts.h"
#include "web_fonts.h"
#include "web_host.h"
#include "web_paint.h"
#include "web_progress.h"
#include "web_sheet.h"

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

constexpr int kTextMargin = 20;

struct Page {
  explicit Page(std::uint64_t seed) : session(std::make_unique<SeededRandom>(seed)) {}
  WebHost host;
  ExerciseSession session;
  SessionScreen screen() {
    return {host.exercise(), WebHost::kExerciseWidth, WebHost::kExerciseHeight, kTextMargin, host};
  }
};

std::unique_ptr<Page> page;
std::vector<char> input;
std::string textResult;
WebPaintPlan planResult;
std::array<std::int32_t, 6> numbersResult{};
std::size_t resultLength = 0;

const char* giveText(std::string text) {
  textResult = std::move(text);
  resultLength = textResult.size();
  return textResult.data();
}

const char* giveText(std::string_view text) {
  return giveText(std::string(text));
}

std::string inputText(int length) {
  return std::string(input.data(), static_cast<std::size_t>(length));
}

WebEditBox* box(int index) {
  if (!page || !page->session.problem() || index < 0) return nullptr;
  const auto& edits = page->session.problem()->answerEdits;
  if (static_cast<std::size_t>(index) >= edits.size()) return nullptr;
  return dynamic_cast<WebEditBox*>(edits[static_cast<std::size_t>(index)].get());
}

// The texts the page shows around the exercise, by number.
constexpr std::array<std::string_view, 25> kShellTexts = {shellTexts::kProgram,
                                                          shellTexts::kCheck,
                                                          shellTexts::kNext,
                                                          shellTexts::kSolution,
                                                          shellTexts::kTypesMenu,
                                                          shellTexts::kHelpsMenu,
                                                          shellTexts::kMarksHelp,
                                                          shellTexts::kTipsHelp,
                                                          shellTexts::kOwnCurveHelp,
                                                          shellTexts::kWorkedSolutionHelp,
                                                          shellTexts::kCodeItem,
                                                          shellTexts::kCodeTitle,
                                                          shellTexts::kCodeLabel,
                                                          shellTexts::kCodeName,
                                                          shellTexts::kCodeExample,
                                                          shellTexts::kBadCode,
                                                          shellTexts::kScoreName,
                                                          shellTexts::kExercisePicture,
                                                          shellTexts::kGraphPicture,
                                                          shellTexts::kOk,
                                                          shellTexts::kCancel,
                                                          ExerciseSession::kNoKindsMessage,
                                                          shellTexts::kRight,
                                                          shellTexts::kWrong,
                                                          shellTexts::kOtherVersionCode};

}  // namespace

WEB_EXPORT(inputBuffer) char* inputBuffer(int length) {
  input.resize(static_cast<std::size_t>(length > 0 ? length : 1));
  return input.data();
}

WEB_EXPORT(resultLength) int webResultLength() {
  return static_cast<int>(resultLength);
}

// A fresh session from the page's seed: the first type ticked, no exercise yet.
WEB_EXPORT(start) void start(std::uint32_t seedLow, std::uint32_t seedHigh) {
  page = std::make_unique<Page>((std::uint64_t{seedHigh} << 32) | seedLow);
  attachProgress(page->session);
}

WEB_EXPORT(next) int next() {
  return page && page->session.next(page->screen()) ? 1 : 0;
}

WEB_EXPORT(check) int check() {
  return page && page->session.check(page->screen()) ? 1 : 0;
}

WEB_EXPORT(showSolution) int showSolution() {
  return page && page->session.showSolution(page->screen()) ? 1 : 0;
}

WEB_EXPORT(setTypeTicked) void setTypeTicked(int tag, int ticked) {
  if (page && tag >= 1 && tag <= kTagCount) page->session.setTypeTicked(tag, ticked != 0);
}

WEB_EXPORT(typeTicked) int typeTicked(int tag) {
  return page && tag >= 1 && tag <= kTagCount && page->session.typeTicked(tag) ? 1 : 0;
}

WEB_EXPORT(typeCount) int typeCount() {
  return kTagCount;
}

WEB_EXPORT(typeName) const char* webTypeName(int tag) {
  return giveText(tag >= 1 && tag <= kTagCount ? typeName(tag) : std::string_view());
}

WEB_EXPORT(shellText) const char* shellText(int index) {
  return giveText(index >= 0 && static_cast<std::size_t>(index) < kShellTexts.size()
                      ? kShellTexts[static_cast<std::size_t>(index)]
                      : std::string_view());
}

// Bits 0..3: the marks, the tips, the own curve, the worked solution.
WEB_EXPORT(setHelps) void setHelps(int bits) {
  if (!page) return;
  page->session.setHelps({.marks = (bits & 1) != 0,
                          .tips = (bits & 2) != 0,
                          .ownCurve = (bits & 4) != 0,
                          .workedSolution = (bits & 8) != 0});
}

// The code typed or linked, from the input buffer. On a code the session follows it and the
// pictures are wiped to nothing (the page shows its face colour); otherwise nothing changes:
// 0 for no code, 2 for a code of an earlier version.
WEB_EXPORT(followCode) int followCode(int length) {
  if (!page) return 0;
  const std::string text = inputText(length);
  const std::optional<ClassCode> code = readClassCode(text);
  if (!code) return isClassCodeOfOtherVersion(text) ? 2 : 0;
  page->session.followCode(code->kinds, code->seed, classCodeText(*code));
  page->host.exercise().clear();
  page->host.graph().clear();
  return 1;
}

WEB_EXPORT(codeText) const char* codeText() {
  return giveText(page ? page->session.codeText() : std::string());
}

// The current exercise's number in the followed code, -1 without a code.
WEB_EXPORT(codeExerciseNumber) int codeExerciseNumber() {
  if (!page) return -1;
  return page->session.codeExerciseNumber().value_or(-1);
}

WEB_EXPORT(scoreText) const char* scoreText() {
  return giveText(page ? page->session.scoreText() : std::string("0/0"));
}

// 0 white, 1 green, 2 red.
WEB_EXPORT(light) int light() {
  return page ? static_cast<int>(page->session.light()) : 0;
}

WEB_EXPORT(checkEnabled) int checkEnabled() {
  return page && page->session.checkEnabled() ? 1 : 0;
}

WEB_EXPORT(solutionEnabled) int solutionEnabled() {
  return page && page->session.solutionEnabled() ? 1 : 0;
}

WEB_EXPORT(kind) int kind() {
  return page ? page->session.kind() : 0;
}

// 0 the exercise picture, 1 the graph picture.
WEB_EXPORT(description) const char* description(int picture) {
  if (!page) return giveText(std::string());
  return giveText(picture == 0 ? page->session.exerciseDescription()
                               : page->session.graphDescription());
}

WEB_EXPORT(descriptionCount) int descriptionCount(int picture) {
  if (!page) return 0;
  return static_cast<int>(picture == 0 ? page->session.exerciseDescriptionCount()
                                       : page->session.graphDescriptionCount());
}

// A picture's paint steps (web_paint.h) as numbers; planTexts then gives their texts.
WEB_EXPORT(picturePlan) const double* picturePlan(int picture) {
  planResult = {};
  if (page) {
    const WebCanvas& canvas = picture == 0 ? page->host.exercise() : page->host.graph();
    planResult = webPaintPlan(canvas.recording(), RecordedText::shown);
  }
  resultLength = planResult.steps.size();
  return planResult.steps.data();
}

WEB_EXPORT(planTexts) const char* planTexts() {
  resultLength = planResult.texts.size();
  return planResult.texts.data();
}

WEB_EXPORT(boxCount) int boxCount() {
  return page && page->session.problem()
             ? static_cast<int>(page->session.problem()->answerEdits.size())
             : 0;
}

// x, y, width, height, colour as 0xRRGGBB, and whether it asked for the focus last.
WEB_EXPORT(boxNumbers) const std::int32_t* boxNumbers(int index) {
  numbersResult.fill(0);
  if (const WebEditBox* b = box(index)) {
    const WebBoxState& s = b->state();
    numbersResult[0] = s.x;
    numbersResult[1] = s.y;
    numbersResult[2] = kAnswerBoxWidth;
    numbersResult[3] = kAnswerBoxHeight;
    numbersResult[4] = (s.color.r << 16) | (s.color.g << 8) | s.color.b;
    numbersResult[5] = page->host.focused() == &s ? 1 : 0;
  }
  resultLength = 6;
  return numbersResult.data();
}

WEB_EXPORT(boxLabel) const char* boxLabel(int index) {
  if (!box(index)) return giveText(std::string());
  return giveText(page->session.problem()->answerLabels[static_cast<std::size_t>(index)]);
}

WEB_EXPORT(boxName) const char* boxName(int index) {
  if (!box(index)) return giveText(std::string());
  return giveText(
      spokenBoxName(page->session.problem()->answerLabels[static_cast<std::size_t>(index)]));
}

WEB_EXPORT(boxText) const char* boxText(int index) {
  const WebEditBox* b = box(index);
  return giveText(b ? b->text() : std::string());
}

WEB_EXPORT(setBoxText) void setBoxText(int index, int length) {
  if (WebEditBox* b = box(index)) b->setText(inputText(length));
}

// The exercise as the sheet tool lists it: 0 task text, 1 first formula, 2 second formula,
// 3 question, 100 + n the n-th expected answer.
WEB_EXPORT(problemText) const char* problemText(int which) {
  if (!page || !page->session.problem()) return giveText(std::string());
  const TProblem& p = *page->session.problem();
  if (which >= 100) {
    const auto n = static_cast<std::size_t>(which - 100);
    return giveText(n < p.answerValues.size() ? p.answerValues[n] : std::string());
  }
  switch (which) {
    case 0:
      return giveText(p.taskText);
    case 1:
      return giveText(p.formula1);
    case 2:
      return giveText(p.formula2);
    case 3:
      return giveText(p.questionText);
    default:
      return giveText(std::string());
  }
}

WEB_EXPORT(title) const char* title() {
  return giveText(page ? sessionTitle(page->session) : std::string(shellTexts::kProgram));
}

// --- The worksheet ---

// A new worksheet's code over the kinds drawn now, from the page's random number; empty
// without kinds.
WEB_EXPORT(newSheetCode)
const char* newSheetCode(std::uint32_t randomLow, std::uint32_t randomHigh) {
  if (!page || page->session.enabledKinds() == 0) return giveText(std::string());
  return giveText(
      webSheetCode(page->session.enabledKinds(), (std::uint64_t{randomHigh} << 32) | randomLow));
}

// The code from the input buffer.
WEB_EXPORT(sheetPlan) const char* sheetPlan(int length, int count) {
  return giveText(webSheetPlan(inputText(length), count));
}

WEB_EXPORT(sheetDrawingPlan) const double* sheetDrawingPlan(int index) {
  planResult = {};
  if (const CanvasRecording* recording = webSheetDrawing(index))
    planResult = webPaintPlan(*recording, RecordedText::asDrawn);
  resultLength = planResult.steps.size();
  return planResult.steps.data();
}
