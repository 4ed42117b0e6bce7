#pragma once

#include <array>
#include <streambuf>

namespace glimwork::glimbook {

// A stream buffer that writes to a file descriptor (standard output) and
// keeps the error number of the first write that failed, which a stream
// does not: "Broken pipe" for a reader gone, "No space left on device" for
// a full disk. Nothing is written after a failure.
class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd);
  ~DescriptorOutput() override;
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // 0 while every write succeeded.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  bool WriteAll(const char* data, std::size_t size);
  bool Drain();

  int fd_;
  int error_ = 0;
  std::array<char, 65536> buffer_{};
};

}  // namespace glimwork::glimbook
