/*
 * Asks the chosen mode's bot for a move on the shown numbers and writes it as text commands for
 * the driver. NextMoveCommands picks the helper for the mode, and the helper picks the greedy or
 * the random bot. The modes played by dragging turn cells into screen points through centre; the
 * others name a cell or a key. An empty list means no move, and nothing is kept here between
 * calls.
 */
#include "app/sim_player.hpp"

#include <fmt/format.h>

#include "modes/add_three/add_three_bot.hpp"
#include "modes/make_ten/make_ten_bot.hpp"
#include "modes/match_two/match_two_bot.hpp"
#include "modes/merge_seven/merge_seven_bot.hpp"
#include "modes/plus_one/plus_one_bot.hpp"
#include "modes/two_n/two_n_bot.hpp"

namespace app {

namespace {

using Mode = GlobalManager::Mode;

std::string At(const char* verb, engine::Vec2 p) { return fmt::format("{} {} {}", verb, p.x, p.y); }

// A finger traced through the cells in order: down on the first, over each
// one, up on the last.
template <typename CellT>
std::vector<std::string> Trace(const std::vector<CellT>& cells, const CellCentre& centre) {
    // Three cells give press, move, move, release. The order of the cells is the order of the
    // finger, and an empty list would still give a lone release.
    std::vector<std::string> out;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        out.push_back(At(k == 0 ? "press" : "move", centre(cells[k].i, cells[k].j)));
    }
    out.push_back("release");
    return out;
}

std::vector<std::string> PlusOne(BotKind bot, const ShownBoard& b, const BotDraw& draw) {
    // This bot's answer is not optional, unlike those of the other modes, so there is no way to
    // report that no tap is left.
    const plus_one::Cell c = bot == BotKind::Greedy ? plus_one::GreedyTap(b.numbers, draw)
                                                    : plus_one::RandomTap(b.numbers, draw);
    return {fmt::format("cell {} {}", c.i, c.j)};
}

std::vector<std::string> MatchTwo(BotKind bot, const ShownBoard& b, const CellCentre& centre,
                                  const BotDraw& draw) {
    const auto m = bot == BotKind::Greedy ? match_two::GreedyMove(b.numbers, draw)
                                          : match_two::RandomMove(b.numbers, draw);
    // No pair to join: the empty list tells the caller that the bot has no move.
    if (!m) return {};
    const engine::Vec2 from = centre(m->first.i, m->first.j);
    const engine::Vec2 to = centre(m->target.i, m->target.j);
    return {fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y)};
}

std::vector<std::string> AddThree(BotKind bot, const ShownBoard& b, const BotDraw& draw) {
    const auto dir = bot == BotKind::Greedy ? add_three::GreedyMove(b.numbers, false, draw)
                                            : add_three::RandomMove(b.numbers, draw);
    if (!dir) return {};
    switch (*dir) {
        case add_three::MoveDir::Up:
            return {"key up"};
        case add_three::MoveDir::Down:
            return {"key down"};
        case add_three::MoveDir::Left:
            return {"key left"};
        case add_three::MoveDir::Right:
            return {"key right"};
        case add_three::MoveDir::None:
            // A direction of None ends in the same empty list as no answer at all.
            break;
    }
    return {};
}

std::vector<std::string> MergeSeven(BotKind bot, const ShownBoard& b, const BotDraw& draw) {
    // A piece has one or two numbers; with none waiting, or more than two, no move is given.
    if (b.offer.empty() || b.offer.size() > 2) return {};
    merge_seven::Offer piece;
    piece.form = b.offer.size() == 1 ? merge_seven::Form::One : merge_seven::Form::Two;
    // The offer lists child 0 first, and the numbers must keep that order because the bot's pose
    // is counted by where child 0 ends up.
    piece.numbers[0] = b.offer[0];
    if (b.offer.size() == 2) piece.numbers[1] = b.offer[1];
    const auto choice = bot == BotKind::Greedy
                            ? merge_seven::GreedyChoice(b.numbers, piece, false, draw)
                            : merge_seven::RandomChoice(b.numbers, piece, draw);
    if (!choice) return {};
    // A new pair waits lying; each turn moves child 0 one place on, and the
    // pair takes the next tap once its turn has played.
    std::vector<std::string> out;
    // A pose.first of 2 gives turn, settle, turn, settle and then place; 0 and 4 both give place
    // alone, since four turns come back to the start.
    for (int k = 0; k < choice->pose.first % 4; ++k) {
        out.push_back("turn");
        out.push_back("settle");
    }
    out.push_back(fmt::format("place {} {}", choice->drop.first.i, choice->drop.first.j));
    return out;
}

std::vector<std::string> MakeTen(BotKind bot, const ShownBoard& b, const CellCentre& centre,
                                 const BotDraw& draw) {
    const auto path = bot == BotKind::Greedy ? make_ten::GreedyMove(b.numbers, draw)
                                             : make_ten::RandomMove(b.numbers, draw);
    if (!path) return {};
    // The path is traced just as the bot returns it, so its cells must already be in drag order.
    return Trace(*path, centre);
}

std::vector<std::string> TwoN(BotKind bot, const ShownBoard& b, const CellCentre& centre,
                              const BotDraw& draw) {
    const auto chain = bot == BotKind::Greedy ? two_n::GreedyMove(b.numbers, draw)
                                              : two_n::RandomMove(b.numbers, draw);
    if (!chain) return {};
    return Trace(*chain, centre);
}

}  // namespace

// The match is exact, so "Greedy" gives nothing, and RunSim then stops with exit status 2.
std::optional<BotKind> BotFromName(const std::string& name) {
    if (name == "greedy") return BotKind::Greedy;
    if (name == "random") return BotKind::Random;
    return std::nullopt;
}

// Anything but Greedy counts as random, here and in the helpers above; a new BotKind needs its own
// branch in each.
const char* BotName(BotKind bot) { return bot == BotKind::Greedy ? "greedy" : "random"; }

std::vector<std::string> NextMoveCommands(Mode mode, BotKind bot, const ShownBoard& board,
                                          const CellCentre& centre, const BotDraw& draw) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new mode; without a case it would get the empty list.
    switch (mode) {
        case Mode::PlusOne:
            return PlusOne(bot, board, draw);
        case Mode::MatchTwo:
            return MatchTwo(bot, board, centre, draw);
        case Mode::AddThree:
            return AddThree(bot, board, draw);
        case Mode::MergeSeven:
            return MergeSeven(bot, board, draw);
        case Mode::MakeTen:
            return MakeTen(bot, board, centre, draw);
        case Mode::TwoN:
            return TwoN(bot, board, centre, draw);
        case Mode::None:
            break;
    }
    return {};
}

}  // namespace app
