// Registers the game's pictures and sounds. All of them are made by our own
// code when first used: nothing is loaded from files except the typeface.
#include <memory>
#include <string>

#include "platform/desktop/art/banner_art.hpp"
#include "platform/desktop/art/icon_art.hpp"
#include "platform/desktop/art/kit_art.hpp"
#include "platform/desktop/art/tile_art.hpp"
#include "platform/desktop/art/tutorial_art.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/desktop/fonts.hpp"
#include "platform/desktop/sound/game_clips.hpp"
#include "platform/engine/resources.hpp"
#include "platform/ui/kit_sprites.hpp"

namespace desktop {

// Registering only stores paths with callbacks. Each lambda captures by value, because the tables,
// loop variables and parameters used here end with this function while the callbacks live on.
void RegisterGeneratedAssets(engine::Resources& resources, std::function<bool()> colourBlindTiles) {
    // Shared by the generators that write words; lives as long as they do.
    auto fonts = std::make_shared<Fonts>();

    std::vector<std::string> tiles;
    // The faces are named by their number, from "1" up to kTileCount, which lets the generator
    // below turn a name back into its number with std::stoi.
    for (int n = 1; n <= art::kTileCount; ++n) tiles.push_back(std::to_string(n));
    resources.RegisterSheet(kTileSheetPath, tiles, [colourBlindTiles](const std::string& name) {
        // The setting is asked for each time a tile is made, not at registration, so a tile made
        // after a change gets the new palette. An empty function counts as off.
        const bool clear = colourBlindTiles && colourBlindTiles();
        return art::TilePicture(std::stoi(name), 160,
                                clear ? art::TilePalette::ColourBlind : art::TilePalette::Original);
    });
    // The highlight face is looked up under both spellings.
    resources.RegisterSprite("Sprites/BG/y", [] { return art::HighlightPicture(); });
    resources.RegisterSprite("Sprites/Bg/y", [] { return art::HighlightPicture(); });

    using art::Icon;
    // One Icon value serves both the On and the Off path of a button, told apart by enabled. Sound
    // differs: its two states are separate icons, and both are drawn enabled.
    const struct {
        const char* path;
        Icon icon;
        bool enabled;
    } icons[] = {
        {"Sprites/icon/OnSccior", Icon::Scissors, true},
        {"Sprites/icon/OffSccior", Icon::Scissors, false},
        {"Sprites/icon/OnFreash", Icon::Refresh, true},
        {"Sprites/icon/OffFreash", Icon::Refresh, false},
        {"Sprites/icon/OnNextOne", Icon::NextOne, true},
        {"Sprites/icon/OffNextOne", Icon::NextOne, false},
        {"Sprites/icon/soundon", Icon::SoundOn, true},
        {"Sprites/icon/soundoff", Icon::SoundOff, true},
    };
    for (const auto& i : icons) {
        // Copied out of the row because i refers into the local array; a lambda holding that
        // reference would dangle once this function returns.
        const Icon icon = i.icon;
        const bool enabled = i.enabled;
        resources.RegisterSprite(i.path,
                                 [icon, enabled] { return art::IconPicture(icon, enabled); });
    }

    using art::KitPicture;
    namespace kit = engine::kit_sprites;
    const struct {
        const char* path;
        KitPicture picture;
    } kitPictures[] = {
        {kit::kButton, KitPicture::Button},
        {kit::kButtonPressed, KitPicture::ButtonPressed},
        {kit::kButtonDisabled, KitPicture::ButtonDisabled},
        {kit::kCard, KitPicture::Card},
        {kit::kChip, KitPicture::Chip},
        {kit::kOutline, KitPicture::Outline},
        {kit::kDisc, KitPicture::Disc},
        {kit::kDiscPressed, KitPicture::DiscPressed},
        {kit::kDiscDisabled, KitPicture::DiscDisabled},
    };
    for (const auto& k : kitPictures) {
        // A copy for the lambda, for the same reason as with the icons.
        const KitPicture picture = k.picture;
        resources.RegisterSprite(k.path, [picture] { return art::KitPictureOf(picture); });
    }
    // The path is the kit's glyph prefix followed by the name, and the lambda keeps the bare name
    // to draw from.
    for (const std::string& glyph : art::GlyphNames()) {
        resources.RegisterSprite(kit::kGlyphPrefix + glyph,
                                 [glyph] { return art::GlyphPicture(glyph); });
    }

    using art::Praise;
    const struct {
        const char* path;
        Praise praise;
    } banners[] = {{"Sprites/English/good", Praise::Good},
                   {"Sprites/English/cool", Praise::Cool},
                   {"Sprites/English/wonderful", Praise::Wonderful},
                   {"Sprites/English/clear", Praise::Clear}};
    for (const auto& b : banners) {
        const Praise praise = b.praise;
        // Fonts opens its file on the first Get, so registering these word pictures does not read
        // the typeface. The banners, badges and tutorial pages share one Fonts object and with it
        // one open face.
        resources.RegisterSprite(b.path,
                                 [fonts, praise] { return art::PraisePicture(*fonts, praise); });
    }
    // The flag is true for the Chinese path and false for the English one, as with the tutorial
    // pages below.
    resources.RegisterSprite("Sprites/Chinese/new",
                             [fonts] { return art::NewBadgePicture(*fonts, true); });
    resources.RegisterSprite("Sprites/English/new",
                             [fonts] { return art::NewBadgePicture(*fonts, false); });

    // Six modes with two pages in two languages make 24 pictures; mode 3, page 2 is registered as
    // Sprites/Chinese/jc3_2Ch and Sprites/English/jc3_2En.
    for (int mode = 1; mode <= 6; ++mode) {
        for (int page = 1; page <= 2; ++page) {
            const std::string stem = "jc" + std::to_string(mode) + "_" + std::to_string(page);
            resources.RegisterSprite("Sprites/Chinese/" + stem + "Ch", [fonts, mode, page] {
                return art::TutorialPicture(*fonts, mode, page, true);
            });
            resources.RegisterSprite("Sprites/English/" + stem + "En", [fonts, mode, page] {
                return art::TutorialPicture(*fonts, mode, page, false);
            });
        }
    }

    // A mutable reference, so that the generator can be moved out of the clip instead of copied;
    // clip.make must not be used afterwards. The length is passed separately and so is known
    // without running the generator.
    for (auto& clip : sound::GameClips()) {
        resources.RegisterClip(clip.path, static_cast<float>(clip.seconds), std::move(clip.make));
    }
}

}  // namespace desktop
