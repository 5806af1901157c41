/*
 * Builds the grid of cells, draws numbers on them and on the offered tiles, and saves and restores
 * the board. A cell's number lives in its text: ShowNumber writes it, NumberOf and BoardNumbers
 * read it back for the merge_seven rules, and SaveBoard copies it into the Chess records before
 * saving. Start runs the setup in order: cells, first offer, tool buttons, then either the end of
 * the game or touch input. A new offer passes from CreateNewChess through ShowOffer, which also
 * stores its form in GlobalManager, where the controller's tools read it.
 */
#include "modes/merge_seven/seven_init_manager.hpp"

#include <spdlog/spdlog.h>

#include "core/chess.hpp"
#include "core/global_manager.hpp"
#include "core/resources_manager.hpp"
#include "core/saving.hpp"
#include "core/tool_utility.hpp"
#include "core/ui_utility.hpp"
#include "modes/merge_seven/seven_ctrl_manager.hpp"
#include "modes/merge_seven/seven_ui_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/store/settings_store.hpp"
#include "platform/ui/button.hpp"

// Set in Awake and cleared in OnDestroy, so it is null outside that span, and callers such as the
// tools test it first.
SevenInitManager* SevenInitManager::Instance = nullptr;

namespace {
using GM = GlobalManager;
using merge_seven::Form;
using merge_seven::Numbers;
}  // namespace

void SevenInitManager::Awake() {
    CommonInitManager::Awake();
    Instance = this;
    // Sevens blast and never rest on the board: "1".."6" without a sheet.
    _mSpriteArr = TilePictures(merge_seven::kTopNumber - 1);
}

// InitPanel must come first: the offer, the tool buttons and the full-board test all read the
// cells it creates.
void SevenInitManager::Start() {
    InitPanel();
    // The first offer of a visit is small, also for a restored board.
    CreateNewChess(merge_seven::kFirstOfferMax);
    UpdateToolButtons();
    SevenCtrlManager* ctrl = SevenCtrlManager::Instance;
    if (!ctrl) return;
    if (merge_seven::IsOver(BoardNumbers())) {
        // Only a damaged file holds a full board: that game is over, and ends now.
        spdlog::warn("saved Merge Seven board is full; the game ends");
        ctrl->EndGame();
        return;
    }
    // There is no drop-in here: the board takes input as soon as it exists.
    ctrl->SetTouchEnabled(true);
}

void SevenInitManager::OnDestroy() {
    // A newer manager may already have put itself here, and its entry must survive the end of the
    // older one.
    if (Instance == this) Instance = nullptr;
    CommonInitManager::OnDestroy();
}

void SevenInitManager::Update() {
    if (!Rotate) return;
    // The indicator turns clockwise while shown and starts upright.
    if (Rotate->activeSelf()) {
        Rotate->SetLocalRotationZ(Rotate->localRotationZ() - merge_seven::kRotateDegreesPerFrame);
        // It turns a step every frame while it can be seen.
        if (Rotate->activeInHierarchy()) engine().WakeWithin(0.0);
    } else {
        Rotate->SetLocalRotationZ(0.0f);
    }
}

int SevenInitManager::Draw(int a, int b) { return engine().random().Range(a, b); }

void SevenInitManager::InitPanel() {
    // built_ is set only once a Prefab exists, so a call without one can be repeated later, while
    // a second call after success changes nothing.
    if (built_ || !Prefab) return;
    built_ = true;
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) CreateChess(i, j);
    }
    AssignNeighbor();
    auto& prefs = engine().prefs();
    if (startBoard_) {
        LoadData(*startBoard_);
    } else {
        SaveBoard();
        prefs.SetInt(GM::ModeSevenInit, 1);
    }
    GM::Instance().CanPressUI = true;
}

void SevenInitManager::CreateChess(int i, int j) {
    engine::GameObject& cell = engine().Instantiate(*Prefab, &gameObject());
    cell.SetActive(true);
    const merge_seven::Point at = merge_seven::CellCentre({i, j});
    cell.SetLocalPosition({at.x, at.y, Prefab->localPosition().z});
    cell.SetLocalRotationZ(0.0f);
    // The name gives column, then row: the cell in column 2, row 3 is called "2,3".
    cell.SetName(std::to_string(i) + "," + std::to_string(j));
    cell.SetLocalScale(engine::Vec3::One() * merge_seven::kCellScale);
    ChessArray[i][j] = &cell;
    ShowNumber(cell, 0);
}

void SevenInitManager::AssignNeighbor() { AssignNeighbors(true); }

void SevenInitManager::LoadData(const Numbers& numbers) { ShowBoard(numbers); }

void SevenInitManager::AssignSprite(engine::GameObject& cell) { ShowNumber(cell, NumberOf(cell)); }

// Text, picture and Chess record are set together so that they agree. A number that is no tile
// number is shown as 0, the empty cell.
void SevenInitManager::ShowNumber(engine::GameObject& tile, int n) const {
    if (!merge_seven::IsTileNumber(n)) n = 0;
    if (engine::TextMesh* text = NumberTextOf(&tile)) {
        text->text = n == 0 ? "" : std::to_string(n);
        text->fontSize = GetFontSize();
        text->color = engine::Color::White();
    }
    if (engine::SpriteRenderer* picture = PictureOf(&tile)) {
        if (n == 0) {
            picture->sprite.clear();
            picture->color = EmpColor;
        } else {
            // With kTopNumber at 7, a 6 comes from the loaded pictures, which end there, while a 7
            // takes kSevenPicture.
            picture->sprite = n < merge_seven::kTopNumber
                                  ? ResourcesManager::GetImageByFileName(_mSpriteArr, n)
                                  : std::string(merge_seven::kSevenPicture);
            picture->color = engine::Color::White();
        }
    }
    if (Chess* chess = ChessOf(&tile)) {
        chess->RealNum = n;
        chess->ShowNum = n;
        chess->SpriteNumber = n == 0 ? 0 : merge_seven::SpriteNumberOf(n);
    }
}

void SevenInitManager::ShowBoard(const Numbers& numbers) {
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            if (engine::GameObject* cell = ChessArray[i][j]) {
                ShowNumber(*cell,
                           numbers[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
            }
        }
    }
}

// The text is what counts: "5" gives 5, while a missing or empty text, one that doesn't parse, or
// a number outside the tile range gives 0.
int SevenInitManager::NumberOf(const engine::GameObject& tile) {
    const engine::TextMesh* text = NumberTextOf(const_cast<engine::GameObject*>(&tile));
    if (!text || text->text.empty()) return 0;
    const auto n = UIUtility::ParseInteger(text->text);
    return n && merge_seven::IsTileNumber(static_cast<int>(*n)) ? static_cast<int>(*n) : 0;
}

Numbers SevenInitManager::BoardNumbers() const {
    Numbers numbers{};
    for (int i = 0; i < kBoardColumns; ++i) {
        for (int j = 0; j < kBoardRows; ++j) {
            const engine::GameObject* cell = ChessArray[i][j];
            numbers[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                cell ? NumberOf(*cell) : 0;
        }
    }
    return numbers;
}

// Refreshes RealNum and SpriteNumber from the shown text; ShowNum is left as it was.
void SevenInitManager::AssignAndNotOver() {
    for (const auto& column : ChessArray) {
        for (engine::GameObject* cell : column) {
            Chess* chess = ChessOf(cell);
            if (!chess) continue;
            const int n = NumberOf(*cell);
            chess->RealNum = n;
            chess->SpriteNumber = n == 0 ? 0 : merge_seven::SpriteNumberOf(n);
        }
    }
}

void SevenInitManager::SaveBoard() {
    // The Chess records are brought up to date first, so that they can't lag behind the numbers
    // shown when the panel is saved.
    AssignAndNotOver();
    Saving::SavingPanel(ChessArray, GM::ModeSevenfile);
}

void SevenInitManager::UpdateToolButtons() {
    const SevenUIManager* ui = SevenUIManager::Instance;
    if (!ui || !built_) return;
    if (ui->scene().ScciorBtn)
        UIUtility::IfButtonInteractable(GM::ModeSevenSccior, *ui->scene().ScciorBtn, ChessArray);
    if (ui->scene().FreashBtn)
        UIUtility::IfButtonInteractable(GM::ModeSevenFreash, *ui->scene().FreashBtn, ChessArray);
}

// ------------------------------------------------------------------ offer

void SevenInitManager::CreateNewChess(int max) {
    // max limits the numbers drawn: Start passes kFirstOfferMax, a swap passes NextOneMax of the
    // present board. Draw goes in as a callback, so the rules use the engine's random source.
    ShowOffer(merge_seven::CreateNewChess(BoardNumbers(), max,
                                          [this](int a, int b) { return Draw(a, b); }));
}

void SevenInitManager::ShowOffer(const merge_seven::Offer& offer) {
    // The form must be stored along with the drawing, because the controller picks the holder to
    // show from sevenfreash.
    offer_ = offer;
    GM::Instance().sevenfreash = static_cast<GM::ModeSevenFreashCount>(offer_.form);
    AssignSpriteAndNumber(offer_);
}

// Form::None changes neither holders nor indicator, so the previous offer's look remains.
void SevenInitManager::AssignSpriteAndNumber(const merge_seven::Offer& offer) {
    SetObjectActive(offer.form);
    if (offer.form == Form::Two) {
        if (Rotate) Rotate->SetActive(true);
        if (engine::GameObject* pair = NewChessArray[1]) {
            for (std::size_t k = 0; k < 2 && k < pair->childCount(); ++k) {
                ShowNumber(pair->GetChild(k), offer.numbers[k]);
            }
        }
    } else if (offer.form == Form::One) {
        if (engine::GameObject* single = NewChessArray[0]; single && single->childCount() > 0) {
            ShowNumber(single->GetChild(0), offer.numbers[0]);
        }
        if (Rotate) Rotate->SetActive(false);
    }
}

void SevenInitManager::SetObjectActive(Form form) {
    if (form == Form::None) return;
    // One shows the first holder and hides the second; Two does the reverse.
    if (NewChessArray[0]) NewChessArray[0]->SetActive(form == Form::One);
    if (NewChessArray[1]) NewChessArray[1]->SetActive(form == Form::Two);
}

// Asks the rules about the cells as they stand now; nothing is cached between calls.
bool SevenInitManager::TwoChessConnectedAndNull() const {
    return merge_seven::TwoChessConnectedAndNull(BoardNumbers());
}
