#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Where a sheet goes, so that writing never destroys what it does not own:
//  - "-" is standard output;
//  - a regular file, a symbolic link to one, or a name not yet taken gets a temporary file
//    beside it that replaces it only once complete (a link keeps pointing at the new file);
//  - anything else that exists (a device, a named pipe) is written in place, as a shell's
//    redirection would; a folder is refused.
// The first failure is kept with its error number; every later call then does nothing.
class SheetOutput {
 public:
  explicit SheetOutput(QString path);
  ~SheetOutput();  // an unfinished temporary file is removed
  SheetOutput(const SheetOutput&) = delete;
  SheetOutput& operator=(const SheetOutput&) = delete;

  bool open();
  // Buffered: a failure may show only at a later write or at finish.
  bool write(QByteArrayView bytes);
  // Writes what is buffered and puts a replacing file in place.
  bool finish();

  bool failed() const { return errorNumber_ != 0; }
  int errorNumber() const { return errorNumber_; }
  const QString& path() const { return path_; }

 private:
  bool fail(int errorNumber);
  bool flushBuffer();
  bool writeAll(const char* data, qsizetype size);

  QString path_;
  QByteArray buffer_;
  int fd_ = -1;
  bool ownsFd_ = false;
  QByteArray target_;     // the file a temporary one replaces; empty when written in place
  QByteArray temporary_;  // the temporary file until it is renamed
  int errorNumber_ = 0;
};

// The reason of a failed write in the user's language (the installed translators), as a
// program's error line names it: "No space left on device".
QString writeFailureReason(int errorNumber);
// The same in German, whatever the locale: the window's words.
QString germanWriteFailureReason(int errorNumber);
// Its English text, the key of the translations.
const char* writeFailureReasonSource(int errorNumber);
// The line that tells a write to path failed: "cannot write PATH: REASON", for "-"
// "cannot write to standard output: REASON".
QString writeFailureLine(const QString& path, int errorNumber);
