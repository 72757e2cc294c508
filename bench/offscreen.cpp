/*
 * Prepares Qt for unattended runs through environment variables and a message filter that hands
 * other messages to the earlier handler.
 */
#include "offscreen.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace {

QtMessageHandler previous = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
  if (previous) previous(type, context, message);
}

}  // namespace

void prepareOffscreen() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  previous = qInstallMessageHandler(filter);
  // Static so that the folder outlasts this call; a plain local would delete it on return.
  static QTemporaryDir dataHome;
  if (dataHome.isValid()) qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
}
