#pragma once

#include <string_view>

// The texts every shell shows around the exercise, so that the window and the page say the
// same. Mnemonic marks ("&") are the window's own and added there.
namespace shellTexts {
inline constexpr std::string_view kProgram = "Tarvenkolm";
inline constexpr std::string_view kCheck = "Überprüfen";
inline constexpr std::string_view kNext = "Nächste Aufgabe";
inline constexpr std::string_view kSolution = "Lösung zeigen";
inline constexpr std::string_view kTypesMenu = "Aufgabentypen";
inline constexpr std::string_view kHelpsMenu = "Hilfen";
inline constexpr std::string_view kMarksHelp = "Teilergebnisse markieren";
inline constexpr std::string_view kTipsHelp = "Tipps bei typischen Fehlern";
inline constexpr std::string_view kOwnCurveHelp = "Eigene Lösung im Graphen zeigen";
inline constexpr std::string_view kWorkedSolutionHelp = "Lösungsweg zeigen";
inline constexpr std::string_view kCodeItem = "Aufgaben mit Code …";
inline constexpr std::string_view kCodeTitle = "Aufgaben mit Code";
inline constexpr std::string_view kCodeLabel = "Code:";
inline constexpr std::string_view kCodeName = "Code";
inline constexpr std::string_view kCodeExample = "z. B. KER3-B8GA-XK";
inline constexpr std::string_view kBadCode = "Code ungültig";
inline constexpr std::string_view kOtherVersionCode =
    "Dieser Code stammt aus einer anderen Version";
inline constexpr std::string_view kScoreName = "Punktestand";
inline constexpr std::string_view kExercisePicture = "Aufgabe";
inline constexpr std::string_view kGraphPicture = "Graph";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kCancel = "Abbrechen";
// What a screen reader hears after a check.
inline constexpr std::string_view kRight = "richtig";
inline constexpr std::string_view kWrong = "falsch";
}  // namespace shellTexts
