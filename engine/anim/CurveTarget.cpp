/*
 * Checks animation curves against the fields they key and binds them to live objects. validate
 * sends a curve to the rules for transforms, the active flag or component fields; bind builds a
 * getter and setter that exchange JSON. Where field and keys are plain floats, bind also stores
 * what writeNumbers needs to do without JSON; other curves go through write. Both writers first
 * test that the object, and the component if one is needed, still exists, because the stored
 * closures hold raw pointers.
 */
#include "engine/anim/CurveTarget.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AssetPlace.h"
#include "engine/core/SceneObject.h"

namespace eng {
namespace {

// Field reads done by clips resolve no object paths; only values.
class ClipContext : public LoadContext {
public:
    SceneObject* resolveObject(const std::string&) const override { return nullptr; }
    const std::string& fileName() const override {
        static const std::string name = "an animation clip";
        return name;
    }
};

const char* const kTransformFields[] = {"localPosition", "localScale", "localEuler"};

bool isTransformField(const std::string& f) {
    for (const char* t : kTransformFields)
        if (f == t) return true;
    return false;
}

// Index of a channel letter in a vector or colour value, or -1.
int channelIndex(const std::string& ch) {
    // Vector and colour letters share one numbering, so "z" and "b" both mean element 2.
    if (ch == "x" || ch == "r") return 0;
    if (ch == "y" || ch == "g") return 1;
    if (ch == "z" || ch == "b") return 2;
    if (ch == "w" || ch == "a") return 3;
    return -1;
}

bool hasChannel(const json& whole, const std::string& ch) {
    if (whole.is_object()) return whole.contains(ch);
    const int i = channelIndex(ch);
    return whole.is_array() && i >= 0 && static_cast<size_t>(i) < whole.size();
}

// Call only after hasChannel said yes: a missing key would be inserted into an object, and an
// unknown letter's -1 would become a huge index.
json& channelOf(json& whole, const std::string& ch) {
    if (whole.is_object()) return whole[ch];
    return whole[static_cast<size_t>(channelIndex(ch))];
}

// Fills what the key leaves out from keep. With keep (10, 20, 30), [1, 2] gives (1, 2, 30), and
// the number 90 with numberIsZ gives (10, 20, 90).
Vec3 vectorFrom(const json& v, Vec3 keep, bool numberIsZ) {
    if (v.is_number()) {
        if (!numberIsZ) throw FieldError("expected [x, y] or [x, y, z], got " + describeJson(v));
        keep.z = v.get<float>();
        return keep;
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        throw FieldError("expected [x, y] or [x, y, z], got " + describeJson(v));
    for (auto& x : v)
        if (!x.is_number()) throw FieldError("expected [x, y] or [x, y, z], got " + describeJson(v));
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : keep.z};
}

json vectorJson(Vec3 v) { return json::array({v.x, v.y, v.z}); }

void validateTransform(const AnimationCurve& c, const AssetPlace& place) {
    if (!isTransformField(c.baseField))
        place.key("field").fail("Transform curves key localPosition, localScale or localEuler, not \"" + c.field +
                                "\"");
    if (!c.channel.empty() && (channelIndex(c.channel) < 0 || channelIndex(c.channel) > 2))
        place.key("field").fail("a Transform channel is x, y or z, not \"" + c.channel + "\"");
    for (size_t i = 0; i < c.keys.size(); ++i) {
        const json& v = c.keys[i].value;
        try {
            if (!c.channel.empty()) {
                if (!v.is_number()) throw FieldError("expected a number, got " + describeJson(v));
            } else {
                // The vector is thrown away; the call is made for its checks. A bare number passes
                // only for localEuler, where it is the z angle.
                vectorFrom(v, {}, c.baseField == "localEuler");
            }
        } catch (const FieldError& e) {
            place.key("keys").index(i).fail(e.what());
        }
    }
}

void validateActive(const AnimationCurve& c, const AssetPlace& place) {
    if (c.field != "active") place.key("field").fail("GameObject curves key \"active\", not \"" + c.field + "\"");
    for (size_t i = 0; i < c.keys.size(); ++i)
        if (!c.keys[i].value.is_boolean())
            place.key("keys").index(i).fail("expected true or false, got " + describeJson(c.keys[i].value));
}

// A type's own field named "enabled" wins over the component's enabled flag. Validation and bind
// both ask here, so they agree on what the curve keys.
bool keysEnabledFlag(const ComponentType& type, const AnimationCurve& c) {
    return c.baseField == "enabled" && c.channel.empty() && !type.field("enabled");
}

void validateComponentField(AnimationCurve& c, const AssetPlace& place) {
    const ComponentType* type = ComponentRegistry::instance().find(c.component);
    if (!type) place.key("component").fail("no component type \"" + c.component + "\"");
    if (keysEnabledFlag(*type, c)) {
        // A copy of the curve renamed to "active" lets the same true/false check serve the enabled
        // flag.
        validateActive(AnimationCurve{c.path, c.component, "active", "active", "", c.keys}, place);
        return;
    }
    const FieldBinding* field = type->field(c.baseField);
    if (!field) place.key("field").fail(c.component + " has no field \"" + c.baseField + "\"");
    if (field->isStatic)
        place.key("field").fail(c.component + "." + c.baseField + " is shared by all; clips key per-object fields");
    // Values are tried on a throwaway component, so the field's own reader judges them and no live
    // object is touched.
    std::shared_ptr<Component> probe = type->create ? type->create() : nullptr;
    if (!probe) return;  // nothing to try the values on
    ClipContext ctx;
    const json current = field->write(probe.get());
    if (!c.channel.empty() && !hasChannel(current, c.channel))
        place.key("field").fail(c.component + "." + c.baseField + " has no channel \"" + c.channel +
                                "\" (its value looks like " + current.dump() + ")");
    json probeValue = current;
    // Goes by how the new component's value is written: 3 marks the curve integral, 3.0 does not.
    // bind then keeps an integral curve off the float path.
    c.integral = (c.channel.empty() ? probeValue : channelOf(probeValue, c.channel)).is_number_integer();
    for (size_t i = 0; i < c.keys.size(); ++i) {
        json value = c.keys[i].value;
        if (!c.channel.empty()) {
            // Each key starts again from the untouched value, since the reader takes the whole
            // field and only one channel is keyed.
            json whole = current;
            channelOf(whole, c.channel) = value;
            value = whole;
        }
        try {
            field->read(probe.get(), value, ctx);
        } catch (const std::exception& e) {
            place.key("keys").index(i).fail(c.component + "." + c.field + ": " + e.what());
        }
    }
}

}  // namespace

// typeid on the reference gives the object's real class, which serves as the lookup key when the
// component carries no type itself.
const ComponentType* CurveTarget::typeOf(const Component& c) {
    return c.type() ? c.type() : ComponentRegistry::instance().find(typeid(c));
}

void CurveTarget::validate(AnimationCurve& curve, const AssetPlace& place) {
    if (curve.component == "Transform")
        validateTransform(curve, place);
    else if (curve.component == "GameObject")
        validateActive(curve, place);
    else
        validateComponentField(curve, place);
}

std::optional<CurveTarget> CurveTarget::bind(SceneObject& root, const AnimationCurve& curve, std::string& why) {
    SceneObject* o = curve.path.empty() ? &root : root.findChild(curve.path);
    if (!o) {
        why = "no child \"" + curve.path + "\" under \"" + root.name() + "\"";
        return std::nullopt;
    }
    CurveTarget t;
    t.object_ = o->ref();
    t.channel_ = curve.channel;
    if (curve.component == "GameObject") {
        t.get_ = [o] { return json(o->activeSelf()); };
        t.set_ = [o](const json& v) { o->setActive(v.get<bool>()); };
        return t;
    }
    if (curve.component == "Transform") {
        Transform* tr = &o->transform();
        const bool euler = curve.baseField == "localEuler";
        Vec3 (Transform::*get)() const = curve.baseField == "localPosition" ? &Transform::localPosition
                                         : euler                            ? &Transform::localEuler
                                                                            : &Transform::localScale;
        void (Transform::*set)(Vec3) = curve.baseField == "localPosition" ? &Transform::setLocalPosition
                                       : euler                            ? &Transform::setLocalEuler
                                                                          : &Transform::setLocalScale;
        t.get_ = [tr, get] { return vectorJson((tr->*get)()); };
        // The current vector is read on each write, so parts the key leaves out keep whatever
        // value other code gave them.
        t.set_ = [tr, get, set, euler](const json& v) { (tr->*set)(vectorFrom(v, (tr->*get)(), euler)); };
        // One number without a channel fits only localEuler. Curves that do not fit skip the
        // number setup and use the closures through write.
        const bool fits = curve.channel.empty() ? (curve.width == 2 || curve.width == 3 || (euler && curve.width == 1))
                                                : curve.width == 1;
        if (fits) {
            t.numbers_ = Numbers::Transform;
            t.transform_ = tr;
            t.transformGet_ = get;
            t.transformSet_ = set;
            t.euler_ = euler;
            t.width_ = curve.width;
            t.channelIndex_ = curve.channel.empty() ? -1 : channelIndex(curve.channel);
        }
        return t;
    }
    Component* c = o->getComponentByName(curve.component);
    if (!c) {
        why = "\"" + o->name() + "\" has no " + curve.component;
        return std::nullopt;
    }
    t.component_ = refTo(c);
    // Tells a curve that needs no component from one whose component is gone; component_ is empty
    // in both cases.
    t.needsComponent_ = true;
    const ComponentType* type = typeOf(*c);
    if (type && keysEnabledFlag(*type, curve)) {
        t.get_ = [c] { return json(c->enabled()); };
        t.set_ = [c](const json& v) { c->setEnabled(v.get<bool>()); };
        return t;
    }
    const FieldBinding* field = type ? type->field(curve.baseField) : nullptr;
    if (!field) {
        why = curve.component + " has no field \"" + curve.baseField + "\"";
        return std::nullopt;
    }
    t.get_ = [c, field] { return field->write(c); };
    t.set_ = [c, field](const json& v) {
        ClipContext ctx;
        field->read(c, v, ctx);
    };
    const int channel = curve.channel.empty() ? -1 : channelIndex(curve.channel);
    // For a field of four floats, channel "a" (index 3) keyed with single numbers fits, and so do
    // whole keys of width 4, but not of width 3. A channel name without a known letter also gives
    // -1, so it is ruled out first, or it would pass for a whole-value curve.
    const bool fits =
        field->floats && !curve.integral && (curve.channel.empty() || channel >= 0) &&
        (channel < 0 ? curve.width == field->floatCount : curve.width == 1 && channel < field->floatCount);
    if (fits) {
        t.numbers_ = Numbers::Floats;
        // Points straight into the component, so it is usable only while the component lives, and
        // writes through it do not pass the field's reader.
        t.floats_ = field->floats(c);
        t.width_ = curve.width;
        t.channelIndex_ = channel;
    }
    return t;
}

// Call only when takesNumbers is true: whatever is not Floats is treated as a transform and uses
// the pointers bind stored.
void CurveTarget::writeNumbers(const std::array<float, 4>& v) const {
    if (!object_ || (needsComponent_ && !component_)) throw MissingReference("the animated object is gone");
    if (numbers_ == Numbers::Floats) {
        if (channelIndex_ >= 0)
            floats_[channelIndex_] = v[0];
        else
            for (int i = 0; i < width_; ++i) floats_[i] = v[static_cast<size_t>(i)];
        return;
    }
    // Starts from the current vector so that axes without a key survive: channel y with 4 turns
    // (1, 2, 3) into (1, 4, 3), and a pair leaves z alone.
    Vec3 value = (transform_->*transformGet_)();
    if (channelIndex_ >= 0)
        (channelIndex_ == 0 ? value.x : channelIndex_ == 1 ? value.y : value.z) = v[0];
    else if (width_ == 1 && euler_)
        value.z = v[0];
    else
        value = {v[0], v[1], width_ > 2 ? v[2] : value.z};
    (transform_->*transformSet_)(value);
}

void CurveTarget::write(const json& value) const {
    if (!object_ || (needsComponent_ && !component_)) throw MissingReference("the animated object is gone");
    if (channel_.empty()) {
        set_(value);
        return;
    }
    // The setter takes whole values, so the channel is changed in a copy of the current one and
    // the copy is set.
    json whole = get_();
    // channelOf relies on this test, which is made on the live value at each write.
    if (!hasChannel(whole, channel_)) throw FieldError("no channel \"" + channel_ + "\" in " + whole.dump());
    channelOf(whole, channel_) = value;
    set_(whole);
}

}  // namespace eng
