#pragma once
// The play screen's own words for the states a player must read (the Crazy
// Time bar, the tool counts, the scissors view, the video refill), in both
// interface languages.
#include <string>

#include "play_screen/tools/tool_rules.hpp"

namespace play_screen {

// The Crazy Time bar's label; while Crazy Time runs it names the doubling.
std::string CrazyBarLabel(bool chinese, bool running);
// Whole seconds of Crazy Time left ("27s", "27秒").
std::string CrazySecondsLeft(bool chinese, int seconds);
// A tool's uses left in this game ("2 left"); "Used up" at 0.
std::string ToolUsesLeft(bool chinese, int left);
// The caption beside a tool's stock number.
std::string ToolStockCaption(bool chinese);
// The scissors view's instruction.
std::string ScissorsTip(bool chinese);
// What the free panel's video gives for the tool in hand ("" for none).
std::string VideoGives(bool chinese, tools::Tool tool, int amount);
// The free panel's video button and the caption of its cooldown clock.
std::string WatchVideoLabel(bool chinese);
std::string NextVideoCaption(bool chinese);

}  // namespace play_screen
