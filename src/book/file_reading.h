#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "book/file_store.h"

namespace glimwork {

// Far more than any file the program writes (a book is 16,230 bytes), and
// little enough to hold in memory.
inline constexpr std::size_t kMostFileBytes = 4 * 1024 * 1024;
inline constexpr const char* kFileTooLarge = "File larger than 4 MiB";
// Lists that the program only reads, word lists above all, are bound so
// that every one Debian ships fits: the largest, /usr/share/dict/polish of
// wpolish, has 60,385,703 bytes; American English at its largest
// (wamerican-insane) 6,922,426.
inline constexpr std::size_t kMostListBytes = 64 * 1024 * 1024;
inline constexpr const char* kListTooLarge = "File larger than 64 MiB";
inline constexpr const char* kNotARegularFile = "Not a regular file";

// Reads the regular file at `path` whole, without following a link at its
// name (the caller has followed the ones it trusts). A FIFO, a device or a
// socket is refused without waiting on it, and a file over `mostBytes`
// (kMostFileBytes or kMostListBytes) without reading it.
// The read file carries its identity (FileIdentity).
FileRead ReadRegularFile(const std::string& path, std::size_t mostBytes = kMostFileBytes);

// The identity of a file with this status and content.
FileIdentity IdentityOf(const struct stat& info, std::string_view content);

}  // namespace glimwork
