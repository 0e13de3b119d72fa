/*
 * Pairs each key element of a top-level dict with the sibling after it and passes both to
 * designer::ReadEntry.
 */
#include "core/particles/plist_config.h"

#include "core/particles/designer_entries.h"

namespace quillabo::PlistConfig {

Particle2DConfig ParsePlistConfig(std::string_view text, const Log& log, std::string_view source) {
    using designer::LowerCase;
    Particle2DConfig config;
    auto root = designer::ReadRoot(text, "plist", log, source);
    if (!root) return config;
    for (const XmlNode& dict : root->children) {
        if (dict.name != "dict") continue;
        // Steps by one, so a key that lacks its value does not shift the pairs after it. A last
        // key with nothing behind it is ignored.
        for (size_t i = 0; i + 1 < dict.children.size(); ++i) {
            const XmlNode &key = dict.children[i], &value = dict.children[i + 1];
            if (LowerCase(key.name) == "key")
                designer::ReadEntry(config, designer::Format::Plist, LowerCase(Trim(key.text)), value.text, value, log);
        }
    }
    return config;
}

}  // namespace quillabo::PlistConfig
