/*
 * Bends a chain of joints towards the mouse while the left button is held, and draws a line
 * between neighbours in every Update. Awake collects the joints; Reach copies their positions,
 * lets Solve move the copies and writes them back. DrawLines takes its lines from _cache through
 * NextLine, with _cacheIndex counting those used in this frame.
 */
#include "game/entities/props/fabirk.h"

#include <algorithm>

#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/object/describe.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

namespace game {

void Fabirk::Describe(engine::Type<Fabirk>& type) {
    type.Field("_points", &Fabirk::_points)
        .Field("_line", &Fabirk::_line)
        .Field("_camera", &Fabirk::_camera)
        .Method("ClearLine", &Fabirk::ClearLine)
        .Method("ResetCacheIndex", &Fabirk::ResetCacheIndex);
}

void Fabirk::Awake() {
    _allPoints.clear();
    if (_points) {
        for (const auto& child : _points->Owner().Children()) {
            // The order of the children is the order of the chain: the first is the fixed base,
            // the last the end that reaches.
            _allPoints.push_back(&child->GetTransform());
        }
    }
}

void Fabirk::Update() {
    if (engine::Devices().MouseButtons().IsHeld(engine::MouseButton::Left)) {
        // Comes before DrawLines, so the lines show this frame's pose.
        Reach();
    }
    DrawLines();
}

// Each pass turns the chain round and pulls it along from its new first point: even passes put the
// tip on the target, odd ones put the base back. The number of passes must stay even, so that the
// order is restored and the base ends where it began. A target out of reach leaves the tip short
// of it.
void Fabirk::Solve(std::span<engine::Vec2> points, engine::Vec2 target) {
    constexpr int kPasses = 8;
    const std::size_t count = points.size();
    if (count < 2) {
        return;
    }
    std::vector<float> lengths(count - 1);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        // Measured before anything moves, as these are the distances each pass restores.
        lengths[i] = engine::Distance(points[i], points[i + 1]);
    }
    const engine::Vec2 base = points[0];
    for (int pass = 0; pass < kPasses; ++pass) {
        std::ranges::reverse(points);
        // Turned round with the points, so that lengths[i] still belongs between points i and i +
        // 1.
        std::ranges::reverse(lengths);
        points[0] = pass % 2 == 0 ? target : base;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            // Two joints on one spot have no direction between them, and stay together.
            points[i + 1] = points[i] + engine::Normalized(points[i + 1] - points[i]) * lengths[i];
        }
    }
}

void Fabirk::ClearLine() {
    for (int i = 0; i < std::min<int>(_cacheIndex, static_cast<int>(_cache.size())); ++i) {
        if (_cache[i]) {
            _cache[i]->Owner().SetActive(false);
        }
    }
    // The lines are only hidden and stay in the cache; the next DrawLines shows them again.
    _cacheIndex = 0;
}

void Fabirk::Reach() {
    if (!_camera || _allPoints.empty()) {
        return;
    }
    const engine::Vec2 target = _camera->ScreenToWorld(engine::Devices().MousePosition());
    std::vector<engine::Vec2> points;
    points.reserve(_allPoints.size());
    for (const auto& joint : _allPoints) {
        // A missing joint holds its place at the origin, which keeps the indices of both lists
        // matched.
        points.push_back(joint ? engine::Vec2(joint->Position()) : engine::Vec2());
    }
    Solve(points, target);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (_allPoints[i]) {
            _allPoints[i]->SetPosition(engine::Vec3(points[i], 0.0f));
        }
    }
}

void Fabirk::DrawLines() {
    _cacheIndex = 0;
    for (std::size_t i = 0; i + 1 < _allPoints.size(); ++i) {
        const auto line = NextLine();
        if (!line || !_allPoints[i] || !_allPoints[i + 1]) {
            continue;
        }
        const engine::Transform& space = line->GetTransform();
        // The ends are given in the line's own space, so world positions are converted first.
        line->SetStartPoint(space.InverseTransformPoint(_allPoints[i]->Position()));
        line->SetEndPoint(space.InverseTransformPoint(_allPoints[i + 1]->Position()));
    }
    // Hides lines left from a longer chain: three joints need two, so the rest go dark.
    for (std::size_t i = _cacheIndex; i < _cache.size(); ++i) {
        if (_cache[i]) {
            _cache[i]->Owner().SetActive(false);
        }
    }
}

engine::Ref<engine::LineSegment> Fabirk::NextLine() {
    const int index = _cacheIndex++;
    if (index < static_cast<int>(_cache.size())) {
        if (_cache[index]) {
            _cache[index]->Owner().SetActive(true);
        }
        return _cache[index];
    }
    const auto shape = _line.Get();
    engine::Ref<engine::LineSegment> line;
    if (shape) {
        line = engine::Instantiate(shape->Root(), &Owner()).GetComponent<engine::LineSegment>();
    }
    // A null is stored too, so a template that yields no line is tried once per slot and not in
    // every frame.
    _cache.push_back(line);
    return line;
}

}  // namespace game
