#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "game/path/ANode.h"
#include "game/path/ANodeS.h"

namespace game::path {

// Grid path finder. The search runs backwards, from the goal to the start, so the chain of
// prev_node links read from the start cell is the walking order. Straight moves cost 1,
// diagonal ones 1.4, the estimate is the Manhattan distance. The guests' routes depend on the
// exact insertion, expansion and propagation orders below: keep them.
class AStar {
  public:
    static constexpr int DIR_LEFT = 0, DIR_LEFTUP = 1, DIR_UP = 2, DIR_RIGHTUP = 3, DIR_RIGHT = 4,
                         DIR_RIGHTDOWN = 5, DIR_DOWN = 6, DIR_LEFTDOWN = 7;
    static constexpr int FINDPATH_LIMIT = 1000;

    using Cell = std::array<int, 2>;  // column, row
    using Path = std::vector<Cell>;
    using Grid = std::vector<std::vector<int>>;  // [row][column], 0 walkable

    void setMap(Grid grid);
    // The route from the start to the goal (both included); empty when the start cannot be
    // reached; none without a grid or when the goal has no walkable neighbour. After
    // FINDPATH_LIMIT nodes, the chain from the last node taken to the goal.
    std::optional<Path> findPath(int startX, int startY, int goalX, int goalY);
    // The same search into `out`, whose storage is reused; false where the above gives none
    // (`out` is then empty). The search's own nodes are kept from search to search too, so
    // a warm finder searches without allocating.
    bool findPath(int startX, int startY, int goalX, int goalY, Path& out);
    // Nodes taken from the open list by the last search.
    int lastTaken() const { return _taken; }

  private:
    void initAStar();
    bool isAvailableGrid(int x, int y) const;
    ANode* isOpen(int x, int y) const;
    ANode* isClose(int x, int y) const;
    bool makeChild(ANode* node);
    void extendChildNode(ANode* parent, int x, int y, int dir);
    void insertNode(ANode* node);
    void removeFromOpen(ANode* node);
    void makeSort(ANode* node);
    void relaxSlots(ANode* node);
    void pushIntoStack(ANode* node);
    ANode* popFromStack();
    void getBestPath(const ANode* node, Path& out) const;
    ANode* newNode();

    Grid MAP;
    ANode* OPEN = nullptr;
    ANode* CLOSE = nullptr;
    ANodeS* STACK = nullptr;
    int _startX = 0, _startY = 0;
    int _taken = 0;
    // Pools (entries never move) whose first _nodesUsed / _stackUsed entries belong to the
    // running search; the stack is the top of its pool.
    std::deque<ANode> _nodes;
    std::deque<ANodeS> _stackPool;
    size_t _nodesUsed = 0, _stackUsed = 0;
};

}  // namespace game::path
