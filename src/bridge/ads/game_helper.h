// The game's one way to ask for an interstitial.
#pragma once

namespace quillabo {

class World;

namespace GameHelper {

/// Shows one if one is ready: after the blocker, or at once.
void ShowFullScreenAds(World& world, bool withLoading);

}  // namespace GameHelper
}  // namespace quillabo
