#include "session/session_title.h"

#include "session/shell_texts.h"

std::string sessionTitle(const ExerciseSession& session) {
  std::string title(shellTexts::kProgram);
  if (!session.followsCode()) return title;
  title += " – Code " + session.codeText();
  // Counted from the code on, so it is the worksheet's numbering.
  if (const auto number = session.codeExerciseNumber(); number && *number > 0)
    title += " – Aufgabe " + std::to_string(*number);
  return title;
}
