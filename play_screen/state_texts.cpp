/*
 * Picks the wording for a state from the language flag and the value passed in. Nothing is
 * remembered between calls, so a text already on screen has to be requested again when the
 * language or the value changes.
 */
#include "play_screen/state_texts.hpp"

namespace play_screen {

std::string CrazyBarLabel(bool chinese, bool running) {
    if (chinese) return running ? "疯狂时刻 ×2" : "疯狂时刻";
    return running ? "Crazy Time ×2" : "Crazy Time";
}

std::string CrazySecondsLeft(bool chinese, int seconds) {
    return std::to_string(seconds) + (chinese ? "秒" : "s");
}

std::string ToolUsesLeft(bool chinese, int left) {
    // Tested first, so a count below zero also reads as used up and never appears as a negative
    // number.
    if (left <= 0) return chinese ? "已用完" : "Used up";
    return chinese ? "剩" + std::to_string(left) + "次" : std::to_string(left) + " left";
}

std::string ToolStockCaption(bool chinese) { return chinese ? "库存" : "Stock"; }

std::string ScissorsTip(bool chinese) {
    return chinese ? "点击一个方块将其移除" : "Tap a tile to remove it";
}

std::string VideoGives(bool chinese, tools::Tool tool, int amount) {
    const std::string n = std::to_string(amount);
    switch (tool) {
        case tools::Tool::Sccior:
            return chinese ? "观看视频获得" + n + "把剪刀"
                           : "Watch a video to get " + n + " scissors";
        case tools::Tool::Freash:
            return chinese ? "观看视频获得" + n + "次刷新"
                           : "Watch a video to get " + n + " refreshes";
        case tools::Tool::NextOne:
            return chinese ? "观看视频获得" + n + "次换块"
                           : "Watch a video to get " + n + " piece swaps";
        // None leaves the switch for the empty string below, which also catches a value outside
        // the named tools.
        case tools::Tool::None:
            break;
    }
    return "";
}

std::string WatchVideoLabel(bool chinese) { return chinese ? "▶ 观看" : "▶ Watch"; }

std::string NextVideoCaption(bool chinese) { return chinese ? "下次视频：" : "Next video in"; }

}  // namespace play_screen
