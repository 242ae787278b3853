#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/geometry.h"

namespace harvelle {

class Stage;

/// A recipe for an object tree. `build` fills the new, empty object; no hook runs until it has finished.
struct Template {
    std::string name;  ///< of each instance
    std::function<void(Node&)> build;
};

/// Takes over an object's local position, as an anchored rectangle does.
class Placement {
public:
    virtual Vec2 LocalPosition() const = 0;
    virtual void SetLocalPosition(Vec2 position) = 0;

protected:
    ~Placement() = default;
};

/// A named object of the scene tree, with a transform (y upwards) and components. Its parent owns it.
class Node final : public Tracked {
public:
    /// Only the stage and `AddChild` make objects.
    class Key {
        friend class Node;
        friend class Stage;
        Key() = default;
    };
    Node(Key, Stage& stage, Node* parent, std::string name);
    ~Node() override;

    Stage& GetStage() const { return mStage; }
    const std::string& Name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    /// The names from the top-level object down to this one, joined by slashes.
    std::string Path() const;

    Node* Parent() const { return mParent; }
    /// In drawing order. Adding, moving or destroying a child invalidates the span.
    std::span<Node* const> Children() const { return mChildren; }
    Node& AddChild(std::string name);
    /// Builds a template as the last child.
    Node& Instantiate(const Template& source);
    /// Builds this instance's template once more, under `parent` and with the same transform.
    Node& Copy(Node& parent) const;
    /// Becomes the last child of `parent`, keeping the local transform.
    void SetParent(Node& parent);
    /// The index is clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsUnder(const Node& ancestor) const;

    /// The descendant, active or not, at a slash-separated path; the first of several with one name.
    Node* Find(std::string_view path) const;
    /// As `Find`, for an object that the template promises. Throws `std::logic_error` when it is missing.
    Node& Require(std::string_view path) const;

    /// Takes the object out of the tree and silences it at once; it is freed at the end of the frame.
    void Destroy();
    void DestroyChildren();

    void SetActive(bool active);
    bool IsActiveSelf() const { return mActiveSelf; }
    /// Active itself and under active parents.
    bool IsActive() const { return mActive; }

    Vec2 Position() const { return mPlacement ? mPlacement->LocalPosition() : mPosition; }
    void SetPosition(Vec2 position);
    /// Degrees, anticlockwise.
    float Rotation() const { return mRotation; }
    void SetRotation(float degrees) { mRotation = degrees; }
    Vec2 Scale() const { return mScale; }
    void SetScale(Vec2 scale) { mScale = scale; }
    /// Fades the object and everything under it.
    float Opacity() const { return mOpacity; }
    void SetOpacity(float opacity) { mOpacity = opacity; }
    Affine LocalMatrix() const { return Affine::From(Position(), mRotation, mScale); }
    Affine WorldMatrix() const;
    /// From this object's space into that of an ancestor.
    Affine MatrixTo(const Node& ancestor) const;
    Placement* GetPlacement() const { return mPlacement; }
    /// `placement` is one of this object's components.
    void SetPlacement(Placement* placement) { mPlacement = placement; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a `T` (any base or interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The `T` of the descendant at `path`, or of this object. Throws `std::logic_error` when it is missing.
    template <class T>
    T& Require(std::string_view path = {}) const {
        const Node& node = Require(path);
        T* component = node.Get<T>();
        if (!component) node.ThrowMissing(typeid(T).name());
        return *component;
    }

    /// The `T` of this object or of its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->mParent) {
            if (auto* match = node->Get<T>()) return match;
        }
        return nullptr;
    }

    /// Every `T` of this object and its descendants, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAllBelow() const {
        std::vector<T*> matches;
        Visit([&](const Node& node) {
            for (const auto& component : node.mComponents) {
                if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
            }
        });
        return matches;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return mComponents; }
    /// Makes `companion` live and end with this object.
    void Keep(std::unique_ptr<Tracked> companion);

private:
    friend class Stage;

    void Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void EndLives();
    void Visit(const std::function<void(const Node&)>& visitor) const;
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    Stage& mStage;
    Node* mParent;
    std::string mName;
    std::vector<Node*> mChildren;  // owned through mOwnedChildren, whose order means nothing
    std::vector<std::unique_ptr<Node>> mOwnedChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::vector<std::unique_ptr<Tracked>> mCompanions;
    std::function<void(Node&)> mBuild;
    Placement* mPlacement = nullptr;
    Vec2 mPosition{0};
    Vec2 mScale{1};
    float mRotation = 0;
    float mOpacity = 1;
    bool mActiveSelf = true;
    bool mActive;
    bool mDormant = false;  // being built or destroyed
};

}  // namespace harvelle
