#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// A built program run as a user would, under a locale of the test's choosing: the tools speak
// the user's language, so a test that reads their words names it.
struct ProgramRun {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

inline ProgramRun runProgram(const QString& program, const QStringList& arguments,
                             const QByteArray& input = {}, const char* locale = "C") {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  environment.remove(QStringLiteral("LANGUAGE"));
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
  process.write(input);
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(120'000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
