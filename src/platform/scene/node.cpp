/*
 * Keeps the scene tree: who owns whom, the order of siblings, what is active and what is still
 * alive. A parent lists a child twice, as its owner and in drawing order, and Adopt and Detach
 * change both lists together. Whether an object is active follows from its own switch, its dormant
 * flag and its parent; RefreshActive works that out for a subtree and then lets the components run
 * their hooks.
 */
#include "platform/scene/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/scene/stage.h"

namespace harvelle {

Node::Node(Key, Stage& stage, Node* parent, std::string name)
    : mStage(stage), mParent(parent), mName(std::move(name)), mActive(!parent || parent->mActive) {}

// Pops from the back to fix the order of destruction. The owned children go later, with the
// members.
Node::~Node() {
    // Companions may still use the components and children, and a component those that were added before it.
    while (!mCompanions.empty()) mCompanions.pop_back();
    while (!mComponents.empty()) mComponents.pop_back();
}

std::string Node::Path() const {
    // The root's name is left out, unless the path is asked of the root itself.
    return mParent && mParent->mParent ? mParent->Path() + '/' + mName : mName;
}

Node& Node::AddChild(std::string name) {
    Adopt(std::make_unique<Node>(Key(), mStage, this, std::move(name)));
    Node& child = *mChildren.back();
    // A child added to a destroyed object counts as destroyed from the start.
    if (!IsAlive()) child.EndLives();
    return child;
}

Node& Node::Instantiate(const Template& source) {
    Node& instance = AddChild(source.name);
    instance.mBuild = source.build;
    // While dormant, the object and what is built under it stay inactive, so added components run
    // no hooks. The closing RefreshActive runs them, if the object is then active.
    instance.mDormant = true;
    instance.mActive = false;
    source.build(instance);
    instance.mDormant = false;
    instance.RefreshActive();
    return instance;
}

Node& Node::Copy(Node& parent) const {
    // Only an object made by Instantiate remembers its build function.
    if (!mBuild) ThrowMissing("template to copy");
    Node& copy = parent.Instantiate({mName, mBuild});
    // Just the transform is carried over; other changes made since the build are not.
    copy.SetPosition(Position());
    copy.SetRotation(mRotation);
    copy.SetScale(mScale);
    return copy;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->mParent = this;
    mChildren.push_back(child.get());
    mOwnedChildren.push_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    assert(mParent && "the root stays where it is");
    auto& owned = mParent->mOwnedChildren;
    const auto slot = std::ranges::find(owned, this, &std::unique_ptr<Node>::get);
    assert(slot != owned.end() && "a parent owns each of its children");
    // Ownership moves out before the slot is erased; otherwise erasing it would delete this
    // object.
    std::unique_ptr<Node> self = std::move(*slot);
    owned.erase(slot);
    std::erase(mParent->mChildren, this);
    mParent = nullptr;
    return self;
}

void Node::SetParent(Node& parent) {
    if (!IsAlive()) return;
    assert(&parent != this && !parent.IsUnder(*this) && "the tree has no loops");
    parent.Adopt(Detach());
    // Hooks run here only if the new parent changes whether this object is active.
    RefreshActive();
}

void Node::SetSiblingIndex(int index) {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    std::erase(siblings, this);
    // The index counts the siblings without this one: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() {
    if (mParent) SetSiblingIndex(static_cast<int>(mParent->mChildren.size()));
}

bool Node::IsUnder(const Node& ancestor) const {
    return mParent && (mParent == &ancestor || mParent->IsUnder(ancestor));
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (Node* child : mChildren) {
        if (child->mName != name) continue;
        if (slash == std::string_view::npos) return child;
        // A namesake without the rest of the path does not end the search; the next one is tried.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& Node::Require(std::string_view path) const {
    // Like `Find`, this hands out objects of the tree, which constness of one handle does not protect.
    Node* found = path.empty() ? const_cast<Node*>(this) : Find(path);
    if (!found) ThrowMissing(path);
    return *found;
}

void Node::ThrowMissing(std::string_view what) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", Path(), what));
}

void Node::Destroy() {
    if (!IsAlive()) return;
    // Lives end first, so a hook that calls Destroy again returns at once. The disabling hooks
    // then run while the object still has its parent, and only afterwards does it leave the tree.
    EndLives();
    mDormant = true;
    RefreshActive();
    mStage.Bury(Detach());
}

void Node::DestroyChildren() {
    // Iterates over a copy, because Destroy removes the child from mChildren.
    for (Node* child : std::vector(mChildren)) child->Destroy();
}

void Node::EndLives() {
    EndLife();
    for (const auto& component : mComponents) component->EndLife();
    for (const auto& companion : mCompanions) companion->EndLife();
    for (Node* child : mChildren) child->EndLives();
}

void Node::SetActive(bool active) {
    mActiveSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // The whole subtree has its new state before the first hook runs; hooks are free to change the tree.
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    // Refresh reads the state as it is by then, so a change that an earlier hook has already
    // undone causes no further hooks.
    for (Component* component : affected) component->Refresh();
}

void Node::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = mActiveSelf && !mDormant && (!mParent || mParent->mActive);
    // Children depend on this object only through mActive, so if that stays, the subtree stays
    // too.
    if (active == mActive) return;
    mActive = active;
    for (const auto& component : mComponents) affected.push_back(component.get());
    for (Node* child : mChildren) child->UpdateActiveFlags(affected);
}

void Node::SetPosition(Vec2 position) {
    if (mPlacement) {
        // The placement then holds the position; mPosition keeps its old value.
        mPlacement->SetLocalPosition(position);
    } else {
        mPosition = position;
    }
}

Affine Node::WorldMatrix() const {
    // The local matrix applies first, then those of the ancestors, up to the root.
    return mParent ? mParent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Affine Node::MatrixTo(const Node& ancestor) const {
    if (this == &ancestor) return {};
    assert(mParent && "not under that object");
    return mParent->MatrixTo(ancestor) * LocalMatrix();
}

void Node::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) component->EndLife();
    // Stored before its hooks run, so OnCreate can already find it through Get. On an active
    // object they run inside Add.
    mComponents.emplace_back(std::move(component))->Refresh();
}

void Node::Keep(std::unique_ptr<Tracked> companion) {
    if (!IsAlive()) companion->EndLife();
    mCompanions.push_back(std::move(companion));
}

void Node::Visit(const std::function<void(const Node&)>& visitor) const {
    // Parents come before their children, which gives GetAllBelow its tree order.
    visitor(*this);
    for (const Node* child : mChildren) child->Visit(visitor);
}

}  // namespace harvelle
