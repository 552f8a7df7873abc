/*
 * Picks the marked scripts that have an instance function, sorts them by order and calls those
 * functions, which makes the managers. A marked script without one is only logged.
 */
#include "game/boot/manager_controller.h"

#include "game/boot/dynamic_script_mgr.h"
#include "game/core/log.h"

namespace game {

void ManagerController::Awake() {
    constexpr int kColorStyle = 2;

    std::vector<DynamicScript> managers;
    DynamicScriptMgr::Instance().For([&](const DynamicScript& type) {
        if (type.Manager && type.InstanceMethod) {
            managers.push_back(type);
        } else if (type.Manager) {
            Log::Waring("无效管理器,未实现Instance Get属性.");
        }
    });
    // Stable, so equal orders keep their place in the list: A 1, B 0, C 0 becomes B, C, A.
    std::ranges::stable_sort(managers, {}, [](const auto& type) { return type.Manager->Order; });

    for (const DynamicScript& manager : managers) {
        Log::Info(fmt::format("初始化管理器:{}", manager.Name), nullptr, kColorStyle);
        manager.InstanceMethod();
    }
}

}  // namespace game
