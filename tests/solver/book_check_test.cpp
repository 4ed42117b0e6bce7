#include "solver/book_check.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>

#include "solver_fixture.h"

namespace glimwork {
namespace {

using testing::BlankBook;
using testing::EnglishModel;
using testing::ShiftedKey;
using testing::SystemWordList;
using testing::WritePage;

// What a page's check came to, in one line to compare.
std::string Summary(const PageCheck& page) {
  std::ostringstream line;
  line << "page " << page.page << ": " << VerdictName(VerdictOf(page));
  if (const std::optional<PageSolutions>& s = page.solutions) {
    line << ", rank " << s->rank << (s->rankExact ? "" : "+") << ", tried " << s->tried
         << ", difficulty " << s->difficulty;
    if (s->runnerUp) {
      line << ", ratio " << s->runnerUp->ratio << ":";
      for (const std::string& word : s->runnerUp->reading.words) line << ' ' << word;
    }
    if (s->clues) {
      line << ", clues";
      for (const Hint& clue : *s->clues) line << ' ' << clue.cipher << '=' << clue.plain;
    }
  }
  for (int other : page.duplicates) line << ", same as " << other;
  return line.str();
}

std::vector<std::string> Summaries(const BookCheck& check) {
  std::vector<std::string> lines;
  for (const PageCheck& page : check.pages) lines.push_back(Summary(page));
  return lines;
}

// A book of every letter once, sayings, a repeated page, a page written but not
// enciphered and a blank one.
PuzzleBook MixedBook() {
  PuzzleBook book = BlankBook();
  int page = 1;
  WritePage(book, page++, "CWM FJORD BANK GLYPHS VEXT QUIZ", ShiftedKey(1));
  WritePage(book, page++, "A STITCH IN TIME SAVES NINE.", ShiftedKey(2));
  WritePage(book, page++, "THE EARLY BIRD CATCHES THE WORM.", ShiftedKey(4));
  WritePage(book, page++, "A STITCH IN TIME SAVES NINE.", ShiftedKey(6));
  book.SolutionLines[page][1] = "NOT YET ENCIPHERED" + std::string(16, ' ');
  return book;
}

// Helpers that read the system's model, counting the models read.
CheckHelpers CountingHelpers(int threads, std::atomic<int>& read) {
  CheckHelpers helpers;
  helpers.threads = threads;
  helpers.readModel = [&read] {
    ++read;
    return LoadLanguageModel(kDefaultModelPath).model;
  };
  return helpers;
}

// Six pages of one saying, each under a key of its own.
PuzzleBook SayingBook() {
  PuzzleBook book = BlankBook();
  for (int page = 1; page <= 6; ++page) {
    WritePage(book, page, "A STITCH IN TIME SAVES NINE.", ShiftedKey(page));
  }
  return book;
}

// Pages shared out among threads come to what one thread finds, page by
// page and in the order asked for; a helper that cannot read a model takes
// no page, and the first thread does them all.
TEST(CheckBook, HelpersComeToWhatOneThreadFinds) {
  const PuzzleBook book = MixedBook();
  const std::vector<int> pages = {1, 2, 3, 4, 5, 6};
  const BookCheck alone = CheckBook(book, pages, SystemWordList(), EnglishModel(), {});
  ASSERT_EQ(alone.pages.size(), 5u);

  std::atomic<int> read{0};
  CheckHelpers helpers = CountingHelpers(2, read);
  helpers.worthHelping = 0;
  const BookCheck shared = CheckBook(book, pages, SystemWordList(), EnglishModel(), {}, helpers);
  EXPECT_EQ(read.load(), 2);
  EXPECT_EQ(Summaries(shared), Summaries(alone));

  read = 0;
  helpers.readModel = [&] {
    ++read;
    return std::unique_ptr<LanguageModel>();
  };
  const BookCheck unread = CheckBook(book, pages, SystemWordList(), EnglishModel(), {}, helpers);
  EXPECT_EQ(read.load(), 2);
  EXPECT_EQ(Summaries(unread), Summaries(alone));
}

// Pages of many letters are taken first, as they take longest; the report
// is still in the order asked, one thread or more.
TEST(CheckBook, ReportsInTheOrderAsked) {
  PuzzleBook book = BlankBook();
  WritePage(book, 1, "A STITCH IN TIME SAVES NINE.", ShiftedKey(1));
  WritePage(book, 2, "THE QUICK BROWN FOX JUMPS OVER|THE LAZY DOG.", ShiftedKey(2));
  WritePage(book, 3, "THE EARLY BIRD CATCHES THE WORM.", ShiftedKey(3));
  std::atomic<int> read{0};
  CheckHelpers helpers = CountingHelpers(1, read);
  helpers.worthHelping = 0;
  for (const CheckHelpers& with : {CheckHelpers{}, helpers}) {
    const BookCheck check = CheckBook(book, {3, 1, 2}, SystemWordList(), EnglishModel(), {}, with);
    ASSERT_EQ(check.pages.size(), 3u);
    EXPECT_EQ(check.pages[0].page, 3);
    EXPECT_EQ(check.pages[1].page, 1);
    EXPECT_EQ(check.pages[2].page, 2);
    EXPECT_EQ(VerdictOf(check.pages[2]), PageVerdict::Clear);
  }
}

// Helpers are called in only where the pages checked say the rest will
// take long: not for a few ordinary pages.
TEST(CheckBook, CallsInHelpersOnlyForLongWork) {
  std::atomic<int> read{0};
  const BookCheck check = CheckBook(SayingBook(), {1, 2, 3, 4, 5, 6}, SystemWordList(),
                                    EnglishModel(), {}, CountingHelpers(3, read));
  EXPECT_EQ(check.pages.size(), 6u);
  EXPECT_EQ(read.load(), 0);
}

// Where a clock is given, it tells whether the rest will take long: pages
// that each take a second call helpers in, pages that take no time do not,
// however many candidates they try.
TEST(CheckBook, CallsInHelpersByTheClockWhereGiven) {
  const PuzzleBook book = SayingBook();
  const std::vector<int> pages = {1, 2, 3, 4, 5, 6};
  std::atomic<int> read{0};
  CheckHelpers helpers = CountingHelpers(3, read);
  helpers.worthHelping = 0;
  helpers.clock = [] { return 0.0; };
  EXPECT_EQ(CheckBook(book, pages, SystemWordList(), EnglishModel(), {}, helpers).pages.size(), 6u);
  EXPECT_EQ(read.load(), 0);

  std::atomic<int> ticks{0};
  helpers.clock = [&] { return static_cast<double>(ticks++); };
  EXPECT_EQ(CheckBook(book, pages, SystemWordList(), EnglishModel(), {}, helpers).pages.size(), 6u);
  EXPECT_EQ(read.load(), 3);
}

}  // namespace
}  // namespace glimwork
