/*
 * Turns the error number of a failed write into a short phrase, several numbers sharing one, and
 * can put the file's name after it.
 */
#include "editor/file_failure_words.h"

#include <cerrno>

namespace glimwork {

std::string FileFailureWords(const Failure& failure) {
  switch (failure.error) {
    case 0:
      return failure.cause;
    case ENOSPC:
    case EDQUOT:
      return "Disk full";
    case EFBIG:
      return "File size limit";
    case ENOENT:
    case ENOTDIR:
      return "Path not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return "Permission denied";
    case EISDIR:
      return "Path/File access error";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    // Numbers not listed, such as EIO, end here, so an unforeseen error still gets a phrase.
    default:
      return "Device I/O error";
  }
}

std::string FileFailureNotice(const Failure& failure, const std::string& name) {
  return FileFailureWords(failure) + ": " + name;
}

}  // namespace glimwork
