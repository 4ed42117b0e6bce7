// Reading the program's files on the real file system: only a missing file
// is missing; whatever is there but cannot be had is refused with its cause,
// and nothing blocks.
#include "book/file_reading.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "base/trusted_links.h"
#include "book/book_lock.h"
#include "book/posix_file_store.h"
#include "support/child_answer.h"
#include "support/rig.h"

namespace glimwork::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// What `body` returns when run as the unprivileged user.
std::string AsNobody(const std::function<std::string()>& body) {
  // The change of user cannot be taken back, so it happens in a child and the test itself stays
  // root.
  return AnswerFromChild([&] {
    // The group goes first: once the user id is given up, the process may no longer change its
    // group. A failure comes back as the answer, so the caller's comparison shows it.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) return std::string("cannot become nobody");
    return body();
  });
}

// Puts an outcome into one short line that a table can hold. Only the size of the content is told,
// which keeps a mismatch on a file of several megabytes readable.
std::string Describe(const FileRead& result) {
  switch (result.outcome) {
    case FileRead::Outcome::Missing:
      return "missing";
    case FileRead::Outcome::Read:
      return "read " + std::to_string(result.content.size()) + " bytes";
    case FileRead::Outcome::Refused:
      return "refused: " + result.cause;
  }
  return "?";
}

// Binding is what creates the socket's entry in the directory, and the entry stays after the
// descriptor is closed.
void MakeSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // string::copy adds no terminator; the zeroed address and the one byte held back provide it. A
  // path too long for the field would be cut.
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
}

// Growing an empty file with truncate gives it a size without storing data, so even the 1 GiB case
// needs next to no disk space. The gap reads as zero bytes.
void MakeSparseFile(const std::string& path, off_t size) {
  WriteWholeFile(path, "");
  ASSERT_EQ(truncate(path.c_str(), size), 0);
}

struct ReadCase {
  const char* name;
  std::function<void(const TempDir&)> make;  // puts something at STORY.DAT
  std::string expected;                      // as Describe tells it
};

class WhatIsThere : public ::testing::TestWithParam<ReadCase> {};

// Opening a FIFO for reading normally waits for a writer, and none ever comes here. A store that
// blocked would therefore hang this test instead of failing an expectation.
TEST_P(WhatIsThere, IsReadMissingOrRefusedWithoutBlocking) {
  TempDir dir;
  GetParam().make(dir);
  PosixFileStore store(dir.path());
  EXPECT_EQ(Describe(store.Read("STORY.DAT")), GetParam().expected);
}

// Missing is kept for a name that leads to nothing, a dangling link included, since a new book may
// be made there. The size bound is inclusive: kMostFileBytes is read whole and one byte more is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Files, WhatIsThere,
    ::testing::Values(
        ReadCase{"RegularFile", [](const TempDir& d) { WriteWholeFile(d / "STORY.DAT", "abc"); },
                 "read 3 bytes"},
        ReadCase{"NoFile", [](const TempDir&) {}, "missing"},
        ReadCase{"LinkToNoFile",
                 [](const TempDir& d) { fs::create_symlink("NEW.DAT", d / "STORY.DAT"); },
                 "missing"},
        ReadCase{"Directory", [](const TempDir& d) { fs::create_directory(d / "STORY.DAT"); },
                 "refused: Is a directory"},
        ReadCase{"Fifo", [](const TempDir& d) { mkfifo((d / "STORY.DAT").c_str(), 0600); },
                 "refused: Not a regular file"},
        ReadCase{"LinkToFifo",
                 [](const TempDir& d) {
                   // The kind that counts is that of the link's target, not of the link itself.
                   mkfifo((d / "pipe").c_str(), 0600);
                   fs::create_symlink("pipe", d / "STORY.DAT");
                 },
                 "refused: Not a regular file"},
        ReadCase{"LinkToDevZero",
                 [](const TempDir& d) { fs::create_symlink("/dev/zero", d / "STORY.DAT"); },
                 "refused: Not a regular file"},
        ReadCase{"LinkToDevTty",
                 [](const TempDir& d) { fs::create_symlink("/dev/tty", d / "STORY.DAT"); },
                 "refused: Not a regular file"},
        ReadCase{"Socket", [](const TempDir& d) { MakeSocket(d / "STORY.DAT"); },
                 "refused: Not a regular file"},
        ReadCase{"LoopOfLinks",
                 [](const TempDir& d) {
                   fs::create_symlink("OTHER.DAT", d / "STORY.DAT");
                   fs::create_symlink("STORY.DAT", d / "OTHER.DAT");
                 },
                 "refused: Too many levels of symbolic links"},
        ReadCase{"FileInPlaceOfADirectory",
                 [](const TempDir& d) {
                   // With a plain file named books in the way, the lookup ends in ENOTDIR and not
                   // ENOENT, so this is a refusal and not a missing book.
                   WriteWholeFile(d / "books", "");
                   fs::create_symlink("books/STORY.DAT", d / "STORY.DAT");
                 },
                 "refused: Not a directory"},
        // A regular file whose read fails: the reader's own memory at 0.
        ReadCase{"ReadError",
                 [](const TempDir& d) { fs::create_symlink("/proc/self/mem", d / "STORY.DAT"); },
                 "refused: Input/output error"},
        ReadCase{"AtTheBound",
                 [](const TempDir& d) { MakeSparseFile(d / "STORY.DAT", kMostFileBytes); },
                 "read " + std::to_string(kMostFileBytes) + " bytes"},
        ReadCase{"OneByteOverTheBound",
                 [](const TempDir& d) { MakeSparseFile(d / "STORY.DAT", kMostFileBytes + 1); },
                 "refused: File larger than 4 MiB"},
        // Refused from its size alone: never read into memory.
        ReadCase{"OneGigabyte",
                 [](const TempDir& d) { MakeSparseFile(d / "STORY.DAT", off_t{1} << 30); },
                 "refused: File larger than 4 MiB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadingAsAnUnprivilegedUser, AFileOrDirectoryWithoutAccessIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unprivileged user";
  TempDir dir;
  // Lets the other user into the directory, so that the refusals below come from the modes of the
  // file and of closed, not from the directory around them.
  chmod(dir.path().c_str(), 0755);
  WriteWholeFile(dir / "STORY.DAT", "book");
  chmod((dir / "STORY.DAT").c_str(), 0000);
  fs::create_directory(dir / "closed");
  WriteWholeFile(dir / "closed/STORY.DAT", "book");
  chmod((dir / "closed").c_str(), 0000);
  // Mode 0000 does not stop root, hence the other user. The first read fails on the file and the
  // second on searching its directory; neither may pass for a missing file.
  const std::string answers = AsNobody([&] {
    PosixFileStore store(dir.path());
    return Describe(store.Read("STORY.DAT")) + "; " + Describe(store.Read("closed/STORY.DAT"));
  });
  EXPECT_EQ(answers, "refused: Permission denied; refused: Permission denied");
}

// A link at the book's name is followed only when it is the user's own or
// the directory owner's: someone else's, planted in a shared directory, is
// refused both ways, and the file it names is not touched.
class LinksOfOthers : public ::testing::Test {
 protected:
  // A skip here also keeps the test body from running. The tests go on as root, who could read the
  // secret whatever its mode, so a refusal can come only from the rule about links.
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    chmod(dir.path().c_str(), 0755);
    fs::create_directory(dir / "private");
    WriteWholeFile(dir / "private/secret", "secret");
    chmod((dir / "private/secret").c_str(), 0600);
  }
  // A link to the secret at `name`, owned by `owner`.
  void PlantLink(const std::string& name, uid_t owner) {
    fs::create_symlink(dir / "private/secret", dir / name);
    // lchown changes the link itself; chown would follow it and give away the secret file instead.
    ASSERT_EQ(lchown((dir / name).c_str(), owner, owner), 0);
  }
  TempDir dir;
};

TEST_F(LinksOfOthers, AreNeitherReadNorWrittenThrough) {
  PlantLink("STORY.DAT", kNobody);
  PlantLink("glimwork.cfg", kNobody);
  PosixFileStore store(dir.path());
  EXPECT_FALSE(MayFollowLink(dir / "STORY.DAT"));
  EXPECT_EQ(store.Read("STORY.DAT"), FileRead::Refusal(kLinkNotFollowed));
  // The code is 0 because no system call failed: the store itself declines the link.
  EXPECT_EQ(store.Replace("STORY.DAT", "new"), (Failure{0, kLinkNotFollowed}));
  EXPECT_EQ(store.Replace("glimwork.cfg", "new"), (Failure{0, kLinkNotFollowed}));
  EXPECT_EQ(ReadWholeFile(dir / "private/secret"), "secret");
  // The refused save has not put a regular file in place of the link either.
  EXPECT_TRUE(fs::is_symlink(dir / "STORY.DAT"));
  BookLock lock;
  EXPECT_EQ(lock.Acquire(dir / "STORY.DAT"), (Failure{0, kLinkNotFollowed}));
  // A lock taken through the link would have left its lock file beside the target.
  EXPECT_FALSE(fs::exists(dir / "private/secret.lock"));
}

TEST_F(LinksOfOthers, AChainIsRefusedAtTheFirstLinkOfAnother) {
  PlantLink("planted", kNobody);
  fs::create_symlink("planted", dir / "STORY.DAT");  // the user's own, to the planted one
  PosixFileStore store(dir.path());
  // MayFollowLink judges only the link at the path it is given, and this one is the user's own.
  // The refusal comes when the store goes on to the planted link, so each step of a chain has to
  // be checked.
  EXPECT_TRUE(MayFollowLink(dir / "STORY.DAT"));
  EXPECT_EQ(store.Read("STORY.DAT"), FileRead::Refusal(kLinkNotFollowed));
  EXPECT_EQ(store.Replace("STORY.DAT", "new"), (Failure{0, kLinkNotFollowed}));
  EXPECT_EQ(ReadWholeFile(dir / "private/secret"), "secret");
}

// Here the link belongs to neither root nor anyone root shares with, but its owner also owns the
// directory, and that is enough. The same link in the outer directory is refused above.
TEST_F(LinksOfOthers, AreFollowedWhenTheDirectoryIsTheirs) {
  fs::create_directory(dir / "theirs");
  ASSERT_EQ(chown((dir / "theirs").c_str(), kNobody, kNobody), 0);
  PlantLink("theirs/STORY.DAT", kNobody);
  PosixFileStore store(dir / "theirs");
  EXPECT_TRUE(MayFollowLink(dir / "theirs/STORY.DAT"));
  EXPECT_EQ(store.Read("STORY.DAT"), FileRead::Of("secret"));
  EXPECT_EQ(store.Replace("STORY.DAT", "new"), std::nullopt);
  // The save went through the link and changed the file it names.
  EXPECT_EQ(ReadWholeFile(dir / "private/secret"), "new");
}

}  // namespace
}  // namespace glimwork::testing
