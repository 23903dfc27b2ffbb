// The item-acquired banner: the keepsake's picture and its message slide in for three
// seconds while walking by touch is off. One per scene, in its static `instance`.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class EmphasizeManager : public eng::Component {
public:
    static eng::Ref<EmphasizeManager> instance;

    eng::Ref<eng::Image> itemImage;
    eng::Ref<eng::Text> itemText;
    eng::Ref<eng::Animator> itemAnimator;
    /// Item pictures by item number: 0 diary, 1 fruit, 2 corn, 3 snail, 4 bracelet.
    std::vector<eng::SpriteRef> items;

    /// Starts `Emphasize(num)` on this component.
    void StartEmphasize(int num);
    /// The banner: walking off, picture and message in, 3 s, out, walking back if it was on.
    eng::Sequence Emphasize(int num);

    /// The message of each item number.
    static constexpr const char* kMessages[5] = {"일기장을 얻었습니다!", "열매를 얻었습니다!", "옥수수를 얻었습니다!",
                                                 "우렁이를 얻었습니다!", "팔찌를 얻었습니다!"};
    static constexpr double kShowSeconds = 3;

    static void describe();

protected:
    void onCreate() override;
};

}  // namespace game
