#include "play_screen/board_copies.hpp"

#include "core/chess.hpp"
#include "core/pool.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/particle_system.hpp"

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
    if (Chess* chess = ChessOf(copy)) chess->RealNum = number;
    if (look_) look_(*copy);
    copy->SetLocalScale(engine::Vec3::One());
    return copy;
}

engine::GameObject* BoardCopies::CopyOf(const engine::GameObject& tile) {
    auto* source = const_cast<engine::GameObject*>(&tile);
    const Chess* chess = ChessOf(source);
    return CopyWithNumber(source->position(), chess ? chess->RealNum : 0);
}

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

void ResetAllScales(const ChessGrid& board) {
    for (const auto& column : board) {
        for (engine::GameObject* tile : column) {
            if (tile) tile->SetLocalScale(engine::Vec3::One());
        }
    }
}

}  // namespace play_screen
