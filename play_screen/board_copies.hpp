#pragma once
// The moving copies, the sparkles and the marks of the chosen tiles of a
// board whose moves play back as copies travelling between cells (Make Ten,
// 2N): board tiles never leave their cells, pooled copies show what moves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/chess_grid.hpp"
#include "platform/engine/math.hpp"
#include "platform/tween/tween_handle.hpp"

namespace engine {
class GameObject;
}

class Pool;

namespace play_screen {

class BoardCopies {
  public:
    // Gives a tile the look of its RealNum (the mode's picture rule).
    using Look = std::function<void(engine::GameObject&)>;
    static constexpr int kPoolSize = 5;

    // Pools of kPoolSize under "chessPool" and "particlePool" (a missing
    // template leaves its pool out).
    BoardCopies(const engine::GameObject* chessPrefab, const engine::GameObject* particlePrefab,
                Look look);
    ~BoardCopies();

    // A copy at `at` showing `number`, at full size; nullptr without a pool.
    engine::GameObject* CopyWithNumber(engine::Vec3 at, int number);
    // A copy of the tile at its place, with its number and look.
    engine::GameObject* CopyOf(const engine::GameObject& tile);
    // The copy goes back to the pool.
    static void Return(engine::GameObject& copy);

    // A sparkle of `color` at `at` (the holder's first child is the effect).
    void Sparkle(engine::Vec3 at, engine::Color color);
    void RecycleSparkleAt(engine::Vec3 at);
    void RecycleSparkles();

    // How a chosen tile (in a selection or a chain) looks.
    struct MarkStyle {
        std::string sprite;   // its picture while chosen
        engine::Color color;  // its sparkle
        float scale = 0.8f;   // it shrinks to this ...
        float time = 0.1f;    // ... in this many seconds
    };
    void SetMarkStyle(MarkStyle style) { mark_ = std::move(style); }
    // The index-th chosen tile: the chosen picture, a sparkle and the shrink.
    void Mark(engine::GameObject& tile, std::size_t index);
    // Stops the shrinks of the chosen tiles from index `count` on.
    void KeepMarks(std::size_t count);
    // The tile is no longer chosen: full size, its own look, no sparkle.
    void Unmark(engine::GameObject& tile);

    Pool* ChessPool() const { return chessPool_.get(); }
    Pool* ParticlePool() const { return particlePool_.get(); }

  private:
    std::unique_ptr<Pool> chessPool_;
    std::unique_ptr<Pool> particlePool_;
    Look look_;
    MarkStyle mark_;
    std::vector<engine::Tween> shrinks_;  // by index of the chosen tile
};

// Every tile of the board back to full size.
void ResetAllScales(const ChessGrid& board);

}  // namespace play_screen
