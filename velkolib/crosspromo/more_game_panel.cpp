#include "velkolib/crosspromo/more_game_panel.hpp"

#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/table_view.hpp"
#include "platform/ui/text.hpp"
#include "velkolib/crosspromo/more_game_cell.hpp"
#include "velkolib/crosspromo/more_game_table_view_controller.hpp"
#include "velkolib/frame/common.hpp"

namespace VelkoLib {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr Color kInk = Color::Bytes(80, 62, 54);
constexpr Color kCard = Color::Bytes(255, 248, 236);
constexpr Color kRow = Color::Bytes(255, 255, 255);
constexpr Color kAccent = Color::Bytes(255, 160, 70);
constexpr Vec2 kCellSize{640.0f, 170.0f};

GameObject& Child(GameObject& parent, const char* name, Vec2 at = {}) {
    GameObject& o = parent.engine().CreateObject(name, &parent);
    o.SetLocalPosition({at.x, at.y, 0.0f});
    return o;
}

engine::Image& Box(GameObject& o, Vec2 size, Color color) {
    auto& image = o.AddComponent<engine::Image>("", size);
    image.color = color;
    return image;
}

engine::Text& Label(GameObject& parent, const char* name, Vec2 at, const std::string& text,
                    int size, Vec2 box, Color color,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto& t = Child(parent, name, at).AddComponent<engine::Text>(text, size, box);
    t.color = color;
    t.alignment = anchor;
    return t;
}

GameObject& BuildCellTemplate(GameObject& parent) {
    GameObject& cell = Child(parent, "MoreGameCell");
    // The row's full height, with a gap around its card.
    Box(cell, kCellSize, Color::Clear()).raycastTarget = false;
    Box(Child(cell, "Background"), {kCellSize.x - 10.0f, kCellSize.y - 14.0f}, kRow).raycastTarget =
        false;
    cell.AddComponent<MoreGameCell>();
    Label(cell, "NumberText", {-290.0f, 0.0f}, "1", 32, {50.0f, 60.0f}, kInk);
    Box(Child(cell, "IconImage", {-195.0f, 0.0f}), {130.0f, 130.0f}, Color::Bytes(214, 226, 228))
        .raycastTarget = false;
    const auto left = engine::TextAnchor::MiddleLeft;
    Label(cell, "TitleText", {40.0f, 30.0f}, "", 34, {290.0f, 56.0f}, kInk, left).bold = true;
    Label(cell, "SubTitleText", {40.0f, -32.0f}, "", 24, {290.0f, 44.0f}, kInk, left);
    GameObject& enter = Child(cell, "EnterButton", {245.0f, 0.0f});
    Box(enter, {130.0f, 70.0f}, kAccent);
    enter.AddComponent<engine::Button>();
    Label(enter, "Text", {}, "进入", 30, {120.0f, 60.0f}, Color::White());
    cell.SetActive(false);
    return cell;
}

GameObject& AddButton(GameObject& parent, const char* name, Vec2 at, const std::string& text,
                      std::function<void()> click) {
    GameObject& button = Child(parent, name, at);
    Box(button, {280.0f, 90.0f}, kAccent);
    button.AddComponent<engine::Button>().AddListener(std::move(click));
    Label(button, "Text", {}, text, 34, {260.0f, 80.0f}, Color::White());
    return button;
}

}  // namespace

MoreGameTableViewController& BuildMoreGamePanel(engine::Engine& engine) {
    const bool zh = Common::instance().isChineseLanguge() == 1;
    GameObject& canvas = engine.CreateObject("MoreGameCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 100;
    GameObject& panel = Child(canvas, "MoreGameUI");
    Box(panel, {3000.0f, 3000.0f}, Color(0.0f, 0.0f, 0.0f, 0.6f));
    GameObject& card = Child(panel, "Card");
    Box(card, {690.0f, 1180.0f}, kCard);
    Label(card, "Title", {0.0f, 530.0f}, zh ? "更多游戏" : "More games", 48, {600.0f, 80.0f}, kInk)
        .bold = true;

    GameObject& list = Child(card, "MoreGameTable", {0.0f, 10.0f});
    Box(list, {kCellSize.x, 5.0f * kCellSize.y}, Color::Bytes(238, 228, 214));
    auto& table = list.AddComponent<engine::TableView>();

    // On the canvas, which stays active, so that it is reachable while the panel is hidden.
    auto& controller = canvas.AddComponent<MoreGameTableViewController>();
    controller.moreGameUI = &panel;
    controller.m_tableView = &table;
    controller.cellTemplate = &BuildCellTemplate(card);

    AddButton(card, "ShowMoreGame", {-160.0f, -510.0f}, zh ? "官网" : "Web site",
              [&controller] { controller.ShowMoreGame(); });
    AddButton(card, "CloseMoreGame", {160.0f, -510.0f}, zh ? "关闭" : "Close",
              [&controller] { controller.CloseMoreGame(); });
    panel.SetActive(false);
    return controller;
}

}  // namespace VelkoLib
