#pragma once

#include <compare>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Light2D;
class PostVolume;
class SortingGroup;
class SpriteMask;

/// The service that knows what there is to draw. Components are on it while they are enabled.
class Stage {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// Brings the renderers into drawing order, the overlays last.
    void Sort();

    // These let renderers add themselves to a list, in the order of the last sort.
    void DrawSeenBy(const Camera& camera, DrawList& list);
    void DrawOverlays(DrawList& list);

    /// A renderer that a camera sees, for a painter that lets them add themselves one by one.
    struct Seen {
        Renderer* renderer;
        float alpha;       ///< Of the groups that it is in.
        std::size_t rank;  ///< Its place in drawing order, which the list's occluders count in.
    };
    /// Lists what the camera sees, in drawing order, and gives `list` the occluders for them: as
    /// `DrawSeenBy`, short of drawing.
    void ListSeenBy(const Camera& camera, DrawList& list, std::vector<Seen>& seen);
    /// Has one of them add itself to a list, as `DrawSeenBy` would, unless it has left the stage
    /// since it was listed.
    static void Draw(const Seen& seen, DrawList& list);

    /// Whether the camera sees any renderer at all.
    bool SeesAny(const Camera& camera) const;

    /// Fills `sorted` with the cameras in the order they draw.
    void ListCameras(std::vector<Ref<Camera>>& sorted) const;

    std::vector<Camera*> cameras;
    std::vector<Light2D*> lights;
    std::vector<SpriteMask*> masks;
    std::vector<SortingGroup*> groups;
    std::vector<PostVolume*> volumes;

private:
    struct Place {
        bool overlay;
        SortingLayer layer;
        int order;
        float nearness;
        InstanceId age;
        int rank = 0;  ///< Within a group, whose place the rest is.

        auto operator<=>(const Place&) const = default;
    };

    /// A renderer that has left is a hole until the next sort, which also notes here what the
    /// walks after it ask of the renderer, so that they need not reach it.
    struct Entry {
        Renderer* renderer;
        Place place;
        float alpha = 1.0f;         ///< Of the groups that it is in.
        InstanceId onlyCamera = 0;  ///< Of the only camera that sees it, or none.
        int layer = 0;
        std::optional<Rect> opaque;  ///< Of a renderer that is no overlay and masks nothing.
    };

    static bool Sees(const Camera& camera, const Renderer& renderer);
    static bool Sees(const Camera& camera, const Entry& entry);
    static Place PlaceOf(const Renderer& renderer);
    void Gather(const SortingGroup& group);
    /// Gives the list the largest opaque parts of the world that the camera will draw.
    void FindOccluders(const Camera& camera, DrawList& list);
    void CloseHoles();
    void Renumber();

    std::vector<Entry> _entries;
    std::vector<Place*> _members;                ///< Kept for its memory.
    std::vector<DrawList::Occluder> _occluders;  ///< Likewise.
    std::size_t _holes = 0;
    std::size_t _overlays = 0;  ///< At the last sort.
};

}  // namespace engine
