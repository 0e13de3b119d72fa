// Reads an emitter's parameters from the particle designer's own XML format.
#pragma once

#include "core/particles/particle2d_config.h"
#include "engine/base/log.h"

namespace quillabo::PexConfig {

/// Never throws: what cannot be read is logged with `source` and keeps its default.
Particle2DConfig ParsePexConfig(std::string_view text, const Log& log, std::string_view source = "pex");

}  // namespace quillabo::PexConfig
