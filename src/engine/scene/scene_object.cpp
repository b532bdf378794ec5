/*
 * Implements the tree of objects: its activity, poses, searches and templates. World holds the
 * roots and brings components up to date through Refresh, so changes here first settle the tree
 * and then call it. World poses are computed lazily: a write marks the object and its descendants
 * as moved, and the next read recomputes from the parent down. `active` is likewise derived, from
 * the object's own switch and its parent's state, and must be refreshed whenever either changes.
 */
#include "engine/scene/scene_object.h"

#include <map>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Made on first use, so other files can register templates while their own globals are being
// initialised.
std::map<std::string, Template>& Templates() {
    static std::map<std::string, Template> templates;
    return templates;
}

// A flattened axis has no inverse; everything on it maps to zero.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

// Depth first, until the visit returns true.
template <class Visit>
bool SearchActive(const std::vector<SceneObject*>& objects, const Visit& visit) {
    for (SceneObject* object : objects) {
        // Skipping the whole branch loses nothing, as no descendant of an inactive object is
        // active.
        if (!object->IsActive()) continue;
        if (visit(*object) || SearchActive(object->Children(), visit)) return true;
    }
    return false;
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    World::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The refused routine is destroyed with the parameter, before any of its body has run.
    if (!object->IsActive()) return {};
    return routines::Start(*this, std::move(routine), false);
}

RoutineHandle Component::StartTask(Routine routine) {
    return routines::Start(*this, std::move(routine), true);
}

void Component::StopAllRoutines() { routines::StopAllOf(*this); }

SceneObject& SceneObject::Create(std::string name) {
    return World::NewObject(std::move(name), nullptr);
}

SceneObject& SceneObject::CreateChild(std::string childName, Vec3 localPosition) {
    SceneObject& child = World::NewObject(std::move(childName), this);
    child.local.position = localPosition;
    return child;
}

void SceneObject::SetLayerWithChildren(int index) {
    layer = index;
    for (SceneObject* child : children) child->SetLayerWithChildren(index);
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivity();
}

// The whole tree changes before any hook runs, so that no hook sees it half done.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        // Activity is read again here rather than remembered, since a hook of an earlier component
        // may have changed it.
        if (!component->object->active) component->StopAllRoutines();
        World::Refresh(*component);
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool nowActive = activeSelf && (!parent || parent->active);
    // An unchanged object ends the descent, as its descendants depend on it alone and their own
    // switches. If a child was switched off itself, waking the parent leaves that child's branch
    // asleep. `active` is set before the children are visited, because they read it.
    if (active == nowActive) return;
    active = nowActive;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) child->SpreadActivity(affected);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : World::Roots();
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    // IsInside counts the object itself, so this also refuses making it its own parent.
    if (newParent && newParent->IsInside(*this)) {
        throw std::logic_error(name + " cannot become its own descendant");
    }
    // A copy, not a reference, because the setters below change the cached pose.
    const Pose before = WorldPose();
    // Taken while the old parent is still linked: a child's own `scene` is not kept up to date,
    // and it counts once the child becomes a root.
    scene = Scene();
    // Siblings follows `parent`, so this call must come before the change to leave the old list,
    // and the one after it joins the new.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    MarkMoved();
    if (keepWorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        SetLocalScale(parent ? Unscaled(before.scale, parent->Scale()) : before.scale);
    }
    // The new parent may differ in activity from the old one.
    RefreshActivity();
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The range is measured after the removal. In A, B, C, moving C to 1 gives A, C, B; moving A
    // to 9 clamps to 2 and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), this);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // If the rest of the path fails below this child, the loop goes on to a sibling of the
        // same name.
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        if (child->name == descendantName) return child;
        if (SceneObject* found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

// The root alone is marked, since Scene asks upwards until it reaches the root.
void SceneObject::KeepAcrossScenes() { Root().scene = World::kKeptScene; }

bool SceneObject::IsKeptAcrossScenes() const { return Scene() == World::kKeptScene; }

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left. Normalizing keeps rounding errors from building up over repeated turns.
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void SceneObject::SetForward(Vec3 direction) {
    if (!IsZero(direction)) SetRotation(LookRotation(direction));
}

Vec3 SceneObject::ToWorldPoint(Vec3 localPoint) const {
    const Pose& pose = WorldPose();
    // Scales, then rotates, then shifts; ToLocalPoint undoes these in reverse. At position (10, 0,
    // 0) with scale 2 and no rotation, local (1, 0, 0) is (12, 0, 0) in the world.
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 SceneObject::ToLocalPoint(Vec3 worldPoint) const {
    return Unscaled(ToLocalDirection(worldPoint - Position()), Scale());
}

void SceneObject::UpdateWorldPose() const {
    if (parent) {
        // Has to come first: ToWorldPoint brings the parent's pose up to date, and the two lines
        // below read that cache directly.
        world.position = parent->ToWorldPoint(local.position);
        world.rotation = parent->world.rotation * local.rotation;
        world.scale = parent->world.scale * local.scale;
    } else {
        world = local;
    }
    moved = false;
}

void SceneObject::AnnounceMove() {
    for (const auto& component : components) component->OnMoved();
}

void SceneObject::VisitTree(bool includeInactive,
                            const std::function<void(const SceneObject&)>& visit) const {
    visit(*this);
    for (const SceneObject* child : children) {
        // Tests the child's own switch, not `active`, so a search that starts inside an inactive
        // tree still finds what is switched on there.
        if (includeInactive || child->activeSelf) child->VisitTree(includeInactive, visit);
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // A remembered result, above all a remembered null, may be wrong now that there is one more
    // component.
    lookups.clear();
    // Must precede Refresh, whose hooks may ask for the object.
    added.object = this;
    World::Refresh(added);
    return added;
}

void BuildTogether(const std::function<void()>& build) { World::Build(build); }

SceneObject& Instantiate(const Template& build, Vec3 position, Quat rotation) {
    SceneObject& object = SceneObject::Create({});
    object.SetPosition(position);
    object.SetRotation(rotation);
    // The object has no components until now, so creating and placing it outside the build runs no
    // hooks early.
    BuildTogether([&] { build(object); });
    return object;
}

SceneObject& Instantiate(const Template& build, SceneObject& parent) {
    SceneObject& object = parent.CreateChild({});
    BuildTogether([&] { build(object); });
    return object;
}

void RegisterTemplate(std::string_view address, Template build) {
    // Registering an address again replaces its recipe; "Dust" and "dust" are the same entry.
    Templates()[ToLower(address)] = std::move(build);
}

const Template& LoadTemplate(std::string_view address) {
    const auto found = Templates().find(ToLower(address));
    if (found == Templates().end()) {
        throw std::runtime_error(fmt::format("no template has the address \"{}\"", address));
    }
    return found->second;
}

const std::vector<SceneObject*>& RootObjects() { return World::Roots(); }

SceneObject* FindObject(std::string_view path) {
    const size_t slash = path.find('/');
    SceneObject* found = nullptr;
    SearchActive(RootObjects(), [&](SceneObject& object) {
        if (object.name != path.substr(0, slash)) return false;
        SceneObject* match =
            slash == path.npos ? &object : object.FindChild(path.substr(slash + 1));
        // FindChild also returns inactive objects, so the match is checked, and the search goes on
        // if it fails.
        if (match && match->IsActive()) found = match;
        return found != nullptr;
    });
    return found;
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    SearchActive(RootObjects(), [&](SceneObject& object) {
        if (object.tag == tag) found.push_back(&object);
        // Never true, so that the search visits all active objects.
        return false;
    });
    return found;
}

SceneObject* FindObjectWithTag(std::string_view tag) {
    const std::vector<SceneObject*> found = FindObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

// RunGuarded, a template in the header, reports through this, so the header can do without the
// log.
void LogCallbackError(const SceneObject& object, const std::exception& error) {
    LogError("{}: {}", object.name, error.what());
}

}  // namespace engine
