// Reads the number-table fixtures that tools/tables/table_fixtures.py writes from the design
// text into tests/fixtures/tables/.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"

namespace game::testing {

using FixtureRow = std::vector<int>;

// The rows of a fixture: whole numbers separated by spaces; '#' lines are comments.
inline std::vector<FixtureRow> tableFixture(const std::string& name) {
    std::ifstream in(std::string(PELIO_SOURCE_DIR) + "/tests/fixtures/tables/" + name);
    EXPECT_TRUE(in.good()) << name << " is missing: run tools/tables/table_fixtures.py";
    std::vector<FixtureRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        FixtureRow r;
        for (int v; cells >> v;) r.push_back(v);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace game::testing
