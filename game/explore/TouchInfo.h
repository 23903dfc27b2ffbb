// Small touch helpers of the practice scenes: TouchInfo remembers the tag of the last
// touched object, TOUCHED logs a touch, Unit marks an object.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class TouchInfo : public eng::Component {
public:
    static std::string tagInfo;
    static eng::Vec2 pos;
    static eng::Ref<eng::Component> thisCol;
    float range = 3;

    static void TagUpdate(std::string theTag, bool state);
    static std::string TagInfo() { return tagInfo; }
    static void PosSet(eng::Vec2 v) { pos = v; }
    static eng::Vec2 PosReturn() { return pos; }

    static void describe();

protected:
    void beforeFirstFrame() override;
    void onObjectTouch() override;
};

class TOUCHED : public eng::Component {
public:
    static void describe();

protected:
    void onObjectTouch() override;
};

class Unit : public eng::Component {
public:
    static void describe();
};

}  // namespace game
