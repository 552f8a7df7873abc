#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/ref.h"
#include "engine/object/routine.h"

namespace engine {
class Animator;
class CameraRig;
class SceneObject;
class SoundInstance;
class Sprite;
class Template;
template <class E>
class Enum;
}  // namespace engine

namespace game {

class BaseCondition;
struct CameraConfig;

enum class DirectionEnum { Up, Down, Left, Right };
void DescribeEnum(engine::Enum<DirectionEnum>& type);

/// Small helpers that the whole game uses. Each family has its source file in util/.
class GameUtil {
public:
    using AnimatorRef = engine::Ref<engine::Animator>;
    using ObjectRef = engine::Ref<engine::SceneObject>;
    using Prefab = engine::Asset<engine::Template>;
    using SoundSetUp = std::function<void(const engine::SoundInstance&)>;

    // Waits. Pause tokens stop none of them, and those for an animator end when it is gone.

    /// In real time. Neither of these two waits at all for 0.
    static engine::Routine WaitForSeconds(float seconds);
    static engine::Routine WaitForSecondsScale(float seconds);

    /// At least a frame, and until the first layer is in another state.
    static engine::Routine WaitAnimationChange(AnimatorRef animator, int stateHash);
    static engine::Routine WaitAnimationChange(AnimatorRef animator, std::string state);
    /// The same, but it also ends when the state has all but played through.
    static engine::Routine WaitAnimationEnd(AnimatorRef animator, std::string state);

    /// Until whatever is playing is past that progress, or past 0.99 where none is given.
    static engine::Routine CheckAnimationEnd(AnimatorRef animator, float progress);
    static engine::Routine CheckAnimationEnd(AnimatorRef animator, int layer);
    static engine::Routine CheckAnimationEnd(AnimatorRef animator, std::function<void()> callback);

    /// Plays a state through with input disabled.
    static void PlayAnimation(AnimatorRef animator, std::string state,
                              std::function<void()> onFinish = {});

    // Objects and resources. What is missing gives null.

    /// A copy of the template at that path. This form alone warns if there is none.
    static ObjectRef CreatePrefab(std::string_view path, ObjectRef parent);
    static ObjectRef CreatePrefab(std::string_view path, engine::Vec3 position);
    static ObjectRef CreatePrefab(const Prefab& prefab, ObjectRef parent);
    static ObjectRef CreatePrefab(const Prefab& prefab, engine::Vec3 position);
    static ObjectRef CreatePrefabFromPathOrObject(const Prefab& prefab, std::string_view path,
                                                  ObjectRef parent);

    static std::shared_ptr<const engine::Template> LoadPrefab(std::string_view path);
    static std::shared_ptr<const engine::Sprite> GetSprite(std::string_view path);

    /// The resource whose path is that text in the current language.
    template <class T>
    static std::shared_ptr<const T> LoadLangObject(int textId) {
        return engine::Resources().Load<T>(LocalPath(textId));
    }

    static std::shared_ptr<const engine::Template> LoadEffect(int effectId);
    static ObjectRef CreateEffect(int effectId, ObjectRef parent);
    static ObjectRef CreateEffect(int effectId, engine::Vec3 position);

    static void SafeDestroy(engine::Ref<engine::Object> object);
    static void DestroyObject(ObjectRef object);

    /// Appends the object and then its descendants, depth first.
    static std::vector<ObjectRef> GetAllObjectInChild(ObjectRef root,
                                                      std::vector<ObjectRef> list = {});

    /// Swaps to an empty level at the end of the frame. The first also unloads unused resources.
    static void UnloadCurrentScene();
    static void ChangeScene();

    // Event parameters

    using ParamArray = std::vector<std::any>;

    /// One value travels by itself, several as a `ParamArray`.
    template <class... Values>
    static std::any CreateParams(Values... values) {
        if constexpr (sizeof...(Values) == 1) {
            return std::any(std::move(values)...);
        } else {
            return ParamArray{std::any(std::move(values))...};
        }
    }

    /// False, with every output reset, if several are wanted and the parameter has too few. An
    /// empty value reads as a default one; one of another type throws `std::bad_any_cast`.
    template <class... Values>
    static bool GetParams(const std::any& param, Values&... values) {
        if constexpr (sizeof...(Values) == 1) {
            (Unpack(param, values), ...);
        } else {
            const auto* array = std::any_cast<ParamArray>(&param);
            if (!array || array->size() < sizeof...(Values)) {
                ((values = Values()), ...);
                return false;
            }
            auto element = array->begin();
            (Unpack(*element++, values), ...);
        }
        return true;
    }

    // Sound. An empty path is silence.

    /// Plays an event to its end, at the object's place if there is one.
    static void PlaySoundInstance(std::string_view eventPath, ObjectRef at = nullptr,
                                  const SoundSetUp& setUp = {});
    static engine::SoundInstance EPlaySoundInstance(std::string_view eventPath,
                                                    ObjectRef at = nullptr,
                                                    const SoundSetUp& setUp = {});

    // Directions and small maths

    /// Counter-clockwise.
    static engine::Vec2 Rotate(engine::Vec2 vector, float degrees);
    /// A diagonal counts as vertical, and zero as down.
    static DirectionEnum ConvertVectorToDir(engine::Vec2 vector);
    static engine::Vec2 ConvertVectorToHardDir(engine::Vec2 vector);
    static float Distance(float a, float b) { return std::abs(a - b); }
    /// Falls from 1 towards 0 as `x` grows, and is a half at `c`.
    static float Expression1(float x, float c) { return c / (x + c); }

    // Chance. Those with a seed give it to the shared generator, so later draws follow from it.

    /// Both include both ends.
    static int Range(int seed, int min, int max);
    static float Range(int seed, float min, float max);
    static int RandomInt(int seed);
    static float RandomFloat(int seed);
    /// `count` different numbers below `total`. Throws if there are not so many.
    static std::vector<int> GetRandomSequence(int total, int count);

    // Colours and texts

    static std::string AddColor(std::string_view text, engine::Color color);
    static engine::Color HexToRGBA(std::uint32_t rgba);
    static engine::Color HexToRGB(std::uint32_t rgb);
    static std::uint32_t RGBAToHex(engine::Color color);
    static std::uint32_t RGBToHex(engine::Color color);

    /// The fallback is for an empty text; one that is no number gives 0.
    static void ConvertString(std::string_view text, int& value, int fallback = 0);
    static void ConvertString(std::string_view text, float& value, float fallback = 0.0f);

    // The rest

    /// From left to right: a plain entry that fails, or an "or" entry that holds, settles it. At
    /// the end it holds unless it had only "or" entries. Its body is with the conditions.
    static bool DoListCondition(const std::vector<std::shared_ptr<BaseCondition>>& conditions);

    static bool IsMobile();
    static void ApplyVirtualCameraConfig(engine::Ref<engine::CameraRig> camera,
                                         const CameraConfig* config);

    /// Calls a described method by name; nothing happens if there is none.
    static void Invoke(engine::Object& target, std::string_view method,
                       const std::any& argument = {});

    /// One stopwatch for all. Ending gives its seconds and resets it.
    static void BeginWatch();
    static double EndWatch();

private:
    static std::string LocalPath(int textId);

    template <class Value>
    static void Unpack(const std::any& from, Value& to) {
        to = from.has_value() ? std::any_cast<Value>(from) : Value();
    }
};

}  // namespace game
