#pragma once

#include "session/exercise_session.h"

// The page's progress record, kept by the core's store in the browser's local storage: the
// session's first checks go into it and, with "Gezielt üben" on, its kinds come from it.
void attachProgress(ExerciseSession& session);
