// F2 (and Ctrl-T) checks the current page as glimbook check does and shows
// the verdict on the frame's top edge until the next key.
#include "editor/check_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/frame_notice.h"
#include "editor_fixture.h"
#include "solver/check_resources.h"
#include "support/rig.h"

namespace glimwork::testing {
namespace {

// Each letter the next one ("Z" gives "A"), other characters as they are.
std::string Shifted(const std::string& text) {
  std::string cipher = text;
  for (char& c : cipher) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>('A' + (c - 'A' + 1) % 26);
  }
  return cipher;
}

struct CheckRun {
  std::vector<std::string> edges;  // the top edge at each waiting read
  std::string bookFileBefore;
  std::vector<std::string> lines;  // the page's solution and cipher lines after
  bool loaded = false;
};

// The page's lines, enciphered unless `cipher` is false, checked with the
// given word list (none: no list file) and model.
CheckRun RunCheck(const std::vector<std::string>& text, const char* words, bool cipher = true,
                  const std::string& model = kDefaultModelPath, const KeyText& key = ExtendedKey(60),
                  bool narrow = true) {
  Rig rig(narrow);
  std::vector<std::string> solutions, ciphers;
  for (const std::string& line : text) {
    solutions.push_back(Line34(line));
    ciphers.push_back(Line34(cipher ? Shifted(line) : ""));
  }
  rig.files.files["STORY.DAT"] = BookWithPageOne(solutions, ciphers);
  if (words) rig.files.files[kDefaultWordListPath] = words;
  rig.app.checkModelPath = model;
  rig.PassTitle();
  if (!key.empty()) rig.terminal.Type({key, " "});
  EXPECT_TRUE(rig.Run());
  CheckRun run;
  for (const PcScreen& screen : rig.terminal.screensAtWait()) {
    const ScreenLayout& layout = rig.app.layout;
    run.edges.push_back(
        screen.RowText(layout.OriginRow, layout.OriginCol + 1, TopEdgeRoom(layout)));
  }
  for (int l = 1; l <= 6; ++l) {
    run.lines.push_back(rig.Solution(l));
    run.lines.push_back(rig.Cipher(l));
  }
  run.loaded = rig.app.checkResources != nullptr;
  return run;
}

constexpr const char* kStitchWords = "a\nstitch\nin\ntime\nsaves\nsales\nnine\n";
constexpr const char* kDogWords = "the\ndog\nbit\nman\ncan\nfan\npan\nbut\nhit\nsit\n";

struct EdgeCase {
  const char* name;
  std::vector<std::string> text;
  const char* words;
  bool cipher;
  std::string model;
  std::string edge;  // what the edge starts with while the verdict shows
};

// The verdicts and the failures to read what the check needs, each on the
// edge at the wait after F2; the edge is the book's again at the next wait.
TEST(CheckPage, ShowsTheVerdictOnTheTopEdgeUntilTheNextKey) {
  const std::vector<EdgeCase> cases = {
      {"clear", {"A STITCH IN TIME SAVES NINE."}, kStitchWords, true, kDefaultModelPath, "Clear"},
      {"ambiguous",
       {"THE DOG BIT THE MAN."},
       kDogWords,
       true,
       kDefaultModelPath,
       "Ambiguous; clue"},
      {"no cipher", {"A STITCH IN TIME"}, kStitchWords, false, kDefaultModelPath, "No cipher"},
      {"unlisted word",
       {"A STITCH IN TIME SAVES TEN."},
       kStitchWords,
       true,
       kDefaultModelPath,
       "Undetermined: not in the word list: TEN"},
      {"no word list",
       {"A STITCH IN TIME"},
       nullptr,
       true,
       kDefaultModelPath,
       "No word list: install wamerican"},
      {"no model",
       {"A STITCH IN TIME"},
       kStitchWords,
       true,
       "/nonexistent/glimwork-model.lm.bin",
       "cannot read the language model '/nonexistent/glimwork-model.lm.bin'"},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CheckRun run = RunCheck(c.text, c.words, c.cipher, c.model);
    ASSERT_EQ(run.edges.size(), 4u);  // title, F2, the verdict, the key after
    EXPECT_EQ(run.edges[2].substr(0, std::min<std::size_t>(37, c.edge.size())),
              c.edge.substr(0, 37));
    EXPECT_EQ(run.edges[3], run.edges[1]);
  }
}

// The ambiguous page names the clue that settles it and the runner-up's
// differing words, cut to fit the edge.
TEST(CheckPage, NamesTheClueAndTheRival) {
  const CheckRun run = RunCheck({"THE DOG BIT THE MAN."}, kDogWords);
  const std::string& edge = run.edges.at(2);
  EXPECT_EQ(edge.substr(0, 15), "Ambiguous; clue") << edge;
  const std::size_t rival = edge.find(": ");
  ASSERT_NE(rival, std::string::npos) << edge;
  EXPECT_LT(edge.find('='), rival) << edge;
  EXPECT_NE(edge.find('[', rival), std::string::npos) << edge;
}

// Ctrl-T does what F2 does; neither changes the page; the list and model
// are read at the first check, not before.
TEST(CheckPage, CtrlTIsTheSecondKeyAndNothingChanges) {
  const CheckRun byF2 = RunCheck({"A STITCH IN TIME SAVES NINE."}, kStitchWords);
  const CheckRun byCtrlT = RunCheck({"A STITCH IN TIME SAVES NINE."}, kStitchWords, true,
                                    kDefaultModelPath, CharKey(20));
  const CheckRun without =
      RunCheck({"A STITCH IN TIME SAVES NINE."}, kStitchWords, true, kDefaultModelPath, "");
  EXPECT_EQ(byCtrlT.edges, byF2.edges);
  EXPECT_EQ(byF2.lines, without.lines);
  EXPECT_TRUE(byF2.loaded);
  EXPECT_FALSE(without.loaded);
}

// The line of each verdict, the runner-up's words cut to one either side.
TEST(CheckPage, VerdictLineMarksTheDifferingWords) {
  PageCheck check;
  check.cipher.state = CipherState::Enciphered;
  PageSolutions solutions;
  solutions.verdict = SolutionVerdict::Ambiguous;
  solutions.runnerUp = RunnerUp{{{"THE", "EARLY", "BIRD", "CATCHES", "THE", "FORM", "TODAY"},
                                 {false, false, false, false, false, true, false}},
                                2.0};
  solutions.clues = std::vector<Hint>{{'K', 'W'}};
  check.solutions = solutions;
  EXPECT_EQ(VerdictLine(check), "Ambiguous: ...THE [FORM] TODAY; clue K=W");
  EXPECT_EQ(VerdictLine(check, 41), "Ambiguous: ...THE [FORM] TODAY; clue K=W");
  EXPECT_EQ(VerdictLine(check, 37), "Ambiguous; clue K=W: ...THE [FORM] TO");
  check.solutions->runnerUp->reading.differs = {true, false, false, false, false, false, true};
  check.solutions->clues = std::vector<Hint>{{'A', 'B'}, {'C', 'D'}};
  EXPECT_EQ(VerdictLine(check),
            "Ambiguous: [THE] EARLY BIRD CATCHES THE FORM [TODAY]; clues A=B, C=D");
  check.solutions->clues.reset();
  check.solutions->cluesSought = true;
  EXPECT_EQ(VerdictLine(check).substr(0, 20), "Ambiguous: [THE] EAR");
  EXPECT_NE(VerdictLine(check).find("no clue"), std::string::npos);
  check.solutions->verdict = SolutionVerdict::Unique;
  EXPECT_EQ(VerdictLine(check), "Unique");
  check.cipher.state = CipherState::Broken;
  EXPECT_EQ(VerdictLine(check), "Broken cipher");
  check.cipher.state = CipherState::Empty;
  EXPECT_EQ(VerdictLine(check).substr(0, 16), "Nothing to check");
}

}  // namespace
}  // namespace glimwork::testing
