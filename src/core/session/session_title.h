#pragma once

#include <string>

#include "session/exercise_session.h"

// The title a shell shows: the program's name, and while a class code is followed the code and
// the number of the current exercise in it, so that a pupil matches the screen with the printed
// worksheet ("Tarvenkolm – Code KER3-B8GA-XK – Aufgabe 13").
std::string sessionTitle(const ExerciseSession& session);
