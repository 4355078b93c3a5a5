/*
 * Collects up to q.want distinct rows, leaving out those of one customer. Random starting points
 * are tried first, at most one row for each; if they fall short, rows from the lowest idx upwards
 * fill the gap. Both passes go through take, which skips idx values already in seen.
 */
#include "server/RandomRows.h"

#include <algorithm>
#include <vector>

#include "server/Crypto.h"

namespace server {

using nlohmann::json;

json RandomRows::pick(Database& db, const Query& q, const RowFn& row) {
    int64_t maxIdx = 0;
    {
        Statement st = db.prepare("SELECT MAX(idx) FROM " + q.table);
        if (st.step()) maxIdx = st.getInt(0);
    }
    const std::string select = "SELECT " + q.columns + " FROM " + q.table + " WHERE " +
                               (q.filter.empty() ? "" : q.filter + " AND ") + "custno <> ? ";
    json rows = json::array();
    std::vector<int64_t> seen;
    auto take = [&](Statement& st, size_t most) {
        size_t taken = 0;
        while (taken < most && rows.size() < q.want && st.step()) {
            // The first of q.columns has to be idx, since duplicates are recognised by it.
            int64_t idx = st.getInt(0);
            if (std::find(seen.begin(), seen.end(), idx) != seen.end()) continue;
            seen.push_back(idx);
            rows.push_back(row(st));
            ++taken;
        }
    };
    for (int probe = 0; probe < q.probes && rows.size() < q.want && maxIdx > 0; ++probe) {
        int64_t start =
            1 + static_cast<int64_t>(Crypto::randomBelow(static_cast<uint64_t>(maxIdx)));
        Statement st = db.prepare(select + "AND idx >= ? ORDER BY idx LIMIT 3");
        st.bind(1, q.excludeCustno).bind(2, start);
        take(st, 1);
    }
    if (rows.size() < q.want) {
        // Everything already taken can be among the first rows: read past it.
        Statement st = db.prepare(select + "ORDER BY idx LIMIT ?");
        // With want = 5 and 3 rows already taken, up to 10 are read; if there are that many, at
        // least 7 of them are new.
        st.bind(1, q.excludeCustno).bind(2, static_cast<int64_t>(q.want * 2));
        take(st, q.want);
    }
    return rows;
}

}  // namespace server
