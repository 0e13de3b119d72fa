// Reads the game's tables. Its rules are its own: quotes open only at the start of a field, rows end at line feeds
// alone (a carriage return stays in the last field), and one empty line between rows is skipped. It never fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillabo {

class Log;

namespace CSV {

using Row = std::vector<std::string>;

std::vector<Row> Decode(std::string_view text);

/// The rows below the header that have at least `width` fields. The others are reported, with `source`.
std::vector<Row> Records(std::string_view text, size_t width, std::string_view source, const Log& log);

}  // namespace CSV
}  // namespace quillabo
