/*
 * Turns named text values into the fields of a particle configuration. ReadEntry passes each one
 * to Store, which looks its key up among the numbers, then the colours, then a few special keys,
 * while Convert settles units and the differences between the formats. Errors end in a logged
 * warning, and the failed entry leaves its field as it was. Keys are compared as they stand, so
 * they must arrive in lower case.
 */
#include "core/particles/designer_entries.h"

#include <cctype>

namespace quillabo::designer {
namespace {

using Config = Particle2DConfig;

enum class Unit { Plain, DownInPex, Lifespan, Direction, Clockwise, Anticlockwise, NanIsZero };

struct NumberEntry {
    std::string_view key;
    // A pointer to a member, which lets one loop write to whichever field the key names.
    float Config::* field;
    Unit unit = Unit::Plain;
};

constexpr NumberEntry numberEntries[] = {
    {"sourcepositionvariancex", &Config::emitterXVariance},
    {"sourcepositionvariancey", &Config::emitterYVariance},
    {"gravityx", &Config::gravityX},
    {"gravityy", &Config::gravityY, Unit::DownInPex},
    {"particlelifespan", &Config::lifespan, Unit::Lifespan},
    {"particlelifespanvariance", &Config::lifespanVariance},
    {"startparticlesize", &Config::startSize},
    {"startparticlesizevariance", &Config::startSizeVariance},
    {"finishparticlesize", &Config::endSize},
    {"finishparticlesizevariance", &Config::endSizeVariance},
    {"angle", &Config::emitAngle, Unit::Direction},
    {"anglevariance", &Config::emitAngleVariance, Unit::Clockwise},
    {"rotationstart", &Config::startRotation, Unit::Direction},
    {"rotationstartvariance", &Config::startRotationVariance, Unit::Clockwise},
    {"rotationend", &Config::endRotation, Unit::Direction},
    {"rotationendvariance", &Config::endRotationVariance, Unit::Clockwise},
    {"speed", &Config::speed},
    {"speedvariance", &Config::speedVariance},
    {"radialacceleration", &Config::radialAcceleration},
    {"radialaccelvariance", &Config::radialAccelerationVariance},
    {"tangentialacceleration", &Config::tangentialAcceleration, Unit::DownInPex},
    {"tangentialaccelvariance", &Config::tangentialAccelerationVariance, Unit::DownInPex},
    {"maxradius", &Config::maxRadius},
    {"maxradiusvariance", &Config::maxRadiusVariance},
    {"minradius", &Config::minRadius},
    {"minradiusvariance", &Config::minRadiusVariance, Unit::NanIsZero},
    {"rotatepersecond", &Config::rotatePerSecond, Unit::Anticlockwise},
    {"rotatepersecondvariance", &Config::rotatePerSecondVariance, Unit::Anticlockwise},
};

constexpr std::pair<std::string_view, Color Config::*> colorEntries[] = {
    {"startcolor", &Config::startColor},
    {"startcolorvariance", &Config::startColorVariance},
    {"finishcolor", &Config::endColor},
    {"finishcolorvariance", &Config::endColorVariance},
};
// The order matters: a name's place here is the channel's index in the colour.
constexpr std::string_view channelNames[] = {"red", "green", "blue", "alpha"};

float Convert(std::string_view text, Unit unit, Format format) {
    constexpr float shortestLife = 0.01f;
    // Must precede the parsing, so that "nan" in any case of letters gives 0.
    if (unit == Unit::NanIsZero && LowerCase(Trim(text)) == "nan") return 0;
    float value = ParseFloat(text);
    switch (unit) {
        // An upward 100 in one format is a downward 100 in the other: Pex gives -100, Plist 100.
        case Unit::DownInPex: return format == Format::Pex ? -value : value;
        // Keeps a lifespan of 0 from stopping emission, as a particle must have a life above zero
        // to be born.
        case Unit::Lifespan: return std::max(value, shortestLife);
        // For 90, Pex gives -90 degrees and Plist -(360 - 90) = -270, which points the same way as
        // +90; both are then in radians.
        case Unit::Direction: return -glm::radians(format == Format::Pex ? value : 360 - value);
        // A spread has no starting direction, so the 360 plays no part and both formats convert
        // alike.
        case Unit::Clockwise: return -glm::radians(value);
        case Unit::Anticlockwise: return glm::radians(value);
        default: return value;
    }
}

int Whole(std::string_view text) {
    constexpr float limit = 1e9f;
    // Clamped first, because converting a float beyond the range of int is undefined. Rounds down:
    // 2.7 becomes 2, and -0.5 becomes -1.
    return static_cast<int>(std::floor(std::clamp(ParseFloat(text), -limit, limit)));
}

void Store(Config& config, Format format, std::string_view key, std::string_view value) {
    for (const NumberEntry& entry : numberEntries)
        if (key == entry.key) config.*entry.field = Convert(value, entry.unit, format);

    // What follows the prefix must be exactly a channel. "startcolorvariancered" also begins with
    // "startcolor", but "variancered" is no channel, so it reaches only the variance.
    for (auto [prefix, field] : colorEntries)
        for (int channel = 0; channel < 4; ++channel)
            if (key.starts_with(prefix) && key.substr(prefix.size()) == channelNames[channel])
                (config.*field)[channel] = ParseFloat(value);

    if (key == "maxparticles") {
        config.maxParticles = Whole(value);
    } else if (key == "emittertype") {
        int type = Whole(value);
        // Checked before the cast, so that the field never holds a value outside the two known
        // types.
        if (type != 0 && type != 1) throw Error("there is no emitter type {}", type);
        config.emitterType = static_cast<EmitterType>(type);
    } else if (key == "duration") {
        config.defaultDuration = ParseFloat(value);
        // Zero or less, such as -1, means endless. A positive duration leaves the flag as it was.
        if (config.defaultDuration <= 0) config.isLooop = true;
    }
}

}  // namespace

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // By way of unsigned char, because tolower is undefined for most negative values, which a
    // plain char may hold.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::optional<XmlNode> ReadRoot(std::string_view text, std::string_view root, const Log& log, std::string_view source) {
    try {
        XmlNode node = ParseXml(text, source);
        // Fail throws, so a wrong root takes the same way out as broken XML.
        if (node.name != root) node.Fail("should be <{}>", root);
        return node;
    } catch (const Error& error) {
        log.Warning("{}", error.what());
        return std::nullopt;
    }
}

void ReadEntry(Config& config, Format format, std::string_view key, std::string_view value, const XmlNode& entry,
               const Log& log) {
    // Caught for each entry, so one bad value does not stop the caller from reading the rest.
    try {
        entry.Blame(key, [&] { Store(config, format, key, value); });
    } catch (const Error& error) {
        log.Warning("{}", error.what());
    }
}

}  // namespace quillabo::designer
