/*
 * Supplies the sheet texts in two ways: through translators installed in the application, which
 * QCoreApplication::translate consults, and through a separate German one that is asked directly.
 * The application object must exist before anything is installed.
 */
#include "sheet_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Built into the program as a resource; see translations/.
const QString kFolder = QStringLiteral(":/tarvenkolm/translations");
const QString kName = QStringLiteral("tarvenkolm_sheet");

// Installed translators live as long as the application that holds them.
bool install(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, name, QStringLiteral("_"), folder) &&
      QCoreApplication::installTranslator(translator))
    return true;
  // Without this a translator that failed to load would stay until the application ends.
  delete translator;
  return false;
}

}  // namespace

bool installQtTranslation(const QLocale& locale) {
  return install(locale, QStringLiteral("qtbase"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void installSheetTranslations(const QLocale& locale) {
  if (!install(locale, kName, kFolder)) install(QLocale(QLocale::English), kName, kFolder);
  installQtTranslation(locale);
}

QString germanSheetText(const char* context, const char* sourceText) {
  // Loaded at the first call and kept; it is never installed, so other texts keep their language.
  static QTranslator german;
  static const bool loaded =
      german.load(QLocale(QLocale::German), kName, QStringLiteral("_"), kFolder);
  if (!loaded) return QString::fromUtf8(sourceText);
  const QString text = german.translate(context, sourceText);
  // An empty translation means there is no entry, and the source text stands in.
  return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}
