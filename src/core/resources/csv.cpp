/*
 * Splits text into rows of fields in one pass, then lets Records drop the header and the rows that
 * are too short.
 */
#include "core/resources/csv.h"

#include <utility>

#include "engine/base/log.h"

namespace quillabo::CSV {

std::vector<Row> Decode(std::string_view text) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool inQuotes = false, fieldStart = true;

    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Serves two rules: a doubled quote inside quotes stands for one quote, and a doubled line
        // feed ends one row, not two.
        bool doubled = i + 1 < text.size() && text[i + 1] == c;
        if (inQuotes) {
            inQuotes = c != '"' || doubled;
            if (inQuotes) field += c;
            if (c == '"' && doubled) ++i;
        } else if (c == ',' || c == '\n') {
            row.push_back(std::exchange(field, {}));
            fieldStart = true;
            if (c == '\n') rows.push_back(std::exchange(row, {}));
            if (c == '\n' && doubled) ++i;
        } else if (c == '"' && fieldStart) {
            inQuotes = true;
        } else {
            field += c;
            fieldStart = false;
        }
    }

    // Ends a last row that has no line feed. After a final comma the row is not empty, so "a,"
    // still gives two fields.
    if (!field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Row> Records(std::string_view text, size_t width, std::string_view source, const Log& log) {
    std::vector<Row> rows = Decode(text), records;
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() >= width) {
            records.push_back(std::move(rows[i]));
        } else {
            // Rows count from 1 with the header as the first; skipped empty lines are not counted.
            log.Warning("{}: row {} has {} of {} fields and is skipped", source, i + 1, rows[i].size(), width);
        }
    }
    return records;
}

}  // namespace quillabo::CSV
