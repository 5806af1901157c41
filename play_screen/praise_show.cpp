/*
 * Plays the praise's sound first, so it is heard even in a scene without a banner. The picture is
 * changed before the object is switched off and on, so the new showing starts with it.
 */
#include "play_screen/praise_show.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/ui/image.hpp"
#include "presentation/sound_setting.hpp"

namespace play_screen {

void ShowPraise(const PlaySceneRefs& scene, praise_table::Praise praise) {
    if (praise == praise_table::Praise::None) return;
    presentation::PlayClip(scene.ScoreMusicManager, praise_table::SoundOf(praise));
    if (!scene.Good) return;
    if (auto* image = scene.Good->GetComponentInChildren<engine::Image>(true)) {
        image->sprite = praise_table::BannerOf(praise);
    }
    scene.Good->SetActive(false);  // restarts the banner's animation when shown again
    scene.Good->SetActive(true);
}

}  // namespace play_screen
