// The stepping stones of the stream game ("Chapter1-2"): what every stone kind shares. Each
// kind notes its object's tag and its own kind before the first frame.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class Ch1_Stone : public eng::Component {
public:
    enum class Kinds { Normal = 0, Moving = 1, Rotating = 2, Sinking = 3, Namsaeng = 4 };

    std::string myTag;
    Kinds thisKind = Kinds::Normal;

    /// Registers the kinds' names (once, with the first stone type).
    static void describeKinds();

protected:
    virtual Kinds kind() const = 0;
    void beforeFirstFrame() override;

    template <class S>
    static eng::TypeBuilder<S>& describeStoneFields(eng::TypeBuilder<S>& b) {
        return b.field("myTag", &Ch1_Stone::myTag).field("thisKind", &Ch1_Stone::thisKind);
    }
};

}  // namespace game
