// Counts heap allocations, by replacing the global operator new in the benchmark program.
#pragma once

#include <cstddef>

namespace quillabo {

/// How many allocations the calling thread has made so far.
size_t AllocationCount();

}  // namespace quillabo
