/*
 * Holds the one shared list, created on first use.
 */
#include "velkolib/crosspromo/more_game_data_source.hpp"

namespace VelkoLib {

MoreGameDataSource& MoreGameDataSource::instance() {
    static MoreGameDataSource source;
    return source;
}

}  // namespace VelkoLib
