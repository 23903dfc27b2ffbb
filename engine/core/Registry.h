// The component registry: type names -> factories and field bindings, so scene files can
// name game components and their fields, copies can be made, and scripts can read fields.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace eng {

using json = nlohmann::json;

/// A value in a scene file that does not fit its field. The loader adds file and path.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where references and asset names in a scene file are looked up while it loads.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// The object at "name/name/..." among the roots of the file being read, or nullptr.
    virtual SceneObject* resolveObject(const std::string& path) const = 0;
    /// Name of the file being read, for messages.
    virtual const std::string& fileName() const = 0;
};

/// Maps objects and components of a template to those of its copy.
struct RemapTable {
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

/// How one C++ type is read from a scene file, written for scripts and remapped in copies.
/// Specialise for new value types; records and enums registered with the registry work
/// through the primary template.
template <class T, class = void>
struct FieldTraits;

std::string describeJson(const json& j);

/// One bound field of a component or record type.
struct FieldBinding {
    std::string name;
    bool isStatic = false;
    std::function<void(void* owner, const json&, LoadContext&)> read;
    std::function<json(const void* owner)> write;
    std::function<void(void* owner, const RemapTable&)> remap;  // empty when no refs inside
    /// For a field of one to four floats (a number, a vector, a colour): where they are in
    /// `owner`, so animation writes them without going through JSON. Empty otherwise.
    std::function<float*(void* owner)> floats;
    int floatCount = 0;
};

/// A registered type: a component type or a plain record type.
struct TypeInfo {
    virtual ~TypeInfo() = default;
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldBinding> fields;
    /// For a record a file may also give as a text (a reference to a file of its own, like a
    /// conversation): fills the record from that text or throws FieldError.
    std::function<void(void* owner, const std::string& text, LoadContext&)> readText;
    /// Records only: a check run after a scene file wrote the record; "" when fine.
    std::function<std::string(const void* record)> validateRecord;
    const FieldBinding* field(const std::string& n) const;
    /// Reads a JSON object into `owner` field by field; unknown keys are errors. A text is
    /// read by `readText` where the type has one.
    void readObject(void* owner, const json& j, LoadContext& ctx,
                    const std::vector<std::string>& ignoredKeys = {}) const;
    json writeObject(const void* owner) const;
    void remapObject(void* owner, const RemapTable& t) const;
};

/// An operation of a component that scene files may bind (button presses, animation
/// events): no argument, or one int, float, bool or text argument.
struct MethodBinding {
    std::string name;
    enum class Arg { None, Int, Float, Bool, Text } arg = Arg::None;
    std::function<void(Component&, const json& argument)> invoke;
};

struct ComponentType : TypeInfo {
    std::vector<MethodBinding> methods;
    const MethodBinding* method(const std::string& n) const;
    std::function<std::shared_ptr<Component>()> create;
    std::function<std::shared_ptr<Component>(const Component&)> clone;
    std::function<std::string(const Component&)> validate;  // "" when fine
    /// The type answers a press on its object's collider (it overrides `onObjectTouch`):
    /// such an object is a touch target, which the game's checks measure.
    bool answersObjectTouch = false;
};

namespace detail {
/// Whether `C` (or a class between it and Component) overrides Component::onObjectTouch.
template <class C>
struct ObjectTouchProbe : C {
    static constexpr bool overridden =
        !std::is_same_v<decltype(&ObjectTouchProbe::onObjectTouch), void (Component::*)()>;
};
}  // namespace detail

class ComponentRegistry;

/// Fluent description of a registered type's fields.
template <class C>
class TypeBuilder {
public:
    TypeBuilder(TypeInfo& info, bool isComponent) : info_(info), isComponent_(isComponent) {}

    /// Binds a member field under `name` (the name used in code and scene files).
    template <class Owner, class F>
    TypeBuilder& field(const std::string& name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>);
        FieldBinding b;
        b.name = name;
        const bool comp = isComponent_;
        auto get = [member, comp](void* owner) -> F& { return self(owner, comp).*member; };
        b.read = [get](void* owner, const json& j, LoadContext& ctx) { FieldTraits<F>::read(j, get(owner), ctx); };
        b.write = [member, comp](const void* owner) -> json {
            return FieldTraits<F>::write(self(const_cast<void*>(owner), comp).*member);
        };
        if constexpr (requires(F & v, const RemapTable& t) { FieldTraits<F>::remap(v, t); })
            b.remap = [get](void* owner, const RemapTable& t) { FieldTraits<F>::remap(get(owner), t); };
        if constexpr (std::is_same_v<F, float>) {
            b.floats = [get](void* owner) { return &get(owner); };
            b.floatCount = 1;
        } else if constexpr (std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> || std::is_same_v<F, Color>) {
            static_assert(sizeof(F) % sizeof(float) == 0 && std::is_standard_layout_v<F>);
            b.floats = [get](void* owner) { return reinterpret_cast<float*>(&get(owner)); };
            b.floatCount = static_cast<int>(sizeof(F) / sizeof(float));
        }
        add(std::move(b));
        return *this;
    }
    /// Binds a static field: readable and writable through any instance.
    template <class F>
    TypeBuilder& staticField(const std::string& name, F* variable) {
        FieldBinding b;
        b.name = name;
        b.isStatic = true;
        b.read = [variable](void*, const json& j, LoadContext& ctx) { FieldTraits<F>::read(j, *variable, ctx); };
        b.write = [variable](const void*) -> json { return FieldTraits<F>::write(*variable); };
        add(std::move(b));
        return *this;
    }
    /// A read-only computed value for scripts (e.g. a property).
    template <class F>
    TypeBuilder& property(const std::string& name, std::function<F(const C&)> getter) {
        FieldBinding b;
        b.name = name;
        const bool comp = isComponent_;
        b.read = [name](void*, const json&, LoadContext&) { throw FieldError("\"" + name + "\" cannot be set"); };
        b.write = [getter, comp](const void* owner) -> json {
            return FieldTraits<F>::write(getter(self(const_cast<void*>(owner), comp)));
        };
        add(std::move(b));
        return *this;
    }
    /// Binds an operation by name, for buttons and animation events in scene files.
    template <class Owner>
    TypeBuilder& method(const std::string& name, void (Owner::*fn)()) {
        return addMethod(name, MethodBinding::Arg::None,
                         [fn](Component& c, const json&) { (static_cast<C&>(c).*fn)(); });
    }
    template <class Owner>
    TypeBuilder& method(const std::string& name, void (Owner::*fn)(int)) {
        return addMethod(name, MethodBinding::Arg::Int, [fn](Component& c, const json& a) {
            (static_cast<C&>(c).*fn)(a.is_number() ? a.get<int>() : 0);
        });
    }
    template <class Owner>
    TypeBuilder& method(const std::string& name, void (Owner::*fn)(float)) {
        return addMethod(name, MethodBinding::Arg::Float, [fn](Component& c, const json& a) {
            (static_cast<C&>(c).*fn)(a.is_number() ? a.get<float>() : 0.0f);
        });
    }
    template <class Owner>
    TypeBuilder& method(const std::string& name, void (Owner::*fn)(bool)) {
        return addMethod(name, MethodBinding::Arg::Bool, [fn](Component& c, const json& a) {
            (static_cast<C&>(c).*fn)(a.is_boolean() && a.get<bool>());
        });
    }
    template <class Owner>
    TypeBuilder& method(const std::string& name, void (Owner::*fn)(std::string)) {
        return addMethod(name, MethodBinding::Arg::Text, [fn](Component& c, const json& a) {
            (static_cast<C&>(c).*fn)(a.is_string() ? a.get<std::string>() : std::string());
        });
    }
    /// Lets a file give the record as a text instead of its fields; `read` fills the record
    /// from the text or throws FieldError.
    TypeBuilder& readsText(std::function<void(C&, const std::string&, LoadContext&)> read) {
        info_.readText = [read](void* owner, const std::string& text, LoadContext& ctx) {
            read(self(owner, false), text, ctx);
        };
        return *this;
    }
    /// Takes over the bindings of an already registered base type.
    TypeBuilder& inherits(const std::string& baseName);
    /// A check run after the fields of a scene file were read; return "" when fine. On a
    /// record type it runs wherever a scene file writes such a record.
    TypeBuilder& validate(std::function<std::string(const C&)> check);

private:
    static C& self(void* owner, bool /*isComponent*/) {
        if constexpr (std::is_base_of_v<Component, C>)
            return static_cast<C&>(*static_cast<Component*>(owner));
        else
            return *static_cast<C*>(owner);
    }
    TypeBuilder& addMethod(const std::string& name, MethodBinding::Arg arg,
                           std::function<void(Component&, const json&)> invoke) {
        auto* ct = dynamic_cast<ComponentType*>(&info_);
        if (!ct) throw std::logic_error("methods can only be bound on component types");
        std::erase_if(ct->methods, [&](const MethodBinding& m) { return m.name == name; });
        ct->methods.push_back(MethodBinding{name, arg, std::move(invoke)});
        return *this;
    }
    void add(FieldBinding b) {
        for (auto& f : info_.fields)
            if (f.name == b.name) {
                f = std::move(b);
                return;
            }
        info_.fields.push_back(std::move(b));
    }
    TypeInfo& info_;
    bool isComponent_;
};

/// Every component, record and enum type that scene files may name.
class ComponentRegistry {
public:
    static ComponentRegistry& instance();

    /// Registers component type C under `name`.
    template <class C>
    TypeBuilder<C> component(const std::string& name) {
        static_assert(std::is_base_of_v<Component, C>);
        auto t = std::make_unique<ComponentType>();
        t->name = name;
        t->type = typeid(C);
        static_assert(!std::is_final_v<C>,
                      "the registry looks for the touch hook in a class derived from the component");
        t->answersObjectTouch = detail::ObjectTouchProbe<C>::overridden;
        if constexpr (std::is_default_constructible_v<C>) t->create = [] { return std::make_shared<C>(); };
        if constexpr (std::is_copy_constructible_v<C>)
            t->clone = [](const Component& c) { return std::make_shared<C>(static_cast<const C&>(c)); };
        ComponentType& ref = *t;
        components_[name] = std::move(t);
        byType_[typeid(C)] = &ref;
        return TypeBuilder<C>(ref, true);
    }
    /// Registers a plain record type (a value inside components, like a dialogue).
    template <class R>
    TypeBuilder<R> record(const std::string& name) {
        auto t = std::make_unique<TypeInfo>();
        t->name = name;
        t->type = typeid(R);
        TypeInfo& ref = *t;
        records_[typeid(R)] = std::move(t);
        return TypeBuilder<R>(ref, false);
    }
    /// Registers the names of an enumeration's values.
    template <class E>
    void enumeration(const std::string& name, std::vector<std::pair<std::string, E>> values) {
        auto& e = enums_[typeid(E)];
        e.name = name;
        e.values.clear();
        for (auto& [n, v] : values) e.values.emplace_back(n, static_cast<long long>(v));
    }

    const ComponentType* find(const std::string& name) const;
    const ComponentType* find(std::type_index t) const;
    const TypeInfo* findRecord(std::type_index t) const;
    struct EnumInfo {
        std::string name;
        std::vector<std::pair<std::string, long long>> values;
    };
    const EnumInfo* findEnum(std::type_index t) const;
    std::vector<std::string> componentNames() const;

    /// Makes a new component by type name (nullptr when unknown).
    std::shared_ptr<Component> create(const std::string& name) const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>> components_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> records_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
};

template <class C>
TypeBuilder<C>& TypeBuilder<C>::inherits(const std::string& baseName) {
    const ComponentType* base = ComponentRegistry::instance().find(baseName);
    if (!base) throw std::logic_error("base type " + baseName + " must be registered before " + info_.name);
    for (const auto& f : base->fields) add(f);
    if (auto* ct = dynamic_cast<ComponentType*>(&info_))
        for (const auto& m : base->methods)
            if (!ct->method(m.name)) ct->methods.push_back(m);
    if (auto* ct = dynamic_cast<ComponentType*>(&info_); ct && base->validate && !ct->validate)
        ct->validate = base->validate;
    return *this;
}

template <class C>
TypeBuilder<C>& TypeBuilder<C>::validate(std::function<std::string(const C&)> check) {
    if constexpr (std::is_base_of_v<Component, C>) {
        if (auto* ct = dynamic_cast<ComponentType*>(&info_))
            ct->validate = [check](const Component& c) { return check(static_cast<const C&>(c)); };
    } else {
        info_.validateRecord = [check](const void* r) { return check(*static_cast<const C*>(r)); };
    }
    return *this;
}

// ---------------------------------------------------------------- value traits

template <>
struct FieldTraits<bool> {
    static void read(const json& j, bool& v, LoadContext&);
    static json write(const bool& v) { return v; }
};
template <>
struct FieldTraits<int> {
    static void read(const json& j, int& v, LoadContext&);
    static json write(const int& v) { return v; }
};
template <>
struct FieldTraits<float> {
    static void read(const json& j, float& v, LoadContext&);
    static json write(const float& v) { return v; }
};
template <>
struct FieldTraits<double> {
    static void read(const json& j, double& v, LoadContext&);
    static json write(const double& v) { return v; }
};
template <>
struct FieldTraits<std::string> {
    static void read(const json& j, std::string& v, LoadContext&);
    static json write(const std::string& v) { return v; }
};
template <>
struct FieldTraits<Vec2> {
    static void read(const json& j, Vec2& v, LoadContext&);
    static json write(const Vec2& v) { return json::array({v.x, v.y}); }
};
template <>
struct FieldTraits<Vec3> {
    static void read(const json& j, Vec3& v, LoadContext&);
    static json write(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldTraits<Color> {
    static void read(const json& j, Color& v, LoadContext&);
    static json write(const Color& v) { return json::array({v.r, v.g, v.b, v.a}); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void read(const json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) throw FieldError("expected a list, got " + describeJson(j));
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldTraits<T>::read(j[i], v[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    static json write(const std::vector<T>& v) {
        json a = json::array();
        for (const auto& x : v) a.push_back(FieldTraits<T>::write(x));
        return a;
    }
    static void remap(std::vector<T>& v, const RemapTable& t) requires requires(T& x) { FieldTraits<T>::remap(x, t); }
    {
        for (auto& x : v) FieldTraits<T>::remap(x, t);
    }
};

template <class T>
struct FieldTraits<std::deque<T>> {
    static void read(const json& j, std::deque<T>& v, LoadContext& ctx) {
        std::vector<T> tmp;
        FieldTraits<std::vector<T>>::read(j, tmp, ctx);
        v.assign(tmp.begin(), tmp.end());
    }
    static json write(const std::deque<T>& v) {
        json a = json::array();
        for (const auto& x : v) a.push_back(FieldTraits<T>::write(x));
        return a;
    }
};

template <class T, size_t N>
struct FieldTraits<std::array<T, N>> {
    static void read(const json& j, std::array<T, N>& v, LoadContext& ctx) {
        if (!j.is_array()) throw FieldError("expected a list, got " + describeJson(j));
        if (j.size() > N)
            throw FieldError("expected at most " + std::to_string(N) + " entries, got " + std::to_string(j.size()));
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldTraits<T>::read(j[i], v[i], ctx);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    static json write(const std::array<T, N>& v) {
        json a = json::array();
        for (const auto& x : v) a.push_back(FieldTraits<T>::write(x));
        return a;
    }
    static void remap(std::array<T, N>& v, const RemapTable& t) requires requires(T& x) { FieldTraits<T>::remap(x, t); }
    {
        for (auto& x : v) FieldTraits<T>::remap(x, t);
    }
};

/// Records held by shared pointer keep their identity (two entries are different objects
/// even with equal contents).
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
    static void read(const json& j, std::shared_ptr<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        v = std::make_shared<T>();
        FieldTraits<T>::read(j, *v, ctx);
    }
    static json write(const std::shared_ptr<T>& v) { return v ? FieldTraits<T>::write(*v) : json(); }
};

/// A reference to a scene object: written as its path from the file's roots ("A**/A*").
template <>
struct FieldTraits<Ref<SceneObject>> {
    static void read(const json& j, Ref<SceneObject>& v, LoadContext& ctx);
    static json write(const Ref<SceneObject>& v);
    static void remap(Ref<SceneObject>& v, const RemapTable& t);
};

/// A reference to a component: the path of its object; the first component of the field's
/// type on that object is taken.
template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void read(const json& j, Ref<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_string()) throw FieldError("expected an object path, got " + describeJson(j));
        SceneObject* o = ctx.resolveObject(j.get<std::string>());
        if (!o) throw FieldError("no object \"" + j.get<std::string>() + "\" in " + ctx.fileName());
        T* c = o->getComponent<T>();
        if (!c) throw FieldError("object \"" + j.get<std::string>() + "\" has no component of the needed type");
        v = refTo(c);
    }
    static json write(const Ref<T>& v) { return v ? json(v.get()->object().name()) : json(); }
    static void remap(Ref<T>& v, const RemapTable& t) {
        if (!v) return;
        auto it = t.components.find(v.get());
        if (it != t.components.end()) v = refTo(dynamic_cast<T*>(it->second));
    }
};

/// Registered records and enums.
template <class T, class>
struct FieldTraits {
    static void read(const json& j, T& v, LoadContext& ctx) {
        if constexpr (std::is_enum_v<T>) {
            const auto* e = ComponentRegistry::instance().findEnum(typeid(T));
            if (j.is_number_integer()) {
                v = static_cast<T>(j.get<long long>());
                return;
            }
            if (e && j.is_string())
                for (auto& [n, val] : e->values)
                    if (n == j.get<std::string>()) {
                        v = static_cast<T>(val);
                        return;
                    }
            throw FieldError("expected one of the names of " + (e ? e->name : std::string("an enumeration")) +
                             ", got " + describeJson(j));
        } else {
            const TypeInfo* info = ComponentRegistry::instance().findRecord(typeid(T));
            if (!info) throw FieldError(std::string("record type not registered: ") + typeid(T).name());
            info->readObject(&v, j, ctx);
            if (info->validateRecord)
                if (std::string problem = info->validateRecord(&v); !problem.empty()) throw FieldError(problem);
        }
    }
    static json write(const T& v) {
        if constexpr (std::is_enum_v<T>) {
            const auto* e = ComponentRegistry::instance().findEnum(typeid(T));
            if (e)
                for (auto& [n, val] : e->values)
                    if (val == static_cast<long long>(v)) return n;
            return static_cast<long long>(v);
        } else {
            const TypeInfo* info = ComponentRegistry::instance().findRecord(typeid(T));
            return info ? info->writeObject(&v) : json();
        }
    }
    static void remap(T& v, const RemapTable& t) {
        if constexpr (!std::is_enum_v<T>) {
            const TypeInfo* info = ComponentRegistry::instance().findRecord(typeid(T));
            if (info) info->remapObject(&v, t);
        }
    }
};

}  // namespace eng
