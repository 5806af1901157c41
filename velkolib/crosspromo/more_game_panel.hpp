#pragma once
// The objects of the more-games panel: its own canvas above the screen, the
// panel "MoreGameUI" (hidden) with a title, the table view, the cell
// template and the web-site and close buttons, and the controller.
namespace engine {
class Engine;
}

namespace VelkoLib {

class MoreGameTableViewController;

MoreGameTableViewController& BuildMoreGamePanel(engine::Engine& engine);

}  // namespace VelkoLib
