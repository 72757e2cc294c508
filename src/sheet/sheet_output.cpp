/*
 * Sends a sheet's bytes to standard output, to a device or pipe, or to a temporary file that takes
 * the target's place at the end. The order is open, any number of writes, then finish; until
 * finish succeeds, a file being replaced keeps its old content. A failing system call leaves its
 * errno in the object through fail, and the free functions at the end put such a number into
 * words.
 */
#include "sheet_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "sheet_translations.h"

namespace {

// Large blocks: a million lines go out in a few hundred writes.
constexpr qsizetype kBlock = 1 << 20;
// As many links as the system itself follows.
constexpr int kMostLinks = 40;

// The mask can be read only by setting it, so it is set to 0 and put back at once. With a mask of
// 022 the result is 0666 & ~022 = 0644.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

SheetOutput::SheetOutput(QString path) : path_(std::move(path)) {}

SheetOutput::~SheetOutput() {
  // Standard output is not owned and stays open for the rest of the program.
  if (ownsFd_ && fd_ >= 0) ::close(fd_);
  if (!temporary_.isEmpty()) ::unlink(temporary_.constData());
}

// Keeps the first error, so the EBADF of a later call does not hide the real reason. A 0 becomes
// EIO because failed() takes 0 for success. The result is false so that callers can return it
// directly.
bool SheetOutput::fail(int errorNumber) {
  if (errorNumber_ == 0) errorNumber_ = errorNumber != 0 ? errorNumber : EIO;
  return false;
}

bool SheetOutput::open() {
  if (failed()) return false;
  if (path_ == QStringLiteral("-")) {
    fd_ = STDOUT_FILENO;
    return true;
  }
  QFileInfo info(path_);
  // Links are followed by hand so that the rename in finish hits the file at the end of the chain
  // and not the link itself. A link to a missing file ends the loop at that missing name.
  for (int links = 0; info.isSymLink(); ++links) {
    if (links == kMostLinks) return fail(ELOOP);
    info.setFile(info.symLinkTarget());
  }
  const QByteArray name = QFile::encodeName(info.filePath());
  struct stat status {};
  const bool exists = ::stat(name.constData(), &status) == 0;
  // Only ENOENT means the name is free; after any other error it is unknown what is there.
  if (!exists && errno != ENOENT) return fail(errno);
  if (exists && S_ISDIR(status.st_mode)) return fail(EISDIR);
  if (exists && !S_ISREG(status.st_mode)) {
    // Not ours to replace: a device or a pipe takes the bytes itself.
    fd_ = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return fail(errno);
    ownsFd_ = true;
    return true;
  }
  // Replacing a file one may not write to would defeat its protection.
  if (exists && ::access(name.constData(), W_OK) != 0) return fail(errno);

  // The temporary file lies in the target's own folder because rename cannot cross file systems.
  // For "sheet.pdf" the pattern is ".sheet.pdf.XXXXXX", and mkostemp writes the final name into
  // it.
  QByteArray pattern = QFile::encodeName(info.absolutePath()) + "/." +
                       QFile::encodeName(info.fileName()) + ".XXXXXX";
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd_ < 0) return fail(errno);
  ownsFd_ = true;
  // Noted before the next step that can fail, so the destructor removes the file in that case too.
  temporary_ = pattern;
  target_ = name;
  // mkostemp creates the file with mode 0600; it takes over the old file's permission bits, or
  // those a new file would get.
  if (::fchmod(fd_, exists ? (status.st_mode & 07777) : newFileMode()) != 0) return fail(errno);
  return true;
}

bool SheetOutput::writeAll(const char* data, qsizetype size) {
  while (size > 0) {
    // A write may take only part of the bytes, so the loop goes on with the rest; one interrupted
    // by a signal is repeated.
    const ssize_t written = ::write(fd_, data, static_cast<std::size_t>(size));
    if (written < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    data += written;
    size -= written;
  }
  return true;
}

bool SheetOutput::flushBuffer() {
  const bool written = writeAll(buffer_.constData(), buffer_.size());
  buffer_.clear();
  return written;
}

bool SheetOutput::write(QByteArrayView bytes) {
  if (failed() || fd_ < 0) return fail(EBADF);
  buffer_.append(bytes);
  return buffer_.size() < kBlock || flushBuffer();
}

bool SheetOutput::finish() {
  if (failed() || fd_ < 0) return fail(EBADF);
  if (!flushBuffer()) return false;
  // Without a target the bytes are already where they belong. fsync is left out here, since a pipe
  // or terminal does not support it.
  if (target_.isEmpty()) {
    if (ownsFd_ && ::close(fd_) != 0) {
      fd_ = -1;
      return fail(errno);
    }
    fd_ = -1;
    return true;
  }
  // A full disk may show only now, on a file system that writes late.
  if (::fsync(fd_) != 0) return fail(errno);
  const int closed = ::close(fd_);
  // Forgotten even if close failed, so the destructor does not close the same number again.
  fd_ = -1;
  if (closed != 0) return fail(errno);
  if (::rename(temporary_.constData(), target_.constData()) != 0) return fail(errno);
  // The temporary name no longer exists, and clearing it keeps the destructor from unlinking it.
  temporary_.clear();
  return true;
}

// The macro only marks a text for translation and returns it unchanged. A null result sends the
// callers to strerror.
const char* writeFailureReasonSource(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC:
      return QT_TRANSLATE_NOOP("SheetOutput", "No space left on device");
    case EDQUOT:
      return QT_TRANSLATE_NOOP("SheetOutput", "Disk quota exceeded");
    case EFBIG:
      return QT_TRANSLATE_NOOP("SheetOutput", "File too large");
    case EACCES:
    case EPERM:
      return QT_TRANSLATE_NOOP("SheetOutput", "Permission denied");
    case EROFS:
      return QT_TRANSLATE_NOOP("SheetOutput", "Read-only file system");
    case ENOENT:
      return QT_TRANSLATE_NOOP("SheetOutput", "No such file or directory");
    case ENOTDIR:
      return QT_TRANSLATE_NOOP("SheetOutput", "Not a directory");
    case EISDIR:
      return QT_TRANSLATE_NOOP("SheetOutput", "Is a directory");
    case EIO:
      return QT_TRANSLATE_NOOP("SheetOutput", "Input/output error");
    case EPIPE:
      return QT_TRANSLATE_NOOP("SheetOutput", "Broken pipe");
    case ENXIO:
      return QT_TRANSLATE_NOOP("SheetOutput", "No such device or address");
    case ENAMETOOLONG:
      return QT_TRANSLATE_NOOP("SheetOutput", "File name too long");
    case ELOOP:
      return QT_TRANSLATE_NOOP("SheetOutput", "Too many levels of symbolic links");
    default:
      return nullptr;
  }
}

QString writeFailureReason(int errorNumber) {
  if (const char* source = writeFailureReasonSource(errorNumber))
    return QCoreApplication::translate("SheetOutput", source);
  // Rare ones in the system's words.
  return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString germanWriteFailureReason(int errorNumber) {
  if (const char* source = writeFailureReasonSource(errorNumber))
    return germanSheetText("SheetOutput", source);
  return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString writeFailureLine(const QString& path, int errorNumber) {
  if (path == QStringLiteral("-"))
    return QCoreApplication::translate("SheetOutput", "cannot write to standard output: %1")
        .arg(writeFailureReason(errorNumber));
  // Both values go in with one arg call, so a "%2" inside the path is not taken for a placeholder.
  return QCoreApplication::translate("SheetOutput", "cannot write %1: %2")
      .arg(path, writeFailureReason(errorNumber));
}
