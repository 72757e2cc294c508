#pragma once

#include <QString>
#include <vector>

#include "exercise/class_code.h"

// A printable worksheet: the exercises of a class code, drawn by the trainer's own display on
// A4 pages, then the answer key. Needs a QGuiApplication (fonts and the paint engine).
struct WorksheetResult {
  QString error;        // empty when the file was written; else one line naming the reason
  int errorNumber = 0;  // the failure's error number, for a reason in other words
  int pageCount = 0;
  std::vector<int> exercisePages;  // 1-based page of each exercise
  int keyFirstPage = 0;            // 1-based
};

// Writes to path as SheetOutput does ("-" is standard output): a file is replaced only when
// complete, so a failure leaves no file behind. count lies in 1..200.
WorksheetResult writeWorksheet(const QString& path, ClassCode code, int count);
