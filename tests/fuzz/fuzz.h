// What the fuzz targets share. Each defines `Fuzz`, which is given any bytes at all and must return.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/log.h"

namespace quillabo {

void Fuzz(std::string_view bytes, const Log& log);

/// A broken promise counts as a crash.
inline void Require(bool promise) {
    if (!promise) std::abort();
}

}  // namespace quillabo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quillabo::Fuzz({reinterpret_cast<const char*>(data), size}, quillabo::Log(nullptr));
    return 0;
}
