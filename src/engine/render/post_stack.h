#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/component.h"
#include "engine/render/image_effect.h"

namespace engine {

class PostEffectSettings;

/// Draws one kind of effect of the stack. A layer makes one for each class of settings when it
/// first draws one, and keeps it for its life.
class PostEffectRenderer {
public:
    virtual ~PostEffectRenderer() = default;

    /// Once, before the first `Render`.
    virtual void Init() {}
    /// Must fill `destination`. It is called only while the settings are active.
    virtual void Render(const PostEffectSettings& settings, const Texture& source,
                        const RenderTarget& destination) = 0;
};

/// The settings of one effect in a volume's profile. A class of them names itself and makes its
/// renderer; the stack draws the active ones in the profile's order.
class PostEffectSettings {
public:
    static void Describe(Type<PostEffectSettings>& type);
    virtual ~PostEffectSettings() = default;

    /// As it is listed for a developer.
    virtual std::string_view DisplayName() const = 0;
    virtual std::unique_ptr<PostEffectRenderer> CreateRenderer() const = 0;

    bool active = true;
};

/// The effects that the stack draws while this volume is the first one enabled on an active object.
class PostVolume final : public Component {
public:
    static void Describe(Type<PostVolume>& type);

    /// The first enabled one, in the order they were enabled; null if none.
    static PostVolume* FirstActive();

    /// The profile: to list, or to switch an effect by its `active` flag.
    const std::vector<std::shared_ptr<PostEffectSettings>>& Settings() const { return _settings; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::shared_ptr<PostEffectSettings>> _settings;
};

/// Runs the stack on the finished picture of the camera on its object: each active effect of the
/// first volume, on the result of the one before. With none it copies the picture unchanged.
class PostLayer final : public Component, public ImageEffect {
public:
    static void Describe(Type<PostLayer>& type);

    void OnRenderImage(const Texture& source, const RenderTarget& destination) override;
    bool PassesThrough() const override;

private:
    static std::vector<const PostEffectSettings*> Running();
    PostEffectRenderer& RendererFor(const PostEffectSettings& settings);

    std::map<std::type_index, std::unique_ptr<PostEffectRenderer>> _renderers;
};

}  // namespace engine
