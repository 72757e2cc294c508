#pragma once

#include <QCoreApplication>
#include <QTranslator>

// Qt's own texts (the file chooser, standard buttons, the command-line parser) in German under
// any locale: the program speaks German only. Loaded from Qt's translations as installed
// (Debian: qt6-translations-l10n); the returned translator belongs to the application, and is
// null where the translations are missing, which leaves Qt's English.
QTranslator* installQtGerman(QCoreApplication& app);
