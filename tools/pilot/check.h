// `pilot check`: loads every scene, template and rig, and follows every path of the sound tables.
#pragma once

#include <string>
#include <vector>

namespace quillabo::pilot {

/// What is wrong with the content; nothing, one hopes.
std::vector<std::string> CheckContent();

}  // namespace quillabo::pilot
