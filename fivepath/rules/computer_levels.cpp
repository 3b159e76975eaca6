#include "fivepath/rules/computer_levels.h"

#include <algorithm>
#include <limits>

namespace fivepath {
namespace {

constexpr int kNoValueYet = std::numeric_limits<int>::min();
constexpr Cell kCentre{2, 2};

// ---- Looking ahead ----

struct Range {
  int lowest;
  int highest;
};

// The values of the node's children. A node without any leaves `start` as it is.
Range RangeOverChildren(GameNode& node, Range start, auto value) {
  ExpandNode(node);
  for (const auto& child : node.children) {
    if (!child) continue;
    const int childValue = value(*child);
    start = {std::min(start.lowest, childValue), std::max(start.highest, childValue)};
  }
  return start;
}

int BestOverChildren(GameNode& node, int floor, auto value) {
  return RangeOverChildren(node, {floor, floor}, value).highest;
}

int MostCaptures(GameNode& node) {
  return BestOverChildren(node, 0, [](const GameNode& child) { return child.captures; });
}

// After a reply of the player: the most that the computer can take next. The deeper nodes go as soon as they are
// scored.
int BestCapture(GameNode& reply) {
  const int best = MostCaptures(reply);
  FreeChildren(reply);
  return best;
}

// The same, less what the player can take back.
int BestExchange(GameNode& reply) {
  const int best = BestOverChildren(reply, -2, [](GameNode& step) { return step.captures - BestCapture(step); });
  FreeChildren(reply);
  return best;
}

// ---- What a step of the computer is worth ----

// The lower levels fear the worst reply if it costs anything, prize a step that gains whatever the reply, and otherwise
// hope for the player's worst mistake.
int HopefulValue(int gain, Range replies) {
  constexpr int kSureGainBonus = 3;
  if (replies.lowest < 0) return gain + replies.lowest;
  if (replies.lowest > 0) return gain + replies.lowest + kSureGainBonus;
  return gain + replies.highest;
}

int EasyValue(GameNode& step) {
  const auto replyValue = [](GameNode& reply) { return BestCapture(reply) - reply.captures; };
  return HopefulValue(2 * step.captures, RangeOverChildren(step, {2, -2}, replyValue));
}

int MediumValue(GameNode& step) {
  const auto replyValue = [](GameNode& reply) { return BestExchange(reply) - 2 * reply.captures; };
  return HopefulValue(3 * step.captures, RangeOverChildren(step, {6, -6}, replyValue));
}

int HardValue(GameNode& step) {
  const auto valueToPlayer = [](GameNode& reply) { return reply.captures - BestExchange(reply); };
  return step.captures - BestOverChildren(step, -4, valueToPlayer);
}

// ---- Choosing ----

// Of the best steps the last that goes inward, or else the first.
int ChooseByValue(GameNode& root, int (*valueOf)(GameNode&)) {
  ExpandNode(root);
  int best = kNoValueYet;
  int choice = 0;
  for (int move = 0; move < kMoveCount; ++move) {
    if (!root.children[move]) continue;
    const int value = valueOf(*root.children[move]);
    if (value > best || (value == best && StepsInward(root, move))) choice = move;
    best = std::max(best, value);
  }
  return choice;
}

// Whether the step puts a piece on the top row of column 2 or 3 while that column holds just a piece of each side,
// facing each other across its middle point.
bool RetreatsInStandOff(const GameNode& root, int move) {
  constexpr std::array kStandOff{Side::Nobody, Side::Computer, Side::Nobody, Side::Player, Side::Nobody};
  return std::ranges::any_of(std::array{2, 3}, [&](int column) {
    for (int row = 0; row < kGridSize; ++row) {
      if (root.At({column, row}) != kStandOff[row]) return false;
    }
    return root.children[move]->At({column, 0}) == Side::Computer;
  });
}

// The highest level's pick among steps of one value, which are offered in the order of their numbers.
struct HardChoice {
  int move = 0;
  bool inward = false;  // An inward step has been chosen; other kinds no longer win a tie by chance.
  bool fixed = false;   // The centre has been chosen; nothing wins a tie by chance any more.

  void Offer(GameNode& root, int rival, bool oddSecond) {
    GameNode& step = *root.children[rival];
    const bool evenMatch = CountPieces(root.computerPieces) == CountPieces(root.playerPieces);
    if (evenMatch && MostCaptures(step) < MostCaptures(*root.children[move])) {
      move = rival;
    } else if (step.computerPieces[PieceOf(rival)] == kCentre) {
      move = rival;
      fixed = true;
    } else if (!fixed && !RetreatsInStandOff(root, rival)) {
      const bool rivalInward = StepsInward(root, rival);
      if (rivalInward == inward ? oddSecond : rivalInward) move = rival;
      inward = inward || rivalInward;
    }
  }
};

}  // namespace

int ChooseMoveEasy(GameNode& root) { return ChooseByValue(root, EasyValue); }

int ChooseMoveMedium(GameNode& root) { return ChooseByValue(root, MediumValue); }

int ChooseMoveHard(GameNode& root, bool oddSecond) {
  ExpandNode(root);
  int best = kNoValueYet;
  HardChoice choice;
  for (int move = 0; move < kMoveCount; ++move) {
    if (!root.children[move]) continue;
    const int value = HardValue(*root.children[move]);
    if (value > best) {
      best = value;
      choice = {move, StepsInward(root, move)};
    }
    if (value == best) choice.Offer(root, move, oddSecond);
  }
  return choice.move;
}

}  // namespace fivepath
