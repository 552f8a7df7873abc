#include "engine/assets/files.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/template.h"
#include "engine/object/scene.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/rim_light/highlight_offset_control.h"
#include "game/effects/rim_light/highlight_offset_point.h"
#include "game/effects/rim_light/highlight_side.h"
#include "game/effects/rim_light/object_high_light.h"
#include "game_support/game_test.h"

namespace game {
namespace {

using engine::Vec2;

TEST(RimSideTest, EachCopyTakesItsSideAndWeightFromTheLightsDirection) {
    struct Case {
        Vec2 toLight;
        int code;
        Vec2 offset;
        float weight;
    };
    // The light straight to the left at the sprite's height, straight above it, and on its centre.
    const Case cases[] = {
        {{-1, 0}, 1, {-1, 0}, 1.0f},     {{-1, 0}, 2, {-1, -1}, 0.0f},
        {{-1, 0}, 3, {0, 0}, 0.0f},      {{0, 1}, 1, {0, 1}, 0.8f},
        {{0, 1}, 2, {-1, 1}, 0.3f},      {{0, 1}, 3, {1, 1}, 0.3f},
        {{0, 0}, 1, {0, 0}, 0.8f},       {{0.6f, 0.8f}, 1, {1, 1}, 0.75f},
        {{0.6f, 0.8f}, 3, {0, 0}, 0.0f}, {{0.8f, -0.6f}, 1, {1, -1}, 0.75f},
        {{-1, 0}, 4, {-1, 0}, 0.5f},
    };
    for (const Case& it : cases) {
        const rim::Side side = rim::SideOf(rim::OntoUnitSquare(it.toLight), it.code);
        EXPECT_NEAR(side.offset.x, it.offset.x, 1e-5f) << it.toLight.x << "," << it.toLight.y;
        EXPECT_NEAR(side.offset.y, it.offset.y, 1e-5f) << it.toLight.x << "," << it.toLight.y;
        EXPECT_NEAR(side.weight, it.weight, 1e-5f) << it.toLight.x << "," << it.toLight.y;
        EXPECT_FALSE(std::isnan(side.weight));
    }
}

class RimLightTest : public GameTest {
protected:
    static constexpr std::string_view kShader = "Shaders/Entity/HighLight/HighLight";

    RimLightTest() {
        WriteResource("Shaders/Entity/HighLight/HighLight.shader",
                      "void main() { result = vec4(0.0); }");
        WriteResource("Rim.yaml",
                      "components: [SpriteRenderer, HighlightOffsetControl: {_sprite: .}]");
    }

    /// A light at the origin whose reach is 2; `trigger` is its shape.
    HighlightOffsetPoint& PutLight(
        std::string_view extra = "",
        std::string_view trigger = "CircleCollider: {radius: 1.9, trigger: true}",
        std::string_view shader = kShader) {
        engine::SceneObject& light = Spawn(fmt::format(
            "name: Lamp\ncomponents: [{}, HighlightOffsetPoint: {{highlightPrefab: Rim, "
            "_HightLightShader: {}, HighLightColor: \"#F5B04C\"{}}}]",
            trigger, shader, extra));
        return *light.GetComponent<HighlightOffsetPoint>();
    }

    /// A character with its picture two levels below its root, as a puppet's is.
    engine::SceneObject& PutCharacter(Vec2 at, std::string_view name = "Walker") {
        engine::SceneObject& character = Spawn(fmt::format(
            "name: {}\ntag: Player\nposition: [{}, {}]\ncomponents: [Rigidbody: {{type: "
            "Kinematic}}, "
            "BoxCollider: {{size: [0.2, 0.5]}}]\nchildren: [{{name: Model, children: [{{name: "
            "Torso, components: [SpriteRenderer: {{sortingOrder: 11}}]}}]}}]",
            name, at.x, at.y));
        character.Find("Model/Torso")->GetComponent<engine::SpriteRenderer>()->SetSprite(Picture());
        return character;
    }

    std::shared_ptr<engine::Sprite> Picture() {
        if (!_picture) {
            _picture = std::make_shared<engine::Sprite>(
                std::make_shared<engine::Texture>(engine::Vec2i(50, 100),
                                                  engine::PixelFormat::Rgba),
                std::nullopt, Vec2(0.5f), 200.0f);
        }
        return _picture;
    }

    static engine::Material& MaterialOf(const HighlightOffsetControl& copy) {
        return *copy.RimMaterial();
    }

    std::shared_ptr<engine::Sprite> _picture;
};

TEST_F(RimLightTest, ACharacterInsideTheTriggerGetsThreeCopiesThatFaceTheLight) {
    // Without a shader of its own, the light finds the rim shader by its name.
    HighlightOffsetPoint& light = PutLight("", "CircleCollider: {radius: 1.9, trigger: true}", "~");
    EXPECT_THAT(TakeComplaints(), testing::ElementsAre(testing::HasSubstr("shader???")));
    engine::SceneObject& walker = PutCharacter({1.0f, 0.0f});
    RunFrames(3);

    ASSERT_EQ(light.Players()[0].Get(), &walker);
    engine::SceneObject& torso = *walker.Find("Model/Torso");
    for (int row = 0; row < HighlightOffsetPoint::kCopies; ++row) {
        const auto copy = light.CopyAt(row, 0);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Owner().Parent().Get(), &torso);
        EXPECT_EQ(copy->PositionCode(), row + 1);
        EXPECT_EQ(copy->OwnSprite()->SortingOrder(), 12);
        EXPECT_EQ(copy->OwnSprite()->GetSprite(), Picture());
        EXPECT_NE(copy->RimMaterial()->GetShader(), nullptr);
    }
    // Each copy has a material of its own.
    EXPECT_NE(light.CopyAt(0, 0)->RimMaterial(), light.CopyAt(1, 0)->RimMaterial());

    // The light is to the left: copy 1 leans left with full weight, at half the reach.
    const HighlightOffsetControl& first = *light.CopyAt(0, 0);
    EXPECT_EQ(first.OffsetSide(), Vec2(-1.0f, 0.0f));
    const engine::Material& material = MaterialOf(first);
    EXPECT_NEAR(material.GetVector("_HighlightOffset").x, -1.0f / 50.0f, 1e-6f);
    EXPECT_NEAR(material.GetFloat("_Transparency"), 0.5f * 0.5f, 1e-5f);
    EXPECT_NEAR(material.GetFloat("_lightIntensity"), 0.6f * 3.5f, 1e-5f);
    EXPECT_FLOAT_EQ(MaterialOf(*light.CopyAt(1, 0)).GetFloat("_Transparency"), 0.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_LightValue"), 3.0f);
    // Copies 2 and 3 have no weight on this side, so their pixels would add nothing: they are not
    // drawn.
    EXPECT_TRUE(first.OwnSprite()->IsEnabled());
    EXPECT_FALSE(light.CopyAt(1, 0)->OwnSprite()->IsEnabled());
    EXPECT_FALSE(light.CopyAt(2, 0)->OwnSprite()->IsEnabled());

    // Turned round by its model, the character keeps its rim on the side of the light.
    walker.Find("Model")->GetTransform().SetLocalScale(Vec2(-1.0f, 1.0f));
    RunFrames();
    EXPECT_NEAR(MaterialOf(first).GetVector("_HighlightOffset").x, 1.0f / 50.0f, 1e-6f);

    // Leaving takes the copies away and frees the slot.
    walker.GetTransform().SetPosition(Vec2(5.0f, 0.0f));
    RunFrames(3);
    EXPECT_FALSE(light.Players()[0]);
    EXPECT_EQ(torso.ChildCount(), 0);
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

TEST_F(RimLightTest, AtTheLightsCentreTheRimIsStrongestAndBeyondItsReachGone) {
    HighlightOffsetPoint& light = PutLight("", "CircleCollider: {radius: 3, trigger: true}");
    engine::SceneObject& walker = PutCharacter({0.0f, 0.0f});
    RunFrames(3);
    const engine::Material& material = MaterialOf(*light.CopyAt(0, 0));
    EXPECT_NEAR(material.GetFloat("_Transparency"), 0.5f * 0.8f, 1e-5f);
    EXPECT_FALSE(std::isnan(material.GetVector("_LightPosition").x));

    walker.GetTransform().SetPosition(Vec2(2.5f, 0.0f));
    RunFrames(2);
    EXPECT_FLOAT_EQ(material.GetFloat("_Transparency"), 0.0f);
}

// The campaign's lamp, at a street lamp's height over the boards, gives a role's torso beside it a
// rim of most of its colour (the shader adds the colour times these two), and one a step further
// off a rim still.
TEST_F(RimLightTest, TheCampaignsLampGivesARoleBesideItARimThatShows) {
    for (const char* file : {"Props/RimLight.yaml", "Prefabs/Effects/RimLight.yaml"}) {
        WriteResource(file,
                      engine::ReadWholeFile(std::filesystem::path(CONTENT_FOLDER) / file).value());
    }
    constexpr float kFlame = 0.9f;    // over the boards, as on the quay
    constexpr float kTorso = 0.234f;  // the middle of a puppet's torso
    const auto lamp = engine::Resources().Load<engine::Template>("Props/RimLight");
    const HighlightOffsetPoint& light =
        *engine::Instantiate(lamp->Root(), engine::Vec3(0.0f, kFlame, 0.0f))
             .GetComponent<HighlightOffsetPoint>();
    const auto strength = [&] {
        const engine::Material& material = MaterialOf(*light.CopyAt(0, 0));
        return material.GetFloat("_Transparency") * material.GetFloat("_lightIntensity");
    };

    engine::SceneObject& walker = PutCharacter({0.5f, kTorso});
    RunFrames(3);
    ASSERT_TRUE(light.CopyAt(0, 0));
    EXPECT_GT(strength(), 0.8f);

    walker.GetTransform().SetPosition(Vec2(1.0f, kTorso));
    RunFrames(3);
    ASSERT_TRUE(light.CopyAt(0, 0)) << "a step from the lamp, the role is out of its reach";
    EXPECT_GT(strength(), 0.5f);
}

TEST_F(RimLightTest, SlotsGrowForAFourthCharacterAndCopiesGoWithTheirCharacter) {
    HighlightOffsetPoint& light = PutLight();
    std::vector<engine::SceneObject*> walkers;
    for (int i = 0; i < 4; ++i) {
        walkers.push_back(
            &PutCharacter({0.2f * static_cast<float>(i), 0.0f}, fmt::format("Walker{}", i)));
    }
    RunFrames(4);
    EXPECT_EQ(light.Players().size(), 5u);
    for (engine::SceneObject* walker : walkers) {
        EXPECT_EQ(walker->Find("Model/Torso")->ChildCount(), 3) << walker->Name();
    }

    // A character that goes takes its copies with it, and its slot comes free.
    engine::Destroy(*walkers[1]);
    RunFrames(2);
    EXPECT_EQ(std::ranges::count_if(light.Players(), [](const auto& it) { return bool(it); }), 3);
    for (int slot = 0; slot < static_cast<int>(light.Players().size()); ++slot) {
        EXPECT_EQ(bool(light.CopyAt(0, slot)), bool(light.Players()[slot])) << slot;
    }
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

TEST_F(RimLightTest, DeactivatingTheLightTakesItsRimsAway) {
    HighlightOffsetPoint& light = PutLight();
    engine::SceneObject& walker = PutCharacter({0.5f, 0.0f});
    RunFrames(3);
    ASSERT_EQ(walker.Find("Model/Torso")->ChildCount(), 3);
    light.Owner().SetActive(false);
    RunFrames(2);
    EXPECT_EQ(walker.Find("Model/Torso")->ChildCount(), 0);
    light.Owner().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(walker.Find("Model/Torso")->ChildCount(), 3);
}

TEST_F(RimLightTest, AParallelLightFadesInOverItsTriggersEdge) {
    HighlightOffsetPoint& light =
        PutLight(", _LightKind: Parallel, ParallelLightX: 1, ParallelStrength: 0.5",
                 "PolygonCollider: {points: [[-2, -1], [2, -1], [2, 1], [-2, 1]], trigger: true}");
    // Its collider reaches 0.1 past the middle: 0.15 inside the trigger's right edge.
    engine::SceneObject& walker = PutCharacter({1.95f, 0.0f});
    RunFrames(3);
    const engine::Material& material = MaterialOf(*light.CopyAt(0, 0));
    const float full = 0.5f * 0.6f * 4.0f;
    EXPECT_NEAR(material.GetFloat("_lightIntensity"), full * 0.5f, 1e-4f);
    EXPECT_NEAR(material.GetVector("_HighlightOffset").x, -0.5f * (1.0f / 50.0f) * 0.5f, 1e-6f);

    walker.GetTransform().SetPosition(Vec2(0.0f, 0.0f));
    RunFrames(2);
    EXPECT_NEAR(material.GetFloat("_lightIntensity"), full, 1e-4f);
}

TEST_F(RimLightTest, SceneryKeepsThreeCopiesOfItsLightForGood) {
    engine::SceneObject& room = Spawn(fmt::format(R"(
children:
  - name: Lamp
    components:
      - CircleCollider: {{radius: 1.9, trigger: true}}
      - HighlightOffsetPoint: {{highlightPrefab: Rim, _HightLightShader: {}}}
  - name: Post
    position: [-1, 0]
    components:
      - SpriteRenderer: {{sortingOrder: 4}}
      - ObjectHighLight: {{_LightPoint: ../Lamp, LightIntensitySet: 0.9}}
)",
                                                  kShader));
    engine::SceneObject& post = *room.Find("Post");
    HighlightOffsetPoint& light = *room.Find("Lamp")->GetComponent<HighlightOffsetPoint>();
    post.GetComponent<engine::SpriteRenderer>()->SetSprite(Picture());
    RunFrames(3);
    const ObjectHighLight& scenery = *post.GetComponent<ObjectHighLight>();
    for (int code = 0; code < ObjectHighLight::kCopies; ++code) {
        const auto copy = scenery.CopyObject(code)->GetComponent<HighlightOffsetControl>();
        EXPECT_EQ(copy->PositionCode(), code + 1);
        EXPECT_EQ(copy->OwnSprite()->SortingOrder(), 5);
    }
    // The light is to the right; the template's strength gives way to the scenery's own.
    const auto first = scenery.CopyObject(0)->GetComponent<HighlightOffsetControl>();
    EXPECT_EQ(first->OffsetSide(), Vec2(1.0f, 0.0f));
    EXPECT_NEAR(MaterialOf(*first).GetFloat("_lightIntensity"), 0.6f * 3.5f, 1e-5f);
    EXPECT_NEAR(MaterialOf(*first).GetVector("_HighlightOffset").x, 1.0f / 50.0f, 1e-6f);

    // With its light switched off it shows nothing, and with it on again its rim comes back.
    light.Owner().SetActive(false);
    RunFrames();
    EXPECT_FALSE(first->OwnSprite()->IsEnabled());
    light.Owner().SetActive(true);
    RunFrames();
    EXPECT_TRUE(first->OwnSprite()->IsEnabled());

    // A copy whose light is gone removes itself.
    engine::Destroy(light.Owner());
    RunFrames(2);
    EXPECT_EQ(post.ChildCount(), 0);
}

}  // namespace
}  // namespace game
