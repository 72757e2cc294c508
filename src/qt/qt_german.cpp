/*
 * Loads Qt's German base texts and installs them for the whole application.
 */
#include "qt_german.h"

#include <QLibraryInfo>
#include <QLocale>

QTranslator* installQtGerman(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // Otherwise it would stay, unused, as the application's child until the end.
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  return translator;
}
