#pragma once

#include <QLocale>
#include <QString>

// The sheet tools speak English in their source texts and German through their translation,
// as Qt programs do: the user's locale picks the language.

// Installs Qt's own translation of its texts (the command-line parser's, the file dialog's)
// for the locale's language, from Qt's translations folder (qtbase_de.qm). False when Qt has
// none for it, e.g. for English, its source language.
bool installQtTranslation(const QLocale& locale);

// Installs the sheet tools' translation and Qt's own for the user's locale; where there is
// none, the English one, which words the counts ("1 exercise", "2 exercises").
void installSheetTranslations(const QLocale& locale = QLocale());

// The sheet tools' text in German, whatever the locale: for the window, which is always German
// and shows a worksheet's failure.
QString germanSheetText(const char* context, const char* sourceText);
