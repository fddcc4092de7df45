// The props' looks: parts drawn over the props' own shapes so each reads at a glance. None of
// these parts has a collider: shots, blasts and the player meet the props' own boxes.
#include <algorithm>
#include <cmath>
#include <string>

#include "Models.h"

namespace gen::models {

namespace {

constexpr float kPi = 3.14159265f;

std::string num(int i) {
    return std::to_string(i + 1);
}

}  // namespace

std::vector<Obj> barrelParts() {
    // In the drum's frame: the built-in cylinder, 1 across and 2 tall.
    const Object rim = material(0.42f, 0.08f, 0.05f), yellow = material(0.95f, 0.78f, 0.1f),
                 black = material(0.08f, 0.08f, 0.08f), steel = material(0.55f, 0.55f, 0.57f);
    std::vector<Obj> out;
    for (float y : {-0.97f, 0.97f})
        out.push_back(
            shape(y < 0 ? "RimLow" : "RimTop", "Cylinder", {0, y, 0}, {1.06f, 0.04f, 1.06f}, rim));
    for (float y : {-0.35f, 0.35f})
        out.push_back(
            shape(y < 0 ? "RibLow" : "RibTop", "Cylinder", {0, y, 0}, {1.04f, 0.03f, 1.04f}, rim));
    // The hazard band: yellow with black blocks round it, seen from any side.
    out.push_back(shape("Hazard", "Cylinder", {0, 0, 0}, {1.03f, 0.2f, 1.03f}, yellow));
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * kPi / 4;
        out.push_back(shape("Mark" + num(i), "Cube", {0.52f * std::sin(a), 0, 0.52f * std::cos(a)},
                            {0.19f, 0.3f, 0.02f}, black, {0, float(i) * 45, 0}));
    }
    out.push_back(shape("Bung", "Cylinder", {0.25f, 1.01f, 0.1f}, {0.16f, 0.03f, 0.16f}, steel));
    return out;
}

std::vector<Obj> crateParts() {
    // In the crate's frame: a unit cube. Boards run round every edge, a brace across each side.
    const Object board = Object{{"color", color(0.5f, 0.34f, 0.17f)}, {"texture", "Textures/Wood"}};
    std::vector<Obj> out;
    int n = 0;
    auto add = [&](const V3& at, const V3& size, const V3& turn = {}) {
        out.push_back(shape("Board" + num(n++), "Cube", at, size, board, turn));
    };
    for (float x : {-0.47f, 0.47f}) {
        for (float z : {-0.47f, 0.47f}) add({x, 0, z}, {0.1f, 1.02f, 0.1f});
    }
    for (float y : {-0.47f, 0.47f}) {
        for (float s : {-0.47f, 0.47f}) {
            add({0, y, s}, {1.02f, 0.1f, 0.1f});
            add({s, y, 0}, {0.1f, 0.1f, 1.02f});
        }
    }
    for (float s : {-0.51f, 0.51f}) {
        add({0, 0, s}, {0.09f, 1.18f, 0.03f}, {0, 0, 45});
        add({s, 0, 0}, {0.03f, 1.18f, 0.09f}, {45, 0, 0});
    }
    return out;
}

std::vector<Obj> lampFitting(float headHeight) {
    // On the post, round its glass head: what stays when the glass breaks is dark.
    const Object dark = material(0.16f, 0.16f, 0.18f);
    std::vector<Obj> out;
    out.push_back(shape("Base", "Cylinder", {0, 0.15f, 0}, {0.45f, 0.15f, 0.45f}, dark));
    out.push_back(
        shape("Collar", "Cylinder", {0, headHeight - 0.3f, 0}, {0.3f, 0.08f, 0.3f}, dark));
    out.push_back(shape("Hood", "Cylinder", {0, headHeight + 0.27f, 0}, {0.8f, 0.06f, 0.8f}, dark));
    out.push_back(shape("Cap", "Sphere", {0, headHeight + 0.33f, 0}, {0.35f, 0.16f, 0.35f}, dark));
    for (int i = 0; i < 4; ++i) {
        const float a = float(i) * kPi / 2 + kPi / 4;
        out.push_back(shape("Cage" + num(i), "Cube",
                            {0.3f * std::sin(a), headHeight, 0.3f * std::cos(a)},
                            {0.03f, 0.55f, 0.03f}, dark));
    }
    return out;
}

std::vector<Obj> sandbagWall(const V3& size, const Object& mat) {
    Object light = mat, dark = mat;
    if (mat.contains("color")) {
        for (int i = 0; i < 3; ++i) dark["color"][size_t(i)] = mat["color"][i].get<float>() * 0.82f;
    }
    // Bags about 0.6 long, 0.3 high and half the wall deep, so the wall is whole from any side.
    const int rows = std::max(1, int(std::round(size.y / 0.3f)));
    const int across = std::max(1, int(std::round(size.x / 0.55f)));
    const float high = 1.0f / float(rows), wide = 1.0f / float(across);
    std::vector<Obj> out;
    for (int row = 0; row < rows; ++row) {
        const bool odd = row % 2 != 0;
        const int n = odd ? across - 1 : across;
        for (int i = 0; i < n; ++i) {
            for (float z : {-0.25f, 0.25f}) {
                const float x = -0.5f + wide * (float(i) + (odd ? 1.0f : 0.5f));
                const float y = -0.5f + high * (float(row) + 0.5f);
                out.push_back(shape("Bag" + num(row) + num(i) + (z < 0 ? "B" : "F"), "Sphere",
                                    {x, y, z}, {wide * 1.15f, high * 1.3f, 0.62f},
                                    (row + i) % 2 ? dark : light));
            }
        }
    }
    return out;
}

std::vector<Obj> ladderRails(float length) {
    const Object wood = material(0.4f, 0.28f, 0.17f);
    std::vector<Obj> out;
    for (float x : {-0.55f, 0.55f}) {
        out.push_back(shape(x < 0 ? "RailL" : "RailR", "Cube", {x, -0.4f, -0.35f},
                            {0.09f, length, 0.1f}, wood));
    }
    return out;
}

std::vector<Obj> doorPanelParts() {
    // On the sliding panel (0.1 thick, 2.4 tall, 1.4 wide along z), both faces.
    const Object rail = material(0.4f, 0.23f, 0.1f), steel = material(0.6f, 0.6f, 0.62f);
    std::vector<Obj> out;
    for (float x : {-0.07f, 0.07f}) {
        const std::string side = x < 0 ? "In" : "Out";
        for (float y : {-0.95f, 0.0f, 0.95f}) {
            out.push_back(shape("Rail" + side + std::to_string(int(std::round(y * 10))), "Cube",
                                {x, y, 0}, {0.04f, 0.14f, 1.36f}, rail));
        }
        out.push_back(
            shape("Brace" + side, "Cube", {x, -0.47f, 0}, {0.03f, 1.1f, 0.12f}, rail, {52, 0, 0}));
        out.push_back(shape("BraceHigh" + side, "Cube", {x, 0.47f, 0}, {0.03f, 1.1f, 0.12f}, rail,
                            {-52, 0, 0}));
        out.push_back(
            shape("Handle" + side, "Cube", {x * 1.6f, 0, -0.55f}, {0.06f, 0.4f, 0.05f}, steel));
    }
    for (float z : {-0.5f, 0.5f}) {
        out.push_back(shape(z < 0 ? "RollerS" : "RollerN", "Cylinder", {0, 1.25f, z},
                            {0.14f, 0.05f, 0.14f}, steel, {0, 0, 90}));
    }
    return out;
}

std::vector<Obj> doorFrame() {
    // Round the doorway, in the door's frame (its foot, the front's outside face).
    const Object steel = material(0.3f, 0.32f, 0.3f), yellow = material(0.9f, 0.72f, 0.12f);
    std::vector<Obj> out;
    out.push_back(shape("Lintel", "Cube", {-0.15f, 2.5f, 0}, {0.16f, 0.2f, 1.8f}, steel));
    // The track the panel hangs from reaches past the north jamb, where it slides.
    out.push_back(shape("Track", "Cube", {0.0f, 2.48f, 0.65f}, {0.08f, 0.08f, 2.9f}, steel));
    for (float z : {-0.75f, 0.75f}) {
        out.push_back(shape(z < 0 ? "PostS" : "PostN", "Cube", {-0.12f, 1.2f, z},
                            {0.12f, 2.4f, 0.1f}, yellow));
    }
    out.push_back(shape("Sill", "Cube", {-0.15f, 0.02f, 0}, {0.3f, 0.04f, 1.4f}, steel));
    return out;
}

std::vector<Obj> firePitParts() {
    // A ring of stones round an ash bed, logs crossed in the middle, embers glowing among them.
    const Object stone = material(0.42f, 0.4f, 0.37f), ash = material(0.12f, 0.11f, 0.1f),
                 log = material(0.3f, 0.19f, 0.1f),
                 ember = Object{{"color", color(1, 0.4f, 0.1f)},
                                {"emission", color(0.9f, 0.3f, 0.05f)}};
    std::vector<Obj> out;
    out.push_back(shape("Ash", "Cylinder", {0, 0.03f, 0}, {2.5f, 0.03f, 2.5f}, ash));
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * kPi / 6;
        const float s = 0.42f + 0.08f * float(i % 3);
        out.push_back(shape("Stone" + num(i), "Sphere",
                            {1.35f * std::sin(a), 0.12f, 1.35f * std::cos(a)}, {s, 0.3f, s * 0.8f},
                            stone, {0, float(i) * 30, 0}));
    }
    for (int i = 0; i < 4; ++i) {
        out.push_back(shape("Log" + num(i), "Cylinder", {0, 0.15f + 0.12f * float(i % 2), 0},
                            {0.16f, 0.6f, 0.16f}, log, {90, float(i) * 45, 0}));
    }
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 2 * kPi / 5 + 0.3f;
        out.push_back(shape("Ember" + num(i), "Sphere",
                            {0.5f * std::sin(a), 0.08f, 0.5f * std::cos(a)}, {0.18f, 0.1f, 0.18f},
                            ember));
    }
    return out;
}

std::vector<Obj> fuelTankParts() {
    // In the tank's frame: the built-in cylinder, 1 across and 2 tall. A domed top with its
    // hatch, welded rings, a pipe and valve down its side, short legs under it.
    const Object red = material(0.62f, 0.14f, 0.1f), steel = material(0.5f, 0.5f, 0.52f),
                 dark = material(0.15f, 0.15f, 0.16f), yellow = material(0.95f, 0.78f, 0.1f);
    std::vector<Obj> out;
    out.push_back(shape("Dome", "Sphere", {0, 1, 0}, {1, 0.45f, 1}, red));
    out.push_back(shape("Hatch", "Cylinder", {0, 1.22f, 0}, {0.3f, 0.05f, 0.3f}, steel));
    for (float y : {-0.98f, -0.45f, 0.75f}) {
        out.push_back(shape("Ring" + std::to_string(int(std::round((y + 1) * 10))), "Cylinder",
                            {0, y, 0}, {1.03f, 0.03f, 1.03f}, dark));
    }
    out.push_back(shape("Pipe", "Cylinder", {0, 0.1f, 0.56f}, {0.08f, 0.9f, 0.08f}, steel));
    out.push_back(
        shape("Valve", "Cylinder", {0, -0.7f, 0.62f}, {0.25f, 0.03f, 0.25f}, yellow, {90, 0, 0}));
    // The warning: a black flame sign on a yellow plate, toward the player (-z).
    out.push_back(shape("Sign", "Cube", {0, -0.1f, -0.51f}, {0.3f, 0.45f, 0.02f}, yellow));
    out.push_back(shape("Flame", "Sphere", {0, -0.14f, -0.52f}, {0.12f, 0.22f, 0.02f}, dark));
    return out;
}

}  // namespace gen::models
