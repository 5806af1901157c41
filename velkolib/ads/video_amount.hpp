#pragma once
// The rewarded-video distribution table.
#include <string>

#include "velkolib/ads/ad_table.hpp"

namespace VelkoLib {

class VideoAmount {
  public:
    static VideoAmount& instance();
    static void ResetInstance();

    AdTable ad_videos;

    // Overwrites the entry of network adName; unknown names and network ids
    // outside 0..9 change nothing.
    void SetVideoValue(int index, const std::string& adName, int value, int group);

  private:
    VideoAmount();
};

}  // namespace VelkoLib
