/*
 * Builds the panel's object tree in code and wires it to its controller. Small helpers make
 * children, boxes, labels and buttons; BuildCellTemplate uses them for the row that the controller
 * later copies, and BuildMoreGamePanel for everything around it. Object names matter here, since
 * MoreGameCell::Bind finds the row's parts by them. The interface language is read once during the
 * build, so the title and the two bottom buttons keep the language they were built in.
 */
#include "velkolib/crosspromo/more_game_panel.hpp"

#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/kit_style.hpp"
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

namespace kit = engine::kit;

// One row: the content width less a gap on either side. The table is five such rows high, 5 * 168
// = 840.
constexpr Vec2 kCellSize{kit::kContentWidth - 2 * kit::kGap, 168.0f};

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

// The panel's surfaces and ink carry both themes; the scene's theme pass
// picks the one that applies.
engine::Image& Themed(engine::Image& image, Color light, Color dark) {
    // Both colours are stored on the object, so the image must already be attached to it.
    kit::SetThemedColour(image.gameObject(), light, dark, false);
    return image;
}

engine::Text& Label(GameObject& parent, const char* name, Vec2 at, const std::string& text,
                    int size, Vec2 box, Color color,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
    auto& t = Child(parent, name, at).AddComponent<engine::Text>(text, size, box);
    t.alignment = anchor;
    // Colours are matched by value: the two ink colours get their dark partners, and anything
    // else, such as the white on buttons, stays the same in both themes.
    if (color == kit::kInk) {
        kit::SetThemedColour(t.gameObject(), kit::kInk, kit::kDarkInk, false);
    } else if (color == kit::kMutedInk) {
        kit::SetThemedColour(t.gameObject(), kit::kMutedInk, kit::kDarkMutedInk, false);
    } else {
        t.color = color;
    }
    return t;
}

GameObject& KitButton(GameObject& parent, const char* name, Vec2 at, Vec2 size, Color colour) {
    GameObject& button = Child(parent, name, at);
    auto& face = Box(button, size, colour);
    // The style is given the button and its face together, so the face image has to be there
    // first.
    kit::StyleButton(button.AddComponent<engine::Button>(), face);
    return button;
}

// The clear box on the cell itself is more than spacing: GetHeightForRowInTableView takes the row
// height from this object's graphic, so without it rows would have height 0.
GameObject& BuildCellTemplate(GameObject& parent) {
    GameObject& cell = Child(parent, "MoreGameCell");
    // The row's full height, with a gap around its well.
    Box(cell, kCellSize, Color::Clear()).raycastTarget = false;
    auto& well = Box(Child(cell, "Background"),
                     {kCellSize.x - 2 * kit::kGap, kCellSize.y - kit::kGap}, kit::kWell);
    kit::MakeChip(well).raycastTarget = false;
    Themed(well, kit::kWell, kit::kDarkWell);
    // It sits on the button's direct parent, where EnterButtonOnClick looks for it; an extra level
    // between cell and button would break that lookup.
    cell.AddComponent<MoreGameCell>();
    // Positions are box centres. Across the row the number spans -282 to -242, the icon -236 to
    // -116, the texts -106 to 142 and the button 148 to 260, so widening one part means moving its
    // neighbours.
    Label(cell, "NumberText", {-262.0f, 0.0f}, "1", kit::kBodySize, {40.0f, 60.0f}, kit::kMutedInk);
    auto& icon = Box(Child(cell, "IconImage", {-176.0f, 0.0f}), {120.0f, 120.0f},
                     Color::Bytes(214, 226, 228));
    icon.raycastTarget = false;
    const auto left = engine::TextAnchor::MiddleLeft;
    Label(cell, "TitleText", {18.0f, 26.0f}, "", kit::kBodySize, {248.0f, 48.0f}, kit::kInk, left)
        .bold = true;
    Label(cell, "SubTitleText", {18.0f, -26.0f}, "", kit::kCaptionSize, {248.0f, 40.0f},
          kit::kMutedInk, left);
    GameObject& enter = KitButton(cell, "EnterButton", {204.0f, 0.0f},
                                  {112.0f, kit::kSmallButtonHeight}, kit::kPrimary);
    // Moved up by half the lip to sit in the middle of the face above it. SetCellInfo replaces the
    // text with the word for the current language, finding this label by the name "Text".
    Label(enter, "Text", {0.0f, kit::kButtonLip / 2}, "进入", kit::kBodySize, {100.0f, 56.0f},
          Color::White());
    // Inactive, so that the template does not show up as a row of its own.
    cell.SetActive(false);
    return cell;
}

GameObject& AddButton(GameObject& parent, const char* name, Vec2 at, Color colour,
                      const std::string& text, std::function<void()> click) {
    // Two buttons share the card's width: both paddings and the one gap between them come off
    // first, and each button takes half of the rest.
    constexpr Vec2 kSize{(kit::kContentWidth - 2 * kit::kPadding - kit::kGap) / 2,
                         kit::kButtonHeight};
    GameObject& button = KitButton(parent, name, at, kSize, colour);
    button.GetComponent<engine::Button>()->AddListener(std::move(click));
    Label(button, "Text", {0.0f, kit::kButtonLip / 2}, text, kit::kValueSize, {kSize.x - 32, 80.0f},
          Color::White())
        .bold = true;
    return button;
}

}  // namespace

MoreGameTableViewController& BuildMoreGamePanel(engine::Engine& engine) {
    const bool zh = Common::instance().isChineseLanguge() == 1;
    GameObject& canvas = engine.CreateObject("MoreGameCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = 100;
    GameObject& panel = Child(canvas, "MoreGameUI");
    // Far larger than the card so that the shade reaches past it on all sides; as part of the
    // panel it hides with it.
    Box(panel, {3000.0f, 3000.0f}, kit::kShade);
    GameObject& card = Child(panel, "Card");
    Themed(kit::MakeSurface(Box(card, {kit::kContentWidth, 1136.0f}, kit::kSurface)), kit::kSurface,
           kit::kDarkSurface);
    // The card reaches from -568 to 568. The title takes 464 to 544 and the table, centred at 16,
    // takes -404 to 436, which leaves the space below for the buttons at -480.
    Label(card, "Title", {0.0f, 504.0f}, zh ? "更多游戏" : "More games", kit::kTitleSize,
          {kit::kContentWidth, 80.0f}, kit::kInk)
        .bold = true;

    GameObject& list = Child(card, "MoreGameTable", {0.0f, 16.0f});
    // The list's own surface is the card: rows are wells on it.
    Box(list, {kCellSize.x, 5.0f * kCellSize.y}, Color::Clear());
    auto& table = list.AddComponent<engine::TableView>();

    // On the canvas, which stays active, so that it is reachable while the panel is hidden.
    auto& controller = canvas.AddComponent<MoreGameTableViewController>();
    // Until these are set the controller has nothing to show: ReloadList returns at its table
    // check.
    controller.moreGameUI = &panel;
    controller.m_tableView = &table;
    controller.cellTemplate = &BuildCellTemplate(card);

    // Half a button plus half a gap from the middle. With a content width of 720, padding 32 and
    // gap 16, a button is 320 wide and column is 168: the inner edges lie at 8 on either side, one
    // gap apart, and the outer edges at 328, one padding inside the card.
    const float column = (kit::kContentWidth - 2 * kit::kPadding + kit::kGap) / 4;
    // The listeners hold a reference to the controller, which lives on the canvas above these
    // buttons in the same tree.
    AddButton(card, "ShowMoreGame", {-column, -480.0f}, kit::kSecondary, zh ? "官网" : "Web site",
              [&controller] { controller.ShowMoreGame(); });
    AddButton(card, "CloseMoreGame", {column, -480.0f}, kit::kNeutral, zh ? "关闭" : "Close",
              [&controller] { controller.CloseMoreGame(); });
    // Built hidden; OpenMoreGameList turns it on.
    panel.SetActive(false);
    return controller;
}

}  // namespace VelkoLib
