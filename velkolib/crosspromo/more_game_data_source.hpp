#pragma once
// The in-app list of the maker's other games: one entry per game, in the
// order their icons became ready.
#include <memory>
#include <string>
#include <vector>

namespace VelkoLib {

// An icon made into a sprite (empty sprite: no icon).
struct MoreGameTexture {
    std::string sprite;
    int width = 0;
    int height = 0;
};

struct MoreGameCellInfo {
    std::string title;
    std::string subTitle;
    std::string appid;
    MoreGameTexture tex;
};

class MoreGameDataSource {
  public:
    static MoreGameDataSource& instance();
    std::vector<std::shared_ptr<MoreGameCellInfo>> cellList;
};

}  // namespace VelkoLib
