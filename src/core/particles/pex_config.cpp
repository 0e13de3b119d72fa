/*
 * Turns each attribute below the root into a key and a value for designer::ReadEntry, with the
 * text in lower case first so that spelling in capitals does not matter.
 */
#include "core/particles/pex_config.h"

#include "core/particles/designer_entries.h"

namespace quillabo::PexConfig {

Particle2DConfig ParsePexConfig(std::string_view text, const Log& log, std::string_view source) {
    Particle2DConfig config;
    auto root = designer::ReadRoot(designer::LowerCase(text), "particleemitterconfig", log, source);
    if (!root) return config;
    for (const XmlNode& entry : root->children) {
        for (const auto& [part, value] : entry.attributes) {
            // An attribute x of an element gravity gives gravityx; one named value gives just
            // gravity.
            std::string key = part == "value" ? entry.name : entry.name + part;
            designer::ReadEntry(config, designer::Format::Pex, key, value, entry, log);
        }
    }
    return config;
}

}  // namespace quillabo::PexConfig
