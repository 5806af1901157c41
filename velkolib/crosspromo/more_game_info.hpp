#pragma once
// One promoted game as "moregame.json" lists it, and the reading of that file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VelkoLib {

struct MoreGameInfo {
    int id = 0;
    std::string name;
    int market = 0;
    int status = 0;
    std::string appid;
    std::string titlecn;
    std::string titleen;
    std::string subtitlecn;
    std::string subtitleen;
    std::string descn;
    std::string desen;
    std::string imgcn;  // icon file name, used for both languages
    std::string imgen;
    int orderid = 0;
};

// The games of the file's text (a JSON array of records), in file order;
// nothing (logged) when it is not such an array.
std::optional<std::vector<MoreGameInfo>> ReadMoreGameInfos(std::string_view fileText);

}  // namespace VelkoLib
