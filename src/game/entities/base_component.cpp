/*
 * Ties a component to its entity's events, saving and log lines. Awake only registers with the
 * entity; when the entity initializes, Initialize subscribes the save and load handlers and then
 * calls OnInitializeEvent for the derived class. AddEvent collects the subscription ids, and
 * OnDestroy uses them to unsubscribe.
 */
#include "game/entities/base_component.h"

#include "game/core/log.h"
#include "game/data/records/common_data.h"
#include "game/entities/entity_component.h"

namespace game {

EntityComponent& BaseComponent::EntityCom() const {
    // Looked up on first use and kept, so calls from const methods such as LogLine can fill it
    // too.
    if (!_entityComponent) {
        _entityComponent = Owner().GetComponent<EntityComponent>();
    }
    return *_entityComponent;
}

std::string BaseComponent::TypeName() const {
    constexpr std::string_view kNoise = "Component";
    std::string name = GetType().Name();
    // Each occurrence is cut, not just an ending: MoveComponent gives Move. Saving uses the full
    // type name instead.
    for (std::size_t at; (at = name.find(kNoise)) != std::string::npos;) {
        name.erase(at, kNoise.size());
    }
    return name;
}

bool BaseComponent::AddEvent(EntityEventList event, EventCallback callback) {
    const std::int64_t id = EntityCom().AddEntityEvent(event, std::move(callback));
    if (id == EntityComponent::kNoSubscription) {
        return false;
    }
    _evtList.push_back(id);
    return true;
}

void BaseComponent::Info(std::string_view message, std::string_view title) const {
    Log::Info(LogLine(message, title), &Owner());
}

void BaseComponent::Waring(std::string_view message, std::string_view title) const {
    Log::Waring(LogLine(message, title), &Owner());
}

void BaseComponent::Error(std::string_view message, std::string_view title) const {
    Log::Error(LogLine(message, title), &Owner());
}

void BaseComponent::Awake() {
    // The callback holds a reference it can test, not a bare pointer, because the component may be
    // destroyed before the entity initializes.
    EntityCom().RegisterInitializeEvent([self = engine::Ref(*this)] {
        if (self) {
            self->Initialize();
        }
    });
}

void BaseComponent::OnDestroy() {
    BaseMono::OnDestroy();
    if (_entityComponent) {
        // The list is emptied before the loop, so the ids are used up once and the loop walks its
        // own copy.
        for (const std::int64_t id : std::exchange(_evtList, {})) {
            _entityComponent->RemoveEvent(id);
        }
    }
}

void BaseComponent::Initialize() {
    // Capturing this is enough here, because OnDestroy removes these subscriptions.
    AddEvent(EntityEventList::OnSaveData, [this] { Serialization(); });
    AddEvent(EntityEventList::OnLoadData,
             [this](const EventParam& param) { Deserialization(param); });
    OnInitializeEvent();
}

void BaseComponent::Serialization() {
    if (const CommonDataPtr entityData = EntityCom().Data) {
        const CommonDataPtr data = CommonData::Save(*this);
        // The derived class adds its values before the record is stored under the type name.
        // Deserialization looks it up by that same name, so renaming the class loses touch with
        // older saves.
        OnSerialization(data);
        entityData->SetValue(GetType().Name(), data);
    }
}

void BaseComponent::Deserialization(const EventParam& param) {
    // Given a pointer, any_cast answers null for a parameter of another type instead of throwing,
    // and such an event is ignored.
    const auto* entityData = std::any_cast<CommonDataPtr>(&param);
    if (entityData && *entityData) {
        const CommonDataPtr data = (*entityData)->GetObject(GetType().Name());
        CommonData::Load(data, *this);
        OnDeserialization(data);
    }
}

std::string BaseComponent::LogLine(std::string_view message, std::string_view title) const {
    const std::string& entity = EntityCom().EntityName();
    // An entity Boat with a MoveComponent logs "[Boat][Move] text", or "[Boat][Move] [title] text"
    // when a title is given.
    return title.empty() ? fmt::format("[{0}][{1}] {2}", entity, TypeName(), message)
                         : fmt::format("[{0}][{1}] [{2}] {3}", entity, TypeName(), title, message);
}

}  // namespace game
