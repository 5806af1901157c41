/*
 * Reads the text of the list document into MoreGameInfo records by wrapping it and passing each
 * record's keys to the shared JSON helpers. The same reading runs twice: as the test a downloaded
 * document must pass before it is saved, and again when the stored file is loaded.
 */
#include "velkolib/crosspromo/more_game_info.hpp"

#include "velkolib/config/json_items.hpp"

namespace VelkoLib {

std::optional<std::vector<MoreGameInfo>> ReadMoreGameInfos(std::string_view fileText) {
    // Read as a wrapped array, the form the array reader takes.
    const std::string wrapped = "{\r\n    \"Items\":" + std::string(fileText) + "\r\n}";
    // The text [{"id":7}] arrives here as {"Items":[{"id":7}]}, line breaks aside. An empty text
    // leaves "Items" without a value, which is not valid JSON.
    return json_items::ReadRecords<MoreGameInfo>(
        wrapped, "more games list", [](const json_items::Json& record) {
            // Each record starts from zeros and empty strings, so nothing carries over from the
            // record before.
            MoreGameInfo game;
            json_items::ReadInt(record, "id", game.id);
            json_items::ReadText(record, "name", game.name);
            json_items::ReadInt(record, "market", game.market);
            json_items::ReadInt(record, "status", game.status);
            json_items::ReadText(record, "appid", game.appid);
            json_items::ReadText(record, "titlecn", game.titlecn);
            json_items::ReadText(record, "titleen", game.titleen);
            json_items::ReadText(record, "subtitlecn", game.subtitlecn);
            json_items::ReadText(record, "subtitleen", game.subtitleen);
            json_items::ReadText(record, "descn", game.descn);
            json_items::ReadText(record, "desen", game.desen);
            json_items::ReadText(record, "imgcn", game.imgcn);
            json_items::ReadText(record, "imgen", game.imgen);
            json_items::ReadInt(record, "orderid", game.orderid);
            return game;
        });
}

}  // namespace VelkoLib
