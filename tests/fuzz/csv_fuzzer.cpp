// Whatever was decoded must come back the same when it is written out again with every field in quotes.
#include "core/resources/csv.h"
#include "fuzz.h"

void quillabo::Fuzz(std::string_view bytes, const Log& log) {
    auto rows = CSV::Decode(bytes);
    std::string quoted;
    for (const CSV::Row& row : rows) {
        Require(!row.empty());
        for (const std::string& field : row) {
            quoted += '"';
            for (char c : field) quoted.append(c == '"' ? 2 : 1, c);
            quoted += "\",";
        }
        quoted.back() = '\n';
    }
    Require(CSV::Decode(quoted) == rows);

    for (const CSV::Row& record : CSV::Records(bytes, 3, "fuzz", log)) Require(record.size() >= 3);
}
