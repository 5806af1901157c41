/*
 * Builds the share text and hands it to the device share bridge. Share plays the button sound,
 * picks the pitch by language and passes it with the store address to SendShareMsg. That method
 * uses the live GPShare object when there is one and the static CallShare otherwise.
 */
#include "velkolib/frame/social_share.hpp"

#include "velkolib/cloud/gp_share.hpp"
#include "velkolib/config/configuration.hpp"
#include "velkolib/frame/common.hpp"

namespace VelkoLib {

SocialShare* SocialShare::instance = nullptr;

void SocialShare::Awake() { instance = this; }

void SocialShare::OnDestroy() {
    // A newer button may have taken over the pointer, so it is cleared just by its holder.
    if (instance == this) instance = nullptr;
}

std::string SharePitch(bool chinese, const std::string& englishTitle,
                       const std::string& chineseTitle) {
    if (chinese) return "《" + chineseTitle + "》—简单有趣的数字游戏，看看您最大能合成多少？";
    return englishTitle + "”——Simple and fun number game. How high can you reach？ ";
}

std::string SocialShare::PitchText(bool chinese) const {
    return SharePitch(chinese, englishTitle, chineseTitle);
}

void SocialShare::Share() {
    Configuration::PlayButtonClicked();
    SendShareMsg(PitchText(Common::instance().isChineseLanguge() == 1), Configuration::STORE_URL);
}

void SocialShare::SendShareMsg(const std::string& text, const std::string& url) {
    if (GPShare* share = GPShare::instance()) {
        // Text and address are joined without a separator; the English pitch brings its own
        // trailing space.
        share->ShareToAndroid(kShareTitle, text + url);
    } else {
        GPShare::CallShare(kShareTitle, "", text + url);
    }
}

}  // namespace VelkoLib
