#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace glimwork {

// Where Debian's package pocketsphinx-en-us puts its trigram model of US
// English.
inline constexpr const char* kDefaultModelPath = "/usr/share/pocketsphinx/model/en-us/en-us.lm.bin";
inline constexpr const char* kDefaultModelPackage = "pocketsphinx-en-us";

// A word of the model: its number, or kUnknownWord for one the model does
// not know.
using ModelWord = int;
inline constexpr ModelWord kUnknownWord = -1;

struct ModelData;
class WordBounds;
struct ModelLoad;
ModelLoad LoadLanguageModel(const std::string& path);

// An n-gram model of English read through the speech library's reader. The
// log-probabilities are natural logarithms.
class LanguageModel {
 public:
  ~LanguageModel();
  LanguageModel(LanguageModel&&) noexcept;
  LanguageModel& operator=(LanguageModel&&) noexcept;

  // The word's number; a word of capitals and apostrophes is looked up in
  // small letters. The answers are kept: every page asks for thousands of
  // candidates, much the same from page to page.
  ModelWord Word(std::string_view word) const;
  ModelWord sentenceStart() const { return start_; }
  ModelWord sentenceEnd() const { return end_; }

  // ln P(word | before, previous); a history word that is unknown cuts the
  // history there. An unknown word gets a tenth of the rarest known word's
  // probability, without history.
  double LogProb(ModelWord word, ModelWord previous, ModelWord beforePrevious) const;
  // At least LogProb(word, previous, h) for any word h before the previous
  // one, or none: what a search may count for a place whose neighbours are
  // still open. 0 (no bound) where the model's file does not tell.
  double MostLogProbAfter(ModelWord word, ModelWord previous) const;

  // MostLogProbAfter in parts, for known words, where the model's file
  // tells (`HasPairBounds`): where the model lists no bigram of `previous`
  // and `word`, it is UnlistedPart(word) + UnlistedHistoryPart(previous);
  // ListedAfter adds to `out` the previous words of `histories` (in order,
  // each once; `isHistory` tells them) that it lists before `word` and
  // `wanted` takes, each with MostLogProbAfter.
  bool HasPairBounds() const { return bounds_ != nullptr; }
  std::size_t Words() const;
  double UnlistedPart(ModelWord word) const;
  double UnlistedHistoryPart(ModelWord previous) const;
  void ListedAfter(ModelWord word, std::span<const std::uint32_t> histories,
                   const std::vector<std::uint8_t>& isHistory,
                   const std::function<bool(std::uint32_t previous)>& wanted,
                   std::vector<std::pair<std::uint32_t, double>>& out) const;

 private:
  friend ModelLoad LoadLanguageModel(const std::string& path);
  explicit LanguageModel(std::unique_ptr<ModelData> data);
  std::unique_ptr<ModelData> data_;
  double LogProbOfModel(ModelWord word, ModelWord previous, ModelWord beforePrevious) const;
  std::unique_ptr<WordBounds> bounds_;
  // Each word's log-probability alone, read at the load: every page asks
  // it of thousands of candidates.
  std::vector<double> alone_;
  mutable std::unordered_map<std::string, ModelWord> numbers_;
  ModelWord start_ = kUnknownWord;
  ModelWord end_ = kUnknownWord;
  double unknownLogProb_ = 0;
};

// A model read, or why not: `missing` when the file is not there.
struct ModelLoad {
  std::unique_ptr<LanguageModel> model;
  bool missing = false;
  std::string failure;
};

ModelLoad LoadLanguageModel(const std::string& path);

}  // namespace glimwork
