#include "base/trusted_links.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "support/temp_dir.h"

namespace glimwork {
namespace {

using End = LinkWalk::End;

class LinkWalks : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(dir / "file") << "x";
    ASSERT_EQ(mkdir((dir / "sub").c_str(), 0700), 0);
    // first -> sub/second -> ../file, relative each from its own folder;
    // absolute -> first.
    ASSERT_EQ(symlink("sub/second", (dir / "first").c_str()), 0);
    ASSERT_EQ(symlink("../file", (dir / "sub/second").c_str()), 0);
    ASSERT_EQ(symlink((dir / "first").c_str(), (dir / "absolute").c_str()), 0);
    ASSERT_EQ(symlink("loop-b", (dir / "loop-a").c_str()), 0);
    ASSERT_EQ(symlink("loop-a", (dir / "loop-b").c_str()), 0);
  }

  // Walks from `name`, noting each name the judge sees and whether it was
  // a link; `step` decides.
  LinkWalk Walk(const std::string& name,
                const std::function<LinkStep(const std::string&, bool isLink)>& step) {
    seen.clear();
    return WalkLinks(dir / name, [&](const std::string& path, const struct stat* link) {
      seen.push_back(path);
      return step(path, link != nullptr);
    });
  }

  testing::TempDir dir;
  std::vector<std::string> seen;
};

TEST_F(LinkWalks, FollowRelativeAndAbsoluteLinksToTheFile) {
  const auto untilNoLink = [](const std::string&, bool isLink) {
    return isLink ? LinkStep::Follow : LinkStep::Stop;
  };
  const LinkWalk walk = Walk("absolute", untilNoLink);
  EXPECT_EQ(walk.end, End::Stopped);
  EXPECT_EQ(walk.path, dir / "sub/../file");
  EXPECT_EQ(seen, (std::vector<std::string>{dir / "absolute", dir / "first", dir / "sub/second",
                                            dir / "sub/../file"}));
  EXPECT_EQ(FollowTrustedLinks(dir / "absolute"), dir / "sub/../file");
  EXPECT_EQ(FollowTrustedLinks(dir / "file"), dir / "file");
  EXPECT_EQ(FollowTrustedLinks(dir / "missing"), dir / "missing");
}

TEST_F(LinkWalks, StopOrRefuseWhereTheJudgeSays) {
  const std::string second = dir / "sub/second";
  const LinkWalk stopped = Walk("first", [&](const std::string& path, bool) {
    return path == second ? LinkStep::Stop : LinkStep::Follow;
  });
  EXPECT_EQ(stopped.end, End::Stopped);
  EXPECT_EQ(stopped.path, second);

  const LinkWalk refused = Walk("first", [&](const std::string& path, bool) {
    return path == second ? LinkStep::Refuse : LinkStep::Follow;
  });
  EXPECT_EQ(refused.end, End::Refused);
  EXPECT_EQ(refused.path, second);

  // Following what is no link ends the walk there.
  const LinkWalk pastTheEnd =
      Walk("first", [](const std::string&, bool) { return LinkStep::Follow; });
  EXPECT_EQ(pastTheEnd.end, End::Unreadable);
  EXPECT_EQ(pastTheEnd.path, dir / "sub/../file");
}

// A loop is walked kMostLinkHops times and no more; the trusted walk then
// gives a name that is still a link, for the open to refuse.
TEST_F(LinkWalks, GiveUpOnALoopAfterTheMostHops) {
  const LinkWalk walk = Walk("loop-a", [](const std::string&, bool isLink) {
    return isLink ? LinkStep::Follow : LinkStep::Stop;
  });
  EXPECT_EQ(walk.end, End::TooManyHops);
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kMostLinkHops));
  EXPECT_EQ(walk.path, dir / "loop-a");  // an even number of hops
  const std::optional<std::string> end = FollowTrustedLinks(dir / "loop-b");
  ASSERT_TRUE(end);
  struct stat info;
  ASSERT_EQ(lstat(end->c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
}

}  // namespace
}  // namespace glimwork
