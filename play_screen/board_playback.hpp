#pragma once
// Plays a resolved move back with pooled copies (Make Ten, 2N): copies slide
// along a path, tiles fall in their columns, new tiles drop in from above the
// board. Board tiles never leave their cells: a cell is vacated when its copy
// leaves and filled when a copy arrives. Works on the resolvers' values
// (cells with i and j; slides from, to and delay; falls from and to; refills
// cell and number; the closed board).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/chess.hpp"
#include "core/chess_grid.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "play_screen/board_copies.hpp"
#include "presentation/sound_setting.hpp"

namespace play_screen {

// How a mode's cells give up and take a number.
struct CellHandover {
    // The cell's copy leaves: the cell is hidden (Make Ten) or emptied (2N).
    std::function<void(engine::GameObject&)> vacate;
    // A copy has arrived: the cell shows `number`.
    std::function<void(engine::GameObject&, int number)> fill;
};

// The tile of a cell, or nullptr off the board.
template <class Cell>
engine::GameObject* TileAt(const ChessGrid& board, Cell c) {
    if (c.i < 0 || c.i >= kBoardColumns || c.j < 0 || c.j >= kBoardRows) return nullptr;
    return board[c.i][c.j];
}

// A copy of the tile at its place; the tile's cell is vacated.
inline engine::GameObject* LeaveCell(BoardCopies& copies, engine::GameObject& tile,
                                     const CellHandover& handover) {
    engine::GameObject* copy = copies.CopyOf(tile);
    handover.vacate(tile);
    return copy;
}

// A scissors cut: the tile's copy leaves its cell (vacated) at `scale` and
// shrinks to nothing in `duration`, the cut sound playing on `player` as it
// starts; then `cut` (the shell closes the scissors view, the columns close).
inline void PlayCutAway(BoardCopies& copies, engine::GameObject& tile, const CellHandover& handover,
                        float scale, float duration, engine::AudioSource* player,
                        std::function<void()> cut) {
    engine::GameObject* copy = LeaveCell(copies, tile, handover);
    if (!copy) return;
    copy->SetLocalScale(engine::Vec3::One() * scale);
    engine::ScaleTo(*copy, 0.0f, duration)
        .OnStart([player] { presentation::PlayClip(player, "Audio/putoff"); })
        .OnComplete([copy, cut] {
            BoardCopies::Return(*copy);
            if (cut) cut();
        });
}

// Each slide's copy leaves its cell showing `sprite` at `scale` and, after
// its delay, takes `duration` to the next cell; `arrived` runs when the last
// copy is there.
template <class Slide>
void PlaySlides(BoardCopies& copies, const ChessGrid& board, const std::vector<Slide>& slides,
                float duration, float scale, const std::string& sprite,
                const CellHandover& handover, std::function<void()> arrived) {
    for (std::size_t k = 0; k < slides.size(); ++k) {
        engine::GameObject* from = TileAt(board, slides[k].from);
        engine::GameObject* to = TileAt(board, slides[k].to);
        engine::GameObject* copy = from && to ? LeaveCell(copies, *from, handover) : nullptr;
        if (!copy) continue;
        if (engine::SpriteRenderer* picture = PictureOf(copy)) picture->sprite = sprite;
        copy->SetLocalScale(engine::Vec3::One() * scale);
        const bool last = k + 1 == slides.size();
        engine::MoveTo(*copy, to->position(), duration)
            .SetDelay(slides[k].delay)
            .OnComplete([copy, last, arrived] {
                BoardCopies::Return(*copy);
                if (last && arrived) arrived();
            });
    }
}

// Every fall at once, each taking `duration`; the cell it lands in shows its
// number on the closed board.
template <class Settle>
void PlayFalls(BoardCopies& copies, const ChessGrid& board, const Settle& settle, float duration,
               const CellHandover& handover) {
    for (const auto& fall : settle.falls) {
        engine::GameObject* from = TileAt(board, fall.from);
        engine::GameObject* to = TileAt(board, fall.to);
        engine::GameObject* copy = from && to ? LeaveCell(copies, *from, handover) : nullptr;
        if (!copy) continue;
        const int number = settle.closed[fall.to.i][fall.to.j];
        auto fill = handover.fill;
        engine::MoveTo(*copy, to->position(), duration).OnComplete([copy, to, number, fill] {
            fill(*to, number);
            BoardCopies::Return(*copy);
        });
    }
}

// Each new tile starts `rise` above its column's top cell and drops in
// `duration`; `landed` runs once the last one has filled its cell.
template <class Settle>
void PlayRefills(BoardCopies& copies, const ChessGrid& board, const Settle& settle, float rise,
                 float duration, const CellHandover& handover, std::function<void()> landed) {
    auto left = std::make_shared<int>(0);
    for (const auto& refill : settle.refills) {
        engine::GameObject* top = TileAt(board, decltype(refill.cell){refill.cell.i, 0});
        engine::GameObject* target = TileAt(board, refill.cell);
        if (!top || !target) continue;
        const engine::Vec3 at = top->position();
        engine::GameObject* copy = copies.CopyWithNumber({at.x, at.y + rise, at.z}, refill.number);
        if (!copy) continue;
        ++*left;
        const int number = refill.number;
        auto fill = handover.fill;
        engine::MoveYTo(*copy, target->position().y, duration)
            .OnComplete([copy, target, number, fill, left, landed] {
                fill(*target, number);
                BoardCopies::Return(*copy);
                if (--*left == 0 && landed) landed();
            });
    }
}

}  // namespace play_screen
