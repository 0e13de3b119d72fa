// A description is refused as a whole, or gives only frames that lie within the picture.
#include "core/resources/atlas_description.h"
#include "engine/base/error.h"
#include "fuzz.h"

void quillabo::Fuzz(std::string_view bytes, const Log& log) try {
    for (const auto& [name, region] : ReadAtlasDescription(bytes, {256, 128}, "fuzz", log)) {
        Require(region.x >= 0 && region.width > 0 && region.max().x <= 256);
        Require(region.y >= 0 && region.height > 0 && region.max().y <= 128);
    }
} catch (const Error&) {
}
