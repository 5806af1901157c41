// A tap that merges nothing shakes its tile and raises a "−1" from it,
// without holding up the board: the next tap is taken at once.
#include <cmath>
#include <string>
#include <vector>

#include "modes/plus_one/miss_feedback.hpp"
#include "platform/render/text_mesh.hpp"
#include "plus_one_scene_fixture.hpp"

namespace plus_one_test {
namespace {

class PlusOneMiss : public PlusOneScene {
  protected:
    // The active "−1" texts.
    std::vector<engine::TextMesh*> HealthPops() {
        std::vector<engine::TextMesh*> pops;
        for (auto* t : e.FindObjectsOfType<engine::TextMesh>()) {
            if (t->text == "−1" && t->gameObject().activeInHierarchy()) pops.push_back(t);
        }
        return pops;
    }
    float Turn(int i, int j) { return init().ChessArray[i][j]->localRotationZ(); }
};

TEST_F(PlusOneMiss, TheTileShakesAndAMinusOneRisesWhileTheBoardStaysOpen) {
    struct Case {
        const char* what;
        int misses;  // taps on the same tile, one frame apart
    };
    const std::vector<Case> cases = {{"one miss", 1}, {"two quick misses", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrepareSavedGame(Checker(), 5);
        Enter();
        Settle();
        for (int k = 0; k < c.misses; ++k) {
            Tap(2, 2);
            // No wait for the shake: the board takes the next tap.
            EXPECT_TRUE(global().CanPressUI);
            EXPECT_TRUE(ctrl().TouchEnabled());
        }
        EXPECT_EQ(prefs().GetInt("Model1Health"), 5 - c.misses);
        Seconds(plus_one::kMissShakeSeconds / 4);
        EXPECT_GT(std::abs(Turn(2, 2)), 1.0f);
        EXPECT_EQ(Turn(1, 2), 0.0f);  // only the tapped tile
        const std::vector<engine::TextMesh*> pops = HealthPops();
        ASSERT_EQ(pops.size(), static_cast<std::size_t>(c.misses));
        const float startY = init().ChessArray[2][2]->position().y;
        EXPECT_GT(pops.back()->gameObject().position().y, startY);
        // Within the miss's time the tile stands upright and the texts are gone.
        Seconds(plus_one::kMissPopSeconds);
        EXPECT_EQ(Turn(2, 2), 0.0f);
        EXPECT_TRUE(HealthPops().empty());
        EXPECT_EQ(init().ChessArray[2][2]->position().y, startY);
    }
}

}  // namespace
}  // namespace plus_one_test
