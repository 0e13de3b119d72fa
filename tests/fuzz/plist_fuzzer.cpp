// The reader never throws, whatever the file holds.
#include "core/particles/plist_config.h"
#include "fuzz.h"

void quillabo::Fuzz(std::string_view bytes, const Log& log) {
    PlistConfig::ParsePlistConfig(bytes, log);
}
