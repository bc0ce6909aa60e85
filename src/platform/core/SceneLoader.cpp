/*
 * Turns JSON scene files and templates into trees of scene objects, with every failure reported as
 * a SceneLoadError that says where it happened. A Build first makes all objects and decodes their
 * component fields, which hand references to other objects back to it as pending paths. Only when
 * the whole tree stands are those paths resolved and assigned. A scene load then also builds, as a
 * trial, each template that a field names. The Build owns the new roots until the end, so a load
 * that throws frees them.
 */
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "platform/core/ContentFile.h"
#include "platform/core/DecodeContext.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Template.h"
#include "platform/core/TypeRegistry.h"

namespace blz {

using nlohmann::json;

namespace {

// Deeper than any scene or template the game has (a level's deepest object sits about a dozen
// levels down, which is some thirty levels of JSON).
constexpr int kMaxNesting = 256;

// The keys an object description may hold. In an override they also decide what an entry is: a key
// listed here belongs to the object, and any other is taken as a component type name.
const char* const kObjectKeys[] = {"name",     "tag",      "layer",     "active",
                                   "position", "rotation", "scale",     "components",
                                   "children", "template", "overrides", "comment"};

bool isObjectKey(const std::string& key) {
  for (const char* k : kObjectKeys)
    if (key == k) return true;
  return false;
}

// Empty parts are dropped, so "/a//b/" gives "a" and "b", and an empty path gives no parts at all.
std::vector<std::string> splitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Looks a name up among siblings; two siblings of that name make the path ambiguous.
SceneObject* uniqueChild(const std::vector<SceneObject*>& candidates, const std::string& name) {
  SceneObject* found = nullptr;
  for (SceneObject* c : candidates) {
    if (c->name() != name) continue;
    // The search goes on after the first match just to find a second one, as picking either
    // silently could bind a reference to the wrong object.
    if (found) throw FieldError("the path is ambiguous: two objects are named \"" + name + "\"");
    found = c;
  }
  return found;
}

std::vector<SceneObject*> childrenOf(const SceneObject& object) {
  std::vector<SceneObject*> out;
  for (std::size_t i = 0; i < object.childCount(); ++i) out.push_back(&object.child(i));
  return out;
}

// Builds the document as nlohmann's own parser does, stopping at a nesting deeper than
// kMaxNesting: a damaged file nested thousands deep would otherwise overflow the stack in the
// loader's walk and in every copy of the document. Counting the depth here, rather than in a
// parse callback, parses a scene in about half the time.
class NestingCappedDocument {
 public:
  using Dom = nlohmann::detail::json_sax_dom_parser<json>;

  // Both arguments are kept by reference and must outlive the parse.
  NestingCappedDocument(json& result, const std::filesystem::path& file)
      : dom_(result, /*allow_exceptions=*/true), file_(file) {}

  // In this and the handlers below the comma operator runs the depth check first, and its
  // exception stops the parse before the value reaches the document.
  bool null() { return checkDepth(), dom_.null(); }
  bool boolean(bool v) { return checkDepth(), dom_.boolean(v); }
  bool number_integer(json::number_integer_t v) { return checkDepth(), dom_.number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return checkDepth(), dom_.number_unsigned(v); }
  bool number_float(json::number_float_t v, const json::string_t& text) {
    return checkDepth(), dom_.number_float(v, text);
  }
  bool string(json::string_t& v) { return checkDepth(), dom_.string(v); }
  bool binary(json::binary_t& v) { return checkDepth(), dom_.binary(v); }
  bool key(json::string_t& k) { return checkDepth(), dom_.key(k); }
  bool start_object(std::size_t n) {
    checkDepth();
    ++open_;
    return dom_.start_object(n);
  }
  bool end_object() {
    --open_;
    return dom_.end_object();
  }
  bool start_array(std::size_t n) {
    checkDepth();
    ++open_;
    return dom_.start_array(n);
  }
  bool end_array() {
    --open_;
    return dom_.end_array();
  }
  // The builder was made with exceptions allowed, so this throws a json::exception, which
  // parseFile turns into a SceneLoadError.
  bool parse_error(std::size_t at, const std::string& token,
                   const nlohmann::detail::exception& error) {
    return dom_.parse_error(at, token, error);
  }

 private:
  // A value, key or list may stand only where kMaxNesting lists and objects at most are open.
  void checkDepth() const {
    // A list or object is checked before it is counted: with 256 open a 257th may still start, and
    // may stay empty, but the first value or key inside it finds 257 open and throws.
    if (open_ > kMaxNesting)
      throw SceneLoadError(file_.string() + ": values are nested more than " +
                           std::to_string(kMaxNesting) + " deep");
  }

  Dom dom_;
  const std::filesystem::path& file_;
  int open_ = 0;  // objects and lists open around the next value
};

}  // namespace

// Reading errors, syntax errors and too deep nesting all leave here as a SceneLoadError, so
// loadScene can call it outside guarded().
json SceneLoader::parseFile(const std::filesystem::path& file) {
  std::string text;
  try {
    text = ContentFile::read(file);
  } catch (const ContentFileError& e) {
    throw SceneLoadError(e.what());
  }
  try {
    json document;
    NestingCappedDocument builder(document, file);
    json::sax_parse(text, &builder, json::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/true);
    return document;
  } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
    std::string what = e.what();
    if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
    throw SceneLoadError(file.string() + ": " + what);
  }
}

// One load: the objects being built, their deferred references, the template chain.
struct SceneLoader::Build : DecodeContext {
  // The file that messages name and the object that relative reference paths start from. It
  // changes while templates are expanded, so each pending reference keeps its own copy.
  struct Scope {
    std::string file;
    SceneObject* root = nullptr;  // the template instance root; null for the scene file
  };
  // A reference waiting for the whole tree, since its path may name an object that comes later in
  // the file.
  struct Pending {
    Scope scope;
    std::string location;
    std::string path;
    std::function<void(SceneObject&)> assign;
    // Where the reference is stored: the component's field and the elements inside its value.
    const Behaviour* component = nullptr;
    std::string field;
    std::vector<std::string> elements;
  };

  Engine& engine;
  // Where paths that start at the scene are looked up. These pointers own nothing; in a trial or a
  // template copy they point at objects outside the build.
  std::vector<SceneObject*> sceneRoots;
  // The templates being expanded right now, outermost first; buildInstance uses it to find cycles.
  std::vector<std::string> templateChain;
  std::vector<Pending> pending;
  // Keeps the new roots alive until the load succeeds and they are moved out.
  std::vector<std::unique_ptr<SceneObject>> ownedRoots;
  Scope scope;
  std::string location;  // "file: object path: Component.field" of the value being decoded
  const Behaviour* decodingComponent = nullptr;  // the component and field of that value
  std::string decodingField;
  std::vector<std::string> elements;  // list indices and record fields inside that value
  // The templates fields name (a fire's steam, a wave's enemies), and where each is named.
  struct NamedTemplate {
    std::string name;
    std::string where;
  };
  std::vector<NamedTemplate> namedTemplates;

  explicit Build(Engine& e) : engine(e) {}

  Scene buildScene(const std::filesystem::path& file, const json& doc);
  void checkNamedTemplates();

  AssetLibrary& assets() override { return engine.assets(); }

  // Adds the position inside the value: a location "f: a: C.x" with the elements "2" and "y" gives
  // "f: a: C.x: 2: y".
  std::string valueLocation() const {
    std::string where = location;
    for (const std::string& element : elements) where += ": " + element;
    return where;
  }
  // Everything is copied now, because scope, location and elements will have moved on by the time
  // resolveAll runs.
  void deferReference(std::string path, std::function<void(SceneObject&)> assign) override {
    pending.push_back({scope, valueLocation(), std::move(path), std::move(assign),
                       decodingComponent, decodingField, elements});
  }
  // Drops the pending references inside a list that is about to be replaced, as when an override
  // sets a list the template had filled; their assignments would otherwise reach for elements that
  // are gone. A reference counts as inside when its element path is longer than the current one
  // and starts with it: replacing at "2" drops "2", "0" and keeps "3", "0". The length test must
  // come before std::equal, which reads as many elements from the pending path as the current one
  // has.
  void replacingList() override {
    if (!decodingComponent) return;
    std::erase_if(pending, [&](const Pending& p) {
      return p.component == decodingComponent && p.field == decodingField &&
             p.elements.size() > elements.size() &&
             std::equal(elements.begin(), elements.end(), p.elements.begin());
    });
  }
  // Only templates are noted, since they hold descriptions that need a check of their own; other
  // kinds of asset are ignored here.
  void assetNamed(std::type_index kind, const std::string& name) override {
    if (kind == std::type_index(typeid(Template)))
      namedTemplates.push_back({name, valueLocation()});
  }
  void enterElement(const std::string& element) override { elements.push_back(element); }
  void leaveElement() override {
    if (!elements.empty()) elements.pop_back();
  }

  [[noreturn]] void fail(const std::string& where, const std::string& what) const {
    throw SceneLoadError(where + ": " + what);
  }

  std::string objectLocation(const SceneObject& object) const {
    return scope.file + ": " + object.path();
  }

  // Builds one object description under `parent` (null for a scene root).
  SceneObject* buildObject(const json& desc, SceneObject* parent) {
    if (!desc.is_object())
      fail(scope.file + ": " + (parent ? parent->path() : std::string("scene")),
           "an object must be a JSON object, got " + detail::jsonSnippet(desc));
    // The "template" key alone decides between a plain object and an instance.
    if (desc.contains("template")) return buildInstance(desc, parent);
    SceneObject* object = newObject(desc, parent);
    applyObjectKeys(*object, desc, /*allowOverrides=*/false);
    return object;
  }

  // The new object belongs to its parent, or to the build's roots, from the start, so a failed
  // load frees everything it made.
  SceneObject* newObject(const json& desc, SceneObject* parent) {
    std::string name =
        desc.contains("name") && desc["name"].is_string() ? desc["name"].get<std::string>() : "";
    auto owned = std::make_unique<SceneObject>(engine, name);
    SceneObject* object = owned.get();
    // The parent is set before anything can fail, so that objectLocation below can give the full
    // path.
    object->parent_ = parent;
    (parent ? parent->children_ : ownedRoots).push_back(std::move(owned));
    if (name.empty()) fail(objectLocation(*object), "every object needs a \"name\" text");
    return object;
  }

  // Works in two layers. The template's own description is applied first, under the template's
  // scope, and then the keys of the instance, under the scope of the file that uses it. Values in
  // the second layer replace those of the first, while its components and children are added to
  // them.
  SceneObject* buildInstance(const json& desc, SceneObject* parent) {
    const json& nameValue = desc["template"];
    const bool named = desc.contains("name") && desc["name"].is_string();
    const std::string where = scope.file + ": " + (parent ? parent->path() + "/" : std::string()) +
                              (named ? desc["name"].get<std::string>() : std::string("?"));
    // A missing name is fine, as the object then keeps the template's; only one of the wrong type
    // is refused.
    if (desc.contains("name") && !named) fail(where, "\"name\" must be a text");
    if (!nameValue.is_string()) fail(where, "\"template\" must be a text");
    const std::string templateName = nameValue.get<std::string>();
    // Looks only at templates still being expanded, so using one twice side by side is allowed,
    // while a that contains b that contains a fails with "a -> b -> a".
    for (const std::string& open : templateChain)
      if (open == templateName) {
        std::string chain;
        for (const std::string& t : templateChain) chain += t + " -> ";
        fail(where, "template cycle: " + chain + templateName);
      }
    auto source = engine.assets().get<Template>(templateName);
    if (!source) fail(where, "unknown template \"" + templateName + "\"");

    templateChain.push_back(templateName);
    Scope outer = scope;
    scope = {source->file.string(), nullptr};
    SceneObject* object = newObject(source->root, parent);
    // Set before the keys are applied, because each reference deferred while decoding them copies
    // the scope and would otherwise start at the scene's roots.
    scope.root = object;
    applyObjectKeys(*object, source->root, false);
    // Scope and chain go back before the instance's keys are applied. Paths written there then
    // start from the outer file's scope, and a child added there may use this same template again
    // without counting as a cycle.
    scope = outer;
    templateChain.pop_back();

    if (named) object->setName(desc["name"].get<std::string>());
    applyObjectKeys(*object, desc, /*allowOverrides=*/true);
    return object;
  }

  // Used for plain objects, template roots, instances and overrides. Only the keys present are
  // applied, so whatever an earlier layer set stays. All keys are checked before the first one
  // changes the object.
  void applyObjectKeys(SceneObject& object, const json& desc, bool allowOverrides) {
    const std::string where = objectLocation(object);
    // "overrides" makes sense only on an instance, so elsewhere it is reported like any unknown
    // key.
    for (auto it = desc.begin(); it != desc.end(); ++it)
      if (!isObjectKey(it.key()) || (it.key() == "overrides" && !allowOverrides))
        fail(where, "unknown key \"" + it.key() + "\"");
    try {
      if (desc.contains("tag")) object.setTag(text(desc["tag"], "tag"));
      if (desc.contains("layer")) object.setLayer(wholeNumber(desc["layer"], "layer"));
      if (desc.contains("active")) object.activeFlag_ = flag(desc["active"], "active");
      if (desc.contains("position"))
        object.localPosition_ = decodeAs<glm::vec3>(desc["position"], "position");
      if (desc.contains("rotation"))
        object.localRotation_ = decodeAs<glm::quat>(desc["rotation"], "rotation");
      if (desc.contains("scale")) {
        const json& s = desc["scale"];
        // A single number scales all axes alike: 2 gives (2, 2, 2).
        object.scaleInParent_ = s.is_number() ? glm::vec3(decodeAs<float>(s, "scale"))
                                              : decodeAs<glm::vec3>(s, "scale");
      }
      // Position, rotation and scale were written straight into the members, so this follows once
      // for all three.
      object.forgetWorldPose();
    } catch (const FieldError& e) {
      // A FieldError knows only the key and the fault; the object's place is added here.
      fail(where, e.what());
    }
    if (desc.contains("components")) {
      const json& list = desc["components"];
      if (!list.is_array()) fail(where, "\"components\" must be a list");
      for (const json& c : list) addComponent(object, c);
    }
    if (desc.contains("children")) {
      const json& list = desc["children"];
      if (!list.is_array()) fail(where, "\"children\" must be a list");
      for (const json& c : list) buildObject(c, &object);
    }
    // Comes last, so that overrides also find the components and children added just above.
    if (allowOverrides && desc.contains("overrides")) applyOverrides(object, desc["overrides"]);
  }

  // Decodes into a fresh value, so a failure leaves the object's member as it was, and puts the
  // key in front of the codec's message.
  template <class T>
  T decodeAs(const json& value, const char* key) {
    T out{};
    try {
      FieldCodec<T>::decode(out, value, *this);
    } catch (const FieldError& e) {
      throw FieldError(std::string(key) + ": " + e.what());
    }
    return out;
  }
  std::string text(const json& v, const char* key) { return decodeAs<std::string>(v, key); }
  int wholeNumber(const json& v, const char* key) { return decodeAs<int>(v, key); }
  bool flag(const json& v, const char* key) { return decodeAs<bool>(v, key); }

  void addComponent(SceneObject& object, const json& desc) {
    const std::string where = objectLocation(object);
    if (!desc.is_object() || !desc.contains("type") || !desc["type"].is_string())
      fail(where, "a component needs a \"type\" text");
    const std::string typeName = desc["type"].get<std::string>();
    const TypeInfo* info = TypeRegistry::global().find(typeName);
    // A type that is registered but has no way to create it is refused with the same message as an
    // unknown one.
    if (!info || !info->create) fail(where, "unknown component type \"" + typeName + "\"");
    Behaviour& component = object.addComponent(info->create());
    applyFields(object, component, *info, desc);
  }

  // Serves both new components and overrides. Fields without a key in `desc` are not touched, so
  // an override changes just what it names.
  void applyFields(SceneObject& object, Behaviour& component, const TypeInfo& info,
                   const json& desc) {
    for (auto it = desc.begin(); it != desc.end(); ++it) {
      const std::string& key = it.key();
      if (key == "type" || key == "comment") continue;
      // Kept in a member because valueLocation and guarded() read it: the first for references and
      // templates found while decoding, the second for exceptions nobody expected.
      location = objectLocation(object) + ": " + info.name + "." + key;
      // Handled before the lookup because it is a member of the component itself and not one of
      // the type's listed fields.
      if (key == "enabled") {
        if (!it->is_boolean())
          fail(location, "expected true or false, got " + detail::jsonSnippet(*it));
        component.enabled_ = it->get<bool>();
        continue;
      }
      const FieldInfo* field = info.field(key);
      if (!field)
        fail(objectLocation(object) + ": " + info.name,
             "unknown field \"" + key + "\" (" + info.fieldList() + ")");
      // Tells deferReference and replacingList which field is being decoded. It is cleared after
      // the call, and replacingList does nothing while it is null.
      decodingComponent = &component;
      decodingField = key;
      try {
        field->decode(&component, *it, *this);
      } catch (const FieldError& e) {
        fail(location, e.what());
      }
      decodingComponent = nullptr;
    }
  }

  // Each key is a child path below the instance, with the empty key meaning the instance itself.
  // Component values are applied as they are met, the object's own keys together afterwards.
  void applyOverrides(SceneObject& instance, const json& overrides) {
    const std::string where = objectLocation(instance);
    if (!overrides.is_object()) fail(where, "\"overrides\" must be an object of child paths");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      SceneObject* target = it.key().empty() ? &instance : instance.findChild(it.key());
      if (!target) fail(where, "overrides: no child \"" + it.key() + "\" in the template");
      if (!it->is_object()) fail(objectLocation(*target), "an override must be a JSON object");
      json objectKeys = json::object();
      for (auto entry = it->begin(); entry != it->end(); ++entry) {
        if (isObjectKey(entry.key())) {
          objectKeys[entry.key()] = *entry;
          continue;
        }
        const TypeInfo* info = TypeRegistry::global().find(entry.key());
        Behaviour* component = nullptr;
        // The first component that isInstance accepts gets the values; later ones of the same type
        // cannot be reached by an override.
        if (info && info->isInstance)
          for (auto& c : target->allComponents())
            if (info->isInstance(*c)) {
              component = c.get();
              break;
            }
        if (!component)
          fail(objectLocation(*target), "overrides: no component \"" + entry.key() + "\" here");
        if (!entry->is_object())
          fail(objectLocation(*target) + ": " + entry.key(),
               "overrides: a component's values must be a JSON object");
        applyFields(*target, *component, *info, *entry);
      }
      // Overrides are not allowed here, so they cannot be nested inside one another.
      applyObjectKeys(*target, objectKeys, false);
    }
  }

  // A path starting with "/" is looked up from the scene's roots, and any other from the template
  // instance it was written in, or from the roots when it stands in the scene file. In a template
  // "a/b" is thus the child b of the root's child a, and an empty path is the root itself. In the
  // scene file an empty path finds nothing and returns null.
  SceneObject* resolve(const Pending& p) {
    std::string_view path = p.path;
    std::vector<SceneObject*> candidates;
    SceneObject* start = nullptr;
    if (!path.empty() && path.front() == '/') {
      path.remove_prefix(1);
      candidates = sceneRoots;
    } else if (p.scope.root) {
      start = p.scope.root;
    } else {
      candidates = sceneRoots;
    }
    auto parts = splitPath(path);
    SceneObject* current = start;
    for (const std::string& part : parts) {
      // With no start object the first part is searched among the roots set above; every later
      // part goes one level down.
      if (current) candidates = childrenOf(*current);
      current = uniqueChild(candidates, part);
      if (!current) return nullptr;
    }
    return current;
  }

  void resolveAll() {
    for (const Pending& p : pending) {
      SceneObject* target = nullptr;
      try {
        target = resolve(p);
      } catch (const FieldError& e) {
        fail(p.location, e.what());
      }
      if (!target) fail(p.location, "unresolved reference \"" + p.path + "\"");
      try {
        // The assignment may still refuse the object it is given, so its FieldError gets the
        // location saved when the reference was read.
        p.assign(*target);
      } catch (const FieldError& e) {
        fail(p.location, e.what());
      }
    }
  }
};

// Whatever slips past the loader's own checks still ends as one message naming the file and,
// where known, the object and field, never as an exception the program does not expect.
template <class Load>
auto SceneLoader::guarded(const std::filesystem::path& file, const Build& build, Load&& load) {
  try {
    return load();
  } catch (const SceneLoadError&) {
    // Already names its place, so it passes unchanged; a second prefix would only repeat it.
    throw;
  } catch (const std::exception& e) {
    const std::string where = build.location.empty() ? file.string() : build.location;
    throw SceneLoadError(where + ": " + e.what());
  }
}

// The build is declared outside the guarded call because the handler reads its location after the
// load has thrown.
SceneLoader::Scene SceneLoader::loadScene(const std::filesystem::path& file) {
  json doc = parseFile(file);
  Build build(engine_);
  return guarded(file, build, [&] { return build.buildScene(file, doc); });
}

// The order matters: references need every object to exist, the trial builds need the finished
// roots to look paths up in, and ownership moves to the scene only when nothing can fail any more.
SceneLoader::Scene SceneLoader::Build::buildScene(const std::filesystem::path& file,
                                                  const json& doc) {
  Build& build = *this;
  build.scope = {file.string(), nullptr};
  if (!doc.is_object())
    throw SceneLoadError(file.string() + ": a scene file must be a JSON object");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "objects" && it.key() != "settings" && it.key() != "comment")
      throw SceneLoadError(file.string() + ": unknown key \"" + it.key() + "\"");
  Scene scene;
  scene.settings = doc.value("settings", json::object());
  if (!scene.settings.is_object())
    throw SceneLoadError(file.string() + ": \"settings\" must be a JSON object");
  static const json kNoObjects = json::array();
  // The static empty list lets both branches name an existing value, so the reference binds
  // without copying the document's objects.
  const json& objects = doc.contains("objects") ? doc["objects"] : kNoObjects;
  if (!objects.is_array()) throw SceneLoadError(file.string() + ": \"objects\" must be a list");
  for (const json& desc : objects) build.sceneRoots.push_back(build.buildObject(desc, nullptr));
  build.resolveAll();
  build.checkNamedTemplates();
  scene.roots = std::move(build.ownedRoots);
  return scene;
}

// The templates fields name are only copied during play, long after the load; a bad one would
// fail every copy then (each water hit, each wave). So each is built once now, and the ones it
// names in turn, and a fault fails the load, naming the template's file and where it is named.
void SceneLoader::Build::checkNamedTemplates() {
  // A work list in place of recursion. Each name is built once, so templates whose fields name
  // each other in a circle do not keep the loop going.
  std::set<std::string> checked;
  std::vector<NamedTemplate> due = std::move(namedTemplates);
  while (!due.empty()) {
    const NamedTemplate named = std::move(due.back());
    due.pop_back();
    if (!checked.insert(named.name).second) continue;
    Build trial(engine);
    // Lets paths that start with "/" resolve against the scene just built, though the trial's own
    // objects are not part of it and are freed at the end of each round.
    trial.sceneRoots = sceneRoots;
    const std::string namedAt =
        " (the template \"" + named.name + "\" named at " + named.where + ")";
    try {
      trial.buildInstance({{"template", named.name}}, nullptr);
      trial.resolveAll();
    } catch (const SceneLoadError& e) {
      throw SceneLoadError(e.what() + namedAt);
    } catch (const std::exception& e) {
      throw SceneLoadError(trial.location + ": " + e.what() + namedAt);
    }
    // Fields inside the trial may name further templates, which join the list with the place that
    // named them.
    for (NamedTemplate& next : trial.namedTemplates) due.push_back(std::move(next));
  }
}

// Makes one copy of a template against the running scene: paths starting with "/" are looked up
// among the engine's current roots. Templates that its fields name are noted but not built here.
// The caller owns the result.
std::unique_ptr<SceneObject> SceneLoader::buildTemplate(const Template& source) {
  Build build(engine_);
  for (auto& root : engine_.roots()) build.sceneRoots.push_back(root.get());
  // A description holding nothing but the template's name, so that buildInstance does the same
  // work as for an instance in a scene file.
  json desc = {{"template", source.name}};
  build.scope = {source.file.string(), nullptr};
  return guarded(source.file, build, [&] {
    build.buildInstance(desc, nullptr);
    build.resolveAll();
    // An instance without a parent adds exactly one root, so the front is the whole result.
    return std::move(build.ownedRoots.front());
  });
}

}  // namespace blz
