// Board model: neighbour orders, pools, pictures by number and the start-up
// dispatch of the scene that hosts two modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/init_manager.hpp"
#include "core/pool.hpp"
#include "core/resources_manager.hpp"
#include "core_fixture.hpp"

namespace core_test {
namespace {

// Builds the expected cells in the order written. Vectors are compared element by element, so the
// tests pin the order of the neighbours as well as the set.
std::vector<PosIndex> Cells(std::initializer_list<std::pair<int, int>> list) {
    std::vector<PosIndex> out;
    for (auto [i, j] : list) out.emplace_back(i, j);
    return out;
}

TEST(Neighbors, FourAndEightOrders) {
    struct Case {
        bool four;
        int i, j;
        std::vector<PosIndex> want;
    };
    // Indices run from 0 to 4, and neighbours outside the board are left out: a corner has two or
    // three, and the edge cell 4,2 has five of eight. Both walks go by rising i, then rising j,
    // and skip the cell itself.
    const std::vector<Case> cases = {
        {true, 0, 0, Cells({{0, 1}, {1, 0}})},
        {true, 2, 2, Cells({{1, 2}, {2, 1}, {2, 3}, {3, 2}})},
        {true, 4, 4, Cells({{3, 4}, {4, 3}})},
        {true, 0, 2, Cells({{0, 1}, {0, 3}, {1, 2}})},
        {false, 0, 0, Cells({{0, 1}, {1, 0}, {1, 1}})},
        {false, 2, 2, Cells({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}})},
        {false, 4, 2, Cells({{3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 3}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.four ? FourNeighborCells(c.i, c.j) : EightNeighborCells(c.i, c.j), c.want)
            << (c.four ? "four " : "eight ") << c.i << "," << c.j;
    }
}

class BoardModelTest : public CoreTest {};

TEST_F(BoardModelTest, AssignNeighborFillsTileObjectsInOrder) {
    const ChessGrid grid = MakeBoard();
    Chess* corner = ChessOf(grid[0][0]);
    corner->AssignNeighbor(true, grid);
    EXPECT_EQ(corner->NeighborList, (std::vector<engine::GameObject*>{grid[0][1], grid[1][0]}));
    // The four-neighbour walk skips tiles it already holds.
    corner->AssignNeighbor(true, grid);
    EXPECT_EQ(corner->NeighborList.size(), 2u);

    Chess* inner = ChessOf(grid[2][2]);
    // This tile's list starts empty, so the eight entries come from one walk, from the lowest
    // indices [1][1] to the highest [3][3].
    inner->AssignNeighbor(false, grid);
    ASSERT_EQ(inner->NeighborList.size(), 8u);
    EXPECT_EQ(inner->NeighborList.front(), grid[1][1]);
    EXPECT_EQ(inner->NeighborList.back(), grid[3][3]);
    EXPECT_EQ(inner->Step, -1);
}

TEST_F(BoardModelTest, PoolNamesClonesAndGrowsByCountPlusOne) {
    engine::GameObject& prefab = MakeTile("prefab");
    Pool pool(prefab, 3, "chessPool");
    ASSERT_NE(pool.parentTransform, nullptr);
    EXPECT_EQ(pool.parentTransform->name(), "chessPool");
    ASSERT_EQ(pool.pool.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(pool.pool[k]->name(), std::to_string(k));
        EXPECT_FALSE(pool.pool[k]->activeSelf());
        EXPECT_EQ(pool.pool[k]->parent(), pool.parentTransform);
    }
    EXPECT_FALSE(pool.HaveObjectActive());

    const engine::Vec3 at{1.0f, 2.0f, 0.0f};
    // Takes all three prepared clones, so the next request can only be met by making a new one.
    for (int k = 0; k < 3; ++k) pool.GetObjectFromPool(at);
    engine::GameObject* fourth = pool.GetObjectFromPool({5.0f, 5.0f, 0.0f});
    ASSERT_NE(fourth, nullptr);
    // The new name is the count before growing plus one, 3 + 1 = 4, so no clone is called "3".
    EXPECT_EQ(fourth->name(), "4");
    EXPECT_TRUE(fourth->activeSelf());
    EXPECT_EQ(fourth->position(), engine::Vec3(5.0f, 5.0f, 0.0f));
    // All four clones are out at this point, so GetObject does not need an inactive one to return
    // the first.
    EXPECT_EQ(pool.GetObject()->name(), "0");

    EXPECT_TRUE(pool.HaveObject(at));
    // Three clones stand at this position and one call recycles them all. The pool still has an
    // active object afterwards because the fourth stands at 5, 5.
    pool.RecycleByPostion(at);
    EXPECT_FALSE(pool.HaveObject(at));
    EXPECT_TRUE(pool.HaveObjectActive());
    pool.RecycleByObject(fourth);
    EXPECT_FALSE(pool.HaveObjectActive());

    pool.GetObjectFromPool(at);
    pool.GetObjectFromPool(at);
    pool.Recycle();
    // After Recycle the search starts over from the first clone, so "0" is handed out again rather
    // than "2".
    EXPECT_EQ(pool.GetObjectFromPool(at)->name(), "0");
}

TEST_F(BoardModelTest, PoolHandsOutNothingOnceItsSceneIsGone) {
    e.scenes().Register("A", [](engine::Engine&) {});
    engine::GameObject& prefab = MakeTile("prefab");
    // The template survives the scene change, so the null results below come from the loss of the
    // pool's own objects and not from a missing template.
    e.DontDestroyOnLoad(prefab);
    Pool pool(prefab, 2, "particlePool");
    e.scenes().LoadScene("A");
    e.Step(kFrame);
    e.Step(kFrame);
    EXPECT_EQ(pool.GetObjectFromPool({}), nullptr);
    EXPECT_EQ(pool.GetObject(), nullptr);
    EXPECT_FALSE(pool.HaveObjectActive());
    // Nothing to check afterwards: the call only has to return without touching the clones that
    // are gone.
    pool.Recycle();
}

TEST_F(BoardModelTest, PoolStopsGrowingOnceItsTemplateIsGone) {
    engine::GameObject& prefab = MakeTile("prefab");
    Pool pool(prefab, 1, "chessPool");
    e.Destroy(prefab);
    // The step lets the destruction take effect before the pool is asked. The single clone then
    // serves the first request, and the second would need a copy of the template.
    e.Step(kFrame);
    EXPECT_EQ(pool.GetObjectFromPool({})->name(), "0");  // the clones stay usable
    EXPECT_EQ(pool.GetObjectFromPool({}), nullptr);
}

TEST(ResourcesManagerTest, PictureByExactNumberName) {
    const std::vector<std::string> sheet = {"Sheet/1", "Sheet/10", "Sheet/2"};
    // "Sheet/10" also begins with "Sheet/1", so the whole name after the slash has to match. An
    // unknown number gives an empty name, and a name without a folder is matched as it stands.
    EXPECT_EQ(ResourcesManager::GetImageByFileName(sheet, 10), "Sheet/10");
    EXPECT_EQ(ResourcesManager::GetImageByFileName(sheet, 1), "Sheet/1");
    EXPECT_EQ(ResourcesManager::GetImageByFileName(sheet, 3), "");
    EXPECT_EQ(ResourcesManager::GetImageByFileName({"7"}, 7), "7");
}

}  // namespace
}  // namespace core_test
