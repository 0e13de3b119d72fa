// Three advert networks for --test-ads. They need no connection, are always ready, and show plainly labelled
// placeholders. In the window they call back from another thread, as real ones do.
#pragma once

#include <string>

#include "bridge/plugin/ad_type.h"

namespace quillabo {

class World;

void InstallStandInNetworks(World& world);
/// What the plug-in answers when it is asked for the id of that kind.
std::string StandInAdId(AdType type);

}  // namespace quillabo
