/*
 * Carries the waiting piece from the touch that picks it up to its landing, its turn or its way
 * home. A press hides the holder below the board and shows a copy on the drag layer; drags move
 * the copy, and the release decides what becomes of it. A valid drop is resolved into a complete
 * move and handed to PlayMove for playback. The phase, the touch area and the global UI flag
 * together lock input until HandBack frees it. The prefab and both holders must be set before
 * Awake, which builds the clone pool and the copies from them.
 */
#include "modes/merge_seven/seven_ctrl_manager.hpp"

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/pool.hpp"
#include "core/tool_utility.hpp"
#include "modes/merge_seven/seven_init_manager.hpp"
#include "modes/merge_seven/seven_ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/touch_area.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/tween/tween_bindings.hpp"
#include "velkolib/ads/inter_timing.hpp"

SevenCtrlManager* SevenCtrlManager::Instance = nullptr;

namespace {

using GM = GlobalManager;
using merge_seven::Form;
using merge_seven::Point;

SevenInitManager* Board() { return SevenInitManager::Instance; }
SevenUIManager* Screen() { return SevenUIManager::Instance; }

// The waiting form is kept as a number in the global manager and read afresh at each call, so its
// values must match those of Form.
Form Waiting() { return static_cast<Form>(GM::Instance().sevenfreash); }

Point ToPoint(engine::Vec3 v) { return {v.x, v.y}; }
engine::Vec3 ToVec(Point p, float z = 0.0f) { return {p.x, p.y, z}; }

// The rotate place index of a tile's local position, or -1.
int PlaceIndex(const engine::GameObject& tile) {
    const engine::Vec3 p = tile.localPosition();
    for (std::size_t k = 0; k < merge_seven::kRotPos.size(); ++k) {
        // Exact comparison works because tiles get their x and y straight from kRotPos or copied
        // unchanged from another tile. A tile shifted by any amount, as in the middle of a move,
        // would give -1.
        if (p.x == merge_seven::kRotPos[k].x && p.y == merge_seven::kRotPos[k].y) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// The place must be a valid index of kRotPos, so a -1 from PlaceIndex has to be caught before. The
// depth is kept.
void PlaceTile(engine::GameObject& tile, int place) {
    const Point p = merge_seven::kRotPos[static_cast<std::size_t>(place)];
    tile.SetLocalPosition({p.x, p.y, tile.localPosition().z});
}

}  // namespace

SevenCtrlManager::SevenCtrlManager() = default;
SevenCtrlManager::~SevenCtrlManager() = default;

void SevenCtrlManager::Awake() {
    Instance = this;
    engine().time().targetFrameRate = 60;
    touchArea_ = gameObject().GetComponent<engine::TouchArea>();
    if (ChessPrefab) _clonePool = std::make_unique<Pool>(*ChessPrefab, 5, ChessName);
    InitializeMoveOjbect();
}

void SevenCtrlManager::OnDestroy() {
    // Cleared only if it still points here, so a newer controller that has already registered
    // itself isn't lost.
    if (Instance == this) Instance = nullptr;
    // A destroyed controller no longer reaches HandBack, so what Land began is closed here through
    // Abandon.
    stored_.Abandon(engine().prefs());
}

void SevenCtrlManager::Update() {
    UseToolOfSccior();
    if (engine().input().GetKeyDown(engine::Key::A)) ToolUtility::CaptureScreenShot();
}

void SevenCtrlManager::SetTouchEnabled(bool enabled) {
    if (touchArea_) touchArea_->SetEnabled(enabled);
}

bool SevenCtrlManager::TouchEnabled() const { return touchArea_ && touchArea_->enabled(); }

// ------------------------------------------------------------------ drag layer

void SevenCtrlManager::InitializeMoveOjbect() {
    engine::GameObject& layer = engine().CreateObject(CloneTransName);
    layer.SetPosition(ToVec(merge_seven::kDragLayer));
    _cloneTransform = &layer;
    // The copies become children in holder order, the single first and the pair second;
    // GetCurrentActiveObject relies on these indices.
    for (engine::GameObject* holder : NewChessArr) {
        if (holder) CloneChessArrayObject(*holder);
    }
}

void SevenCtrlManager::CloneChessArrayObject(engine::GameObject& holder) {
    engine::GameObject& copy = engine().Instantiate(holder, _cloneTransform);
    // The copies float in front of the board.
    copy.SetLocalPosition({0.0f, 0.0f, -1.0f});
    // The layer lies where the offer waits but lacks its 0.75 scale, so a carried tile has the
    // size of a board cell, a third larger than in the offer.
    copy.SetLocalScale(engine::Vec3::One());
    for (std::size_t k = 0; k < copy.childCount(); ++k) {
        copy.GetChild(k).SetLocalScale(engine::Vec3::One() * merge_seven::kCellScale);
    }
    // A pair starts on places 0 and 2, two steps apart, the same as the holder built with the
    // scene.
    if (copy.childCount() == 2) {
        PlaceTile(copy.GetChild(0), 0);
        PlaceTile(copy.GetChild(1), 2);
    }
    copy.SetActive(false);
}

// Despite its name, gives the drag copy for the waiting form whether it is shown or hidden, and
// null when nothing waits.
engine::GameObject* SevenCtrlManager::GetCurrentActiveObject() const {
    if (!_cloneTransform) return nullptr;
    const Form form = Waiting();
    const std::size_t index = form == Form::One ? 0 : 1;
    if (form == Form::None || _cloneTransform->childCount() <= index) return nullptr;
    return &_cloneTransform->GetChild(index);
}

// The holder that belongs to the copy from GetCurrentActiveObject. During a drag one of the two is
// hidden while the other is shown.
engine::GameObject* SevenCtrlManager::GetOriginalObject() const {
    switch (Waiting()) {
        case Form::One:
            return NewChessArr[0];
        case Form::Two:
            return NewChessArr[1];
        case Form::None:
            break;
    }
    return nullptr;
}

engine::GameObject* SevenCtrlManager::CopyTile(std::size_t child) const {
    engine::GameObject* copy = GetCurrentActiveObject();
    return copy && copy->childCount() > child ? &copy->GetChild(child) : nullptr;
}

// The first tile's place stands for the whole pair, since both tiles move on one place per turn:
// after one turn from 0 and 2 they are on 1 and 3, which is pose 1. A missing pair counts as
// lying, an unmatched tile as place 0.
merge_seven::PairPose SevenCtrlManager::HolderPose() const {
    if (!NewChessArr[1] || NewChessArr[1]->childCount() == 0) return merge_seven::kLying;
    const int place = PlaceIndex(NewChessArr[1]->GetChild(0));
    return {place < 0 ? 0 : place};
}

// The indicator is also state: while it is shown, DragTwoChess and PressUp treat the press as a
// possible tap.
void SevenCtrlManager::ShowRotate(bool shown) {
    if (SevenInitManager* init = Board(); init && init->Rotate) init->Rotate->SetActive(shown);
}

// ------------------------------------------------------------------ shared tile operations

void SevenCtrlManager::SetCloneChessAttributes(engine::GameObject& clone,
                                               const engine::GameObject& cloned) {
    // The lookups take a non-const pointer; the source is still only read, through const pointers.
    auto* from = const_cast<engine::GameObject*>(&cloned);
    engine::TextMesh* toText = NumberTextOf(&clone);
    const engine::TextMesh* fromText = NumberTextOf(from);
    if (toText && fromText) {
        toText->text = fromText->text;
        toText->color = fromText->color;
        toText->fontSize = fromText->fontSize;
    }
    engine::SpriteRenderer* toPicture = PictureOf(&clone);
    const engine::SpriteRenderer* fromPicture = PictureOf(from);
    if (toPicture && fromPicture) toPicture->sprite = fromPicture->sprite;
    Chess* toChess = ChessOf(&clone);
    const Chess* fromChess = ChessOf(from);
    if (toChess && fromChess) {
        // Land takes the piece's numbers from the copy and not from the holder, so the record has
        // to travel with the picture and text.
        toChess->RealNum = fromChess->RealNum;
        toChess->ShowNum = fromChess->ShowNum;
        toChess->SpriteNumber = fromChess->SpriteNumber;
    }
}

void SevenCtrlManager::ResetClonedChess(engine::GameObject& cloned) {
    if (SevenInitManager* init = Board()) init->ShowNumber(cloned, 0);
}

// Lifts a cell's tile off the board: the copy takes the look first, then the cell goes to 0. The
// other way round the copy would show the emptied cell. The caller gets a shown copy to animate,
// or null.
engine::GameObject* SevenCtrlManager::CloneAndResetChess(engine::GameObject& cell) {
    if (!_clonePool) return nullptr;
    const engine::Vec3 at = cell.position();
    engine::GameObject* copy = _clonePool->GetObjectFromPool({at.x, at.y, at.z - 0.5f});
    if (!copy) return nullptr;
    copy->SetLocalScale(engine::Vec3::One() * merge_seven::kCellScale);
    SetCloneChessAttributes(*copy, cell);
    // SetCloneChessAttributes copies the sprite but not its colour, so a reused copy is set back
    // to white here.
    if (engine::SpriteRenderer* picture = PictureOf(copy)) picture->color = engine::Color::White();
    ResetClonedChess(cell);
    return copy;
}

// Null when the point belongs to no cell. Only x and y count, so the depth of the carried piece
// doesn't matter.
engine::GameObject* SevenCtrlManager::GetNearObject(engine::Vec3 upPos) const {
    SevenInitManager* init = Board();
    const auto cell = merge_seven::GetNearObject(ToPoint(upPos));
    if (!init || !cell) return nullptr;
    return init->ChessArray[cell->i][cell->j];
}

// ------------------------------------------------------------------ touches

void SevenCtrlManager::OnTouchDown() {
    auto& global = GM::Instance();
    // With a tool selected the touch belongs to the tool, which Update polls each frame.
    if (global.SelectTool != GM::ToolSelect::None) return;
    global.CanPressUI = false;
    const auto& input = engine().input();
    engine::Camera* camera = engine().mainCamera();
    if (!camera || input.touchCount() != 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || VelkoLib::InterTiming::IsAdBreaking()) return;
    if (GM::IsContinueBreak()) return;
    PressDown(camera->ScreenToWorldPoint(touch.position));
}

// The press point is kept for the whole touch: the tap zone is measured from it, and PressUp
// compares the release with it.
void SevenCtrlManager::PressDown(engine::Vec3 downPos) {
    _downPos = downPos;
    CloneChessOnClick(downPos);
}

// Swaps the holder for its copy. A single glides at once to its held point, while a pair appears
// in place and waits for the first drag, because the press may turn out to be a tap.
void SevenCtrlManager::CloneChessOnClick(engine::Vec3 clickPos) {
    // A running move, turn or tool keeps the piece where it is.
    if (!TakesPiece()) return;
    engine::GameObject* copy = GetCurrentActiveObject();
    engine::GameObject* holder = GetOriginalObject();
    if (!copy || !holder) return;
    if (Waiting() == Form::One) {
        if (holder->childCount() == 0 || copy->childCount() == 0) return;
        phase_ = Phase::Held;
        SetTouchEnabled(false);
        SetCloneChessAttributes(copy->GetChild(0), holder->GetChild(0));
        holder->SetActive(false);
        // Starts right over the holder, one unit in front, so the glide begins where the piece was
        // waiting.
        copy->SetPosition(holder->position() + engine::Vec3{0.0f, 0.0f, -1.0f});
        copy->SetActive(true);
        const Point held = merge_seven::HeldPoint(ToPoint(clickPos));
        heldMove_ = engine::MoveTo(*copy, ToVec(held, -1.0f), merge_seven::kSinglePickUp)
                        .OnComplete(engine::WhileAlive(*this, [this] {
                            // Touch comes back only while the piece is still held; after a release
                            // HandBack does this, once the move, turn or return has ended.
                            if (phase_ == Phase::Held) SetTouchEnabled(true);
                        }));
        return;
    }
    if (_toggle != Toggle::Off) return;
    phase_ = Phase::Held;
    for (std::size_t k = 0; k < 2 && k < copy->childCount() && k < holder->childCount(); ++k) {
        engine::GameObject& tile = copy->GetChild(k);
        SetCloneChessAttributes(tile, holder->GetChild(k));
        // The tiles keep the holder's turned pose, with x and y copied unchanged so that
        // PlaceIndex still finds an exact match on the copy.
        const engine::Vec3 p = holder->GetChild(k).localPosition();
        tile.SetLocalPosition({p.x, p.y, tile.localPosition().z});
    }
    holder->SetActive(false);
    const engine::Vec3 at = holder->position();
    copy->SetPosition({at.x, at.y, -1.0f});
    copy->SetActive(true);
}

void SevenCtrlManager::OnTouchDrag() {
    if (GM::Instance().SelectTool != GM::ToolSelect::None) return;
    const auto& input = engine().input();
    engine::Camera* camera = engine().mainCamera();
    if (!camera || input.touchCount() != 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Moved) return;
    PressDrag(camera->ScreenToWorldPoint(touch.position));
}

void SevenCtrlManager::PressDrag(engine::Vec3 dragPos) {
    if (phase_ != Phase::Held) return;
    engine::GameObject* copy = GetCurrentActiveObject();
    if (!copy) return;
    if (Waiting() == Form::One) {
        // The finger now sets the position directly, and a glide still running would pull the
        // piece back to the press point.
        heldMove_.Kill();
        copy->SetPosition(ToVec(merge_seven::HeldPoint(ToPoint(dragPos)), -1.0f));
        return;
    }
    if (_toggle == Toggle::Off) DragTwoChess(dragPos);
}

// Within the tap zone the pair moves but can still be turned. The first drag beyond it hides the
// indicator, and from then on the pair follows the finger even if it comes back into the zone.
// MoveToOriginal shows the indicator again.
void SevenCtrlManager::DragTwoChess(engine::Vec3 dragPos) {
    engine::GameObject* copy = GetCurrentActiveObject();
    engine::GameObject* holder = GetOriginalObject();
    SevenInitManager* init = Board();
    if (!copy || !holder || !init) return;
    const bool inTapZone = init->Rotate && init->Rotate->activeSelf();
    if (inTapZone && merge_seven::InTapZone(ToPoint(_downPos), ToPoint(dragPos))) {
        const Point p = merge_seven::TapZonePoint(ToPoint(holder->position()), ToPoint(_downPos),
                                                  ToPoint(dragPos));
        copy->SetPosition(ToVec(p, -1.0f));
        return;
    }
    if (inTapZone) {
        ShowRotate(false);
        SetTouchEnabled(false);
    }
    // Each drag replaces the last glide with a new one from where the pair is now, so two glides
    // never compete for it.
    heldMove_.Kill();
    heldMove_ = engine::MoveTo(*copy, ToVec(merge_seven::HeldPoint(ToPoint(dragPos)), -1.0f),
                               merge_seven::kPairPickUp)
                    .OnComplete(engine::WhileAlive(*this, [this] {
                        if (phase_ == Phase::Held) SetTouchEnabled(true);
                    }));
}

void SevenCtrlManager::OnTouchUp() {
    if (GM::Instance().SelectTool != GM::ToolSelect::None) return;
    const auto& input = engine().input();
    if (input.touchCount() != 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Ended || VelkoLib::InterTiming::IsAdBreaking()) return;
    PressUp(touch.position);
}

// Locks input first, then picks one way out: land, turn or return. Each of them runs over several
// frames and frees input at its own end, so nothing here may unlock it early while a piece is
// held.
void SevenCtrlManager::PressUp(engine::Vec2 screenPos) {
    SetTouchEnabled(false);
    GM::Instance().CanPressUI = false;
    if (phase_ != Phase::Held) {
        // Nothing was picked up by this touch: whatever runs hands input back itself.
        if (TakesPiece()) HandBack();
        return;
    }
    SevenInitManager* init = Board();
    engine::GameObject* copy = GetCurrentActiveObject();
    if (!init || !copy) return;
    heldMove_.Kill();
    const merge_seven::Numbers board = init->BoardNumbers();
    if (Waiting() == Form::One) {
        engine::GameObject* tile = CopyTile(0);
        // The drop is judged by where the tile is drawn, not by the finger, as HeldPoint may place
        // the piece away from it.
        const auto drop =
            tile ? merge_seven::LandSingle(board, ToPoint(tile->position())) : std::nullopt;
        if (!drop) {
            MoveToOriginal();
            return;
        }
        if (SevenUIManager* ui = Screen()) ui->ClickMusic(merge_seven::kLandClip);
        Land(*drop);
        return;
    }
    if (init->Rotate && init->Rotate->activeSelf()) {
        // The finger never left the tap zone: a tap turns the pair.
        if (SevenUIManager* ui = Screen()) ui->ClickMusic(merge_seven::kTurnClip);
        phase_ = Phase::Turning;
        // The turn is played on the holder's tiles, so the copy gives way to the holder before it
        // starts.
        auto turn = [this] {
            if (engine::GameObject* c = GetCurrentActiveObject()) c->SetActive(false);
            if (engine::GameObject* h = GetOriginalObject()) h->SetActive(true);
            RotateObject();
        };
        engine::Camera* camera = engine().mainCamera();
        const engine::Vec3 up = camera ? camera->ScreenToWorldPoint(screenPos) : _downPos;
        // An unmoved finger left the copy at home, so the turn starts at once. Otherwise the copy
        // may have shifted within the tap zone and glides back first, so the swap to the holder
        // shows no jump. Without a camera the release counts as unmoved.
        if (up == _downPos) {
            turn();
        } else {
            engine::LocalMoveTo(*copy, {0.0f, 0.0f, -1.0f}, merge_seven::kTapReturn)
                .OnComplete(engine::WhileAlive(*this, turn));
        }
        return;
    }
    if (_toggle == Toggle::On) return;
    // A tile that matches no place gives -1, which is taken as place 0 to keep the pose a valid
    // index.
    const merge_seven::PairPose pose{std::max(0, PlaceIndex(copy->GetChild(0)))};
    const auto drop = merge_seven::LandPair(board, ToPoint(copy->position()), pose);
    if (!drop) {
        MoveToOriginal();
        return;
    }
    if (SevenUIManager* ui = Screen()) ui->ClickMusic(merge_seven::kLandClip);
    Land(*drop);
}

// Works out the complete move before anything on the board changes, so a refused landing only has
// to send the piece home. The cells show the landed numbers before the copy is hidden, which keeps
// the piece in view throughout.
void SevenCtrlManager::Land(const merge_seven::Drop& drop) {
    SevenInitManager* init = Board();
    engine::GameObject* copy = GetCurrentActiveObject();
    if (!init || !copy) return;
    const merge_seven::Numbers before = init->BoardNumbers();
    merge_seven::Offer piece{Waiting(), {}};
    piece.numbers[0] = CopyTile(0) ? SevenInitManager::NumberOf(*CopyTile(0)) : 0;
    if (piece.form == Form::Two && CopyTile(1))
        piece.numbers[1] = SevenInitManager::NumberOf(*CopyTile(1));
    const bool crazy = GM::Instance().CrazyTimeTime > 0.0f;
    const auto move = merge_seven::ResolveLanding(before, piece, drop, crazy);
    if (!move) {
        MoveToOriginal();
        return;
    }
    // The cells take the tiles' looks; the copy goes home hidden.
    init->ShowBoard(move->landed);
    if (piece.form == Form::Two) {
        // Both the holder and its copy go back to places 0 and 2, so the next pair doesn't take
        // over this one's turn.
        ResetPairPose();
        copy->SetLocalPosition({0.0f, 0.0f, -1.0f});
    } else if (engine::GameObject* holder = NewChessArr[0]) {
        copy->SetPosition(holder->position() + engine::Vec3{0.0f, 0.0f, -1.0f});
    }
    copy->SetActive(false);
    // Must come before PlayMove: a step due at 0 runs at once and may already store a score.
    // HandBack or EndGame closes it.
    stored_.Begin(engine().prefs());
    PlayMove(*move);
}

void SevenCtrlManager::ResetPairPose() {
    for (engine::GameObject* pair : {NewChessArr[1], GetCurrentActiveObject()}) {
        // With a single waiting, the second entry is its one-tile copy, which has no pose to
        // reset.
        if (!pair || pair->childCount() < 2) continue;
        PlaceTile(pair->GetChild(0), 0);
        PlaceTile(pair->GetChild(1), 2);
    }
}

void SevenCtrlManager::MoveToOriginal() {
    engine::GameObject* copy = GetCurrentActiveObject();
    engine::GameObject* holder = GetOriginalObject();
    if (!copy || !holder) {
        // With nothing to bring home, input is freed at once; PressUp has already locked it.
        HandBack();
        return;
    }
    phase_ = Phase::Returning;
    const engine::Vec3 home = holder->position();
    engine::MoveTo(*copy, {home.x, home.y, -1.0f}, merge_seven::kReturn)
        .OnComplete(engine::WhileAlive(*this, [this] {
            engine::GameObject* c = GetCurrentActiveObject();
            engine::GameObject* h = GetOriginalObject();
            if (c) c->SetActive(false);
            if (h) h->SetActive(true);
            if (c && h && Waiting() == Form::Two) {
                // The holder takes over the copy's pose, so the piece waits as it was carried.
                for (std::size_t k = 0; k < 2 && k < c->childCount() && k < h->childCount(); ++k) {
                    const engine::Vec3 p = c->GetChild(k).localPosition();
                    engine::GameObject& tile = h->GetChild(k);
                    tile.SetLocalPosition({p.x, p.y, tile.localPosition().z});
                }
                ShowRotate(true);
            }
            HandBack();
        }));
}

// Turns the holder's two tiles side by side. The toggle stays on until a tile has grown back, and
// a pair can't be picked up or dragged meanwhile.
void SevenCtrlManager::RotateObject() {
    engine::GameObject* pair = NewChessArr[1];
    if (!pair || pair->childCount() < 2) {
        HandBack();
        return;
    }
    _toggle = Toggle::On;
    phase_ = Phase::Turning;
    RotateWithAnimation(pair->GetChild(0));
    RotateWithAnimation(pair->GetChild(1));
}

void SevenCtrlManager::RotateWithAnimation(engine::GameObject& tile) {
    const int k = PlaceIndex(tile);
    if (k < 0) return;
    RotateAnimation(tile, k);
}

// Shrinks the tile to nothing, moves it one place on while it can't be seen, and grows it back.
// From 0 and 2 the tiles go to 1 and 3; from 3 the next place is (3 + 1) % 4 = 0, so four turns
// restore the start.
void SevenCtrlManager::RotateAnimation(engine::GameObject& tile, int i) {
    engine::GameObject* t = &tile;
    engine::ScaleTo(tile, 0.0f, merge_seven::kTurnHalf)
        .OnComplete(engine::WhileAlive(*this, [this, t, i] {
            PlaceTile(*t, (i + 1) % 4);
            engine::ScaleTo(*t, merge_seven::kCellScale, merge_seven::kTurnHalf)
                .OnComplete(engine::WhileAlive(*this, [this] {
                    _toggle = Toggle::Off;
                    // Both tiles arrive here. The first hands back and so leaves the Turning
                    // phase; the check keeps the second from handing back again.
                    if (phase_ == Phase::Turning) HandBack();
                }));
        }));
}
