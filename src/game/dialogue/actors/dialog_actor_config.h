#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/object/component.h"
#include "game/ui/keys/input_mode_glyphs.h"

namespace engine {
class Template;
}

namespace game {

/// The table of those who speak in dialogues, and of their faces. The game reads the one kept at
/// "DialogActorConfig" in the store.
class DialogActorConfig final : public engine::Component {
public:
    static constexpr std::string_view kPath = "DialogActorConfig";
    /// A face with this comment stands in front, and is never mirrored.
    static constexpr std::string_view kFrontComment = "前";

    /// One expression.
    struct FaceData {
        static void Describe(engine::Type<FaceData>& type);

        int FaceId() const { return _faceId; }

        int _faceId = 0;
        engine::Asset<engine::Template> _faceObject;  ///< The picture, made in the slot.
        std::string _comment;
    };

    /// One speaker.
    struct ActorData {
        static void Describe(engine::Type<ActorData>& type);

        int HeadId() const { return _actorId; }
        int HeadName() const { return _headName; }
        const std::vector<FaceData>& FaceDatas() const { return _faceDatas; }
        const FaceData* FindFace(int faceId) const;
        /// For a writing tool: a new face, numbered on from the last.
        FaceData& AddFunc();
        /// The name in Chinese, or nothing.
        std::string ToString() const;

        int _actorId = 0;
        int _faceId = 0;  ///< The next face's number.
        std::vector<FaceData> _faceDatas;
        int _headName = 0;  ///< Of the language table.
    };

    static void Describe(engine::Type<DialogActorConfig>& type);

    /// Null when the store has no table.
    static engine::Ref<DialogActorConfig> Instance();

    const std::vector<ActorData>& Datas() const { return _datas; }
    const ActorData* FindHeadData(int headId) const;
    const std::vector<InputModeCodeSet>& InputSet() const { return _inputSet; }
    /// For a writing tool: a new speaker, numbered on from the last.
    ActorData& AddFunc();

private:
    int _actorId = 0;  ///< The next speaker's number.
    std::vector<ActorData> _datas;
    std::vector<InputModeCodeSet> _inputSet;
};

}  // namespace game
