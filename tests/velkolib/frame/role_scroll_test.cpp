// The card carousel: layout with and without loop (moving cards round and
// re-basing the mover), and a drag that snaps to the next card.
#include "velkolib/frame/role_scroll.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "../../platform/wake_moments.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/image.hpp"

namespace {

using VelkoLib::RectMove;
using VelkoLib::RoleScroll;
constexpr int kOne = RectMove::kOne;
constexpr int kStep = 1220;
constexpr int kWidth = 750;  // (W + s) / 2 = 985, -W / 2 = -375, (-W - s) / 2 = -985

// RolePositions returns whole pixels but may also change the mover it is given, so each case
// checks both. Cards start at offset + i * 1220. For an offset of 100, card 2 at 2540 is past 985
// and goes to 100 - 1220 = -1120, then card 1 at 1320 goes to -1120 - 1220 = -2340; the order
// matters because each card is placed from one already moved.
TEST(RoleScrollLayout, CardsSitAtTheOffsetAndWrapRoundInALoop) {
    struct Case {
        const char* what;
        bool loop;
        int offsetPx;
        std::vector<int> xs;
        bool rebased;
        int rebasedX;  // px, when rebased
    };
    const Case cases[] = {
        {"no loop", false, -3000, {-3000, -1780, -560}, false, 0},
        {"right of centre: passing cards go left of their successor",
         true,
         100,
         {100, -2340, -1120},
         false,
         0},
        {"all the way round to the right: re-based on the first card",
         true,
         2 * kStep,
         {-1220, 0, 1220},
         true,
         -1220},
        {"a little left: the last card waits left of the first",
         true,
         -100,
         {-100, 1120, -1320},
         false,
         0},
        {"between the bands: nothing moves", true, -500, {-500, 720, 1940}, false, 0},
        {"far left: passing cards go right of their predecessor, re-based",
         true,
         -3000,
         {660, 1880, -560},
         true,
         660},
        {"far left, not yet round: no re-base", true, -1220, {2440, 0, 1220}, false, 0},
    };
    // Re-basing shifts x by a full round of 3 * 1220 = 3660 px: 2440 becomes -1220 and -3000
    // becomes 660, which is where the first card ended up.
    for (const Case& c : cases) {
        RectMove m;
        m.XMoveSet(0, 3, kStep, c.loop);
        m.x = c.offsetPx * kOne;
        // A non-zero aim makes the re-base visible, since it resets the aim to 0 instead of
        // shifting it along with x.
        m.x_aim = -kStep * kOne;
        EXPECT_EQ(RoleScroll::RolePositions(m, 3, kWidth), c.xs) << c.what;
        if (c.rebased) {
            EXPECT_EQ(m.x, c.rebasedX * kOne) << c.what;
            EXPECT_EQ(m.x_aim, 0) << c.what;
        } else {
            EXPECT_EQ(m.x, c.offsetPx * kOne) << c.what;
            EXPECT_EQ(m.x_aim, -kStep * kOne) << c.what;
        }
    }
}

// A shift would turn -0.5 px into -1 and put the cards at -1 and 1219. Here the fraction is
// dropped instead, unlike the mover's own glide, which rounds down.
TEST(RoleScrollLayout, WholePixelsTruncateTowardsZero) {
    RectMove m;
    m.XMoveSet(0, 2, kStep, false);
    m.x = -kOne / 2;  // -0.5 px
    EXPECT_EQ(RoleScroll::RolePositions(m, 2, kWidth), (std::vector<int>{0, kStep}));
}

// A small carousel of three cards and a cancel button. The cards and the button are handed over
// before the first Step, so every test begins with one frame already run. The engine owns the
// objects, and the raw pointers are good only as long as e lives.
class RoleScrollScene : public ::testing::Test {
  protected:
    RoleScrollScene() {
        engine::GameObject& root = e.CreateObject("Carousel");
        std::vector<engine::GameObject*> cards;
        // Each card gets a child with an image of its own, so that the size check can see that the
        // scaling reaches the children too.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& card = e.CreateObject("Role" + std::to_string(i), &root);
            card.AddComponent<engine::Image>();
            e.CreateObject("Face", &card).AddComponent<engine::Image>();
            cards.push_back(&card);
        }
        engine::GameObject& cancel = e.CreateObject("Cancel", &root);
        cancel.SetLocalPosition({400.0f, 500.0f, -1.0f});
        scroll = &root.AddComponent<RoleScroll>();
        scroll->SetRoles(cards);
        scroll->SetCancleButton(&cancel);
        button = &cancel;
        e.Step(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Step(kFrame);
    }
    static constexpr float kFrame = 1.0f / 60.0f;
    engine::Engine e;
    RoleScroll* scroll = nullptr;
    engine::GameObject* button = nullptr;
};

TEST_F(RoleScrollScene, StartsOnTheFirstCardWithCardsAtNineTenths) {
    EXPECT_EQ(scroll->roleWidth, 1220);
    EXPECT_EQ(scroll->SelectedRoleIndex(), 0);
    const auto cards = scroll->roles();
    EXPECT_EQ(cards[1]->localPosition().x, 1220.0f);
    // 1098 is 0.9 * 1220; the card's own image and the one on its child must both have it.
    EXPECT_FLOAT_EQ(cards[2]->GetComponent<engine::Image>()->size.x, 1098.0f);
    EXPECT_FLOAT_EQ(cards[2]->GetChild(0).GetComponent<engine::Image>()->size.y, 1098.0f);
    // The cancel button keeps its offset beside the centred card.
    EXPECT_EQ(button->localPosition().x, 400.0f);
    EXPECT_EQ(button->localPosition().y, 500.0f);
    EXPECT_EQ(button->localPosition().z, -1.0f);
}

TEST_F(RoleScrollScene, AShortFlickSnapsToTheNextCardAndTheButtonFollows) {
    scroll->OnPointerDown({400.0f, 600.0f});
    scroll->OnBeginDrag({400.0f, 600.0f});
    scroll->OnDrag({350.0f, 600.0f});
    scroll->OnDrag({300.5f, 600.0f});  // 49.5 px: whole pixels only
    // The two drags count 50 px and, cut from 49.5, 49 px; moving left lowers x, hence -(50 + 49)
    // = -99.
    EXPECT_EQ(scroll->move.x, -99 * kOne);
    Frames(5);  // held: no glide while pressed
    EXPECT_EQ(scroll->move.x, -99 * kOne);
    scroll->OnEndDrag({300.0f, 600.0f});
    scroll->OnPointerUp({300.0f, 600.0f});
    // 99 px is less than the threshold of 1220 / 7 = 174 px, so distance alone would have kept the
    // first card.
    EXPECT_EQ(scroll->move.x_aim, -1220 * kOne);  // the last step (49 px) was a flick
    // 1121 px remain: three frames at the capped 162.5 px leave 633.5 px, and every later frame
    // leaves three quarters of the rest, so about 18 frames bring the card within 10 px and 120
    // are ample.
    Frames(120);
    EXPECT_EQ(scroll->SelectedRoleIndex(), 1);
    EXPECT_NEAR(button->localPosition().x, 400.0f, 10.0f);
}

TEST_F(RoleScrollScene, WithoutACentredCardTheFirstCountsAsSelected) {
    scroll->OnPointerDown({-600.0f, 0.0f});
    scroll->OnBeginDrag({-600.0f, 0.0f});
    scroll->OnDrag({0.0f, 0.0f});  // x = 600 px: no card within 10 px of the centre
    EXPECT_EQ(scroll->SelectedRoleIndex(), 0);
    // No Step runs after the drag, so the cards must already have been laid out without waiting
    // for the next frame.
    EXPECT_EQ(scroll->roles()[0]->localPosition().x, 600.0f);
}

TEST_F(RoleScrollScene, AReleasedCarouselGlidesOnAStillScreenAsOnABusyOne) {
    scroll->OnPointerDown({400.0f, 600.0f});
    scroll->OnBeginDrag({400.0f, 600.0f});
    scroll->OnDrag({200.0f, 600.0f});
    scroll->OnEndDrag({200.0f, 600.0f});
    scroll->OnPointerUp({200.0f, 600.0f});
    // The glide steps once a frame: 30 frames of it, as a window drawing every frame.
    RectMove expected = scroll->move;
    // expected is a copy, so these updates leave the carousel's own mover alone. The 200 px drag
    // was over the 174 px threshold, so the copy already has the next card as its aim.
    for (int i = 0; i < 30; ++i) expected.XMoveUpdate();
    EXPECT_EQ(waketest::SecondsUntilDue(e), 0.0) << "gliding: the next frame is due";
    waketest::Advance(e, waketest::Pace::DueOnly, 0.5);
    // Half a second holds 30 frames of 1/60 s. If the glide failed to ask for its next frame, x
    // would lag behind the copy.
    EXPECT_EQ(scroll->move.x, expected.x);
    waketest::Advance(e, waketest::Pace::DueOnly, 2.0);
    EXPECT_EQ(scroll->SelectedRoleIndex(), 1);
    // The glide runs towards smaller x, where rounding down lets it land exactly on its aim, so it
    // does come to an end and stops asking for frames.
    EXPECT_EQ(waketest::SecondsUntilDue(e), INFINITY) << "at rest: nothing is due";
}

}  // namespace
