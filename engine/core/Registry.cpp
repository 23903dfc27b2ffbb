/*
 * Looks up registered types and converts between JSON and C++ values. For a component or record,
 * readObject takes the JSON keys one by one, finds the field binding for each and lets it call the
 * value trait of the field's type. A value that does not fit throws FieldError, and the levels it
 * passes through put their key in front of the message. References are resolved through the
 * LoadContext while loading and are redirected to the copy by the remap functions. A lookup finds
 * only what was registered before it.
 */
#include "engine/core/Registry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Text.h"

namespace eng {

std::string describeJson(const json& j) {
    // Invalid UTF-8 is replaced because dump would otherwise throw its own exception while an
    // error message is being built.
    std::string s = j.dump(-1, ' ', false, json::error_handler_t::replace);
    // The cut counts bytes and may split a multibyte character, hence the pass through validUtf8.
    // The 37 bytes kept plus three dots match the limit of 40.
    if (s.size() > 40) s = validUtf8(s.substr(0, 37)) + "...";
    switch (j.type()) {
        case json::value_t::string:
            return "the text " + s;
        case json::value_t::boolean:
            return "the truth value " + s;
        case json::value_t::null:
            return "null";
        case json::value_t::array:
            return "the list " + s;
        case json::value_t::object:
            return "the object " + s;
        default:
            return "the number " + s;
    }
}

ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, so registrations that run during static initialisation find it ready.
    static ComponentRegistry r;
    return r;
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
    auto it = components_.find(name);
    return it == components_.end() ? nullptr : it->second.get();
}
const ComponentType* ComponentRegistry::find(std::type_index t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}
const TypeInfo* ComponentRegistry::findRecord(std::type_index t) const {
    auto it = records_.find(t);
    return it == records_.end() ? nullptr : it->second.get();
}
const ComponentRegistry::EnumInfo* ComponentRegistry::findEnum(std::type_index t) const {
    auto it = enums_.find(t);
    return it == enums_.end() ? nullptr : &it->second;
}
std::vector<std::string> ComponentRegistry::componentNames() const {
    std::vector<std::string> out;
    // The map is ordered by key, so the names come out sorted and not in order of registration.
    for (auto& [n, _] : components_) out.push_back(n);
    return out;
}
std::shared_ptr<Component> ComponentRegistry::create(const std::string& name) const {
    const ComponentType* t = find(name);
    // A type that cannot be default-constructed is registered without a factory and gives nullptr,
    // just like an unknown name.
    if (!t || !t->create) return nullptr;
    auto c = t->create();
    // The factory only constructs the object, so the link to its registry entry has to be set
    // here.
    c->type_ = t;
    return c;
}

const MethodBinding* ComponentType::method(const std::string& n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

const FieldBinding* TypeInfo::field(const std::string& n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

void TypeInfo::readObject(void* owner, const json& j, LoadContext& ctx,
                          const std::vector<std::string>& ignoredKeys) const {
    // A text given for a type without readText falls through to the error below.
    if (j.is_string() && readText) {
        readText(owner, j.get<std::string>(), ctx);
        return;
    }
    if (!j.is_object()) throw FieldError("expected an object with the fields of " + name + ", got " + describeJson(j));
    // A json object keeps its keys sorted, so fields are read in that order and not as the file
    // lists them. Fields read before an error keep their new values, and fields without a key keep
    // what they had.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(ignoredKeys.begin(), ignoredKeys.end(), it.key()) != ignoredKeys.end()) continue;
        const FieldBinding* f = field(it.key());
        if (!f) throw FieldError(name + " has no field \"" + it.key() + "\"");
        try {
            f->read(owner, it.value(), ctx);
        } catch (const FieldError& e) {
            // Builds the path to the bad value from the inside out: a wrong third entry in a list
            // field "points" gives "points: [2]: expected a number, got ...".
            throw FieldError(it.key() + ": " + e.what());
        }
    }
}

json TypeInfo::writeObject(const void* owner) const {
    json o = json::object();
    // Static fields and computed properties are written too, although reading a property back
    // throws.
    for (auto& f : fields) o[f.name] = f.write(owner);
    return o;
}

void TypeInfo::remapObject(void* owner, const RemapTable& t) const {
    // A static variable is shared by all instances, so remapping it for one copy would change it
    // for the template as well.
    for (auto& f : fields)
        if (f.remap && !f.isStatic) f.remap(owner, t);
}

// ---- value traits ----

void FieldTraits<bool>::read(const json& j, bool& v, LoadContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, got " + describeJson(j));
    v = j.get<bool>();
}
void FieldTraits<int>::read(const json& j, int& v, LoadContext&) {
    if (j.is_number_integer()) {
        long long x = j.get<long long>();
        if (x < INT32_MIN || x > INT32_MAX) throw FieldError("whole number out of range: " + j.dump());
        v = static_cast<int>(x);
        return;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Accepts 3.0 as 3 and refuses 2.5. The bound of 2e9 lies below the largest int,
        // 2147483647, so the cast cannot overflow.
        if (std::floor(d) == d && std::abs(d) < 2e9) {
            v = static_cast<int>(d);
            return;
        }
    }
    throw FieldError("expected a whole number, got " + describeJson(j));
}
namespace {
// A number that a float holds (within about ±3.4e38).
float toFloat(const json& j) {
    const double d = j.get<double>();
    // The negated comparison also refuses NaN, which a plain "greater than" test would let
    // through. A value such as 1e39 fits a double but is beyond a float.
    if (!(std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        throw FieldError("expected a number from -3.4e38 to 3.4e38, got " + describeJson(j));
    return static_cast<float>(d);
}
}  // namespace

void FieldTraits<float>::read(const json& j, float& v, LoadContext&) {
    if (!j.is_number()) throw FieldError("expected a number, got " + describeJson(j));
    v = toFloat(j);
}
void FieldTraits<double>::read(const json& j, double& v, LoadContext&) {
    if (!j.is_number()) throw FieldError("expected a number, got " + describeJson(j));
    v = j.get<double>();
}
void FieldTraits<std::string>::read(const json& j, std::string& v, LoadContext&) {
    if (!j.is_string()) throw FieldError("expected a text, got " + describeJson(j));
    v = j.get<std::string>();
}

namespace {
std::vector<float> readNumbers(const json& j, size_t minN, size_t maxN, const char* what) {
    // The text in `what` describes the whole expected list, so a wrong count and a wrong entry
    // give the same message.
    if (!j.is_array() || j.size() < minN || j.size() > maxN)
        throw FieldError(std::string("expected ") + what + ", got " + describeJson(j));
    std::vector<float> out;
    for (auto& x : j) {
        if (!x.is_number()) throw FieldError(std::string("expected ") + what + ", got " + describeJson(j));
        out.push_back(toFloat(x));
    }
    return out;
}
}  // namespace

void FieldTraits<Vec2>::read(const json& j, Vec2& v, LoadContext&) {
    auto n = readNumbers(j, 2, 2, "[x, y]");
    v = {n[0], n[1]};
}
void FieldTraits<Vec3>::read(const json& j, Vec3& v, LoadContext&) {
    auto n = readNumbers(j, 2, 3, "[x, y, z]");
    // Two numbers are enough for a Vec3; z is then 0.
    v = {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
}
void FieldTraits<Color>::read(const json& j, Color& v, LoadContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Reads two hex digits from position i and scales them to 0..1. "#ff8000" gives 255/255 =
        // 1, 128/255 = about 0.502 and 0, with alpha 1 because there is no fourth pair.
        auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
        // Must pass before hex is called, since stoi throws its own exception on a non-digit,
        // which the FieldError handlers would not catch.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' && std::all_of(s.begin() + 1, s.end(), [](char c) {
                      return std::isxdigit(static_cast<unsigned char>(c));
                  });
        if (!ok)
            throw FieldError("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a], got " + describeJson(j));
        v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
        return;
    }
    auto n = readNumbers(j, 3, 4, "a colour [r, g, b, a] from 0 to 1");
    v = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

void FieldTraits<Ref<SceneObject>>::read(const json& j, Ref<SceneObject>& v, LoadContext& ctx) {
    // Null is the way to clear a reference, while a path that leads nowhere is an error.
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_string()) throw FieldError("expected an object path, got " + describeJson(j));
    SceneObject* o = ctx.resolveObject(j.get<std::string>());
    if (!o) throw FieldError("no object \"" + j.get<std::string>() + "\" in " + ctx.fileName());
    v = o->ref();
}
json FieldTraits<Ref<SceneObject>>::write(const Ref<SceneObject>& v) { return v ? json(v.get()->name()) : json(); }
void FieldTraits<Ref<SceneObject>>::remap(Ref<SceneObject>& v, const RemapTable& t) {
    if (!v) return;
    auto it = t.objects.find(v.get());
    // Only objects of the copied template are in the table; a reference to any other object is
    // kept as it is.
    if (it != t.objects.end()) v = it->second->ref();
}

}  // namespace eng
