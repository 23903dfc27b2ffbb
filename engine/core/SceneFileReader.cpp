/*
 * Turns a JSON scene or prefab file into detached object trees in two passes. The first pass
 * parses the text, creates objects and components, recurses into children and included prefabs,
 * and queues a record for each component. The second pass walks that queue in order and reads the
 * fields, when the objects they name by path already exist. Both passes share one Pending, which
 * owns the parsed documents and scopes the queued records point into. Problems are collected along
 * the way, and a single one makes the load throw instead of returning objects.
 */
#include "engine/core/SceneFileReader.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
std::string joinProblems(const std::string& file, const std::vector<std::string>& problems) {
    std::string s = "scene file " + file + " has " + std::to_string(problems.size()) + " problem" +
                    (problems.size() == 1 ? "" : "s") + ":";
    for (auto& p : problems) s += "\n  " + p;
    return s;
}
}  // namespace

// The base class is initialised before the members, so joinProblems reads both arguments before
// they are moved from.
SceneFileError::SceneFileError(std::string file, std::vector<std::string> problems)
    : std::runtime_error(joinProblems(file, problems)), file_(std::move(file)), problems_(std::move(problems)) {}

// ---------------------------------------------------------------- building

struct SceneFileReader::Pending {
    // Each buildFile call gets its own Scope, so two copies of one prefab resolve their paths to
    // their own objects. The root pointers do not own the objects.
    struct Scope {
        std::string file;
        std::vector<SceneObject*> roots;
    };
    struct Comp {
        std::shared_ptr<Component> component;
        const json* data;
        std::string where;  // "FILE: object path > Type"
        Scope* scope;
    };
    class Context : public LoadContext {
    public:
        explicit Context(const Scope& s) : scope_(s) {}
        // The part before the first slash picks a root and the rest goes to findChild:
        // "Menu/Panel/Ok" looks for "Panel/Ok" under a root called Menu. Roots may share a name,
        // so one without that child does not end the search; a path with no slash yields the first
        // root of that name.
        SceneObject* resolveObject(const std::string& path) const override {
            size_t slash = path.find('/');
            std::string first = path.substr(0, slash);
            for (SceneObject* r : scope_.roots) {
                if (r->name() != first) continue;
                if (slash == std::string::npos) return r;
                if (SceneObject* o = r->findChild(path.substr(slash + 1))) return o;
            }
            return nullptr;
        }
        const std::string& fileName() const override { return scope_.file; }

    private:
        const Scope& scope_;
    };

    World& world;
    const SceneFileReader& reader;
    // These are deques because push_back leaves references to existing elements valid. Comp::data,
    // Comp::scope and the Scope references held up the recursion would dangle if a vector grew
    // while a nested prefab was loading.
    std::deque<json> documents;
    std::deque<Scope> scopes;
    std::vector<Comp> comps;
    std::vector<std::string> problems;
    // Names of the prefabs being built at this moment, outermost first; its length is the nesting
    // level.
    std::vector<std::string> prefabStack;
    int objects = 0;    // built so far, prefab copies included
    bool full = false;  // went past kMaxObjects: stop building

    void problem(const std::string& where, const std::string& what) {
        // Past 50 entries further problems are dropped, so the count in the final message stops at
        // 50. The list stays non-empty, which is what makes the load fail.
        if (problems.size() < 50) problems.push_back(validUtf8(where + ": " + what));
    }

    // The result points into documents and lasts as long as this Pending. Unknown top-level keys
    // are recorded but the document is still returned, so errors deeper down show up in the same
    // run.
    const json* readFile(const std::string& path, const std::string& shownAs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            problem(shownAs, "cannot open the file");
            return nullptr;
        }
        std::stringstream buf;
        buf << in.rdbuf();
        std::string error;
        std::optional<json> parsed = parseJsonText(buf.str(), error);
        if (!parsed) {
            problem(shownAs, "not valid JSON: " + error);
            return nullptr;
        }
        documents.push_back(std::move(*parsed));
        const json& doc = documents.back();
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
            problem(shownAs, "expected {\"objects\": [ ... ]} at the top");
            return nullptr;
        }
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "objects" && it.key() != "comment" && it.key() != "scene")
                problem(shownAs, "unknown top-level key \"" + it.key() + "\"");
        return &doc;
    }

    // Builds the roots of one file (scene or prefab) into a new scope.
    std::vector<std::shared_ptr<SceneObject>> buildFile(const json& doc, const std::string& file, int depth) {
        scopes.push_back(Scope{file, {}});
        Scope& scope = scopes.back();
        std::vector<std::shared_ptr<SceneObject>> roots;
        const json& objs = doc["objects"];
        for (size_t i = 0; i < objs.size(); ++i) {
            auto built = buildNode(objs[i], nullptr, scope, file + ": objects[" + std::to_string(i) + "]", true, depth);
            for (auto& r : built) {
                // One entry can yield several roots when it is a prefab instance. They are listed
                // in the prefab's own scope and again here, so the including file can refer to
                // them by name.
                scope.roots.push_back(r.get());
                roots.push_back(r);
            }
        }
        return roots;
    }

    // `outer` is the scope of the file that includes the prefab (nullptr for a bare prefab).
    std::vector<std::shared_ptr<SceneObject>> buildPrefabInstance(const json& node, SceneObject* parent,
                                                                  const std::string& where, bool topLevel, Scope* outer,
                                                                  int depth) {
        const std::string name = node["prefab"].is_string() ? node["prefab"].get<std::string>() : "";
        if (name.empty()) {
            problem(where, "\"prefab\" must be the name of a prefab");
            return {};
        }
        if (std::string bad = prefabNameProblem(name); !bad.empty()) {
            problem(where, bad);
            return {};
        }
        // The stack holds the prefabs above this one, so with 16 open the seventeenth is refused.
        if (static_cast<int>(prefabStack.size()) >= kMaxPrefabNesting) {
            problem(where, "prefabs include prefabs more than " + std::to_string(kMaxPrefabNesting) + " levels deep");
            return {};
        }
        // Checked before the file is read: if "door" includes "lock" and "lock" includes "door",
        // the stack is door, lock when door comes up again, and the recursion ends here. Siblings
        // may share a prefab, because its name is popped once its contents are built.
        for (auto& p : prefabStack)
            if (p == name) {
                problem(where, "prefab \"" + name + "\" includes itself");
                return {};
            }
        const std::string path = reader.prefabPath(name);
        const json* doc = readFile(path, where + " (prefab \"" + name + "\", " + path + ")");
        if (!doc) return {};
        prefabStack.push_back(name);
        auto roots = buildFile(*doc, path, depth);
        prefabStack.pop_back();
        if (!topLevel && roots.size() != 1) {
            problem(where, "prefab \"" + name + "\" used inside an object must have exactly one root object");
            return {};
        }
        // The prefab's own headers were applied during buildFile, so keys given by the instance
        // win and missing ones keep the prefab's values. With several roots there is no single
        // object to apply them to.
        if (roots.size() == 1) applyHeader(node, *roots.front(), where, true);
        if (node.contains("fields")) overrideFields(node["fields"], roots, outer, where);
        for (auto& r : roots)
            if (parent) r->setParent(parent, false);
        return roots;
    }

    // "fields" of a prefab instance: {"PATH IN PREFAB": {"Type": {"field": value}}}. The values
    // are read after the prefab's own ones and in the including file's scope, so a scene can
    // point a shared piece at its own objects (the menu buttons the confirm window hides).
    void overrideFields(const json& fields, const std::vector<std::shared_ptr<SceneObject>>& roots, Scope* outer,
                        const std::string& where) {
        if (!fields.is_object() || !outer) {
            problem(where + ".fields", outer ? "expected {\"PATH\": {\"Type\": {\"field\": value}}}"
                                             : "only a file that includes the prefab can set its fields");
            return;
        }
        // A temporary scope with this instance's roots, used just to find the targets. It dies
        // with this call, so the queued records point at outer instead.
        Scope inside{"", {}};
        for (auto& r : roots) inside.roots.push_back(r.get());
        const Context ctx(inside);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const std::string at = where + ".fields." + it.key();
            SceneObject* target = ctx.resolveObject(it.key());
            if (!target)
                problem(at, "no object at this path inside the prefab");
            else if (!it.value().is_object())
                problem(at, "expected {\"Type\": {\"field\": value}}");
            else
                for (auto c = it.value().begin(); c != it.value().end(); ++c) {
                    Component* comp = target->getComponentByName(c.key());
                    if (!comp)
                        problem(at, "the object has no " + c.key());
                    else if (!c.value().is_object())
                        problem(at + "." + c.key(), "expected {\"field\": value}");
                    else
                        comps.push_back(Comp{comp->shared_from_this(), &c.value(), at + " > " + c.key(), outer});
                }
        }
    }

    void applyHeader(const json& node, SceneObject& o, const std::string& where, bool isPrefabInstance) {
        static const char* keys[] = {"name",  "tag",        "layer",    "active", "position", "rotation",
                                     "scale", "components", "children", "prefab", "comment",  "fields"};
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known |= it.key() == k;
            if (!known) problem(where, "unknown key \"" + it.key() + "\"");
            if (isPrefabInstance && (it.key() == "components" || it.key() == "children"))
                problem(where, "a prefab instance cannot add \"" + it.key() + "\"; change the prefab instead");
        }
        // The field readers need a context, but the header values read through it are flags,
        // numbers and vectors that name no objects, so an empty scope will do.
        Pending::Scope none{"", {}};
        Context ctx(none);
        // A missing key leaves the object as it is, which lets an instance override part of a
        // prefab's header. A FieldError is caught per key, so one bad value does not skip the
        // others.
        auto field = [&](const char* key, auto&& apply) {
            if (!node.contains(key)) return;
            try {
                apply(node[key]);
            } catch (const FieldError& e) {
                problem(where + "." + key, e.what());
            }
        };
        field("name", [&](const json& j) {
            if (!j.is_string() || j.get<std::string>().empty()) throw FieldError("expected a non-empty name");
            o.setName(j.get<std::string>());
        });
        field("tag", [&](const json& j) {
            if (!j.is_string()) throw FieldError("expected a tag name");
            o.setTag(j.get<std::string>());
        });
        field("layer", [&](const json& j) {
            // A value that is neither a string nor an integer, such as 2.5, becomes -1 and fails
            // the range check below; valid indices run from 0 to kCount - 1.
            int l = j.is_string() ? Layers::index(j.get<std::string>()) : j.is_number_integer() ? j.get<int>() : -1;
            if (l < 0 || l >= Layers::kCount) throw FieldError("unknown layer " + describeJson(j));
            o.setLayer(l);
        });
        field("active", [&](const json& j) {
            bool b = false;
            FieldTraits<bool>::read(j, b, ctx);
            o.setActive(b);
        });
        field("position", [&](const json& j) {
            Vec3 v;
            FieldTraits<Vec3>::read(j, v, ctx);
            o.transform().setLocalPosition(v);
        });
        field("rotation", [&](const json& j) {
            Vec3 e;
            // A lone number such as 90 goes into z; x and y keep the defaults of Vec3.
            if (j.is_number())
                FieldTraits<float>::read(j, e.z, ctx);
            else
                FieldTraits<Vec3>::read(j, e, ctx);
            o.transform().setLocalEuler(e);
        });
        field("scale", [&](const json& j) {
            Vec3 s{1, 1, 1};
            // The short forms leave z at 1: 2 gives (2, 2, 1) and [2, 3] gives (2, 3, 1).
            if (j.is_number()) {
                float k = 1;
                FieldTraits<float>::read(j, k, ctx);
                s = {k, k, 1};
            } else if (j.is_array() && j.size() == 2) {
                Vec2 v;
                FieldTraits<Vec2>::read(j, v, ctx);
                s = {v.x, v.y, 1};
            } else
                FieldTraits<Vec3>::read(j, s, ctx);
            o.transform().setLocalScale(s);
        });
    }

    // `depth` is how many objects are above this one (0 for a root of the scene).
    std::vector<std::shared_ptr<SceneObject>> buildNode(const json& node, SceneObject* parent, Scope& scope,
                                                        const std::string& where, bool topLevel, int depth) {
        // Once the object limit is passed, later calls return at once, so the limit is reported a
        // single time and the recursion unwinds.
        if (full) return {};
        if (!node.is_object()) {
            problem(where, "expected an object, got " + describeJson(node));
            return {};
        }
        // Roots have depth 0, so the deepest allowed object is at 63. A prefab's contents continue
        // from the depth of the instance, so nesting through prefabs counts as well.
        if (depth >= kMaxDepth) {
            problem(where, "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
            return {};
        }
        if (node.contains("prefab")) return buildPrefabInstance(node, parent, where, topLevel, &scope, depth);
        if (!node.contains("name")) {
            problem(where, "an object needs a \"name\"");
            return {};
        }
        if (++objects > kMaxObjects) {
            problem(where, "more than " + std::to_string(kMaxObjects) + " objects in one scene or prefab");
            full = true;
            return {};
        }
        auto o = world.makeDetached("?");
        // The object has neither its name nor its parent yet, so its path for messages is put
        // together by hand, for example "menu.json: Menu/Play". If the name is not a string, the
        // place in the list is shown instead.
        std::string named = where;
        if (node["name"].is_string())
            named =
                scope.file + ": " + (parent ? parent->path() + "/" : std::string()) + node["name"].get<std::string>();
        applyHeader(node, *o, named, false);
        // Must come before the next line, where path() has to include the parents.
        if (parent) o->setParent(parent, false);
        const std::string here = scope.file + ": " + o->path();
        if (node.contains("components")) {
            const json& list = node["components"];
            if (!list.is_array())
                problem(here, "\"components\" must be a list");
            else
                for (size_t i = 0; i < list.size(); ++i) buildComponent(list[i], *o, scope, here, i);
        }
        if (node.contains("children")) {
            const json& list = node["children"];
            if (!list.is_array())
                problem(here, "\"children\" must be a list");
            else
                for (size_t i = 0; i < list.size(); ++i)
                    buildNode(list[i], o.get(), scope, here + " > children[" + std::to_string(i) + "]", false,
                              depth + 1);
        }
        // Children are not returned: buildNode ties each one to its parent itself, so callers
        // handle just the top of the tree.
        return {o};
    }

    // Creates and attaches the component now but leaves its fields to readFields, since a field
    // may name an object that comes later in the file.
    void buildComponent(const json& c, SceneObject& o, Scope& scope, const std::string& here, size_t index) {
        const std::string where = here + " > components[" + std::to_string(index) + "]";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            problem(where, "a component needs a \"type\"");
            return;
        }
        const std::string type = c["type"].get<std::string>();
        auto comp = ComponentRegistry::instance().create(type);
        if (!comp) {
            problem(where, "unknown component type \"" + type + "\"");
            return;
        }
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean())
                problem(where + " " + type + ".enabled", "expected true or false");
            else
                comp->setEnabled(c["enabled"].get<bool>());
        }
        o.attach(comp);
        comps.push_back(Comp{comp, &c, here + " > " + type, &scope});
    }

    // Second pass: fields (references can now be resolved), then each type's own checks.
    void readFields() {
        for (auto& p : comps) {
            const ComponentType* t = p.component->type();
            Context ctx(*p.scope);
            const json& data = *p.data;
            for (auto it = data.begin(); it != data.end(); ++it) {
                if (it.key() == "type" || it.key() == "enabled" || it.key() == "comment") continue;
                const FieldBinding* f = t->field(it.key());
                if (!f) {
                    problem(p.where, t->name + " has no field \"" + it.key() + "\"");
                    continue;
                }
                try {
                    // The void pointer is made from a Component pointer, so a binding has to cast
                    // back to Component before going on to the derived type.
                    f->read(static_cast<void*>(p.component.get()), it.value(), ctx);
                } catch (const FieldError& e) {
                    problem(p.where + "." + it.key(), e.what());
                } catch (const std::exception& e) {
                    problem(p.where + "." + it.key(), e.what());
                }
            }
            // Runs once per queue entry, so a component with overrides is checked after the
            // prefab's own values and again after the override. The prefab's values must therefore
            // pass by themselves.
            if (t->validate) {
                std::string msg = t->validate(*p.component);
                if (!msg.empty()) problem(p.where, msg);
            }
        }
    }
};

SceneFileReader::SceneFileReader(World& world, std::string assetsDir)
    : world_(world), assetsDir_(std::move(assetsDir)) {}

// Looks at the text alone, not at the disk: "ui/confirm" passes, while "../confirm", "/confirm"
// and "ui/" do not. The last one fails because a trailing slash gives an empty final part.
std::string SceneFileReader::prefabNameProblem(const std::string& name) {
    const std::string shown = "prefab name \"" + shortText(name) + "\"";
    if (name.empty()) return "a prefab name cannot be empty";
    // An absolute name would replace the asset folder when prefabPath joins the two, and a zero
    // byte would cut the name short when the system opens the file.
    if (name.front() == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return shown + " must be a name inside the prefab folder";
    for (const auto& part : fs::path(name))
        if (part == ".." || part == "." || part.empty()) return shown + " must be a name inside the prefab folder";
    return {};
}

// The extension is appended as text, so a dot in the name is kept: "door.big" becomes
// "door.big.json". Nothing is checked here; prefabNameProblem has to pass before the result is
// opened.
std::string SceneFileReader::prefabPath(const std::string& name) const {
    return (fs::path(assetsDir_) / "prefabs" / (name + ".json")).string();
}

std::vector<std::shared_ptr<SceneObject>> SceneFileReader::buildScene(const std::string& path) {
    // The initialisers follow the member order of Pending, from world to prefabStack, so a member
    // inserted among them shifts the rest.
    Pending p{world_, *this, {}, {}, {}, {}, {}};
    const json* doc = p.readFile(path, path);
    std::vector<std::shared_ptr<SceneObject>> roots;
    if (doc) roots = p.buildFile(*doc, path, 0);
    // Skipped after a failed first pass, because references to objects that were not built would
    // add misleading errors.
    if (p.problems.empty()) p.readFields();
    if (!p.problems.empty()) throw SceneFileError(path, p.problems);
    // Pending and its documents are destroyed on return, so field readers must copy what they keep
    // from the JSON.
    return roots;
}

// Wraps the name in a small instance node, so a bare prefab passes the same checks as an included
// one. Being top level, it may have several roots.
std::vector<std::shared_ptr<SceneObject>> SceneFileReader::buildPrefab(const std::string& name) {
    Pending p{world_, *this, {}, {}, {}, {}, {}};
    json node = {{"prefab", name}};
    std::vector<std::shared_ptr<SceneObject>> roots;
    p.scopes.push_back(Pending::Scope{prefabPath(name), {}});
    roots = p.buildPrefabInstance(node, nullptr, "prefab \"" + shortText(name) + "\"", true, nullptr, 0);
    if (p.problems.empty()) p.readFields();
    if (!p.problems.empty()) throw SceneFileError(prefabPath(name), p.problems);
    return roots;
}

// An empty prefab name is a problem in buildPrefab, so it ends in the log and a null result just
// as a broken file does.
SceneObject* SceneFileReader::instantiate(const Prefab& prefab, Vec3 pos, SceneObject* parent) {
    Engine& e = Engine::current();
    SceneFileReader reader(e.world(), e.options().assetsDir);
    try {
        auto roots = reader.buildPrefab(prefab.name);
        if (roots.empty()) return nullptr;
        auto root = roots.front();
        if (parent) root->setParent(parent, false);
        // With a parent, pos is converted into the parent's local space; without one it is used as
        // it is. Either way it replaces the position from the prefab.
        root->transform().setLocalPosition(parent ? parent->transform().toLocal(pos) : pos);
        SceneObject* r = root.get();
        // Adopted last, so hooks see the object with its parent and position already set.
        e.world().adopt(root);
        return r;
    } catch (const SceneFileError& err) {
        Log::error(err.what());
        return nullptr;
    }
}

void FieldTraits<Prefab>::read(const json& j, Prefab& v, LoadContext&) {
    if (j.is_null()) {
        v.name.clear();
        return;
    }
    if (!j.is_string()) throw FieldError("expected a prefab name, got " + describeJson(j));
    std::string name = j.get<std::string>();
    if (std::string bad = SceneFileReader::prefabNameProblem(name); !bad.empty()) throw FieldError(bad);
    // The asset folder comes from the engine, so without one just the form of the name is checked.
    // With one the file must exist, but its contents are not read until the prefab is built.
    if (Engine::exists()) {
        SceneFileReader l(Engine::current().world(), Engine::current().options().assetsDir);
        if (!fs::exists(l.prefabPath(name)))
            throw FieldError("no prefab \"" + name + "\" (" + l.prefabPath(name) + ")");
    }
    v.name = name;
}

}  // namespace eng
