// Reads the table fixtures of tests/fixtures/tables/: the number tables that
// tools/tables/table_fixtures.py writes from the design text, and the catalogue's text tables
// typed from it by hand (cells between '|', a text's own spaces kept inside double quotes).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"

namespace game::testing {

using FixtureRow = std::vector<int>;

// The lines of a fixture file but its empty and '#' comment lines.
inline std::vector<std::string> fixtureLines(const std::string& name) {
    std::ifstream in(std::string(PELIO_SOURCE_DIR) + "/tests/fixtures/tables/" + name);
    EXPECT_TRUE(in.good()) << name << " is missing";
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

// The rows of a fixture: whole numbers separated by spaces.
inline std::vector<FixtureRow> tableFixture(const std::string& name) {
    std::vector<FixtureRow> rows;
    for (const std::string& line : fixtureLines(name)) {
        std::istringstream cells(line);
        FixtureRow r;
        for (int v; cells >> v;) r.push_back(v);
        rows.push_back(r);
    }
    return rows;
}

using TextRow = std::vector<std::string>;

// The rows of a text fixture: cells separated by '|', trimmed; a cell in double quotes keeps
// the spaces inside them ("" is the empty text).
inline std::vector<TextRow> textFixture(const std::string& name) {
    std::vector<TextRow> rows;
    for (const std::string& line : fixtureLines(name)) {
        TextRow r;
        for (size_t start = 0;;) {
            const size_t bar = line.find('|', start);
            std::string cell = line.substr(start, bar == std::string::npos ? bar : bar - start);
            const size_t b = cell.find_first_not_of(' ');
            const size_t e = cell.find_last_not_of(' ');
            cell = b == std::string::npos ? "" : cell.substr(b, e - b + 1);
            if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
                cell = cell.substr(1, cell.size() - 2);
            r.push_back(cell);
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        rows.push_back(r);
    }
    return rows;
}

// The whole numbers of a cell, in order ("10 20 50" -> 10, 20, 50).
inline std::vector<int> numbersOf(const std::string& cell) {
    std::istringstream in(cell);
    std::vector<int> out;
    for (int v; in >> v;) out.push_back(v);
    return out;
}

// The words of a cell ("A_1 A_2" -> "A_1", "A_2").
inline std::vector<std::string> wordsOf(const std::string& cell) {
    std::istringstream in(cell);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

}  // namespace game::testing
