#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace platform {

// Owns its children. addChild takes ownership of a new object, or moves an
// object that already sits in some container; removeChild hands ownership
// back to the caller (dropping the result destroys the object).
class DisplayObjectContainer : public InteractiveObject {
 public:
  ~DisplayObjectContainer() override;
  const char* className() const override { return "DisplayObjectContainer"; }
  bool isContainer() const override { return true; }

  template <class T>
  T* addChild(std::unique_ptr<T> child) {
    static_assert(std::is_base_of_v<DisplayObject, T>);
    T* raw = child.get();
    insertOwned(std::unique_ptr<DisplayObject>(std::move(child)), numChildren());
    return raw;
  }
  template <class T>
  T* addChildAt(std::unique_ptr<T> child, int index) {
    static_assert(std::is_base_of_v<DisplayObject, T>);
    T* raw = child.get();
    insertOwned(std::unique_ptr<DisplayObject>(std::move(child)), index);
    return raw;
  }
  // Makes and adds a new child in one step.
  template <class T, class... Args>
  T* addNew(Args&&... args) {
    return addChild(std::make_unique<T>(std::forward<Args>(args)...));
  }
  // Moves an object that already has a parent (any container) here, on top;
  // re-adding an own child brings it to the top. Returns nullptr (and does
  // nothing) when the object has no parent to take it from, or when it is
  // this container or one of its ancestors.
  DisplayObject* addChild(DisplayObject* existing);
  DisplayObject* addChildAt(DisplayObject* existing, int index);

  std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::unique_ptr<DisplayObject> removeChildAt(int index);
  // Removes (and destroys) children in [begin, end]; end < 0 means the last.
  void removeChildren(int begin = 0, int end = -1);

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* getChildAt(int index) const;
  DisplayObject* getChildByName(const std::string& name) const;
  int getChildIndex(const DisplayObject* child) const;
  bool setChildIndex(DisplayObject* child, int index);
  bool swapChildren(DisplayObject* a, DisplayObject* b);
  // True for the container itself and any descendant.
  bool contains(const DisplayObject* obj) const;
  // Typed child lookup by name.
  template <class T>
  T* child(const std::string& name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  // Depth-first search for a descendant by name.
  DisplayObject* findByName(const std::string& name) const;

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }
  bool tabChildren() const { return tabChildren_; }
  void setTabChildren(bool v) { tabChildren_ = v; }

  Rectangle localBounds() const override;
  bool hitTestLocal(const Point& local) const override;

  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }

 protected:
  // Subclasses can react to changes of the child list (the stage keeps its
  // overlay layer on top).
  virtual void childrenChanged() {}

 private:
  void insertOwned(std::unique_ptr<DisplayObject> child, int index);
  std::unique_ptr<DisplayObject> detach(int index);

  std::vector<std::unique_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
  bool tabChildren_ = true;
};

}  // namespace platform
