#include "fivepath/rules/computer_levels.h"

#include <gmock/gmock.h>

#include "fivepath/tests/layouts.h"

namespace fivepath {
namespace {

TEST(ComputerLevelsTest, EachLevelChoosesByItsOwnRules) {
  struct Case {
    const char* what;
    const char* layout;
    const char* choices;  // Easy, medium, hard in an even second, hard in an odd second.
  };
  for (const Case& test : std::initializer_list<Case>{
           {"a free capture", "...a. .1b.. ..... ..... ..23.", "av av av av"},
           {"the levels disagree", "4.b.. c.... ..... 3.a.. .2.1.", "c> av a^ a^"},
           {"the levels disagree", "..... ..cb. 32... ...1a .....", "bv a^ cv cv"},
           {"the centre wins a tie", "..... ..ab. ...3. ..12. .....", "av av av av"},
           {"less exposure wins a tie", ".d2.. b...a ..... .c4.1 ....3", "av b^ cv c^"},
           {"but only in an even match", "b.... ..... ..... ..2.. a1..3", "bv bv a^ b>"},
           {"a stand-off in column 2", "....3 a.b.. .2... ..1.. ....4", "bv b> b> b>"},
           {"a stand-off in column 3", "..... ...a. b...2 ...13 .....", "av av av a>"},
       }) {
    const auto root = [&] { return ComputerToMove(ParseLayout(test.layout)); };
    const auto text = [](int move) { return MoveText(Side::Computer, move); };
    EXPECT_EQ(text(ChooseMoveEasy(*root())) + ' ' + text(ChooseMoveMedium(*root())) + ' ' +
                  text(ChooseMoveHard(*root(), false)) + ' ' + text(ChooseMoveHard(*root(), true)),
              test.choices)
        << test.what;
  }
}

}  // namespace
}  // namespace fivepath
