/*
 * Reads a model file through the sphinxbase reader and answers word numbers and log-probabilities
 * from it. LoadLanguageModel checks the file, reads it and then works out what the queries lean
 * on: the sentence marks, the table of words alone, the floor for unknown words and, where they
 * can be read, the WordBounds. Callers turn spellings into numbers with Word and pass these to
 * LogProb for exact values, or to MostLogProbAfter and its parts for upper bounds. Word fills its
 * cache without a lock although it is const, so calls on one model must not overlap between
 * threads.
 */
#include "solver/language_model.h"

#include <sphinxbase/err.h>
#include <sphinxbase/logmath.h>
#include <sphinxbase/ngram_model.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>

#include "solver/model_bounds.h"

namespace glimwork {

// The reader's two handles. After a failed read only the log tables are set, and they are freed on
// their own.
struct ModelData {
  logmath_t* logmath = nullptr;
  ngram_model_t* model = nullptr;
  ~ModelData() {
    // The model owns the log tables it was read with.
    if (model) {
      ngram_model_free(model);
    } else if (logmath) {
      logmath_free(logmath);
    }
  }
};

LanguageModel::LanguageModel(std::unique_ptr<ModelData> data) : data_(std::move(data)) {}
// Defaulted here, where ModelData and WordBounds are complete types, as the unique_ptr members
// need for deleting them.
LanguageModel::~LanguageModel() = default;
LanguageModel::LanguageModel(LanguageModel&&) noexcept = default;
LanguageModel& LanguageModel::operator=(LanguageModel&&) noexcept = default;

ModelWord LanguageModel::Word(std::string_view word) const {
  // Entered as unknown first and corrected below, so words the model lacks are kept too and not
  // looked up again.
  const auto [known, fresh] = numbers_.try_emplace(std::string(word), kUnknownWord);
  if (!fresh) return known->second;
  std::string small(word);
  for (char& c : small) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const int32 id = ngram_wid(data_->model, small.c_str());
  // A negative number and the model's own unknown-word entry both become kUnknownWord, so callers
  // have one value to test.
  known->second = id < 0 || id == ngram_unknown_wid(data_->model) ? kUnknownWord : id;
  return known->second;
}

double LanguageModel::LogProb(ModelWord word, ModelWord previous, ModelWord beforePrevious) const {
  if (word == kUnknownWord) return unknownLogProb_;
  // The size test sends a number beyond the table to the model itself.
  if (previous == kUnknownWord && static_cast<std::size_t>(word) < alone_.size()) {
    return alone_[static_cast<std::size_t>(word)];
  }
  return LogProbOfModel(word, previous, beforePrevious);
}

double LanguageModel::LogProbOfModel(ModelWord word, ModelWord previous,
                                     ModelWord beforePrevious) const {
  int32 history[2] = {previous, beforePrevious};
  // An unknown previous word gives 0 even when the one before it is known, as a history cannot
  // skip a word; previous 7 with beforePrevious -1 gives 1.
  const int32 known = previous == kUnknownWord ? 0 : beforePrevious == kUnknownWord ? 1 : 2;
  int32 used = 0;
  const int32 score = ngram_ng_prob(data_->model, word, history, known, &used);
  return logmath_log_to_ln(data_->logmath, score);
}

double LanguageModel::MostLogProbAfter(ModelWord word, ModelWord previous) const {
  // An unknown previous word cuts the history: the word alone.
  if (word == kUnknownWord || previous == kUnknownWord) {
    return LogProb(word, kUnknownWord, kUnknownWord);
  }
  // Without bounds the answer is 0, which is ln 1: no probability is higher, so it still holds as
  // a bound.
  return bounds_ ? bounds_->MostAfter(static_cast<std::size_t>(word),
                                      static_cast<std::size_t>(previous))
                 : 0;
}

std::size_t LanguageModel::Words() const {
  return bounds_ ? bounds_->words() : 0;
}

double LanguageModel::UnlistedPart(ModelWord word) const {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  return bounds_ && word >= 0 ? bounds_->UnlistedPart(static_cast<std::size_t>(word)) : 0;
}

double LanguageModel::UnlistedHistoryPart(ModelWord previous) const {
  return bounds_ && previous >= 0 ? bounds_->UnlistedHistoryPart(static_cast<std::size_t>(previous))
                                  : 0;
}

void LanguageModel::ListedAfter(ModelWord word, std::span<const std::uint32_t> histories,
                                const std::vector<std::uint8_t>& isHistory,
                                const std::function<bool(std::uint32_t previous)>& wanted,
                                std::vector<std::pair<std::uint32_t, double>>& out) const {
  if (bounds_ && word >= 0)
    bounds_->ListedAfter(static_cast<std::size_t>(word), histories, isHistory, wanted, out);
}

ModelLoad LoadLanguageModel(const std::string& path) {
  ModelLoad load;
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    load.missing = errno == ENOENT;
    load.failure = std::strerror(errno);
    return load;
  }
  if (!S_ISREG(status.st_mode)) {
    load.failure = "not a regular file";
    return load;
  }
  if (access(path.c_str(), R_OK) != 0) {
    load.failure = std::strerror(errno);
    return load;
  }
  // The library tells its progress on standard error otherwise; models
  // may be read by several threads at once.
  static std::once_flag quiet;
  std::call_once(quiet, [] { err_set_logfp(nullptr); });
  auto data = std::make_unique<ModelData>();
  // Scores are whole numbers in base 1.0001, so a tenth (ln 0.1, about -2.303) is a score of about
  // -23027.
  data->logmath = logmath_init(1.0001, 0, 0);
  data->model = ngram_model_read(nullptr, path.c_str(), NGRAM_AUTO, data->logmath);
  if (!data->model || ngram_model_get_size(data->model) < 1) {
    load.failure = "not a language model the reader knows";
    return load;
  }
  LanguageModel model(std::move(data));
  model.start_ = model.Word("<s>");
  model.end_ = model.Word("</s>");
  // Each word alone, read once; the rarest word the model knows sets the
  // floor for the words it does not.
  const int32 words = static_cast<int32>(ngram_model_get_counts(model.data_->model)[0]);
  double rarest = 0;
  for (int32 w = 0; w < words; ++w) {
    // Pushed in the order of the numbers, so a word's number is its index in alone_. LogProb could
    // not serve here, as it reads this very table.
    model.alone_.push_back(model.LogProbOfModel(w, kUnknownWord, kUnknownWord));
    // The sentence start is never predicted, and models commonly give it a token tiny probability
    // that would drag the floor down.
    if (w != model.start_) rarest = std::min(rarest, model.alone_.back());
  }
  // Less ln 10 is a tenth: a rarest word at -12 puts unknown words at about -14.3.
  model.unknownLogProb_ = rarest - std::log(10.0);
  model.bounds_ = WordBounds::Read(path, std::log(logmath_get_base(model.data_->logmath)));
  // Another count of words would mean that the numbers do not match the reader's, so the bounds
  // are dropped and queries fall back to 0.
  if (model.bounds_ && model.bounds_->words() != static_cast<std::size_t>(words))
    model.bounds_.reset();
  load.model = std::make_unique<LanguageModel>(std::move(model));
  return load;
}

}  // namespace glimwork
