// Reads an emitter's parameters from the particle designer's property lists.
#pragma once

#include "core/particles/particle2d_config.h"
#include "engine/base/log.h"

namespace quillabo::PlistConfig {

/// Never throws: what cannot be read is logged with `source` and keeps its default.
Particle2DConfig ParsePlistConfig(std::string_view text, const Log& log, std::string_view source = "plist");

}  // namespace quillabo::PlistConfig
