// Opens a page for parents in the device's browser.
#pragma once

#include <string>

namespace quillabo {

class World;

/// `address` is a web address, or the path of a page that is shipped with the game ("pages/privacy.html").
/// An empty one opens nothing.
void OpenWebPage(World& world, const std::string& address);

}  // namespace quillabo
