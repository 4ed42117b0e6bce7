#pragma once

#include <cerrno>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "book/file_store.h"
#include "cipher/random_source.h"
#include "hardcopy/printer.h"
#include "support/failure_text.h"

namespace glimwork::testing {

// Files held in memory; a name can be made to refuse writing or reading,
// and the book's lock can be made to be held by another program.
class MemoryFileStore : public FileStore {
 public:
  std::map<std::string, std::string> files;
  std::map<std::string, Failure> refusals;          // name -> why writing it fails
  std::map<std::string, std::string> readRefusals;  // name -> cause
  std::optional<Failure> lockRefusal;               // set: LockBook gives it
  std::string lockedBook;                           // the name LockBook took
  std::string home = "/home/user";                  // the user's home directory

  FileRead Read(const std::string& name) override {
    if (auto it = readRefusals.find(name); it != readRefusals.end()) {
      return FileRead::Refusal(it->second);
    }
    auto it = files.find(name);
    if (it == files.end()) return FileRead::Missing();
    FileRead read = FileRead::Of(it->second);
    read.identity = IdentityOf(name);
    return read;
  }
  // A file's identity here is its content: a test changes a file behind the
  // program's back by writing into `files`.
  FileIdentity IdentityOf(const std::string& name) const {
    auto it = files.find(name);
    if (it == files.end()) return {};
    return {true, 0, 0, it->second.size(), 0, ContentHash(it->second)};
  }
  SaveResult ReplaceIfUnchanged(const std::string& name, const std::string& content,
                                const FileIdentity& whenRead) override {
    if (IdentityOf(name) != whenRead) return {SaveResult::Outcome::ChangedOnDisk, {}};
    std::optional<Failure> failure = Replace(name, content);
    if (!failure) return {};
    return {SaveResult::Outcome::Failed, std::move(*failure)};
  }
  FileRead ReadList(const std::string& name) override { return Read(name); }
  std::optional<Failure> Replace(const std::string& name, const std::string& content) override {
    if (auto it = refusals.find(name); it != refusals.end()) return it->second;
    files[name] = content;
    return std::nullopt;
  }
  CreateResult CreateNew(const std::string& name, const std::string& content) override {
    if (auto it = refusals.find(name); it != refusals.end()) {
      return {CreateResult::Outcome::Failed, it->second};
    }
    if (Exists(name)) return {CreateResult::Outcome::NameTaken, {}};
    files[name] = content;
    return {};
  }
  bool Exists(const std::string& name) const { return files.count(name) != 0; }
  std::string HomeDirectory() override { return home; }
  std::optional<Failure> LockBook(const std::string& name) override {
    if (!lockRefusal) lockedBook = name;
    return lockRefusal;
  }
};

// A printer that keeps every byte it took. It can be made to fail at the
// byte with a given 0-based number, and from there on, or pass everything on
// to a real printer and keep what that one took. A test can look on: a hook
// at each opening and before each byte, and a count of the writes tried
// after one had failed.
class RecordingPrinter : public Printer {
 public:
  std::string received;
  std::optional<std::size_t> failAtByte;
  Failure failure{ETIMEDOUT, "no answer in 5 s"};  // what the byte at failAtByte fails with
  std::optional<Failure> openFailure;              // set: Open fails with it
  std::optional<Failure> closeFailure;             // set: Close fails with it
  std::string name = "/dev/lp0";
  Printer* passTo = nullptr;     // set: the bytes go on to this printer
  std::function<void()> onOpen;  // called as the printer is opened
  std::function<void(std::size_t bytesTaken)> beforeByte;
  std::size_t writesAfterFailure = 0;
  int opens = 0, closes = 0;

  std::optional<Failure> Open() override {
    ++opens;
    failed_ = false;
    if (onOpen) onOpen();
    return passTo ? passTo->Open() : openFailure;
  }
  std::optional<Failure> WriteByte(unsigned char byte) override {
    if (failed_) ++writesAfterFailure;
    if (beforeByte) beforeByte(received.size());
    std::optional<Failure> answer;
    if (passTo) {
      answer = passTo->WriteByte(byte);
    } else if (failAtByte && attempts_++ >= *failAtByte) {
      answer = failure;
    }
    if (!answer) {
      received.push_back(static_cast<char>(byte));
    } else {
      failed_ = true;
    }
    return answer;
  }
  std::optional<Failure> Close() override {
    ++closes;
    return passTo ? passTo->Close() : closeFailure;
  }
  std::string Name() const override { return passTo ? passTo->Name() : name; }

 private:
  std::size_t attempts_ = 0;
  bool failed_ = false;
};

// A clock that reads a fixed time unless told otherwise.
class FixedClock : public Clock {
 public:
  std::uint64_t now = 36000;
  int readings = 0;
  std::uint64_t TimeOfDay() override {
    ++readings;
    return now;
  }
};

// A generator that plays a script of numbers. Once the script is used up it
// steps through the 26 letter draws in turn, so a cipher key can always be
// finished (a number repeated for ever would be rejected for ever).
class ScriptedRandom : public RandomGenerator {
 public:
  std::deque<double> numbers;
  int seeds = 0;
  void Seed(std::uint64_t) override { ++seeds; }
  double Next() override {
    if (numbers.empty()) {
      afterScript_ = (afterScript_ + 1) % 26;
      return (afterScript_ + 0.5) / 26.0;
    }
    const double x = numbers.front();
    numbers.pop_front();
    return x;
  }

 private:
  int afterScript_ = -1;
};

}  // namespace glimwork::testing
