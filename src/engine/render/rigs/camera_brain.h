#pragma once

#include <optional>

#include "engine/object/types/enum.h"
#include "engine/render/rigs/camera_rig.h"

namespace engine {

/// How the view passes from one rig to the next.
struct CameraBlend {
    enum class Style { Cut, Linear, EaseInOut };

    static void Describe(Type<CameraBlend>& type);

    Style style = Style::Cut;
    float seconds = 0.0f;
};

void DescribeEnum(Enum<CameraBlend::Style>& type);

/// Gives the camera beside it the view of the foremost `CameraRig`, blending when that changes.
/// It steps the rigs too, so a scene has one.
class CameraBrain final : public Component {
public:
    static void Describe(Type<CameraBrain>& type);

    /// For blends that begin from now on; one that is running keeps its own.
    const CameraBlend& DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(CameraBlend blend) { _defaultBlend = blend; }

    /// A manual brain moves only on `Step`; any other steps itself in `LateUpdate`.
    void SetManual(bool manual) { _manual = manual; }

    /// Moves the rigs and the camera on by this frame's scaled time.
    void Step();

    Ref<CameraRig> LiveRig() const { return _live; }
    bool IsBlending() const { return _blend.has_value(); }

private:
    struct RunningBlend {
        CameraBlend how;
        Ref<CameraRig> from;  ///< Followed while it is enabled; null if it cut a blend short.
        CameraView fromView;
        float elapsed = 0.0f;
    };

    void LateUpdate() override;

    void SwitchTo(Ref<CameraRig> rig);
    CameraView BlendInto(const CameraView& view, float seconds);

    CameraBlend _defaultBlend;
    bool _manual = false;
    Ref<CameraRig> _live;
    std::optional<CameraView> _shown;
    std::optional<RunningBlend> _blend;
};

}  // namespace engine
