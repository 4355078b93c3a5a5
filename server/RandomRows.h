#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "server/Database.h"
#include "server/Statement.h"

namespace server {

// Up to `want` distinct rows of a table keyed by `idx`, taken at random positions, none of
// them the asking player's. Probing random idx values keeps it cheap however large the
// table; a final in-order pass tops up a small or sparse table.
class RandomRows {
  public:
    struct Query {
        std::string table;    // holds `idx` and `custno`
        std::string columns;  // first column must be idx
        std::string filter;   // extra condition ("removed = 0"), or empty
        int64_t excludeCustno = 0;
        size_t want = 1;
        int probes = 8;
    };
    using RowFn = std::function<nlohmann::json(const Statement&)>;

    static nlohmann::json pick(Database& db, const Query& q, const RowFn& row);
};

}  // namespace server
