// What the two file formats of the particle designer have in common: named numbers, and the fields they go to.
#pragma once

#include <string>
#include <string_view>

#include "core/particles/particle2d_config.h"
#include "engine/assets/xml.h"
#include "engine/base/log.h"

namespace quillabo::designer {

std::string LowerCase(std::string_view text);

/// The root element of a file, or nothing, with the fault logged, if it is no XML or has another root.
std::optional<XmlNode> ReadRoot(std::string_view text, std::string_view root, const Log& log, std::string_view source);

/// The formats differ in which way is up, and in where angles start.
enum class Format { Pex, Plist };

/// Stores one entry, named as property lists do ("gravityx", "startcolorred"). Other names are ignored; a value that
/// is no number is logged with the place of `entry` and skipped.
void ReadEntry(Particle2DConfig& config, Format format, std::string_view key, std::string_view value,
               const XmlNode& entry, const Log& log);

}  // namespace quillabo::designer
