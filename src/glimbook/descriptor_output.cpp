/*
 * A stream buffer that gathers output and writes it to a file descriptor. Everything leaves
 * through WriteAll, which keeps the first error and writes nothing more after it, so output cannot
 * resume after a gap.
 */
#include "glimbook/descriptor_output.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/write_all.h"

namespace glimwork::glimbook {

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::~DescriptorOutput() {
  // A failure here cannot be returned, so a caller who must know has to flush beforehand.
  Drain();
}

bool DescriptorOutput::WriteAll(const char* data, std::size_t size) {
  if (error_ == 0 && !glimwork::WriteAll(fd_, std::string_view(data, size))) error_ = errno;
  return error_ == 0;
}

bool DescriptorOutput::Drain() {
  const bool written = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // The buffer is emptied even when the write failed.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // Called with eof, this is only a flush; not_eof keeps its success from looking like failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize DescriptorOutput::xsputn(const char* data, std::streamsize size) {
  const auto room = static_cast<std::streamsize>(epptr() - pptr());
  if (size <= room) {
    std::memcpy(pptr(), data, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
  }
  // A large piece, a PDF say, goes out at once after what is waiting.
  if (!Drain() || !WriteAll(data, static_cast<std::size_t>(size))) return 0;
  return size;
}

int DescriptorOutput::sync() {
  return Drain() ? 0 : -1;
}

}  // namespace glimwork::glimbook
