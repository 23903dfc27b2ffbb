/*
 * Shows a banner for an item and keeps walking off while it is up. StartEmphasize runs Emphasize
 * as a sequence, which sets message and picture, raises the animator's "Appear" flag, waits, then
 * lowers it. The component created first becomes the shared instance.
 */
#include "game/dialogue/EmphasizeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"

namespace game {

eng::Ref<EmphasizeManager> EmphasizeManager::instance;

void EmphasizeManager::onCreate() {
    // A later copy goes together with its whole scene object, not just this component.
    if (!instance)
        instance = ref<EmphasizeManager>();
    else
        engine().world().destroy(object());
}

void EmphasizeManager::StartEmphasize(int num) { startSequence(Emphasize(num), "Emphasize"); }

eng::Sequence EmphasizeManager::Emphasize(int num) {
    eng::SceneObject* stars = engine().world().find("A**");
    eng::Ref<eng::SceneObject> pathFinder = eng::refTo(stars ? stars->firstChild() : nullptr);
    if (!pathFinder)
        eng::Log::warning("EmphasizeManager: no path-finder object (first child of \"A**\") in this scene");
    // Must be read before the switch-off below, or it would be false every time.
    const bool wasWalking = pathFinder && pathFinder->activeSelf();
    if (pathFinder) pathFinder->setActive(false);
    if (num >= 0 && num < 5) itemText->setText(kMessages[num]);
    // Messages and pictures have separate limits: with four pictures, item 4 gets its message but
    // keeps the previous picture, and the banner still runs.
    if (num >= 0 && static_cast<size_t>(num) < items.size())
        itemImage->setSprite(items[static_cast<size_t>(num)]);
    else
        eng::Log::warning("EmphasizeManager: no item picture for item " + std::to_string(num));
    itemAnimator->setBool("Appear", true);
    co_await eng::waitSeconds(kShowSeconds);
    itemAnimator->setBool("Appear", false);
    // Walking comes back only if this banner switched it off: a conversation or another
    // banner that switched it off before keeps it.
    if (wasWalking && pathFinder) pathFinder->setActive(true);
}

void EmphasizeManager::describe() {
    eng::ComponentRegistry::instance()
        .component<EmphasizeManager>("EmphasizeManager")
        .staticField("instance", &instance)
        .field("itemImage", &EmphasizeManager::itemImage)
        .field("itemText", &EmphasizeManager::itemText)
        .field("itemAnimator", &EmphasizeManager::itemAnimator)
        .field("items", &EmphasizeManager::items)
        .method("StartEmphasize", &EmphasizeManager::StartEmphasize)
        .validate([](const EmphasizeManager& m) -> std::string {
            // The length of `items` is not checked here; a short list only shows as the warning in
            // Emphasize.
            if (!m.itemImage || !m.itemText || !m.itemAnimator)
                return "the banner needs its \"itemImage\", \"itemText\" and \"itemAnimator\"";
            return "";
        });
}

}  // namespace game
