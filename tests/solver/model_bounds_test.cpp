#include "solver/model_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "solver/language_model.h"
#include "solver/solver_fixture.h"
#include "support/temp_dir.h"

namespace glimwork::testing {
namespace {

// The bound of a word after a previous word is never below what the model
// answers for it after any word before that: words of a saying, of the
// pangram, rare ones, the markers and an unknown word, in the contexts they
// come in, each other's, and at random.
TEST(WordBounds, NoAnswerOfTheModelIsAboveItsBound) {
  const LanguageModel& model = EnglishModel();
  std::vector<ModelWord> words = {model.sentenceStart(), model.sentenceEnd(), kUnknownWord};
  for (const char* word : {"the",   "early", "bird",  "catches", "worm",  "quick", "brown", "fox",
                           "jumps", "over",  "lazy",  "dog",     "god",   "of",    "a",     "i",
                           "ecru",  "blvd",  "zorch", "quiz",    "fjord", "vext"}) {
    words.push_back(model.Word(word));
  }
  int checked = 0;
  const auto check = [&](ModelWord word, ModelWord previous, ModelWord before) {
    const double answer = model.LogProb(word, previous, before);
    EXPECT_LE(answer, model.MostLogProbAfter(word, previous))
        << word << " after " << before << " " << previous;
    ++checked;
  };
  for (ModelWord word : words) {
    for (ModelWord previous : words) {
      for (ModelWord before : words) check(word, previous, before);
    }
  }
  std::mt19937 random(7);
  const auto anyWord = [&] { return static_cast<ModelWord>(random() % 70000); };
  for (int i = 0; i < 20000; ++i) {
    const ModelWord word = i % 2 ? anyWord() : words[random() % words.size()];
    check(word, anyWord(), anyWord());
    check(word, words[random() % words.size()], anyWord());
  }
  EXPECT_GT(checked, 50000);
}

// The bounds tell words apart: a rare word can never get what a common
// one gets after the same word, and the previous word narrows it.
TEST(WordBounds, TellRareWordsFromCommonOnes) {
  const LanguageModel& model = EnglishModel();
  const ModelWord the = model.Word("the"), ecru = model.Word("ecru"), of = model.Word("of");
  ASSERT_NE(ecru, kUnknownWord);
  EXPECT_LT(model.MostLogProbAfter(ecru, of), -2);
  EXPECT_GT(model.MostLogProbAfter(the, of), model.MostLogProbAfter(ecru, of) + 2);
  EXPECT_LT(model.MostLogProbAfter(the, the), model.MostLogProbAfter(the, of) - 1);
  // THE after OF is common: the bound after OF is near what the model
  // gives it there.
  EXPECT_LT(model.MostLogProbAfter(the, of) - model.LogProb(the, of, kUnknownWord), 2);
  EXPECT_EQ(model.MostLogProbAfter(kUnknownWord, the), model.LogProb(kUnknownWord, the, of));
}

// The bound after a previous word comes in the parts a search along the
// page adds up: the pair's own where the model lists it, found alike among
// a few histories or many, and otherwise a part of each word.
TEST(WordBounds, SplitIntoListedPairsAndParts) {
  const LanguageModel& model = EnglishModel();
  ASSERT_TRUE(model.HasPairBounds());
  std::mt19937 random(3);
  std::vector<std::uint32_t> many;
  many.reserve(3006);
  for (int i = 0; i < 3000; ++i) many.push_back(random() % model.Words());
  for (const char* word : {"the", "of", "quick", "dog", "ecru", "fjord"}) {
    many.push_back(static_cast<std::uint32_t>(model.Word(word)));
  }
  std::sort(many.begin(), many.end());
  many.erase(std::unique(many.begin(), many.end()), many.end());
  std::vector<std::uint8_t> isMany(model.Words(), 0);
  for (std::uint32_t h : many) isMany[h] = 1;
  int listed = 0, unlisted = 0;
  for (const char* text : {"the", "of", "fox", "dog", "brown", "cheese", "ecru", "</s>"}) {
    const ModelWord word = model.Word(text);
    std::vector<std::pair<std::uint32_t, double>> all;
    model.ListedAfter(
        word, many, isMany, [](std::uint32_t) { return true; }, all);
    for (std::uint32_t previous : many) {
      const std::vector<std::uint32_t> one = {previous};
      std::vector<std::uint8_t> isOne(model.Words(), 0);
      isOne[previous] = 1;
      std::vector<std::pair<std::uint32_t, double>> alone;
      model.ListedAfter(
          word, one, isOne, [](std::uint32_t) { return true; }, alone);
      const auto inAll = std::find_if(all.begin(), all.end(),
                                      [&](const auto& pair) { return pair.first == previous; });
      const double most = model.MostLogProbAfter(word, static_cast<ModelWord>(previous));
      if (alone.empty()) {
        EXPECT_EQ(inAll, all.end()) << text << " after " << previous;
        EXPECT_NEAR(
            most,
            model.UnlistedPart(word) + model.UnlistedHistoryPart(static_cast<ModelWord>(previous)),
            1e-9)
            << text << " after " << previous;
        ++unlisted;
      } else {
        ASSERT_NE(inAll, all.end()) << text << " after " << previous;
        EXPECT_EQ(alone.front().second, most) << text << " after " << previous;
        EXPECT_EQ(inAll->second, most) << text << " after " << previous;
        ++listed;
      }
    }
  }
  EXPECT_GT(listed, 100);
  EXPECT_GT(unlisted, 1000);
}

// A model in another form is read as before and simply has no bounds (the
// search counts its open places as certain); a file whose sizes do not add
// up is not read for bounds at all.
TEST(WordBounds, AFileOfAnotherFormGivesNone) {
  TempDir dir;
  {
    std::ofstream arpa(dir / "small.lm");
    arpa << "\\data\\\nngram 1=4\nngram 2=2\n\n\\1-grams:\n-1.0 <s> -0.5\n-1.0 </s>\n"
            "-0.5 cat -0.3\n-0.7 dog -0.3\n\n\\2-grams:\n-0.2 <s> cat\n-0.3 cat </s>\n\n\\end\\\n";
  }
  const ModelLoad small = LoadLanguageModel(dir / "small.lm");
  ASSERT_TRUE(small.model) << small.failure;
  const ModelWord cat = small.model->Word("CAT");
  EXPECT_LT(small.model->LogProb(cat, small.model->sentenceStart(), kUnknownWord), 0);
  EXPECT_EQ(small.model->MostLogProbAfter(cat, small.model->sentenceStart()), 0);

  EXPECT_FALSE(WordBounds::Read(dir / "small.lm", 1e-4));
  EXPECT_FALSE(WordBounds::Read(dir / "missing.lm", 1e-4));
  {
    // The header and counts of a trigram model, and nothing after them.
    std::ofstream cut(dir / "cut.bin", std::ios::binary);
    cut << "Trie Language Model" << '\3';
    const std::uint32_t counts[3] = {4, 2, 1};
    cut.write(reinterpret_cast<const char*>(counts), sizeof counts);
    cut << std::string(100, '\0');
  }
  EXPECT_FALSE(WordBounds::Read(dir / "cut.bin", 1e-4));
  const std::unique_ptr<WordBounds> system = WordBounds::Read(kDefaultModelPath, std::log(1.0001));
  ASSERT_TRUE(system);
  EXPECT_GT(system->words(), 10000u);
}

}  // namespace
}  // namespace glimwork::testing
