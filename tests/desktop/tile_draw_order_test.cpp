// Tiles as the player sees them while they move: a tile and its number are
// one unit in the draw order, and a clipped subtree never paints outside its
// rectangle (tiles dropping in from above the board).
#include <gtest/gtest.h>

#include <string>

#include "platform/render/particle_system.hpp"
#include "platform/render/sorting_group.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_mesh.hpp"
#include "platform/render/world_clip.hpp"
#include "tests/desktop/paint_fixture.hpp"

namespace {

using namespace engine;
using desktop_test::Near;
using desktop_test::PaintFixture;

class TileDrawOrder : public PaintFixture {
  protected:
    // A tile as the game builds it: a picture child and a number child a
    // little in front, under one root that carries a sorting group.
    GameObject& Tile(Vec3 at, Color color, const std::string& number, bool grouped = true,
                     GameObject* parent = nullptr) {
        GameObject& tile = engine.CreateObject("Chess", parent);
        tile.SetLocalPosition(at);
        if (grouped) tile.AddComponent<SortingGroup>();
        GameObject& picture = engine.CreateObject("Sprite", &tile);
        picture.AddComponent<SpriteRenderer>("test/white", Vec2{2, 2}).color = color;
        GameObject& text = engine.CreateObject("Text", &tile);
        text.SetLocalPosition({0, 0, -0.05f});
        text.AddComponent<TextMesh>(number, 200).color = Color::White();
        return tile;
    }
    // Pixels in the box that are white ink of a number.
    int White(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) n += Near(At(x, y), 255, 255, 255, 60);
        }
        return n;
    }
};

TEST_F(TileDrawOrder, ATileInFrontCoversTheNumberOfTheTileBehindIt) {
    struct Case {
        const char* name;
        bool grouped;
        int whiteUnderTheFrontTile;  // 0: covered; -1: some shows through
    };
    // The ungrouped case shows the fault the group mends: texts sort above
    // every picture, so the number behind shows through the tile in front.
    for (const Case c : {Case{"grouped tiles", true, 0}, Case{"loose parts", false, -1}}) {
        SCOPED_TRACE(c.name);
        GameObject& resting = Tile({0, 0, 0}, Color::Bytes(200, 40, 40), "8", c.grouped);
        // A moving tile in front (smaller z), shifted by a third of a tile.
        GameObject& moving = Tile({0.8f, 0, -1}, Color::Bytes(40, 40, 200), "2", c.grouped);
        Paint();
        // Tiles are 20 pixels square, numbers about 11 wide: the resting "8"
        // spans x 40..50, the moving tile x 43..63 with its "2" from x 48.
        // Between x 43 and 47 only the resting tile's "8" could be white.
        const int white = White(43, 72, 47, 88);
        if (c.whiteUnderTheFrontTile == 0) {
            EXPECT_EQ(white, 0) << "the resting tile's number shows through the moving tile";
            EXPECT_TRUE(Near(At(44, 89), 40, 40, 200)) << At(44, 89);
        } else {
            EXPECT_GT(white, 0);
        }
        EXPECT_GT(White(50, 72, 57, 88), 0) << "the moving tile shows its own number";
        EXPECT_GT(White(38, 72, 42, 88), 0) << "the visible part of the 8 still shows";
        engine.Destroy(resting);
        engine.Destroy(moving);
    }
}

TEST_F(TileDrawOrder, ATileBehindStaysWholeBehind) {
    Tile({0, 0, 0}, Color::Bytes(200, 40, 40), "8");
    // Passing under the resting tile: its number must not show on top.
    Tile({0.8f, 0, 1}, Color::Bytes(40, 40, 200), "2");
    Paint();
    // The "2" behind spans x 48..58; right of the "8" (x 51..55) it would show.
    EXPECT_EQ(White(51, 72, 55, 88), 0) << "the number of the tile behind paints over the front";
    EXPECT_TRUE(Near(At(53, 89), 200, 40, 40)) << At(53, 89);
    EXPECT_TRUE(Near(At(61, 89), 40, 40, 200)) << "the part behind that sticks out shows";
}

TEST_F(TileDrawOrder, GroupsSortByTheirOwnOrderAndEffectsStayAbove) {
    // A higher group order wins over depth, like a sprite's sorting order.
    GameObject& low = Tile({0, 0, -5}, Color::Bytes(200, 40, 40), "");
    GameObject& high = Tile({0.7f, 0, 5}, Color::Bytes(40, 40, 200), "");
    high.GetComponent<SortingGroup>()->sortingOrder = 1;
    // A sprite of a higher sorting order outside any group paints over both.
    GameObject& banner = engine.CreateObject("Banner");
    banner.SetLocalPosition({0, 0, 9});
    banner.AddComponent<SpriteRenderer>("test/white", Vec2{0.6f, 0.6f}).sortingOrder = 5;
    Paint();
    EXPECT_TRUE(Near(At(50, 88), 40, 40, 200)) << At(50, 88);
    EXPECT_TRUE(Near(At(45, 80), 255, 255, 255)) << At(45, 80);
    EXPECT_TRUE(Near(At(38, 88), 200, 40, 40)) << At(38, 88);
    (void)low;
}

TEST_F(TileDrawOrder, ClonesKeepTheirGroupAndClip) {
    GameObject& templates = engine.CreateObject("Templates");
    GameObject& prototype = Tile({0, 0, 0}, Color::Bytes(200, 40, 40), "8", true, &templates);
    prototype.AddComponent<WorldClip>(Vec2{-10, -10}, Vec2{10, 0.5f});
    templates.SetActive(false);
    GameObject& copy = engine.Instantiate(prototype);
    copy.SetActive(true);
    copy.SetLocalPosition({0, 0, 0});
    Tile({0.8f, 0, -1}, Color::Bytes(40, 40, 200), "2");
    Paint();
    EXPECT_EQ(White(43, 75, 47, 88), 0);
    // Clipped above y = 0.5 (pixel row 75): the copy's top part is not drawn.
    EXPECT_TRUE(Near(At(38, 72), 0, 0, 0)) << At(38, 72);
    EXPECT_TRUE(Near(At(38, 78), 200, 40, 40)) << At(38, 78);
}

class WorldClipping : public TileDrawOrder {
  protected:
    // The board: world x −3…3, y −2…4 (pixels x 15…75, rows 40…100).
    GameObject& Board() {
        GameObject& board = engine.CreateObject("Board");
        board.AddComponent<WorldClip>(Vec2{-3, -2}, Vec2{3, 4});
        return board;
    }
};

TEST_F(WorldClipping, PartsOfTheSubtreeShowOnlyInsideTheRectangle) {
    struct Case {
        const char* name;
        Vec3 at;                 // tile centre in world units
        int insideX, insideY;    // a pixel inside the board the tile covers, or -1
        int outsideX, outsideY;  // a pixel outside the board the tile would cover
    };
    const Case cases[] = {
        {"dropping in from above", {0, 5, 0}, -1, -1, 45, 25},
        {"half way in at the top", {0, 4, 0}, 45, 45, 45, 35},
        {"across the left edge", {-3, 0, 0}, 20, 80, 10, 80},
        {"half way out at the bottom", {0, -2, 0}, 45, 95, 45, 105},
    };
    GameObject& board = Board();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& tile = Tile(c.at, Color::Bytes(200, 40, 40), "", true, &board);
        Paint();
        if (c.insideX >= 0) {
            EXPECT_TRUE(Near(At(c.insideX, c.insideY), 200, 40, 40)) << At(c.insideX, c.insideY);
        }
        EXPECT_TRUE(Near(At(c.outsideX, c.outsideY), 0, 0, 0)) << At(c.outsideX, c.outsideY);
        engine.Destroy(tile);
    }
}

TEST_F(WorldClipping, NumbersAndEffectsAreClippedButOthersAreNot) {
    GameObject& board = Board();
    // A number sticking out above the board; the score sits there.
    GameObject& tile = Tile({0, 4.3f, 0}, Color::Bytes(200, 40, 40), "8", true, &board);
    GameObject& burst = engine.CreateObject("Burst", &tile);
    auto& p = burst.AddComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.startSpeed = 0.0f;
    p.startSize = 1.0f;
    // Outside the board's subtree nothing is clipped.
    GameObject& score = engine.CreateObject("Score");
    score.SetLocalPosition({-2, 6, 0});
    score.AddComponent<SpriteRenderer>("test/white", Vec2{1, 1}).color = Color::Bytes(0, 200, 0);
    engine.Step(1.0f / 60.0f);
    p.Play();
    Paint();
    EXPECT_EQ(White(30, 20, 60, 40), 0) << "nothing of the tile paints above the board";
    EXPECT_GT(White(30, 40, 60, 50), 0) << "the lower part of the 8 and the burst show";
    EXPECT_TRUE(Near(At(25, 20), 0, 200, 0)) << At(25, 20);
}

}  // namespace
