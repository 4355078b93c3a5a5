/*
 * Finds a grid route by expanding cells outward from the goal until the start is taken from the
 * open list. OPEN is a linked list sorted by value_factor, and CLOSE links the cells already
 * expanded through the same next_node field, so a node is in one list at a time. When a cheaper
 * way to a known cell turns up, its cost is passed on through the neighbour links with a small
 * stack. Nodes come from pools that each search uses again from the beginning, so node pointers
 * are good only until the next search.
 */
#include "game/path/AStar.h"

#include <cstdlib>

namespace game::path {

namespace {
// Indexed by the DIR_ constants, with y growing downwards: DIR_LEFTDOWN is 7 and gives (-1, 1).
// Even directions are straight, odd ones diagonal, and stepCost relies on that.
constexpr int DX[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int DY[8] = {0, -1, -1, -1, 0, 1, 1, 1};
constexpr bool straight(int dir) {
    return dir % 2 == 0;
}
constexpr double stepCost(int dir) {
    return straight(dir) ? 1.0 : 1.4;
}
}  // namespace

void AStar::setMap(Grid grid) {
    MAP = std::move(grid);
    // A search makes one node a cell at most, so that pool never grows once the map is in; the
    // stack rarely holds more.
    size_t cells = 1;
    // One more than the number of cells, because the goal gets its node without being checked
    // against the grid.
    for (const auto& row : MAP) cells += row.size();
    if (_nodes.size() < cells) _nodes.resize(cells);
    if (_stackPool.size() < cells) _stackPool.resize(cells);
}

void AStar::initAStar() {
    OPEN = CLOSE = nullptr;
    STACK = nullptr;
    _nodesUsed = _stackUsed = 0;
    _taken = 0;
}

ANode* AStar::newNode() {
    // Growing a deque at its end leaves existing elements in place, so the pointers in the lists
    // stay valid.
    if (_nodesUsed == _nodes.size()) _nodes.emplace_back();
    ANode* n = &_nodes[_nodesUsed++];
    *n = ANode{};
    return n;
}

std::optional<AStar::Path> AStar::findPath(int startX, int startY, int goalX, int goalY) {
    Path out;
    if (!findPath(startX, startY, goalX, goalY, out)) return std::nullopt;
    return out;
}

bool AStar::findPath(int startX, int startY, int goalX, int goalY, Path& out) {
    out.clear();
    initAStar();
    if (MAP.empty()) return false;
    _startX = startX;
    _startY = startY;
    // The goal is the root, with degree 0. As every step costs more than 0, no cheaper way to it
    // is ever found and its prev_node stays null, which ends each chain.
    ANode* goal = newNode();
    goal->gx = goalX;
    goal->gy = goalY;
    goal->distance = std::abs(startX - goalX) + std::abs(startY - goalY);
    goal->value_factor = goal->distance + goal->degree;
    insertNode(goal);
    ANode* last = nullptr;
    for (int i = 0; i < FINDPATH_LIMIT; ++i) {
        // Every reachable cell is used up without meeting the start: this counts as a finished
        // search with an empty path.
        if (!OPEN) return true;
        ANode* node = OPEN;
        OPEN = node->next_node;
        node->next_node = CLOSE;
        CLOSE = node;
        last = node;
        ++_taken;
        // Tested when a node is taken, not when it is first seen. From start (3,1) to goal (1,1)
        // on open ground, (1,1), (2,1) and (3,1) are taken, and the path lists them in reverse.
        if (node->gx == startX && node->gy == startY) {
            getBestPath(node, out);
            return true;
        }
        bool any = makeChild(node);
        // Only the goal's own expansion can end the search this way; later dead ends just add
        // nothing.
        if (i == 0 && !any) return false;
    }
    getBestPath(last, out);
    return true;
}

bool AStar::isAvailableGrid(int x, int y) const {
    if (MAP.empty() || y < 0 || y >= static_cast<int>(MAP.size())) return false;
    if (x < 0 || x >= static_cast<int>(MAP.front().size())) return false;
    const auto& row = MAP[static_cast<size_t>(y)];
    // Rows may differ in length, so x is checked against this row as well as the first.
    return x < static_cast<int>(row.size()) && row[static_cast<size_t>(x)] == 0;
}

ANode* AStar::isOpen(int x, int y) const {
    for (ANode* n = OPEN; n; n = n->next_node)
        if (n->gx == x && n->gy == y) return n;
    return nullptr;
}

ANode* AStar::isClose(int x, int y) const {
    for (ANode* n = CLOSE; n; n = n->next_node)
        if (n->gx == x && n->gy == y) return n;
    return nullptr;
}

bool AStar::makeChild(ANode* node) {
    // Straight directions come before diagonals. Together with the tie rule in insertNode, this
    // order decides between routes of equal value.
    static constexpr int ORDER[8] = {DIR_DOWN,      DIR_RIGHT,  DIR_LEFT,    DIR_UP,
                                     DIR_RIGHTDOWN, DIR_LEFTUP, DIR_RIGHTUP, DIR_LEFTDOWN};
    bool any = false;
    for (int dir : ORDER) {
        int x = node->gx + DX[dir], y = node->gy + DY[dir];
        if (!isAvailableGrid(x, y)) continue;
        extendChildNode(node, x, y, dir);
        any = true;
    }
    return any;
}

void AStar::extendChildNode(ANode* parent, int x, int y, int dir) {
    // The cost runs from the goal: a parent at 1 with a diagonal step gives 2.4.
    const double cost = parent->degree + stepCost(dir);
    if (ANode* n = isOpen(x, y)) {
        parent->direct[static_cast<size_t>(dir)] = n;
        if (cost < n->degree) {
            n->prev_node = parent;
            n->degree = cost;
            n->value_factor = n->distance + cost;
            // The list is sorted by value_factor, so a node whose value dropped must be taken out
            // and inserted again.
            removeFromOpen(n);
            insertNode(n);
        }
    } else if (ANode* c = isClose(x, y)) {
        parent->direct[static_cast<size_t>(dir)] = c;
        if (cost < c->degree) {
            c->prev_node = parent;
            c->degree = cost;
            c->value_factor = c->distance + cost;
            // A closed cell can still get cheaper, because the Manhattan estimate counts 2 for a
            // diagonal step that costs 1.4. Its neighbours were costed from the old value and have
            // to be updated.
            makeSort(c);
        }
    } else {
        ANode* k = newNode();
        k->gx = x;
        k->gy = y;
        k->prev_node = parent;
        k->degree = cost;
        k->distance = std::abs(_startX - x) + std::abs(_startY - y);
        k->value_factor = k->distance + k->degree;
        insertNode(k);
        parent->direct[static_cast<size_t>(dir)] = k;
    }
}

void AStar::insertNode(ANode* node) {
    if (!OPEN) {
        node->next_node = nullptr;
        OPEN = node;
        return;
    }
    ANode* prev = nullptr;
    ANode* cur = OPEN;
    // The strict comparison puts a new node ahead of equal ones: 3.4 inserted into 2, 3.4, 4 lands
    // right after the 2.
    while (cur && cur->value_factor < node->value_factor) {
        prev = cur;
        cur = cur->next_node;
    }
    node->next_node = cur;
    if (prev)
        prev->next_node = node;
    else
        OPEN = node;
}

void AStar::removeFromOpen(ANode* node) {
    ANode* prev = nullptr;
    for (ANode* n = OPEN; n; prev = n, n = n->next_node) {
        if (n != node) continue;
        if (prev)
            prev->next_node = n->next_node;
        else
            OPEN = n->next_node;
        n->next_node = nullptr;
        return;
    }
}

void AStar::relaxSlots(ANode* node) {
    for (int dir = DIR_LEFT; dir <= DIR_LEFTDOWN; ++dir) {
        // Slots are filled only by expansion, so a node still waiting in OPEN has none and the
        // spreading stops there.
        ANode* n = node->direct[static_cast<size_t>(dir)];
        if (!n) continue;
        const double sum = node->degree + stepCost(dir);
        if (n->degree > sum) {
            n->prev_node = node;
            n->degree = sum;
            n->value_factor = n->distance + n->degree;
            // Only OPEN is kept in order; a closed node stays where it is in CLOSE.
            if (isOpen(n->gx, n->gy)) {
                removeFromOpen(n);
                insertNode(n);
            }
            pushIntoStack(n);
        }
    }
}

void AStar::makeSort(ANode* node) {
    // Each improved neighbour is pushed and later relaxed in turn. This ends because a node is
    // pushed only when its cost has strictly dropped.
    relaxSlots(node);
    while (ANode* n = popFromStack()) relaxSlots(n);
}

void AStar::pushIntoStack(ANode* node) {
    if (_stackUsed == _stackPool.size()) _stackPool.emplace_back();
    ANodeS* s = &_stackPool[_stackUsed++];
    s->node = node;
    s->nextNode = STACK;
    STACK = s;
}

ANode* AStar::popFromStack() {
    if (!STACK) return nullptr;
    ANodeS* top = STACK;
    STACK = top->nextNode;
    // The newest entry is the last one used in the pool, so lowering the count frees exactly the
    // entry just popped.
    --_stackUsed;
    return top->node;
}

void AStar::getBestPath(const ANode* node, Path& out) const {
    // Appends to out, so the caller clears it first.
    for (const ANode* n = node; n; n = n->prev_node) out.push_back({n->gx, n->gy});
}

}  // namespace game::path
