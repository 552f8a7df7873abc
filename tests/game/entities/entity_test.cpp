/*
 * Builds role entities, saves them to records and creates them again, and checks what survives,
 * which creation events are sent and which ids are refused. State travels from the live components
 * into a record through the save event, and from the record into a new entity through
 * CreateEntityFromData. Witness sits inside such an entity and lists the events in the order they
 * reach it. The last test follows a gesture clip through a refresh, a pause and its end.
 */
#include "engine/animation/animator.h"
#include "engine/object/scene.h"
#include "game/core/game_util.h"
#include "game/data/records/common_data.h"
#include "game/entities/components/inventory_component.h"
#include "game/entities/components/model_component.h"
#include "game/entities/entity_creation.h"
#include "role_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// Notes the events of its entity's creation.
class Witness final : public BaseComponent {
public:
    std::vector<EntityEventList> heard;

private:
    void OnInitializeEvent() override {
        using enum EntityEventList;
        // Each callback keeps its own copy of the event, as the loop variable is gone by the time
        // the event is sent.
        for (const EntityEventList event : {OnCreate, OnLoadData, OnInitialize, OnLoaded}) {
            AddEvent(event, [this, event] { heard.push_back(event); });
        }
    }
};

using EntityTest = RoleTest;

TEST_F(EntityTest, ComesBackFromItsRecordAsItWasLeft) {
    RoleController& velmor = AddVelmor(0.3f);
    velmor.FollowTarget(kBraskId);
    RunSeconds(0.1f);
    velmor.SetSkin("skin03");
    velmor.PlayAnimation("skin03_takeup", false, true, false);
    // Id 7 ends at 2 + 1 = 3, id 5 gains 1 and then loses 4 and so drops out, and id 9 is only
    // taken away and never appears. That leaves 7 and 3, in the order they were first gained.
    for (const auto& [id, count] : {std::pair(7, 2), {5, 1}, {3, 1}, {5, -4}, {9, -1}, {7, 1}}) {
        velmor.InventoryCom->GainItem(id, count);
    }
    // The save event has to go out before the record is copied, or the copy would miss what the
    // components write in answer to it.
    velmor.EntityCom().SendEvent(EntityEventList::OnSaveData);
    const CommonDataPtr record = velmor.EntityCom().Data->CopyData();
    EXPECT_TRUE(record->GetObject("EntityComponent"));
    EXPECT_FALSE(record->GetObject("PhysicComponent"));

    const auto again = CreateEntityFromData(record)->GetComponentFast<RoleController>();
    EXPECT_EQ(again->Owner().Name(), "101:Walker(Clone)");
    EXPECT_EQ(again->EntityCom().InstanceId, velmor.EntityCom().InstanceId);
    EXPECT_EQ(X(*again), X(velmor));
    // Velmor stood at 0.3, to the right of Brask, so following him turned her left; the mirrored
    // scale shows that her facing came back too.
    EXPECT_EQ(again->ModelCom->Model()->GetTransform().LocalScale().x, -1.0f);
    EXPECT_EQ(Clip(*again), "skin03_idle") << "a gesture is not taken up again";
    EXPECT_THAT(again->InventoryCom->ItemDatas(),
                ElementsAre(Field(&ItemData::Id, 7), Field(&ItemData::Id, 3)));
    EXPECT_EQ(again->InventoryCom->GetItemCount(7), 3);
    // The follow target is asked for only after this event; before it the test makes no claim
    // about FollowEntity.
    EventMgr::Send(EventList::OnAllEntityLoaded);
    EXPECT_EQ(again->FollowEntity().Get(), &Brask().EntityCom());
}

TEST_F(EntityTest, IsCreatedOnceAndLoadedAfterThatWhateverTheOrderOfItsComponents) {
    using enum EntityEventList;
    // The type must be known before the resource below names it in its component list.
    Types().Add<Witness>();
    // Witness stands first and EntityComponent last, so the events must reach a component that is
    // listed ahead of the one that sends them.
    WriteResource("Roles/Odd.yaml", R"(
        components: [Witness, RoleController, ModelComponent, EntityComponent]
        children: [{name: Model, components: [Animator: {controller: Walker}]}])");
    const CommonDataPtr record = CreateEntityData(9, {});
    // Instance ids are handed out in sequence, so no other entity data may be created between
    // these two calls.
    EXPECT_EQ(CreateEntityData(9, {})->GetInt("InstanceID"), record->GetInt("InstanceID") + 1);

    const auto first = CreateEntityFromData(record);
    EXPECT_THAT(first->GetComponentFast<Witness>()->heard,
                ElementsAre(OnCreate, OnInitialize, OnLoaded));
    EXPECT_EQ(Clip(*first->GetComponentFast<RoleController>()), "idle");
    // The same record used a second time brings OnLoadData in place of OnCreate.
    EXPECT_THAT(CreateEntityFromData(record)->GetComponentFast<Witness>()->heard,
                ElementsAre(OnLoadData, OnInitialize, OnLoaded));

    // A component that has gone hears no more.
    engine::Destroy(first->GetComponentFast<Witness>());
    RunFrames();
    // Nothing is expected here but survival: the callback holds the component's this pointer, and
    // a call would push into a vector that no longer exists.
    first->SendEvent(OnCreate);
}

TEST_F(EntityTest, WhatIsNoEntityIsRefused) {
    EXPECT_FALSE(CreateEntity(8, {}));
    EXPECT_FALSE(CreateEntity(404, {}));
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("无法创建实体:8"), HasSubstr("无法创建实体:404")));
    EXPECT_FALSE(CreateEntity(7, {}));
}

TEST_F(EntityTest, AGestureCoversTheStanceHoldsInAPauseAndMovesTheRole) {
    const auto animator = Brask().ModelCom->Animator();
    // Facing left gives the step below its negative direction.
    Brask().SetFace(-1);
    EXPECT_EQ(Brask().AnimationCom->Play("unknown", false, 10, true),
              AnimationComponent::kNotPlayed);
    Brask().PlayAnimation("step", false, false, true);
    RunSeconds(0.25f);
    // A refresh in the middle of the gesture must not put the stance back, which the state name
    // checked below would show.
    Brask().RefreshAnimation();
    {
        const engine::ScopeExit pause = GameState::HoldPause();
        RunSeconds(1.0f);
        EXPECT_EQ(animator->CurrentState().name, "step");
        // A quarter of a second brought the clip to about half, so it lasts about 0.5 s; the whole
        // second spent in the pause adds nothing.
        EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 0.05f);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(animator->CurrentState().name, "idle");
    EXPECT_NEAR(X(Brask()), -0.4f, 1e-4f);
    // The clip's movement must end up in the role's own position, with none left over as an offset
    // of the body inside it.
    EXPECT_EQ(Brask().ModelCom->Body()->GetTransform().LocalPosition().x, 0.0f);
}

}  // namespace
}  // namespace game
