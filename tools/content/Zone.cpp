/*
 * Lays out a combat zone as points measured from its origin, stands cover, flank blocks and outer
 * walls in the environment, then finds and checks the ways through it. Building, routing and
 * checking share env.pieces, so pieces and extras must all be in place before addMoveOnRoutes, and
 * the routes before checkClearance, which reports a missing one. Enemies start at the far end, at
 * depth, and come down z toward the player. Collisions are judged in ground plan, x and z; height
 * only decides which pieces count.
 */
#include <algorithm>
#include <cmath>
#include <queue>

#include "Environment.h"

namespace gen {

namespace {

constexpr float kLaneOffsets[] = {-12, -4, 4, 12};
// Zero at both ends, so a lane starts and finishes exactly on its offset and sways only in
// between.
constexpr float kWeave[] = {0, 1, -1, 1, -1, 0};
constexpr float kStopShort = 12;  // the lanes end this far in front of the player
constexpr float kHeliHeight = 18;

// Six points from the far end toward the player, at ground height whatever o.y is. With o at zero,
// depth 40, offset -12 and sign -1, z runs 40, 34.4, 28.8, 23.2, 17.6, 12 and x runs -12, -13,
// -11, -13, -11, -12.
std::vector<V3> lane(const V3& o, float depth, float offset, float sign) {
    std::vector<V3> points;
    for (int k = 0; k < 6; ++k) {
        float t = float(k) / 5.f;
        float z = o.z + depth - t * (depth - kStopShort);
        points.push_back({o.x + offset + kWeave[k] * sign, 0, z});
    }
    return points;
}

}  // namespace

Zone makeZone(const std::string& name, const V3& origin, float depth) {
    Zone z;
    z.name = name;
    z.origin = origin;
    z.depth = depth;
    z.playerPath = {origin, origin + V3{0, 0, 4}, origin + V3{0, 0, 8}};
    // The sign alternates, so neighbouring lanes sway in mirror image: 8 apart at the ends, 10 or
    // 6 apart in between.
    for (int i = 0; i < 4; ++i)
        z.lanes.push_back(lane(origin, depth, kLaneOffsets[i], i % 2 ? 1.f : -1.f));
    // Row by row, each row 3 farther back than the last, so slot k stands behind the head of lane
    // k % 4. checkClearance relies on this order to pair slots with lanes.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 4; ++i)
            z.soldierSlots.push_back(z.lanes[size_t(i)][0] + V3{0, 0, 3.f * float(row)});
    }
    // Runs from 8 beyond the depth to 16 in front of the origin, whatever the depth: at t = 1 the
    // depth cancels out of depth + 8 - (depth - 8).
    for (int k = 0; k < 6; ++k) {
        float t = float(k) / 5.f;
        z.vehicleLane.push_back({origin.x + 20, 0, origin.z + depth + 8 - t * (depth - 8)});
    }
    for (int i = 0; i < 3; ++i)
        z.vehicleSlots.push_back(z.vehicleLane[0] + V3{5.f * float(i), 0, 0});
    const float h = kHeliHeight, d = depth;
    z.heliLane = {origin + V3{-10, h, d + 10}, origin + V3{10, h + 2, d + 5},
                  origin + V3{22, h, d - 10},  origin + V3{10, h - 2, 22},
                  origin + V3{-12, h, 18},     origin + V3{-18, h + 2, d - 8}};
    for (int i = 0; i < 3; ++i)
        z.heliSlots.push_back(origin + V3{-20.f + 10.f * float(i), h + 4, d + 12});
    z.introFlight = {origin + V3{-25, 14, -10}, origin + V3{-12, 16, 18}, origin + V3{12, 15, 38},
                     origin + V3{26, 12, 16}, origin + V3{6, 9, -6}};
    return z;
}

void addZoneCover(Environment& env, const Zone& zone, const Object& mat, const std::string& tag,
                  const V3& size) {
    const V3 o = zone.origin;
    const V3 spots[] = {{-8, 0, 20}, {8, 0, 20}, {0, 0, 30}, {-17, 0, 30}, {-5, 0, 9}, {5, 0, 9}};
    int n = 1;
    // The spots at x -8, 0 and 8 lie midway between lanes, which sway to within 3 of them. A
    // size.x below 3.6 therefore keeps the 1.2 margin checkPath asks for. Half the height is added
    // because a piece is placed by its centre.
    for (const V3& s : spots) {
        Piece p{zone.name + "_Cover" + std::to_string(n++), o + s + V3{0, size.y / 2, 0}, size, mat,
                tag};
        env.pieces.push_back(p);
    }
}

namespace {

// Compares plans only, so a piece overhead counts as well. Two pieces are clear of each other when
// more than half a metre separates them on at least one axis.
bool overlapsSolid(const Environment& env, const Piece& p) {
    for (const Piece& q : env.pieces) {
        if (!q.solid) continue;
        bool apartX = std::abs(p.center.x - q.center.x) > (p.size.x + q.size.x) / 2 + 0.5f;
        bool apartZ = std::abs(p.center.z - q.center.z) > (p.size.z + q.size.z) / 2 + 0.5f;
        if (!apartX && !apartZ) return true;
    }
    return false;
}

}  // namespace

void addZoneFlanks(Environment& env, const Zone& zone, const Object& mat, const std::string& tag) {
    const V3 o = zone.origin;
    struct Spot {
        V3 at, size;
    };
    const Spot spots[] = {{{-25, 0, 20}, {6, 3, 10}},
                          {{-26, 0, 38}, {8, 4, 8}},
                          {{31, 0, 24}, {8, 3.5f, 12}},
                          {{28, 0, 6}, {3, 2, 3}}};
    // The number advances for skipped spots too, which ties each name to its spot: if the second
    // does not fit, the zone has Flank1, Flank3 and Flank4.
    int n = 1;
    for (const Spot& s : spots) {
        Piece p{zone.name + "_Flank" + std::to_string(n++), o + s.at + V3{0, s.size.y / 2, 0},
                s.size, mat, tag};
        // Only pieces already added can be seen here, so a block added later may still land on a
        // flank. The outer 2 m stay free: with half 40, the third spot reaches x 35 from an origin
        // at x 0 and is kept, but reaches 40 from an origin at x 5 and is dropped.
        if (std::abs(p.center.x) + p.size.x / 2 > env.half - 2 ||
            std::abs(p.center.z) + p.size.z / 2 > env.half - 2 || overlapsSolid(env, p)) {
            continue;
        }
        env.pieces.push_back(p);
    }
}

void addPerimeter(Environment& env, const Object& mat, float height) {
    const float h = env.half;
    const float y = height / 2;
    // North and south run one metre past the ground at each end, closing the corners that the east
    // and west walls only reach.
    env.pieces.push_back({"WallNorth", {0, y, h}, {2 * h + 2, height, 1}, mat, "concrete"});
    env.pieces.push_back({"WallSouth", {0, y, -h}, {2 * h + 2, height, 1}, mat, "concrete"});
    env.pieces.push_back({"WallEast", {h, y, 0}, {1, height, 2 * h}, mat, "concrete"});
    env.pieces.push_back({"WallWest", {-h, y, 0}, {1, height, 2 * h}, mat, "concrete"});
}

namespace {

struct Rect {
    float x0, z0, x1, z1;
};

Rect footprint(const Piece& p, float grow) {
    return {p.center.x - p.size.x / 2 - grow, p.center.z - p.size.z / 2 - grow,
            p.center.x + p.size.x / 2 + grow, p.center.z + p.size.z / 2 + grow};
}

bool inside(const Rect& r, float x, float z) {
    return x > r.x0 && x < r.x1 && z > r.z0 && z < r.z1;
}

// Samples the segment finely: the pieces are metres wide, the steps a tenth of that.
bool crosses(const Rect& r, const V3& a, const V3& b) {
    float len = std::hypot(b.x - a.x, b.z - a.z);
    // At least one step, so a leg of no length tests its single point instead of dividing by zero.
    int steps = std::max(1, int(len / 0.1f));
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / float(steps);
        if (inside(r, a.x + (b.x - a.x) * t, a.z + (b.z - a.z) * t)) return true;
    }
    return false;
}

float bottom(const Piece& p) {
    return p.center.y - p.size.y / 2;
}
float top(const Piece& p) {
    return p.center.y + p.size.y / 2;
}

void checkPath(const Environment& env, const std::string& what, const std::vector<V3>& pts,
               bool air, std::vector<std::string>& out) {
    // Every point outside the limit gets its own message, whereas a piece is reported once per
    // path, however many legs meet it.
    for (const V3& p : pts) {
        if (std::abs(p.x) > env.half - 3 || std::abs(p.z) > env.half - 3) {
            out.push_back(env.sceneName + ": " + what + " leaves the ground");
        }
    }
    // Flights are compared with the height of their first point only: a helicopter lane starting
    // at 18 ignores pieces whose top is below 14. The path must therefore not be empty.
    for (const Piece& piece : env.pieces) {
        if (!piece.solid) continue;
        // Ground paths meet what stands within a soldier's height; flights what rises high.
        if (air ? top(piece) < pts.front().y - 4 : bottom(piece) > 2.2f) continue;
        Rect r = footprint(piece, air ? 3.f : 1.2f);
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            if (crosses(r, pts[i], pts[i + 1])) {
                out.push_back(env.sceneName + ": " + what + " runs into " + piece.name);
                break;
            }
        }
    }
}

}  // namespace

// The way from one zone's start to the next: the shortest walk on a 1 m grid round everything
// a soldier cannot pass, then pulled straight wherever a leg stays clear.
namespace {

constexpr float kRouteCell = 1, kRouteGrow = 1.8f, kRouteStraight = 1.5f;

// What stands in a walker's way: the solid pieces low enough to meet him, and the dressing
// (lamp posts, masts), each taken as a metre-wide post where it stands.
std::vector<Piece> obstacles(const Environment& env) {
    std::vector<Piece> out;
    for (const Piece& piece : env.pieces) {
        if (piece.solid && bottom(piece) <= 2.2f) out.push_back(piece);
    }
    // These posts steer the route only; checkPath looks at pieces alone. An extra with no position
    // counts as standing at the centre, and one set higher than 1 is passed over.
    for (const Object& extra : env.extras) {
        const Object at = extra.value("position", Object::array({0, 0, 0}));
        if (at.size() != 3 || at[1].get<float>() > 1) continue;
        out.push_back({"", {at[0].get<float>(), 1, at[2].get<float>()}, {1, 2, 1}, Object(), ""});
    }
    return out;
}

bool legClear(const std::vector<Piece>& solids, const V3& a, const V3& b, float grow) {
    for (const Piece& piece : solids) {
        if (crosses(footprint(piece, grow), a, b)) return false;
    }
    return true;
}

// A* over square cells, numbered x index * n + z index, so c / n gives x and c % n gives z. With
// half 40 the grid spans -35 to 35 in 71 cells a side, well within the limit checkPath sets.
std::vector<V3> findRoute(const Environment& env, const V3& from, const V3& to) {
    const float edge = env.half - 5;
    const int n = int(2 * edge / kRouteCell) + 1;
    // Rounds to the nearest cell and clamps, so footprints reaching past the grid still index
    // inside it.
    auto cellOf = [&](float v) {
        return std::clamp(int((v + edge) / kRouteCell + 0.5f), 0, n - 1);
    };
    auto at = [&](int i) { return -edge + float(i) * kRouteCell; };
    const std::vector<Piece> solids = obstacles(env);
    std::vector<char> blocked(size_t(n) * size_t(n), 0);
    for (const Piece& piece : solids) {
        Rect r = footprint(piece, kRouteGrow);
        for (int i = cellOf(r.x0); i <= cellOf(r.x1); ++i)
            for (int k = cellOf(r.z0); k <= cellOf(r.z1); ++k)
                if (inside(r, at(i), at(k))) blocked[size_t(i) * size_t(n) + size_t(k)] = 1;
    }
    const int start = cellOf(from.x) * n + cellOf(from.z), goal = cellOf(to.x) * n + cellOf(to.z);
    // Both ends are freed, or a zone starting close beside a piece could never be left or reached.
    blocked[size_t(start)] = blocked[size_t(goal)] = 0;
    std::vector<float> cost(blocked.size(), 1e30f);
    std::vector<int> previous(blocked.size(), -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // The straight distance to the target shrinks by about a step's length at most per step, so
    // the goal's cost is settled when it is first popped.
    auto guess = [&](int c) { return std::hypot(at(c / n) - to.x, at(c % n) - to.z); };
    cost[size_t(start)] = 0;
    open.push({guess(start), start});
    while (!open.empty()) {
        // A cell may be queued several times as its cost falls. Late copies do no harm: they read
        // the current cost and improve nothing.
        const int c = open.top().second;
        open.pop();
        if (c == goal) break;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dz = -1; dz <= 1; ++dz) {
                const int i = c / n + dx, k = c % n + dz;
                if ((dx == 0 && dz == 0) || i < 0 || k < 0 || i >= n || k >= n) continue;
                const int next = i * n + k;
                if (blocked[size_t(next)]) continue;
                const float step = cost[size_t(c)] + ((dx && dz) ? 1.4142f : 1.f) * kRouteCell;
                if (step >= cost[size_t(next)]) continue;
                cost[size_t(next)] = step;
                previous[size_t(next)] = c;
                open.push({step + guess(next), next});
            }
        }
    }
    // Empty when the goal was not reached, and also when both ends fall in one cell, as the start
    // has no predecessor.
    if (previous[size_t(goal)] < 0) return {};
    std::vector<V3> cells;
    for (int c = goal; c >= 0; c = previous[size_t(c)]) cells.push_back({at(c / n), 0, at(c % n)});
    std::reverse(cells.begin(), cells.end());
    // The cells were rounded to the grid; the true ends go back in so the route joins the zones'
    // origins exactly.
    cells.front() = from;
    cells.back() = to;
    // Pulled straight: from each kept point, the farthest later one reached by a clear leg.
    std::vector<V3> route{from};
    size_t i = 0;
    while (i + 1 < cells.size()) {
        // The next cell is the fallback and is taken untested, so the loop always advances. If
        // cell 0 sees cell 7 but none beyond, 7 is kept and the search resumes there.
        size_t far = i + 1;
        for (size_t k = cells.size() - 1; k > i + 1; --k) {
            if (legClear(solids, cells[i], cells[k], kRouteStraight)) {
                far = k;
                break;
            }
        }
        route.push_back(cells[far]);
        i = far;
    }
    return route;
}

}  // namespace

// Zones are linked in list order; the last one's moveOn is left as it was.
void addMoveOnRoutes(Environment& env) {
    for (size_t z = 0; z + 1 < env.zones.size(); ++z) {
        env.zones[z].moveOn = findRoute(env, env.zones[z].origin, env.zones[z + 1].origin);
    }
}

// Changes nothing and gathers every problem as a message; an empty list means that no tested path
// met a piece or left the ground.
std::vector<std::string> checkClearance(const Environment& env) {
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < env.zones.size(); ++i) {
        const Zone& z = env.zones[i];
        if (z.moveOn.size() < 2) {
            out.push_back(env.sceneName + ": no way from " + z.name + " to the next zone");
        } else {
            checkPath(env, z.name + " way on", z.moveOn, false, out);
        }
    }
    for (const Zone& z : env.zones) {
        checkPath(env, z.name + " player path", z.playerPath, false, out);
        for (size_t i = 0; i < z.lanes.size(); ++i) {
            checkPath(env, z.name + " lane " + std::to_string(i + 1), z.lanes[i], false, out);
        }
        // Tests the walk from each slot to the head of its own lane, so slot 6 (k = 5) joins lane
        // 2.
        for (size_t k = 0; k < z.soldierSlots.size(); ++k) {
            const auto& ln = z.lanes[k % z.lanes.size()];
            checkPath(env, z.name + " soldier slot " + std::to_string(k + 1),
                      {z.soldierSlots[k], ln.front()}, false, out);
        }
        checkPath(env, z.name + " vehicle lane", z.vehicleLane, false, out);
        for (const V3& s : z.vehicleSlots) {
            checkPath(env, z.name + " vehicle slot", {s, z.vehicleLane.front()}, false, out);
        }
        checkPath(env, z.name + " helicopter lane", z.heliLane, true, out);
    }
    return out;
}

}  // namespace gen
