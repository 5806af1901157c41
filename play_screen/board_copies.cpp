/*
 * Lends pooled objects to the playback of a move: copies that carry a tile's number and look, and
 * particle holders that show a coloured sparkle. Either pool may be absent, so the code tests for
 * it before each use. Chosen tiles are marked in place, and their shrink tweens are kept by index
 * of choice so that KeepMarks can stop the later ones, while Unmark restores the tile itself.
 */
#include "play_screen/board_copies.hpp"

#include "core/chess.hpp"
#include "core/pool.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween_bindings.hpp"

namespace play_screen {

BoardCopies::BoardCopies(const engine::GameObject* chessPrefab,
                         const engine::GameObject* particlePrefab, Look look)
    : look_(std::move(look)) {
    if (chessPrefab) chessPool_ = std::make_unique<Pool>(*chessPrefab, kPoolSize, "chessPool");
    if (particlePrefab) {
        particlePool_ = std::make_unique<Pool>(*particlePrefab, kPoolSize, "particlePool");
    }
}

BoardCopies::~BoardCopies() = default;

engine::GameObject* BoardCopies::CopyWithNumber(engine::Vec3 at, int number) {
    if (!chessPool_) return nullptr;
    engine::GameObject* copy = chessPool_->GetObjectFromPool(at);
    if (!copy) return nullptr;
    // The number has to be in place before look_ runs, because the look is derived from RealNum.
    if (Chess* chess = ChessOf(copy)) chess->RealNum = number;
    if (look_) look_(*copy);
    copy->SetLocalScale(engine::Vec3::One());
    return copy;
}

engine::GameObject* BoardCopies::CopyOf(const engine::GameObject& tile) {
    // The tile is only read here; the cast is for ChessOf, which is handed a non-const pointer. A
    // tile without a Chess is copied with number 0.
    auto* source = const_cast<engine::GameObject*>(&tile);
    const Chess* chess = ChessOf(source);
    return CopyWithNumber(source->position(), chess ? chess->RealNum : 0);
}

// Nothing is told to the pool: switching the copy off is the whole hand-back, which is why this
// can be static.
void BoardCopies::Return(engine::GameObject& copy) {
    copy.SetLocalScale(engine::Vec3::One());
    copy.SetActive(false);
}

void BoardCopies::Sparkle(engine::Vec3 at, engine::Color color) {
    if (!particlePool_) return;
    engine::GameObject* holder = particlePool_->GetObjectFromPool(at);
    if (!holder || holder->childCount() == 0) return;
    engine::GameObject& effect = holder->GetChild(0);
    effect.SetActive(true);
    if (auto* ps = effect.GetComponent<engine::ParticleSystem>()) {
        ps->startColor = color;
        ps->Play();
    }
}

void BoardCopies::RecycleSparkleAt(engine::Vec3 at) {
    if (particlePool_) particlePool_->RecycleByPostion(at);
}

void BoardCopies::RecycleSparkles() {
    if (particlePool_ && particlePool_->HaveObjectActive()) particlePool_->Recycle();
}

void BoardCopies::Mark(engine::GameObject& tile, std::size_t index) {
    if (engine::SpriteRenderer* picture = PictureOf(&tile)) picture->sprite = mark_.sprite;
    Sparkle(tile.position(), mark_.color);
    // Marking index 2 while the list is empty grows it to three slots, so slot k stays tied to the
    // k-th chosen tile.
    if (shrinks_.size() <= index) shrinks_.resize(index + 1);
    shrinks_[index] = engine::ScaleTo(tile, mark_.scale, mark_.time);
}

void BoardCopies::KeepMarks(std::size_t count) {
    // With five marks and a count of 2, tweens 2, 3 and 4 are killed first and their slots dropped
    // after; a count of 0 stops them all.
    for (std::size_t k = count; k < shrinks_.size(); ++k) shrinks_[k].Kill();
    if (shrinks_.size() > count) shrinks_.resize(count);
}

// This does not stop the tile's shrink. A tween still running would go on changing the scale set
// here, so KeepMarks has to drop the tile's index too.
void BoardCopies::Unmark(engine::GameObject& tile) {
    tile.SetLocalScale(engine::Vec3::One());
    if (look_) look_(tile);
    RecycleSparkleAt(tile.position());
}

void ResetAllScales(const ChessGrid& board) {
    for (const auto& column : board) {
        for (engine::GameObject* tile : column) {
            if (tile) tile->SetLocalScale(engine::Vec3::One());
        }
    }
}

}  // namespace play_screen
