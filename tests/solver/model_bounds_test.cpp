#include "solver/model_bounds.h"

#include <gtest/gtest.h>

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

// The bound of a word, alone and after a previous word, is never below
// what the model answers for it after any history: words of a saying, of
// the pangram, rare ones, the markers and an unknown word, in the contexts
// they come in, each other's, and at random.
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
    EXPECT_LE(answer, model.MostLogProb(word)) << word << " after " << before << " " << previous;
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
// one gets in its best history, and a known previous word narrows it.
TEST(WordBounds, TellRareWordsFromCommonOnes) {
  const LanguageModel& model = EnglishModel();
  const ModelWord the = model.Word("the"), ecru = model.Word("ecru"), of = model.Word("of");
  ASSERT_NE(ecru, kUnknownWord);
  EXPECT_LT(model.MostLogProb(ecru), -2);
  EXPECT_GT(model.MostLogProb(the), model.MostLogProb(ecru) + 2);
  EXPECT_LT(model.MostLogProbAfter(the, the), model.MostLogProb(the) - 1);
  // THE after OF is common: the bound after OF is near what the model
  // gives it there.
  EXPECT_LT(model.MostLogProbAfter(the, of) - model.LogProb(the, of, kUnknownWord), 2);
  EXPECT_EQ(model.MostLogProb(kUnknownWord), model.LogProb(kUnknownWord, the, of));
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
  EXPECT_EQ(small.model->MostLogProb(cat), 0);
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
